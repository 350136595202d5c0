#pragma once
// What the load tools that create through the load-event creator share: the command that holds the
// creator's work while a tool's `create` runs (its undo takes back what the creator made when the
// creation fails), and the filing of the new event under the model's load group in the browser.

#include <memory>

#include "host/api/messages/messagehandler.h"
#include "host/api/undo/urmodelingcommon.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurcreator.h"

namespace drovek::vorla::plugin::modeling {

class URLoadCreation final : public URModelingCommon {
  public:
    URLoadCreation();
    std::unique_ptr<EMModelLoadEventURCreator> creator;
    // The browser entities the creation added, in the order added.
    appfw::IEntities entities;

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

  private:
    ~URLoadCreation() override = default;
};

// Files the creator's new event under the model's load group; a group without a node is shown
// first. What gets a node is appended to the command's entities.
void registerLoadNode(URLoadCreation& command);

// What a load tool's creation made of its bundle: on success the event and the common creation
// record labelled for the undo stack, and the message to show with its severity (the failure text
// formatted with the creator's message when it failed, after what was built was taken back).
struct LoadEventCreation {
    bool success = false;
    Zyn::ZynSmartPointer<appfw::IEntityInterface> event;
    Zyn::ZynSmartPointer<URModelingImpl1> record;
    icu::UnicodeString message;
    host::Severity severity = host::Severity::Info;
};

LoadEventCreation createLoadEvent(const DataBunch& bundle, const char* commandLabel,
                                  const char* failureMessage);

// Shows the creation's message once the host call has returned.
void queueCreationMessage(const LoadEventCreation& creation);

}  // namespace drovek::vorla::plugin::modeling
