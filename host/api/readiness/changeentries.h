#pragma once
// The change entries the host records for a changed model object, which the readiness checks turn
// into a work order. Four kinds: a change of an entity, with its parameters (the first one's name is
// the change key, such as "ScenarioChange" or "DeleteDamplingTable"); a change of an assembly
// instance (a body moved, added or removed), naming the object concerned and its new and previous
// owner by persistent id; a change of a mesh, with the mesh service's change records; and a change
// of simulation settings, which carries nothing. `ChangeEntries` makes each kind.

#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEntityChangeEntryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEntityChangeEntry",
                                                   {0x7a3e51c9d2084b6f, 0xb15c0e9f6a2d4837}};
    // A value that holds the change's `CmdParameters`.
    virtual ZynAny_22_3 getParameters() = 0;
    ~IEntityChangeEntryInterface() override = default;
};

// What happened to an object of an instance.
enum class InstanceChangeKind : std::int32_t {
    OwnerChanged = 0,
    Renamed = 1,
    Removed = 2,
    Moved = 3,
    Added = 4,
};

class IEOMInstanceChangeEntryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInstanceChangeEntry",
                                                   {0x2d9f04b6e18c4a75, 0x8c6b3e1d0f5a9274}};
    virtual std::int32_t getChangeKind() = 0;
    virtual PersistentId getObjectGUID() = 0;
    virtual PersistentId getNewOwnerGUID() = 0;
    virtual PersistentId getPreviousOwnerGUID() = 0;
    ~IEOMInstanceChangeEntryInterface() override = default;
};

// One record of the mesh service: what changed (1 the elements, 2 the nodes), how (1 their
// shape, 2 their ids) and the items concerned.
struct MeshChangeRecord {
    std::int32_t what = 0;
    std::int32_t how = 0;
    ZynSequence<std::int64_t> items;
};

class IMeshChangeEntryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IMeshChangeEntry",
                                                   {0x94c0a7e25b3d4f18, 0xa6e8132d7c05b9f4}};
    virtual ZynSequence<MeshChangeRecord> getRecords() = 0;
    ~IMeshChangeEntryInterface() override = default;
};

class IEOMSimulationSettingsChangeEntryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSimulationSettingsChangeEntry",
                                                   {0x1b6d8f30c47e4a29, 0x83f5a0d2e96c1b47}};
    ~IEOMSimulationSettingsChangeEntryInterface() override = default;
};

}  // namespace Zyn::EOM

namespace host {

class ChangeEntries {
  public:
    static Zyn::ZynIService entityChange(const Zyn::CmdParameters& parameters);
    // A change of an entity whose one parameter is the change key, with its value.
    static Zyn::ZynIService entityChange(const char* key, const Zyn::ZynAny_22_3& value = {});
    static Zyn::ZynIService instanceChange(Zyn::EOM::InstanceChangeKind kind,
                                           const Zyn::EOM::PersistentId& object,
                                           const Zyn::EOM::PersistentId& newOwner,
                                           const Zyn::EOM::PersistentId& previousOwner);
    static Zyn::ZynIService meshChange(const Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord>& records);
    static Zyn::ZynIService simulationSettingsChange();
};

}  // namespace host
