// How a load event's orientation is written into and read from a value's stream: its Euler
// angles, then its x and z axes, three doubles each.

#include "framework/bindings/typecodecacheslot.h"
#include "host/api/loads/loadevents.h"

namespace Zyn {

const ZynTypeCode_22_3& ZynValueMarshalling<host::OrientationValue>::typeCode() {
    static constinit TypeCodeCacheSlot slot("Zyn.EOM.OrientationValue",
                                            {0x28e5c1b9d40a4f73, 0x95d3a6e2c10f7b48}, ZynTypeKind::Record);
    return slot.code();
}

void ZynValueMarshalling<host::OrientationValue>::write(ZynMarshaller_22_3& stream, const Value& value) {
    for (const auto* point : {&value.angles, &value.xAxis, &value.zAxis}) {
        ZynValueMarshalling<ZynDouble3DPoint>::write(stream, *point);
    }
}

bool ZynValueMarshalling<host::OrientationValue>::read(const ZynMarshaller_22_3& stream,
                                                       ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value value;
    for (auto* point : {&value.angles, &value.xAxis, &value.zAxis}) {
        if (!ZynValueMarshalling<ZynDouble3DPoint>::read(stream, cursor, *point)) {
            return false;
        }
    }
    out = value;
    return true;
}

}  // namespace Zyn
