#pragma once
// Entities that stand for other things in the browser: assembly representations (shown under their
// owner unless linked to another entity or detached; each names the members that make up the
// assembly for an analysis), FE part representations (whose manager answers the entity they
// represent) and discrete-tie representations (kept in the discrete-tie group of their owner).

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::appfw {

class IAssemblyRepEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IAssemblyRepEntity",
                                                        {0xc98788f1e50dcdaa, 0x0e5c6cfa62962b24}};
    // A linked representation stands for another entity, which `getLinkedEntity` answers.
    virtual bool isLinked() = 0;
    virtual bool isDetached() = 0;
    virtual Zyn::ZynSmartPointer<IEntityInterface> getLinkedEntity() = 0;
    // The option the representation was made with; its meaning is the analysis's.
    virtual void setOption(std::int32_t option) = 0;
    virtual std::int32_t getOption() = 0;
    // The entities that make up the representation, in order; an empty or deleted entity among
    // them is refused with failure and nothing changes.
    virtual Zyn::ZynResult_22_3 setMembers(const IEntities& members) = 0;
    virtual IEntities getMembers() = 0;
    // The assembly instance the representation belongs to: the one it was made under, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getOwnerInstance() = 0;
    // Marks the member list as complete; a nested representation is complete once its members
    // are set, the top one when its maker says so.
    virtual void completeMembers() = 0;
    virtual bool isComplete() = 0;
    ~IAssemblyRepEntityInterface() override = default;
};

class IDiscreteTieRepEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IDiscreteTieRepEntity",
                                                        {0xcd0624bcf5d75e89, 0x99ebc7d0c58719d5}};
    // The entity whose discrete-tie group should hold the representation, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getGroupOwner() = 0;
    ~IDiscreteTieRepEntityInterface() override = default;
};

// The finite-element representation of a part instance, as assembly representations take it.
class IFEPartRepEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IFEPartRepEntity",
                                                        {0x5b0e7d3c19a24f61, 0x8c4f2e6a9d1b7053}};
    // The entity of the instance the representation stands for, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getPart() = 0;
    ~IFEPartRepEntityInterface() override = default;
};

class IFEPartRepEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IFEPartRepEntityManager",
                                                        {0x404d340c61a06195, 0x959858a8767379a5}};
    // The entity an FE part representation stands for (the entity of the object its model object
    // represents), or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getRepresentedEntity(
        const Zyn::ZynSmartPointer<IEntityInterface>& representation) = 0;
    ~IFEPartRepEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace host {

class RepUtility {
  public:
    // The representation of a part instance (given as its entity or its model object) in assembly
    // representations: the FE part representation that stands for it, made with its entity under
    // the instance's entity on first use. Empty for anything but a live part instance.
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getRep(
        const Zyn::ZynIService& instance);
};

}  // namespace host
