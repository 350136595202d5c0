/*
 * Answers questions about a glue patch from the ids stored for its two sides. Objects are looked
 * up at each call and not held, so a side whose object is no longer live reads as absent. setSides
 * writes both sides together and renews the references that let the patch be found from its
 * objects and regions. Finding the patches of an instance works the other way, by a search through
 * the patch entities of its store.
 */
#include "host/connections/glueobjects.h"

#include "host/api/connections/gluecalculation.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/regions.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// The initializer runs for its side effect. makeRepresentation casts the object made for this
// class name to GlueRepObject without a check, so the maker registered here has to stay of that
// type.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::GlueRep, EntityKinds::makerOf<GlueRepObject>());
    return true;
}();

}  // namespace

ModelObject* GlueRepObject::liveSideObject(ObjectId id) const {
    ModelObject* object = liveIn(*this, id);
    return object != nullptr && object->live() ? object : nullptr;
}

// Stricter than isRegionSide, which looks only at the stored id: here the region must also still
// be live.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> GlueRepObject::getApplicationRegion(
    Zyn::EOM::GlueSide side) {
    return pointerTo<Zyn::EOM::IEOMApplicationRegionInterface>(liveSideObject(sideState(side).region));
}

bool GlueRepObject::isSidePresent(Zyn::EOM::GlueSide side) {
    return liveSideObject(sideState(side).object) != nullptr;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> GlueRepObject::getInstance(Zyn::EOM::GlueSide side) {
    return pointerTo<Zyn::EOM::IEOMInstanceInterface>(liveSideObject(sideState(side).instance));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> GlueRepObject::getObject(Zyn::EOM::GlueSide side) {
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(liveSideObject(sideState(side).object));
}

// Read from the stored numbers without a lookup, so the id is still given after the side's object
// is gone.
Zyn::EOM::PersistentId GlueRepObject::getSideGUID(Zyn::EOM::GlueSide side) {
    return {sideState(side).guidFirst, sideState(side).guidSecond};
}

bool GlueRepObject::hasOptionalObject(Zyn::EOM::GlueSide side, std::uint32_t slot) {
    // The slot is tested first because at() throws for an index outside the array.
    return slot < OptionalObjectCount && liveSideObject(sideState(side).optional.at(slot)) != nullptr;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> GlueRepObject::getOptionalObject(Zyn::EOM::GlueSide side,
                                                                                     std::uint32_t slot) {
    return slot < OptionalObjectCount
               ? pointerTo<Zyn::EOM::IEOMObjectInterface>(liveSideObject(sideState(side).optional.at(slot)))
               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
}

void GlueRepObject::setSides(const GlueSideState& first, const GlueSideState& second) {
    // Equal sides leave the journaled cell unedited; the references below are set again in either
    // case.
    if (state_.state().first != first || state_.state().second != second) {
        state_.edit() = {first, second};
    }
    // A body 12 with region 30 glued to a mesh 15 without one gives 12, 15, 30. Instances and
    // optional objects are not referred to.
    ObjectIds references{first.object, second.object};
    for (const ObjectId region : {first.region, second.region}) {
        if (region != NoObject) {
            references.push_back(region);
        }
    }
    setReferences(std::move(references));
}

// With sides 12 and 15, asking for 12 gives 15, asking for 15 gives 12, and asking for 40 gives
// NoObject.
ObjectId GlueRepObject::partnerOf(ObjectId object) const {
    if (state_.state().first.object == object) {
        return state_.state().second.object;
    }
    return state_.state().second.object == object ? state_.state().first.object : NoObject;
}

drovek::vorla::appfw::IEntities gluePatchesOnInstance(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance) {
    drovek::vorla::appfw::IEntities patches;
    const ModelObject* placed = modelObjectOf(instance);
    if (placed == nullptr || placed->store() == nullptr || placed->typeKey() != objectclass::Instance) {
        return patches;
    }
    static const icu::UnicodeString PatchType(entitytype::GlueContact);
    // The representation does not refer to its instances, so they cannot lead to it; the store's
    // patches are searched instead. The condition joins both sides with an or, so a patch with
    // both on this instance is listed once.
    for (ModelObject* patch : placed->store()->ofType(PatchType)) {
        const auto* link = dynamic_cast<EntityLink*>(patch);
        const auto* rep = link == nullptr ? nullptr : dynamic_cast<GlueRepObject*>(link->modelObject());
        if (patch->live() && rep != nullptr &&
            (rep->sideState(Zyn::EOM::GlueSide::First).instance == placed->id() ||
             rep->sideState(Zyn::EOM::GlueSide::Second).instance == placed->id())) {
            patches.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(patch));
        }
    }
    return patches;
}

}  // namespace host
