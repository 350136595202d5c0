#pragma once
// The records the pressure tool hands the host's creator "CreatePressureLoad": the load's name,
// description and magnitude under "pLoadParaData", and the name and description of its application
// under "appData".

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"

namespace drovek::vorla::plugin::modeling {

struct PressureLoadParaData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    SettedFloatValue magnitude;

    friend bool operator==(const PressureLoadParaData&, const PressureLoadParaData&) = default;
};

struct LoadApplicationData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    // Carried for the readers of the record; the tool leaves both at zero.
    std::int32_t index = 0;
    bool flag = false;

    friend bool operator==(const LoadApplicationData&, const LoadApplicationData&) = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::PressureLoadParaData> {
    using Value = drovek::vorla::plugin::modeling::PressureLoadParaData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::LoadApplicationData> {
    using Value = drovek::vorla::plugin::modeling::LoadApplicationData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
