#pragma once
// The records one displacement constraint travels in, from the tool's Apply through the host's
// creation command back to the tool: the panel's values, the picked regions and the remote point
// with its picks. Each is marshalled field by field under a type id of its own.

#include <unicode/unistr.h>

#include <array>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/typecodecacheslot.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/propertykeys.h"

namespace drovek::vorla::plugin::modeling {

// The entries of the bundle an Apply hands the host: to its creation command, or, while a
// constraint is edited, written to the constraint as the property `EditParameters` beside its name.
namespace constraintbundle {
inline constexpr const char* Type = "type";
inline constexpr const char* Values = "constraintParam";
inline constexpr const char* Regions = "regionParam";
inline constexpr const char* Remote = "remoteParam";
inline constexpr const char* Extended = "extendedParams";
inline constexpr const char* EditParameters = "ModelConstraintParam";
inline constexpr const char* EditName = host::propertykey::Name;
}  // namespace constraintbundle

// The degrees of freedom a general constraint holds, TransX, TransY, TransZ, RotatX, RotatY, RotatZ.
struct GeneralDofFlags {
    std::array<bool, 6> fixed{};
};

struct ConstraintParam {
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool remote = false;
    bool rigidDistribution = false;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;
    // A `GeneralDofFlags` for a general constraint, the clamped option for a clamped one, else empty.
    Zyn::ZynAny_22_3 kindData;
};

struct RegionParam {
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> regions;
};

struct RemoteParam {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> remoteEntities;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

namespace constraintrecords {

using ListPointer = ZynSmartPointer<host::IEntityReferenceConstListInterface>;

}  // namespace constraintrecords

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::GeneralDofFlags> {
    using Value = drovek::vorla::plugin::modeling::GeneralDofFlags;
    static const ZynTypeCode_22_3& typeCode() {
        static constinit TypeCodeCacheSlot slot("drovek.vorla.plugin.modeling.GeneralDofFlags",
                                                {0x43ba52f99d8c3d0e, 0x8f50a3d059e99111},
                                                ZynTypeKind::Record);
        return slot.code();
    }
    static void write(ZynMarshaller_22_3& stream, const Value& value) {
        for (const bool flag : value.fixed) {
            stream.writeBool(flag);
        }
    }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
        for (bool& flag : out.fixed) {
            if (!stream.readBool(cursor, flag)) {
                return false;
            }
        }
        return true;
    }
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::ConstraintParam> {
    using Value = drovek::vorla::plugin::modeling::ConstraintParam;
    using Angle = drovek::vorla::plugin::modeling::SettedFloatValueWraper;
    static const ZynTypeCode_22_3& typeCode() {
        static constinit TypeCodeCacheSlot slot("drovek.vorla.plugin.modeling.ConstraintParam",
                                                {0x60624e377df43def, 0x9cc029fb0d460df1},
                                                ZynTypeKind::Record);
        return slot.code();
    }
    static void write(ZynMarshaller_22_3& stream, const Value& value) {
        stream.writeUString(value.name);
        stream.writeUString(value.description);
        stream.writeBool(value.remote);
        stream.writeBool(value.rigidDistribution);
        for (const Angle* angle : {&value.alpha, &value.beta, &value.gamma}) {
            ZynValueMarshalling<Angle>::write(stream, *angle);
        }
        value.kindData.marshaller_insert(stream);
    }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
        if (!stream.readUString(cursor, out.name) || !stream.readUString(cursor, out.description) ||
            !stream.readBool(cursor, out.remote) || !stream.readBool(cursor, out.rigidDistribution)) {
            return false;
        }
        for (Angle* angle : {&out.alpha, &out.beta, &out.gamma}) {
            if (!ZynValueMarshalling<Angle>::read(stream, cursor, *angle)) {
                return false;
            }
        }
        return out.kindData.marshaller_extract(stream, cursor);
    }
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::RegionParam> {
    using Value = drovek::vorla::plugin::modeling::RegionParam;
    static const ZynTypeCode_22_3& typeCode() {
        static constinit TypeCodeCacheSlot slot("drovek.vorla.plugin.modeling.RegionParam",
                                                {0xb8ec3c16e8383b68, 0x9a6fb69dd8467650},
                                                ZynTypeKind::Record);
        return slot.code();
    }
    static void write(ZynMarshaller_22_3& stream, const Value& value) {
        ZynValueMarshalling<constraintrecords::ListPointer>::write(stream, value.regions);
    }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
        return ZynValueMarshalling<constraintrecords::ListPointer>::read(stream, cursor, out.regions);
    }
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::RemoteParam> {
    using Value = drovek::vorla::plugin::modeling::RemoteParam;
    static const ZynTypeCode_22_3& typeCode() {
        static constinit TypeCodeCacheSlot slot("drovek.vorla.plugin.modeling.RemoteParam",
                                                {0x96ffcb698baa3db1, 0xbc93e8264eb0968e},
                                                ZynTypeKind::Record);
        return slot.code();
    }
    static void write(ZynMarshaller_22_3& stream, const Value& value) {
        for (const double coordinate : {value.x, value.y, value.z}) {
            stream.writeDouble(coordinate);
        }
        ZynValueMarshalling<constraintrecords::ListPointer>::write(stream, value.remoteEntities);
    }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
        for (double* coordinate : {&out.x, &out.y, &out.z}) {
            if (!stream.readDouble(cursor, *coordinate)) {
                return false;
            }
        }
        return ZynValueMarshalling<constraintrecords::ListPointer>::read(stream, cursor, out.remoteEntities);
    }
};

}  // namespace Zyn
