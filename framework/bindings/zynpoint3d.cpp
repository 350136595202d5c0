#include "framework/bindings/zynpoint3d.h"

#include <cstdio>

namespace Zyn {

namespace {

constinit TypeCodeCacheSlot double3DPointType{
    "Zyn.ZynDouble3DPoint", {0x1d58fe753e613d9b, 0x9391e1fb0a676199}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot float3DPointType{
    "Zyn.ZynFloat3DPoint", {0x5b3f0e2a91c47d06, 0x8a2d64f1c3e9b715}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot double3DPointSequenceType{
    "Zyn.ZynDouble3DPointSequence", {0x2c81d7f4a06e53b9, 0x9f47e2b0d15c3a68}, ZynTypeKind::Sequence};

}  // namespace

std::string ZynDouble3DPoint::text() const {
    constexpr std::size_t TextSize = 96;
    std::array<char, TextSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "(%.6g, %.6g, %.6g)", x, y, z);
    return buffer.data();
}

using DoublePoint = ZynValueMarshalling<ZynDouble3DPoint>;
using DoublePointElement = ZynElementMarshalling<ZynDouble3DPoint>;

void DoublePointElement::write(ZynMarshaller_22_3& stream, const ZynDouble3DPoint& value) {
    stream.writeDouble(value.x);
    stream.writeDouble(value.y);
    stream.writeDouble(value.z);
}

bool DoublePointElement::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                              ZynDouble3DPoint& out) {
    return stream.readDouble(cursor, out.x) && stream.readDouble(cursor, out.y) &&
           stream.readDouble(cursor, out.z);
}

const ZynTypeCode_22_3& DoublePoint::typeCode() {
    return double3DPointType.code();
}

void DoublePoint::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    DoublePointElement::write(stream, value);
}

bool DoublePoint::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return DoublePointElement::read(stream, cursor, out);
}

using FloatPoint = ZynValueMarshalling<ZynFloat3DPoint>;

const ZynTypeCode_22_3& FloatPoint::typeCode() {
    return float3DPointType.code();
}

void FloatPoint::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeFloat(value.x);
    stream.writeFloat(value.y);
    stream.writeFloat(value.z);
}

bool FloatPoint::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return stream.readFloat(cursor, out.x) && stream.readFloat(cursor, out.y) &&
           stream.readFloat(cursor, out.z);
}

using DoublePointSequence = ZynValueMarshalling<ZynDouble3DPointSequence>;

const ZynTypeCode_22_3& DoublePointSequence::typeCode() {
    return double3DPointSequenceType.code();
}

void DoublePointSequence::write(ZynMarshaller_22_3& stream, const Value& value) {
    writeSequence(stream, value);
}

bool DoublePointSequence::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                               Value& out) {
    return readSequence(stream, cursor, out);
}

void ZynMarshaller_insert(const ZynDouble3DPoint& point, ZynMarshaller_22_3& stream) {
    DoublePoint::write(stream, point);
}

}  // namespace Zyn
