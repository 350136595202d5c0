/*
 * Writes entity references and object sequences to a marshalling stream, reads them back, and
 * supplies the type code for each. A reference is four values with no tags between them, so write
 * and read must agree on order and integer types. Sequences are handed whole to writeSequence and
 * readSequence.
 */
#include "host/api/utilities/modelmarshalling.h"

#include <cstdint>

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

using host::EntityReference;

constexpr ZynUUID EntityReferenceId{0xcde6bd48aead3286, 0x9e63981ff9afda25};
constexpr ZynUUID ObjectSequenceId{0x8c74a44801603162, 0x957e63124c92da6b};

// constinit forces constant initialisation, so code running during static initialisation elsewhere
// can ask for a type code without depending on start-up order.
constinit TypeCodeCacheSlot entityReferenceType{"drovek.vorla.plugin.modeling.EntityReference",
                                                EntityReferenceId, ZynTypeKind::Record};
constinit TypeCodeCacheSlot objectSequenceType{"Zyn.EOM.IEOMObjectSequence", ObjectSequenceId,
                                               ZynTypeKind::Sequence};

}  // namespace

using Reference = ZynValueMarshalling<EntityReference>;

const ZynTypeCode_22_3& Reference::typeCode() {
    return entityReferenceType.code();
}

void Reference::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.writeObjectReference(value.service().target());
    stream.writeUInt64(value.typeId());
    stream.writeInt64(value.objectId());
    stream.writeInt64(value.subId());
}

bool Reference::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    ZynIServiceInterface* service = nullptr;
    std::uint64_t typeId = 0;
    std::int64_t objectId = 0;
    std::int64_t subId = 0;
    // The || chain stops at the first read that fails. The values go into locals, so out stays
    // untouched on failure.
    if (!stream.readObjectReference(cursor, service) || !stream.readUInt64(cursor, typeId) ||
        !stream.readInt64(cursor, objectId) || !stream.readInt64(cursor, subId)) {
        return false;
    }
    // The service comes first in the stream but last in the constructor.
    out = EntityReference(typeId, objectId, subId, ZynIService(service));
    return true;
}

using ObjectSequence = ZynValueMarshalling<EOM::IEOMObjectSequence>;

const ZynTypeCode_22_3& ObjectSequence::typeCode() {
    return objectSequenceType.code();
}

void ObjectSequence::write(ZynMarshaller_22_3& stream, const Value& value) {
    writeSequence(stream, value);
}

bool ObjectSequence::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readSequence(stream, cursor, out);
}

}  // namespace Zyn
