#pragma once
// The panel numbers of the modeling tools: a value with the unit code of the units service and two
// flag bytes, the same behind a flag that says whether it is set, and a pair of them as a point.
// They travel in ZynAny_22_3 values and DataBunch entries as announced records.

#include <cmath>
#include <cstdint>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"

namespace drovek::vorla::plugin::modeling {

struct SettedFloatValue {
    std::uint16_t unitCode = 0;
    std::uint8_t firstFlag = 0;
    std::uint8_t secondFlag = 0;
    double value = 0.0;

    SettedFloatValue() = default;
    SettedFloatValue(double value_, std::uint16_t unitCode_, std::uint8_t firstFlag_ = 0,
                     std::uint8_t secondFlag_ = 0)
        : unitCode(unitCode_), firstFlag(firstFlag_), secondFlag(secondFlag_), value(value_) {}

    // A value equals itself, NaN included: writing a value again is never a change.
    friend bool operator==(const SettedFloatValue& a, const SettedFloatValue& b) {
        const bool sameValue = a.value == b.value || (std::isnan(a.value) && std::isnan(b.value));
        return sameValue && a.unitCode == b.unitCode && a.firstFlag == b.firstFlag &&
               a.secondFlag == b.secondFlag;
    }
};

struct SettedFloatValueWraper {
    bool isSet = false;
    SettedFloatValue value;

    SettedFloatValueWraper() = default;
    SettedFloatValueWraper(bool isSet_, const SettedFloatValue& value_) : isSet(isSet_), value(value_) {}
    SettedFloatValueWraper(bool isSet_, double value_, std::uint16_t unitCode_)
        : isSet(isSet_), value(value_, unitCode_) {}

    friend bool operator==(const SettedFloatValueWraper&, const SettedFloatValueWraper&) = default;
};

struct SettedFloat2DPointValue {
    SettedFloatValue first;
    SettedFloatValue second;

    friend bool operator==(const SettedFloat2DPointValue&, const SettedFloat2DPointValue&) = default;
};

using SettedFloatValueSequence = Zyn::ZynSequence<SettedFloatValue>;
// Numbers that each may be left unset, such as the three Euler angles of an orientation.
using SettedFloatValueWraperSequence = Zyn::ZynSequence<SettedFloatValueWraper>;

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedFloatValue> {
    using Value = drovek::vorla::plugin::modeling::SettedFloatValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedFloatValueWraper> {
    using Value = drovek::vorla::plugin::modeling::SettedFloatValueWraper;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedFloat2DPointValue> {
    using Value = drovek::vorla::plugin::modeling::SettedFloat2DPointValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedFloatValueSequence> {
    using Value = drovek::vorla::plugin::modeling::SettedFloatValueSequence;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedFloatValueWraperSequence> {
    using Value = drovek::vorla::plugin::modeling::SettedFloatValueWraperSequence;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
