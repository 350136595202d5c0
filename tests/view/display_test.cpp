#include <gtest/gtest.h>

#include "host/api/display/displaystate.h"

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

}  // namespace
}  // namespace host
