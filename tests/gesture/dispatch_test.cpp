// Which handler slots a gesture event reaches, in which order, with which picks and result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/live/livehost.h"
#include "tests/gesture/gesturefixture.h"

using namespace gesturetest;

namespace {

struct Route {
    const char* name;
    std::int32_t eventType;
    std::int32_t kind;
    std::int32_t qualifier;
    std::vector<std::string> handlers;  // before the closing slot0
    std::int32_t status;
};

const std::vector<Route> Routes = {
    {"key", 1, 0, 0, {"slot1"}, 101},
    {"drag", 2, 0, 0, {"slot2"}, 102},
    {"manipulator step kind 1", 3, 1, 0, {"slot3"}, 103},
    {"manipulator step kind 2", 3, 2, 0, {"slot4"}, 104},
    {"manipulator step kind 3", 3, 3, 0, {"slot5"}, 105},
    {"manipulator step kind 0", 3, 0, 0, {}, 0},
    {"manipulator end kind 1", 4, 1, 0, {"slot6"}, 106},
    {"manipulator end kind 2", 4, 2, 0, {"slot7"}, 107},
    {"manipulator end kind 3", 4, 3, 0, {"slot8"}, 108},
    {"primary click", 5, 1, 0, {"slot9"}, 109},
    {"primary click ignores the qualifier", 5, 1, 4, {"slot9"}, 109},
    {"confirm", 5, 2, 0, {"slot10"}, 110},
    {"step back", 5, 2, 4, {"stepBack"}, 90},
    {"context click", 5, 3, 0, {"slot11"}, 111},
    {"click kind 4", 5, 4, 0, {}, 0},
    {"double click", 6, 0, 0, {"slot12"}, 112},
    {"hover", 7, 0, 0, {"slot13", "slot14"}, 114},
    {"mouse move with a button", 7, 1, 0, {"slot13"}, 113},
    {"wheel", 8, 0, 0, {"slot15"}, 115},
    {"view change", 9, 0, 0, {"slot16"}, 116},
    {"type 10", 10, 1, 0, {}, 0},
    {"type 11", 11, 0, 0, {}, 0},
    {"type 12", 12, 2, 0, {}, 0},
    {"handle press", 13, 0, 0, {"slot17"}, 117},
    {"transform handle press", 13, 1, 0, {"slot17", "slot21"}, 121},
    {"handle drag", 14, 2, 0, {"slot18"}, 118},
    {"transform handle drag", 14, 1, 0, {"slot18", "slot22"}, 122},
    {"transform handle release", 15, 1, 0, {"slot19", "slot23"}, 123},
    {"handle pick", 16, 0, 0, {"slot20"}, 120},
    {"type 17", 17, 0, 0, {}, 0},
    {"type 19", 19, 1, 0, {}, 0},
    {"context menu", 20, 0, 0, {"slot26"}, 126},
    {"type 21", 21, 0, 0, {}, 0},
    {"type 23", 23, 0, 0, {}, 0},
    {"pick", 24, 0, 0, {"slot24"}, 124},
    {"unpick", 25, 0, 0, {"slot25"}, 125},
    {"area pick", 26, 0, 0, {"slot27"}, 127},
    {"pre-selection", 27, 0, 0, {"slot28"}, 128},
    {"type 28", 28, 0, 0, {}, 0},
    {"pre-selection list", 29, 0, 0, {"slot30"}, 130},
    {"pick list", 30, 0, 0, {"slot31"}, 131},
    {"selection changed", 31, 0, 0, {"slot32"}, 132},
    {"type 32", 32, 0, 0, {}, 0},
    {"command with selection", 104, 0, 0, {"slot36"}, 136},
    {"type 103", 103, 0, 0, {}, 0},
};

bool usesSecondList(std::int32_t eventType) {
    return eventType == 27 || eventType == 29;
}

}  // namespace

class GestureDispatch : public ::testing::TestWithParam<bool> {
  protected:
    // A host with its model open: a confirming click reaches a tool only then.
    static void SetUpTestSuite() {
        host::LiveHost::startFresh();
        host::SnapFinder::startFresh();
    }

    Zyn::ZynResult_22_3 dispatch(ProbeTool& tool, const host::GestureEventParameter& event) {
        return GetParam() ? tool.dispatchWithList(event) : tool.dispatchWithSequence(event);
    }
};

TEST_P(GestureDispatch, EveryEventTypeReachesItsSlotsAndTheClosingSlotLast) {
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.name);
        ProbeTool tool;
        const auto event = gesture(route.eventType, route.kind, route.qualifier, 2);
        const auto result = dispatch(tool, event);

        const std::int64_t first = usesSecondList(route.eventType) ? 500 : 1;
        std::vector<Call> expected;
        expected.reserve(route.handlers.size() + 1);
        for (const auto& name : route.handlers) {
            expected.push_back({name, first, 2});
        }
        expected.push_back({"slot0", first, 2});
        EXPECT_EQ(tool.calls, expected);
        EXPECT_EQ(result.status(), route.status);
        EXPECT_FALSE(result.hasData());
    }
}

TEST_P(GestureDispatch, AnEmptySlotAnswersTheGenericFailure) {
    ProbeTool tool;
    tool.emptySlot(GestureSlot::Key);
    EXPECT_EQ(dispatch(tool, gesture(1)).status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot0", -1, 0}}));
}

INSTANTIATE_TEST_SUITE_P(ListAndSequence, GestureDispatch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "WithList" : "WithSequence";
                         });

TEST(GestureDispatch, PickCodesReachTheirSlotThenTheClosingSlot) {
    ProbeTool tool;
    const auto picks = references(3);
    EXPECT_EQ(tool.dispatchPickCode(gesture(7), 103, picks).status(), 137);
    EXPECT_EQ(tool.dispatchPickCode(gesture(7), 104, picks).status(), 136);
    EXPECT_EQ(tool.dispatchPickCode(gesture(7), 105, picks).status(), 0);
    EXPECT_EQ(tool.calls,
              (std::vector<Call>{
                  {"slot37", 1, 3}, {"slot0", 1, 3}, {"slot36", 1, 3}, {"slot0", 1, 3}, {"slot0", 1, 3}}));
}

TEST(GestureDispatch, TheSequenceFormConvertsThePicksOnce) {
    ProbeTool tool;
    const auto event = gesture(13, 1, 0, 4);
    const auto before = host::EntConvert::conversions();
    // The recorders take the sequence form, so nothing further is converted.
    (void)tool.dispatchWithSequence(event);
    EXPECT_EQ(host::EntConvert::conversions() - before, 1);
    EXPECT_EQ(tool.calls.size(), 3U);
}
