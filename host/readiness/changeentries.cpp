#include "host/api/readiness/changeentries.h"

#include <utility>

#include "framework/kernel/zynobjectimpl.h"

namespace host {
namespace {

class EntityChangeEntry final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEntityChangeEntryInterface> {
  public:
    explicit EntityChangeEntry(const Zyn::CmdParameters& parameters) : parameters_(parameters) {}
    Zyn::ZynAny_22_3 getParameters() override { return parameters_; }

  private:
    Zyn::ZynAny_22_3 parameters_;
};

class InstanceChangeEntry final
    : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMInstanceChangeEntryInterface> {
  public:
    InstanceChangeEntry(Zyn::EOM::InstanceChangeKind kind, const Zyn::EOM::PersistentId& object,
                        const Zyn::EOM::PersistentId& newOwner, const Zyn::EOM::PersistentId& previousOwner)
        : kind_(kind), object_(object), newOwner_(newOwner), previousOwner_(previousOwner) {}
    std::int32_t getChangeKind() override { return static_cast<std::int32_t>(kind_); }
    Zyn::EOM::PersistentId getObjectGUID() override { return object_; }
    Zyn::EOM::PersistentId getNewOwnerGUID() override { return newOwner_; }
    Zyn::EOM::PersistentId getPreviousOwnerGUID() override { return previousOwner_; }

  private:
    Zyn::EOM::InstanceChangeKind kind_;
    Zyn::EOM::PersistentId object_;
    Zyn::EOM::PersistentId newOwner_;
    Zyn::EOM::PersistentId previousOwner_;
};

class MeshChangeEntry final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IMeshChangeEntryInterface> {
  public:
    explicit MeshChangeEntry(Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord> records)
        : records_(std::move(records)) {}
    Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord> getRecords() override { return records_; }

  private:
    Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord> records_;
};

class SimulationSettingsChangeEntry final
    : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMSimulationSettingsChangeEntryInterface> {};

}  // namespace

Zyn::ZynIService ChangeEntries::entityChange(const Zyn::CmdParameters& parameters) {
    return Zyn::Framework::makeObject<EntityChangeEntry>(parameters);
}

Zyn::ZynIService ChangeEntries::entityChange(const char* key, const Zyn::ZynAny_22_3& value) {
    Zyn::CmdParameters parameters;
    parameters.push_back({key, value});
    return entityChange(parameters);
}

Zyn::ZynIService ChangeEntries::instanceChange(Zyn::EOM::InstanceChangeKind kind,
                                               const Zyn::EOM::PersistentId& object,
                                               const Zyn::EOM::PersistentId& newOwner,
                                               const Zyn::EOM::PersistentId& previousOwner) {
    return Zyn::Framework::makeObject<InstanceChangeEntry>(kind, object, newOwner, previousOwner);
}

Zyn::ZynIService ChangeEntries::meshChange(const Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord>& records) {
    return Zyn::Framework::makeObject<MeshChangeEntry>(records);
}

Zyn::ZynIService ChangeEntries::simulationSettingsChange() {
    return Zyn::Framework::makeObject<SimulationSettingsChangeEntry>();
}

}  // namespace host
