// The material and section assignments that already reach a body that is to become a panel.

#include <algorithm>
#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/loads.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Zyn::EOM::AssociationKind;
using Zyn::EOM::AssociationSubKind;
using ObjectPointer = CompositeBizLogicSS::ObjectPointer;
using Candidates = std::set<ObjectPointer, host::EOMCompare>;

// The associations of the object and of its application regions.
void addAssociationsOf(const ObjectPointer& object, Candidates& candidates) {
    for (const auto& association : object->getReferencingObjects(host::objectclass::Association)) {
        candidates.insert(association);
    }
    for (const auto& region : object->getReferencingObjects(host::objectclass::ApplicationRegion)) {
        if (region) {
            for (const auto& association : region->getReferencingObjects(host::objectclass::Association)) {
                candidates.insert(association);
            }
        }
    }
}

bool assigns(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>& association,
             const icu::UnicodeString& typeName) {
    const auto property = association->getProperty();
    return property && property->getTypeName() == typeName;
}

// Whether the targets of the association reach the body as the association's kind says.
bool reachesBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>& association,
                 const ObjectPointer& firstMesh) {
    const auto targets = association->getTargets();
    switch (static_cast<AssociationKind>(association->getKind())) {
        case AssociationKind::MeshBody:
        case AssociationKind::GeomBody:
            return association->getSubKind() == static_cast<std::int32_t>(AssociationSubKind::Surfaces);
        case AssociationKind::Pieces:
            return std::any_of(targets.begin(), targets.end(), [](const host::EntityReference& target) {
                return host::GeomTopo(target).isFace();
            });
        case AssociationKind::Elements:
            // Only the shell elements of the body's first mesh count.
            return firstMesh &&
                   std::any_of(targets.begin(), targets.end(), [&](const host::EntityReference& target) {
                       const auto mesh = host::PluginHelper::getMeshBody(target);
                       return host::SelectFilter::is2DElement(target) && mesh &&
                              firstMesh->isSame(ObjectPointer(mesh));
                   });
        default:
            return false;
    }
}

}  // namespace

void CompositeBizLogicSS::collectBodyAssociations(const ObjectPointer& body, Associations& associations,
                                                  const icu::UnicodeString& typeName) {
    if (!body) {
        return;
    }
    Candidates candidates;
    addAssociationsOf(body, candidates);
    ObjectPointer firstMesh;
    if (const auto geomBody = softCast<Zyn::EOM::IEOMGeomBodyInterface>(body)) {
        const auto meshes = geomBody->getMeshBodies();
        if (!meshes.empty()) {
            firstMesh = meshes[0];
            addAssociationsOf(firstMesh, candidates);
        }
    }
    const bool material = typeName == host::objectclass::LineIsoMaterial;
    for (const auto& candidate : candidates) {
        const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(candidate);
        if (association && (material || reachesBody(association, firstMesh)) &&
            assigns(association, typeName)) {
            associations.push_back(association);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
