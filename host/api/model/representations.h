#pragma once
// Entities that stand for other things in the browser: assembly representations (shown under their
// owner unless linked to another entity or detached), FE part representations (whose manager
// answers the entity they represent) and discrete-tie representations (kept in the discrete-tie
// group of their owner).

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"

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
