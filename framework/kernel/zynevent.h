#pragma once
// A framework event: a 64-bit source value, a 32-bit event id and a payload, as domain events
// and snap reports carry them. It travels in a ZynAny_22_3 as source, id and the nested payload.

#include <cstdint>

#include "framework/kernel/zynany.h"

namespace Zyn {

struct ZynEvent {
    static constexpr const char* TypeName = "Zyn.ZynEvent";
    static constexpr ZynUUID TypeId{0xa3078b1060143d81, 0x918aa05a486e49d8};

    std::int64_t source = 0;
    std::int32_t id = 0;
    ZynAny_22_3 payload;
};

ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynEvent& event);
bool operator>>=(const ZynAny_22_3& any, ZynEvent& out);

}  // namespace Zyn
