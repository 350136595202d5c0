// The contour's one colour scale and the two colour data maps drawn with it.

#include <array>
#include <cstddef>

#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using ColourMap = Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface>;

// Hues in degrees, from blue at 240 for the lowest values down to red at 0 in steps of 24. Eleven
// colours bound ten bands, so their order here decides which end of the scale is blue.
constexpr std::array<double, 11> PaletteHues{240.0, 216.0, 192.0, 168.0, 144.0, 120.0,
                                             96.0,  72.0,  48.0,  24.0,  0.0};
constexpr double PaletteSaturation = 0.8;
constexpr double PaletteLightness = 0.5;
constexpr float ByteScale = 255.0F;
// One less than the number of colours, so that palette[i + 1] in paletteBands still exists for the
// last band.
constexpr std::size_t BandCount = PaletteHues.size() - 1;
constexpr std::size_t LastColour = PaletteHues.size() - 1;
// Ten bands of 0.1 fill the range 0 to 1, and ten of 0.05 fill 0 to 0.5, which is HalfEnd. A
// change in the number of hues needs both widths changed with it.
constexpr float FullBandWidth = 0.1F;
constexpr float HalfBandWidth = 0.05F;
// Above the coloured half the red is held a little, then values show grey.
constexpr float HalfEnd = 0.5F;
constexpr float RedHeldTo = 0.55F;
constexpr float RangeEnd = 1.0F;
constexpr float GreyLevel = 128.0F / ByteScale;
const Zyn::ZynFloat3DPoint Grey{GreyLevel, GreyLevel, GreyLevel};

// Builds neighbouring bands that share their border and its colour. With a width of 0.05, band 3
// runs from 0.15 to 0.2 and from palette[3] to palette[4]. Both ends are multiplied out from the
// index, not summed up, so one band ends on exactly the float where the next begins. The palette
// must hold all eleven colours.
Zyn::ZynSequence<host::ColorBand> paletteBands(const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& palette,
                                               float width) {
    Zyn::ZynSequence<host::ColorBand> bands;
    for (std::size_t i = 0; i < BandCount; ++i) {
        bands.push_back(
            {static_cast<float>(i) * width, static_cast<float>(i + 1) * width, palette[i], palette[i + 1]});
    }
    return bands;
}

ColourMap createMap(const Zyn::ZynSequence<host::ColorBand>& bands,
                    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& palette) {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), true);
    ColourMap map;
    // Without a manager the map stays empty and is returned so, the same result callers give for a
    // palette of the wrong size.
    if (manager) {
        // The outcome shows in the map: an empty one colours nothing.
        (void)manager->createColorDataMap(bands, palette[0], palette[LastColour], palette[LastColour],
                                          static_cast<std::int32_t>(host::ColorBlend::Linear), map);
    }
    return map;
}

}  // namespace

Zyn::ZynSequence<Zyn::ZynFloat3DPoint> ThicknessDisplay::colorPalette() {
    // The lambda runs on the first call only; later calls reuse the converted colours.
    static const Zyn::ZynSequence<Zyn::ZynFloat3DPoint> Palette = [] {
        Zyn::ZynSequence<Zyn::ZynFloat3DPoint> colours;
        for (const double hue : PaletteHues) {
            const host::ColorARGB colour = host::ColorARGB::fromHSL(hue, PaletteSaturation, PaletteLightness);
            colours.push_back({static_cast<float>(colour.red()) / ByteScale,
                               static_cast<float>(colour.green()) / ByteScale,
                               static_cast<float>(colour.blue()) / ByteScale});
        }
        return colours;
    }();
    return Palette;
}

ColourMap ThicknessDisplay::createFullColorMap() {
    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint> palette = colorPalette();
    // paletteBands and createMap index the palette up to its eleventh colour without checking, so
    // a palette of another size stops here.
    if (palette.size() != PaletteHues.size()) {
        return {};
    }
    return createMap(paletteBands(palette, FullBandWidth), palette);
}

ColourMap ThicknessDisplay::createHalfColorMap() {
    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint> palette = colorPalette();
    if (palette.size() != PaletteHues.size()) {
        return {};
    }
    Zyn::ZynSequence<host::ColorBand> bands = paletteBands(palette, HalfBandWidth);
    // The coloured bands end at 10 * 0.05 = 0.5, where this one takes over; the two added bands
    // continue without a gap to 1. Thus 0.52 shows plain red and 0.7 plain grey, since each has
    // the same colour at both ends.
    bands.push_back({HalfEnd, RedHeldTo, palette[LastColour], palette[LastColour]});
    bands.push_back({RedHeldTo, RangeEnd, Grey, Grey});
    return createMap(bands, palette);
}

}  // namespace drovek::vorla::plugin::modeling
