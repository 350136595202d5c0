#pragma once
// The association of a property with its targets in one part, as the store holds it: the
// property's kind and id, the whole objects it covers (parts, bodies, meshes) and, per body or
// mesh, the pieces (packed faces and edges, or element ids) it covers. The association refers to
// the property and to every target object, so the store's referrer index answers the
// associations of a property, of a body or of a part without a scan.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "host/api/model/associationkinds.h"
#include "host/api/properties/association.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// Sorted, unique piece ids, shared between the states that hold the same list.
struct PieceIds {
    std::vector<std::int64_t> ids;
    std::uint64_t hash = 0;
    std::uint64_t contentHash() const { return hash; }
    bool contains(std::int64_t id) const;
    // A list of the ids given, sorted and without repeats.
    static std::shared_ptr<const PieceIds> of(std::vector<std::int64_t> ids);
};

// Targets an assignment adds or takes away: whole objects, and pieces per body or mesh.
struct AssociationTargets {
    std::set<ObjectId> wholes;
    std::map<ObjectId, std::vector<std::int64_t>> pieces;
    bool empty() const { return wholes.empty() && pieces.empty(); }
};

struct AssociationState {
    Zyn::EOM::AssociationType type = Zyn::EOM::AssociationType::Assignment;
    Zyn::EOM::AssociationPlacement placement;
    // The class of the assigned property (`AttributionKind`, or the beams' own number), by which
    // the associations of a part that compete for one target are found.
    std::int32_t attribution = 0;
    ObjectId property = NoObject;
    std::set<ObjectId> wholes;
    std::map<ObjectId, std::shared_ptr<const PieceIds>> pieces;
};

bool holdsTargets(const AssociationState& state);
// True when every target of `inner` is a target of `outer`.
bool coversAll(const AssociationState& outer, const AssociationState& inner);

// The properties that a live association with targets ties to the model, kept by the store: per
// property, how many such associations it has. Each association counts itself under its property
// while it is live and holds targets, and again after each write, undo or redo of its state or of
// its presence, so that whether a property is assigned is one look at its own place.
class AssignedProperties final : public StoreIndex {
  public:
    void add(ObjectId property);
    void remove(ObjectId property);
    bool holds(ObjectId property) const;

  private:
    // By the property's place in the store (its id less one).
    std::vector<std::uint32_t> associations_;
};

class AssociationObject final : public EOMObjectImpl<Zyn::EOM::IEOMAssociationInterface,
                                                     drovek::vorla::appfw::IAssociationEntityInterface> {
  public:
    explicit AssociationObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    void enteredModel() override { countUnderProperty(); }
    void leftModel() override { countUnderProperty(); }
    std::int32_t getAssociationType() override { return static_cast<std::int32_t>(state_.state().type); }
    std::int32_t getKind() override { return static_cast<std::int32_t>(state_.state().placement.kind); }
    std::int32_t getSubKind() override { return static_cast<std::int32_t>(state_.state().placement.subKind); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getParentObject() override { return getParent(); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getProperty() override;
    EntityReferenceSequence getTargets() override;
    std::int32_t getAssociationKind() override;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getAssociatedEntity() override;
    void refreshAssignedMark() override;

    // Host side.
    void setAssociationType(Zyn::EOM::AssociationType type);
    // The property the association assigns, with its class (`AttributionKind`), and what its
    // targets are.
    void setProperty(ObjectId property, std::int32_t attribution, Zyn::EOM::AssociationPlacement placement);
    ObjectId propertyId() const { return state_.state().property; }
    std::int32_t attribution() const { return state_.state().attribution; }
    const Zyn::EOM::AssociationPlacement& placement() const { return state_.state().placement; }
    const AssociationState& values() const { return state_.state(); }
    // Adds targets (those held stay once) and takes them away; a body or mesh left without pieces
    // is no target any more. An association these leave without any target keeps its links until
    // it leaves the model, which its owner sees to at once.
    void addTargets(AssociationTargets targets);
    void removeTargets(const AssociationTargets& targets);
    // Takes away the pieces of one body or mesh that the ids name, walking them where they lie.
    void removePieces(ObjectId owner, std::span<const std::uint64_t> ids);
    // Puts back targets a change recorded (the property stays).
    void restoreTargets(const AssociationState& recorded);
    bool hasTargets() const { return holdsTargets(state_.state()); }
    bool coversWhole(ObjectId object) const { return state_.state().wholes.contains(object); }
    // True when the association covers a piece of a body or mesh (not counting whole objects).
    bool coversPiece(ObjectId owner, std::int64_t piece) const;
    // What of `targets` the association covers now.
    AssociationTargets overlap(const AssociationTargets& targets) const;

  private:
    // Undo, redo and a field written on its own tell the association to count itself again.
    class StateCell final : public Journaled<AssociationState> {
      public:
        explicit StateCell(AssociationObject* owner) : Journaled(owner), owner_(owner) {}
        void writeDifferentField(std::size_t index) override {
            Journaled::writeDifferentField(index);
            owner_->countUnderProperty();
        }

      private:
        void restored(const AssociationState& before) override {
            (void)before;
            owner_->countUnderProperty();
        }
        AssociationObject* owner_;
    };

    void write(AssociationState next);
    // Notes the property the association names and that property's entity while both are in the
    // model: an undo takes a made association out blank, and its section or span with it.
    void keepNamedProperty();
    // The property the association answers, and its entity: those it names while it is in the
    // model; while it is out, those it named last, out of the model or not.
    ModelObject* answeredProperty() const;
    ModelObject* answeredEntity() const;
    // Moves the association's count in `AssignedProperties` to where its presence and state put it.
    void countUnderProperty();

    StateCell state_{this};
    // The property the association is counted under (none: it is not counted); outside the
    // journal, since it follows the journaled state.
    ObjectId countedUnder_ = NoObject;
    // The property and its entity the association last named in the model; outside the journal,
    // since only what the association answers while it is out reads them.
    ObjectId leftProperty_ = NoObject;
    ObjectId leftEntity_ = NoObject;
};

// The association behind an object handle, or null.
AssociationObject* associationOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object);

}  // namespace host
