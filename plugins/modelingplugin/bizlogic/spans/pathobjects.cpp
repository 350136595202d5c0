/*
 * Resolves picked references into the geometry and mesh objects that geometry code works on. Both
 * functions get geometry through GeomTopo and drop a reference that resolves to nothing, so a
 * result can be shorter than its input and positions need not match.
 */
#include "plugins/modelingplugin/bizlogic/spans/pathobjects.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

void collectPathObjects(const host::EntityReferenceSequence& references,
                        host::GeometryObjectSequence& geometries, host::MeshObjectSequence& meshes) {
    // Emptied before the root manager is checked, so a call that returns early leaves no objects
    // from a previous one.
    geometries = {};
    meshes = {};
    const auto root = host::ServiceHelper::getRootManager();
    if (root.isNull()) {
        return;
    }
    for (const host::EntityReference& reference : references) {
        // Geometry is tried first and ends the turn, so one reference never lands in both
        // sequences.
        if (auto geometry = host::GeomTopo(reference).getIGeometry(); !geometry.isNull()) {
            geometries.push_back(geometry);
            continue;
        }
        if (auto mesh = softCast<Zyn::EOM::IEOMMeshBodyInterface>(root->findObject(reference.objectId()));
            !mesh.isNull()) {
            meshes.push_back(mesh);
        }
    }
}

host::GeometryObjectSequence collectGeometries(const host::EntityReferenceSequence& references) {
    host::GeometryObjectSequence geometries;
    for (const host::EntityReference& reference : references) {
        // Tested before resolving, so a reference of another kind is left out even if it has
        // geometry.
        if (!host::SelectFilter::isEdge(reference) && !host::SelectFilter::isFace(reference)) {
            continue;
        }
        if (auto geometry = host::GeomTopo(reference).getIGeometry(); !geometry.isNull()) {
            geometries.push_back(geometry);
        }
    }
    return geometries;
}

}  // namespace drovek::vorla::plugin::modeling
