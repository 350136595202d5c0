#pragma once
// A point or a direction in model space, in the model's length unit. Plain value, no kernel behind it,
// so that the plug-in can carry locations, normals and axes without seeing the geometry kernel.

#include <array>
#include <cmath>
#include <string>

namespace host {

struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const Point3&, const Point3&) = default;

    Point3& operator+=(const Point3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Point3& operator-=(const Point3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Point3& operator*=(double s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend Point3 operator+(Point3 a, const Point3& b) { return a += b; }
    friend Point3 operator-(Point3 a, const Point3& b) { return a -= b; }
    friend Point3 operator*(Point3 a, double s) { return a *= s; }
    friend Point3 operator*(double s, Point3 a) { return a *= s; }
    friend Point3 operator/(Point3 a, double s) { return a *= 1.0 / s; }
    friend Point3 operator-(const Point3& a) { return {-a.x, -a.y, -a.z}; }

    double dot(const Point3& o) const { return x * o.x + y * o.y + z * o.z; }
    Point3 cross(const Point3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    double distanceTo(const Point3& o) const { return (*this - o).length(); }
    // The unit vector along this one; the zero vector stays zero.
    Point3 normalized() const {
        const double len = length();
        return len > 0.0 ? *this / len : *this;
    }
    bool isNear(const Point3& o, double tolerance) const { return distanceTo(o) <= tolerance; }

    std::string text() const;

    // The three numbers as the camera and the framework's point records hold them.
    static Point3 of(const std::array<double, 3>& a) { return {a[0], a[1], a[2]}; }
    std::array<double, 3> array() const { return {x, y, z}; }
};

// A direction: the same three numbers, named for what they mean at a call site.
using Vector3 = Point3;

}  // namespace host
