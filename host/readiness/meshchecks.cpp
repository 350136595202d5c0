/*
 * Four checks walk the parts of a CheckScope and report what is wrong with their meshes: parts
 * with geometry but no mesh, geometry that no mesh body refers to, parts with neither, and mesh
 * bodies with folded or distorted elements. The first and third split the meshless parts between
 * them, so one run state never earns a part both codes. Element counts come from the summaries
 * that AECacheForAR keeps, so they are as fresh as that cache.
 */
#include "host/api/readiness/meshchecks.h"

#include "host/api/keys/parts.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"
#include "host/readiness/checkscope.h"

namespace host {
namespace {

bool hasMesh(const ModelObject& part) {
    return !childrenOfClass(part, objectclass::MeshBody).empty();
}

}  // namespace

NonExistentMeshCheck::NonExistentMeshCheck()
    : ReadinessCheck("NonExistentMeshCheck", {offense::MeshMissing}) {}

void NonExistentMeshCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        // A part with neither mesh nor geometry is left to EmptyModelObjectCheck.
        if (!hasMesh(*part) && !childrenOfClass(*part, objectclass::GeomBody).empty()) {
            scope.report(offense::MeshMissing, *part);
        }
    }
}

UnmeshedGeometryCheck::UnmeshedGeometryCheck()
    : ReadinessCheck("UnmeshedGeometryCheck", {offense::GeometryUnmeshed}) {}

void UnmeshedGeometryCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        for (ModelObject* body : childrenOfClass(*part, objectclass::GeomBody)) {
            // The test is per body: a part with a mesh and two geometry bodies, one of them
            // without a referring mesh body, passes NonExistentMeshCheck, yet that one body is
            // reported here.
            if (scope.store().referrers(body->id(), objectclass::MeshBody).empty()) {
                scope.report(offense::GeometryUnmeshed, *body);
            }
        }
    }
}

EmptyModelObjectCheck::EmptyModelObjectCheck()
    : ReadinessCheck("EmptyModelObjectCheck", {offense::ObjectEmpty}) {}

void EmptyModelObjectCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        if (!hasMesh(*part) && childrenOfClass(*part, objectclass::GeomBody).empty()) {
            scope.report(offense::ObjectEmpty, *part);
        }
    }
}

ElementQualityCheck::ElementQualityCheck()
    : ReadinessCheck("ElementQualityCheck", {offense::ElementFolded, offense::ElementDistorted}) {}

void ElementQualityCheck::examine(CheckScope& scope) {
    for (PartObject* part : scope.parts()) {
        for (ModelObject* meshBody : childrenOfClass(*part, objectclass::MeshBody)) {
            const auto& summary =
                AECacheForAR::instance()->summaryOf(pointerTo<Zyn::EOM::IEOMObjectInterface>(meshBody));
            // There is one report per code and body, not per element: 3 folded and 2 distorted
            // elements give two reports.
            if (summary.folded > 0) {
                scope.report(offense::ElementFolded, *meshBody);
            }
            if (summary.distorted > 0) {
                scope.report(offense::ElementDistorted, *meshBody);
            }
        }
    }
}

}  // namespace host
