#pragma once
// Glue interactions between parts and the glue groups that hold them in the browser, one group
// under each part instance that has glue. A glue interaction's model object refers to the
// instance the glue belongs to; its entity records the instance it is shown under.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::appfw {

class IGlueEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGlueEntity",
                                                        {0xa7739fb34be491ad, 0x28a834656df6872b}};
    // The instance the glue interaction is shown under.
    virtual void setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance) = 0;
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getInstance() = 0;
    // What stands for the glue among the members of an assembly representation: the entity of
    // the glue's representation object, or empty when the glue has none in the model.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getMemberEntity() = 0;
    // The assembly instance whose assembly holds the instance the glue belongs to, or empty.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getOwnerInstance() = 0;
    ~IGlueEntityInterface() override = default;
};

// What a glue group answers; it has no operation of its own.
class IGlueContainerEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGlueContainerEntity",
                                                        {0xf36af6e69c23531b, 0x888ae21adb0463e1}};
    ~IGlueContainerEntityInterface() override = default;
};

class IGlueContainerEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGlueContainerEntityManager",
                                                        {0x61312174bc837acc, 0x29c216966e48a407}};
    // The glue group of an instance (given as its entity or its model object) or of the instance a
    // glue interaction belongs to; empty when there is none.
    virtual Zyn::ZynSmartPointer<IEntityInterface> getContainer(const Zyn::ZynIService& entity) = 0;
    ~IGlueContainerEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace host {

class GlueHelper {
  public:
    // The entity of the instance that a glue interaction (given as its model object or its entity)
    // now belongs to: the instance its model object refers to; empty when there is none.
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getCorrespondingInstanceOfGlue(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& glue);
};

}  // namespace host
