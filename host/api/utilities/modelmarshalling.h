#pragma once
// How the host's model values travel in a ZynAny_22_3: entity references and lists of model
// objects, with the type codes under which the model's readers know them.

#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/eomobject.h"

namespace Zyn {

// The resolving service as an object reference, then the type id, the object id and the part id.
template <>
struct ZynValueMarshalling<host::EntityReference> {
    using Value = host::EntityReference;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

// The element count, then each object as an object reference; nothing is announced.
template <>
struct ZynValueMarshalling<EOM::IEOMObjectSequence> {
    using Value = EOM::IEOMObjectSequence;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
