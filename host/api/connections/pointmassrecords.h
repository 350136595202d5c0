#pragma once
// The records a point mass travels in between the point-mass tool and the host: its panel values
// with its orientation angles (`PointMassParamData`, the creation bundle's "massParam"), the regions
// it is attached to (`PointMassRegionParam`), where it is placed (`PointMassRemoteParam`), and the
// values a point mass keeps under its common-data property (`PointMassCommonData`). Each travels in
// ZynAny_22_3 values and DataBunch entries under a type code of its own; a reader that meets a
// stream it cannot read answers false and leaves its target as it was.

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/kernel/zynany.h"
#include "host/api/entity/entityreferencelist.h"

namespace host::pointmasskey {
// The creation bundle's keys: the panel values with the angles, the attachment regions, the
// location and the orientation's coordinate-system choice.
inline constexpr const char* Mass = "massParam";
inline constexpr const char* Regions = "regionParam";
inline constexpr const char* Remote = "remoteParam";
inline constexpr const char* Extended = "extendedParams";
}  // namespace host::pointmasskey

namespace drovek::vorla::plugin::modeling {

// The flags and quantities of a point mass: whether it is attached to regions (the approach) and
// spreads rigidly over them, its mass and its six inertia terms.
struct PointMassInertiaValues {
    bool approach = false;
    bool isRigidDistribution = false;
    SettedFloatValueWraper mass;
    SettedFloatValueWraper lxx;
    SettedFloatValueWraper lxy;
    SettedFloatValueWraper lxz;
    SettedFloatValueWraper lyy;
    SettedFloatValueWraper lyz;
    SettedFloatValueWraper lzz;

    friend bool operator==(const PointMassInertiaValues&, const PointMassInertiaValues&) = default;
};

struct PointMassCommonData {
    icu::UnicodeString name;
    icu::UnicodeString description;
    PointMassInertiaValues inertia;

    friend bool operator==(const PointMassCommonData&, const PointMassCommonData&) = default;
};

// The common data followed by the three orientation angles, as the panel gives them.
struct PointMassParamData {
    PointMassCommonData common;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;

    friend bool operator==(const PointMassParamData&, const PointMassParamData&) = default;
};

struct PointMassRegionParam {
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> regions;
};

// Where the point mass stands: a point (`isPoint`) with the picks it was found on, or the picked
// entity alone (a vertex, a node or a tie's reference point).
struct PointMassRemoteParam {
    bool isPoint = false;
    Zyn::ZynDouble3DPoint point;
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> references;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::PointMassCommonData> {
    using Value = drovek::vorla::plugin::modeling::PointMassCommonData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::PointMassParamData> {
    using Value = drovek::vorla::plugin::modeling::PointMassParamData;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::PointMassRegionParam> {
    using Value = drovek::vorla::plugin::modeling::PointMassRegionParam;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::PointMassRemoteParam> {
    using Value = drovek::vorla::plugin::modeling::PointMassRemoteParam;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
