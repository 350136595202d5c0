// A tool that the host suspends while another tool runs over it, and then resumes, starts again as
// the host resumes it. What the view shows must be what one start shows: the display categories the
// tool shows. Once the tool ends, the view is where one start and end leave it: the categories the
// user had switched off are off again, and the tool holds no highlight colour.

#include <gtest/gtest.h>

#include <string>

#include "host/api/display/highlightmanager.h"
#include "host/display/displaycategories.h"
#include "host/display/displaystate.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"

namespace journeys_test {
namespace {

// Every interactive tool by the command that starts it.
constexpr const char* ToolCommands[] = {
    "AssignBeamCmd",         "ConnectionGestureCmd", "DisplacementConstraintGestureCmd",
    "InitCoordinateSystem",  "DiscreteTieGesture",   "EnforcedMotionGestureCmd",
    "ForceMomentGestureCmd", "CreateGlueGestureCmd", "GravityLoadCommand",
    "InitInterfacePointCmd", "InitJointCmd",         "InitPointMass2Cmd",
    "PointSensorCommand",    "PressureLoadCommand",  "InitSpan",
    "InitXSensorCmd",        "InitComposite",        "InitCoreSample",
    "CommonThicknessGesture"};

// The tool that runs over the resumed one; it shares the loads' category with several of them.
constexpr const char* OverTool = "GravityLoadCommand";
constexpr const char* OverGravity = "InitCoordinateSystem";

// What the view shows of the display categories.
std::string categoriesShown() {
    return host::DisplayState::instance().describe();
}

// The categories and how many highlight colours the tools hold; the numbers of the colours are left
// out, since a later start gets new ones.
std::string displayShown() {
    return categoriesShown() +
           " | colours: " + std::to_string(host::HighlightManager::instance().registeredCount());
}

// A meshed plate and a block, with every category of the display menu switched off by the user.
struct HiddenCategories {
    HiddenCategories() {
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        bench.meshQuads(plate, testsupport::topFaceIndex(plate), 4, 2);
        bench.addBlock("Block", {20.0, 20.0, 20.0}, {0.0, 0.0, 10.0});
        bench.act([] {
            for (std::uint32_t category = 0; category < host::DisplayCategoryCount; ++category) {
                host::DisplayCategories::instance().userSwitchesCategory(category, false);
            }
        });
    }
    host::Workbench bench;
};

TEST(ResumeJourney, AResumedToolShowsWhatOneStartShowsAndItsEndGivesBackWhatTheUserHad) {
    for (const std::string command : ToolCommands) {
        SCOPED_TRACE(command);
        std::string started;
        std::string ended;
        {
            HiddenCategories model;
            auto tool = model.bench.startTool(command);
            started = categoriesShown();
            (void)tool.terminate();
            ended = displayShown();
        }
        HiddenCategories model;
        auto tool = model.bench.startTool(command);
        (void)tool.suspend();
        {
            auto over = model.bench.startTool(command == OverTool ? OverGravity : OverTool);
            (void)over.terminate();
        }
        ASSERT_TRUE(tool.resume().isOk());
        EXPECT_EQ(categoriesShown(), started);
        (void)tool.terminate();
        EXPECT_EQ(displayShown(), ended);
    }
}

}  // namespace
}  // namespace journeys_test
