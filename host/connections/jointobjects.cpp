// The joint representation, its interaction and the joint entity as the store holds them: the
// joint's values in one journaled cell, the objects it refers to by id.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/connections/joints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/parts.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/entity/entitykinds.h"
#include "host/model/adoption.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"
#include "host/model/propertytable.h"
#include "host/model/statechange.h"

namespace host {
namespace {

using Zyn::EOM::IEOMApplicationRegionSequence;
using Zyn::EOM::IEOMInstanceSequence;
using Zyn::EOM::IEOMJointRepInterface;
using Zyn::EOM::JointSide;
using Angles = Zyn::EOM::IEOMJointRepInterface::Angles;

// An orientation the joint has or has not; its angles are zero while it has none.
struct Orientation {
    bool given = false;
    Angles angles{};
};

// A region of a side with the instance it lies on.
struct PlacedRegion {
    ObjectId region = NoObject;
    // NoObject when the region came without an instance of its own.
    ObjectId instance = NoObject;
    bool operator==(const PlacedRegion& other) const { return sameState(*this, other); }
};

// What the joint keeps for one of its two sides. Both sides sit inside JointRepState, so an edit
// of one side goes through the same journaled cell as the joint's other values.
struct JointSideState {
    std::vector<PlacedRegion> regions;
    PlacedRegion point;
    // Tells a mode that was set to 0 from one that was not set; setDistributionMode turns it on
    // and no setter here turns it off.
    bool distributionDefined = false;
    std::int32_t distributionMode = 0;
    std::uint64_t elementId = 0;
    bool operator==(const JointSideState& other) const { return sameState(*this, other); }
};

struct JointRepState {
    icu::UnicodeString description;
    std::int32_t kind = 0;
    JointSideState first;
    JointSideState second;
    std::uint64_t elementId = 0;
    // True from the first setAxisLocationGiven on, also when that call passed false;
    // axisLocationGiven alone could not show the difference.
    bool axisLocationDefined = false;
    bool axisLocationGiven = false;
    // Held by id and also entered among the object's references through relink; the two have to
    // change together.
    ObjectId axisSystem = NoObject;
    Orientation axisOrientation;
    Orientation relativeOrientation;
    bool operator==(const JointRepState& other) const { return sameState(*this, other); }
};

// State is deduced as const for reading and as non-const inside a change, so one selector serves
// both. A side other than First selects the second.
template <class State>
auto& sideIn(State& state, JointSide side) {
    return side == JointSide::First ? state.first : state.second;
}

// A new object of the class in the store, named, under `parent`; null without a store.
ModelObject* makeChild(ModelObject& parent, const char16_t* className, const icu::UnicodeString& name) {
    // A caller has to be ready for null, which means the parent is in no store.
    if (parent.store() == nullptr) {
        return nullptr;
    }
    ModelObject* object = EntityKinds::makeObject(icu::UnicodeString(className));
    // The order matters: the object enters the store under its name, then gets its parent, and
    // setUp runs last, on an object that already has its place.
    parent.store()->add(*object, name);
    parent.store()->setParent(*object, parent.id());
    EntityKinds::setUp(*object);
    return object;
}

struct InteractionState {
    // Ids in the order they were added, without duplicates and without NoObject; addMember keeps
    // both rules.
    std::vector<ObjectId> members;
    ObjectId instance = NoObject;
    bool operator==(const InteractionState& other) const { return sameState(*this, other); }
};

// Groups joints and files them under an instance. Its parent in the store is the part or assembly
// it was made on, while the instance is a separate id in its state, so the two can change
// independently.
class InteractionObject final : public EOMObjectImpl<Zyn::EOM::IEOMInteractionInterface> {
  public:
    explicit InteractionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    Zyn::EOM::IEOMObjectSequence getMembers() override {
        return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().members);
    }
    void addMember(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& member) override {
        // The member is noted by id and not adopted, unlike a joint's side regions, so its place
        // in the store is not touched here.
        const ObjectId id = idOf(member.target());
        if (id != NoObject) {
            changeState(state_, [&](InteractionState& next) {
                // Adding 7 to {5, 7} leaves {5, 7}; a second entry would list the member twice in
                // getMembers.
                if (std::find(next.members.begin(), next.members.end(), id) == next.members.end()) {
                    next.members.push_back(id);
                }
            });
        }
    }
    void removeMember(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& member) override {
        const ObjectId id = idOf(member.target());
        // An id that is not in the list changes nothing, and NoObject cannot be in it, since
        // addMember turns it away.
        changeState(state_, [&](InteractionState& next) { std::erase(next.members, id); });
    }
    InstancePointer getInstance() override {
        return liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, state_.state().instance);
    }
    void rehome(Zyn::EOM::IEOMObjectSequence& changed, const InstancePointer& from,
                const InstancePointer& to) override {
        const ObjectId target = idOf(to.target());
        // Only an interaction filed under `from` moves, and only to a different instance. Filed
        // under 4, a call from 4 to 9 moves it to 9; a call from 5 to 9, or from 4 to 4, leaves it
        // alone and unreported.
        if (idOf(from.target()) != state_.state().instance || target == state_.state().instance) {
            return;
        }
        fileUnder(target);
        // Appended without clearing, so a caller can pass one sequence through several
        // interactions and collect those that moved.
        changed.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(this));
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface> createJointRep(
        const icu::UnicodeString& name) override {
        // The representation becomes the interaction's child in the store;
        // JointRepObject::getInteraction finds its way back through that parent id.
        return pointerTo<Zyn::EOM::IEOMJointRepInterface>(makeChild(*this, objectclass::JointRep, name));
    }
    // Sets the instance id alone; the interaction's parent in the store stays as it is.
    void fileUnder(ObjectId instance) {
        changeState(state_, [&](InteractionState& next) { next.instance = instance; });
    }

  private:
    Journaled<InteractionState> state_{this};
};

// The joint's values and both its sides. Getters read the current state and resolve the stored ids
// on the spot, so an object that has gone shows up as missing instead of being held on to. Setters
// work out ids first and then make one change to the journaled state.
class JointRepObject final : public EOMObjectImpl<Zyn::EOM::IEOMJointRepInterface> {
  public:
    explicit JointRepObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override {
        changeState(state_, [&](JointRepState& next) { next.description = description; });
    }
    std::int32_t getKind() override { return state_.state().kind; }
    void setKind(std::int32_t kind) override {
        changeState(state_, [&](JointRepState& next) { next.kind = kind; });
    }

    bool isDistributionModeDefined(JointSide side) override { return sideOf(side).distributionDefined; }
    std::int32_t getDistributionMode(JointSide side) override { return sideOf(side).distributionMode; }
    void setDistributionMode(JointSide side, std::int32_t mode) override {
        // Flag and mode change in one step, so one edit covers both.
        changeSide(side, [&](JointSideState& next) {
            next.distributionDefined = true;
            next.distributionMode = mode;
        });
    }

    // The two sequences are filled in step: instances[i] belongs to regions[i].
    void getSideRegions(JointSide side, IEOMApplicationRegionSequence& regions,
                        IEOMInstanceSequence& instances) override {
        regions.clear();
        instances.clear();
        for (const PlacedRegion& placed : sideOf(side).regions) {
            // A region that no longer resolves is left out together with its instance, which keeps
            // the pairs aligned: of regions 10, 11 and 12 with 11 gone, two regions and two
            // instances come back. An instance that does not resolve still takes its slot.
            if (auto region = liveAs<Zyn::EOM::IEOMApplicationRegionInterface>(*this, placed.region)) {
                regions.push_back(region);
                instances.push_back(liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, placed.instance));
            }
        }
    }
    void setSideRegions(JointSide side, const IEOMApplicationRegionSequence& regions,
                        const IEOMInstanceSequence& instances) override {
        std::vector<PlacedRegion> next;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            // Adoption happens before the state changes, because the state holds the ids that
            // adoption returns.
            const ObjectId region = adoptInto(*this, regions[i].target());
            if (region != NoObject) {
                // The instance is picked by the input's index i, not by the length of `next`, so a
                // skipped region does not shift the pairs after it. With three regions and one
                // instance, the last two regions get NoObject.
                next.push_back({region, i < instances.size() ? idOf(instances[i].target()) : NoObject});
            }
        }
        changeSide(side, [&](JointSideState& state) { state.regions = std::move(next); });
    }
    void clearSideRegions(JointSide side) override {
        // Only the ids go from the side; the region objects are not removed from the store here.
        changeSide(side, [](JointSideState& next) { next.regions.clear(); });
    }
    void getSidePoint(JointSide side, RegionPointer& point, InstancePointer& instance) override {
        const PlacedRegion& placed = sideOf(side).point;
        point = liveAs<Zyn::EOM::IEOMRegionInterface>(*this, placed.region);
        // An instance is handed out only with a resolved point, so a caller need test the point
        // alone.
        instance =
            point ? liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, placed.instance) : InstancePointer();
    }
    void setSidePoint(JointSide side, const RegionPointer& point, const InstancePointer& instance) override {
        const PlacedRegion placed{adoptInto(*this, point.target()), idOf(instance.target())};
        changeSide(side, [&](JointSideState& next) {
            // Without a region the whole slot is reset, so no instance id stays behind a missing
            // point.
            next.point = placed.region == NoObject ? PlacedRegion{} : placed;
        });
    }
    std::uint64_t getSideElementId(JointSide side) override { return sideOf(side).elementId; }
    void setSideElementId(JointSide side, std::uint64_t id) override {
        changeSide(side, [&](JointSideState& next) { next.elementId = id; });
    }
    std::uint64_t getJointElementId() override { return state_.state().elementId; }
    void setJointElementId(std::uint64_t id) override {
        changeState(state_, [&](JointRepState& next) { next.elementId = id; });
    }

    bool isAxisLocationGivenDefined() override { return state_.state().axisLocationDefined; }
    bool getAxisLocationGiven() override { return state_.state().axisLocationGiven; }
    void setAxisLocationGiven(bool given) override {
        changeState(state_, [&](JointRepState& next) {
            next.axisLocationDefined = true;
            next.axisLocationGiven = given;
        });
    }
    SystemPointer getAxisCoordSystem() override {
        return liveAs<Zyn::EOM::IEOMCoordSystemInterface>(*this, state_.state().axisSystem);
    }
    // The system is one of the joint's references, so that it counts among the system's users.
    void setAxisCoordSystem(const SystemPointer& system) override {
        // The system is taken by id and not adopted, since it belongs to the model and not to the
        // joint.
        const ObjectId id = idOf(system.target());
        // Copied before the change; read afterwards it would be the new id, and relink could not
        // release the old reference.
        const ObjectId before = state_.state().axisSystem;
        changeState(state_, [&](JointRepState& next) { next.axisSystem = id; });
        if (before != id) {
            relink(*this, before, id);
        }
    }
    bool hasAxisOrientation() override { return state_.state().axisOrientation.given; }
    Angles getAxisOrientation() override { return state_.state().axisOrientation.angles; }
    void setAxisOrientation(const Angles& angles) override {
        // Angles of zero still count as given, so hasAxisOrientation is true after setting {0, 0,
        // 0}.
        changeState(state_, [&](JointRepState& next) { next.axisOrientation = Orientation{true, angles}; });
    }
    void resetAxisOrientation() override {
        // The default value clears the flag and the angles together, which keeps the angles at
        // zero while there is no orientation.
        changeState(state_, [](JointRepState& next) { next.axisOrientation = {}; });
    }
    bool hasRelativeOrientation() override { return state_.state().relativeOrientation.given; }
    Angles getRelativeOrientation() override { return state_.state().relativeOrientation.angles; }
    void setRelativeOrientation(const Angles& angles) override {
        changeState(state_, [&](JointRepState& next) {
            next.relativeOrientation = Orientation{true, angles};
        });
    }
    void resetRelativeOrientation() override {
        changeState(state_, [](JointRepState& next) { next.relativeOrientation = {}; });
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface> getInteraction() override {
        // The interaction is not part of the state: it is the object's parent, as makeChild set
        // it, and can be looked up only while the object is in a store.
        return store() == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface>()
                                  : liveAs<Zyn::EOM::IEOMInteractionInterface>(*this, parentId());
    }

  private:
    const JointSideState& sideOf(JointSide side) const { return sideIn(state_.state(), side); }
    template <class Change>
    void changeSide(JointSide side, Change&& apply) {
        // The side is selected from `next`, the state being edited, and not from the current
        // state; an edit made outside changeState would bypass the cell's change handling.
        changeState(state_, [&](JointRepState& next) { apply(sideIn(next, side)); });
    }

    Journaled<JointRepState> state_{this};
};

// Keeps only its icon. Kind, sides, axis and instance are read through the representation, its
// model object, and through the interaction above that, so each reader has to cope with a missing
// representation.
class JointEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IJointEntityInterface> {
  public:
    explicit JointEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    EntityReferenceSequence getSideReferences(JointSide side) override {
        EntityReferenceSequence references;
        const auto rep = representation();
        if (!rep) {
            return references;
        }
        IEOMApplicationRegionSequence regions;
        IEOMInstanceSequence instances;
        rep->getSideRegions(side, regions, instances);
        // The entities of the regions are strung together in region order; one that lies in two
        // regions appears twice.
        for (const auto& region : regions) {
            for (const auto& reference : region->getEntities()) {
                references.push_back(reference);
            }
        }
        return references;
    }
    std::int32_t getKind() override {
        const auto rep = representation();
        return rep ? rep->getKind() : 0;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override {
        const auto interaction = interactionOf();
        return interaction ? interaction->getInstance()
                           : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>();
    }
    void getAxis(Zyn::ZynDouble3DPoint& point, EntityReferenceSequence& references) override;
    void updateCompletion() override {
        // The status rests on the two side points alone; a side with regions but no point leaves
        // the joint incomplete.
        setStatus(bothSidesPlaced() ? drovek::vorla::plugin::modeling::jointstatus::Complete
                                    : drovek::vorla::plugin::modeling::jointstatus::Incomplete);
    }
    void updateChange() override { notifyChanged(ChangeKind::Updated); }
    void updatePresentation() override {
        const std::string icon = InteractionHelper::jointIconOf(getKind());
        // The journaled icon is opened for editing only when the name differs, so a refresh
        // without a change of icon records nothing.
        if (icon_.state() != icon) {
            icon_.edit() = icon;
        }
    }
    void updateParent() override;

  protected:
    const EntityProperties& properties() const override {
        // Built once and shared by the joint entities, so a row must reach its value through the
        // entity it is given, as the member pointer does.
        static const EntityProperties Own{
            {readOnly<JointEntity>(propertykey::EntityIcon, &JointEntity::icon)}};
        return Own;
    }

  private:
    std::string icon() const { return icon_.state(); }
    bool bothSidesPlaced();
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface> interactionOf() const {
        const auto rep = representation();
        // Gives null at the first missing link, from the entity to its representation to that
        // one's interaction.
        return rep ? rep->getInteraction() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface>();
    }

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface> representation() const {
        return pointerTo<Zyn::EOM::IEOMJointRepInterface>(modelObject());
    }

    Journaled<std::string> icon_{this};
};

void JointEntity::getAxis(Zyn::ZynDouble3DPoint& point, EntityReferenceSequence& references) {
    // Cleared before the early returns, so the caller does not keep references from an earlier
    // call.
    references.clear();
    const auto rep = representation();
    if (!rep) {
        return;
    }
    IEOMJointRepInterface::RegionPointer sidePoint;
    IEOMJointRepInterface::InstancePointer instance;
    rep->getSidePoint(JointSide::First, sidePoint, instance);
    // `point` is input as well as output: when the first side's point yields no location, the
    // caller's value stays, so it should be set before the call.
    point = RegionHelper::getPointLocation(sidePoint).value_or(point);
    // References are reported only for an axis location that was given; otherwise the caller gets
    // the location alone.
    if (!rep->getAxisLocationGiven()) {
        return;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> source = sidePoint;
    // When the side point is a point object, the region it keeps is the one asked for references;
    // otherwise the side point itself is.
    if (const auto typed = pointerTo<Zyn::EOM::IEOMPointInterface>(modelObjectOf(sidePoint))) {
        source = typed->getRegion();
    }
    references = PluginHelper::getReferencedObjectFromAttachmentRegion(source);
}

bool JointEntity::bothSidesPlaced() {
    const auto rep = representation();
    if (!rep) {
        return false;
    }
    for (const JointSide side : {JointSide::First, JointSide::Second}) {
        IEOMJointRepInterface::RegionPointer point;
        IEOMJointRepInterface::InstancePointer instance;
        rep->getSidePoint(side, point, instance);
        // One side without a live point settles the answer.
        if (!point) {
            return false;
        }
    }
    return true;
}

void JointEntity::updateParent() {
    const auto group = getParent();
    auto* interaction = dynamic_cast<InteractionObject*>(modelObjectOf(interactionOf()));
    // The instance is looked for two levels up: the entity's parent is the group, and the group's
    // parent stands for the instance.
    ModelObject* holder = group ? modelObjectOf(group->getParent()) : nullptr;
    if (auto* link = dynamic_cast<EntityLink*>(holder)) {
        // A link stands in for a model object, and it is that object which may be the instance.
        holder = link->modelObject();
    }
    // Anything but an instance leaves the interaction filed where it was, so an entity without a
    // group does not lose its instance.
    if (interaction != nullptr && pointerTo<Zyn::EOM::IEOMInstanceInterface>(holder)) {
        interaction->fileUnder(holder->id());
    }
}

// Each kind's icon, revolute to planar.
constexpr const char* KindIcons[] = {"joint_revolute.png", "joint_cylindrical.png", "joint_spherical.png",
                                     "joint_prismatic.png", "joint_planar.png"};

// The lambda runs for its registrations when this constant is initialised. They tie each class key
// to its type; makeChild's callers rely on that when they cast the result.
const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::Interaction, EntityKinds::makerOf<InteractionObject>());
    EntityKinds::add(entitytype::Joint, EntityKinds::makerOf<JointEntity>());
    EntityKinds::addObjectClass(objectclass::JointRep, EntityKinds::makerOf<JointRepObject>());
    EntityKinds::addModelObjectClass(entitytype::Joint, objectclass::JointRep);
    return true;
}();

}  // namespace

// Makes a new interaction under the part at each call; it does not search for an existing one. The
// result is empty when the part has no live model object.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface> InteractionHelper::getPartInteraction(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part, const icu::UnicodeString& name) {
    ModelObject* owner = modelObjectOf(part);
    if (owner == nullptr || !owner->live()) {
        return {};
    }
    // The static cast holds because the Interaction class key is registered with
    // InteractionObject's maker; a null from makeChild stays null and is caught below.
    auto* interaction = static_cast<InteractionObject*>(makeChild(*owner, objectclass::Interaction, name));
    if (interaction == nullptr) {
        return {};
    }
    interaction->fileUnder(idOf(PluginHelper::getPartInstancebyPart(part).target()));
    return pointerTo<Zyn::EOM::IEOMInteractionInterface>(interaction);
}

// Two objects play a role: the assembly the instance refers to becomes the parent, and the
// instance itself is what the interaction is filed under. An instance of something other than an
// assembly gives an empty result.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface> InteractionHelper::getAssemblyInteraction(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance, const icu::UnicodeString& name) {
    ModelObject* holder = modelObjectOf(instance);
    ModelObject* owner = instance ? modelObjectOf(instance->getReferencedObject()) : nullptr;
    if (holder == nullptr || owner == nullptr || !holder->live() ||
        owner->typeKey() != icu::UnicodeString(objectclass::Assembly)) {
        return {};
    }
    auto* interaction = static_cast<InteractionObject*>(makeChild(*owner, objectclass::Interaction, name));
    if (interaction == nullptr) {
        return {};
    }
    interaction->fileUnder(holder->id());
    return pointerTo<Zyn::EOM::IEOMInteractionInterface>(interaction);
}

std::string InteractionHelper::jointIconOf(std::int32_t kind) {
    const auto index = static_cast<std::size_t>(kind - jointkind::Revolute);
    // Kinds outside the table get the first icon. With five icons, Revolute plus 3 gives the
    // prismatic icon, while Revolute plus 5 falls back to the revolute one. The cast turns a kind
    // below Revolute into a huge index, and the first test already rules it out.
    return kind >= jointkind::Revolute && index < std::size(KindIcons) ? KindIcons[index] : KindIcons[0];
}

}  // namespace host
