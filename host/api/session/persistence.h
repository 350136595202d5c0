#pragma once
// The application frame's persistence handle: the persistence framework, its current session and
// the session's current model, and the model's scoped lock. A lock is held as long as its holder
// lives. Lock kind 1 may be taken again by the thread that holds it (an Apply holds it while the
// command inside takes it again); nestings are counted, and another thread waits.

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/eomobject.h"

namespace Zyn::PersistenceFW::CAEData {

class IScopedLockInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IScopedLock",
                                                   {0xe057d20d4c497917, 0x4073f7c82fa17f5d}};
    virtual std::uint32_t getKind() = 0;
    // How many holders the owning thread has now, this one included.
    virtual std::uint32_t getNesting() = 0;
    ~IScopedLockInterface() override = default;
};

// What an object lookup of the model asks for: an object of the class with the name, which
// carries every named attribute of `attributes` and lies under the objects `parents` names (from
// the top, joined as a path; none: anywhere).
struct ObjectQuery {
    icu::UnicodeString name;
    icu::UnicodeString typeKey;
    ZynSequence<icu::UnicodeString> parents;
    ZynSequence<std::string> attributes;
};

// The persistence model (not the entity object model).
class IModelInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IModel",
                                                   {0x845668b0af8e4b4a, 0x58566cb960d0d3f7}};
    // A holder of the model's lock of `kind`; the lock is taken before this returns.
    virtual ZynResult_22_3 getScopedLock(std::uint32_t kind, ZynSmartPointer<IScopedLockInterface>& lock) = 0;
    // The first live object, in creation order, that the query asks for, or empty: success either
    // way; failure, and empty, for a query without a class.
    virtual ZynResult_22_3 findObject(const ObjectQuery& query,
                                      ZynSmartPointer<EOM::IDynamicPersistentObjectInterface>& found) = 0;
    // Every live object, in creation order, that the query asks for; here an empty name asks for
    // any name, as empty parents and attributes ask for anything. Failure, and nothing, for a query
    // without a class.
    virtual ZynResult_22_3 findObjects(
        const ObjectQuery& query,
        ZynSequence<ZynSmartPointer<EOM::IDynamicPersistentObjectInterface>>& found) = 0;
    // Takes the object out of the model with what it owns (a modes scenario owns the simulation
    // part representations it was given), its entities and their nodes. Failure for an empty object or one
    // that is not in the model.
    virtual ZynResult_22_3 disposeObject(
        const ZynSmartPointer<EOM::IDynamicPersistentObjectInterface>& object) = 0;
    ~IModelInterface() override = default;
};

class IPersistenceSessionInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IPersistenceSession",
                                                   {0x42f231d69192dbc6, 0xfada16652e6bb260}};
    // The open model; failure and an empty pointer when none is open.
    virtual ZynResult_22_3 getCurrentModel(ZynSmartPointer<IModelInterface>& model) = 0;
    ~IPersistenceSessionInterface() override = default;
};

class IPFWInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IPFW",
                                                   {0x5f75d00dea315fb2, 0x74ce283d02967513}};
    virtual ZynResult_22_3 getCurrentSession(ZynSmartPointer<IPersistenceSessionInterface>& session) = 0;
    ~IPFWInterface() override = default;
};

}  // namespace Zyn::PersistenceFW::CAEData

namespace drovek::vorla::appfw {

// The application frame's cached services. `PFW_` is set while a host is live, empty otherwise.
struct ServiceCacheAppFrame {
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPFWInterface> PFW_;
};

}  // namespace drovek::vorla::appfw
