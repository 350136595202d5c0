// The colour data maps the display data manager hands out.

#include "host/display/colordatamap.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "framework/kernel/zynobjectimpl.h"

namespace host {

namespace {

Zyn::ZynFloat3DPoint blendColours(const Zyn::ZynFloat3DPoint& low, const Zyn::ZynFloat3DPoint& high,
                                  float t) {
    // std::lerp gives either end exactly, so a value at a band's bound has the bound's colour.
    return {std::lerp(low.x, high.x, t), std::lerp(low.y, high.y, t), std::lerp(low.z, high.z, t)};
}

// A map from values to colours, fixed once it is built. It takes the first band's lower bound as
// the bottom of the range and the last band's upper bound as the top, so the bands must be handed
// over in ascending order.
class ColorDataMap final : public Zyn::Framework::ZynObjectImpl<ZynIColorDataMapAdapterInterface> {
  public:
    ColorDataMap(Zyn::ZynSequence<ColorBand> bands, const Zyn::ZynFloat3DPoint& below,
                 const Zyn::ZynFloat3DPoint& above, const Zyn::ZynFloat3DPoint& undefined, ColorBlend blend)
        : bands_(std::move(bands)), below_(below), above_(above), undefined_(undefined), blend_(blend) {}

    const Zyn::ZynSequence<ColorBand>& bands() const override { return bands_; }
    Zyn::ZynFloat3DPoint belowColour() const override { return below_; }
    Zyn::ZynFloat3DPoint aboveColour() const override { return above_; }
    Zyn::ZynFloat3DPoint undefinedColour() const override { return undefined_; }
    ColorBlend blend() const override { return blend_; }

    Zyn::ZynFloat3DPoint colourOf(float value) const override {
        // NaN must be caught here: each comparison with it is false, so it would pass the range
        // tests below as if it lay in a band. The empty test keeps `bands[0]` from being read when
        // there is none.
        if (std::isnan(value) || bands_.empty()) {
            return undefined_;
        }
        const Zyn::ZynSequence<ColorBand>& bands = bands_;
        if (value < bands[0].lower) {
            return below_;
        }
        // The search runs from the last band down, so a value on a shared bound belongs to the
        // upper band: with bands 0 to 10 and 10 to 20, the value 10 gets the second one's low
        // colour. Testing before the decrement ends the loop at index 0 despite the unsigned type.
        for (std::size_t i = bands.size(); i-- > 0;) {
            const ColorBand& band = bands[i];
            if (value < band.lower || value > band.upper) {
                continue;
            }
            const float width = band.upper - band.lower;
            // A band of no width would make the division below 0 by 0, so it answers its low
            // colour even when blending is linear.
            if (blend_ == ColorBlend::Stepped || width <= 0.0F) {
                return band.lowColour;
            }
            // In a band from 10 to 20 the value 15 gives 0.5, the colour halfway between the two
            // ends.
            return blendColours(band.lowColour, band.highColour, (value - band.lower) / width);
        }
        // Reached when no band holds the value: it lies either above the last band or in a gap
        // between bands, and a gap gets the undefined colour.
        return value > bands[bands.size() - 1].upper ? above_ : undefined_;
    }

  private:
    Zyn::ZynSequence<ColorBand> bands_;
    Zyn::ZynFloat3DPoint below_;
    Zyn::ZynFloat3DPoint above_;
    Zyn::ZynFloat3DPoint undefined_;
    ColorBlend blend_;
};

}  // namespace

Zyn::ZynResult_22_3 createColorDataMap(const Zyn::ZynSequence<ColorBand>& bands,
                                       const Zyn::ZynFloat3DPoint& below, const Zyn::ZynFloat3DPoint& above,
                                       const Zyn::ZynFloat3DPoint& undefined, std::int32_t blend,
                                       Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map) {
    // The blend comes in as a plain integer, so it is compared with the known enumerators before
    // it is cast to one.
    const bool knownBlend = blend == static_cast<std::int32_t>(ColorBlend::Stepped) ||
                            blend == static_cast<std::int32_t>(ColorBlend::Linear);
    if (bands.empty() || !knownBlend) {
        map = Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>();
        return Zyn::ZynResult_22_3::failure();
    }
    map = Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>(
        new ColorDataMap(bands, below, above, undefined, static_cast<ColorBlend>(blend)));
    return {};
}

}  // namespace host
