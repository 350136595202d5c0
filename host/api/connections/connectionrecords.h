#pragma once
// The records a connector travels in between the connection tool and the host's creation command:
// the panel's values of one connector (`ConnectionValues`), where one end is placed
// (`RemotePointParam`), and the values of each kind of connector that has any. Each travels in
// ZynAny_22_3 values and DataBunch entries under a type code of its own.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"
#include "host/api/base/entityreference.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {

// Two flags of one connector end: how the end is picked (set: a region, then a location apart
// from it) and whether the end spreads rigidly over its region.
struct SettedBoolValue {
    bool isSet = false;
    bool value = false;

    friend bool operator==(const SettedBoolValue&, const SettedBoolValue&) = default;
};

// Three numbers that may be left unset: a connector's Euler angles (x, y, z for alpha, beta and
// gamma), unset and zero for a connector without an orientation of its own.
struct SettedDouble3DPointValue {
    bool isSet = false;
    Zyn::ZynDouble3DPoint value;

    friend bool operator==(const SettedDouble3DPointValue&, const SettedDouble3DPointValue&) = default;
};

struct ConnectionValues {
    icu::UnicodeString name;
    icu::UnicodeString description;
    SettedBoolValue firstEnd;
    SettedBoolValue secondEnd;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;
    // The values of the connector's kind, in the record of that kind; empty for a kind without any.
    Zyn::ZynAny_22_3 kindData;
};

// Where one end is placed: a typed point (`hasPoint`) or the picked entities alone.
struct RemotePointParam {
    bool hasPoint = false;
    Zyn::ZynDouble3DPoint point;
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> entities;
};

// The kinds' own values.
struct SpringValues {
    SettedFloatValueWraper stiffness;
    friend bool operator==(const SpringValues&, const SpringValues&) = default;
};
struct DampingValues {
    SettedFloatValueWraper damping;
    friend bool operator==(const DampingValues&, const DampingValues&) = default;
};
struct SpringDamperValues {
    SettedFloatValueWraper stiffness;
    SettedFloatValueWraper damping;
    friend bool operator==(const SpringDamperValues&, const SpringDamperValues&) = default;
};
// Stiffness along and about X, Y, Z, then damping along and about them.
struct BushingValues {
    static constexpr std::size_t Count = 12;
    std::array<SettedFloatValueWraper, Count> values;
    friend bool operator==(const BushingValues&, const BushingValues&) = default;
};
struct FlexibleLinkValues {
    SettedFloatValueWraper diameter;
    // The chosen material's name, or none.
    Zyn::ZynSequence<icu::UnicodeString> material;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SettedBoolValue> {
    using Value = drovek::vorla::plugin::modeling::SettedBoolValue;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::ConnectionValues> {
    using Value = drovek::vorla::plugin::modeling::ConnectionValues;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::RemotePointParam> {
    using Value = drovek::vorla::plugin::modeling::RemotePointParam;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SpringValues> {
    using Value = drovek::vorla::plugin::modeling::SpringValues;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::DampingValues> {
    using Value = drovek::vorla::plugin::modeling::DampingValues;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::SpringDamperValues> {
    using Value = drovek::vorla::plugin::modeling::SpringDamperValues;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::BushingValues> {
    using Value = drovek::vorla::plugin::modeling::BushingValues;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::FlexibleLinkValues> {
    using Value = drovek::vorla::plugin::modeling::FlexibleLinkValues;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

// A connector's two ends, as an edit of the connection tool hands them to the connector.
template <>
struct ZynValueMarshalling<host::ConnectionData> {
    using Value = host::ConnectionData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
