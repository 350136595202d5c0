#pragma once
// The host's kinds of the representation and glue entities and objects, with what the host's own
// code (and the workbench) sets on them.

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "host/api/parts/glueentities.h"
#include "host/api/parts/representations.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct AssemblyRepState {
    ObjectId linkedEntity = NoObject;
    bool detached = false;
    std::int32_t option = 0;
    std::vector<ObjectId> members;
    bool complete = false;
    bool operator==(const AssemblyRepState& other) const { return sameState(*this, other); }
};

class AssemblyRepEntity final : public EntityImpl<drovek::vorla::appfw::IAssemblyRepEntityInterface> {
  public:
    explicit AssemblyRepEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    bool isLinked() override { return state_.state().linkedEntity != NoObject; }
    bool isDetached() override { return state_.state().detached; }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getLinkedEntity() override;
    void setOption(std::int32_t option) override;
    std::int32_t getOption() override { return state_.state().option; }
    Zyn::ZynResult_22_3 setMembers(const drovek::vorla::appfw::IEntities& members) override;
    drovek::vorla::appfw::IEntities getMembers() override;
    // The assembly instance it hangs under: the model's assembly or a placed sub-assembly.
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getOwnerInstance() override;
    void completeMembers() override;
    bool isComplete() override { return state_.state().complete; }

    // Host side: the entity it stands for (none: not linked), and the detached flag.
    void link(ObjectId entity);
    void setDetached(bool detached);

  private:
    Journaled<AssemblyRepState> state_{this};
};

// An assembly representation's model object: it stands for the object it refers to, else for its
// owner; one made on its own stands for itself (its members are its entity's children).
class AssemblyRepObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface, Zyn::EOM::IEOMCoreObjectInterface> {
  public:
    explicit AssemblyRepObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getCoreObject() override;
};

// An FE part representation refers to the part it stands for, or to the part instance it was made
// for in an assembly representation; it is its own persistence side.
class FEPartRepObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMFEPartRepInterface, Zyn::PersistenceFW::CAEData::IFEPartRepInterface,
                           Zyn::EOM::IEOMExtendedCoreObjectInterface> {
  public:
    explicit FEPartRepObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynIService getFEPartRep() override { return Zyn::ZynIService(service()); }
    Zyn::ZynResult_22_3 getPartObject(
        Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& part) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getCoreObject() override;
    // The live part it stands for, or null.
    ModelObject* part() const;
    void setPart(ObjectId part) { setReferences({part}); }
};

// A glue interaction's model object: it refers to the instance the glue belongs to.
class GlueObject final : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface> {
  public:
    explicit GlueObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The first instance the object refers to, or null.
    ModelObject* instance() const;
    void setInstance(ObjectId instance) { setReferences({instance}); }
};

class GlueInteractionEntity final : public EntityImpl<drovek::vorla::appfw::IGlueEntityInterface> {
  public:
    explicit GlueInteractionEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getInstance() override;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getMemberEntity() override;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getOwnerInstance() override;

  private:
    // The glue's representation object while it is live, or null.
    GlueObject* glueObject() const;

    Journaled<ObjectId> instance_{this, NoObject};
};

class GlueGroupEntity final : public EntityImpl<drovek::vorla::appfw::IGlueContainerEntityInterface> {
  public:
    explicit GlueGroupEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
};

}  // namespace host
