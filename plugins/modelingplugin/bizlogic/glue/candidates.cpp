// The glue candidates: what of the picks can be glued, what the view highlights meanwhile, and the
// groups of candidates that share their top-level instance.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/displayhelp.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/mesh.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/guidcompare.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickinstance.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using host::EntityReference;

// Whether an assembly instance places a sub-assembly. The model's own assembly is shown as an
// assembly instance too, but nothing places it (it is its own instance): the top instances are
// those it holds.
bool placesAnAssembly(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(entity);
    if (!instance) {
        return false;
    }
    const auto placed = instance->getReferencedObject();
    return placed && !placed->isSame(softCast<Zyn::EOM::IEOMObjectInterface>(instance));
}
using host::PluginHelper;

constexpr std::int32_t LeastGluedDimension = 2;

// The reference of the body a mesh was made of, named on the instance the mesh is taken on, or an
// empty one for a mesh of its own.
EntityReference relatedGeometry(const EntityReference& mesh, const PickInstancePointer& instance) {
    const EntityReference body =
        PluginHelper::getDisplayEnityReference(PluginHelper::getMeshRelatedGeometry(mesh));
    return body.isNull() || !instance ? body : PluginHelper::getReferenceOnInstance(body, instance);
}

Zyn::EOM::PersistentId persistentIdOf(const Zyn::ZynIService& object) {
    const auto persistent = softCast<Zyn::EOM::IPersistentObjectInterface>(object);
    return persistent ? persistent->getPersistentId() : Zyn::EOM::PersistentId{};
}

}  // namespace

std::optional<Zyn::EOM::PersistentId> GlueGestureHandler::meshOfBody(const host::GeomTopo& body) {
    host::ContinuousMeshPointer mesh;
    if (body.has2DMesh()) {
        mesh = body.get2DConMesh();
    } else if (body.has3DMesh()) {
        mesh = body.get3DConMesh();
    }
    return mesh ? std::optional(persistentIdOf(Zyn::ZynIService(mesh.target()))) : std::nullopt;
}

host::ContinuousMeshPointer GlueGestureHandler::continuousMeshOf(const Zyn::ZynIService& mesh) {
    if (const auto feMesh = softCast<Zyn::PersistenceFW::CAEData::IFEMeshInterface>(mesh)) {
        if (auto held = feMesh->getContinuousMesh()) {
            return held;
        }
    }
    return softCast<host::IContinuousMeshInterface>(mesh);
}

void GlueGestureHandler::highlight(const EntityReference& reference) {
    highlightEntities_.push_back(reference);
}

void GlueGestureHandler::substituteRepresentation(EntityReference& reference) {
    const Zyn::ZynIService stored = host::ServiceHelper::getRootManager()->findObject(reference.objectId());
    const auto object = PluginHelper::pfwObject2EOMObject(stored);
    if (!object || object->getTypeName() != icu::UnicodeString(host::objectclass::Part)) {
        return;
    }
    const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object);
    const Zyn::EOM::IEOMObjectSequence objects = part ? part->getObjects() : Zyn::EOM::IEOMObjectSequence();
    if (objects.empty()) {
        return;
    }
    const auto standing = objects[0]->getPersistentObject();
    if (!standing || standing->getPersistentId() == persistentIdOf(stored)) {
        return;
    }
    const EntityReference shown = PluginHelper::getDisplayReference(objects[0]);
    if (!shown.isNull()) {
        reference =
            EntityReference(reference.typeId(), shown.objectId(), reference.subId(), reference.service());
    }
}

void GlueGestureHandler::updateGlueCandidates(const Entities& picks) {
    highlightEntities_ = Entities();
    collectGlueCandidates(picks);
    if (!highlightEntities_.empty()) {
        if (const auto display = softCast<host::ZynIDisplay3DDataManagerInterface>(
                host::ServiceHelper::getDisplayDataManager())) {
            display->highlightEntities(gluehighlight::Scope, host::ConnHighlight::inst()->GlueSelectionType(),
                                       gluehighlight::Mode, highlightEntities_);
        }
    }
    const Entities candidates(glueCandidates_.begin(), glueCandidates_.end());
    const InstanceGroups groups = groupByTopInstance(candidates);
    if (!groups.empty()) {
        glueReadyState_ = gluestate::Ready;
    }
    std::size_t grouped = 0;
    for (const auto& [instance, members] : groups) {
        grouped += members.size();
    }
    if (glueCandidates_.size() > 1 && grouped != glueCandidates_.size()) {
        warningMessageIds_.insert(gluemsg::NoPartner);
    }
}

void GlueGestureHandler::collectOfPartInstance(const EntityReference& pick, ReferenceSet& picked,
                                               OrphanMeshes& orphanMeshes) {
    const auto part = PluginHelper::getPartbyPartInstanceRef(pick);
    if (!part) {
        return;
    }
    // The part's objects as this instance shows them: a further placing shows them where it places
    // the part, and they are glued there.
    const PickInstancePointer placing = instanceOfPick(pick);
    const auto onPlacing = [&placing](const EntityReference& shown) {
        return PluginHelper::getReferenceOnInstance(shown, placing);
    };
    std::vector<Zyn::EOM::PersistentId> bodyMeshes;
    for (const auto& body : PluginHelper::getBodiesofPart(part)) {
        const host::GeomTopo piece(softCast<Zyn::EOM::IEOMGeomBodyInterface>(body));
        if (piece.tryGetBodyDimension() < LeastGluedDimension) {
            continue;
        }
        EntityReference shown = onPlacing(PluginHelper::getDisplayReference(body));
        if (!host::DisplayHelp::isDisplay(shown)) {
            continue;
        }
        picked.insert(shown);
        substituteRepresentation(shown);
        highlight(shown);
        if (const auto mesh = meshOfBody(piece)) {
            bodyMeshes.push_back(*mesh);
        }
    }
    for (const auto& object : PluginHelper::getValidMeshesofPart(part)) {
        const auto mesh = softCast<Zyn::EOM::IEOMMeshBodyInterface>(object);
        if (!mesh || mesh->getMeshDimension() < LeastGluedDimension) {
            continue;
        }
        EntityReference shown =
            onPlacing(PluginHelper::pfwRefToDispRef(PluginHelper::getDisplayReference(object)));
        if (!host::DisplayHelp::isDisplay(shown)) {
            continue;
        }
        substituteRepresentation(shown);
        highlight(shown);
        // A body's own mesh is glued with its body: the continuous mesh it stands for is the body's.
        const auto piece = continuousMeshOf(Zyn::ZynIService(object.target()));
        const auto id = persistentIdOf(Zyn::ZynIService(piece.target()));
        if (std::find(bodyMeshes.begin(), bodyMeshes.end(), id) != bodyMeshes.end() ||
            !host::DisplayHelp::isDisplay(shown)) {
            continue;
        }
        const EntityReference body = relatedGeometry(shown, placing);
        if (!body.isNull()) {
            picked.insert(body);
        } else {
            picked.insert(shown);
            orphanMeshes[persistentIdOf(Zyn::ZynIService(part.target()))].insert(shown);
        }
    }
}

void GlueGestureHandler::collectGlueCandidates(const Entities& picks) {
    ReferenceSet picked;
    OrphanMeshes orphanMeshes;
    for (const auto& pick : picks) {
        if (host::SelectFilter::isPartInstance(pick)) {
            collectOfPartInstance(pick, picked, orphanMeshes);
            continue;
        }
        if (host::SelectFilter::isBody(pick)) {
            // A body named by its part (a click in the view, the part's node in the browser) is
            // the body that stands for the part, the candidate its instance brings too: a body
            // picked both ways must not be glued to itself.
            EntityReference body = pick;
            substituteRepresentation(body);
            picked.insert(body);
            highlight(body);
        }
        if (host::SelectFilter::isMesh(pick)) {
            EntityReference lit = pick;
            substituteRepresentation(lit);
            highlight(lit);
            const EntityReference body = relatedGeometry(pick, instanceOfPick(pick));
            if (!body.isNull()) {
                picked.insert(body);
            } else {
                picked.insert(pick);
                if (const auto part = PluginHelper::getPart(pick)) {
                    orphanMeshes[persistentIdOf(Zyn::ZynIService(part.target()))].insert(pick);
                }
            }
        }
    }
    keepOneOfOverlappingMeshes(orphanMeshes, picked);
    for (const auto& entry : picked) {
        if (sectionHelper_.checking(entry)) {
            glueCandidates_.insert(entry);
        } else {
            warningMessageIds_.insert(gluemsg::SectionRefused);
        }
    }
}

namespace {

using MeshPointer = host::ContinuousMeshPointer;

// Meshes of one owner that lie on each other share a node id.
bool shareAnIdentifier(const std::vector<std::pair<EntityReference, MeshPointer>>& meshes) {
    std::set<std::uint64_t> seen;
    for (const auto& entry : meshes) {
        for (const std::uint64_t id : entry.second->getIdentifiers()) {
            if (!seen.insert(id).second) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Meshes of one owner that overlap keep one candidate among them: the first that is not a shell
// mesh (a shell mesh over another mesh is its skin).
void GlueGestureHandler::keepOneOfOverlappingMeshes(const OrphanMeshes& orphanMeshes, ReferenceSet& picked) {
    for (const auto& [part, meshes] : orphanMeshes) {
        if (meshes.size() < 2) {
            continue;
        }
        std::map<Zyn::EOM::PersistentId, std::vector<std::pair<EntityReference, MeshPointer>>, GUIDCompare>
            byOwner;
        for (const auto& reference : meshes) {
            const auto mesh = continuousMeshOf(PluginHelper::getPFWObject(
                softCast<Zyn::EOM::IEOMObjectInterface>(PluginHelper::getMeshBody(reference))));
            const auto owner =
                mesh ? mesh->getOwnerObject() : Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>();
            if (owner) {
                byOwner[owner->getPersistentId()].emplace_back(reference, mesh);
            }
        }
        for (const auto& [owner, group] : byOwner) {
            if (group.size() < 2 || !shareAnIdentifier(group)) {
                continue;
            }
            bool kept = false;
            for (const auto& [reference, mesh] : group) {
                if (mesh->getKind() == host::meshkind::Shells || kept) {
                    picked.erase(reference);
                } else {
                    kept = true;
                }
            }
        }
    }
}

GlueGestureHandler::InstanceGroups GlueGestureHandler::groupByTopInstance(const Entities& entities) {
    InstanceGroups groups;
    for (const auto& entity : entities) {
        const EntityPointer top = getTopInstance(entity);
        if (top) {
            groups[top->getEntityReference()].insert(entity);
        }
    }
    std::erase_if(groups, [](const auto& group) { return group.second.size() < 2; });
    return groups;
}

GlueGestureHandler::EntityPointer GlueGestureHandler::getTopInstance(const EntityReference& entity) {
    EntityPointer found;
    if (host::SelectFilter::isPartInstance(entity)) {
        found = host::ServiceHelper::getRootManager()->getEntity(entity);
    } else if (host::SelectFilter::isBody(entity) || host::SelectFilter::isMesh(entity)) {
        // A body picked on a further instance of its part lies in that instance.
        const auto instance = instanceOfPick(entity);
        found = softCast<appfw::IEntityInterface>(
            PluginHelper::pfwObject2EOMObject(Zyn::ZynIService(instance.target())));
    }
    while (found) {
        const EntityPointer parent = found->getParent();
        if (!parent || !host::SelectFilter::isAssemblyInstance(parent->getEntityReference()) ||
            !placesAnAssembly(parent)) {
            break;
        }
        found = parent;
    }
    return found;
}

}  // namespace drovek::vorla::plugin::modeling
