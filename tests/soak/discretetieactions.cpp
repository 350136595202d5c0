// The discrete-tie tool in the soak: the ties panel opened on it, its mode switched, vertices of a
// part picked as attachment points and as the reference point, a point typed, and Apply; a
// discrete tie opened for editing from the browser, renamed and given degrees of freedom in the
// panel's rows, its rows shown and hidden, lit, and their node ties reopened, and the edit
// finished; and a discrete tie double-clicked in the browser while no tool runs, which opens the
// tool on it, edited in the panel's rows and finished or left; and a discrete tie made while other
// tools are at work, which the user leaves for it.

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "host/api/keys/ties.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/panels/discretetiedataservice.h"
#include "tests/soak/editsession.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

// A block's vertices are numbered from 1.
constexpr std::uint32_t FirstVertex = 1;
constexpr std::uint32_t VertexCount = 8;
constexpr double Reach = 100.0;

// A panel event, as the user's click in the ties panel sends it: one user action, after which the
// work items it queued run.
soak::Outcome panelEvent(Context& context, const std::string& name) {
    bool fired = false;
    context.bench().act([&] { fired = host::DiscreteTiePanel::fire(name); });
    return soak::answered(fired ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure());
}

host::EntityReference someVertex(Context& context) {
    return context.oneOf(context.parts())
        .vertex(static_cast<std::uint32_t>(context.integer(FirstVertex, VertexCount)));
}

soak::Outcome openPanel(Context&) {
    return soak::answered(host::DiscreteTiePanel::open() ? Zyn::ZynResult_22_3()
                                                         : Zyn::ZynResult_22_3::failure());
}

soak::Outcome closePanel(Context&) {
    host::DiscreteTiePanel::close();
    return soak::answered({});
}

soak::Outcome pickVertices(Context& context) {
    host::EntityReferenceSequence picks;
    const std::int32_t count = context.integer(1, 3);
    for (std::int32_t i = 0; i < count; ++i) {
        picks.push_back(someVertex(context));
    }
    return soak::answered(context.tool()->pick(picks));
}

soak::Outcome switchMode(Context& context) {
    host::DiscreteTiePanel::instance().getPanelData().isAutoAppliedMode = context.chance(0.5);
    return panelEvent(context, "IsAutoAppliedMode");
}

soak::Outcome switchDistribution(Context& context) {
    auto& form = host::DiscreteTiePanel::instance().getPanelData();
    form.isCompliant = context.chance(0.3);
    form.isCustomDof = context.chance(0.3);
    form.rigidDof[0] = context.chance(0.5);
    return panelEvent(context, "DistributionType");
}

soak::Outcome typePoint(Context& context) {
    host::DiscreteTiePanel::instance().getPanelData().coordinatePoint = {
        context.number(-Reach, Reach), context.number(-Reach, Reach), context.number(-Reach, Reach)};
    return panelEvent(context, "SetCoordinatePoint");
}

soak::Outcome apply(Context& context) {
    return panelEvent(context, "Apply");
}

soak::Outcome unchangedBy(const soak::Outcome& outcome) {
    return {outcome.failed, soak::Verdict::Unchanged};
}

soak::Outcome editATie(Context& context) {
    const auto reps = Context::entitiesOfType(host::entitytype::DiscreteTieRep);
    if (reps.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    return soak::answered(context.tool()->editFromBrowser(context.oneOf(reps)), soak::Verdict::Unchanged);
}

// A cell of a row the panel shows edited by the user, named in the edit record as the panel does;
// the row may hold a name that is taken, empty, or the same as before. Nothing reaches the model.
soak::Outcome editARow(Context& context) {
    auto& panel = host::DiscreteTiePanel::instance();
    auto& rows = panel.getTieRows();
    if (rows.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto index = context.integer(0, static_cast<std::int32_t>(rows.size()) - 1);
    auto& row = rows[static_cast<std::size_t>(index)];
    auto& record = panel.getEditRecord();
    record.clear();
    record.discreteTieNames = {row.name};
    record.discreteTieIndices = {index};
    const std::array<std::wstring, 4> names{L"Front ties", L"Tie-A", L"", row.name};
    const std::wstring& name = context.oneOf(names);
    if (row.nodeTies.empty() || context.chance(0.5)) {
        row.name = name;
        row.dof[0] = context.chance(0.5);
        return unchangedBy(
            panelEvent(context, context.chance(0.5) ? "DiscreteTieName" : "DiscreteTieReferDoF"));
    }
    const auto nodeIndex = context.integer(0, static_cast<std::int32_t>(row.nodeTies.size()) - 1);
    auto& nodeRow = row.nodeTies[static_cast<std::size_t>(nodeIndex)];
    record.nodeTieNames = {nodeRow.name};
    record.nodeTieIndices = {nodeIndex};
    nodeRow.name = name;
    nodeRow.dof[1] = context.chance(0.5);
    return unchangedBy(panelEvent(context, context.chance(0.5) ? "NodeTieName" : "NodeTieReferDoF"));
}

soak::Outcome addATie(Context& context) {
    return unchangedBy(panelEvent(context, "NewDiscreteTie"));
}

// The user deletes a row of the panel: a discrete tie, or one of its node ties.
soak::Outcome deleteARow(Context& context) {
    auto& panel = host::DiscreteTiePanel::instance();
    const auto& rows = panel.getTieRows();
    if (rows.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto& row = context.oneOf(rows);
    auto& record = panel.getEditRecord();
    record.clear();
    record.discreteTieNames = {row.name};
    if (row.nodeTies.empty() || context.chance(0.3)) {
        return panelEvent(context, "DeleteDiscreteTie");
    }
    record.nodeTieNames = {context.oneOf(row.nodeTies).name};
    return panelEvent(context, "DeleteNodeTie");
}

// The user names a row, or a node tie of it, in the record the panel fills for the next event;
// false when the panel shows no row.
bool nameARow(Context& context, bool nodeTie, ModelingServiceModule::DiscreteTieEditRecord& record) {
    auto& rows = host::DiscreteTiePanel::instance().getTieRows();
    if (rows.empty()) {
        return false;
    }
    const auto index = context.integer(0, static_cast<std::int32_t>(rows.size()) - 1);
    const auto& row = rows[static_cast<std::size_t>(index)];
    record.clear();
    record.discreteTieNames = {row.name};
    record.discreteTieIndices = {index};
    if (nodeTie && !row.nodeTies.empty()) {
        const auto nodeIndex = context.integer(0, static_cast<std::int32_t>(row.nodeTies.size()) - 1);
        record.nodeTieNames = {row.nodeTies[static_cast<std::size_t>(nodeIndex)].name};
        record.nodeTieIndices = {nodeIndex};
    }
    return true;
}

// The eye of a row of the panel clicked: a discrete tie, or one of its node ties, shown or hidden.
soak::Outcome showOrHideARow(Context& context) {
    auto& panel = host::DiscreteTiePanel::instance();
    const bool nodeTie = context.chance(0.5);
    if (!nameARow(context, nodeTie, panel.getEditRecord())) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto& record = panel.getEditRecord();
    auto& row = panel.getTieRows()[static_cast<std::size_t>(record.discreteTieIndices[0])];
    if (record.nodeTieIndices.empty()) {
        row.visible = !row.visible;
        return unchangedBy(panelEvent(context, "ChangeDiscreteTieVisibility"));
    }
    auto& nodeRow = row.nodeTies[static_cast<std::size_t>(record.nodeTieIndices[0])];
    nodeRow.visible = !nodeRow.visible;
    return unchangedBy(panelEvent(context, "ChangeNodeTieVisibility"));
}

// A node tie of the panel reopened in its form, at its points or its degrees of freedom.
soak::Outcome reopenANodeTie(Context& context) {
    if (!nameARow(context, true, host::DiscreteTiePanel::instance().getEditRecord())) {
        return {false, soak::Verdict::Unchanged};
    }
    const std::array<const char*, 3> events{"ModifyAttachmentId", "ModifyReferId", "ModifyDof"};
    return unchangedBy(panelEvent(context, context.oneOf(events)));
}

// The pointer over a row of the panel, or a row selected there, lights its tie; or the light goes.
soak::Outcome lightARow(Context& context) {
    auto& panel = host::DiscreteTiePanel::instance();
    if (!nameARow(context, context.chance(0.7), panel.getHighlightSelection())) {
        return {false, soak::Verdict::Unchanged};
    }
    const std::array<const char*, 12> events{"HighlightDiscreteTie",      "HighlightNodeTie",
                                             "PreHighlightDiscreteTie",   "PreHighlightNodeTie",
                                             "PreHighlightAttachPoints",  "PreHighlightReferPoint",
                                             "ClearHighlightDiscreteTie", "ClearHighlightNodeTie",
                                             "ClearPreHighlightNodeTie",  "ClearHighlight",
                                             "ClearPreHighlight",         "UnhighlightAttachPoint"};
    return unchangedBy(panelEvent(context, context.oneOf(events)));
}

soak::Outcome finishTheEdit(Context& context) {
    return panelEvent(context, "DiscereTiesEditDone");
}

// The user double-clicks a discrete tie in the browser while no tool runs: the host opens the ties
// panel and the tool on the tie, whose rows the user edits and then finishes the edit, or leaves.
// The panel is left as it was before.
soak::Outcome openATieForEditing(Context& context) {
    const auto reps = Context::entitiesOfType(host::entitytype::DiscreteTieRep);
    if (reps.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const bool wasOpen = host::DiscreteTiePanel::isOpen();
    if (!host::DiscreteTiePanel::open()) {
        return {true, soak::Verdict::Unchanged};
    }
    auto tool = context.bench().startToolOn(host::discretetie::GestureCommand, context.oneOf(reps));
    const soak::EditSession session{
        .changes = {editARow, editARow, addATie, deleteARow, showOrHideARow, reopenANodeTie, lightARow},
        .apply =
            [&context](host::ToolDriver&) {
                return finishTheEdit(context).failed ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
            },
    };
    const soak::Outcome outcome = soak::runEditSession(context, tool, session);
    if (!wasOpen) {
        host::DiscreteTiePanel::close();
    }
    return outcome;
}

// The parts the view shows: a part whose instance is deleted, or whose body a step took away, has
// no vertex there to pick.
std::vector<const host::BenchPart*> shownParts(const Context& context) {
    std::vector<const host::BenchPart*> shown;
    for (const host::BenchPart& part : context.parts()) {
        if (host::GeometryHelp::getLocation(part.vertex(FirstVertex))) {
            shown.push_back(&part);
        }
    }
    return shown;
}

// The user leaves the tools at work to tie vertices of a part the view shows to another vertex of
// it: the ties panel opened on the tool, now and then the rigid distribution chosen first, the
// attachment points picked (and confirmed in the manual mode), the reference point picked, and
// Apply where the mode does not make the tie on that pick. The tool ends and the panel is left as
// it was before.
soak::Outcome makeATie(Context& context) {
    const auto parts = shownParts(context);
    if (parts.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const bool wasOpen = host::DiscreteTiePanel::isOpen();
    if (!host::DiscreteTiePanel::open()) {
        return {true, soak::Verdict::Unchanged};
    }
    auto tool = context.bench().startTool(host::discretetie::GestureCommand);
    auto& form = host::DiscreteTiePanel::instance().getPanelData();
    bool failed = false;
    if (context.chance(0.5)) {
        form.isCompliant = false;
        form.isCustomDof = false;
        failed = panelEvent(context, "DistributionType").failed;
    }
    const host::BenchPart& part = *context.oneOf(parts);
    std::array<std::uint32_t, VertexCount> vertices{};
    std::iota(vertices.begin(), vertices.end(), FirstVertex);
    std::shuffle(vertices.begin(), vertices.end(), context.random());
    // The attachment points, then a vertex apart from them as the reference point.
    host::EntityReferenceSequence attachments;
    const auto count = static_cast<std::size_t>(context.integer(1, 3));
    for (std::size_t i = 0; i < count; ++i) {
        attachments.push_back(part.vertex(vertices.at(i)));
    }
    failed = failed || !tool.pick(attachments).isOk();
    if (!form.isAutoAppliedMode) {
        failed = failed || !tool.confirm().isOk();
    }
    failed = failed || !tool.pick(part.vertex(vertices.at(count))).isOk();
    if (!form.isAutoAppliedMode) {
        failed = failed || panelEvent(context, "Apply").failed;
    }
    (void)tool.terminate();
    if (!wasOpen) {
        host::DiscreteTiePanel::close();
    }
    return {failed, soak::Verdict::Either};
}

const bool Registered = soak::registerTool({
    .name = "discrete tie",
    .command = host::discretetie::GestureCommand,
    .panel = {},
    .actions = {{"open the ties panel", false, openPanel},
                {"close the ties panel", false, closePanel},
                {"pick vertices", true, pickVertices, 3},
                {"switch the mode", true, switchMode},
                {"switch the distribution", true, switchDistribution},
                {"type a reference point", true, typePoint},
                {"press Apply", true, apply, 2},
                {"open a discrete tie for editing", true, editATie},
                {"edit a row of the ties panel", true, editARow, 2},
                {"add a discrete tie in the panel", true, addATie},
                {"delete a row of the ties panel", true, deleteARow},
                {"show or hide a row of the ties panel", true, showOrHideARow},
                {"reopen a node tie of the ties panel", true, reopenANodeTie},
                {"light a row of the ties panel", true, lightARow},
                {"finish the edit of the ties", true, finishTheEdit},
                {.name = "make a discrete tie", .run = makeATie, .alone = true},
                {.name = "open a discrete tie for editing from the browser",
                 .run = openATieForEditing,
                 .weight = 2,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::DiscreteTieRep)}},
    .ownApplyOnly = true,
    .makes = {"Create Single Node Tie", "Edit Discrete Ties"},
});

}  // namespace
