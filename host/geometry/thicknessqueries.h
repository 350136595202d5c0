#pragma once
// The thickness questions of the query tool (`TevkIThicknessQueryInterface`), answered over the
// bodies of the model: the query tool forwards each of them here.

#include "host/api/geometry/thicknessqueries.h"

namespace host::thickness {

Zyn::ZynResult_22_3 twoSidedDistances(std::int32_t body, const PointSequence& points,
                                      const PointSequence& directions, Zyn::ZynSequence<double>& distances);
Zyn::ZynResult_22_3 facePositions(const PointSequence& points, const PointSequence& directions,
                                  const TevkLongList& faces, Zyn::ZynSequence<MeasuredPair>& positions);
Zyn::ZynResult_22_3 batchPositions(const TevkLongList& sheets, const Zyn::ZynSequence<TevkLongList>& faces,
                                   Zyn::ZynSequence<MeasuredPair>& positions);
Zyn::ZynSequence<SheetSolids> solidsOfSheetFaces(const TevkLongList& sheetFaces, const TevkLongList& solids);
Zyn::ZynResult_22_3 facePairs(const TevkLongList& sheetFaces, const TevkLongList& solids, double tolerance,
                              Zyn::ZynSequence<PendingFacePair>& pairs);
TevkLongList bodyFaces(std::int32_t body);

}  // namespace host::thickness
