#pragma once
// The host's units service, with its two faces: `ZynIUnitsInterface` makes the unit-tagged panel
// numbers (`SettedFloatValue`) and converts values between units of one quantity;
// `IUnitsInterface` turns values into the texts panels show. One service answers both.
//
// A panel number made here carries the unit code, the display precision (significant digits) in
// its first flag byte and the caller's flag in its second.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace host {

using drovek::vorla::plugin::modeling::SettedFloatValue;

class ZynIUnitsInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Util.IUnits",
                                                        {0x9f04aad034bc472e, 0x62dca177968a9ce9}};

    // The panel number of `value` given in `unitCode`, a unit of `quantityCode`; fails for a code
    // the service does not know or a unit of another quantity, leaving `out` alone.
    virtual Zyn::ZynResult_22_3 getFloatValue(double value, std::uint16_t quantityCode,
                                              std::uint16_t unitCode, std::int32_t precision, bool flag,
                                              SettedFloatValue& out) = 0;
    // `value` in `fromCode` expressed in `toCode`; fails between quantities, leaving `out` alone.
    virtual Zyn::ZynResult_22_3 convert(double value, std::uint16_t fromCode, std::uint16_t toCode,
                                        double& out) = 0;

    ~ZynIUnitsInterface() override = default;
};

class IUnitsInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Util.IUnitsFormat",
                                                        {0x48de1708a079cf89, 0xcb76a719d1e2f5f7}};
    static constexpr std::int32_t RoundDown = 0;  // the lower bound of a range
    static constexpr std::int32_t RoundUp = 1;    // the upper bound

    // The text of `value` at six significant digits, rounded so that a range shown with a lower
    // bound rounded down and an upper bound rounded up still holds the true range.
    virtual Zyn::ZynResult_22_3 formatValue(double value, icu::UnicodeString& text,
                                            std::int32_t rounding) = 0;

    ~IUnitsInterface() override = default;
};

// The panel number `value` in `unitCode` at `precision` digits with the caller's flag.
SettedFloatValue makeUnitFloatValue(double value, std::int32_t precision, std::uint16_t unitCode,
                                    std::int32_t flag);
// The same number in the same unit, made anew with the panel precision.
SettedFloatValue makeUnitFloatValue(const SettedFloatValue& value);

}  // namespace host
