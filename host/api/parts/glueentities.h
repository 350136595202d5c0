#pragma once
// Glue between touching objects of an assembly, in three levels: a glue group under the instance
// that holds both objects, a glue interaction (`IGlueEntityInterface`) per glued pair under it, and
// the glue patch (`IGluePatchEntityInterface`) of the pair under that. The patch's model object is
// the glue representation (`IEOMGlueRepInterface`, `objectclass::GlueRep`): the two sides, each
// with its instance, its object and the application region of the faces in contact. Its owner is
// the glue interaction's model object (`glueclass::Glue`), which refers to the instance the glue
// belongs to. The group, as a contact group, lists the interactions it holds.
//
// The managers answer the glue of two objects, every patch, and the assembly representations of
// an instance, from the store's indexes (`host::EntityManagers`).

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"
#include "host/api/panels/gluekeys.h"

namespace Zyn::EOM {

class IEOMApplicationRegionInterface;

// The two sides of an interaction.
enum class GlueSide : std::uint32_t { First = 0, Second = 1 };

// What an object of an interaction between two model objects answers: the object that owns it.
class IEOMInteractionRepInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInteractionRep",
                                                   {0xa8f8d92c2e9d3cf6, 0x95fb3a161ad098fd}};
    ~IEOMInteractionRepInterface() override = default;
};

// Where two objects are glued. A side is defined by an application region when the object is a
// geometry body (the region holds its faces in contact); a mesh side has no region. A side is
// present while its object is in the model. Each side has two optional objects that are generated
// again when the glue changes: the mesh made of a body side, and the body a mesh side is made of.
class IEOMGlueRepInterface : public IEOMInteractionRepInterface {
  public:
    using ZynParent = IEOMInteractionRepInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMGlueRep",
                                                   {0xd7af8e7f39cdee3c, 0xa744fd1c33d90508}};
    static constexpr std::uint32_t OptionalObjectCount = 2;
    virtual bool isRegionSide(GlueSide side) = 0;
    virtual ZynSmartPointer<IEOMApplicationRegionInterface> getApplicationRegion(GlueSide side) = 0;
    virtual bool isSidePresent(GlueSide side) = 0;
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance(GlueSide side) = 0;
    virtual ZynSmartPointer<IEOMObjectInterface> getObject(GlueSide side) = 0;
    // The persistent id of the side's object, which stays when the object leaves the model.
    virtual PersistentId getSideGUID(GlueSide side) = 0;
    virtual bool hasOptionalObject(GlueSide side, std::uint32_t slot) = 0;
    virtual ZynSmartPointer<IEOMObjectInterface> getOptionalObject(GlueSide side, std::uint32_t slot) = 0;
    ~IEOMGlueRepInterface() override = default;
};

// A group of interactions, in the order they joined; joining twice changes nothing.
class IEOMContactGroupInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMContactGroup",
                                                   {0x2c3bdfffa31d2106, 0x41a4f245ed0cb466}};
    virtual void addInteraction(const ZynSmartPointer<IEOMInteractionRepInterface>& interaction) = 0;
    virtual IEOMObjectSequence getInteractions() = 0;
    ~IEOMContactGroupInterface() override = default;
};

}  // namespace Zyn::EOM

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
    // The objects glued, as the view names them.
    virtual void setFirstSideReference(const host::EntityReference& reference) = 0;
    virtual void setSecondSideReference(const host::EntityReference& reference) = 0;
    virtual host::EntityReference getSideReference(Zyn::EOM::GlueSide side) = 0;
    // How far apart the two objects are.
    virtual void setDistance(double distance) = 0;
    virtual double getDistance() = 0;
    // The tolerances the glue was found with: the pair's, and the patch's unless the patch takes
    // the least tolerance that finds one. Its modify (`applyParameters`) takes new ones under
    // `gluekey::PairTolerance`, `gluekey::UseMinimumPatchTolerance` (1 with `gluekey::PatchTolerance`,
    // 0 for the least) and `gluekey::WithoutUndo`.
    virtual void setPairTolerance(const plugin::modeling::SettedFloatValue& tolerance) = 0;
    virtual plugin::modeling::SettedFloatValue getPairTolerance() = 0;
    virtual plugin::modeling::SettedFloatValue getPatchTolerance() = 0;
    virtual bool usesMinimumPatchTolerance() = 0;
    ~IGlueEntityInterface() override = default;
};

// A glue patch: the pair tolerance it was found with, per side the object that supports it (a
// mesh side) or the topology kind of the side's body, whether it is finished, and whether it is
// marked for the user's review (a patch across a gap between its two sides). Its state
// (`getStatus`) is 1 once finished, else 0.
class IGluePatchEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGluePatchEntity",
                                                        {0x473d74d122c04208, 0x08913a083ac18249}};
    virtual void setPairTolerance(const plugin::modeling::SettedFloatValue& tolerance) = 0;
    virtual plugin::modeling::SettedFloatValue getPairTolerance() = 0;
    virtual void setFirstSupportObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) = 0;
    virtual void setSecondSupportObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) = 0;
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getSupportObject(
        Zyn::EOM::GlueSide side) = 0;
    virtual void setFirstTopologyKind(std::uint32_t kind) = 0;
    virtual void setSecondTopologyKind(std::uint32_t kind) = 0;
    virtual std::uint32_t getTopologyKind(Zyn::EOM::GlueSide side) = 0;
    virtual void finish() = 0;
    virtual void mark() = 0;
    virtual bool isMarked() = 0;
    ~IGluePatchEntityInterface() override = default;
};

// A glue group: whether the glue it holds takes part in an analysis (off until the glue tool fills
// it).
class IGlueContainerEntityInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGlueContainerEntity",
                                                        {0xf36af6e69c23531b, 0x888ae21adb0463e1}};
    virtual void setBooleanSetting(bool active) = 0;
    virtual bool getBooleanSetting() = 0;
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

// The glue interactions: what it was given to keep, and the glue between two objects, each where
// an instance places it (an empty instance: its part's first), whichever side each is on. Glue of
// the same objects placed by other instances is other glue; empty when they are not glued there.
class IGlueEntityManagerInterface : public plugin::modeling::IBaseEntityManagerInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityManagerInterface;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>;
    using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGlueEntityManager",
                                                        {0xc741fa5624f1bba9, 0x40a268fb1ac6b842}};
    virtual Zyn::ZynSmartPointer<IEntityInterface> getGlue(const ObjectPointer& first,
                                                           const InstancePointer& firstInstance,
                                                           const ObjectPointer& second,
                                                           const InstancePointer& secondInstance) = 0;
    ~IGlueEntityManagerInterface() override = default;
};

// Every glue patch of the model, in creation order.
class IGluePatchEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IGluePatchEntityManager",
                                                        {0x13140f981af7ac4a, 0x5ed27fe98ccae90e}};
    virtual IEntities getPatches() = 0;
    ~IGluePatchEntityManagerInterface() override = default;
};

// The assembly representations: what it was given to keep, and the model objects of the
// representations made under an instance (given as its entity), in creation order.
class IAssemblyRepEntityManagerInterface : public plugin::modeling::IBaseEntityManagerInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityManagerInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IAssemblyRepEntityManager",
                                                        {0xa504ca38fe4e05bf, 0xbad70b48bfca2bc0}};
    virtual Zyn::ZynResult_22_3 addEntities(const IEntities& entities) = 0;
    virtual Zyn::EOM::IEOMObjectSequence getRepresentations(
        const Zyn::ZynSmartPointer<IEntityInterface>& instance) = 0;
    ~IAssemblyRepEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace host::gluekey {
// The modify parameters of a glue interaction: the glue panel's tolerances, and whether the caller
// records the change itself.
inline constexpr const char* PairTolerance = panelkey::glue::PairTolerance;
inline constexpr const char* PatchTolerance = panelkey::glue::PatchTolerance;
inline constexpr const char* UseMinimumPatchTolerance = panelkey::glue::UseMinimumPatchTolerance;
inline constexpr const char* WithoutUndo = "doWithoutUR";
}  // namespace host::gluekey

namespace host::glueclass {
// The model object of a glue interaction.
inline constexpr const char16_t* Glue = u"Interactions::Glue";
}  // namespace host::glueclass

namespace host {

class GlueHelper {
  public:
    // The entity of the instance that a glue interaction (given as its model object or its entity)
    // now belongs to: the instance its model object refers to; empty when there is none.
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getCorrespondingInstanceOfGlue(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& glue);
    // The meshes made of the objects the glue representations join (each once, in order), as
    // persistent objects; and the mesh plug-in told to draw their glued faces.
    static Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>
    getRelatedContinuousMeshofGlues(const Zyn::EOM::IEOMObjectSequence& representations);
    static void notifyFEMtoRecordGlueRelatedContinuousMesh(
        const Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>& meshes);
    // What holds two instances: the instance itself when they are one, else the instance that
    // places the nearest assembly holding both, or the model's own assembly; empty for objects out
    // of the model.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getCommonInstance(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& first,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& second);
};

}  // namespace host
