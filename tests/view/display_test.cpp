#include <gtest/gtest.h>

#include "host/api/display/displaystate.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/selection/highlightmanager.h"
#include "host/api/session/servicehelper.h"

namespace host {
namespace {

TEST(DisplayState, CategoriesAndEntitiesAreShownUntilHidden) {
    DisplayState::startFresh();
    auto& display = DisplayState::instance();
    EXPECT_TRUE(display.isCategoryVisible(DisplayCategory::LoadsAndConstraints));
    display.setCategoryVisible(4, false);
    EXPECT_FALSE(display.isCategoryVisible(DisplayCategory::LoadsAndConstraints));
    display.setCategoryVisible(DisplayCategory::LoadsAndConstraints, true);
    EXPECT_TRUE(display.isCategoryVisible(4));
    EXPECT_EQ(display.categorySwitches(4), 2);
    display.setCategoryVisible(99, false);  // no such category
    EXPECT_FALSE(display.isCategoryVisible(99));

    const EntityReference group(1, 10);
    const EntityReference load(1, 11);
    display.setEntitiesVisible({group, load}, false);
    display.setEntityVisible(group, true);
    EXPECT_TRUE(display.isEntityVisible(group));
    EXPECT_FALSE(display.isEntityVisible(load));
    display.setEntityColor(load, 0xFF00FF00);
    EXPECT_EQ(display.entityColor(load), 0xFF00FF00u);
    EXPECT_EQ(display.entityColor(group), 0u);
    EXPECT_EQ(display.describe(),
              "categories: 0 on, 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 on | hidden: 1 | coloured: 1");
}

TEST(DisplayDataManager, LandsInTheReadableViewState) {
    DisplayState::startFresh();
    DisplayDataState::startFresh();
    HighlightManager::startFresh();
    const Zyn::ZynSmartPointer<ZynIDisplay3DDataManagerInterface> display(
        ServiceHelper::getDisplayDataManager());
    const EntityReference face(1, 5, 2);
    const std::uint32_t index = HighlightManager::instance().registerHighlightByColor("#FF00FF00");
    display->highlightEntitySequence(index, 0, {face});
    EXPECT_TRUE(HighlightManager::instance().isHighlighted(face));
    display->clearHighlights({index}, 1);
    EXPECT_FALSE(HighlightManager::instance().isHighlighted(face));
    display->setEntitiesVisible({face}, false);
    EXPECT_FALSE(DisplayState::instance().isEntityVisible(face));
    display->setEntitiesColor({face}, 0xFFFF0000);
    EXPECT_EQ(display->getEntityColor(face), 0xFFFF0000u);
    display->setMarkerDirections({face}, {Zyn::ZynFloat3DPoint{0, 0, 1}});
    Zyn::ZynFloat3DPoint direction;
    ASSERT_TRUE(DisplayDataState::instance().markerDirection(face, direction));
    EXPECT_EQ(direction.z, 1.0F);
}

}  // namespace
}  // namespace host
