/*
 * Checks that what a view shows, meaning visibility, colours, highlights and marker directions,
 * sits in shared state that a fresh start clears. Calls through the display data manager interface
 * are read back from DisplayState and HighlightManager, so the tests prove that both roads reach
 * the same data. Because that state outlives a single test, the tests that use it call
 * DisplayState::startFresh() before anything else. Colour parsing and mixing need no such reset,
 * since they work on plain values.
 */
#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/composites.h"
#include "host/display/colormanager.h"
#include "host/display/displaystate.h"

namespace host {
namespace {

TEST(DisplayState, CategoriesAndEntitiesAreShownUntilHidden) {
    DisplayState::startFresh();
    auto& display = DisplayState::instance();
    EXPECT_TRUE(display.isCategoryVisible(DisplayCategory::LoadsAndConstraints));
    // The category goes in as a number here and as an enumerator above and below; both must reach
    // the same switch, as LoadsAndConstraints is 4.
    display.setCategoryVisible(4, false);
    EXPECT_FALSE(display.isCategoryVisible(DisplayCategory::LoadsAndConstraints));
    display.setCategoryVisible(DisplayCategory::LoadsAndConstraints, true);
    EXPECT_TRUE(display.isCategoryVisible(4));
    // Both changes count, off by number and on again by enumerator; asking for the visibility does
    // not.
    EXPECT_EQ(display.categorySwitches(4), 2);
    display.setCategoryVisible(99, false);  // no such category
    EXPECT_FALSE(display.isCategoryVisible(99));

    const EntityReference group(1, 10);
    const EntityReference load(1, 11);
    // Two are hidden and one is shown again, which leaves the single entry that describe() reports
    // as "hidden: 1".
    display.setEntitiesVisible({group, load}, false);
    display.setEntityVisible(group, true);
    EXPECT_TRUE(display.isEntityVisible(group));
    EXPECT_FALSE(display.isEntityVisible(load));
    display.setEntityColor(load, 0xFF00FF00);
    EXPECT_EQ(display.entityColor(load), 0xFF00FF00u);
    // An entity that was given no colour reads as 0.
    EXPECT_EQ(display.entityColor(group), 0u);
    EXPECT_EQ(display.describe(),
              "categories: 0 on, 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 on | hidden: 1 | coloured: 1 | "
              "labelled systems: 0");
}

TEST(DisplayDataManager, LandsInTheReadableViewState) {
    DisplayState::startFresh();
    const Zyn::ZynSmartPointer<ZynIDisplay3DDataManagerInterface> display(
        ServiceHelper::getDisplayDataManager());
    const EntityReference face(1, 5, 2);
    const std::uint32_t index = HighlightManager::instance().registerHighlightByColor("#FF00FF00");
    // Entities are lit under the index that registering the colour returned, so registration has
    // to come first.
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
    ASSERT_TRUE(DisplayState::instance().markerDirection(face, direction));
    EXPECT_EQ(direction.z, 1.0F);

    // One fresh start forgets all of it: the view's data has one home.
    DisplayState::startFresh();
    EXPECT_FALSE(HighlightManager::instance().isRegistered(index));
    EXPECT_TRUE(DisplayState::instance().isEntityVisible(face));
    // The interface pointer was fetched before the second fresh start and still has to answer from
    // the cleared state.
    EXPECT_EQ(display->getEntityColor(face), 0u);
    EXPECT_FALSE(DisplayState::instance().markerDirection(face, direction));
}

TEST(ColorARGB, ParsesWritesAndMixesColours) {
    struct Case {
        const char* text;
        std::uint32_t argb;
        bool valid;
    };
    // Six digits get an opaque alpha, so "#ff60b0" becomes 0xFFFF60B0. A missing '#', five digits
    // or a letter outside hex give 0 and an invalid colour.
    for (const Case c : {Case{"#FF00FF00", 0xFF00FF00, true}, Case{"#ff60b0", 0xFFFF60B0, true},
                         Case{"#80FF00FF", 0x80FF00FF, true}, Case{"FF00FF00", 0, false},
                         Case{"#12345", 0, false}, Case{"#GG00FF00", 0, false}, Case{"", 0, false}}) {
        const ColorARGB color{std::string(c.text)};
        EXPECT_EQ(color.argb(), c.argb) << c.text;
        EXPECT_EQ(color.isValid(), c.valid) << c.text;
    }
    const ColorARGB pink("#FFFF60B0");
    EXPECT_EQ(pink.red(), 0xFF);
    EXPECT_EQ(pink.green(), 0x60);
    EXPECT_EQ(pink.blue(), 0xB0);
    EXPECT_EQ(pink.toString(), "#FFFF60B0");
    EXPECT_EQ(ColorARGB::fromHSL(0, 1, 0.5).toString(), "#FFFF0000");
    EXPECT_EQ(ColorARGB::fromHSL(120, 1, 0.5).toString(), "#FF00FF00");
    EXPECT_EQ(ColorARGB::fromHSL(600, 1, 0.5).toString(), "#FF0000FF");  // 600 degrees is 240
    // Without saturation the hue has no effect, and full lightness gives white.
    EXPECT_EQ(ColorARGB::fromHSL(30, 0, 1).toString(), "#FFFFFFFF");
}

TEST(ColorManager, EachTypeWalksThePaletteTheSameWayInEveryRun) {
    DisplayState::startFresh();
    const Zyn::ZynSmartPointer<ZynIColorManagerInterface> colors(ServiceHelper::getColorManager());
    const std::uint32_t first = colors->nextColor(host::entitytype::CompositePly, 1);
    const std::uint32_t second = colors->nextColor(host::entitytype::CompositePly, 1);
    EXPECT_NE(first, second);
    DisplayState::startFresh();
    // Peeking does not advance the palette, so the nextColor() call after it still returns the
    // first colour.
    EXPECT_EQ(ColorManager::peekColor(host::entitytype::CompositePly), first);
    EXPECT_EQ(colors->nextColor(host::entitytype::CompositePly, 1), first);
}

}  // namespace
}  // namespace host
