#pragma once
// Entities that stand for other things in the browser: assembly representations (shown under their
// owner unless linked to another entity or detached; each names the members that make up the
// assembly for an analysis), FE part representations (whose manager answers the entity they
// represent) and discrete-tie representations (kept in the discrete-tie group of their owner).
//
// The model side: an FE part representation (`objectclass::FEPartRep`) refers to the part or the
// part instance it stands for; a simulation part representation (`objectclass::SimulationPartRep`)
// names what a modes analysis of an assembly covers and the instance it lies in. `RepUtility` finds
// (or makes) the FE part representation of a part or instance.

#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/assembly/part.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::PersistenceFW::CAEData {

// The persistence side of an FE part representation.
class IFEPartRepInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IFEPartRep",
                                                   {0x88e0fda8f243a94a, 0xf147c0d45936ebfd}};
    // The part it stands for, as a persistent object; failure and empty once that part has left
    // the model.
    virtual ZynResult_22_3 getPartObject(ZynSmartPointer<EOM::IPersistentObjectInterface>& part) = 0;
    ~IFEPartRepInterface() override = default;
};

}  // namespace Zyn::PersistenceFW::CAEData

namespace Zyn::EOM {

class IEOMFEPartRepInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMFEPartRep",
                                                   {0x49b0581c74a24673, 0xccf3a6cdb85758e8}};
    // Its persistence side (`IFEPartRepInterface`).
    virtual ZynIService getFEPartRep() = 0;
    ~IEOMFEPartRepInterface() override = default;
};

// A representation that stands for one object of the model: an assembly representation for what
// it was made of (the object it refers to, else its owner, else itself).
class IEOMCoreObjectInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMCoreObject",
                                                   {0xc89b184657649422, 0x5005a19dd30b2ad6}};
    virtual ZynSmartPointer<IPersistentObjectInterface> getCoreObject() = 0;
    ~IEOMCoreObjectInterface() override = default;
};

// The same for a representation of a part: the part itself.
class IEOMExtendedCoreObjectInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMExtendedCoreObject",
                                                   {0x215a87a794e7502e, 0x6aa99d3aa2301ba8}};
    virtual ZynSmartPointer<IPersistentObjectInterface> getCoreObject() = 0;
    ~IEOMExtendedCoreObjectInterface() override = default;
};

// What a modes analysis of an assembly covers: the object analysed and the instance it lies in.
class IEOMSimulationPartRepInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSimulationPartRep",
                                                   {0xf42b96d797509d58, 0x90e588dccbd4f1b8}};
    // Objects out of the model are not kept.
    virtual void setRepresentedObject(const ZynSmartPointer<IPersistentObjectInterface>& object) = 0;
    virtual ZynSmartPointer<IPersistentObjectInterface> getRepresentedObject() = 0;
    virtual void setInstance(const ZynSmartPointer<IEOMInstanceInterface>& instance) = 0;
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance() = 0;
    ~IEOMSimulationPartRepInterface() override = default;
};
using IEOMSimulationPartRepSequence = ZynSequence<ZynSmartPointer<IEOMSimulationPartRepInterface>>;

}  // namespace Zyn::EOM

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
    // A new node tie from its creation bundle (the `NodeTie` record under "tie" with the keys of
    // its degrees of freedom), as an entity under the representation; `name` receives its name.
    // Failure, and nothing made, without a record or without attachment points.
    virtual Zyn::ZynResult_22_3 addNodeTie(const Zyn::CmdParameters& parameters,
                                           icu::UnicodeString& name) = 0;
    // The discrete-tie group the representation is shown in.
    virtual void setGroup(const Zyn::ZynSmartPointer<IEntityInterface>& group) = 0;
    virtual Zyn::ZynSmartPointer<IEntityInterface> getGroup() = 0;
    // While the ties panel edits the container, its representations are marked as being edited,
    // and the node tie open in the panel's form by its name (an empty name marks none). The view
    // draws marked ties apart; marks are view state, outside the undo journal.
    virtual void setEditMark(bool marked) = 0;
    virtual bool isEditMarked() = 0;
    virtual void setNodeTieEditMark(const icu::UnicodeString& nodeTie, bool marked) = 0;
    // The node tie marked, or an empty name.
    virtual icu::UnicodeString getNodeTieEditMark() = 0;
    // What the view draws of the named node tie, to light it.
    virtual host::EntityReferenceSequence getNodeTieGlyphs(const icu::UnicodeString& nodeTie) = 0;
    // How strongly the view brings out the tie's glyph and those of its node ties; (0, 0) draws
    // them as usual.
    virtual void setGlyphEmphasis(std::int32_t tie, std::int32_t nodeTies) = 0;
    virtual std::int32_t getTieEmphasis() = 0;
    virtual std::int32_t getNodeTieEmphasis() = 0;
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
    // The entity of the FE part representation of a part, given as its entity or model object, or
    // of an instance (its own, else its part's); empty for anything else. A part without one gets
    // one with `create` (named as the part, under the part's entity), else the answer is empty.
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getFEPartRep(
        const Zyn::ZynIService& object, bool create);
};

}  // namespace host
