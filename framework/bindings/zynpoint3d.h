#pragma once
// The framework's points of three coordinates, as they travel in anys and bundles: three doubles
// (or three floats) in x, y, z order behind the point type's announcement.

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"

namespace Zyn {

struct ZynDouble3DPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const ZynDouble3DPoint&, const ZynDouble3DPoint&) = default;
};

struct ZynFloat3DPoint {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    friend bool operator==(const ZynFloat3DPoint&, const ZynFloat3DPoint&) = default;
};

using ZynDouble3DPointSequence = ZynSequence<ZynDouble3DPoint>;
using ZynFloat3DPointSequence = ZynSequence<ZynFloat3DPoint>;

template <>
struct ZynValueMarshalling<ZynDouble3DPoint> {
    using Value = ZynDouble3DPoint;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<ZynFloat3DPoint> {
    using Value = ZynFloat3DPoint;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<ZynDouble3DPointSequence> {
    using Value = ZynDouble3DPointSequence;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

// A point inside a sequence is its three coordinates without an announcement.
template <>
struct ZynElementMarshalling<ZynDouble3DPoint> {
    static void write(ZynMarshaller_22_3& stream, const ZynDouble3DPoint& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     ZynDouble3DPoint& out);
};

// Writes a point of three doubles into a record's stream, announced as its own type.
void ZynMarshaller_insert(const ZynDouble3DPoint& point, ZynMarshaller_22_3& stream);

}  // namespace Zyn
