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
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/mesh.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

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

// The highlight call lights the glue selection in scope 0, adding to what it lights (mode 4).
constexpr std::int32_t GlueHighlightScope = 0;
constexpr std::int32_t GlueHighlightMode = 4;
constexpr std::int32_t LeastGluedDimension = 2;

bool isSheetOrSolid(const EntityReference& body) {
    const host::GeomTopo piece(body);
    return piece.isSolidBody() || piece.isSheetBody();
}

bool isShown(const EntityReference& reference) {
    return !reference.isNull() && PluginHelper::getShellVisibleCell(reference);
}

// The reference of the body a mesh was made of, or an empty one for a mesh of its own.
EntityReference relatedGeometry(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& mesh) {
    const auto body = mesh ? mesh->getGeomBody() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>();
    return body ? PluginHelper::getDisplayReference(softCast<Zyn::EOM::IEOMObjectInterface>(body))
                : EntityReference();
}

Zyn::EOM::PersistentId partIdOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part) {
    const auto persistent = softCast<Zyn::EOM::IPersistentObjectInterface>(part);
    return persistent ? persistent->getPersistentId() : Zyn::EOM::PersistentId{};
}

}  // namespace

std::optional<Zyn::EOM::PersistentId> GlueGestureHandler::meshOfBody(const EntityReference& body) {
    const auto mesh = PluginHelper::getMeshForGeometry(body);
    return mesh ? std::optional(mesh->getPersistentId()) : std::nullopt;
}

Zyn::EOM::IEOMObjectSequence GlueGestureHandler::validMeshesOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part) {
    Zyn::EOM::IEOMObjectSequence valid;
    for (const auto& object : part->getMeshBodies()) {
        const auto mesh = softCast<Zyn::EOM::IEOMMeshBodyInterface>(object);
        if (mesh && mesh->getMesh() && mesh->getMesh()->elementCount() > 0) {
            valid.push_back(object);
        }
    }
    return valid;
}

void GlueGestureHandler::highlight(const EntityReference& reference) {
    highlightEntities_.push_back(reference);
}

void GlueGestureHandler::updateGlueCandidates(const Entities& picks) {
    highlightEntities_ = Entities();
    collectGlueCandidates(picks);
    if (!highlightEntities_.empty()) {
        if (const auto display = softCast<host::ZynIDisplay3DDataManagerInterface>(
                host::ServiceHelper::getDisplayDataManager())) {
            display->highlightEntities(GlueHighlightScope, host::ConnHighlight::inst()->GlueSelectionType(),
                                       GlueHighlightMode, highlightEntities_);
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
    std::vector<Zyn::EOM::PersistentId> bodyMeshes;
    for (const auto& body : part->getGeomBodies()) {
        const EntityReference shown = PluginHelper::getDisplayReference(body);
        if (!isSheetOrSolid(shown) || !isShown(shown)) {
            continue;
        }
        picked.insert(shown);
        highlight(shown);
        if (const auto mesh = meshOfBody(shown)) {
            bodyMeshes.push_back(*mesh);
        }
    }
    for (const auto& object : validMeshesOf(part)) {
        const auto mesh = softCast<Zyn::EOM::IEOMMeshBodyInterface>(object);
        if (!mesh || mesh->getMeshDimension() < LeastGluedDimension) {
            continue;
        }
        const EntityReference shown = PluginHelper::getDisplayReference(object);
        if (!isShown(shown)) {
            continue;
        }
        highlight(shown);
        const auto id = softCast<Zyn::EOM::IPersistentObjectInterface>(mesh)->getPersistentId();
        // A body's own mesh is glued with its body.
        if (std::find(bodyMeshes.begin(), bodyMeshes.end(), id) != bodyMeshes.end()) {
            continue;
        }
        const EntityReference body = relatedGeometry(mesh);
        if (!body.isNull()) {
            picked.insert(body);
        } else {
            picked.insert(shown);
            orphanMeshes[partIdOf(part)].insert(shown);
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
            picked.insert(pick);
            highlight(pick);
        }
        if (host::SelectFilter::isMesh(pick)) {
            highlight(pick);
            const EntityReference body = relatedGeometry(PluginHelper::getMeshBody(pick));
            if (!body.isNull()) {
                picked.insert(body);
            } else {
                picked.insert(pick);
                if (const auto part = PluginHelper::getPart(pick)) {
                    orphanMeshes[partIdOf(part)].insert(pick);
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

// A mesh that lies on another mesh of the same owner shares node ids with it.
bool shareANode(const std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>>& meshes) {
    std::set<host::NodeId> seen;
    for (const auto& mesh : meshes) {
        for (const host::NodeId node : mesh->getMesh()->nodeIds()) {
            if (!seen.insert(node).second) {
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
    using MeshPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>;
    for (const auto& [part, meshes] : orphanMeshes) {
        if (meshes.size() < 2) {
            continue;
        }
        std::map<Zyn::EOM::PersistentId, std::vector<std::pair<EntityReference, MeshPointer>>> byOwner;
        for (const auto& reference : meshes) {
            const MeshPointer mesh = PluginHelper::getMeshBody(reference);
            const auto owner =
                mesh ? mesh->getOwner() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
            if (owner) {
                byOwner[softCast<Zyn::EOM::IPersistentObjectInterface>(owner)->getPersistentId()]
                    .emplace_back(reference, mesh);
            }
        }
        for (const auto& [owner, group] : byOwner) {
            std::vector<MeshPointer> groupMeshes;
            for (const auto& entry : group) {
                groupMeshes.push_back(entry.second);
            }
            if (group.size() < 2 || !shareANode(groupMeshes)) {
                continue;
            }
            bool kept = false;
            for (const auto& [reference, mesh] : group) {
                if (mesh->getMeshDimension() == LeastGluedDimension || kept) {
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
        const auto instance = PluginHelper::getPartInstancebyPart(PluginHelper::getPart(entity));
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
