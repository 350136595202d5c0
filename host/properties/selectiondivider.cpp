// Picked references sorted for an assignment, element selections turned back into references, and
// the wording of an assignment's result.

#include <unicode/unistr.h>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/messages/localstr.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/selection/selectfilter.h"
#include "host/base/liveparts.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

constexpr const char* SuccessKey = "MSG_PROPERTY_ASSIGNED";

// The model object of the entity a reference names (a part's, an instance's), or null.
ModelObject* modelObjectNamed(const EntityReference& reference) {
    const auto entity = ServiceHelper::getRootManager()->getEntity(reference);
    // A null object and an entity that is not a link both end as a null cast, so callers have one
    // failure to test.
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
    return link == nullptr ? nullptr : link->modelObject();
}

// Yields the part itself when the model object is one, and otherwise the part behind an instance,
// so picking either adds the same kind of entry. The result is null when the object is neither.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> partNamed(const EntityReference& reference) {
    ModelObject* object = modelObjectNamed(reference);
    auto part = pointerTo<Zyn::EOM::IEOMPartInterface>(object);
    if (part.isNull()) {
        const auto instance = pointerTo<Zyn::EOM::IEOMInstanceInterface>(object);
        if (!instance.isNull()) {
            part = instance->getPart();
        }
    }
    return part;
}

}  // namespace

SelectionDivider::SelectionDivider(
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selection) {
    if (!selection.isNull()) {
        for (const EntityReference& reference : selection->references()) {
            add(reference);
        }
    }
}

SelectionDivider::SelectionDivider(const EntityReferenceSequence& selection) {
    for (const EntityReference& reference : selection) {
        add(reference);
    }
}

// Files a reference under one kind at most. The tests run in order, and a kind that claims a
// reference returns even when its object cannot be found, so a part that is gone is dropped and
// not tried as geometry.
void SelectionDivider::add(const EntityReference& reference) {
    if (SelectFilter::isPart(reference) || SelectFilter::isPartInstance(reference)) {
        if (auto part = partNamed(reference); !part.isNull()) {
            parts_.push_back(part);
        }
        return;
    }
    if (const auto key = topoKeyOf(reference)) {
        // A whole body needs its live object and is dropped without one; a face or an edge is kept
        // by its key alone, with no lookup here. Any other topology key adds nothing.
        if (key->id.isBody()) {
            auto body = pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(LiveParts::store().find(key->body));
            if (!body.isNull()) {
                bodies_.push_back(body);
            }
        } else if (key->id.isFace() || key->id.isEdge()) {
            geometries_.push_back(GeomTopo(*key));
        }
        return;
    }
    if (SelectFilter::isMesh(reference)) {
        auto mesh = pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(LiveParts::store().find(reference.objectId()));
        if (!mesh.isNull()) {
            meshes_.push_back(mesh);
        }
        return;
    }
    const auto item = meshItemOf(reference);
    // Of the items inside a mesh only elements are kept; the other kinds are ignored.
    if (item && item->kind == MeshItemKind::Element) {
        auto mesh = pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(LiveParts::store().find(item->meshBody));
        if (!mesh.isNull()) {
            // Ids are grouped under their mesh body, and the null test above keeps a null mesh
            // from becoming a key.
            elements_[mesh].push_back(static_cast<std::uint64_t>(item->id));
        }
    }
}

MeshBodyIdMap SelectionDivider::getElementIds(bool withMeshes) const {
    // The whole meshes are spread out into a copy, so the picked elements held here stay as they
    // were and the call can be repeated with either flag.
    MeshBodyIdMap elements = elements_;
    if (!withMeshes) {
        return elements;
    }
    for (const auto& mesh : meshes_) {
        // Elements picked one by one in the same mesh stay ahead of the full list, and repeats are
        // kept: with elements 1, 2 and 3 in the mesh and 2 also picked, 2 is listed twice.
        auto& ids = elements[mesh];
        for (const ElementId id : mesh->getMesh()->elementIds()) {
            ids.push_back(static_cast<std::uint64_t>(id));
        }
    }
    return elements;
}

void SelectionMakeup::add(const MeshBodyIdMap& elements, bool merge) {
    // Without merging, earlier references go first, so an empty map then leaves an empty result.
    if (!merge) {
        references_ = {};
    }
    for (const auto& [mesh, ids] : elements) {
        ModelObject* object = modelObjectOf(mesh);
        // A reference is built from the model object's id, so a mesh without such an object
        // contributes none of its elements.
        if (object == nullptr) {
            continue;
        }
        const int dimension = mesh->getMeshDimension();
        for (const std::uint64_t id : ids) {
            references_.push_back(elementReference(object->id(), static_cast<ElementId>(id), dimension));
        }
    }
}

icu::UnicodeString AssignPropertyMessageHelper::getSuccessMessage(
    const EntityReference& property,
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& targets) {
    const auto entity = ServiceHelper::getRootManager()->getEntity(property);
    // A property that cannot be found still gets a message, under a general name, and null targets
    // count as zero.
    const icu::UnicodeString name = entity.isNull() ? icu::UnicodeString(u"Property") : entity->getName();
    const std::size_t count = targets.isNull() ? 0 : targets->count();
    return LocalStr(SuccessKey).format(name, icu::UnicodeString::fromUTF8(std::to_string(count))).getUStr();
}

}  // namespace host
