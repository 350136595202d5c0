#pragma once
// The geometry kernel's modify tool, as the auto-thickness tool asks it (`getTevkModifyTool`): a new
// sheet body through the nodes of a meshed sheet moved along their normals, the surface on one side
// of the sheet's shell.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/geometry/thicknessqueries.h"

namespace host {

class TevkIModifyToolInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.TevkIModifyTool",
                                                        {0x2c7e5a91d3b84f06, 0x8e1f4b6d2a9c5037}};

    // A facet sheet over the shell elements of the mesh of the face `sheet` (a topology id), each
    // node moved by its distance along its normal (of any length but none): `points` are the
    // nodes' positions, matched to the mesh's nodes where they stand, and `normals` and `distances`
    // belong to them in the same order. The new body joins the part of the body `partBody` (a
    // topology id; 0 for the sheet's own part). `body` receives the new body's topology id and
    // `faces` the number of its faces. Failure, and nothing made, for a face without a shell mesh,
    // lists of unequal length or empty, a point at no node of the mesh, a node without its point,
    // a normal without length, or moved nodes that make an element without area.
    virtual Zyn::ZynResult_22_3 buildSheetThroughOffsetNodes(std::int32_t partBody, std::int32_t sheet,
                                                             const PointSequence& points,
                                                             const PointSequence& normals,
                                                             const Zyn::ZynSequence<double>& distances,
                                                             std::int32_t& body, std::int32_t& faces) = 0;
};

// The modify tool of the live host's geometry kernel.
Zyn::ZynIService getTevkModifyTool();

}  // namespace host
