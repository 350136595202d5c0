// The picks of an automatic assignment made into pending face pairs: the meshed sheet faces among
// the mid-surfaces, each matched to the first picked solid that holds it, with the solid faces on
// its two sides.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/geomoperationprogress.h"
#include "host/api/geometry/geomtopo.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The meshed faces among the picked mid-surfaces: picked faces, and the faces of picked sheets.
host::TevkLongList meshedSheetFaces(const EntityListPointer& picks) {
    host::TevkLongList faces;
    if (picks.isNull()) {
        return faces;
    }
    for (const host::EntityReference& reference : picks->references()) {
        const host::GeomTopo piece(reference);
        if (piece.isFace()) {
            if (thickness::hasSurfaceMesh(reference)) {
                faces.push_back(host::topologyIdOf(reference));
            }
        } else if (piece.is2DBody()) {
            for (const host::GeomTopo& face : piece.getChildFaces()) {
                const auto display = host::PluginHelper::getDisplayEnityReference(face.getIGeometry());
                if (thickness::hasSurfaceMesh(display)) {
                    faces.push_back(host::topologyIdOf(face.key()));
                }
            }
        }
    }
    return faces;
}

host::TevkLongList pickedSolids(const EntityListPointer& picks) {
    host::TevkLongList solids;
    if (picks.isNull()) {
        return solids;
    }
    for (const host::EntityReference& reference : picks->references()) {
        if (host::GeomTopo(reference).is3DBody()) {
            solids.push_back(host::topologyIdOf(reference));
        }
    }
    return solids;
}

}  // namespace

Zyn::ZynResult_22_3 AutoThicknessBizlogic::prepareFacePairs(const AutoAssignData& request) {
    pendingSheetIds_.clear();
    pendingBodyIds_.clear();
    pendingFacePairs_ = {};
    const host::TevkLongList sheets = meshedSheetFaces(request.midSurfaces);
    const host::TevkLongList solids = pickedSolids(request.solids);
    const auto query = softCast<host::TevkIThicknessQueryInterface>(host::ServiceHelper::getTevkQueryTool());
    if (sheets.empty() || solids.empty() || query.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const host::SheetSolids& answer : query->querySolidsOfSheetFaces(sheets, solids)) {
        if (!answer.solids.empty()) {
            pendingSheetIds_.push_back(answer.sheetFace);
            pendingBodyIds_.push_back(answer.solids[0]);
        }
    }
    // The face pairs are found within the share of the progress the apply gave.
    const auto progress = softCast<host::ZynIGeomOperationProgressInterface>(host::getGeomOpeProgress());
    if (!progress.isNull()) {
        double start = 0.0;
        double span = 1.0;
        progress->getRange(start, span);
        progress->setRange(start, span);
    }
    auto result =
        query->queryFacePairs(pendingSheetIds_, pendingBodyIds_, request.tolerance.value, pendingFacePairs_);
    if (pendingFacePairs_.size() != pendingSheetIds_.size()) {
        pendingSheetIds_.clear();
        pendingBodyIds_.clear();
        pendingFacePairs_ = {};
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
