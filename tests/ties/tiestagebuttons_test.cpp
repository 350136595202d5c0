// The ties tool's two stage buttons through the loaded library: the state a fresh service shows,
// the property bundles of the host's ties tool, the stage presses and clears of the panel, what
// the panel's sink hears and what the geometry plug-in's domain is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "host/api/keys/eventdomains.h"
#include "host/api/keys/ties.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/itiestoolpropertystagebuttonbizlogic.h"
#include "plugins/modelingplugin/api/stagebuttondataservicebase.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr int StageEventId = 12;

// Keeps the names in the order they arrive, repeats included, so the tests can check both how
// often the panel is told and in which order.
struct Sink final : modeling::IStageButtonPanelSink {
    std::vector<std::string> heard;
    void onPropertyChanged(const char* name) override { heard.emplace_back(name); }
};

// Each test builds its own bench and attaches its own sink. The destructor's body runs before the
// members are destroyed, so the sink is detached while it and the bench still exist.
struct StageButtons {
    host::Workbench bench;
    modeling::StageButtonDataServiceBase* buttons = nullptr;
    modeling::ITiesToolPropertyStageButtonBizLogic* tool = nullptr;
    Sink sink;

    StageButtons() {
        Zyn::ZynSmartPointer<modeling::ZynIStageButtonBizLogicInterface> lookup;
        // If the interface is not found, the lookup stays empty and both pointers end up null. The
        // tests on a fresh service assert them first.
        lookup.narrowFrom(bench.registry().target(), false);
        buttons =
            lookup ? lookup->getStageButtonDataService(host::discretetie::StageButtonsCommand) : nullptr;
        // The same service object seen through its second interface: the panel's side is driven
        // through buttons, the host tool's side through tool.
        tool = dynamic_cast<modeling::ITiesToolPropertyStageButtonBizLogic*>(buttons);
        if (buttons != nullptr) {
            buttons->setSink(&sink);
        }
    }
    ~StageButtons() {
        if (buttons != nullptr) {
            buttons->removeSink(&sink);
        }
    }
    // The colour starts empty, so an empty answer means that no tip colour was given for the
    // stage.
    std::string tip(std::int32_t index) const {
        std::string colour;
        buttons->getTipColor(index, colour);
        return colour;
    }
    void apply(const Zyn::CmdParameters& properties) { tool->applyProperties(Zyn::ZynAny_22_3(properties)); }
};

Zyn::ZynAny_22_3 number(int value) {
    return Zyn::ZynAny_22_3(value);
}

// Only stages 0 and 1 exist. Asking for stage 2 answers false like a disabled stage, and the two
// labels confirm the count.
TEST(TiesStageButtons, AFreshServiceShowsTheFirstStageOfAManualCreation) {
    StageButtons model;
    ASSERT_NE(model.buttons, nullptr);
    ASSERT_NE(model.tool, nullptr);
    EXPECT_EQ(model.buttons->getActiveStage(), 0U);
    EXPECT_TRUE(model.buttons->isStageEnabled(0));
    EXPECT_FALSE(model.buttons->isStageEnabled(1));
    EXPECT_FALSE(model.buttons->isStagePopulated(0));
    EXPECT_FALSE(model.buttons->isStageEnabled(2));
    EXPECT_EQ(model.tip(0), "");
    EXPECT_EQ(model.tip(1), "");
    std::vector<std::string> labels;
    model.buttons->getStageLabels(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"STR_TIES_CREATION_EXPLICIT_MANUAL_FIRST",
                                                "STR_TIES_CREATION_EXPLICIT_MANUAL_SECOND"}));
}

// The bundles build on each other: stage 1 is enabled, stage 0 is populated, stage 1 becomes
// active, and the reset takes all three back. Reordering the steps changes what the later checks
// mean.
TEST(TiesStageButtons, BundlesChangeOneStateOfAStageAndTellThePanelOnce) {
    StageButtons model;
    model.apply({{"index", number(1)}, {"IsEnabled", Zyn::ZynAny_22_3(true)}});
    EXPECT_TRUE(model.buttons->isStageEnabled(1));
    EXPECT_EQ(model.sink.heard, std::vector<std::string>{"IsEnabled"});
    // The same bundle again changes nothing, so the panel is not told a second time and the count
    // stays at 1.
    model.apply({{"index", number(1)}, {"IsEnabled", Zyn::ZynAny_22_3(true)}});
    EXPECT_EQ(model.sink.heard.size(), 1U);

    // Populated wins over enabled; the tip shows on a populated stage that is not active.
    model.apply({{"index", number(0)},
                 {"IsPopulated", Zyn::ZynAny_22_3(true)},
                 {"IsEnabled", Zyn::ZynAny_22_3(false)}});
    EXPECT_TRUE(model.buttons->isStagePopulated(0));
    // The bundle also carried IsEnabled as false for this stage. It still answers enabled, because
    // only IsPopulated was acted on.
    EXPECT_TRUE(model.buttons->isStageEnabled(0));
    // Stage 0 is populated but still the active one, so it has no tip yet.
    EXPECT_EQ(model.tip(0), "");
    // IsActive wins over IsPopulated in turn: stage 1 becomes active, and the false meant for
    // stage 0 is passed over, so that stage stays populated. Being populated and no longer active,
    // it now shows its tip.
    model.apply({{"IsActive", number(1)}, {"index", number(0)}, {"IsPopulated", Zyn::ZynAny_22_3(false)}});
    EXPECT_EQ(model.buttons->getActiveStage(), 1U);
    EXPECT_TRUE(model.buttons->isStagePopulated(0));
    EXPECT_EQ(model.tip(0), "#FFFF60B0");
    EXPECT_EQ(model.tip(1), "");

    model.sink.heard.clear();
    // Every state differs from the fresh one here, so the reset reports three names, once each:
    // the active stage goes from 1 to 0, stage 1 is disabled and stage 0 is emptied.
    model.apply({{"reset", Zyn::ZynAny_22_3(true)}});
    EXPECT_EQ(model.buttons->getActiveStage(), 0U);
    EXPECT_FALSE(model.buttons->isStageEnabled(1));
    EXPECT_FALSE(model.buttons->isStagePopulated(0));
    EXPECT_EQ(model.sink.heard, (std::vector<std::string>{"IsActive", "IsEnabled", "IsPopulated"}));
}

// Two settings choose the texts together. Mode 1 turns the creation texts into the edit ones, and
// the flag of setModeTexts picks the manual or the automatic variant.
TEST(TiesStageButtons, TheModeSetsTheTextsAndAutoApplyingFreezesTheStages) {
    StageButtons model;
    model.tool->setModeTexts(false);
    model.apply({{"mode", number(1)}});
    std::vector<std::string> labels;
    std::vector<std::string> tooltips;
    model.buttons->getStageLabels(labels);
    model.buttons->getStageTooltips(tooltips);
    EXPECT_EQ(labels[0], "STR_TIES_EDIT_MANUAL_FIRST");
    EXPECT_EQ(tooltips[1], "TOOLTIP_TIES_EDIT_MANUAL_SECOND");
    model.tool->setModeTexts(true);
    model.buttons->getStageLabels(labels);
    EXPECT_EQ(labels[1], "STR_TIES_EDIT_AUTO_SECOND");
    EXPECT_EQ(model.sink.heard.back(), "Content");

    // The event manager is shared by the whole process and may already hold events of other tests,
    // so the count is compared with its earlier value and not with zero.
    const std::size_t published = host::PluginEventManager::instance().count(StageEventId);
    // With the automatic texts set, neither a press nor a clear may move the active stage or
    // publish anything.
    model.buttons->activateStage(1);
    model.buttons->clearStage(0);
    EXPECT_EQ(model.buttons->getActiveStage(), 0U);
    EXPECT_EQ(host::PluginEventManager::instance().count(StageEventId), published);
}

TEST(TiesStageButtons, PressesAndClearsArePublishedToTheGeometryDomain) {
    StageButtons model;
    auto& events = host::PluginEventManager::instance();
    const std::uint64_t domain = events.getDomainID(host::eventdomain::Geometry);
    // Stage 1 is enabled first so that the press on stage 0 has something to take away. The sink
    // is then emptied, or the notice of this step would be counted with those of the press.
    model.apply({{"index", number(1)}, {"IsEnabled", Zyn::ZynAny_22_3(true)}});
    model.sink.heard.clear();
    // The first stage without points leaves the second one nothing to do.
    model.buttons->activateStage(0);
    EXPECT_FALSE(model.buttons->isStageEnabled(1));
    // IsActive is missing because stage 0 was active already. The press is published to the domain
    // all the same, as the first expected event below shows.
    EXPECT_EQ(model.sink.heard, (std::vector<std::string>{"IsEnabled", "TipColor"}));
    model.buttons->clearStage(1);
    model.buttons->preselectStage(1);
    const auto& published = events.published();
    // Guards the unsigned subtraction below, which would wrap around if fewer than three events
    // were there.
    ASSERT_GE(published.size(), 3U);
    // One event for each call above, in call order. The number is the index of the stage
    // concerned, not a state: clearing stage 1 publishes IsPopulated with 1.
    const std::vector<std::pair<std::string, int>> expected{
        {"IsActive", 0}, {"IsPopulated", 1}, {"PreSelected", 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Counts back from the end, since earlier tests may have published too: with 10 events and
        // 3 expected, the first one compared is at index 7.
        const auto& event = published[published.size() - expected.size() + i];
        EXPECT_EQ(event.id, StageEventId);
        EXPECT_EQ(event.domain, domain);
        Zyn::CmdParameters parameters;
        ASSERT_TRUE(event.payload >>= parameters);
        ASSERT_EQ(parameters.size(), 1U);
        EXPECT_EQ(parameters[0].name, expected[i].first);
        // Starts at a value that no expected event carries, so a failed extraction cannot pass for
        // stage 0.
        int index = -1;
        EXPECT_TRUE(parameters[0].value >>= index);
        EXPECT_EQ(index, expected[i].second);
    }
}

}  // namespace
