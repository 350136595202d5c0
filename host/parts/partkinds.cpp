/*
 * Registers the makers of the assembly representation, FE part representation and glue kinds and
 * implements their methods, followed by helpers that work across several glues. Links to other
 * objects are held as ids and looked up again at each read, so a target that cannot be found gives
 * an empty pointer and needs no cleaning up. Setters that go through edit() first compare with
 * state(), so a call that brings nothing new leaves the state untouched. Many getters walk from an
 * entity to its glue object, on to the glued instance and from there to an entity again.
 */
#include "host/parts/partkinds.h"

#include <algorithm>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/elementquality.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/parts.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

// Runs while static objects are initialised, so no setup call is needed. Entity types go in
// through add and model object classes through addObjectClass; the returned bool only gives the
// constant something to be initialised with.
const bool Registered = [] {
    EntityKinds::add(host::entitytype::AssemblyRep, EntityKinds::makerOf<AssemblyRepEntity>());
    EntityKinds::addObjectClass(host::objectclass::AssemblyRep, EntityKinds::makerOf<AssemblyRepObject>());
    EntityKinds::addObjectClass(host::objectclass::FEPartRep, EntityKinds::makerOf<FEPartRepObject>());
    EntityKinds::add(host::entitytype::GlueInteraction, EntityKinds::makerOf<GlueInteractionEntity>());
    EntityKinds::add(host::entitytype::GlueGroup, EntityKinds::makerOf<GlueGroupEntity>());
    EntityKinds::addObjectClass(host::glueclass::Glue, EntityKinds::makerOf<GlueObject>());
    EntityKinds::add(host::entitytype::GlueContact, EntityKinds::makerOf<GluePatchEntity>());
    return true;
}();

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The exact counterpart of restored: the three ids pass through unchanged, in a form the setters
// can compare with the state they hold.
StoredReference stored(const EntityReference& reference) {
    return {reference.typeId(), reference.objectId(), reference.subId()};
}

EntityReference restored(const StoredReference& reference) {
    return {reference.typeId, reference.objectId, reference.subId};
}

// The enumerator's number is the index into the patch's per-side values. setSupport and
// setTopologyKind take such an index directly, so their callers must number the sides as GlueSide
// does.
std::size_t sideIndex(Zyn::EOM::GlueSide side) {
    return static_cast<std::size_t>(side);
}

// Whether a live member of an assembly representation still lies in the assembly: an FE part
// representation does while an instance places its part. The member list keeps what the user
// picked, so that the member is listed again when an undo brings its instance back.
bool inTheAssembly(ModelObject& member) {
    const auto* representation = dynamic_cast<FEPartRepObject*>(underlyingObject(&member));
    // Only FE part representations can drop out of the assembly; a member of another kind counts
    // as lying in it.
    if (representation == nullptr) {
        return true;
    }
    auto* part = classCast<PartObject>(representation->part());
    // A representation whose part cannot be found drops out just like one whose part no instance
    // places.
    return part != nullptr && !part->getInstances().empty();
}

// Where the walk up from an object to the assemblies that hold it starts: an instance that places
// a sub-assembly stands for that assembly, which holds what lies in it.
ModelObject* startOfHolders(ModelObject* object) {
    auto* instance = dynamic_cast<InstanceObject*>(object);
    ModelObject* placed = instance == nullptr ? nullptr : instance->placed();
    // An instance that places a plain part, and an object that is no instance, begin the walk
    // themselves; null stays null.
    return dynamic_cast<AssemblyObject*>(placed) != nullptr ? placed : object;
}

}  // namespace

EntityPointer AssemblyRepEntity::getLinkedEntity() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(liveIn(*this, state_.state().linkedEntity));
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> AssemblyRepObject::getCoreObject() {
    const auto& references = links().references;
    // The parent stands in only when there are no references at all. A first reference that cannot
    // be found is not replaced by the parent: the representation then answers with itself.
    ModelObject* core = liveIn(*this, references.empty() ? parentId() : references.front());
    return pointerTo<Zyn::EOM::IPersistentObjectInterface>(core == nullptr ? this : core);
}

ModelObject* FEPartRepObject::part() const {
    const auto& references = links().references;
    ModelObject* found = references.empty() ? nullptr : liveIn(*this, references.front());
    // A representation made for a part instance stands for the part the instance places.
    if (auto* instance = dynamic_cast<InstanceObject*>(found)) {
        // An instance that places a sub-assembly fails this cast, so the representation then has
        // no part.
        found = dynamic_cast<PartObject*>(instance->placed());
    }
    // A placed part comes from the instance and not from liveIn, so its liveness is tested here.
    return found != nullptr && found->live() ? found : nullptr;
}

Zyn::ZynResult_22_3 FEPartRepObject::getPartObject(
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& part) {
    // The out parameter is written on failure too: it then comes back empty and not with its
    // earlier value.
    part = pointerTo<Zyn::EOM::IPersistentObjectInterface>(this->part());
    return part.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

// Unlike an assembly representation, this one does not fall back to itself: without a live part
// the pointer is empty.
Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> FEPartRepObject::getCoreObject() {
    return pointerTo<Zyn::EOM::IPersistentObjectInterface>(part());
}

void AssemblyRepEntity::link(ObjectId entity) {
    if (state_.state().linkedEntity != entity) {
        state_.edit().linkedEntity = entity;
    }
}

void AssemblyRepEntity::setOption(std::int32_t option) {
    if (state_.state().option != option) {
        state_.edit().option = option;
    }
}

// The members are turned into ids before the state is touched, so a single null or dead member
// refuses the whole call and the old list stays. Order counts in the comparison: a, b after b, a
// is a change. Repeated members are kept as given.
Zyn::ZynResult_22_3 AssemblyRepEntity::setMembers(const drovek::vorla::appfw::IEntities& members) {
    std::vector<ObjectId> ids;
    ids.reserve(members.size());
    for (const auto& member : members) {
        ModelObject* object = modelObjectOf(member);
        if (object == nullptr || !object->live()) {
            return Zyn::ZynResult_22_3::failure();
        }
        ids.push_back(object->id());
    }
    if (state_.state().members != ids) {
        state_.edit().members = std::move(ids);
    }
    return {};
}

drovek::vorla::appfw::IEntities AssemblyRepEntity::getMembers() {
    drovek::vorla::appfw::IEntities out;
    for (const ObjectId id : state_.state().members) {
        // Filtering happens at each read and leaves the stored ids alone, so the answer can be
        // shorter than what setMembers took: of three members, one whose part has lost its last
        // instance leaves two.
        if (ModelObject* member = liveIn(*this, id); member != nullptr && inTheAssembly(*member)) {
            out.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(member));
        }
    }
    return out;
}

EntityPointer AssemblyRepEntity::getOwnerInstance() {
    ModelObject* parent = liveIn(*this, parentId());
    // Only the direct parent is looked at, so a representation that hangs under an entity of
    // another type has no owner instance.
    if (parent == nullptr || parent->typeKey() != host::entitytype::AssemblyInstance) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(parent);
}

void AssemblyRepEntity::completeMembers() {
    if (!state_.state().complete) {
        state_.edit().complete = true;
    }
}

void AssemblyRepEntity::setDetached(bool detached) {
    if (state_.state().detached != detached) {
        state_.edit().detached = detached;
    }
}

// The references may hold other objects beside the instance, so they are searched by type and the
// first match wins. A glue that belongs to no store has none.
ModelObject* GlueObject::instance() const {
    ModelStore* live = store();
    if (live == nullptr) {
        return nullptr;
    }
    for (const ObjectId id : references()) {
        ModelObject* object = live->find(id);
        if (object != nullptr && object->typeKey() == host::objectclass::Instance) {
            return object;
        }
    }
    return nullptr;
}

void GlueInteractionEntity::setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance) {
    ModelObject* object = modelObjectOf(instance);
    // A null pointer is stored as NoObject, which is how the instance is cleared.
    const ObjectId id = object == nullptr ? NoObject : object->id();
    if (instance_.state() != id) {
        instance_.edit() = id;
    }
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> GlueInteractionEntity::getInstance() {
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(liveIn(*this, instance_.state()));
}

// Null covers both a linked object of another class and a glue that is no longer live, so the
// getters below need just one test.
GlueObject* GlueInteractionEntity::glueObject() const {
    auto* object = dynamic_cast<GlueObject*>(modelObject());
    return object != nullptr && object->live() ? object : nullptr;
}

EntityPointer GlueInteractionEntity::getMemberEntity() {
    const GlueObject* object = glueObject();
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    if (entity == nullptr || !entity->live()) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(entity);
}

// The glued instance lies in an assembly; the entities of that assembly's instances hang under the
// assembly instance that shows it.
EntityPointer GlueInteractionEntity::getOwnerInstance() {
    // Each step from the glue to its instance, the assembly around it and the entity showing that
    // assembly passes null on, so one test at the end catches a break anywhere in the chain.
    const GlueObject* object = glueObject();
    const ModelObject* instance = object == nullptr ? nullptr : object->instance();
    const auto* assembly = instance == nullptr
                               ? nullptr
                               : dynamic_cast<AssemblyObject*>(liveIn(*instance, instance->parentId()));
    ModelObject* shown = assembly == nullptr ? nullptr : assembly->shownBy();
    if (shown == nullptr || !shown->live() || shown->typeKey() != host::entitytype::AssemblyInstance) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(shown);
}

void GlueInteractionEntity::setFirstSideReference(const EntityReference& reference) {
    if (values_.state().firstSide != stored(reference)) {
        values_.edit().firstSide = stored(reference);
    }
}

void GlueInteractionEntity::setSecondSideReference(const EntityReference& reference) {
    if (values_.state().secondSide != stored(reference)) {
        values_.edit().secondSide = stored(reference);
    }
}

EntityReference GlueInteractionEntity::getSideReference(Zyn::EOM::GlueSide side) {
    return restored(side == Zyn::EOM::GlueSide::First ? values_.state().firstSide
                                                      : values_.state().secondSide);
}

void GlueInteractionEntity::setDistance(double distance) {
    // The comparison is exact, with no tolerance, so even the smallest difference is stored.
    if (values_.state().distance != distance) {
        values_.edit().distance = distance;
    }
}

void GlueInteractionEntity::setPairTolerance(const SettedFloatValue& tolerance) {
    if (!(values_.state().pairTolerance == tolerance)) {
        values_.edit().pairTolerance = tolerance;
    }
}

// Every parameter is read before any is written, so that a refused one leaves the glue as it was.
Zyn::ZynResult_22_3 GlueInteractionEntity::applyParameters(
    const Zyn::CmdParameters& parameters,
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) {
    const drovek::vorla::plugin::modeling::DataBunch bunch(parameters);
    // The values are read into this copy, which replaces the state in one assignment once nothing
    // can be refused any more.
    GlueValues next = values_.state();
    std::int32_t useGiven = 0;
    bool withoutUndo = false;
    // A missing parameter is no error and keeps the current value, while one that is present but
    // cannot be read refuses the call. When absent, useGiven stays 0 and withoutUndo stays false.
    if ((bunch.hasData(gluekey::PairTolerance) &&
         !bunch.getValue(gluekey::PairTolerance, next.pairTolerance)) ||
        (bunch.hasData(gluekey::UseMinimumPatchTolerance) &&
         !bunch.getValue(gluekey::UseMinimumPatchTolerance, useGiven)) ||
        (bunch.hasData(gluekey::WithoutUndo) && !bunch.getValue(gluekey::WithoutUndo, withoutUndo))) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (bunch.hasData(gluekey::UseMinimumPatchTolerance)) {
        // 1 comes with the patch tolerance to use; 0 alone asks for the least tolerance.
        next.minimumPatchTolerance = useGiven == 0;
        // A 1 without a readable patch tolerance is refused here, with only the copy changed. With
        // 0 the earlier patch tolerance stays stored beside the flag. A patch tolerance that comes
        // without the use key is not read at all.
        if (useGiven != 0 && !bunch.getValue(gluekey::PatchTolerance, next.patchTolerance)) {
            return Zyn::ZynResult_22_3::failure();
        }
    }
    // Parameters equal to the present values count as success, but no command is made, so the
    // caller gets no undo step for nothing.
    if (next == values_.state()) {
        return {};
    }
    values_.edit() = next;
    // With the without-undo parameter set, the edit is still made, but the caller's command
    // pointer stays as it was passed in.
    if (!withoutUndo) {
        command = entityops::editCommand(icu::UnicodeString(u"Edit Glue"));
    }
    return {};
}

void GluePatchEntity::setPairTolerance(const SettedFloatValue& tolerance) {
    if (!(values_.state().pairTolerance == tolerance)) {
        values_.edit().pairTolerance = tolerance;
    }
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> GluePatchEntity::getSupportObject(
    Zyn::EOM::GlueSide side) {
    return pointerTo<Zyn::EOM::IPersistentObjectInterface>(
        liveIn(*this, values_.state().supports.at(sideIndex(side))));
}

void GluePatchEntity::setSupport(std::size_t side,
                                 const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    const ModelObject* found = modelObjectOf(object);
    // A null object clears the side, since its id is then stored as NoObject.
    const ObjectId id = found == nullptr ? NoObject : found->id();
    if (values_.state().supports.at(side) != id) {
        values_.edit().supports.at(side) = id;
    }
}

void GluePatchEntity::setTopologyKind(std::size_t side, std::uint32_t kind) {
    if (values_.state().topologyKinds.at(side) != kind) {
        values_.edit().topologyKinds.at(side) = kind;
    }
}

// Goes through the entity's status and not through values_, so comparing or copying the patch's
// values says nothing about whether it is finished.
void GluePatchEntity::finish() {
    constexpr std::int32_t Finished = 1;
    setStatus(Finished);
}

void GluePatchEntity::mark() {
    if (!values_.state().marked) {
        values_.edit().marked = true;
    }
}

void GlueGroupEntity::setBooleanSetting(bool active) {
    if (active_.state() != active) {
        active_.edit() = active;
    }
}

void GlueGroupEntity::addInteraction(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionRepInterface>& interaction) {
    const ModelObject* object = modelObjectOf(interaction);
    if (object == nullptr) {
        return;
    }
    const auto& held = interactions_.state();
    // An interaction is held once, at the place where it was first added; adding it again changes
    // nothing.
    if (std::find(held.begin(), held.end(), object->id()) == held.end()) {
        interactions_.edit().push_back(object->id());
    }
}

Zyn::EOM::IEOMObjectSequence GlueGroupEntity::getInteractions() {
    Zyn::EOM::IEOMObjectSequence interactions;
    for (const ObjectId id : interactions_.state()) {
        ModelObject* object = liveIn(*this, id);
        // The id of an interaction that is gone stays in the list and is passed over here, so the
        // interaction is listed again, in its old place, should it become live again.
        if (object != nullptr && object->live()) {
            interactions.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(object));
        }
    }
    return interactions;
}

}  // namespace host

namespace host {

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> GlueHelper::getCorrespondingInstanceOfGlue(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& glue) {
    ModelObject* object = modelObjectOf(glue);
    // Callers may hand in the glue object or an entity linked to it; following the link first
    // brings both to the same glue object.
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr) {
        object = link->modelObject();
    }
    auto* glueObject = dynamic_cast<GlueObject*>(object);
    ModelObject* instance = glueObject == nullptr ? nullptr : glueObject->instance();
    ModelObject* entity = instance == nullptr ? nullptr : entityOf(*instance);
    // What is returned is the entity of the glued instance and not the instance's model object.
    return entity != nullptr && entity->live()
               ? pointerTo<drovek::vorla::appfw::IEntityInterface>(entity)
               : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
}

Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>
GlueHelper::getRelatedContinuousMeshofGlues(const Zyn::EOM::IEOMObjectSequence& representations) {
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>> meshes;
    std::vector<ObjectId> seen;
    for (const auto& representation : representations) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> rep;
        rep.narrowFrom(representation.target(), false);
        // Entries that are no glue representations, or are deleted ones, are passed over, so a
        // mixed selection can be handed in.
        if (!rep || rep->isDeleted()) {
            continue;
        }
        for (const auto side : {Zyn::EOM::GlueSide::First, Zyn::EOM::GlueSide::Second}) {
            ModelObject* object = modelObjectOf(rep->getObject(side));
            // A side glued directly to a mesh body gives that body; otherwise the side's first
            // optional object is taken, whatever its type.
            ModelObject* mesh = object != nullptr && object->typeKey() == objectclass::MeshBody
                                    ? object
                                    : modelObjectOf(rep->getOptionalObject(side, 0));
            // A mesh shared by several glues, or by both sides of one, is listed once, where it
            // first appears: glues between M1 and M2 and between M2 and M3 give M1, M2, M3.
            if (mesh != nullptr && std::find(seen.begin(), seen.end(), mesh->id()) == seen.end()) {
                seen.push_back(mesh->id());
                meshes.push_back(pointerTo<Zyn::EOM::IPersistentObjectInterface>(mesh));
            }
        }
    }
    return meshes;
}

void GlueHelper::notifyFEMtoRecordGlueRelatedContinuousMesh(
    const Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>& meshes) {
    Zyn::ZynSmartPointer<ZynIFEMPluginBusLogicServiceInterface> logic;
    logic.narrowFrom(ServiceHelper::getFEMBussinessLogic().target(), false);
    // Without the FEM service there is nobody to tell, and the call ends without a report.
    if (!logic) {
        return;
    }
    Zyn::EOM::IEOMObjectSequence objects;
    for (const auto& mesh : meshes) {
        objects.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(modelObjectOf(mesh)));
    }
    // Called for an empty list too, so the service also hears when no mesh is involved.
    logic->recordGlueRelatedMeshes(objects);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> GlueHelper::getCommonInstance(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& first,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& second) {
    ModelObject* one = modelObjectOf(first);
    ModelObject* other = modelObjectOf(second);
    if (one == nullptr || other == nullptr || one->store() == nullptr || !one->live() || !other->live()) {
        return {};
    }
    // The same object given twice is its own answer; its holders are not looked at.
    if (one == other) {
        return first;
    }
    ModelStore* store = one->store();
    std::vector<ModelObject*> above;
    for (ModelObject* at = startOfHolders(one); at != nullptr; at = store->find(at->parentId())) {
        // The starting object is part of the chain, so when one of the two holds the other, the
        // holder itself can be the common one.
        above.push_back(at);
    }
    for (ModelObject* at = startOfHolders(other); at != nullptr; at = store->find(at->parentId())) {
        // Walking upwards, the first object also found in the other chain is the nearest common
        // holder. For two part instances i1 and i2 under assembly A, the chain above is i1, A and
        // whatever holds A; i2 is not in it, A is, and the walk stops there.
        if (std::find(above.begin(), above.end(), at) == above.end()) {
            continue;
        }
        auto* assembly = dynamic_cast<AssemblyObject*>(at);
        // A common assembly is answered by its placement when it has one; an assembly without a
        // placement, or a holder that is no assembly, is returned itself.
        ModelObject* placement = assembly == nullptr ? nullptr : assembly->placement();
        return pointerTo<Zyn::EOM::IEOMObjectInterface>(placement != nullptr ? placement : at);
    }
    return {};
}

}  // namespace host
