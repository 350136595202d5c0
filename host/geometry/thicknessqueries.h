#pragma once
// The thickness questions of the query tool (`TevkIThicknessQueryInterface`), answered over the
// bodies of the model: the query tool forwards each of them here.

#include <map>
#include <optional>
#include <utility>

#include "host/api/geometry/bodygeometry.h"
#include "host/api/geometry/thicknessqueries.h"
#include "host/geometry/bodyqueries.h"

namespace host::thickness {

// What one query tool found of sheet faces while it lives: each face's middle and its normal
// there, and where that middle lies in each solid it was placed against. An automatic assignment
// asks one query tool which solids hold its sheet faces and then which faces lie across them; the
// middle of a face, the costliest answer of the kernel, is found once for both. An entry holds the
// body geometry it was found on, and a body changed since (a new geometry) is measured again.
class SheetFaceCache {
  public:
    struct Middle {
        Zyn::ZynDouble3DPoint point;
        Zyn::ZynDouble3DPoint normal;
    };

    // The middle of a sheet face and its normal there; nothing for an id that names no face.
    std::optional<Middle> middleOf(std::int32_t face);
    // Where the middle of `face`, as `middleOf` last found it, lies in the solid `body` of id
    // `solid`.
    PointPlacement placementIn(std::int32_t face, const Middle& middle, std::int32_t solid,
                               const BodyGeometryPtr& body);

  private:
    struct FoundPlacement {
        BodyGeometryPtr geometry;
        PointPlacement placement = PointPlacement::Outside;
    };
    // A face's middle, and its placements in solids, as found on the face's body `geometry`.
    struct FoundMiddle {
        BodyGeometryPtr geometry;
        std::optional<Middle> middle;
        std::map<std::int32_t, FoundPlacement> placements;
    };

    std::map<std::int32_t, FoundMiddle> middles_;
};

Zyn::ZynResult_22_3 twoSidedDistances(std::int32_t body, const PointSequence& points,
                                      const PointSequence& directions, Zyn::ZynSequence<double>& distances);
Zyn::ZynResult_22_3 facePositions(const PointSequence& points, const PointSequence& directions,
                                  const TevkLongList& faces, Zyn::ZynSequence<MeasuredPair>& positions);
Zyn::ZynResult_22_3 batchPositions(SheetFaceCache& cache, const TevkLongList& sheets,
                                   const Zyn::ZynSequence<TevkLongList>& faces,
                                   Zyn::ZynSequence<MeasuredPair>& positions);
Zyn::ZynSequence<SheetSolids> solidsOfSheetFaces(SheetFaceCache& cache, const TevkLongList& sheetFaces,
                                                 const TevkLongList& solids);
Zyn::ZynResult_22_3 facePairs(SheetFaceCache& cache, const TevkLongList& sheetFaces,
                              const TevkLongList& solids, double tolerance,
                              Zyn::ZynSequence<PendingFacePair>& pairs);
TevkLongList bodyFaces(std::int32_t body);

}  // namespace host::thickness
