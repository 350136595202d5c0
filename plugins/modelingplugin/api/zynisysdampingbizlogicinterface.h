#pragma once
// The service behind the system-damping panel: the model's damping tables and global structural
// dampings. Two layers share the interface. The panel's operations name objects by the entity id
// the panel shows; they make, copy, remove and switch objects by running the modeling plug-in's
// damping commands, and write names and values as entity properties. The model's operations take
// the entity references those commands carry, change the model, and hand back the undo command of
// a make, copy or removal. The order of the operations is binding.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/scenarios/frequencyresponse.h"

namespace drovek::vorla::plugin::modeling {

class ZynISysDampingBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynISysDampingBizLogic",
                                                        {0x8e81eaf751763938, 0x85a4a8638b41996a}};
    using Result = Zyn::ZynResult_22_3;
    using Text = icu::UnicodeString;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    // Every damping table; a model without any gets its preset table first, outside the undo list.
    virtual void getDampingTables(appfw::IEntities& tables) = 0;
    virtual void getGlobalStructuralDampings(appfw::IEntities& dampings) = 0;
    // The panel's makes, copies and removals: each runs its command and answers its result; an id
    // that names nothing fails and runs nothing.
    virtual Result createDampingTable() = 0;
    virtual Result cloneDampingTable(std::uint32_t id) = 0;
    virtual Result deleteDampingTable(std::uint32_t id) = 0;
    virtual Result createGlobalStructuralDamping() = 0;
    virtual Result cloneGlobalStructuralDamping(std::uint32_t id) = 0;
    virtual Result deleteGlobalStructuralDamping(std::uint32_t id) = 0;
    // A name that is blank once trimmed is refused; a name is stored as given.
    virtual Result setGlobalStructuralDampingName(std::uint32_t id, const Text& name) = 0;
    virtual Result setGlobalStructuralDampingCoefficient(std::uint32_t id,
                                                         const host::FlagDoubleValue& value) = 0;
    // The model's side: a new table named as given of the type, with its undo command.
    virtual Result createDampingTableWithUR(const Text& name, std::uint32_t tableType, Command& command) = 0;
    // A copy with the source's name, type and values.
    virtual Result cloneDampingTableWithUR(const host::EntityReference& table, Command& command) = 0;
    // Into the trash, with the scenarios whose frequency response uses the table generated again.
    virtual Result deleteDampingTableWithUR(const host::EntityReference& table, Command& command) = 0;
    virtual Result setDampingTableName(std::uint32_t id, const Text& name) = 0;
    virtual Result setDampingTableType(std::uint32_t id, std::uint32_t tableType) = 0;
    // Both lists as given, unchecked here.
    virtual Result setDampingTableValues(std::uint32_t id, const Zyn::ZynSequence<double>& frequencies,
                                         const Zyn::ZynSequence<double>& dampingValues) = 0;
    virtual Result createGlobalStructuralDampingWithUR(const Text& name, Command& command) = 0;
    virtual Result cloneGlobalStructuralDampingWithUR(const host::EntityReference& damping,
                                                      Command& command) = 0;
    virtual Result deleteGlobalStructuralDampingWithUR(const host::EntityReference& damping,
                                                       Command& command) = 0;
    // The model's choice of table and global damping, through the commands; an unknown id runs
    // nothing and answers false.
    virtual void setActiveDampingTable(std::uint32_t id) = 0;
    virtual void clearActiveDampingTable() = 0;
    virtual bool isDampingTableActive(std::uint32_t id) = 0;
    virtual void setActiveGlobalStructuralDamping(std::uint32_t id) = 0;
    virtual void clearActiveGlobalStructuralDamping() = 0;
    virtual bool isGlobalStructuralDampingActive(std::uint32_t id) = 0;
    // What those commands do to the model.
    virtual void setActiveDampingTableInModel(const host::EntityReference& table) = 0;
    virtual void clearActiveDampingTableInModel() = 0;
    virtual void setActiveGlobalStructuralDampingInModel(const host::EntityReference& damping) = 0;
    virtual void clearActiveGlobalStructuralDampingInModel() = 0;
    ~ZynISysDampingBizLogicInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
