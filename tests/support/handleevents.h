#pragma once
// What a manipulator's handle hears when the user presses, drags or releases it over a point of
// the model: the event at the pixel where the camera shows that point; and a tool's own
// manipulator, found by its name.

#include <cmath>
#include <cstdint>
#include <string>

#include "host/api/gesture/gestureeventtype.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/camera/virtualcamera.h"

namespace testsupport {

inline host::TransformParam handleEventAt(host::GestureEventType type, const Zyn::ZynDouble3DPoint& at) {
    const auto screen = host::VirtualCamera::toScreen(at.array());
    host::TransformParam parameter;
    parameter.eventType = static_cast<std::int32_t>(type);
    parameter.kind = 1;
    parameter.x = static_cast<std::int32_t>(std::lround(screen[0]));
    parameter.y = static_cast<std::int32_t>(std::lround(screen[1]));
    return parameter;
}

// The live manipulator named `name`; null when none is.
inline const host::UTMHelper* manipulatorNamed(const std::string& name) {
    for (const host::UTMHelper* helper : host::UTMHelper::all()) {
        if (helper->name() == name) {
            return helper;
        }
    }
    return nullptr;
}

}  // namespace testsupport
