#include "plugins/modelingplugin/bizlogic/loads/gravity/gravityloadparadata.h"

namespace Zyn {

namespace {

constinit TypeCodeCacheSlot gravityLoadParaDataType{"drovek.vorla.plugin.modeling.GravityLoadParaData",
                                                    {0xa149688cbe553563, 0xbf045cbd5fb47cfa},
                                                    ZynTypeKind::Record};

}  // namespace

// A nested record is announced by its writer, so the reader takes only its fields.
using drovek::vorla::plugin::modeling::SettedFloatValue;
using Gravity = ZynValueMarshalling<drovek::vorla::plugin::modeling::GravityLoadParaData>;

const ZynTypeCode_22_3& Gravity::typeCode() {
    return gravityLoadParaDataType.code();
}

void Gravity::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    ZynMarshaller_insert(value.direction, stream);
    ZynMarshaller_insert(value.acceleration, stream);
    ZynMarshaller_insert(value.constant, stream);
    stream.writeInt32(value.unitMode);
    stream.writeInt32(value.directionIndex);
    stream.writeUInt32(value.color);
}

bool Gravity::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readUString(cursor, out.name) && stream.readUString(cursor, out.description) &&
           ZynValueMarshalling<ZynDouble3DPoint>::read(stream, cursor, out.direction) &&
           ZynValueMarshalling<SettedFloatValue>::read(stream, cursor, out.acceleration) &&
           ZynValueMarshalling<SettedFloatValue>::read(stream, cursor, out.constant) &&
           stream.readInt32(cursor, out.unitMode) && stream.readInt32(cursor, out.directionIndex) &&
           stream.readUInt32(cursor, out.color);
}

}  // namespace Zyn
