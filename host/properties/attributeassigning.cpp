/*
 * Turns requests to assign or unassign materials, sections, behaviors and beams into edits of
 * associations, each with a record for undo and redo. Targets are first resolved to live model
 * objects and grouped by part and sort; each group is then weighed against the other properties of
 * the same class in that part and joined to the property's own association there. Edits to an
 * association that already stands go through `change`, which records what differs and takes out an
 * association left without targets. A new association is created, placed and filled before its
 * observers hear of it. Records keep ids, not pointers, and look the objects up again when they
 * are used.
 */
#include "host/api/properties/attributeassigning.h"

#include <algorithm>
#include <map>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/attributions.h"
#include "host/base/liveparts.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/classcast.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/properties/associationobject.h"
#include "host/properties/attributionviews.h"
#include "host/properties/propertyobjects.h"

namespace host {
namespace {

using Zyn::EOM::AssociationKind;
using Zyn::EOM::AssociationPlacement;
using Zyn::EOM::AssociationSubKind;
using Zyn::EOM::AttributionKind;

// Where targets go: the part whose association holds them, and what sort of target they are.
struct Spot {
    ObjectId part = NoObject;
    AssociationPlacement placement;
    // Orders spots by part and then by placement, so that a spot can be a map key and a request's
    // groups are handled in a fixed order.
    auto operator<=>(const Spot&) const = default;
};
using PlacedTargets = std::map<Spot, AssociationTargets>;

// An association's entity comes with its model object.
const bool Registered =
    EntityKinds::addModelObjectClass(host::entitytype::Association, host::objectclass::Association);

// The kind a beam's associations have: beams are neither materials nor sections.
constexpr auto BeamKind = static_cast<std::int32_t>(AttributionKind::Behavior) + 1;

// The live model object behind a handle, or null, which callers take as a target or property to
// pass over. A handle may stand for the object itself or for its entity; an entity is swapped for
// the object it links to, so both lead to the same id. An entity that links to nothing stays as it
// is.
ModelObject* objectOf(Zyn::ZynIServiceInterface* service) {
    ModelObject* object = modelObjectOf(service);
    if (auto* link = classCast<EntityLink>(object); link != nullptr && link->modelObject() != nullptr) {
        object = link->modelObject();
    }
    // Tested after the swap, so the presence of the linked object counts and not that of its
    // entity.
    return object != nullptr && object->live() ? object : nullptr;
}

// The part a target belongs to: a part is its own, a body or mesh its parent's.
ObjectId partOf(const ModelObject& target) {
    return target.typeKey() == host::objectclass::Part ? target.id() : target.parentId();
}

// Reads a mesh dimension as the enumerator of the same number. That works only from Lines to
// Solids, so a number outside this range becomes Mixed instead of a value the enumeration does not
// name.
AssociationSubKind dimensionOf(std::int32_t dimension) {
    constexpr auto Lowest = static_cast<std::int32_t>(AssociationSubKind::Lines);
    constexpr auto Highest = static_cast<std::int32_t>(AssociationSubKind::Solids);
    return dimension >= Lowest && dimension <= Highest ? static_cast<AssociationSubKind>(dimension)
                                                       : AssociationSubKind::Mixed;
}

// The sub-kind that fits the shape of a geometry body. A body without geometry and a point body
// both count as Mixed.
AssociationSubKind dimensionOf(const BodyGeometryPtr& geometry) {
    if (geometry == nullptr) {
        return AssociationSubKind::Mixed;
    }
    switch (geometry->kind()) {
        case BodyKind::Solid:
            return AssociationSubKind::Solids;
        case BodyKind::Sheet:
            return AssociationSubKind::Surfaces;
        case BodyKind::Wire:
            return AssociationSubKind::Lines;
        case BodyKind::Point:
            break;
    }
    return AssociationSubKind::Mixed;
}

// What a whole target is: a part, a geometry body or a mesh body, with its dimension.
AssociationPlacement wholePlacement(ModelObject& target) {
    // The dimension becomes part of the spot, so a solid and a sheet body of one part that get the
    // same property end up in two associations of it.
    if (auto* body = classCast<GeomBodyObject>(&target)) {
        return {AssociationKind::GeomBody, dimensionOf(body->geometry())};
    }
    if (auto* mesh = classCast<MeshBodyObject>(&target)) {
        return {AssociationKind::MeshBody, dimensionOf(mesh->getMeshDimension())};
    }
    // Whatever is neither a geometry body nor a mesh body is placed as a part.
    return {AssociationKind::Part, AssociationSubKind::Mixed};
}

// The undo record of one edit to one association. It is made after the edit, so the state after it
// is read from the association itself, while the caller hands in the state before. The two flags
// say which way targets went: with faces 1 and 2 before and only face 2 after, `removes_` is true
// and `adds_` is false.
class AssociationChange final : public IURAssign {
  public:
    // Members are initialized in the order they are declared, so both flags are worked out from
    // `before` while it is still whole; `before_`, which moves it away, has to stay declared below
    // them.
    AssociationChange(const AssociationObject& association, AssociationState before)
        : association_(association.id()),
          property_(association.propertyId()),
          adds_(!coversAll(before, association.values())),
          removes_(!coversAll(association.values(), before)),
          before_(std::move(before)),
          after_(association.values()) {}

    void redo() override { apply(after_, true); }
    void undo() override { apply(before_, false); }
    void collectUnassigned(Zyn::EOM::IEOMObjectSequence& objects) override {
        // While the edit stands, the property lost targets if the edit removed some. Once it is
        // undone, the property lost them if the edit had added some: undoing the assignment of a
        // face reports the property here.
        if (done_ ? removes_ : adds_) {
            appendProperty(objects);
        }
    }
    void collectAssigned(Zyn::EOM::IEOMObjectSequence& objects) override {
        // The mirror of the test above: an undone removal gives targets back, so it counts as an
        // assignment.
        if (done_ ? adds_ : removes_) {
            appendProperty(objects);
        }
    }
    Zyn::EOM::IEOMObjectSequence getObjectsToGenerate() override {
        Zyn::EOM::IEOMObjectSequence objects;
        // Only a beam's change names its property here. The state after the edit can be asked even
        // when the edit took the last target, since the property stays in it.
        if (after_.attribution == BeamKind && after_.property != NoObject) {
            appendProperty(objects);
        }
        return objects;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> getAssociation() override {
        // The association may have left the model through `removeIfEmpty` since the record was
        // made, so it is looked up by id with `findAny` at each call.
        return pointerTo<Zyn::EOM::IEOMAssociationInterface>(LiveParts::store().findAny(association_));
    }
    // From here on, undo and redo leave the association as it is.
    void onRemove() override { removed_ = true; }

  private:
    void apply(const AssociationState& state, bool done) {
        // Set ahead of the early return, so the two collect methods answer for the right direction
        // even when the association is no longer written to.
        done_ = done;
        if (removed_) {
            return;
        }
        if (auto* association = classCast<AssociationObject>(LiveParts::store().findAny(association_))) {
            // This puts back targets only. Nothing in the record moves the association or its
            // entity into or out of the model.
            association->restoreTargets(state);
        }
    }
    void appendProperty(Zyn::EOM::IEOMObjectSequence& objects) const {
        auto property = pointerTo<Zyn::EOM::IEOMObjectInterface>(LiveParts::store().findAny(property_));
        // A property the store cannot find is left out, so the sequence receives no null handles
        // from here.
        if (!property.isNull()) {
            objects.push_back(property);
        }
    }

    // What the walks over a command's records read (the association, its property and which way
    // the change went) sits at the front, in the record's first cache line; the states it moves
    // between come after, read only when it is undone or redone.
    ObjectId association_;
    ObjectId property_;
    bool adds_;
    bool removes_;
    // The edit has already been applied when the record is made, so it starts on the done side.
    bool done_ = true;
    bool removed_ = false;
    AssociationState before_;
    AssociationState after_;
};

// Takes an association that lost its last target out of the model with its entity. Its observers
// hear of it once it has gone, as they do when an undo or a redo takes it away.
void removeIfEmpty(AssociationObject& association) {
    if (association.hasTargets()) {
        return;
    }
    ModelStore& store = LiveParts::store();
    // Looked up while the association is still in the model. The pointer is used again after both
    // removals, for the notice to the observers, so the code counts on a removed object staying in
    // memory.
    ModelObject* entity = entityOf(association);
    if (entity != nullptr) {
        store.remove(*entity);
    }
    store.remove(association);
    if (entity != nullptr) {
        entityops::notify(*entity, ChangeKind::Removed);
    }
}

// Applies one edit to an association and records it if it made a difference. The edit is any
// callable that takes the association. It may leave the association without targets; the
// association is then out of the model when this returns, though callers still read its id and
// placement afterwards.
template <class Change>
void change(AssociationObject& association, URAssignRecords& records, Change&& apply) {
    // A copy, not a reference: `values` hands out the association's own state, which the edit is
    // about to replace.
    AssociationState before = association.values();
    apply(association);
    // An edit that changes nothing, such as adding faces already held, leaves no record and so no
    // empty step to undo.
    if (sameState(before, association.values())) {
        return;
    }
    // Recorded before the association can be removed, so the record reads the property and the
    // state just as the edit left them.
    records.push_back(std::make_shared<AssociationChange>(association, std::move(before)));
    removeIfEmpty(association);
}

// Takes `taken` out of `targets`. With pieces 1, 2 and 3 of a body in `targets` and piece 2 in
// `taken`, pieces 1 and 3 remain. Neither list needs to be sorted, at the price of one walk
// through the taken ids for each piece held.
void subtract(AssociationTargets& targets, const AssociationTargets& taken) {
    for (const ObjectId whole : taken.wholes) {
        targets.wholes.erase(whole);
    }
    for (const auto& [owner, ids] : taken.pieces) {
        // For an owner that `targets` does not have, this makes an empty list, which the check
        // below erases again.
        auto& held = targets.pieces[owner];
        std::erase_if(held, [&](std::int64_t id) { return std::ranges::find(ids, id) != ids.end(); });
        // `AssociationTargets::empty` looks at the map and not into its lists, so an owner left
        // with an empty list would make used-up targets look as if some remained.
        if (held.empty()) {
            targets.pieces.erase(owner);
        }
    }
}

// Makes an association of the property at a spot, still without targets; the caller adds those.
// The entity factory creates the entity, and the association is the model object linked to it.
// Null when the factory's result does not lead to an association.
AssociationObject* newAssociation(ModelObject& property, std::int32_t attribution, const Spot& spot) {
    const auto entity = ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(host::entitytype::Association), property.name(), {}, false);
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
    auto* association = link == nullptr ? nullptr : dynamic_cast<AssociationObject*>(link->modelObject());
    if (association == nullptr) {
        return nullptr;
    }
    association->rename(property.name());
    LiveParts::store().setParent(*association, spot.part);
    // Together with the parent set above, these values are what `assignInPart` matches on, so the
    // next assignment of the same property at this spot finds this association instead of making
    // another.
    association->setProperty(property.id(), attribution, spot.placement);
    return association;
}

// Observers hear of a new association once it stands in its part with its targets, as they do when
// a redo brings it back: the readiness checks record the change on the list of the part that owns
// it, and the beam tool finds its span assigned.
void announceNew(const AssociationObject& association) {
    if (ModelObject* entity = entityOf(association)) {
        entityops::notify(*entity, ChangeKind::Created);
    }
}

// A shell section that takes elements from another section's element assignment breaks that
// assignment: the section notes it, until the face on that mesh is measured for it again.
void noteBrokenElements(ModelObject& property, const AssociationObject& broken) {
    auto* section = classCast<ShellSectionObject>(&property);
    if (section != nullptr && broken.placement().kind == AssociationKind::Elements) {
        // The section that took the elements keeps the note, and the id in it is that of the
        // association that lost them.
        section->noteBrokenAssociation(broken.id());
    }
}

// The associations of a part that assign properties of one class, whatever their targets.
std::vector<AssociationObject*> associationsIn(ObjectId part, std::int32_t attribution) {
    // The result is a list of its own, so a caller may take associations out of the part while
    // going through it.
    std::vector<AssociationObject*> found;
    for (ModelObject* child : LiveParts::store().children(part)) {
        auto* association = classCast<AssociationObject>(child);
        if (association != nullptr && association->attribution() == attribution) {
            found.push_back(association);
        }
    }
    return found;
}

// Gives the property targets of one sort in one part: they leave the other properties of the class
// there (or, with `keep`, those that hold one keep it), and join the property's association of that
// part and sort.
void assignInPart(ModelObject& property, std::int32_t attribution, const Spot& spot,
                  AssociationTargets targets, bool keep, URAssignRecords& records) {
    AssociationObject* own = nullptr;
    for (AssociationObject* other : associationsIn(spot.part, attribution)) {
        // An association of the same property never competes with it, but only one with the same
        // placement is joined. Whole bodies and single faces of one part thus stay in two
        // associations, and neither takes targets from the other.
        if (other->propertyId() == property.id()) {
            if (other->placement() == spot.placement) {
                own = other;
            }
            continue;
        }
        const AssociationTargets taken = other->overlap(targets);
        if (taken.empty()) {
            continue;
        }
        if (keep) {
            // The targets shrink as the loop goes on. If faces 1, 2 and 3 are asked for and
            // another material holds 2, the associations that follow are compared with 1 and 3
            // only, and those two are what the property gets.
            subtract(targets, taken);
        } else {
            change(*other, records, [&](AssociationObject& a) { a.removeTargets(taken); });
            // Called after the edit, when `other` may already be out of the model; its id and
            // placement can still be read.
            noteBrokenElements(property, *other);
        }
    }
    // With `keep`, other properties may hold all that was asked for. Leaving here avoids making an
    // association that would stand in the part without targets.
    if (targets.empty()) {
        return;
    }
    if (own == nullptr) {
        own = newAssociation(property, attribution, spot);
        if (own == nullptr) {
            return;
        }
        // Taken after the property and placement are set, so undoing the record empties the
        // targets and still leaves the association naming its property.
        AssociationState empty = own->values();
        own->addTargets(std::move(targets));
        records.push_back(std::make_shared<AssociationChange>(*own, std::move(empty)));
        announceNew(*own);
        return;
    }
    // The losses of the other properties are recorded before this gain. Targets the association
    // already holds add nothing, and if it holds them all there is no record.
    change(*own, records, [&](AssociationObject& a) { a.addTargets(std::move(targets)); });
}

void assignAll(Zyn::ZynIServiceInterface* propertyService, PlacedTargets placed, bool keep,
               URAssignRecords& records) {
    ModelObject* property = objectOf(propertyService);
    if (property == nullptr) {
        return;
    }
    // Properties compete only within their class, so a face can have a material and a section at
    // once. One that belongs to no class is not assigned at all. Beams do not come this way:
    // `assignBeam` hands `BeamKind` straight to `assignInPart`.
    const auto attribution = static_cast<std::int32_t>(attributionKindOf(*property));
    if (attribution == static_cast<std::int32_t>(AttributionKind::None)) {
        return;
    }
    // One call per part and sort: faces chosen in two parts end up in two associations of the
    // property.
    for (auto& entry : placed) {
        assignInPart(*property, attribution, entry.first, std::move(entry.second), keep, records);
    }
}

// Groups whole parts, bodies or meshes by spot. Two solids and a sheet of one part give two
// groups, one with two ids and one with a single id. An object named twice, or once by its entity
// and once by itself, counts once because the ids go into a set.
template <class Sequence>
PlacedTargets wholesOf(const Sequence& objects) {
    PlacedTargets placed;
    for (const auto& each : objects) {
        if (ModelObject* object = objectOf(each.target())) {
            placed[{partOf(*object), wholePlacement(*object)}].wholes.insert(object->id());
        }
    }
    return placed;
}

// Faces, and edges where the class takes them.
PlacedTargets piecesOf(const IGeometrySequence& geometries, bool faces, bool edges) {
    PlacedTargets placed;
    for (const GeomTopo& piece : geometries) {
        const bool face = piece.isValid() && piece.isFace();
        const bool edge = piece.isValid() && piece.isEdge();
        // Pieces that are not valid, vertices, and edges or faces the caller did not ask for are
        // passed over without notice.
        if (!((faces && face) || (edges && edge))) {
            continue;
        }
        ModelObject* body = LiveParts::store().find(piece.key().body);
        if (body != nullptr) {
            // Only faces and edges get this far, so what is not a face is an edge. The two get
            // different sub-kinds and therefore separate associations.
            const AssociationPlacement placement{
                AssociationKind::Pieces, face ? AssociationSubKind::Surfaces : AssociationSubKind::Lines};
            // The list keeps the caller's order and may repeat an id.
            placed[{partOf(*body), placement}].pieces[body->id()].push_back(piece.key().packedPiece());
        }
    }
    return placed;
}

PlacedTargets elementsOf(const MeshBodyIdMap& elements) {
    PlacedTargets placed;
    for (const auto& [mesh, ids] : elements) {
        auto* object = classCast<MeshBodyObject>(objectOf(mesh.target()));
        // A mesh with no ids must not enter the map: its empty list would count as a target and
        // could bring about an association that covers nothing.
        if (object == nullptr || ids.empty()) {
            continue;
        }
        const AssociationPlacement placement{AssociationKind::Elements,
                                             dimensionOf(object->getMeshDimension())};
        // Two keys can lead to the same mesh, one by its entity and one by the object, so the ids
        // are appended to what the list already has.
        auto& pieces = placed[{partOf(*object), placement}].pieces[object->id()];
        pieces.reserve(pieces.size() + ids.size());
        for (const std::uint64_t id : ids) {
            // Element ids are stored in the signed type that packed faces and edges use, since
            // both kinds of pieces share one list type.
            pieces.push_back(static_cast<std::int64_t>(id));
        }
    }
    return placed;
}

// Sections take faces only; the other classes take edges too. A property that cannot be resolved
// gives false, which has no effect, as `assignAll` then stops on the same null.
bool takesEdges(Zyn::ZynIServiceInterface* property) {
    ModelObject* object = objectOf(property);
    return object != nullptr && attributionKindOf(*object) != AttributionKind::Section;
}

std::vector<AssociationObject*> associationsOfProperty(const ModelObject& property) {
    std::vector<AssociationObject*> found;
    for (ModelObject* referrer :
         LiveParts::store().referrers(property.id(), host::objectclass::Association)) {
        auto* association = static_cast<AssociationObject*>(referrer);
        // The referrer index lists an association for whatever reference it holds to the object,
        // so the property is checked as well. The cast above rests on the class asked for in the
        // lookup.
        if (association->propertyId() == property.id()) {
            found.push_back(association);
        }
    }
    return found;
}

}  // namespace

AttributeAssigning& AttributeAssigning::instance() {
    static AttributeAssigning assigning;
    return assigning;
}

// The overloads for materials, sections and behaviors differ only in the type of the handle; the
// class is found from the object itself. Those without a `keep` argument let the new property take
// its targets from the others of its class.
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& property,
                                const IPartSequence& parts, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(parts), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& property,
                                const IGeomBodySequence& bodies, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(bodies), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& property,
                                const IMeshSequence& meshes, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(meshes), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& property,
                                const IGeometrySequence& geometries, bool keep, URAssignRecords& records) {
    // A material given a face and an edge of one body gets two associations, one for surfaces and
    // one for lines.
    assignAll(property.target(), piecesOf(geometries, true, takesEdges(property.target())), keep, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& property,
                                const MeshBodyIdMap& elements, URAssignRecords& records) {
    assignAll(property.target(), elementsOf(elements), false, records);
}

void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& property,
                                const IPartSequence& parts, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(parts), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& property,
                                const IGeomBodySequence& bodies, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(bodies), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& property,
                                const IMeshSequence& meshes, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(meshes), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& property,
                                const IGeometrySequence& geometries, bool keep, URAssignRecords& records) {
    // For a section, `takesEdges` answers false, so edges among the geometries are dropped and the
    // faces are still assigned.
    assignAll(property.target(), piecesOf(geometries, true, takesEdges(property.target())), keep, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& property,
                                const MeshBodyIdMap& elements, URAssignRecords& records) {
    assignAll(property.target(), elementsOf(elements), false, records);
}

void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& property,
                                const IPartSequence& parts, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(parts), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& property,
                                const IGeomBodySequence& bodies, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(bodies), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& property,
                                const IMeshSequence& meshes, URAssignRecords& records) {
    assignAll(property.target(), wholesOf(meshes), false, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& property,
                                const IGeometrySequence& geometries, bool keep, URAssignRecords& records) {
    assignAll(property.target(), piecesOf(geometries, true, takesEdges(property.target())), keep, records);
}
void AttributeAssigning::assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& property,
                                const MeshBodyIdMap& elements, URAssignRecords& records) {
    assignAll(property.target(), elementsOf(elements), false, records);
}

void AttributeAssigning::assign(const ISectionPropertySequence& sections,
                                const std::vector<IGeometrySequence>& geometries, URAssignRecords& records) {
    // Sections and geometry lists are paired by position and the longer sequence is cut off: three
    // sections with two lists assign the first two. A face that stands in two lists ends up with
    // the later section.
    const std::size_t count = std::min(sections.size(), geometries.size());
    for (std::size_t i = 0; i < count; ++i) {
        assignAll(sections[i].target(), piecesOf(geometries[i], true, false), false, records);
    }
}

void AttributeAssigning::assignBeam(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& beam,
                                    const IGeometrySequence& edges, URAssignRecords& records) {
    // Beams compete only with beams, so an edge keeps its material and its other properties when a
    // beam takes it.
    ModelObject* property = objectOf(beam.target());
    if (property == nullptr) {
        return;
    }
    for (const auto& [spot, targets] : piecesOf(edges, false, true)) {
        assignInPart(*property, BeamKind, spot, targets, false, records);
    }
}

void AttributeAssigning::assignBeam(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& beam,
                                    const MeshBodyIdMap& elements, URAssignRecords& records) {
    ModelObject* property = objectOf(beam.target());
    if (property == nullptr) {
        return;
    }
    // The map made here lives until the loop ends and belongs to nobody else, so its lists can be
    // moved out instead of copied.
    for (auto& [spot, targets] : elementsOf(elements)) {
        assignInPart(*property, BeamKind, spot, std::move(targets), false, records);
    }
}

void AttributeAssigning::unassign(const IEOMAssociationSequence& associations, URAssignRecords& records) {
    for (const auto& each : associations) {
        auto* association = classCast<AssociationObject>(objectOf(each.target()));
        if (association != nullptr) {
            // An empty state clears all targets and keeps the property, so the record can still
            // report what was unassigned; `change` then takes the association out of the model.
            // One that is named twice is recorded once.
            change(*association, records, [](AssociationObject& a) { a.restoreTargets({}); });
        }
    }
}

void AttributeAssigning::unassignSections(const MeshBodyIdMap& elements, URAssignRecords& records) {
    // The meshes of each part, with the ids as they came: a section walks them where they lie.
    std::map<ObjectId, std::vector<std::pair<ObjectId, const Zyn::ZynSequence<std::uint64_t>*>>> byPart;
    for (const auto& [mesh, ids] : elements) {
        ModelObject* object = objectOf(mesh.target());
        if (object != nullptr && !ids.empty()) {
            // Pointers into the caller's lists, good for the length of this call because
            // `elements` is not changed meanwhile.
            byPart[partOf(*object)].emplace_back(object->id(), &ids);
        }
    }
    // Taking away ids a section does not hold changes nothing, and a change that changes nothing is
    // not recorded, so each section of the part is handed every list.
    for (const auto& [part, meshes] : byPart) {
        // Grouping by part gives each section a single edit: one that loses elements on two meshes
        // gets one record, and is checked for being empty only after both lists are gone.
        for (AssociationObject* section :
             associationsIn(part, static_cast<std::int32_t>(AttributionKind::Section))) {
            change(*section, records, [&](AssociationObject& a) {
                for (const auto& [mesh, ids] : meshes) {
                    // Only single pieces are taken away. A section assigned to the mesh as a whole
                    // still covers these elements afterwards.
                    a.removePieces(mesh, {ids->begin(), ids->size()});
                }
            });
        }
    }
}

void AttributeAssigning::unassignBeams(const Zyn::EOM::IEOMObjectSequence& beams, URAssignRecords& records) {
    for (const auto& beam : beams) {
        ModelObject* property = objectOf(beam.target());
        if (property == nullptr) {
            continue;
        }
        // Covers the beam's associations in all parts. They are gathered first, since each edit
        // here empties one and takes it out of the model.
        for (AssociationObject* association : associationsOfProperty(*property)) {
            change(*association, records, [](AssociationObject& a) { a.restoreTargets({}); });
        }
    }
}

}  // namespace host
