// The contour's colour scale: one shared palette from blue to red, the full map over the whole range
// and the half map that greys the upper half, as the display data manager of a loaded workbench has them.

#include <gtest/gtest.h>

#include <cstddef>

#include "host/api/display/colorargb.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace {

using drovek::vorla::plugin::modeling::ThicknessDisplay;

// Equal to 128 / 255 in single precision. It is compared with EXPECT_EQ below, so its digits have
// to give the very float that the half map holds.
constexpr float Grey = 0.50196081F;

// Takes the expected colour through the host's own channel values instead of working it out from
// the HSL formula. Any rounding to whole channels is then on both sides, which the exact
// comparisons below rely on.
Zyn::ZynFloat3DPoint hsl(double hue) {
    const host::ColorARGB colour = host::ColorARGB::fromHSL(hue, 0.8, 0.5);
    return {static_cast<float>(colour.red()) / 255.0F, static_cast<float>(colour.green()) / 255.0F,
            static_cast<float>(colour.blue()) / 255.0F};
}

TEST(ThicknessColourScale, PaletteIsOneSharedBlockFromBlueToRed) {
    const auto first = ThicknessDisplay::colorPalette();
    const auto second = ThicknessDisplay::colorPalette();
    ASSERT_EQ(first.size(), 11U);
    // Equal contents would not be enough here: both calls must hand out the same storage, not two
    // copies.
    EXPECT_TRUE(first.sharesBlockWith(second));
    // Entries 0, 5 and 10 have the hues an even step of 24 degrees gives: 240 - 5 x 24 = 120. The
    // entries between them are not checked here.
    EXPECT_EQ(first[0], hsl(240.0));
    EXPECT_EQ(first[5], hsl(120.0));
    EXPECT_EQ(first[10], hsl(0.0));
}

TEST(ThicknessColourScale, FullMapSpreadsThePaletteOverTenBands) {
    host::Workbench bench;
    const auto palette = ThicknessDisplay::colorPalette();
    const auto map = ThicknessDisplay::createFullColorMap();
    ASSERT_TRUE(map);
    const auto& bands = map->bands();
    ASSERT_EQ(bands.size(), 10U);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Eleven colours are the edges of ten bands, so neighbours share a colour and the scale
        // has no jump. Band 3, for example, runs from 0.3 to 0.4 and from palette[3] to
        // palette[4].
        EXPECT_FLOAT_EQ(bands[i].lower, static_cast<float>(i) * 0.1F);
        EXPECT_FLOAT_EQ(bands[i].upper, static_cast<float>(i + 1) * 0.1F);
        EXPECT_EQ(bands[i].lowColour, palette[i]);
        EXPECT_EQ(bands[i].highColour, palette[i + 1]);
    }
    EXPECT_FLOAT_EQ(bands[9].upper, 1.0F);
    EXPECT_EQ(map->belowColour(), palette[0]);
    EXPECT_EQ(map->aboveColour(), palette[10]);
    // An undefined value gets the same red as one above the range, not a colour of its own.
    EXPECT_EQ(map->undefinedColour(), palette[10]);
    EXPECT_EQ(map->blend(), host::ColorBlend::Linear);
    EXPECT_EQ(map->colourOf(0.0F), palette[0]);
    EXPECT_EQ(map->colourOf(1.0F), palette[10]);
}

TEST(ThicknessColourScale, HalfMapHoldsRedThenGreysTheUpperHalf) {
    host::Workbench bench;
    const auto palette = ThicknessDisplay::colorPalette();
    const auto map = ThicknessDisplay::createHalfColorMap();
    ASSERT_TRUE(map);
    const auto& bands = map->bands();
    ASSERT_EQ(bands.size(), 12U);
    // The ten palette bands are squeezed into the lower half, so they end at 0.5 instead of 1.
    EXPECT_FLOAT_EQ(bands[9].upper, 0.5F);
    EXPECT_FLOAT_EQ(bands[10].lower, 0.5F);
    EXPECT_FLOAT_EQ(bands[10].upper, 0.55F);
    // A flat red band from 0.5 to 0.55 separates the palette from the grey, so a value that rounds
    // to just above 0.5 is still red.
    EXPECT_EQ(bands[10].lowColour, palette[10]);
    EXPECT_EQ(bands[10].highColour, palette[10]);
    EXPECT_FLOAT_EQ(bands[11].lower, 0.55F);
    EXPECT_FLOAT_EQ(bands[11].upper, 1.0F);
    const Zyn::ZynFloat3DPoint grey{Grey, Grey, Grey};
    EXPECT_EQ(bands[11].lowColour, grey);
    EXPECT_EQ(bands[11].highColour, grey);
    // A face's value f is drawn at f x 0.5: thinnest blue, thickest red, a grey body at 1.
    EXPECT_EQ(map->colourOf(0.0F), palette[0]);
    // 0.5 is the edge between bands 9 and 10. Both have palette[10] there, so the result does not
    // depend on which band is chosen.
    EXPECT_EQ(map->colourOf(0.5F), palette[10]);
    EXPECT_EQ(map->colourOf(1.0F), grey);
}

TEST(ThicknessColourScale, BandsInterpolateBetweenTheirColours) {
    host::Workbench bench;
    const auto palette = ThicknessDisplay::colorPalette();
    const auto map = ThicknessDisplay::createFullColorMap();
    ASSERT_TRUE(map);
    // 0.05 is the middle of the first band, 0 to 0.1, so a linear blend gives the mean of its two
    // colours.
    const Zyn::ZynFloat3DPoint middle = map->colourOf(0.05F);
    EXPECT_NEAR(middle.x, (palette[0].x + palette[1].x) / 2.0F, 1e-5F);
    EXPECT_NEAR(middle.y, (palette[0].y + palette[1].y) / 2.0F, 1e-5F);
    EXPECT_NEAR(middle.z, (palette[0].z + palette[1].z) / 2.0F, 1e-5F);
    // Values outside the range take the end colours and are not extrapolated.
    EXPECT_EQ(map->colourOf(-0.5F), palette[0]);
    EXPECT_EQ(map->colourOf(2.0F), palette[10]);
}

}  // namespace
