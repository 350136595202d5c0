// The tool that moves an assignment to other targets, in the soak: the host leaves one of the
// model's assignments for it, as the browser does when the user asks to edit one, and while it runs
// faces are picked, which it takes only when the assignment lies on faces.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/association.h"
#include "host/api/selection/selectionbuffer.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

soak::Outcome leaveAssignmentForEditing(Context& context) {
    const auto associations = Context::entitiesOfType(host::entitytype::Association);
    if (associations.empty()) {
        return {};
    }
    const host::EntityReference chosen = context.oneOf(associations);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
    association.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(chosen).target(), false);
    if (association.isNull()) {
        return {};
    }
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> property;
    property.narrowFrom(association->getProperty().target(), false);
    if (property.isNull()) {
        return {};
    }
    auto& buffer = host::SelectionBuffer::instance();
    buffer.pushSelectionList(host::panelkey::assignment::EditTargetsList, association->getTargets());
    buffer.pushSelectionList(host::panelkey::assignment::EditAssociationsList, {chosen});
    buffer.pushSelectionList(host::panelkey::assignment::EditPropertyList, {property->getEntityReference()});
    // What the host leaves for the tool is no part of the model.
    return {false, soak::Verdict::Unchanged};
}

soak::Outcome pickTopFace(Context& context) {
    return soak::answered(context.tool()->pick(context.oneOf(context.parts()).topFace()));
}

soak::Outcome pickBottomFace(Context& context) {
    return soak::answered(context.tool()->pick(context.oneOf(context.parts()).bottomFace()));
}

const bool Registered = soak::registerTool({
    .name = "assignment editing",
    .command = host::commandname::EditProperty,
    .panel = {},
    .actions = {{"leave an assignment for editing", false, leaveAssignmentForEditing},
                {"pick a top face", true, pickTopFace},
                {"pick a bottom face", true, pickBottomFace}},
    .partners = {"assignment"},
});

}  // namespace
