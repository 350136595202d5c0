#pragma once
// The framework's points of three coordinates, as they travel in anys and bundles: three doubles
// (or three floats) in x, y, z order behind the point type's announcement.

#include <array>
#include <cmath>
#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"

namespace Zyn {

// The one point type of the system: it travels in anys and bundles and is the host's point or
// direction in model space alike, so it carries the vector arithmetic both sides need.
struct ZynDouble3DPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const ZynDouble3DPoint&, const ZynDouble3DPoint&) = default;

    ZynDouble3DPoint& operator+=(const ZynDouble3DPoint& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    ZynDouble3DPoint& operator-=(const ZynDouble3DPoint& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    ZynDouble3DPoint& operator*=(double s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend ZynDouble3DPoint operator+(ZynDouble3DPoint a, const ZynDouble3DPoint& b) { return a += b; }
    friend ZynDouble3DPoint operator-(ZynDouble3DPoint a, const ZynDouble3DPoint& b) { return a -= b; }
    friend ZynDouble3DPoint operator*(ZynDouble3DPoint a, double s) { return a *= s; }
    friend ZynDouble3DPoint operator*(double s, ZynDouble3DPoint a) { return a *= s; }
    friend ZynDouble3DPoint operator/(ZynDouble3DPoint a, double s) { return a *= 1.0 / s; }
    friend ZynDouble3DPoint operator-(const ZynDouble3DPoint& a) { return {-a.x, -a.y, -a.z}; }

    double dot(const ZynDouble3DPoint& o) const { return x * o.x + y * o.y + z * o.z; }
    ZynDouble3DPoint cross(const ZynDouble3DPoint& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    double length() const { return std::sqrt(dot(*this)); }
    double distanceTo(const ZynDouble3DPoint& o) const { return (*this - o).length(); }
    // The unit vector along this one; the zero vector stays zero.
    ZynDouble3DPoint normalized() const {
        const double len = length();
        return len > 0.0 ? *this / len : *this;
    }
    bool isNear(const ZynDouble3DPoint& o, double tolerance) const { return distanceTo(o) <= tolerance; }

    // The coordinates as "(x, y, z)" with six significant digits, for messages and test output.
    std::string text() const;

    // The three numbers as the camera holds them.
    static ZynDouble3DPoint of(const std::array<double, 3>& a) { return {a[0], a[1], a[2]}; }
    std::array<double, 3> array() const { return {x, y, z}; }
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
