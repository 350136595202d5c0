/*
 * Turns the two records of the pressure tools into a marshalling stream and back. Each write
 * announces the record's type code and then puts out the fields one after another. The stream
 * calls carry no field names, so each read must take the fields in exactly the order of its write.
 */
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressureloadparadata.h"

namespace Zyn {

namespace {

// constinit guarantees initialisation before any dynamic initialiser runs, so typeCode() can
// already be used from one.
constinit TypeCodeCacheSlot pressureLoadParaDataType{"drovek.vorla.plugin.modeling.PressureLoadParaData",
                                                     {0xa85e214e98d23777, 0xaf0c086b7897faf8},
                                                     ZynTypeKind::Record};
constinit TypeCodeCacheSlot loadApplicationDataType{"drovek.vorla.plugin.modeling.LoadApplicationData",
                                                    {0xd5581ce877373ad0, 0xafbdd57be69d971c},
                                                    ZynTypeKind::Record};

}  // namespace

using drovek::vorla::plugin::modeling::SettedFloatValue;
using Pressure = ZynValueMarshalling<drovek::vorla::plugin::modeling::PressureLoadParaData>;
using Application = ZynValueMarshalling<drovek::vorla::plugin::modeling::LoadApplicationData>;

const ZynTypeCode_22_3& Pressure::typeCode() {
    return pressureLoadParaDataType.code();
}

void Pressure::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    ZynMarshaller_insert(value.magnitude, stream);
}

// Reading starts at the name; the type code is not examined here. The first failing field ends the
// chain, and fields before it are already overwritten in out, so a caller must not use out after
// false.
bool Pressure::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readUString(cursor, out.name) && stream.readUString(cursor, out.description) &&
           ZynValueMarshalling<SettedFloatValue>::read(stream, cursor, out.magnitude);
}

const ZynTypeCode_22_3& Application::typeCode() {
    return loadApplicationDataType.code();
}

void Application::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    // Index before flag, as read expects them.
    stream.writeInt32(value.index);
    stream.writeBool(value.flag);
}

bool Application::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readUString(cursor, out.name) && stream.readUString(cursor, out.description) &&
           stream.readInt32(cursor, out.index) && stream.readBool(cursor, out.flag);
}

}  // namespace Zyn
