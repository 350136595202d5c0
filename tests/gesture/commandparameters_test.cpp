// Command parameters and property changes: what is cached, what is decoded and what is dispatched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/keys/tools.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/live/livehost.h"
#include "tests/gesture/gesturefixture.h"

using namespace gesturetest;

namespace {

class CachingTool : public ProbeTool {
  public:
    CachingTool() {
        propertyHandlers_["Alpha"] =
            drovek::vorla::plugin::modeling::bindGestureHandler(this, &CachingTool::onAlpha);
        editEntityCallback_ = [this](const host::EntityReference& reference) { edited.push_back(reference); };
        valuesCallback_ = [this](const Zyn::CmdParameters& values) { panelValues = values; };
    }

    Zyn::ZynResult_22_3 onAlpha(const std::string& name, const Zyn::ZynAny_22_3& /*value*/) {
        double cached = 0;
        alphaSeenByHandler = (getCachedPropertyValue(name) >>= cached) ? cached : -1;
        return Zyn::ZynResult_22_3(5);
    }

    double alphaSeenByHandler = 0;
    std::vector<host::EntityReference> edited;
    Zyn::CmdParameters panelValues;
};

Zyn::CmdParameter entry(const std::string& name, const Zyn::ZynAny_22_3& value) {
    return {name, value};
}

template <class T>
Zyn::ZynAny_22_3 anyOf(const T& value) {
    Zyn::ZynAny_22_3 any;
    any <<= value;
    return any;
}

Zyn::ZynAny_22_3 gestureValue(std::int32_t eventType, const host::GestureEventRecord& record) {
    Zyn::ZynEvent event;
    event.id = eventType;
    event.payload <<= record;
    return anyOf(event);
}

class CommandParameters : public ::testing::Test {
  protected:
    // A host with its model open: the command parameters of an Apply reach a tool only then.
    void SetUp() override {
        host::LiveHost::startFresh();
        host::SnapFinder::startFresh();
        host::SelectionState::startFresh();
        host::SelectionState::instance().select(host::SelectionMode::Replace, references(3, 70), 0);
    }
};

}  // namespace

TEST_F(CommandParameters, APropertyIsCachedBeforeItsHandlerRuns) {
    CachingTool tool;
    EXPECT_EQ(tool.propertyChanged("Alpha", Zyn::ZynAny_22_3(2.5)).status(), 0);
    EXPECT_EQ(tool.alphaSeenByHandler, 2.5);
    // Without a handler of its own a property reaches the default property handler.
    EXPECT_EQ(tool.propertyChanged("Beta", Zyn::ZynAny_22_3(1)).status(), 0);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot38"}}));
    EXPECT_EQ(tool.cachedValues_.size(), 2U);
    EXPECT_TRUE(tool.getCachedPropertyValue("Gamma").isEmpty());
}

TEST_F(CommandParameters, PlainValuesAreCachedAndRunTheCommandWithTheCurrentSelection) {
    CachingTool tool;
    (void)tool.propertyChanged("Stale", Zyn::ZynAny_22_3(1));
    tool.calls.clear();
    const Zyn::CmdParameters parameters{entry("Alpha", Zyn::ZynAny_22_3(3.0))};

    const auto result = tool.handleCommandParameters(parameters, false);

    EXPECT_EQ(result.status(), 136);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot36", 70, 3}, {"slot0", 70, 3}}));
    double alpha = 0;
    EXPECT_TRUE(tool.getCachedPropertyValue("Alpha") >>= alpha);
    EXPECT_EQ(alpha, 3.0);
    EXPECT_TRUE(tool.getCachedPropertyValue("Stale").isEmpty());
    EXPECT_EQ(tool.currentParameters_.size(), 1U);
}

TEST_F(CommandParameters, NothingOrOnlyDecodedEntriesDispatchNothing) {
    CachingTool tool;
    EXPECT_EQ(tool.handleCommandParameters({}, false).status(), 0);

    const host::EntityReference none(0, 0);
    const host::EntityReference first(7, 11);
    const host::EntityReference second(7, 12);
    const Zyn::CmdParameters values{entry("Width", Zyn::ZynAny_22_3(4.0))};
    const Zyn::CmdParameters decoded{entry(host::parameterkey::EditEntity, anyOf(first)),
                                     entry(host::parameterkey::EditEntity, anyOf(second)),
                                     entry("ModelingPlugin.Values", anyOf(values)),
                                     entry("zynEvent", Zyn::ZynAny_22_3(5))};
    EXPECT_EQ(tool.handleCommandParameters(decoded, false).status(), 0);
    EXPECT_TRUE(tool.calls.empty());
    EXPECT_TRUE(tool.cachedValues_.empty());
    EXPECT_EQ(tool.edited, (std::vector<host::EntityReference>{second}));
    ASSERT_EQ(tool.panelValues.size(), 1U);
    EXPECT_EQ(tool.panelValues[0].name, "Width");

    // A reference without an entity type is not handed on.
    tool.edited.clear();
    (void)tool.handleCommandParameters({entry(host::parameterkey::EditEntity, anyOf(none))}, false);
    EXPECT_TRUE(tool.edited.empty());
}

TEST_F(CommandParameters, AGestureFromTheViewIsDispatchedWithItsOwnFields) {
    host::GestureEventRecord record;
    record.codes = {2, 0, 0, 120, 80, 27, 6};
    record.detail3 = 5;
    record.entities = listOf(references(2, 30));
    record.secondEntities = listOf(references(1, 90));
    record.text = icu::UnicodeString::fromUTF8("EscapeKeyDown");

    class Inspector : public ProbeTool {
      public:
        using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
        Inspector() { handler(GestureSlot::ConfirmStage) = recorderOf(); }
        host::GesEventInvoker recorderOf() {
            return drovek::vorla::plugin::modeling::bindGestureHandler(this, &Inspector::onConfirm);
        }
        Zyn::ZynResult_22_3 onConfirm(const host::GestureEventParameter& event, const List& entities) {
            seen = event;
            seenCount = entities->count();
            return Zyn::ZynResult_22_3(42);
        }
        host::GestureEventParameter seen;
        std::size_t seenCount = 0;
    } tool;

    const auto result = tool.handleCommandParameters({entry("zynEvent", gestureValue(5, record))}, true);

    EXPECT_EQ(result.status(), 42);
    EXPECT_EQ(tool.seen.eventType, 5);
    EXPECT_EQ(tool.seen.kind, 2);
    EXPECT_EQ(tool.seen.x, 120);
    EXPECT_EQ(tool.seen.y, 80);
    EXPECT_EQ(tool.seen.keyCode, 27);
    EXPECT_EQ(tool.seen.qualifier, 6);
    EXPECT_EQ(tool.seen.detail3, 5);
    EXPECT_EQ(tool.seen.text, "EscapeKeyDown");
    EXPECT_EQ(tool.seenCount, 2U);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot0", 30, 2}}));
}

TEST_F(CommandParameters, AGestureOfAnotherPayloadIsIgnored) {
    ProbeTool tool;
    Zyn::ZynEvent event;
    event.id = 24;
    event.payload = Zyn::ZynAny_22_3(3);
    EXPECT_EQ(tool.handleCommandParameters({entry("zynEvent", anyOf(event))}, false).status(), 0);
    EXPECT_TRUE(tool.calls.empty());
}

TEST_F(CommandParameters, TheCacheAnswersTextsAndFallsBackForOtherValues) {
    ProbeTool tool;
    const icu::UnicodeString fallback("none");
    (void)tool.propertyChanged("Name", Zyn::ZynAny_22_3(icu::UnicodeString("Load(1)")));
    (void)tool.propertyChanged("Count", Zyn::ZynAny_22_3(4));
    EXPECT_EQ(tool.getCachedPropertyValueOr("Name", fallback), icu::UnicodeString("Load(1)"));
    EXPECT_EQ(tool.getCachedPropertyValueOr("Count", fallback), fallback);
    EXPECT_EQ(tool.getCachedPropertyValueOr("Missing", fallback), fallback);
}

TEST_F(CommandParameters, NamedEventsReachTheirHandlerOrTheDefaultAndCacheNothing) {
    ProbeTool tool;
    tool.valueEventHandlers_["Modeling.Beam.Shape.Add"] = tool.recorder("shapeAdded", 4);
    tool.defaultValueEventHandler_ = tool.recorder("otherValue", 5);
    tool.namedEventHandlers_["System.Damping.DampingTable.Changed"] = tool.recorder("dampingChanged", 6);
    tool.defaultNamedEventHandler_ = tool.recorder("otherEvent", 7);
    const Zyn::ZynAny_22_3 none;

    EXPECT_EQ(tool.namedValueEvent("Modeling.Beam.Shape.Add", Zyn::ZynAny_22_3(1)).status(), 0);
    EXPECT_EQ(tool.namedValueEvent("Modeling.Beam.Shape.Remove", Zyn::ZynAny_22_3(1)).status(), 0);
    EXPECT_EQ(tool.namedEvent("System.Damping.DampingTable.Changed", none, none).status(), 0);
    EXPECT_EQ(tool.namedEvent("Unknown", none, none).status(), 0);
    EXPECT_EQ(tool.calls,
              (std::vector<Call>{{"shapeAdded"}, {"otherValue"}, {"dampingChanged"}, {"otherEvent"}}));
    EXPECT_TRUE(tool.cachedValues_.empty());
}
