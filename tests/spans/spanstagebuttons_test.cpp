// The span tool's stage buttons through the loaded library: a stiffener has two, its edges' and its
// plate faces'; a press moves between the two stages, a button's tip shows the colour of the other
// stage's picks, and while the tool applies by itself the buttons neither move nor clear anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/keys/spans.h"
#include "host/api/selection/selectfilter.h"
#include "host/properties/spanpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "tests/spans/spanbench.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::span;
using Panel = host::SpanPanel;
using spantests::SpanModel;

constexpr std::int32_t EdgesButton = 0;
constexpr std::int32_t FacesButton = 1;

Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons() {
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(host::RegistryAccess::featureService(host::commandname::span::Create).target(), false);
    return buttons;
}

std::vector<std::string> namesOf(modeling::IW2StageButtonInterface& buttons) {
    Zyn::ZynSequence<std::string> names;
    buttons.getStageMessages(names);
    return {names.begin(), names.end()};
}

std::string filterName() {
    return host::SelectFilter::instance().filterName();
}

TEST(SpanStageButtons, AStiffenersButtonsFollowItsStagesAndDoNothingWhileItAppliesByItself) {
    SpanModel model;
    const auto buttons = stageButtons();
    ASSERT_FALSE(buttons.isNull());
    const auto press = [&](std::int32_t button) {
        model.bench.act([&] { buttons->stageButtonPressed(button); });
    };
    // A plain span has no stage buttons.
    EXPECT_TRUE(namesOf(*buttons).empty());

    EXPECT_TRUE(Panel::change(key::Stiffener, [](Panel::Data& data) { data.IsStiffener = true; }));
    model.chooseShape(model.shapeId());
    EXPECT_EQ(namesOf(*buttons), (std::vector<std::string>{host::span::StageEdges, host::span::StageFaces}));
    const host::EntityReference top = model.block.topFace();
    ASSERT_TRUE(model.tool.pick(model.edgeOn(top)).isOk());
    EXPECT_EQ(buttons->getCurrentStage(), EdgesButton);
    EXPECT_TRUE(buttons->isStagePopulated(EdgesButton));
    // The current stage's tip shows no colour, nor does a stage without picks.
    EXPECT_EQ(buttons->getStageTipColor(EdgesButton), "");
    EXPECT_EQ(buttons->getStageTipColor(FacesButton), "");

    press(FacesButton);
    EXPECT_EQ(buttons->getCurrentStage(), FacesButton);
    EXPECT_EQ(filterName(), host::span::FaceFilter);
    EXPECT_EQ(buttons->getStageTipColor(EdgesButton), host::span::EdgeColour);
    press(FacesButton);
    EXPECT_EQ(buttons->getCurrentStage(), FacesButton);
    ASSERT_TRUE(model.tool.pick(top).isOk());
    EXPECT_TRUE(buttons->isStagePopulated(FacesButton));

    press(EdgesButton);
    EXPECT_EQ(buttons->getCurrentStage(), EdgesButton);
    EXPECT_EQ(filterName(), host::span::EdgeFilter);
    EXPECT_EQ(buttons->getStageTipColor(FacesButton), host::span::FaceColour);

    // Applying by itself, the tool goes on to the faces once the edge is picked; the buttons
    // neither take it back to the edges nor clear the edge.
    EXPECT_TRUE(
        Panel::change(key::AutoAppliedMode, [](Panel::Data& data) { data.IsAutoAppliedMode = true; }));
    ASSERT_TRUE(model.tool.pick(model.edgeOn(top)).isOk());
    ASSERT_EQ(buttons->getCurrentStage(), FacesButton);
    press(EdgesButton);
    EXPECT_EQ(buttons->getCurrentStage(), FacesButton);
    model.bench.act([&] { buttons->onStageButtonReset(EdgesButton); });
    EXPECT_TRUE(buttons->isStagePopulated(EdgesButton));
}

}  // namespace
