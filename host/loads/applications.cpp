// Applications of a load definition set to regions of an instance, and the link entity that makes
// them.

#include <utility>
#include <vector>

#include "host/api/keys/loads.h"
#include "host/entity/entitykinds.h"
#include "host/loads/loadeventobjects.h"
#include "host/loads/regionobjects.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// Null both for a null entity and for one that is not an EntityLink, so callers need a single
// check.
ModelObject* entityModelObject(const ModelObject* entity) {
    const auto* link = dynamic_cast<const EntityLink*>(entity);
    return link == nullptr ? nullptr : link->modelObject();
}

// Run for its side effects while statics are initialised; the value itself carries nothing. The
// last call ties the entity type to the object class.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::ApplyAppRegLoad, EntityKinds::makerOf<ApplyLoadObject>());
    EntityKinds::add(host::entitytype::ApplyLoad, EntityKinds::makerOf<ApplyLoadEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::ApplyLoad, host::objectclass::ApplyAppRegLoad);
    return true;
}();

}  // namespace

// Applies the edit to a copy and calls edit() only when the result differs, so setting a value
// that is already there leaves the stored state untouched.
template <class Change>
void ApplyLoadObject::change(Change&& apply) {
    State next = state_.state();
    apply(next);
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

// The old state is copied because change replaces it and relink still needs the old ids. Both ids
// go in with one change, so they count as one edit.
void ApplyLoadObject::link(ObjectId instance, ObjectId definitionSet) {
    const State before = state_.state();
    change([&](State& s) {
        s.instance = instance;
        s.definitionSet = definitionSet;
    });
    relink(*this, before.instance, instance);
    relink(*this, before.definitionSet, definitionSet);
}

// An id that liveAs cannot resolve is skipped, so the sequence can be shorter than the stored list
// and positions in the two need not match.
Zyn::EOM::IEOMRegionSequence ApplyLoadObject::getRegions() {
    Zyn::EOM::IEOMRegionSequence regions;
    for (const ObjectId id : state_.state().regions) {
        if (auto region = liveAs<Zyn::EOM::IEOMRegionInterface>(*this, id)) {
            regions.push_back(region);
        }
    }
    return regions;
}

void ApplyLoadObject::setRegions(const Zyn::EOM::IEOMRegionSequence& regions) {
    const std::vector<ObjectId> before = state_.state().regions;
    const std::vector<ObjectId> after = idsOf(regions);
    change([&](State& s) { s.regions = after; });
    relinkAll(*this, before, after);
}

void ApplyLoadObject::setDistributionType(bool distributed) {
    change([&](State& s) { s.distributed = distributed; });
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> ApplyLoadObject::getRemoteRegion() {
    return liveAs<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().remoteRegion);
}

void ApplyLoadObject::setRemoteRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    const ObjectId before = state_.state().remoteRegion;
    const ObjectId after = idOf(region.target());
    change([&](State& s) { s.remoteRegion = after; });
    relink(*this, before, after);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> ApplyLoadObject::getLoadDefinitionSet() {
    return liveAs<Zyn::EOM::IEOMLoadDefinitionSetInterface>(*this, state_.state().definitionSet);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> ApplyLoadObject::getInstance() {
    return liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, state_.state().instance);
}

// Goes from the application to its definition set by id, then from the set to its entity. An
// entity that has no application or is in no store gives an empty pointer.
Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> ApplyLoadEntity::getLoadEntity() {
    auto* application = dynamic_cast<ApplyLoadObject*>(modelObject());
    if (application == nullptr || store() == nullptr) {
        return {};
    }
    ModelObject* set = store()->find(application->definitionSetId());
    ModelObject* entity = set == nullptr ? nullptr : entityOf(*set);
    return pointerTo<drovek::vorla::plugin::modeling::IBaseEntityInterface>(entity);
}

// A parent known to the base class wins. Without one, the load events that refer to the
// application are tried in the store's order, and the first that has an entity gives the answer.
entityops::EntityPointer ApplyLoadEntity::getParent() {
    if (entityops::EntityPointer parent = EntityImpl::getParent()) {
        return parent;
    }
    const ModelObject* application = modelObject();
    if (application == nullptr || store() == nullptr) {
        return {};
    }
    static const icu::UnicodeString EventClass(host::objectclass::ModelLoadEvent);
    for (ModelObject* event : store()->referrers(application->id(), EventClass)) {
        if (ModelObject* entity = entityOf(*event)) {
            return pointerTo<drovek::vorla::appfw::IEntityInterface>(entity);
        }
    }
    return {};
}

// The from end has to stand for the instance and the to end for the definition set. Unless both
// lead to a model object and this entity has an application, nothing is linked.
void ApplyLoadEntity::linkEnds(ModelObject* from, ModelObject* to) {
    auto* application = dynamic_cast<ApplyLoadObject*>(modelObject());
    ModelObject* instance = entityModelObject(from);
    ModelObject* set = entityModelObject(to);
    if (application != nullptr && instance != nullptr && set != nullptr) {
        application->link(instance->id(), set->id());
    }
}

}  // namespace host
