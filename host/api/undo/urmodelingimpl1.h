#pragma once
// The host's general undo/redo record. A tool changes the model first and then records in it what
// undo and redo must do beyond putting the model back, which the journal does: the entities whose
// browser nodes and entity-manager entries were added or removed, the entities whose nodes need a
// refresh, the model objects whose derived data must be generated again, and extra logic that runs
// last with extra data (the regrouping of coordinate systems).
//
// Undo takes the added nodes and entries away and refreshes the rest; redo adds them again. Once
// the host has put the whole target state in place, each extra-logic handler runs with the extra
// data, in the order they were given. Records come from URFactory.

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"
#include "host/api/undo/urextralogic.h"

namespace drovek::vorla::plugin::modeling {

// What a record was made for; the factory operation that made it.
enum class URRecordKind : std::uint8_t {
    Full,            // getURFull: any change
    CommonCreation,  // getCommonCreationUR: a creation
    CommonEditing,   // getCommonEditingUR: an edit
    GlueCreation,    // getGlueCreationUR: glue connections
    VirtualFolder,   // getURForVirtualFolder: entities shown under a folder of their type
};

class URModelingImpl1 : public URBase {
  public:
    URModelingImpl1(const icu::UnicodeString& label, URRecordKind kind,
                    const icu::UnicodeString& virtualFolder = {});

    // Each call appends to its list; the lists keep the order of the calls.
    void addEntitiesAddTOMB(const appfw::IEntities& entities);
    void addEntitiesAddTomMgr(const appfw::IEntities& entities);
    void addEntitiesRemoveFromMB(const appfw::IEntities& entities);
    void addEntitiesRemoveFromMgr(const appfw::IEntities& entities);
    void addEntitiesNeedToUpdate(const appfw::IEntities& entities);
    void addObjectsNeedToBulkGenerate(const Zyn::EOM::IEOMObjectSequence& objects);
    void addExtraURData(const Zyn::EOM::IEOMObjectSequence& objects);
    // Takes ownership of the handler; a null one is ignored.
    void addExtraURLogicHandler(URExtraLogic* handler);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void afterRestore(bool undone) override;
    void onRemove() override;

    URRecordKind kind() const { return kind_; }
    // The entity type key of the folder a virtual-folder record refreshes.
    const icu::UnicodeString& virtualFolder() const { return virtualFolder_; }

    const appfw::IEntities& entitiesAddedToBrowser() const { return addedToBrowser_; }
    const appfw::IEntities& entitiesAddedToManager() const { return addedToManager_; }
    const appfw::IEntities& entitiesRemovedFromBrowser() const { return removedFromBrowser_; }
    const appfw::IEntities& entitiesRemovedFromManager() const { return removedFromManager_; }
    const appfw::IEntities& entitiesToUpdate() const { return toUpdate_; }
    const Zyn::EOM::IEOMObjectSequence& objectsToGenerate() const { return toGenerate_; }
    const Zyn::EOM::IEOMObjectSequence& extraData() const { return extraData_; }
    std::size_t extraLogicCount() const { return extraLogic_.size(); }

  protected:
    ~URModelingImpl1() override;

  private:
    void refresh(bool undone);

    URRecordKind kind_;
    icu::UnicodeString virtualFolder_;
    appfw::IEntities addedToBrowser_;
    appfw::IEntities addedToManager_;
    appfw::IEntities removedFromBrowser_;
    appfw::IEntities removedFromManager_;
    appfw::IEntities toUpdate_;
    Zyn::EOM::IEOMObjectSequence toGenerate_;
    Zyn::EOM::IEOMObjectSequence extraData_;
    std::vector<std::unique_ptr<URExtraLogic>> extraLogic_;
};

}  // namespace drovek::vorla::plugin::modeling
