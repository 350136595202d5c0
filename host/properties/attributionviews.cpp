/*
 * Answers which property applies to a piece of a geometry body or to an element of a mesh. A view
 * gathers, when it is made, the associations that name the object or its part, and for a mesh also
 * its geometry body, and builds one entry for each. A query goes through them from the newest
 * association to the oldest and gives the index of the first that has the wanted class and covers
 * the piece. The entries stay as they were built, while coverage is asked of the associations at
 * each query, so a view does not see associations made after it.
 */
#include "host/properties/attributionviews.h"

#include <algorithm>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/keys/assignment.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/properties/associationobject.h"

namespace host {
namespace {

using Zyn::EOM::AttributionEntry;
using Zyn::EOM::AttributionKind;

// The associations that name any of the objects, oldest first, each once.
std::vector<AssociationObject*> associationsNaming(const ModelStore& store,
                                                   const std::vector<ObjectId>& objects) {
    std::vector<AssociationObject*> found;
    for (const ObjectId object : objects) {
        // A mesh may have no geometry body, and its id is then `NoObject`.
        if (object == NoObject) {
            continue;
        }
        for (ModelObject* referrer : store.referrers(object, host::objectclass::Association)) {
            found.push_back(static_cast<AssociationObject*>(referrer));
        }
    }
    // An association that names two of the objects, such as a mesh and its geometry body, is found
    // twice. Sorting by id puts the repeats side by side, which `unique` needs, and sets the age
    // order that `latest` relies on.
    std::ranges::sort(found, {}, [](const AssociationObject* a) { return a->id(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

AttributionEntry entryOf(AssociationObject& association) {
    AttributionEntry entry;
    entry.association = static_cast<std::uint64_t>(association.id());
    ModelStore* store = association.store();
    ModelObject* property = store == nullptr ? nullptr : store->find(association.propertyId());
    // The entry is returned even when the property cannot be found, with only the association's id
    // set: entries and associations must keep the same indexes.
    if (property == nullptr) {
        return entry;
    }
    entry.kind = static_cast<std::uint8_t>(attributionKindOf(*property));
    entry.object = pointerTo<Zyn::EOM::IEOMObjectInterface>(property);
    // Sections and behaviors also get a handle of their own type; a material is reached through
    // `object` alone.
    if (entry.kind == static_cast<std::uint8_t>(AttributionKind::Section)) {
        entry.section = pointerTo<Zyn::EOM::IEOMSectionPropertyInterface>(property);
    } else if (entry.kind == static_cast<std::uint8_t>(AttributionKind::Behavior)) {
        entry.behavior = pointerTo<Zyn::EOM::IEOMBehaviorPropertyInterface>(property);
    }
    return entry;
}

// What both views share: the associations behind the entries, and the latest that holds.
class AttributionBase {
  protected:
    explicit AttributionBase(std::vector<AssociationObject*> associations)
        : associations_(std::move(associations)) {
        entries_.reserve(associations_.size());
        for (AssociationObject* association : associations_) {
            entries_.push_back(entryOf(*association));
        }
    }

    // The index of the newest entry of a class whose association passes the test. With sections at
    // 0 and 2 that both cover a piece, the answer is 2. The loop counts down without wrapping
    // below zero, and an empty list goes straight to `NoAttributionEntry`.
    template <class Covers>
    std::int32_t latest(std::uint8_t kind, Covers&& covers) const {
        for (std::size_t i = associations_.size(); i-- > 0;) {
            if (entries_[i].kind == kind && covers(*associations_[i])) {
                return static_cast<std::int32_t>(i);
            }
        }
        return Zyn::EOM::NoAttributionEntry;
    }

    // Not owned by the view, and in step with `entries_`: index i means the same association in
    // both.
    std::vector<AssociationObject*> associations_;
    std::vector<AttributionEntry> entries_;
};

class GeometryAttribution final
    : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMGeometryAttributionInterface>,
      AttributionBase {
  public:
    GeometryAttribution(const GeomBodyObject& body, std::vector<AssociationObject*> associations)
        : AttributionBase(std::move(associations)), body_(body.id()), part_(body.parentId()) {}

    const std::vector<AttributionEntry>& getEntries() override { return entries_; }
    std::int32_t getEntryIndex(const TopoId& piece, std::uint8_t kind) override {
        // Packed in the same way as when `piecesOf` collects faces and edges for an assignment, so
        // the numbers can be compared.
        const auto packed = static_cast<std::int64_t>(TopoKey{body_, piece}.packedPiece());
        return latest(kind, [&](const AssociationObject& a) {
            // A narrower target has no priority: a newer assignment to the whole part wins over an
            // older one to this very face.
            return a.coversWhole(body_) || a.coversWhole(part_) || a.coversPiece(body_, packed);
        });
    }

  private:
    ObjectId body_;
    ObjectId part_;
};

class MeshAttribution final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMMeshAttributionInterface>,
                              AttributionBase {
  public:
    MeshAttribution(const MeshBodyObject& mesh, std::vector<AssociationObject*> associations)
        : AttributionBase(std::move(associations)),
          mesh_(mesh.id()),
          body_(mesh.geomBodyId()),
          part_(mesh.parentId()),
          arrays_(mesh.mesh()) {}

    const std::vector<AttributionEntry>& getEntries() override { return entries_; }
    std::int32_t getEntryIndex(std::int64_t elementId, std::uint8_t kind) override {
        // A kind of zero is answered as a request for the section.
        const std::uint8_t wanted = kind == 0 ? static_cast<std::uint8_t>(AttributionKind::Section) : kind;
        return latest(wanted, [&](const AssociationObject& a) { return covers(a, elementId); });
    }

  private:
    bool covers(const AssociationObject& a, std::int64_t elementId) const {
        // An assignment to the mesh, its part or its geometry body holds for any element id, even
        // one the mesh does not have, since the id is looked up only further down.
        if (a.coversWhole(mesh_) || a.coversWhole(part_) || (body_ != NoObject && a.coversWhole(body_)) ||
            a.coversPiece(mesh_, elementId)) {
            return true;
        }
        if (body_ == NoObject || arrays_ == nullptr) {
            return false;
        }
        const auto element = arrays_->elementIndex(static_cast<ElementId>(elementId));
        if (!element) {
            return false;
        }
        // An element also takes what is assigned to the body's faces it belongs to, and one face
        // is enough: for an element on faces 3 and 8, a section on face 8 alone covers it.
        return std::ranges::any_of(arrays_->facesOfElement(*element), [&](std::uint32_t face) {
            return a.coversPiece(body_, TopoKey{body_, TopoId::face(face)}.packedPiece());
        });
    }

    ObjectId mesh_;
    ObjectId body_;
    ObjectId part_;
    MeshPtr arrays_;
};

}  // namespace

// The class is told by the interface the object offers, tested in this order, so the first match
// decides. `None` makes `assignAll` leave the property unassigned.
AttributionKind attributionKindOf(ModelObject& property) {
    if (pointerTo<Zyn::EOM::IMaterialInterface>(&property)) {
        return AttributionKind::Material;
    }
    if (pointerTo<Zyn::EOM::ISectionPropertyInterface>(&property)) {
        return AttributionKind::Section;
    }
    if (pointerTo<Zyn::EOM::IBehaviorPropertyInterface>(&property)) {
        return AttributionKind::Behavior;
    }
    return AttributionKind::None;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> geometryAttributionOf(GeomBodyObject& body) {
    ModelStore* store = body.store();
    // A body that belongs to no store has no associations to look up and gets a null handle, not
    // an empty view.
    if (store == nullptr) {
        return {};
    }
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface>(
        new GeometryAttribution(body, associationsNaming(*store, {body.id(), body.parentId()})));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> meshAttributionOf(MeshBodyObject& mesh) {
    ModelStore* store = mesh.store();
    if (store == nullptr) {
        return {};
    }
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface>(new MeshAttribution(
        mesh, associationsNaming(*store, {mesh.id(), mesh.parentId(), mesh.geomBodyId()})));
}

// The body objects answer their attributions with the views of this area.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> GeomBodyObject::getGeometryAttribution() {
    // Builds a new view at each call, so the caller gets the associations as they stand at that
    // moment.
    return geometryAttributionOf(*this);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> GeomBodyObject::getMeshAttribution(
    std::int32_t mode) {
    (void)mode;
    return {};
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> MeshBodyObject::getGeometryAttribution() {
    return {};
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> MeshBodyObject::getMeshAttribution(
    std::int32_t mode) {
    (void)mode;
    return meshAttributionOf(*this);
}

}  // namespace host
