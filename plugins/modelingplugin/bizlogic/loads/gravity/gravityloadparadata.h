#pragma once
// The parameters of one gravity load as the gravity panel or the host's options give them, and as
// the gravity creator's bundle carries them to the tool's create.

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "host/api/display/colorargb.h"
#include "host/api/options/gravitysettings.h"

namespace drovek::vorla::plugin::modeling {

// How the magnitude is given, and the direction of the acceleration, numbered as the host's
// gravity settings number them.
using GravityUnitMode = host::gravity::UnitMode;
using GravityDirection = host::gravity::Direction;

// Gravity glyphs are always drawn in the colour of what a tool shows of its load.
inline constexpr std::uint32_t GravityGlyphColor = host::toolcolor::Green;

struct GravityLoadParaData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    Zyn::ZynDouble3DPoint direction;
    SettedFloatValue acceleration;
    SettedFloatValue constant;
    std::int32_t unitMode = 0;
    std::int32_t directionIndex = 0;
    std::uint32_t color = GravityGlyphColor;

    friend bool operator==(const GravityLoadParaData&, const GravityLoadParaData&) = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::GravityLoadParaData> {
    using Value = drovek::vorla::plugin::modeling::GravityLoadParaData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
