/*
 * Finds a reference's 3D point, asking the node ties first and the geometry lookup second; the
 * sequence form skips references without a point, so its result can be shorter than its input and
 * indices need not match.
 */
#include "host/api/loads/locationhelper.h"

#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"

namespace host {

std::optional<Zyn::ZynDouble3DPoint> LocationHelper::getLocation(const EntityReference& reference) {
    if (const auto tiePoint = TieAssistantTool::getLocation(reference)) {
        return tiePoint;
    }
    return GeometryHelp::getLocation(reference);
}

Zyn::ZynDouble3DPointSequence LocationHelper::getLocations(const EntityReferenceSequence& references) {
    Zyn::ZynDouble3DPointSequence locations;
    for (const auto& reference : references) {
        if (const auto location = getLocation(reference)) {
            locations.push_back(*location);
        }
    }
    return locations;
}

}  // namespace host
