#pragma once
// The geometry kernel's measuring of shell thickness, as the auto-thickness tool asks it through
// the query tool: distances from points of a mid-surface to the solid around it along the sheet's
// normals, the signed positions of the solid's faces on either side, which solids hold which sheet
// faces, and which solid faces lie opposite each other across a sheet face. Each question is one
// call for all its points, never one per point.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/geometry/geometrykernel.h"

namespace host {

// The signed positions of two faces along a direction from a point, and which were found.
struct MeasuredPair {
    // What `status` says: both found, the first or the second missing, or neither.
    static constexpr std::uint32_t Both = 0;
    static constexpr std::uint32_t FirstMissing = 1;
    static constexpr std::uint32_t SecondMissing = 2;
    static constexpr std::uint32_t Neither = 3;

    double first = 0.0;
    double second = 0.0;
    std::uint32_t status = Neither;
};

// How a sheet face lies in its solid: inside it, between two parallel planes of it, or between
// other faces; with the faces it meets along its normal and against it.
struct PendingFacePair {
    static constexpr std::int32_t Inside = 0;
    static constexpr std::int32_t ParallelPlanes = 1;
    static constexpr std::int32_t OtherFaces = 2;

    TevkLongList topFaces;
    TevkLongList bottomFaces;
    std::int32_t kind = OtherFaces;
};

// The solids that hold one sheet face.
struct SheetSolids {
    std::int32_t sheetFace = 0;
    TevkLongList solids;
};

using PointSequence = Zyn::ZynSequence<Zyn::ZynDouble3DPoint>;

class TevkIThicknessQueryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.TevkIThicknessQuery",
                                                        {0x5d2b8e1f4a7c3096, 0xb16e9a3d2c5f8047}};
    // The status of `queryFacePairs` when a sheet face meets no solid face on one of its sides.
    static constexpr std::int32_t NoOppositeFace = 28;
    // What `queryTwoSidedDistances` answers for a side the line leaves the solid without a face.
    static constexpr double NotHit = -1.0;

    // For each point, the distance along its direction to the solid's boundary, then against it:
    // two values per point. Failure for a body that is no solid or unequal lists.
    virtual Zyn::ZynResult_22_3 queryTwoSidedDistances(std::int32_t sheet, std::int32_t body,
                                                       const PointSequence& points,
                                                       const PointSequence& directions,
                                                       Zyn::ZynSequence<double>& distances) = 0;
    // For each point, the signed position along its direction of the nearest of the given faces,
    // and of the nearest other face of their solid on the other side of the point.
    virtual Zyn::ZynResult_22_3 queryFacePositions(const PointSequence& points,
                                                   const PointSequence& directions, const TevkLongList& faces,
                                                   Zyn::ZynSequence<MeasuredPair>& positions) = 0;
    // The same for each sheet, at the point of the sheet nearest its centre along its normal there.
    virtual Zyn::ZynResult_22_3 queryBatchPositions(const TevkLongList& sheets,
                                                    const Zyn::ZynSequence<TevkLongList>& faces,
                                                    Zyn::ZynSequence<MeasuredPair>& positions) = 0;
    // For each sheet face, the given solids that hold its middle (inside or on the boundary).
    virtual Zyn::ZynSequence<SheetSolids> querySolidsOfSheetFaces(const TevkLongList& sheetFaces,
                                                                  const TevkLongList& solids) = 0;
    // For each sheet face and its solid (index-aligned), the faces of the solid it meets along its
    // normal and against it, and how it lies. `NoOppositeFace` when one side meets none, with the
    // pairs found before it.
    virtual Zyn::ZynResult_22_3 queryFacePairs(const TevkLongList& sheetFaces, const TevkLongList& solids,
                                               double tolerance,
                                               Zyn::ZynSequence<PendingFacePair>& pairs) = 0;
    // The faces of a body, in its order.
    virtual TevkLongList queryBodyFaces(std::int32_t body) = 0;
    ~TevkIThicknessQueryInterface() override = default;
};

}  // namespace host
