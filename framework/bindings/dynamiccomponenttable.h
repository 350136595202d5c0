#pragma once
// One half of a dynamic load component, as the panels, the load definitions and the host's
// frequency dependences exchange it: a switch, a table of three-double points, a table of
// two-double pairs, a second flag and a factor. A point of a frequency dependence's table is a
// frequency with the real and the imaginary part of the component there. It travels in
// ZynAny_22_3 values under its own type code.

#include <cstdint>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"

namespace drovek::vorla::plugin::modeling {

struct DoublePair {
    double first = 0.0;
    double second = 0.0;
    friend bool operator==(const DoublePair&, const DoublePair&) = default;
};

struct DynamicComponentTable {
    // Fixed values even where only the owning value's constructor sets them, so that copying or
    // comparing a table never reads an unset field.
    bool flag = false;
    Zyn::ZynSequence<Zyn::ZynDouble3DPoint> points;
    Zyn::ZynSequence<DoublePair> pairs;
    bool secondFlag = true;
    double factor = 1.0;

    friend bool operator==(const DynamicComponentTable& a, const DynamicComponentTable& b);
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

// Flag, the points (count, three doubles each), the pairs (count, two doubles each), second flag,
// factor.
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::DynamicComponentTable> {
    using Value = drovek::vorla::plugin::modeling::DynamicComponentTable;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
