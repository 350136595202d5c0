// The pick mode of every stage of the landed tools, held to what each tool's design gives it: the
// first flag says that a pick takes one entity, the second how the picked entities change the
// selection, the third is passed along. Each tool is walked through its stages as a user walks it,
// and every filter it sets on the way must carry its mode; the walk must meet the stages listed.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/selection/selectfilter.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"

namespace {

using host::SelectionChangeMode;

// One reading of the selection filter. The constants below and `currentMode()` fill it by
// position, and two of its three members are `bool`, so reordering the members would still compile
// while swapping the meaning of the flags.
struct PickMode {
    bool single;
    SelectionChangeMode mode;
    bool flag;
    bool operator==(const PickMode&) const = default;
};

// Both sides of every comparison go through this text, so a failed check prints words instead of
// raw bytes. No field is lost: a set flag adds ", flag" and a clear one adds nothing, so
// `SeveralToggled` and `SeveralToggledFlagged` differ only in that ending.
std::string describe(const PickMode& mode) {
    // The `std::string` around the first choice is needed: without it two character pointers would
    // be added, which does not compile.
    return std::string(mode.single ? "single" : "several") + ", mode " +
           std::to_string(static_cast<int>(mode.mode)) + (mode.flag ? ", flag" : "");
}

constexpr PickMode OnePoint{true, SelectionChangeMode::Replace, false};
constexpr PickMode SeveralToggled{false, SelectionChangeMode::Toggle, false};
constexpr PickMode SeveralToggledFlagged{false, SelectionChangeMode::Toggle, true};
constexpr PickMode SeveralReplacing{false, SelectionChangeMode::Replace, false};
constexpr PickMode OneToggled{true, SelectionChangeMode::Toggle, false};

// The stage filters by name, with the mode each tool's design sets with it.
const std::map<std::string, PickMode>& designedModes() {
    // Built on the first call and kept until the program ends, so the returned reference and the
    // iterators found in it stay valid. Names must be unique, since a map silently drops a second
    // entry with the same key. The table holds more names than the walks demand:
    // "ForceMoment.Select.Region.Glyph" is in no walk's `met`, yet its mode is checked whenever a
    // tool is found with it set.
    static const std::map<std::string, PickMode> Modes{
        {"Modeling.CoordinateSystem.Select.Origin", OnePoint},
        {"Modeling.CoordinateSystem.Select.AxisPoint", OnePoint},
        {"Modeling.CoordinateSystem.Select.PlanePoint", OnePoint},
        {"ForceMoment.Select.Region.Direct", OnePoint},
        {"ForceMoment.Select.Region.Remote", SeveralToggledFlagged},
        {"ForceMoment.Select.Remote", OnePoint},
        {"ForceMoment.Select.Region.Transform", OnePoint},
        {"ForceMoment.Select.Region.Glyph", OnePoint},
        {"ForceMoment.Select.Region.Manipulator", OnePoint},
        {"ForceMoment.Select.Remote.Transform", OnePoint},
        {"ForceMoment.Select.Remote.Glyph", OnePoint},
        {"ForceMoment.Select.Remote.Manipulator", OnePoint},
        {"EnforcedMotion.Select.Region.Remote", SeveralToggledFlagged},
        {"EnforcedMotion.Select.Region.Direct", OnePoint},
        {"EnforcedMotion.Select.Remote", OnePoint},
        {"EnforcedMotion.Select.Region.Transform", OnePoint},
        {"EnforcedMotion.Select.Remote.Transform", OnePoint},
        {"EnforcedMotion.Select.Region.Glyph", OnePoint},
        {"EnforcedMotion.Select.Remote.Glyph", OnePoint},
        {"EnforcedMotion.Select.Region.Manipulator", OnePoint},
        {"EnforcedMotion.Select.Remote.Manipulator", OnePoint},
        {"DisplacementConstraint.Select.Region", SeveralToggledFlagged},
        {"DisplacementConstraint.Select.Remote", OnePoint},
        {"CONNECTOR_STAGE_SINGLE_1", SeveralToggled},
        {"CONNECTOR_STAGE_REGION_1", SeveralToggled},
        {"CONNECTOR_STAGE_LOCATION_1", OnePoint},
        {"CONNECTOR_STAGE_SINGLE_2", SeveralToggled},
        {"CONNECTOR_STAGE_REGION_2", SeveralToggled},
        {"CONNECTOR_STAGE_LOCATION_2", OnePoint},
        {"Modeling.Joint.region1", OneToggled},
        {"Modeling.Joint.region2", OneToggled},
        {"Modeling.Joint.Select.Axis", OnePoint},
        {"InterfacePoint.Select.Region.Remote", OneToggled},
        {"InterfacePoint.Select.Region.Direct", OneToggled},
        {"InterfacePoint.Select.Remote", OnePoint},
        {"InterfacePoint.Select.Region.Transform", OnePoint},
        {"InterfacePoint.Select.Remote.Glyph", OnePoint},
        {"InterfacePoint.Select.Remote.Transform", OnePoint},
    };
    return Modes;
}

// Copies what the shared filter holds at this moment. The next step may replace it, so it has to
// be read straight after the step being checked.
PickMode currentMode() {
    const auto& filter = host::SelectFilter::instance();
    return {filter.isSingle(), filter.changeMode(), filter.pickFlag()};
}

using Step = std::function<void(host::ToolDriver&, const testsupport::MeshedPlate&)>;

// One path through one tool. A tool whose stages depend on a switch has an entry for each path, as
// with the direct and the remote force/moment.
struct ToolWalk {
    const char* tool;
    // Run in order, with a check after each one. An empty list is allowed: the tool is then
    // checked only as it starts.
    std::vector<Step> steps;
    // The stage filters the walk must meet; a tool whose stages set no named filter gives its one
    // mode instead.
    std::set<std::string> met;
    // When empty, a filter whose name is not in the table is passed over without a check. When
    // set, it is the mode expected of any such filter.
    std::optional<PickMode> unnamed;
};

// The steps drop the results of the calls they make, so a refused pick does not fail here. It
// shows later, if the walk then misses a stage listed in `met`.
const Step PickTopFace = [](host::ToolDriver& tool, const testsupport::MeshedPlate& model) {
    (void)tool.pick(model.plate.topFace());
};
// Takes the same vertex each time, so a walk with several of these in a row picks one corner
// repeatedly.
const Step PickCorner = [](host::ToolDriver& tool, const testsupport::MeshedPlate& model) {
    (void)tool.pick(model.plate.vertex(0));
};
// The first node of the plate's mesh.
const Step PickNode = [](host::ToolDriver& tool, const testsupport::MeshedPlate& model) {
    (void)tool.pick(host::nodeReference(model.mesh->id(), model.mesh->mesh()->nodeId(0)));
};
const Step Confirm = [](host::ToolDriver& tool, const testsupport::MeshedPlate&) { (void)tool.confirm(); };
const Step StepBack = [](host::ToolDriver& tool, const testsupport::MeshedPlate&) { (void)tool.stepBack(); };
// The panel's switch to the remote approach (or to a located end), or off again.
Step switchTo(const char* key, bool on) {
    // Captured by value because the step runs after this function has returned. Only the pointer
    // is copied, not the text, so the key must outlive the walk.
    return [key, on](host::ToolDriver& tool, const testsupport::MeshedPlate&) { (void)tool.set(key, on); };
}
Step switchOn(const char* key) {
    return switchTo(key, true);
}

// Each entry gives tool, steps, stages to meet and the unnamed mode, in that order.
std::vector<ToolWalk> walks() {
    namespace keys = host::panelkey;
    // Switches are steps too and stand before the picks they are meant to affect. The remote
    // force/moment walk has four steps and so five checks, counting the one at the start. The last
    // three entries list no stage and rely on `SeveralReplacing`; gravity and variable pressure
    // have no steps and are checked once.
    return {
        {keys::coordinatesystem::Panel,
         {PickCorner, PickCorner, PickCorner},
         {"Modeling.CoordinateSystem.Select.Origin"},
         {}},
        {keys::forcemoment::Panel, {PickCorner, Confirm, StepBack}, {"ForceMoment.Select.Region.Direct"}, {}},
        {keys::forcemoment::Panel,
         {switchOn(keys::forcemoment::Approach), PickTopFace, Confirm, PickCorner},
         {"ForceMoment.Select.Region.Remote", "ForceMoment.Select.Remote"},
         {}},
        {keys::enforcedmotion::Panel,
         {PickCorner, Confirm, StepBack},
         {"EnforcedMotion.Select.Region.Direct"},
         {}},
        {keys::enforcedmotion::Panel,
         {switchOn(keys::enforcedmotion::Approach), PickTopFace, PickCorner},
         {"EnforcedMotion.Select.Region.Remote", "EnforcedMotion.Select.Remote"},
         {}},
        {keys::constraint::Panel,
         {PickTopFace, Confirm, StepBack},
         {"DisplacementConstraint.Select.Region"},
         {}},
        {keys::constraint::Panel,
         {switchOn(keys::constraint::Approach), PickTopFace, Confirm},
         {"DisplacementConstraint.Select.Region", "DisplacementConstraint.Select.Remote"},
         {}},
        {"ConnectionGestureCmd", {PickCorner, PickCorner}, {"CONNECTOR_STAGE_SINGLE_1"}, {}},
        {"ConnectionGestureCmd",
         {switchOn(keys::connection::End1Approach), PickTopFace},
         {"CONNECTOR_STAGE_REGION_1", "CONNECTOR_STAGE_LOCATION_1"},
         {}},
        {host::commandname::joint::Init,
         {switchTo(keys::joint::AutoAxis, false), PickTopFace, Confirm, PickCorner, Confirm},
         {"Modeling.Joint.region1", "Modeling.Joint.region2", "Modeling.Joint.Select.Axis"},
         {}},
        {host::commandname::interfacepoint::Init,
         {switchTo(keys::interfacepoint::AutoApplied, false), PickTopFace, Confirm},
         {"InterfacePoint.Select.Region.Direct", "InterfacePoint.Select.Region.Transform"},
         {}},
        {host::commandname::interfacepoint::Init,
         {switchOn(keys::interfacepoint::Approach), switchTo(keys::interfacepoint::AutoApplied, false),
          PickTopFace, Confirm, PickNode},
         {"InterfacePoint.Select.Region.Remote", "InterfacePoint.Select.Remote",
          "InterfacePoint.Select.Remote.Transform"},
         {}},
        {keys::pressure::Panel, {PickTopFace}, {}, SeveralReplacing},
        {keys::gravity::Panel, {}, {}, SeveralReplacing},
        {host::commandname::VariablePressureLoadEditGesture, {}, {}, SeveralReplacing},
    };
}

// Checks the mode the tool has now against its design, noting the named filters it met.
void checkMode(const ToolWalk& walk, std::set<std::string>& met, const std::string& after) {
    const auto& filter = host::SelectFilter::instance();
    // The name decides first: a filter found in the table is held to its own entry even if the
    // walk also gives an unnamed mode.
    const auto designed = designedModes().find(filter.filterName());
    if (designed != designedModes().end()) {
        // Noted before the comparison, so a stage reached with the wrong mode is reported once for
        // its mode and not again as never reached.
        met.insert(designed->first);
        EXPECT_EQ(describe(currentMode()), describe(designed->second))
            << walk.tool << " in " << designed->first << " after " << after;
    } else if (walk.unnamed) {
        EXPECT_EQ(describe(currentMode()), describe(*walk.unnamed)) << walk.tool << " after " << after;
    }
}

TEST(PickModes, EveryStageOfEveryToolPicksAsItsDesignSays) {
    for (const ToolWalk& walk : walks()) {
        // A new model for each walk, so no picks or created entities carry over. Declared before
        // the tool, it is destroyed after it.
        testsupport::MeshedPlate model;
        auto tool = model.bench.startTool(walk.tool);
        // Starts empty for each walk; a stage met by an earlier walk of the same tool does not
        // count for this one.
        std::set<std::string> met;
        // Catches the filter set by starting the tool, which the first step may already replace.
        checkMode(walk, met, "the start");
        for (std::size_t step = 0; step < walk.steps.size(); ++step) {
            walk.steps[step](tool, model);
            // Sees only the filter left when the step is done, not one set and replaced within it.
            // Steps are counted from 1 in the message, so index 0 reads "step 1".
            checkMode(walk, met, "step " + std::to_string(step + 1));
        }
        // Checked one way only: a listed stage that was missed fails, while a designed stage met
        // without being listed does not.
        for (const std::string& name : walk.met) {
            EXPECT_EQ(met.count(name), 1U) << walk.tool << " never reached " << name;
        }
        (void)tool.terminate();
    }
}

}  // namespace
