#pragma once
// Parts and the assemblies that instantiate them. A part (`objectclass::Part`) owns its geometry bodies
// (`objectclass::GeomBody`) and mesh bodies (`objectclass::MeshBody`); the model's assembly
// (`objectclass::Assembly`) holds an instance (`objectclass::Instance`) of each part and of each
// sub-assembly, and a sub-assembly holds instances of its own in the same way. The entity side
// shows them in the browser: `entitytype::Part`, `entitytype::PartInstance`, and
// `entitytype::AssemblyInstance` for the model's assembly and each placed sub-assembly, under which
// the entities of the instances it holds hang.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMInstanceInterface;

class IEOMPartInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMPart",
                                                   {0x1fef6b362cc1f0a8, 0x2b4040391936e237}};
    // Geometry and mesh bodies, in creation order.
    virtual IEOMObjectSequence getGeomBodies() = 0;
    virtual IEOMObjectSequence getMeshBodies() = 0;
    // The objects the part is made of: its geometry and mesh bodies together, in creation order.
    // The first of them stands for the part where a body or a mesh is picked by its part
    // (`host::PluginHelper::getPartObjectReference`).
    virtual IEOMObjectSequence getObjects() = 0;
    // The instances of the part in the model's assembly.
    virtual IEOMObjectSequence getInstances() = 0;
    ~IEOMPartInterface() override = default;
};

class IEOMInstanceInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInstance",
                                                   {0x38157fc6b7197004, 0xb2f4865ce1ea9f56}};
    // The instantiated part; empty for the instance of a sub-assembly.
    virtual ZynSmartPointer<IEOMPartInterface> getPart() = 0;
    // What the instance places: a part or a sub-assembly; empty when that is gone.
    virtual ZynSmartPointer<IEOMObjectInterface> getReferencedObject() = 0;
    ~IEOMInstanceInterface() override = default;
};

class IEOMAssemblyInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMAssembly",
                                                   {0xe694cc7a34cdca33, 0x5752cfce02e72342}};
    // The instances of the assembly, the top one first: those that place a sub-assembly in
    // another assembly; the model's assembly, which nothing places, is its own top instance.
    virtual IEOMObjectSequence getInstances() = 0;
    ~IEOMAssemblyInterface() override = default;
};

}  // namespace Zyn::EOM

namespace Zyn::EOM {
class IMaterialInterface;
class ISectionPropertyInterface;
class IBehaviorPropertyInterface;
}  // namespace Zyn::EOM

namespace Zyn::PersistenceFW::CAEData {

// A part as the persistence layer names it (its model object answers it): the properties assigned
// within it. `scope` 1 takes the associations that hold the whole part, 2 every association of the
// part (on the part, its bodies, meshes or their pieces); `index` counts them in creation order.
// Each answers empty when there is none.
class IPartInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IPart",
                                                   {0xcd9340282350500f, 0x72efc2c635ccd389}};
    virtual ZynSmartPointer<EOM::IMaterialInterface> getMaterial(std::int32_t scope, std::int32_t index) = 0;
    virtual ZynSmartPointer<EOM::ISectionPropertyInterface> getSectionProperty(std::int32_t scope) = 0;
    virtual ZynSmartPointer<EOM::IBehaviorPropertyInterface> getBehaviorProperty(std::int32_t scope) = 0;
    ~IPartInterface() override = default;
};

}  // namespace Zyn::PersistenceFW::CAEData

namespace drovek::vorla::appfw {

class IPartInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IPart",
                                                        {0xe9fe65f3b7ceaeda, 0x596bd0eced74b364}};
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> getPart() = 0;
    ~IPartInterface() override = default;
};

class IInstanceInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IInstance",
                                                        {0x26c4c310bb4415e4, 0x73275abc57328d2d}};
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() = 0;
    // The entity of the instantiated part.
    virtual Zyn::ZynSmartPointer<IPartInterface> getPartEntity() = 0;
    ~IInstanceInterface() override = default;
};

class IAssemblyInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IAssembly",
                                                        {0x60173c2b9a0119c5, 0xecbdbf2d59991b54}};
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface> getAssembly() = 0;
    ~IAssemblyInterface() override = default;
};

}  // namespace drovek::vorla::appfw
