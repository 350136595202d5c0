#pragma once
// What the view draws of a tool's preview, as the tests read it.

#include <vector>

#include "host/display/displaystate.h"
#include "host/display/scene.h"

namespace testsupport {

// The anchor points of the preview part named `part`, three coordinates each; none when it is not
// drawn.
inline std::vector<float> anchorsOf(const char16_t* part) {
    std::vector<float> out;
    if (const auto* drawn = host::Scene::instance().find(part)) {
        for (const auto& point : drawn->anchors) {
            out.insert(out.end(), {point.x, point.y, point.z});
        }
    }
    return out;
}

// The directions in which the pieces of the preview part named `part` point, drawn afresh; none
// when it is not drawn.
inline std::vector<Zyn::ZynFloat3DPoint> drawnDirections(const char16_t* part) {
    std::vector<Zyn::ZynFloat3DPoint> directions;
    (void)host::Scene::instance().draw();
    if (const auto* drawn = host::Scene::instance().find(part)) {
        for (const auto& piece : drawn->pieces) {
            Zyn::ZynFloat3DPoint direction;
            if (host::DisplayState::instance().markerDirection(piece.entity, direction)) {
                directions.push_back(direction);
            }
        }
    }
    return directions;
}

// The directions in which the preview's triad ("XYZGraph") shows its frame.
inline std::vector<Zyn::ZynFloat3DPoint> drawnTriad() {
    return drawnDirections(u"XYZGraph");
}

}  // namespace testsupport
