#pragma once
// The points over which what acts on a face of pure geometry (no mesh to carry it) is spread: a
// grid over the face's surface, kept where it lies on the face, with the outward normal at each
// point; `GeometryHelp::getDistributedPointsMap` answers them. A pass that makes the regions of
// many constraints again, over the same faces, switches the cache on, so that each face's points
// are computed once for the whole pass, and clears it at the end. While it is off every question
// computes afresh, so that a face whose geometry changed in between is never answered from an
// old copy. The cache is view state of the open model: outside the journal.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/topokey.h"

namespace host {

struct FaceDistributionPoints {
    std::vector<Zyn::ZynDouble3DPoint> points;
    std::vector<Zyn::ZynDouble3DPoint> normals;
};

class PureGeomDistributionPointsCache {
  public:
    static PureGeomDistributionPointsCache* instance();
    static void startFresh();

    // Switches the cache on; points computed from now on are kept.
    void active();
    // Drops what was kept and switches the cache off.
    void clear();
    bool isActive() const { return active_; }
    // The faces whose points are kept.
    std::size_t size() const { return faces_.size(); }

    // The points of a face in either context; empty for a reference that names no face.
    FaceDistributionPoints getPoints(const EntityReference& face);

  private:
    bool active_ = false;
    std::unordered_map<TopoKey, FaceDistributionPoints> faces_;
};

}  // namespace host
