#include <array>

#include "framework/bindings/typecodecacheslot.h"
#include "host/api/sensors/pointsensors.h"

namespace Zyn {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constinit TypeCodeCacheSlot panelDataType{"drovek.vorla.plugin.modeling.PointSensorPanelData",
                                          {0x7c21e9b5a30f4d68, 0x8e4b16d2f975a0c3},
                                          ZynTypeKind::Record};

using Wrapper = ZynValueMarshalling<modeling::SettedFloatValueWraper>;
using PanelData = ZynValueMarshalling<modeling::PointSensorPanelData>;

// The channel switches in the order they travel: translational and rotational first.
std::array<bool modeling::PointSensorPanelData::*, 8> channelOrder() {
    using D = modeling::PointSensorPanelData;
    return {&D::translational, &D::rotational, &D::x, &D::y, &D::z, &D::rx, &D::ry, &D::rz};
}

std::array<modeling::SettedFloatValueWraper modeling::PointSensorPanelData::*, 3> angleOrder() {
    using D = modeling::PointSensorPanelData;
    return {&D::alpha, &D::beta, &D::gamma};
}

}  // namespace

const ZynTypeCode_22_3& PanelData::typeCode() {
    return panelDataType.code();
}

void PanelData::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUString(value.name);
    stream.writeUString(value.description);
    stream.writeInt32(value.auxiliaryValue);
    for (const auto channel : channelOrder()) {
        stream.writeBool(value.*channel);
    }
    for (const auto angle : angleOrder()) {
        Wrapper::write(stream, value.*angle);
    }
}

bool PanelData::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value read;
    if (!stream.readUString(cursor, read.name) || !stream.readUString(cursor, read.description) ||
        !stream.readInt32(cursor, read.auxiliaryValue)) {
        return false;
    }
    for (const auto channel : channelOrder()) {
        if (!stream.readBool(cursor, read.*channel)) {
            return false;
        }
    }
    for (const auto angle : angleOrder()) {
        if (!Wrapper::read(stream, cursor, read.*angle)) {
            return false;
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace Zyn
