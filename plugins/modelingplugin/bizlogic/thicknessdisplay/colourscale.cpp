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

constexpr std::array<double, 11> kPaletteHues{240.0, 216.0, 192.0, 168.0, 144.0, 120.0,
                                              96.0,  72.0,  48.0,  24.0,  0.0};
constexpr double kPaletteSaturation = 0.8;
constexpr double kPaletteLightness = 0.5;
constexpr float kByteScale = 255.0F;
constexpr std::size_t kBandCount = kPaletteHues.size() - 1;
constexpr std::size_t kLastColour = kPaletteHues.size() - 1;
constexpr float kFullBandWidth = 0.1F;
constexpr float kHalfBandWidth = 0.05F;
// Above the coloured half the red is held a little, then values show grey.
constexpr float kHalfEnd = 0.5F;
constexpr float kRedHeldTo = 0.55F;
constexpr float kRangeEnd = 1.0F;
constexpr float kGreyLevel = 128.0F / kByteScale;
const Zyn::ZynFloat3DPoint kGrey{kGreyLevel, kGreyLevel, kGreyLevel};

Zyn::ZynSequence<host::ColorBand> paletteBands(const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& palette,
                                               float width) {
    Zyn::ZynSequence<host::ColorBand> bands;
    for (std::size_t i = 0; i < kBandCount; ++i) {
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
    if (manager) {
        // The outcome shows in the map: an empty one colours nothing.
        (void)manager->createColorDataMap(bands, palette[0], palette[kLastColour], palette[kLastColour],
                                          static_cast<std::int32_t>(host::ColorBlend::Linear), map);
    }
    return map;
}

}  // namespace

Zyn::ZynSequence<Zyn::ZynFloat3DPoint> ThicknessDisplay::colorPalette() {
    static const Zyn::ZynSequence<Zyn::ZynFloat3DPoint> palette = [] {
        Zyn::ZynSequence<Zyn::ZynFloat3DPoint> colours;
        for (const double hue : kPaletteHues) {
            const host::ColorARGB colour =
                host::ColorARGB::fromHSL(hue, kPaletteSaturation, kPaletteLightness);
            colours.push_back({static_cast<float>(colour.red()) / kByteScale,
                               static_cast<float>(colour.green()) / kByteScale,
                               static_cast<float>(colour.blue()) / kByteScale});
        }
        return colours;
    }();
    return palette;
}

ColourMap ThicknessDisplay::createFullColorMap() {
    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint> palette = colorPalette();
    if (palette.size() != kPaletteHues.size()) {
        return {};
    }
    return createMap(paletteBands(palette, kFullBandWidth), palette);
}

ColourMap ThicknessDisplay::createHalfColorMap() {
    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint> palette = colorPalette();
    if (palette.size() != kPaletteHues.size()) {
        return {};
    }
    Zyn::ZynSequence<host::ColorBand> bands = paletteBands(palette, kHalfBandWidth);
    bands.push_back({kHalfEnd, kRedHeldTo, palette[kLastColour], palette[kLastColour]});
    bands.push_back({kRedHeldTo, kRangeEnd, kGrey, kGrey});
    return createMap(bands, palette);
}

}  // namespace drovek::vorla::plugin::modeling
