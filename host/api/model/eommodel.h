#pragma once
// The model as the entity object model sees it, and the factory of its objects. The model answers
// its objects by class or name, its parts, and counters for default names; the factory makes new
// objects of a class in it and finds existing ones by reference, by name or by path text
// ("Plate/Plate Mesh"). Both answer from the model store's indexes.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/eomobject.h"

// The persistence model, the parts and the damping of the model lie in areas above the store
// (`host/api/session/persistence.h`, `host/api/assembly/part.h`, `host/api/damping/damping.h`); they
// are named here only.
namespace Zyn::PersistenceFW::CAEData {
class IModelInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace Zyn::EOM {

class IEOMSystemAttributesInterface;
class IEOMProfile1DContainerInterface;
class IEOMPartInterface;
class IEOMInstanceInterface;

class IEOMModelInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMModel",
                                                   {0x1e23de8de1a8bdf3, 0x534c68388c956647}};
    // Live objects of a class (`objectclass::Gravity`), in creation order.
    virtual IEOMObjectSequence getObjectsOfKind(const icu::UnicodeString& className) = 0;
    virtual IEOMObjectSequence getObjectsByName(const icu::UnicodeString& name) = 0;
    virtual IEOMObjectSequence getParts() = 0;
    // The next number for a default name of `typeKey` made with `pattern` ("Gravity(%d)"): one more
    // than the highest number a live object of the type carries in a name of that pattern.
    virtual std::uint32_t getNextNameCounter(const icu::UnicodeString& typeKey,
                                             const icu::UnicodeString& pattern) = 0;
    // A new instance of `part` in the model's assembly.
    virtual ZynSmartPointer<IEOMInstanceInterface> createInstance(
        const ZynSmartPointer<IEOMPartInterface>& part) = 0;
    // The model's damping tables and global structural dampings, and which of each it uses.
    virtual ZynSmartPointer<IEOMSystemAttributesInterface> getSystemAttributes() = 0;
    // Whether the model holds 1-D profiles, and their container (`host/api/properties/profiles.h`),
    // empty while it holds none.
    virtual bool hasProfile1DContainer() = 0;
    virtual ZynSmartPointer<IEOMProfile1DContainerInterface> getProfile1DContainer() = 0;
    ~IEOMModelInterface() override = default;
};

class IEOMObjectFactoryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMObjectFactory",
                                                   {0xbcf76aa7967de0da, 0x7b47a26ddcdce587}};
    // A new object of the class, named after it, at the top of `model`; empty without a model.
    virtual ZynSmartPointer<IEOMObjectInterface> createObject(
        const icu::UnicodeString& className, const icu::UnicodeString& name,
        const ZynSmartPointer<PersistenceFW::CAEData::IModelInterface>& model) = 0;
    // The live object a reference names (a body for a reference to one of its pieces), or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> openObject(const host::EntityReference& reference) = 0;
    // The live object with that persistent id, or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> openObjectById(const PersistentId& id) = 0;
    // The first live object of that name, or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getObjectByName(const icu::UnicodeString& name) = 0;
    // The object at a path of names from the top, parents first, joined by "/"; or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getObjectByPath(const icu::UnicodeString& path) = 0;
    // The live object whose persistent object this is, or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getEOMObject(
        const ZynSmartPointer<IPersistentObjectInterface>& object) = 0;
    ~IEOMObjectFactoryInterface() override = default;
};

}  // namespace Zyn::EOM
