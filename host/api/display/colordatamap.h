#pragma once
// Colour data maps of the display data manager: a sequence of bands that each run from a value and
// colour to a higher value and colour, through which a contour turns a normalised value into the
// colour it is drawn in. The map keeps its bands readable, so that what a tool asked for can be checked.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace host {

// One band: colours red, green and blue in 0..1 at both ends.
struct ColorBand {
    float lower = 0.0F;
    float upper = 0.0F;
    Zyn::ZynFloat3DPoint lowColour;
    Zyn::ZynFloat3DPoint highColour;
};

// How a map colours a value inside a band.
enum class ColorBlend : std::int32_t { Stepped = 0, Linear = 1 };

class ZynIColorDataMapAdapterInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIColorDataMapAdapter",
                                                        {0x4d2a8c61f09e3b75, 0xc18e5f2a73d0b469}};

    virtual const Zyn::ZynSequence<ColorBand>& bands() const = 0;
    // The colour of values below the first band, above the last, and of values that are no number.
    virtual Zyn::ZynFloat3DPoint belowColour() const = 0;
    virtual Zyn::ZynFloat3DPoint aboveColour() const = 0;
    virtual Zyn::ZynFloat3DPoint undefinedColour() const = 0;
    virtual ColorBlend blend() const = 0;
    // The colour a value is drawn in: interpolated within its band when the blend is linear, the
    // band's low colour when stepped. Where two bands meet the upper one decides.
    virtual Zyn::ZynFloat3DPoint colourOf(float value) const = 0;
};

}  // namespace host
