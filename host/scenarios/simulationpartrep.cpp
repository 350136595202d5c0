/*
 * Holds references to an analysed object and to an instance as ids rather than pointers. The
 * setters turn an incoming pointer into the id of a live object and store it through write, and
 * the getters resolve the stored id again on each call.
 */
#include "host/scenarios/simulationpartrep.h"

#include "host/api/keys/parts.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// Initialising this constant does the registration, so no function has to be called for it.
const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::SimulationPartRep,
                                EntityKinds::makerOf<SimulationPartRepObject>());
    return true;
}();

// The id of a live object of this host, or NoObject.
ObjectId liveIdOf(Zyn::ZynIServiceInterface* object) {
    ModelObject* found = modelObjectOf(object);
    // An object that is missing or no longer live becomes NoObject, so setting one clears the
    // reference.
    return found != nullptr && found->live() ? found->id() : NoObject;
}

}  // namespace

void SimulationPartRepObject::write(const SimulationPartRepState& next) {
    // An equal state opens no journaled edit.
    if (!sameState(next, state_.state())) {
        state_.edit() = next;
    }
}

void SimulationPartRepObject::setRepresentedObject(
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    SimulationPartRepState next = state_.state();
    next.represented = liveIdOf(object.target());
    write(next);
}

ModelObject* SimulationPartRepObject::represented() const {
    ModelObject* found = liveIn(*this, state_.state().represented);
    return found != nullptr && found->live() ? found : nullptr;
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> SimulationPartRepObject::getRepresentedObject() {
    return pointerTo<Zyn::EOM::IPersistentObjectInterface>(represented());
}

void SimulationPartRepObject::setInstance(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    SimulationPartRepState next = state_.state();
    next.instance = liveIdOf(instance.target());
    write(next);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> SimulationPartRepObject::getInstance() {
    return liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, state_.state().instance);
}

}  // namespace host
