// The tool that moves an assignment to other targets, in the soak. Editing an assignment is one user
// action: the host leaves one of the model's assignments on faces of a shown part for the tool, as
// the browser does when the user asks to edit it, the tool starts, a face is picked (sometimes an
// edge, which the tool does not take while the assignment lies on faces), Apply is pressed and the
// tool ends. The assignments it moves are made, now and then, by a user who starts the assignment
// tool for one; such a user also gives a material to a whole part.

#include <algorithm>

#include "host/api/base/entityreference.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/properties/association.h"
#include "host/api/selection/selectionbuffer.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

// A box has six faces and twelve edges.
constexpr std::int32_t LastFace = 5;
constexpr std::int32_t LastEdge = 11;

using AssociationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>;

bool isFaceOfAShownPart(const Context& context, const host::EntityReference& target) {
    const auto shown = soak::shownParts(context);
    return std::any_of(shown.begin(), shown.end(), [&](const host::BenchPart* part) {
        for (std::int32_t face = 0; face <= LastFace; ++face) {
            if (part->face(static_cast<std::uint32_t>(face)) == target) {
                return true;
            }
        }
        return false;
    });
}

// The model's assignments whose targets are all faces of the parts the view shows.
std::vector<AssociationPointer> assignmentsOnFaces(const Context& context) {
    std::vector<AssociationPointer> found;
    for (const auto& reference : Context::entitiesOfType(host::entitytype::Association)) {
        AssociationPointer association;
        association.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(reference).target(), false);
        if (association.isNull()) {
            continue;
        }
        const auto targets = association->getTargets();
        if (!targets.empty() && std::all_of(targets.begin(), targets.end(), [&](const auto& target) {
                return isFaceOfAShownPart(context, target);
            })) {
            found.push_back(association);
        }
    }
    return found;
}

// What the host leaves for the editing tool before it starts it; false when the assignment's
// property is gone.
bool leaveForEditing(const AssociationPointer& association) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> property;
    property.narrowFrom(association->getProperty().target(), false);
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> entity;
    entity.narrowFrom(association.target(), false);
    if (property.isNull() || entity.isNull()) {
        return false;
    }
    auto& buffer = host::SelectionBuffer::instance();
    buffer.pushSelectionList(host::panelkey::assignment::EditTargetsList, association->getTargets());
    buffer.pushSelectionList(host::panelkey::assignment::EditAssociationsList,
                             {entity->getEntityReference()});
    buffer.pushSelectionList(host::panelkey::assignment::EditPropertyList, {property->getEntityReference()});
    return true;
}

soak::Outcome moveAnAssignment(Context& context) {
    const auto candidates = assignmentsOnFaces(context);
    if (candidates.empty() || !leaveForEditing(context.oneOf(candidates))) {
        return {};
    }
    auto tool = context.bench().startTool(host::commandname::EditProperty);
    // The assignment lies on a shown part, so there is one to pick on.
    const host::BenchPart& part = *context.oneOf(soak::shownParts(context));
    const bool onAnEdge = context.chance(0.2);
    const auto picked = onAnEdge
                            ? tool.pick(part.edge(static_cast<std::uint32_t>(context.integer(0, LastEdge))))
                            : tool.pick(part.face(static_cast<std::uint32_t>(context.integer(0, LastFace))));
    const auto applied = tool.apply();
    const auto ended = tool.terminate();
    const soak::Verdict verdict = onAnEdge ? soak::Verdict::Unchanged : soak::Verdict::Either;
    return {!picked.isOk() || !applied.isOk() || !ended.isOk(), verdict};
}

// The user assigns a material to a face from the start, as one user action: the tool started, one
// of the model's materials chosen in its panel, the top or bottom face of a part the view shows
// picked, Apply, and the tool ends: the assignment the editing tool then moves. Among every tool the
// assignment tool runs seldom, and its picks may land on parts the user deleted, so without this
// action such a soak would leave the editing tool no assignment on faces. What the user did the
// tool must take.
// The assignment tool started, one of `materials` chosen in its panel, `target` picked and Apply
// pressed, then the tool ended: a change the tool must take.
soak::Outcome assignAMaterialWithTheTool(Context& context, const host::EntityReferenceSequence& materials,
                                         const host::EntityReference& target) {
    auto tool = context.bench().startTool(host::panelkey::assignment::Panel);
    const bool chosen =
        tool.selectInPanel(host::panelkey::assignment::MaterialPanel, {context.oneOf(materials)}).isOk();
    const bool done = chosen && tool.pick(target).isOk() && tool.apply().isOk();
    (void)tool.terminate();
    return {!done, soak::Verdict::Taken};
}

soak::Outcome assignAMaterialFromTheStart(Context& context) {
    const auto materials = Context::entitiesOfType(host::entitytype::LineIsoMaterial);
    const auto shown = soak::shownParts(context);
    if (materials.empty() || shown.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const host::BenchPart& part = *context.oneOf(shown);
    const host::EntityReference face = context.chance(0.5) ? part.topFace() : part.bottomFace();
    return assignAMaterialWithTheTool(context, materials, face);
}

// A material given to a whole part that the user picks in the view (the view picks it as the part's
// instance), from the start of the assignment tool to its end: the material lands on the part, a
// change the tool must take.
soak::Outcome assignAMaterialToAPart(Context& context) {
    const auto materials = Context::entitiesOfType(host::entitytype::LineIsoMaterial);
    const auto shown = soak::shownParts(context);
    if (materials.empty() || shown.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const host::BenchPart& part = *context.oneOf(shown);
    const host::EntityReference instance(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::PartInstance)).typeID(),
        part.instanceEntityId);
    return assignAMaterialWithTheTool(context, materials, instance);
}

const bool Registered = soak::registerTool({
    .name = "assignment editing",
    .command = {},
    .panel = {},
    .actions = {{.name = "assign a material to a face from the start",
                 .run = assignAMaterialFromTheStart,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::LineIsoMaterial)},
                {.name = "assign a material to a whole part from the start",
                 .run = assignAMaterialToAPart,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::LineIsoMaterial)},
                {.name = "move an assignment on faces",
                 .run = moveAnAssignment,
                 .alone = true,
                 .hasTarget = [](const Context& context) { return !assignmentsOnFaces(context).empty(); }}},
    .makes = {"* assigned to * target(s)."},
    .partners = {"assignment"},
});

}  // namespace
