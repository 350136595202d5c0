/*
 * Marshals a host::TwoFlagRecord as two booleans and supplies its type code from a static slot.
 * Writing and reading must keep the same order, first and then second, because here only the order
 * tells the flags apart.
 */
#include "framework/bindings/variantmarshalling.h"
#include "host/api/scenarios/scenario.h"

namespace Zyn {

const ZynTypeCode_22_3& ZynValueMarshalling<host::TwoFlagRecord>::typeCode() {
    static constinit TypeCodeCacheSlot slot("Zyn.Framework.TwoFlagRecord",
                                            {0x9f5dfb7945ac39cc, 0x830ca90ec1d3a9a0}, ZynTypeKind::Record);
    return slot.code();
}

void ZynValueMarshalling<host::TwoFlagRecord>::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.writeBool(value.first);
    stream.writeBool(value.second);
}

bool ZynValueMarshalling<host::TwoFlagRecord>::read(const ZynMarshaller_22_3& stream,
                                                    ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    // Filled locally, so a failed read leaves the caller's record unchanged.
    Value value;
    if (!stream.readBool(cursor, value.first) || !stream.readBool(cursor, value.second)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace Zyn
