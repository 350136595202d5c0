#pragma once
// The model objects of the entity object model, as the plug-in sees them: every object has a name,
// a type name (its class, such as `objectclass::Gravity`), an owner, a persistent 16-byte id given in
// creation order, and named attributes. The host's store owns the objects; a smart pointer keeps
// one alive, and an object taken out of the model answers `isDeleted`.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace Zyn::EOM {

class IEOMObjectInterface;
using IEOMObjectSequence = ZynSequence<ZynSmartPointer<IEOMObjectInterface>>;

// The persistent id of an object: two 64-bit words, unique in a session, growing with creation.
struct PersistentId {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    friend bool operator==(const PersistentId&, const PersistentId&) = default;
    friend auto operator<=>(const PersistentId&, const PersistentId&) = default;
};

class IPersistentObjectInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IPersistentObject",
                                                   {0x4f709f7cb4384495, 0xad246d5857905e66}};
    virtual PersistentId getPersistentId() = 0;
    ~IPersistentObjectInterface() override = default;
};

// A persistent object the model can find by a query and dispose of (`IModelInterface`).
class IDynamicPersistentObjectInterface : public IPersistentObjectInterface {
  public:
    using ZynParent = IPersistentObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IDynamicPersistentObject",
                                                   {0x478f58ea447d3dd7, 0xe1d5c41ef48505f8}};
    ~IDynamicPersistentObjectInterface() override = default;
};

class IEOMObjectInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMObject",
                                                   {0x0ed91838164f3111, 0xa17624d6083d3df8}};

    // The model name (the service name stays with `ZynIServiceInterface::getName()`).
    virtual icu::UnicodeString getName() const = 0;
    virtual ZynResult_22_3 setName(const icu::UnicodeString& name) = 0;
    // The class of the object, such as `objectclass::Part`.
    virtual icu::UnicodeString getTypeName() = 0;
    // The object this one belongs to in the model (a part, an instance, a load event); empty at the top.
    virtual ZynSmartPointer<IEOMObjectInterface> getParent() = 0;
    // The object whose removal takes this one along; the parent for every object of this host.
    virtual ZynSmartPointer<IEOMObjectInterface> getOwner() = 0;
    virtual ZynSmartPointer<IPersistentObjectInterface> getPersistentObject() = 0;
    // The live objects of the given class that refer to this one, in creation order; an empty
    // class name answers all of them.
    virtual IEOMObjectSequence getReferencingObjects(const icu::UnicodeString& typeName) = 0;
    virtual bool isSame(const ZynSmartPointer<IEOMObjectInterface>& other) = 0;
    // True once the object is out of the model or in the trash bin.
    virtual bool isDeleted() = 0;
    // Named attributes: a kind answers the ones it has ("color", "SectionFacePairType", ...).
    virtual ZynResult_22_3 setAttribute(const std::string& name, const ZynAny_22_3& value) = 0;
    virtual ZynResult_22_3 getAttribute(const std::string& name, ZynAny_22_3& value) = 0;
    // True while the object takes part in the model (not suppressed).
    virtual bool isActive() = 0;

    ~IEOMObjectInterface() override = default;
};

}  // namespace Zyn::EOM
