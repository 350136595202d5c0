#include "framework/bindings/cmdparameters.h"

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

constexpr ZynUUID CmdParameterId{0x1f0c6a4e93b23d57, 0x8d41c7e2a05b6f19};
constexpr ZynUUID CmdParametersId{0x842f14211789310f, 0x8a6ccefe5e88ae62};

constinit TypeCodeCacheSlot cmdParameterType{"Zyn.CmdParameter", CmdParameterId, ZynTypeKind::Record};
constinit TypeCodeCacheSlot cmdParametersType{"Zyn.CmdParameters", CmdParametersId, ZynTypeKind::Sequence};
constexpr ZynUUID CmdParametersSequenceId{0x5e07b3c1f9a24d68, 0x93c2e8a4d17f0b56};
constinit TypeCodeCacheSlot cmdParametersSequenceType{"Zyn.CmdParametersSequence", CmdParametersSequenceId,
                                                      ZynTypeKind::Sequence};

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<CmdParameter>::typeCode() {
    return cmdParameterType.code();
}

// An entry inside a list is its name and its value; it is not announced.
void ZynValueMarshalling<CmdParameter>::write(ZynMarshaller_22_3& stream, const CmdParameter& entry) {
    stream.writeString(entry.name);
    entry.value.marshaller_insert(stream);
}

bool ZynValueMarshalling<CmdParameter>::read(const ZynMarshaller_22_3& stream,
                                             ZynMarshaller_22_3::Cursor& cursor, CmdParameter& out) {
    return stream.readString(cursor, out.name) && out.value.marshaller_extract(stream, cursor);
}

const ZynTypeCode_22_3& ZynValueMarshalling<CmdParameters>::typeCode() {
    return cmdParametersType.code();
}

void ZynValueMarshalling<CmdParameters>::write(ZynMarshaller_22_3& stream, const CmdParameters& parameters) {
    writeSequence(stream, parameters);
}

bool ZynValueMarshalling<CmdParameters>::read(const ZynMarshaller_22_3& stream,
                                              ZynMarshaller_22_3::Cursor& cursor, CmdParameters& out) {
    return readSequence(stream, cursor, out);
}

const ZynTypeCode_22_3& ZynValueMarshalling<CmdParametersSequence>::typeCode() {
    return cmdParametersSequenceType.code();
}

void ZynValueMarshalling<CmdParametersSequence>::write(ZynMarshaller_22_3& stream,
                                                       const CmdParametersSequence& lists) {
    writeSequence(stream, lists);
}

bool ZynValueMarshalling<CmdParametersSequence>::read(const ZynMarshaller_22_3& stream,
                                                      ZynMarshaller_22_3::Cursor& cursor,
                                                      CmdParametersSequence& out) {
    return readSequence(stream, cursor, out);
}

void marshalCmdParameters(const CmdParameters& parameters, ZynMarshaller_22_3& stream) {
    writeSequence(stream, parameters);
}

bool unmarshalCmdParameters(CmdParameters& parameters, const ZynMarshaller_22_3& stream,
                            ZynMarshaller_22_3::Cursor& cursor) {
    return ZynMarshaller_extract(parameters, stream, cursor);
}

}  // namespace Zyn
