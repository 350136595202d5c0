#pragma once
// The ids that solvers know model things by. Attribute ids (of loads, constraints, properties)
// are counted once per live host: each answer is one more than the last, and an id once given is
// never given again, not even after the undo of what it was given to.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"

namespace host {

class ModelingIDHelper {
  public:
    // The next attribute id for `object`; 0 (no id) for an empty object or without a live host.
    static std::int64_t getNextGlobalAttributeID(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object);
    // Hands out the next global element id that no mesh element or other object holds (the
    // requested `seed` while it is free); kept by the model, so undo takes it back. 0 without a
    // live host.
    static std::int64_t getNextGlobalAvailabelElementID(std::int32_t seed);
    // The next free element id for an element the model holds outside its meshes (a connector's
    // element or the spreading element of one of its ends); 0 for an empty object or without a
    // live host.
    static std::int64_t getNextAvaialbleElementID(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object);
    // Host side: a new host counts from the first id again.
    static void startFresh();
};

}  // namespace host
