#pragma once
// The panel data service of the system-damping panel: the entity the panel shows, the panel's
// property-change handlers, and the six panel events ("System.Damping.DampingTable.Deleted" and
// its kin) that tell the handlers of a damping table or global structural damping changed, deleted
// or restored, each as the key "bizLogic" with the event's name. It reads and writes no model data.
// The damping service's undo commands set the current entity and raise the events; the registry
// files one instance under "CreateDampingTable". It stays attached to the session manager while it
// lives, and a session change keeps what it holds.

#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/bizlogic/generated/sysdampingdatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

class SysDampingDataSS final : public PropertyChangeHolderOf<generated::SysDampingDataSSBase>,
                               public host::ISessionObserver {
  public:
    explicit SysDampingDataSS(Zyn::Framework::ZynIFactoryAccess* access);

    void setCurrentEntity(const EntityPointer& entity) override;
    EntityPointer getCurrentEntity() override { return currentEntity_; }
    void dampingTableRestored() override;
    void dampingTableDeleted() override;
    void dampingTableChanged() override;
    void globalStructuralDampingRestored() override;
    void globalStructuralDampingDeleted() override;
    void globalStructuralDampingChanged() override;

    void sessionChanged(std::int32_t change) override { (void)change; }

  private:
    void publish(const char* event);

    EntityPointer currentEntity_;
    SessionAttachment session_{this};
};

}  // namespace drovek::vorla::plugin::modeling
