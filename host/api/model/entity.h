#pragma once
// The application-framework entity: what the model browser shows of a model object, or a group
// of its own (a load group, a container). Entities form a tree of parents and children, carry
// typed properties read by key, and are named to the plug-in by an `EntityReference`. An entity
// with a model object answers that object's interfaces too (`IEOMObjectInterface` and its kin).

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"

namespace drovek::vorla::appfw {

class IEntityInterface;
class IEntityListInterface;
using IEntities = Zyn::ZynSequence<Zyn::ZynSmartPointer<IEntityInterface>>;

class IEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IEntity",
                                                        {0x6040592948cf3822, 0x9fdf71dd8aaf61e3}};

    // The model name (the service name stays with `ZynIServiceInterface::getName()`).
    virtual icu::UnicodeString getName() const = 0;
    virtual std::wstring getWideName() = 0;
    // The entity type key, such as `entitytype::GravityLoad`.
    virtual icu::UnicodeString getTypeName() = 0;
    // The type as a user reads it, such as "Gravity Load".
    virtual icu::UnicodeString getTypeLabel() = 0;
    // The container or group; empty at the root.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getParent() = 0;
    // The children in the order they were attached.
    virtual Zyn::ZynSmartPointer<IEntityListInterface> getChildren() = 0;
    virtual std::uint64_t getChildCount() = 0;
    // Attaches a child last; a child already there stays where it is.
    virtual Zyn::ZynResult_22_3 addChild(const Zyn::ZynSmartPointer<IEntityInterface>& child) = 0;
    // Detaches a child (it stays in the model, without a parent); not a child: failure.
    virtual Zyn::ZynResult_22_3 removeChild(const Zyn::ZynSmartPointer<IEntityInterface>& child) = 0;
    // Moves the entity under a new parent (empty: to the root).
    virtual Zyn::ZynResult_22_3 setParent(const Zyn::ZynSmartPointer<IEntityInterface>& parent) = 0;
    virtual host::EntityReference getEntityReference() = 0;
    // Fills `value` when the entity has the property; failure otherwise, `value` untouched.
    virtual Zyn::ZynResult_22_3 getProperty(const std::string& key, Zyn::ZynAny_22_3& value) = 0;
    // Sets a property as an edit of the model and hands back the command that undoes it (empty
    // when nothing changed); an unknown key, a read-only property or a value of another type is
    // refused with failure and changes nothing.
    virtual Zyn::ZynResult_22_3 setProperty(const std::string& key, const Zyn::ZynAny_22_3& value,
                                            Zyn::ZynSmartPointer<IURCommandInterface>& command) = 0;
    // Tells the observers of the entity's type that it changed in the given way.
    virtual void notifyChanged(std::int32_t kind) = 0;
    // A value the entity's kind computes rather than keeps; failure when the kind has none.
    virtual Zyn::ZynResult_22_3 getParameter(const std::string& key, Zyn::ZynAny_22_3& value) {
        (void)key;
        (void)value;
        return Zyn::ZynResult_22_3::failure();
    }
    // Sets every named entry as a property, as one edit, and hands back its command (empty when
    // nothing changed); failure when an entry is refused, and then no entry is set.
    virtual Zyn::ZynResult_22_3 applyParameters(const Zyn::CmdParameters& parameters,
                                                Zyn::ZynSmartPointer<IURCommandInterface>& command) {
        (void)parameters;
        (void)command;
        return Zyn::ZynResult_22_3::failure();
    }
    // A named operation of the entity's kind (such as `definitionkey::NewDefinition`), which may
    // hand back a command; failure for an operation the kind does not have.
    virtual Zyn::ZynResult_22_3 invokeOperation(const std::string& name, bool flag,
                                                Zyn::ZynSmartPointer<IURCommandInterface>& command) {
        (void)name;
        (void)flag;
        (void)command;
        return Zyn::ZynResult_22_3::failure();
    }

    ~IEntityInterface() override = default;
};

class IEntityListInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IEntityList",
                                                        {0xd77603493c7269c9, 0xa4d25dfb7bbf11ba}};
    virtual IEntities getEntities() = 0;
    virtual std::uint64_t getCount() = 0;
    ~IEntityListInterface() override = default;
};

}  // namespace drovek::vorla::appfw
