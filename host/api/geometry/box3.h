#pragma once
// An axis-aligned box in model space: the extent of a body, a face, a mesh or a set of points.
// A default box is empty and grows as points and boxes are added.

#include <algorithm>
#include <limits>
#include <numeric>

#include "framework/bindings/zynpoint3d.h"

namespace host {

struct Box3 {
    Zyn::ZynDouble3DPoint min{std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::infinity()};
    Zyn::ZynDouble3DPoint max{-std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};

    static Box3 of(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
        Box3 box;
        box.add(a);
        box.add(b);
        return box;
    }

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

    void add(const Zyn::ZynDouble3DPoint& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void add(const Box3& other) {
        if (!other.isEmpty()) {
            add(other.min);
            add(other.max);
        }
    }

    Zyn::ZynDouble3DPoint center() const {
        return {std::midpoint(min.x, max.x), std::midpoint(min.y, max.y), std::midpoint(min.z, max.z)};
    }
    Zyn::ZynDouble3DPoint size() const { return isEmpty() ? Zyn::ZynDouble3DPoint{} : max - min; }
    double diagonal() const { return size().length(); }

    bool contains(const Zyn::ZynDouble3DPoint& p, double tolerance = 0.0) const {
        return p.x >= min.x - tolerance && p.x <= max.x + tolerance && p.y >= min.y - tolerance &&
               p.y <= max.y + tolerance && p.z >= min.z - tolerance && p.z <= max.z + tolerance;
    }
    bool intersects(const Box3& o, double tolerance = 0.0) const {
        return !isEmpty() && !o.isEmpty() && min.x <= o.max.x + tolerance && o.min.x <= max.x + tolerance &&
               min.y <= o.max.y + tolerance && o.min.y <= max.y + tolerance && min.z <= o.max.z + tolerance &&
               o.min.z <= max.z + tolerance;
    }

    friend bool operator==(const Box3&, const Box3&) = default;
};

}  // namespace host
