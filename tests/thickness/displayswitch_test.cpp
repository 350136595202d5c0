// The thickness display as the user switches it from the display menu: the assigned thickness shown
// as a contour in the view's styles for it, with its legend, and taken away with them; the styles
// the tool itself sets while it runs; and the contour following undo and redo while it is shown.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/display.h"
#include "host/api/keys/tools.h"
#include "host/api/mesh/femservice.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uielement.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/commands/thicknessdisplaycontrols.h"
#include "host/display/displaystate.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;
namespace panel = host::panelkey::thickness;
using host::RenderStyleView;

host::RenderStyleView& styles() {
    return host::DisplayState::instance().renderStyles();
}

host::PresentationModel& legend() {
    return *host::IPMAccessManager::instance().getPresentationModel(panel::ColorPanel);
}

double legendValue(const char* key) {
    double value = 0.0;
    (void)(legend().getValue(key) >>= value);
    return value;
}

// The view as it is before any tool touches it.
void expectPlainView(const PlateWithMidSurface& model) {
    EXPECT_EQ(styles().geometryStyle(), RenderStyleView::DefaultGeometryStyle);
    EXPECT_EQ(styles().meshStyle(), RenderStyleView::DefaultMeshStyle);
    EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), RenderStyleView::FollowsStyle);
    EXPECT_EQ(styles().renderMode(model.mid.bodyRef()), RenderStyleView::FollowsStyle);
    EXPECT_TRUE(host::AutoThicknessHelper::stackRenderStyle().empty());
}

TEST(ThicknessDisplaySwitch, TheButtonShowsTheAssignedPlateInItsStylesAndTakesThemAwayAgain) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto fingerprint = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    host::IPMAccessManager::instance()
        .getPresentationModel(host::panelkey::DisplayMenu)
        ->setValue(panel::ShowType, Zyn::ZynAny_22_3(std::int32_t{0}));
    model.bench.pressShowThicknessButton(true);
    EXPECT_TRUE(host::ThicknessDisplayControls::isShowThicknessButtonChecked());
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
    EXPECT_TRUE(legend().isActive());
    EXPECT_NEAR(legendValue(panel::LegendMax), 2.0, 1e-9);
    EXPECT_NEAR(legendValue(panel::LegendMin), 2.0, 1e-9);
    // The plate has no mesh, so the geometry is drawn see-through, the plate more so than the
    // meshed sheet, and the meshes by their faces: one marked level that later restores keep.
    EXPECT_EQ(styles().geometryStyle(), 6);
    EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), 5);
    EXPECT_EQ(styles().renderMode(model.mid.bodyRef()), 0);
    EXPECT_EQ(styles().meshStyle(), 5);
    ASSERT_EQ(host::AutoThicknessHelper::stackRenderStyle().size(), 1U);
    for (const auto& record : host::AutoThicknessHelper::stackRenderStyle().top()) {
        EXPECT_TRUE(record.mark);
    }
    EXPECT_FALSE(host::AutoThicknessHelper::isElementQualityODMCheck());
    // None of it is the user's change of a style, and none of it is an undo step.
    EXPECT_EQ(styles().userStyleChanges(), 0);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), fingerprint);

    model.bench.pressShowThicknessButton(false);
    expectPlainView(model);
    EXPECT_FALSE(legend().isActive());
    EXPECT_EQ(model.paintedElements(), 0U);
    EXPECT_TRUE(host::AutoThicknessHelper::isElementQualityODMCheck());
    EXPECT_EQ(styles().userStyleChanges(), 0);
    EXPECT_EQ(model.bench.fingerprint(), fingerprint);
}

// The button's check mark as the menu shows it to the plug-in; empty while the menu lacks it.
Zyn::ZynAny_22_3 buttonCheckMark() {
    Zyn::ZynSmartPointer<host::IPluginPMInterface> service;
    service.narrowFrom(host::ServiceHelper::getPMService().target(), false);
    const auto menu =
        service->getPresentationModel(host::panelkey::DisplayMenu, host::IPluginPMInterface::FrameMenus,
                                      host::IPluginPMInterface::FindOnly);
    const auto item = menu.isNull() ? Zyn::ZynSmartPointer<host::IUIElementInterface>()
                                    : menu->getChild(panel::ShowThicknessItem);
    const auto button = item.isNull() ? item : item->getChild(panel::ShowThicknessButton);
    return button.isNull() ? Zyn::ZynAny_22_3()
                           : button->getProperty(host::elementproperty::ActionButtonIsChecked);
}

// Draws the contour in type 0 afresh, as the display menu's type list does: only while the
// show-thickness button is checked.
void chooseThicknessType(host::Workbench& bench) {
    modeling::DataBunch request;
    request.setValue(host::thicknesskey::DisplayType, std::int32_t{0});
    ASSERT_TRUE(
        testsupport::runCommand(bench, host::commandname::thickness::ChangeDisplayType, request).isOk());
}

// The button's check mark is the one record of whether the contour is shown: the tool takes it off
// as it starts, and a contour is drawn again in another type only while the mark is on.
TEST(ThicknessDisplaySwitch, TheToolTakesTheCheckMarkOffTheButtonAndTheContourFollowsTheMark) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    auto& contour = host::DisplayState::instance().contour();
    model.bench.pressShowThicknessButton(true);
    bool checked = false;
    ASSERT_TRUE(buttonCheckMark() >>= checked);
    EXPECT_TRUE(checked);
    contour.removeElementColouring(model.mesh->id());
    chooseThicknessType(model.bench);
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);

    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    ASSERT_TRUE(buttonCheckMark() >>= checked);
    EXPECT_FALSE(checked);
    EXPECT_FALSE(host::ThicknessDisplayControls::isShowThicknessButtonChecked());
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(host::AutoThicknessHelper::isShowThicknessButtonOn());
    contour.removeElementColouring(model.mesh->id());
    chooseThicknessType(model.bench);
    EXPECT_EQ(model.paintedElements(), 0U);
}

// A colouring that waits for the mesh view is drawn again once the view has drawn the meshes.
TEST(ThicknessDisplaySwitch, AContourWaitingForTheMeshViewIsDrawnAgainWhenItHasDrawn) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    model.bench.pressShowThicknessButton(true);
    auto& contour = host::DisplayState::instance().contour();
    contour.removeElementColouring(model.mesh->id());
    ASSERT_EQ(model.paintedElements(), 0U);
    model.bench.act([] { host::AutoThicknessHelper::setWaitingForMeshUpdateDone(true); });
    EXPECT_FALSE(host::AutoThicknessHelper::isWaitingForMeshUpdateDone());
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
    model.bench.pressShowThicknessButton(false);
}

// The registry's object keeps the legend of a contour it shows in step with the sections, also once
// a tool of its kind has run and ended: the tool withdraws only its own refresh.
TEST(ThicknessDisplaySwitch, TheLegendStillFollowsTheSectionsAfterAToolHasRunAndEnded) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    ASSERT_TRUE(model.bench.startTool(host::commandname::thickness::Gesture).terminate().isOk());
    host::IPMAccessManager::instance()
        .getPresentationModel(host::panelkey::DisplayMenu)
        ->setValue(panel::ShowType, Zyn::ZynAny_22_3(std::int32_t{0}));
    model.bench.pressShowThicknessButton(true);
    ASSERT_NEAR(legendValue(panel::LegendMax), 2.0, 1e-9);
    legend().setValue(panel::LegendMax, Zyn::ZynAny_22_3(0.0), true);
    model.bench.act([] {
        auto& updates = host::UIUpdateManager::instance();
        updates.disableRefresh(panel::ShellSectionRefresh);
        updates.enableRefresh(panel::ShellSectionRefresh, true);
    });
    EXPECT_NEAR(legendValue(panel::LegendMax), 2.0, 1e-9);
    model.bench.pressShowThicknessButton(false);
}

// Removing the shown plate's section leaves its elements without a thickness: the contour and its
// legend go with it, and come back with the undo of the removal.
TEST(ThicknessDisplaySwitch, RemovingTheShownSectionTakesItsContourAndLegendAway) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    host::IPMAccessManager::instance()
        .getPresentationModel(host::panelkey::DisplayMenu)
        ->setValue(panel::ShowType, Zyn::ZynAny_22_3(std::int32_t{0}));
    model.bench.pressShowThicknessButton(true);
    ASSERT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);

    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList({sections[0]->getEntityReference()}));
    modeling::DataBunch remove;
    remove.setValue(host::parameterkey::Entities, list);
    bool removed = false;
    (void)testsupport::runCommandForReference(model.bench, host::commandname::RemoveShellSection, remove,
                                              &removed);
    ASSERT_TRUE(removed);
    EXPECT_EQ(model.paintedElements(), 0U);
    EXPECT_FALSE(legend().isActive());

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
    EXPECT_TRUE(legend().isActive());
    EXPECT_NEAR(legendValue(panel::LegendMax), 2.0, 1e-9);
    model.bench.pressShowThicknessButton(false);
}

// Without the mesh plug-in the display cannot tell which bodies are meshed: it collects no bodies,
// sets no style of its own and pushes no level.
TEST(ThicknessDisplaySwitch, WithoutTheMeshPluginTheStylesStayAsTheyAre) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    ASSERT_TRUE(model.bench.publisher()->unpublish(host::FEMServiceName).isOk());
    model.bench.pressShowThicknessButton(true);
    EXPECT_TRUE(host::AutoThicknessHelper::sheetRefs().empty());
    expectPlainView(model);
    model.bench.pressShowThicknessButton(false);
    expectPlainView(model);
}

TEST(ThicknessDisplaySwitch, AMeshedModelIsShadedWithoutTouchingTheBodies) {
    PlateWithMidSurface model;
    model.bench.meshHexes(model.plate, 2, 2, 1);
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    model.bench.pressShowThicknessButton(true);
    EXPECT_EQ(styles().geometryStyle(), 0);
    EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), RenderStyleView::FollowsStyle);
    EXPECT_EQ(styles().renderMode(model.mid.bodyRef()), RenderStyleView::FollowsStyle);
    EXPECT_EQ(styles().meshStyle(), 5);
    model.bench.pressShowThicknessButton(false);
    expectPlainView(model);
}

TEST(ThicknessToolStyles, TheToolDrawsTheSolidsSeeThroughAndLeavesTheUsersChoiceWhenItEnds) {
    PlateWithMidSurface model;
    {
        auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
        EXPECT_EQ(styles().geometryStyle(), 6);
        EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), 5);
        EXPECT_EQ(styles().userStyleChanges(), 0);
        // Meanwhile the user draws the plate in a mode of their own.
        host::DisplayAttributeDataSequence attributes;
        attributes.push_back({listOf({model.plate.bodyRef()}), host::parameterkey::renderstyle::RenderMode,
                              Zyn::ZynAny_22_3(std::int32_t{3}), false});
        modeling::DataBunch bundle;
        bundle.setValue(host::parameterkey::renderstyle::AttributeData, attributes);
        ASSERT_TRUE(testsupport::runCommand(model.bench, host::commandname::renderstyle::SetDisplayAttribute,
                                            bundle, host::plugins::ShellPlugin)
                        .isOk());
        ASSERT_TRUE(tool.terminate().isOk());
    }
    EXPECT_EQ(styles().geometryStyle(), RenderStyleView::DefaultGeometryStyle);
    EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), 3);
}

// Whether the picks' highlights of every channel are drawn over the model.
std::vector<bool> highlightsDrawnOver() {
    auto& state = host::DisplayState::instance();
    std::vector<bool> out;
    for (const std::uint32_t channel : modeling::thickness::HighlightChannels) {
        const auto* attributes =
            state.attributeSets().attributes(state.highlightChannels().attributeSet(channel));
        out.push_back(attributes != nullptr && attributes->drawnOver);
    }
    return out;
}

TEST(ThicknessToolStyles, ThePicksShowThroughTheSeeThroughSolidsWhileTheToolRuns) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    EXPECT_EQ(highlightsDrawnOver(), std::vector<bool>(3, true));
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_EQ(highlightsDrawnOver(), std::vector<bool>(3, false));
}

TEST(ThicknessToolStyles, PickingOnTheSolidsHidesTheMeshesAndLeavingPutsEverythingBack) {
    PlateWithMidSurface model;
    {
        auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
        ASSERT_TRUE(tool.pick(model.midFace()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        EXPECT_EQ(styles().geometryStyle(), 6);
        EXPECT_EQ(styles().meshStyle(), -1);
        EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), 5);
        EXPECT_EQ(styles().renderMode(model.mid.bodyRef()), 5);
        EXPECT_EQ(host::AutoThicknessHelper::stackRenderStyle().size(), 1U);
        ASSERT_TRUE(tool.terminate().isOk());
    }
    expectPlainView(model);
    EXPECT_EQ(styles().userStyleChanges(), 0);
}

// The measured contour is drawn in the styles for showing thickness, not in those of the pick
// before it: the meshes hidden while the solids were picked are shown again by their faces.
TEST(ThicknessToolStyles, AnAssignmentShowsItsContourInTheStylesForIt) {
    PlateWithMidSurface model;
    {
        auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
        ASSERT_TRUE(tool.pick(model.midFace()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        ASSERT_EQ(shellSections().size(), 1U);
        // Every picked sheet is meshed, so the geometry is shaded and the meshes drawn by their
        // faces, as one marked level.
        EXPECT_EQ(styles().geometryStyle(), 0);
        EXPECT_EQ(styles().meshStyle(), 5);
        ASSERT_FALSE(host::AutoThicknessHelper::stackRenderStyle().empty());
        for (const auto& record : host::AutoThicknessHelper::stackRenderStyle().top()) {
            EXPECT_TRUE(record.mark);
        }
        EXPECT_EQ(styles().userStyleChanges(), 0);
        ASSERT_TRUE(tool.terminate().isOk());
    }
    expectPlainView(model);
}

TEST(ThicknessToolStyles, AViewStyleTheUserChoseWhileTheToolRanStays) {
    PlateWithMidSurface model;
    {
        auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
        modeling::DataBunch bundle;
        bundle.setValue(host::parameterkey::renderstyle::RenderingStyle, std::int32_t{2});
        ASSERT_TRUE(testsupport::runCommand(model.bench, host::commandname::renderstyle::ChangeRenderingStyle,
                                            bundle, host::plugins::GeomPlugin)
                        .isOk());
        EXPECT_EQ(styles().userStyleChanges(), 1);
        ASSERT_TRUE(tool.terminate().isOk());
    }
    EXPECT_EQ(styles().geometryStyle(), 2);
    EXPECT_EQ(styles().renderMode(model.plate.bodyRef()), RenderStyleView::FollowsStyle);
}

}  // namespace
