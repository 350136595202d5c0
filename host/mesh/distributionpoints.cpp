// Distribution points of faces of pure geometry, and the cache a pass over many regions keeps.

#include "host/api/mesh/distributionpoints.h"

#include <memory>

#include "host/api/geometry/geomtopo.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"

namespace host {
namespace {

// The grid's cells along each direction of the face; its inner nodes are the points.
constexpr std::uint32_t Cells = 4;
// How far a grid node may lie from the face and still count as on it (a trimmed face's grid
// reaches beyond its boundary).
constexpr double OnFace = 1e-7;

std::unique_ptr<PureGeomDistributionPointsCache>& liveCache() {
    static std::unique_ptr<PureGeomDistributionPointsCache> cache =
        std::make_unique<PureGeomDistributionPointsCache>();
    return cache;
}

FaceDistributionPoints computePoints(const GeomTopo& face) {
    FaceDistributionPoints out;
    const BodyGeometryPtr g = face.geometry();
    const std::uint32_t index = face.key().id.index;
    const FaceGrid grid = builders::faceGrid(*g, index, Cells, Cells);
    for (std::uint32_t j = 1; j < Cells; ++j) {
        for (std::uint32_t i = 1; i < Cells; ++i) {
            const Zyn::ZynDouble3DPoint& p = grid.at(i, j);
            if (queries::nearestPoint(*g, face.key().id, p).distance <= OnFace) {
                out.points.push_back(p);
                out.normals.push_back(measures::normalNear(*g, index, p));
            }
        }
    }
    return out;
}

}  // namespace

PureGeomDistributionPointsCache* PureGeomDistributionPointsCache::instance() {
    return liveCache().get();
}

void PureGeomDistributionPointsCache::startFresh() {
    liveCache() = std::make_unique<PureGeomDistributionPointsCache>();
}

void PureGeomDistributionPointsCache::active() {
    active_ = true;
}

void PureGeomDistributionPointsCache::clear() {
    faces_.clear();
    active_ = false;
}

FaceDistributionPoints PureGeomDistributionPointsCache::getPoints(const EntityReference& face) {
    const GeomTopo piece(face);
    if (!piece.isFace()) {
        return {};
    }
    if (!active_) {
        return computePoints(piece);
    }
    const auto kept = faces_.find(piece.key());
    if (kept != faces_.end()) {
        return kept->second;
    }
    return faces_.emplace(piece.key(), computePoints(piece)).first->second;
}

}  // namespace host
