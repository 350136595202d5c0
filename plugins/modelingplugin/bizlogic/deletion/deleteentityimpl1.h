#pragma once
// The delete handler of connections, point masses and interface points and of their containers.
// It works out what goes with the given entities (the container with its last member, the members
// with their container), takes them out of the browser and the entity manager, moves their model
// objects into the trash bin, regroups the coordinate systems they used, and hands back one undo
// record labelled "Delete Entity".

#include <memory>

#include <unicode/unistr.h>

#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/bizlogic/deletion/deletioncollectors.h"

namespace drovek::vorla::plugin::modeling {

class DeleteEntityImpl1 final : public IDeleteEntityBizlogic {
  public:
    // The collector follows from the entity type; a type without one deletes nothing.
    explicit DeleteEntityImpl1(const icu::UnicodeString& entityType);

    // Failure, with no command and nothing changed, when there is nothing to delete; failure with no
    // command when the host raises on the way (the command's failure puts the model back).
    Zyn::ZynResult_22_3 deleteEntities(const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
                                       Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) override;

  private:
    Zyn::ZynResult_22_3 deleteCollected(const appfw::IEntities& input,
                                        Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command);

    std::unique_ptr<IEntityDeletionObjectCollector> collector_;
};

}  // namespace drovek::vorla::plugin::modeling
