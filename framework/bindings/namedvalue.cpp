#include "framework/bindings/namedvalue.h"

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

constexpr ZynUUID NamedValueId{0xee56baa6e40d342f, 0x9253c3a24fa6d0d6};

constinit TypeCodeCacheSlot namedValueType{"Zyn.NamedValue", NamedValueId, ZynTypeKind::Record};

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<ZynNamedValue>::typeCode() {
    return namedValueType.code();
}

void ZynValueMarshalling<ZynNamedValue>::write(ZynMarshaller_22_3& stream, const ZynNamedValue& value) {
    stream.announceTypeCode(typeCode());
    stream.writeString(value.name);
    value.value.marshaller_insert(stream);
}

bool ZynValueMarshalling<ZynNamedValue>::read(const ZynMarshaller_22_3& stream,
                                              ZynMarshaller_22_3::Cursor& cursor, ZynNamedValue& out) {
    return stream.readString(cursor, out.name) && out.value.marshaller_extract(stream, cursor);
}

}  // namespace Zyn
