#include "host/api/properties/thicknessrecords.h"

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constinit TypeCodeCacheSlot autoAssignType{"drovek.vorla.plugin.modeling.AutoAssignData",
                                           {0x6f3a9d2e1b7c4058, 0xa92c5e1d7b3f4086},
                                           ZynTypeKind::Record};
constinit TypeCodeCacheSlot semiAutoAssignType{"drovek.vorla.plugin.modeling.SemiAutoAssignData",
                                               {0x1e8b4c7a3d9f2065, 0xc47d2a9e5b1f3068},
                                               ZynTypeKind::Record};

constinit TypeCodeCacheSlot facePairType{"drovek.vorla.plugin.modeling.FacePairRecord",
                                         {0x3b9e6c1d8a2f4570, 0xe5a71c3d9b4f2068},
                                         ZynTypeKind::Record};
constinit TypeCodeCacheSlot facePairsType{"drovek.vorla.plugin.modeling.FacePairRecordSequence",
                                          {0x8d2f5a3c1e7b4096, 0x4c1e9a7d3b5f2087},
                                          ZynTypeKind::Sequence};

using Number = ZynValueMarshalling<modeling::SettedFloatValue>;
using Ids = ZynValueMarshalling<ZynSequence<std::int32_t>>;
using EntityList = ZynValueMarshalling<modeling::EntityListPointer>;

}  // namespace

using AutoAssign = ZynValueMarshalling<modeling::AutoAssignData>;
using SemiAutoAssign = ZynValueMarshalling<modeling::SemiAutoAssignData>;
using FacePair = ZynValueMarshalling<modeling::FacePairRecord>;
using FacePairs = ZynValueMarshalling<modeling::FacePairRecords>;

const ZynTypeCode_22_3& AutoAssign::typeCode() {
    return autoAssignType.code();
}

const ZynTypeCode_22_3& SemiAutoAssign::typeCode() {
    return semiAutoAssignType.code();
}

void AutoAssign::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    EntityList::write(stream, value.midSurfaces);
    EntityList::write(stream, value.solids);
    Number::write(stream, value.maxThickness);
    Number::write(stream, value.tolerance);
    stream.writeString(value.approach);
    stream.writeFloat(value.precision);
    stream.writeBool(value.useOffset);
    stream.writeString(value.extra);
}

bool AutoAssign::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readUString(cursor, read.name) || !stream.readUString(cursor, read.description) ||
        !EntityList::read(stream, cursor, read.midSurfaces) ||
        !EntityList::read(stream, cursor, read.solids) || !Number::read(stream, cursor, read.maxThickness) ||
        !Number::read(stream, cursor, read.tolerance) || !stream.readString(cursor, read.approach) ||
        !stream.readFloat(cursor, read.precision) || !stream.readBool(cursor, read.useOffset) ||
        !stream.readString(cursor, read.extra)) {
        return false;
    }
    out = std::move(read);
    return true;
}

void SemiAutoAssign::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    EntityList::write(stream, value.midFace);
    EntityList::write(stream, value.topFaces);
    EntityList::write(stream, value.bottomFaces);
    Number::write(stream, value.maxThickness);
    Number::write(stream, value.tolerance);
    stream.writeString(value.approach);
    stream.writeBool(value.ignoreOffset);
}

bool SemiAutoAssign::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readUString(cursor, read.name) || !stream.readUString(cursor, read.description) ||
        !EntityList::read(stream, cursor, read.midFace) || !EntityList::read(stream, cursor, read.topFaces) ||
        !EntityList::read(stream, cursor, read.bottomFaces) ||
        !Number::read(stream, cursor, read.maxThickness) || !Number::read(stream, cursor, read.tolerance) ||
        !stream.readString(cursor, read.approach) || !stream.readBool(cursor, read.ignoreOffset)) {
        return false;
    }
    out = std::move(read);
    return true;
}

const ZynTypeCode_22_3& FacePair::typeCode() {
    return facePairType.code();
}

void FacePair::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeInt32(value.midFaceId);
    stream.writeInt32(value.bottomFaceId);
    Ids::write(stream, value.topFaceIds);
    stream.writeDouble(value.thickness);
    stream.writeDouble(value.offset);
}

bool FacePair::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readInt32(cursor, read.midFaceId) || !stream.readInt32(cursor, read.bottomFaceId) ||
        !Ids::read(stream, cursor, read.topFaceIds) || !stream.readDouble(cursor, read.thickness) ||
        !stream.readDouble(cursor, read.offset)) {
        return false;
    }
    out = std::move(read);
    return true;
}

const ZynTypeCode_22_3& FacePairs::typeCode() {
    return facePairsType.code();
}

void FacePairs::write(ZynMarshaller_22_3& stream, const Value& value) {
    writeSequence(stream, value);
}

bool FacePairs::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readSequence(stream, cursor, out);
}

}  // namespace Zyn
