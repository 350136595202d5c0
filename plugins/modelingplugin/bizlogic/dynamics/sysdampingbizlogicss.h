#pragma once
// The service behind the system-damping panel: the model's damping tables and global structural
// dampings. It keeps no model state between calls and finds every object anew. The panel's side
// names objects by entity id: makes, copies, removals and the model's choice run the modeling
// plug-in's damping commands, names and values are written as entity properties. The model's side,
// which those commands call, changes the model and hands back `URDampingCreation` or
// `URDampingRemove` for a make, copy or removal. The registry files one instance under
// "CreateDampingTable"; it stays attached to the session manager while it lives.

#include <cstdint>

#include "host/api/damping/damping.h"
#include "host/api/damping/dampingentities.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/sysdampingbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

namespace drovek::vorla::plugin::modeling {

class SysDampingBizLogicSS final : public generated::SysDampingBizLogicSSBase,
                                   public IBizlogic,
                                   public host::ISessionObserver {
  public:
    using Result = ZynISysDampingBizLogicInterface::Result;
    using Text = ZynISysDampingBizLogicInterface::Text;
    using Command = ZynISysDampingBizLogicInterface::Command;
    using Table = Zyn::ZynSmartPointer<IDampingTableEntityInterface>;
    using GlobalDamping = Zyn::ZynSmartPointer<IGlobalStructuralDampingEntityInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    explicit SysDampingBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);

    void getDampingTables(appfw::IEntities& tables) override;
    void getGlobalStructuralDampings(appfw::IEntities& dampings) override;
    Result createDampingTable() override;
    Result cloneDampingTable(std::uint32_t id) override;
    Result deleteDampingTable(std::uint32_t id) override;
    Result createGlobalStructuralDamping() override;
    Result cloneGlobalStructuralDamping(std::uint32_t id) override;
    Result deleteGlobalStructuralDamping(std::uint32_t id) override;
    Result setGlobalStructuralDampingName(std::uint32_t id, const Text& name) override;
    Result setGlobalStructuralDampingCoefficient(std::uint32_t id,
                                                 const host::FlagDoubleValue& value) override;
    Result createDampingTableWithUR(const Text& name, std::uint32_t tableType, Command& command) override;
    Result cloneDampingTableWithUR(const host::EntityReference& table, Command& command) override;
    Result deleteDampingTableWithUR(const host::EntityReference& table, Command& command) override;
    Result setDampingTableName(std::uint32_t id, const Text& name) override;
    Result setDampingTableType(std::uint32_t id, std::uint32_t tableType) override;
    Result setDampingTableValues(std::uint32_t id, const Zyn::ZynSequence<double>& frequencies,
                                 const Zyn::ZynSequence<double>& dampingValues) override;
    Result createGlobalStructuralDampingWithUR(const Text& name, Command& command) override;
    Result cloneGlobalStructuralDampingWithUR(const host::EntityReference& damping,
                                              Command& command) override;
    Result deleteGlobalStructuralDampingWithUR(const host::EntityReference& damping,
                                               Command& command) override;
    void setActiveDampingTable(std::uint32_t id) override;
    void clearActiveDampingTable() override;
    bool isDampingTableActive(std::uint32_t id) override;
    void setActiveGlobalStructuralDamping(std::uint32_t id) override;
    void clearActiveGlobalStructuralDamping() override;
    bool isGlobalStructuralDampingActive(std::uint32_t id) override;
    void setActiveDampingTableInModel(const host::EntityReference& table) override;
    void clearActiveDampingTableInModel() override;
    void setActiveGlobalStructuralDampingInModel(const host::EntityReference& damping) override;
    void clearActiveGlobalStructuralDampingInModel() override;

    void sessionChanged(std::int32_t change) override { (void)change; }

  private:
    // A new table of the name and type, with its creation command put into `command`; empty when
    // the model has no system attributes or makes none.
    EntityPointer createDampingTableEntity(const Text& name, std::uint32_t tableType, Command& command);
    EntityPointer createGlobalStructuralDampingEntity(const Text& name);
    void createPresetDampingTable(appfw::IEntities& tables);
    // The scenarios whose frequency response uses the table, generated again.
    static void regenerateUsers(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface>& table);

    SessionAttachment session_{this};
};

}  // namespace drovek::vorla::plugin::modeling
