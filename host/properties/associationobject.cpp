/*
 * Keeps what an association assigns, a property, and what it assigns it to: whole objects and
 * lists of pieces by owner. A change is built as a new state and handed to write, which drops it
 * if nothing differs, files the references in the model when they changed and then brings the
 * count in the store's AssignedProperties up to date. Piece lists are kept sorted, free of
 * duplicates and shared between states; the searches and set operations rely on that order. The
 * property and entity last resolved while the association was live are remembered, so that they
 * can still be asked for after it has left the model.
 */
#include "host/properties/associationobject.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/properties/properties.h"
#include "host/entity/entitykinds.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/classcast.h"
#include "host/model/entityimpl.h"

namespace host {
namespace {

// Nothing here reads the constant; its initialiser matters, as it registers the maker for the
// class when the program's static objects are set up.
const bool Registered =
    EntityKinds::addObjectClass(host::objectclass::Association, EntityKinds::makerOf<AssociationObject>());

std::uint64_t hashOf(const std::vector<std::int64_t>& ids) {
    Fingerprint print;
    print.addAll(ids);
    return print.word();
}

// The ids in order: the list itself when it comes in order, as element ids mostly do, else a
// sorted copy in `spare`. A million ids are then walked, not copied.
const std::vector<std::int64_t>& inOrder(const std::vector<std::int64_t>& ids,
                                         std::vector<std::int64_t>& spare) {
    // The result refers either to `ids` or to `spare`, so both must outlive its use, and `spare`
    // must not be changed meanwhile.
    if (std::ranges::is_sorted(ids)) {
        return ids;
    }
    spare = ids;
    std::ranges::sort(spare);
    return spare;
}

// The held ids that `taken` does not name, `taken` being in order.
template <class Taken>
std::vector<std::int64_t> withoutOrdered(const std::vector<std::int64_t>& held, const Taken& taken) {
    std::vector<std::int64_t> out;
    // Room for all that is held; the part the rest does not reach is never written.
    out.reserve(held.size());
    // Ids are compared as signed 64-bit numbers whatever type `taken` holds, which keeps its order
    // the same as that of `held`. An id in `taken` that is not held has no effect.
    std::ranges::set_difference(held, taken, std::back_inserter(out), {}, {},
                                [](auto id) { return static_cast<std::int64_t>(id); });
    return out;
}

// The held ids that `taken` does not name, in one walk over both lists, into `out`, when `taken`
// comes in order: the walk checks the order as it goes, so that a million ids are read once and
// not once more beforehand to see whether they are sorted. False, with `out` of no use, when an id
// comes out of order, also after the last held id, since a later id could name an earlier one.
bool withoutInOrder(const std::vector<std::int64_t>& held, std::span<const std::uint64_t> taken,
                    std::vector<std::int64_t>& out) {
    const auto idAt = [&](std::size_t index) { return static_cast<std::int64_t>(taken[index]); };
    out.reserve(held.size());
    std::size_t next = 0;
    // Walks both lists with one index each. With held 3, 5, 9 and taken 5, 5, 12: 3 is below 5 and
    // kept, 5 is dropped, the second 5 is stepped over, 9 is below 12 and kept, so `out` is 3, 9.
    for (auto kept = held.begin(); kept != held.end();) {
        // Every taken id has been passed and its order checked by now, so the remaining held ids
        // can be copied in one go.
        if (next == taken.size()) {
            out.insert(out.end(), kept, held.end());
            return true;
        }
        const std::int64_t id = idAt(next);
        // Equal neighbours pass, so repeated ids do not count as out of order.
        if (next > 0 && id < idAt(next - 1)) {
            return false;
        }
        if (*kept < id) {
            out.push_back(*kept);
            ++kept;
        } else {
            // The taken index moves on even after a match, while a held id above the taken one
            // stays for the next comparison.
            if (id == *kept) {
                ++kept;
            }
            ++next;
        }
    }
    for (; next < taken.size(); ++next) {
        if (next > 0 && idAt(next) < idAt(next - 1)) {
            return false;
        }
    }
    return true;
}

// Expects `held` in order; `added` may come in any order and with repeats.
std::vector<std::int64_t> merged(const std::vector<std::int64_t>& held,
                                 const std::vector<std::int64_t>& added) {
    std::vector<std::int64_t> spare;
    const auto& ordered = inOrder(added, spare);
    std::vector<std::int64_t> out;
    out.reserve(held.size() + ordered.size());
    std::ranges::set_union(held, ordered, std::back_inserter(out));
    // A union keeps repeats that lie within one list, so they are removed here. Held 2, 5 and
    // added 7, 5, 5 give 2, 5, 5, 7 from the union and 2, 5, 7 after this step.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::int64_t> without(const std::vector<std::int64_t>& held,
                                  const std::vector<std::int64_t>& taken) {
    std::vector<std::int64_t> spare;
    return withoutOrdered(held, inOrder(taken, spare));
}

// The reference of a whole target: a part is named by its entity, a body or a mesh by itself.
EntityReference wholeReference(ModelStore& store, ObjectId id) {
    // Looks among all objects with findAny; an id that finds nothing yields an empty reference.
    ModelObject* object = store.findAny(id);
    if (object == nullptr) {
        return {};
    }
    if (object->typeKey() == host::objectclass::MeshBody) {
        // The class key was compared just above, so the cast needs no check at run time.
        return meshReference(id, static_cast<MeshBodyObject*>(object)->getMeshDimension());
    }
    if (object->typeKey() == host::objectclass::GeomBody) {
        return topoReference(TopoKey{id, TopoId::body()});
    }
    ModelObject* entity = entityOf(*object);
    return entity == nullptr ? EntityReference() : entityops::referenceOf(*entity);
}

}  // namespace

// Counts associations by property id, which starts at 1, so id 1 uses slot 0. Adding id 3 to an
// empty list makes three slots and sets the last to 1. An id of 0 has no slot and must not be
// passed; countUnderProperty filters out NoObject first.
void AssignedProperties::add(ObjectId property) {
    const auto place = static_cast<std::size_t>(property - 1);
    if (associations_.size() <= place) {
        associations_.resize(place + 1, 0);
    }
    ++associations_[place];
}

void AssignedProperties::remove(ObjectId property) {
    const auto place = static_cast<std::size_t>(property - 1);
    // An id without a slot or with a count of zero is ignored, so a count cannot wrap below zero.
    if (place < associations_.size() && associations_[place] > 0) {
        --associations_[place];
    }
}

bool AssignedProperties::holds(ObjectId property) const {
    const auto place = static_cast<std::size_t>(property - 1);
    return property >= 1 && place < associations_.size() && associations_[place] > 0;
}

// The binary search depends on the order that PieceIds::of establishes.
bool PieceIds::contains(std::int64_t id) const {
    return std::ranges::binary_search(ids, id);
}

// Brings a list into the form the rest of the code relies on: 4, 1, 4 becomes 1, 4. Lists of the
// same ids thus get the same hash whatever order they came in.
std::shared_ptr<const PieceIds> PieceIds::of(std::vector<std::int64_t> ids) {
    // Element ids mostly come in order already; checking is cheaper than sorting.
    if (!std::ranges::is_sorted(ids)) {
        std::ranges::sort(ids);
    }
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    auto list = std::make_shared<PieceIds>();
    // The hash must be taken before the ids are moved away on the next line.
    list->hash = hashOf(ids);
    list->ids = std::move(ids);
    return list;
}

// Records ids only while the association is live and its property can be found. Otherwise the ids
// recorded earlier stay, and these are what answeredProperty and answeredEntity fall back on. A
// property without an entity leaves the earlier entity id as it was.
void AssociationObject::keepNamedProperty() {
    ModelStore* owner = store();
    ModelObject* property = owner == nullptr || !live() ? nullptr : owner->find(propertyId());
    if (property == nullptr) {
        return;
    }
    leftProperty_ = property->id();
    if (const ModelObject* entity = entityOf(*property)) {
        leftEntity_ = entity->id();
    }
}

ModelObject* AssociationObject::answeredProperty() const {
    ModelStore* owner = store();
    if (owner == nullptr) {
        return nullptr;
    }
    // Once the association has left, the remembered id is looked up with findAny rather than find,
    // which serves the live case.
    return live() ? owner->find(propertyId()) : owner->findAny(leftProperty_);
}

ModelObject* AssociationObject::answeredEntity() const {
    ModelStore* owner = store();
    if (owner == nullptr) {
        return nullptr;
    }
    if (!live()) {
        return owner->findAny(leftEntity_);
    }
    // While live, the entity is derived anew from the current property, so it follows a change of
    // property at once.
    ModelObject* property = owner->find(propertyId());
    return property == nullptr ? nullptr : entityOf(*property);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> AssociationObject::getProperty() {
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(answeredProperty());
}

std::int32_t AssociationObject::getAssociationKind() {
    using drovek::vorla::appfw::AssignedKind;
    const auto property = getProperty();
    const icu::UnicodeString propertyClass = property ? property->getTypeName() : icu::UnicodeString();
    // The property's class is tested before the placement: a shell section placed on elements is
    // still SectionOrSpan, and ElementProperty is reached only by other classes.
    AssignedKind kind = AssignedKind::Other;
    if (propertyClass == objectclass::LineIsoMaterial) {
        kind = AssignedKind::Material;
    } else if (propertyClass == objectclass::ShellSection || propertyClass == objectclass::BeamSpan) {
        kind = AssignedKind::SectionOrSpan;
    } else if (placement().kind == Zyn::EOM::AssociationKind::Elements) {
        kind = AssignedKind::ElementProperty;
    }
    return static_cast<std::int32_t>(kind);
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> AssociationObject::getAssociatedEntity() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(answeredEntity());
}

// Passes the entity its own isAssigned() answer back through setAssigned. A missing property, or
// an entity without that interface, leaves nothing to do.
void AssociationObject::refreshAssignedMark() {
    ModelStore* live = store();
    ModelObject* property = live == nullptr ? nullptr : live->find(propertyId());
    const auto assignable = pointerTo<drovek::vorla::plugin::modeling::IAssignableInterface>(
        property == nullptr ? nullptr : entityOf(*property));
    if (!assignable.isNull()) {
        assignable->setAssigned(assignable->isAssigned());
    }
}

// Whole targets come first, then the pieces owner by owner. A whole that can no longer be found
// still takes a place in the sequence, as an empty reference.
EntityReferenceSequence AssociationObject::getTargets() {
    EntityReferenceSequence out;
    ModelStore* live = store();
    if (live == nullptr) {
        return out;
    }
    for (const ObjectId whole : state_.state().wholes) {
        out.push_back(wholeReference(*live, whole));
    }
    for (const auto& [owner, pieces] : state_.state().pieces) {
        // The owner's class decides how its numbers are read: element ids for a mesh, packed
        // topology keys of 32 bits for anything else. The lookup is done once per owner, not once
        // per piece.
        auto* mesh = dynamic_cast<MeshBodyObject*>(live->findAny(owner));
        for (const std::int64_t piece : pieces->ids) {
            out.push_back(
                mesh != nullptr
                    ? elementReference(owner, static_cast<ElementId>(piece), mesh->getMeshDimension())
                    : topoReference(TopoKey::fromPacked(owner, static_cast<std::uint32_t>(piece))));
        }
    }
    return out;
}

void AssociationObject::setAssociationType(Zyn::EOM::AssociationType type) {
    // Copying the state copies only pointers to the piece lists, not their ids. A list is
    // therefore never changed in place but replaced by a new one, or other states holding it would
    // change too.
    AssociationState next = state_.state();
    next.type = type;
    write(std::move(next));
}

void AssociationObject::setProperty(ObjectId property, std::int32_t attribution,
                                    Zyn::EOM::AssociationPlacement placement) {
    AssociationState next = state_.state();
    next.property = property;
    next.attribution = attribution;
    next.placement = placement;
    write(std::move(next));
}

// Takes the targets by value so that the id list of a new owner can be moved in; an owner already
// held gets the union of both lists.
void AssociationObject::addTargets(AssociationTargets targets) {
    AssociationState next = state_.state();
    next.wholes.insert(targets.wholes.begin(), targets.wholes.end());
    for (auto& entry : targets.pieces) {
        const auto held = next.pieces.find(entry.first);
        if (held == next.pieces.end()) {
            next.pieces[entry.first] = PieceIds::of(std::move(entry.second));
        } else {
            held->second = PieceIds::of(merged(held->second->ids, entry.second));
        }
    }
    write(std::move(next));
}

// Targets that are not held are passed over, and if nothing was held at all, write finds the state
// unchanged.
void AssociationObject::removeTargets(const AssociationTargets& targets) {
    AssociationState next = state_.state();
    for (const ObjectId whole : targets.wholes) {
        next.wholes.erase(whole);
    }
    for (const auto& [owner, ids] : targets.pieces) {
        const auto held = next.pieces.find(owner);
        if (held == next.pieces.end()) {
            continue;
        }
        auto rest = without(held->second->ids, ids);
        if (rest.empty()) {
            // An owner left without ids loses its entry, because holdsTargets looks at whether
            // there are entries, not at what their lists contain.
            next.pieces.erase(held);
        } else if (rest.size() != held->second->ids.size()) {
            held->second = PieceIds::of(std::move(rest));
        }
    }
    write(std::move(next));
}

// Works out the remaining ids before it copies the state, so a call that names nothing held costs
// no copy and no write.
void AssociationObject::removePieces(ObjectId owner, std::span<const std::uint64_t> ids) {
    const auto held = state_.state().pieces.find(owner);
    if (held == state_.state().pieces.end()) {
        return;
    }
    // Ids mostly come in order and are walked as they lie; others are walked in a sorted copy.
    std::vector<std::int64_t> rest;
    if (!withoutInOrder(held->second->ids, ids, rest)) {
        std::vector<std::int64_t> sorted(ids.begin(), ids.end());
        std::ranges::sort(sorted);
        // Replaces whatever the abandoned walk had put into `rest`.
        rest = withoutOrdered(held->second->ids, sorted);
    }
    if (rest.size() == held->second->ids.size()) {
        return;
    }
    AssociationState next = state_.state();
    if (rest.empty()) {
        next.pieces.erase(owner);
    } else {
        next.pieces[owner] = PieceIds::of(std::move(rest));
    }
    write(std::move(next));
}

void AssociationObject::restoreTargets(const AssociationState& recorded) {
    // Type, kind, class and property stay the association's own; its targets of now are replaced
    // whole, so they are not copied first.
    const AssociationState& now = state_.state();
    // The new state is complete before write starts, so reading from `now` here is still reading
    // the old state. The recorded piece lists are shared, not copied.
    write({.type = now.type,
           .placement = now.placement,
           .attribution = now.attribution,
           .property = now.property,
           .wholes = recorded.wholes,
           .pieces = recorded.pieces});
}

bool holdsTargets(const AssociationState& state) {
    return !state.wholes.empty() || !state.pieces.empty();
}

// Wholes are compared with wholes and pieces with pieces: a body held whole in `outer` does not
// cover single pieces of it in `inner`. An `inner` without targets is always covered.
bool coversAll(const AssociationState& outer, const AssociationState& inner) {
    if (!std::ranges::includes(outer.wholes, inner.wholes)) {
        return false;
    }
    for (const auto& [owner, pieces] : inner.pieces) {
        const auto held = outer.pieces.find(owner);
        if (held == outer.pieces.end()) {
            return false;
        }
        // Two states often share one list, and equal pointers then spare the walk. Otherwise both
        // lists are in order, as the inclusion test needs.
        if (held->second != pieces && !std::ranges::includes(held->second->ids, pieces->ids)) {
            return false;
        }
    }
    return true;
}

// Answers from the piece lists alone; an owner held as a whole does not count here.
bool AssociationObject::coversPiece(ObjectId owner, std::int64_t piece) const {
    const auto held = state_.state().pieces.find(owner);
    return held != state_.state().pieces.end() && held->second->contains(piece);
}

// Gives the part of `targets` that is held, with ids in the order asked. For held 2, 5, 9 and
// asked 9, 4, 2 the result is 9, 2; an owner with nothing in common gets no entry.
AssociationTargets AssociationObject::overlap(const AssociationTargets& targets) const {
    AssociationTargets out;
    for (const ObjectId whole : targets.wholes) {
        if (coversWhole(whole)) {
            out.wholes.insert(whole);
        }
    }
    for (const auto& [owner, ids] : targets.pieces) {
        const auto held = state_.state().pieces.find(owner);
        if (held == state_.state().pieces.end()) {
            continue;
        }
        std::vector<std::int64_t> common;
        for (const std::int64_t id : ids) {
            if (held->second->contains(id)) {
                common.push_back(id);
            }
        }
        if (!common.empty()) {
            out.pieces.emplace(owner, std::move(common));
        }
    }
    return out;
}

// Keeps at most one count for this association, under the property named in countedUnder_. Going
// from property 4 to 9 takes one from 4 and adds one to 9; losing its last target or leaving the
// model only takes one away. Calling it again without a change does nothing.
void AssociationObject::countUnderProperty() {
    ModelStore* owner = store();
    if (owner == nullptr) {
        return;
    }
    // Comes before the early return below, so the remembered property and entity are refreshed
    // even when the count stays where it is.
    keepNamedProperty();
    const ObjectId property = live() && hasTargets() ? propertyId() : NoObject;
    if (property == countedUnder_) {
        return;
    }
    auto& assigned = owner->index<AssignedProperties>();
    if (countedUnder_ != NoObject) {
        assigned.remove(countedUnder_);
    }
    if (property != NoObject) {
        assigned.add(property);
    }
    countedUnder_ = property;
}

// The single way by which the state changes. The state must be replaced before countUnderProperty
// runs, since that reads the property and the targets from it.
void AssociationObject::write(AssociationState next) {
    if (sameState(next, state_.state())) {
        return;
    }
    // An association left without targets leaves the model at once, and its links with it (the
    // assignment takes it out): filing it anew under its property alone first would only be undone.
    const AssociationState& now = state_.state();
    // Applies only when the targets are all that changed; a new property, type, placement or
    // attribution takes the full path even without targets.
    if (!holdsTargets(next) && next.property == propertyId() && next.type == now.type &&
        next.placement == now.placement && next.attribution == now.attribution) {
        state_.edit() = std::move(next);
        countUnderProperty();
        return;
    }
    // Collected from `next` before it is moved away: the property first, then the wholes, then the
    // owners of pieces.
    ObjectIds references;
    if (next.property != NoObject) {
        references.push_back(next.property);
    }
    for (const ObjectId whole : next.wholes) {
        references.push_back(whole);
    }
    for (const auto& entry : next.pieces) {
        references.push_back(entry.first);
    }
    state_.edit() = std::move(next);
    // Adding or removing pieces of an owner that stays held leaves this list the same, so the
    // links are not filed again for it.
    if (references != links().references) {
        setReferences(std::move(references));
    }
    countUnderProperty();
}

AssociationObject* associationOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    ModelObject* found = modelObjectOf(object);
    // A link is first resolved to the object it stands for, so the association is found whether
    // the caller holds it directly or through its link.
    if (auto* link = classCast<EntityLink>(found); link != nullptr) {
        found = link->modelObject();
    }
    return classCast<AssociationObject>(found);
}

}  // namespace host
