// The core-sample probe's markers on whole zones: each zone of a list gets its pair of markers at
// the node of its mesh nearest the middle of the box around its nodes, turned as its panel's
// material axes.

#include <limits>

#include "host/api/composites/compositeentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/meshhelper.h"
#include "plugins/modelingplugin/bizlogic/composites/coresamplebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

struct NodePlace {
    host::EntityReference node;
    Zyn::ZynDouble3DPoint point;
};

// The nodes of the zone's faces, mesh by mesh, each with its point.
std::vector<NodePlace> zoneNodes(const ZonePointer& zone) {
    std::vector<NodePlace> nodes;
    for (const auto& face : regionFaces(zone->getRegion())) {
        for (const auto& node : face.getNodeReferences()) {
            if (const auto point = host::MeshHelper::getNodeLocation(node)) {
                nodes.push_back({node, *point});
            }
        }
    }
    return nodes;
}

double squaredDistance(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The node nearest the middle of the nodes' box; the first of equally near ones.
const NodePlace& middleNode(const std::vector<NodePlace>& nodes) {
    constexpr double Largest = std::numeric_limits<double>::max();
    Zyn::ZynDouble3DPoint lower{Largest, Largest, Largest};
    Zyn::ZynDouble3DPoint upper{-Largest, -Largest, -Largest};
    for (const auto& [node, point] : nodes) {
        lower = {std::min(lower.x, point.x), std::min(lower.y, point.y), std::min(lower.z, point.z)};
        upper = {std::max(upper.x, point.x), std::max(upper.y, point.y), std::max(upper.z, point.z)};
    }
    constexpr double Half = 0.5;
    const Zyn::ZynDouble3DPoint centre{(lower.x + upper.x) * Half, (lower.y + upper.y) * Half,
                                       (lower.z + upper.z) * Half};
    const NodePlace* nearest = &nodes.front();
    for (const auto& place : nodes) {
        if (squaredDistance(place.point, centre) < squaredDistance(nearest->point, centre)) {
            nearest = &place;
        }
    }
    return *nearest;
}

}  // namespace

// A zone without a region, an entity or nodes gets no markers; the others still do.
void CoreSampleBizLogicSS::showZoneSamples(const Zyn::EOM::IEOMCompositeZoneSequence& zones) {
    if (!markerSet_) {
        markerSet_ = std::make_unique<CoreSampleMarkerSet>();
    }
    for (const auto& zone : zones) {
        const auto entity = softCast<appfw::IEntityInterface>(zone);
        const auto nodes = entity && zone->getRegion() ? zoneNodes(zone) : std::vector<NodePlace>();
        if (nodes.empty()) {
            continue;
        }
        const NodePlace& middle = middleNode(nodes);
        host::UTMPosition frame;
        if (const auto panel = softCast<ICompositePanelEntityInterface>(zone->getParent())) {
            frame.setMatrix4(panel->getMaterialFrame());
        }
        frame.setLocation(middle.point);
        const std::uint32_t key = zoneKeyOf(entity->getEntityReference());
        markerSet_->setMarkerFrame(key, frame, middle.node);
        markerSet_->addMarkers(entity);
    }
    markerSet_->placeSampleGlyphs();
}

}  // namespace drovek::vorla::plugin::modeling
