// The connection panel's two rows of stage buttons through the loaded library: their labels and the
// tooltips of each connector kind, which button is current, enabled, populated and tinted while the
// user picks both ends with confirmation, the buttons that move the tool between stages, and the
// clearing of one stage's picks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "tests/connections/connectorbench.h"

namespace {

using namespace connectortest;

constexpr std::int32_t SelectionButton = 0;
constexpr std::int32_t LocationButton = 1;
constexpr std::int32_t NoButton = -1;
constexpr const char* SelectionTip = "#FF00FF00";
constexpr const char* LocationTip = "#FFFF60B0";

std::vector<std::string> listed(const Zyn::ZynSequence<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

std::string filterName() {
    return host::SelectFilter::instance().filterName();
}

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

struct KindTips {
    const char* kind;
    const char* tip;
};

TEST(ConnectionStageButtons, LabelsShowTheLocationButtonOfAnEndWithItsApproachAndTooltipsNameTheKind) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::End2Approach, true).isOk());
    Zyn::ZynSequence<std::string> texts;
    model.firstEnd()->getStageMessages(texts);
    EXPECT_EQ(listed(texts), std::vector<std::string>{"Connector_Label_1EndSelection"});
    model.secondEnd()->getStageMessages(texts);
    EXPECT_EQ(listed(texts),
              (std::vector<std::string>{"Connector_Label_2EndSelection", "Connector_Label_2EndLocation"}));

    for (const auto& [kind, tip] :
         {KindTips{key::Kinds[0], "Spring"}, KindTips{key::Kinds[1], "RigidLink"},
          KindTips{key::Kinds[2], "SpringDamper"}, KindTips{key::Kinds[3], "Damper"},
          KindTips{key::Kinds[4], "Bushing"}, KindTips{key::Kinds[5], "Flexible_Link"}}) {
        ASSERT_TRUE(tool.set(key::Type, kind).isOk());
        model.firstEnd()->getStageTooltips(texts);
        EXPECT_EQ(listed(texts),
                  std::vector<std::string>{std::string("Connector_Label_1EndSelection_ToolTip_") + tip})
            << kind;
        model.secondEnd()->getStageTooltips(texts);
        EXPECT_EQ(listed(texts),
                  (std::vector<std::string>{std::string("Connector_Label_2EndSelection_ToolTip_") + tip,
                                            std::string("Connector_Label_2EndLocation_ToolTip_") + tip}))
            << kind;
    }
}

// Both ends as regions with a location each, picked with confirmation: the buttons follow the picks
// and move the tool from stage to stage.
TEST(ConnectionStageButtons, TheButtonsFollowThePicksAndMoveBetweenTheStages) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::End1Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::End2Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::Type, key::Kinds[1]).isOk());
    const auto first = model.firstEnd();
    const auto second = model.secondEnd();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_REGION_1");
    EXPECT_EQ(instruction(), "170111");
    EXPECT_EQ(first->getCurrentStage(), SelectionButton);
    EXPECT_EQ(second->getCurrentStage(), NoButton);
    EXPECT_TRUE(first->isStageEnabled(SelectionButton));
    EXPECT_FALSE(first->isStageEnabled(LocationButton));
    EXPECT_FALSE(second->isStageEnabled(SelectionButton));
    EXPECT_FALSE(first->isStagePopulated(SelectionButton));

    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_REGION_1");
    EXPECT_TRUE(first->isStagePopulated(SelectionButton));
    EXPECT_TRUE(first->isStageEnabled(LocationButton));
    // The current button is never tinted.
    EXPECT_EQ(first->getStageColor(SelectionButton), "");

    model.bench.act([&] { first->onStageButton(LocationButton); });
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_LOCATION_1");
    EXPECT_EQ(instruction(), "170113");
    EXPECT_EQ(first->getCurrentStage(), LocationButton);
    EXPECT_EQ(first->getStageColor(SelectionButton), SelectionTip);
    EXPECT_EQ(first->getStageColor(LocationButton), "");
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_TRUE(first->isStagePopulated(LocationButton));
    EXPECT_TRUE(second->isStageEnabled(SelectionButton));
    EXPECT_FALSE(second->isStageEnabled(LocationButton));

    model.bench.act([&] { second->onStageButton(SelectionButton); });
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_REGION_2");
    EXPECT_EQ(first->getCurrentStage(), NoButton);
    EXPECT_EQ(second->getCurrentStage(), SelectionButton);
    EXPECT_EQ(first->getStageColor(LocationButton), LocationTip);
    EXPECT_EQ(second->getStageColor(SelectionButton), "");

    // Clearing the first end's location takes its pick and its tint away; the region stays.
    model.bench.act([&] { first->clearStage(LocationButton); });
    EXPECT_FALSE(first->isStagePopulated(LocationButton));
    EXPECT_EQ(first->getStageColor(LocationButton), "");
    EXPECT_TRUE(first->isStagePopulated(SelectionButton));
    EXPECT_FALSE(second->isStageEnabled(SelectionButton));
    EXPECT_TRUE(model.connectors().empty());
}

// While every pick applies at once the buttons neither move the tool nor clear its picks.
TEST(ConnectionStageButtons, DoNothingWhileEveryPickApplies) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::End1Approach, true).isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_LOCATION_1");
    const auto first = model.firstEnd();
    model.bench.act([&] { first->onStageButton(SelectionButton); });
    model.bench.act([&] { first->clearStage(SelectionButton); });
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_LOCATION_1");
    EXPECT_EQ(first->getCurrentStage(), LocationButton);
    EXPECT_TRUE(first->isStagePopulated(SelectionButton));
}

}  // namespace
