#pragma once
// The host's kinds of the representation and glue entities and objects, with what the host's own
// code (and the workbench) sets on them.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/entityreference.h"

#include "host/api/parts/glueentities.h"
#include "host/api/parts/representations.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

using drovek::vorla::plugin::modeling::SettedFloatValue;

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

// A glue interaction's model object: it refers to the instance the glue belongs to, and owns the
// glue's representation.
class GlueObject final : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface> {
  public:
    explicit GlueObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The first instance the object refers to, or null.
    ModelObject* instance() const;
    void setInstance(ObjectId instance) { setReferences({instance}); }
};

// A reference as a journaled state keeps it: without the service it was handed with.
struct StoredReference {
    std::uint64_t typeId = 0;
    std::int64_t objectId = 0;
    std::int64_t subId = 0;
    bool operator==(const StoredReference& other) const { return sameState(*this, other); }
};

struct GlueValues {
    StoredReference firstSide;
    StoredReference secondSide;
    double distance = 0.0;
    SettedFloatValue pairTolerance;
    SettedFloatValue patchTolerance;
    bool minimumPatchTolerance = false;
    bool operator==(const GlueValues& other) const { return sameState(*this, other); }
};

class GlueInteractionEntity final : public EntityImpl<drovek::vorla::appfw::IGlueEntityInterface> {
  public:
    explicit GlueInteractionEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getInstance() override;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getMemberEntity() override;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> getOwnerInstance() override;
    void setFirstSideReference(const EntityReference& reference) override;
    void setSecondSideReference(const EntityReference& reference) override;
    EntityReference getSideReference(Zyn::EOM::GlueSide side) override;
    void setDistance(double distance) override;
    double getDistance() override { return values_.state().distance; }
    void setPairTolerance(const SettedFloatValue& tolerance) override;
    SettedFloatValue getPairTolerance() override { return values_.state().pairTolerance; }
    SettedFloatValue getPatchTolerance() override { return values_.state().patchTolerance; }
    bool usesMinimumPatchTolerance() override { return values_.state().minimumPatchTolerance; }
    // The glue's modify: new tolerances; with `gluekey::WithoutUndo` no command is handed back, as
    // the caller records the change itself. A parameter of another kind refuses the whole modify.
    Zyn::ZynResult_22_3 applyParameters(
        const Zyn::CmdParameters& parameters,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) override;

  private:
    // The glue's representation object while it is live, or null.
    GlueObject* glueObject() const;

    Journaled<ObjectId> instance_{this, NoObject};
    Journaled<GlueValues> values_{this};
};

struct GluePatchValues {
    SettedFloatValue pairTolerance;
    std::array<ObjectId, 2> supports{NoObject, NoObject};
    std::array<std::uint32_t, 2> topologyKinds{};
    bool marked = false;
    bool operator==(const GluePatchValues& other) const { return sameState(*this, other); }
};

class GluePatchEntity final : public EntityImpl<drovek::vorla::appfw::IGluePatchEntityInterface> {
  public:
    explicit GluePatchEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setPairTolerance(const SettedFloatValue& tolerance) override;
    SettedFloatValue getPairTolerance() override { return values_.state().pairTolerance; }
    void setFirstSupportObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) override {
        setSupport(0, object);
    }
    void setSecondSupportObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) override {
        setSupport(1, object);
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getSupportObject(
        Zyn::EOM::GlueSide side) override;
    void setFirstTopologyKind(std::uint32_t kind) override { setTopologyKind(0, kind); }
    void setSecondTopologyKind(std::uint32_t kind) override { setTopologyKind(1, kind); }
    std::uint32_t getTopologyKind(Zyn::EOM::GlueSide side) override {
        return values_.state().topologyKinds.at(static_cast<std::size_t>(side));
    }
    void finish() override;
    void mark() override;
    bool isMarked() override { return values_.state().marked; }

  private:
    void setSupport(std::size_t side,
                    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object);
    void setTopologyKind(std::size_t side, std::uint32_t kind);

    Journaled<GluePatchValues> values_{this};
};

// A glue group is the contact group of the interactions under it.
class GlueGroupEntity final : public EntityImpl<drovek::vorla::appfw::IGlueContainerEntityInterface,
                                                Zyn::EOM::IEOMContactGroupInterface> {
  public:
    explicit GlueGroupEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setBooleanSetting(bool active) override;
    bool getBooleanSetting() override { return active_.state(); }
    void addInteraction(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionRepInterface>& interaction) override;
    Zyn::EOM::IEOMObjectSequence getInteractions() override;

  private:
    Journaled<bool> active_{this, false};
    Journaled<std::vector<ObjectId>> interactions_{this};
};

}  // namespace host
