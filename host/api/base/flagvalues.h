#pragma once
// Optional values as the panels and the model's settings pass them: whether a value is set, and the
// value. Both travel in anys and bundles as records of their own (their stream form is defined with
// the frequency-method records, host/scenarios/frequencymethodrecords.cpp).

#include <cstdint>

#include "framework/bindings/variantmarshalling.h"

namespace host {

// An optional value: whether it is set, and the value.
struct FlagDoubleValue {
    bool set = false;
    double value = 0.0;
    friend bool operator==(const FlagDoubleValue&, const FlagDoubleValue&) = default;
};
struct FlagIntValue {
    bool set = false;
    std::int32_t value = 0;
    friend bool operator==(const FlagIntValue&, const FlagIntValue&) = default;
};

}  // namespace host

namespace Zyn {

template <>
struct ZynValueMarshalling<host::FlagDoubleValue> {
    using Value = host::FlagDoubleValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<host::FlagIntValue> {
    using Value = host::FlagIntValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
