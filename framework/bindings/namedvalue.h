#pragma once
// A value with its name, as a notification carries it to a panel ("syncODMBtnStatus" with the
// category's name and how much of it is shown). Travels in a ZynAny_22_3 as the name, then the value.

#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynany.h"

namespace Zyn {

struct ZynNamedValue {
    std::string name;
    ZynAny_22_3 value;
};

template <>
struct ZynValueMarshalling<ZynNamedValue> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const ZynNamedValue& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     ZynNamedValue& out);
};

}  // namespace Zyn
