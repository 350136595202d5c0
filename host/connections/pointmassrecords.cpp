#include "host/api/connections/pointmassrecords.h"

#include <array>

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constinit TypeCodeCacheSlot commonDataType{"drovek.vorla.plugin.modeling.PointMassCommonData",
                                           {0x9d138bc9f3653cc3, 0x82857b95e77a0148},
                                           ZynTypeKind::Record};
constinit TypeCodeCacheSlot paramDataType{"drovek.vorla.plugin.modeling.PointMassParamData",
                                          {0x7955eed00d743f27, 0xbd98d0360045ebd4},
                                          ZynTypeKind::Record};
constinit TypeCodeCacheSlot regionParamType{"drovek.vorla.plugin.modeling.PointMassRegionParam",
                                            {0x3a8f60d2e91c4b57, 0x8c05b7e3f4a29d16},
                                            ZynTypeKind::Record};
constinit TypeCodeCacheSlot remoteParamType{"drovek.vorla.plugin.modeling.PointMassRemoteParam",
                                            {0xc4172be95d3a0f86, 0x9e6d3a1f08b75c24},
                                            ZynTypeKind::Record};

using Wrapper = ZynValueMarshalling<modeling::SettedFloatValueWraper>;
using EntityList = ZynValueMarshalling<ZynSmartPointer<host::IEntityReferenceConstListInterface>>;

// The quantities of a point mass in the order they travel.
std::array<const modeling::SettedFloatValueWraper*, 7> quantities(
    const modeling::PointMassInertiaValues& values) {
    return {&values.mass, &values.lxx, &values.lxy, &values.lxz, &values.lyy, &values.lyz, &values.lzz};
}

std::array<modeling::SettedFloatValueWraper*, 7> quantities(modeling::PointMassInertiaValues& values) {
    return {&values.mass, &values.lxx, &values.lxy, &values.lxz, &values.lyy, &values.lyz, &values.lzz};
}

// Name, description, the two flags and the seven quantities: the fields both the common data and
// the panel values begin with.
void writeCommon(ZynMarshaller_22_3& stream, const modeling::PointMassCommonData& value) {
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    stream.writeBool(value.inertia.approach);
    stream.writeBool(value.inertia.isRigidDistribution);
    for (const auto* quantity : quantities(value.inertia)) {
        Wrapper::write(stream, *quantity);
    }
}

bool readCommon(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                modeling::PointMassCommonData& out) {
    if (!stream.readUString(cursor, out.name) || !stream.readUString(cursor, out.description) ||
        !stream.readBool(cursor, out.inertia.approach) ||
        !stream.readBool(cursor, out.inertia.isRigidDistribution)) {
        return false;
    }
    for (auto* quantity : quantities(out.inertia)) {
        if (!Wrapper::read(stream, cursor, *quantity)) {
            return false;
        }
    }
    return true;
}

}  // namespace

using CommonData = ZynValueMarshalling<modeling::PointMassCommonData>;
using ParamData = ZynValueMarshalling<modeling::PointMassParamData>;
using RegionParam = ZynValueMarshalling<modeling::PointMassRegionParam>;
using RemoteParam = ZynValueMarshalling<modeling::PointMassRemoteParam>;

const ZynTypeCode_22_3& CommonData::typeCode() {
    return commonDataType.code();
}

const ZynTypeCode_22_3& ParamData::typeCode() {
    return paramDataType.code();
}

const ZynTypeCode_22_3& RegionParam::typeCode() {
    return regionParamType.code();
}

const ZynTypeCode_22_3& RemoteParam::typeCode() {
    return remoteParamType.code();
}

void CommonData::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeCommon(stream, value);
}

bool CommonData::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!readCommon(stream, cursor, read)) {
        return false;
    }
    out = std::move(read);
    return true;
}

void ParamData::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    writeCommon(stream, value.common);
    Wrapper::write(stream, value.alpha);
    Wrapper::write(stream, value.beta);
    Wrapper::write(stream, value.gamma);
}

bool ParamData::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!readCommon(stream, cursor, read.common) || !Wrapper::read(stream, cursor, read.alpha) ||
        !Wrapper::read(stream, cursor, read.beta) || !Wrapper::read(stream, cursor, read.gamma)) {
        return false;
    }
    out = std::move(read);
    return true;
}

void RegionParam::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    EntityList::write(stream, value.regions);
}

bool RegionParam::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!EntityList::read(stream, cursor, read.regions)) {
        return false;
    }
    out = std::move(read);
    return true;
}

void RemoteParam::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeBool(value.isPoint);
    ZynValueMarshalling<ZynDouble3DPoint>::write(stream, value.point);
    EntityList::write(stream, value.references);
}

bool RemoteParam::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readBool(cursor, read.isPoint) ||
        !ZynValueMarshalling<ZynDouble3DPoint>::read(stream, cursor, read.point) ||
        !EntityList::read(stream, cursor, read.references)) {
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace Zyn
