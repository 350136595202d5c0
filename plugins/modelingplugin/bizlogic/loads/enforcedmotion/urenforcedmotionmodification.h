#pragma once
// The command an enforced motion's modification runs while it edits: it owns the load-event
// modifier, which changes the event when it is built and keeps the record of what changed; the
// record is what goes to the host's undo stack, and this command goes with the call. Its own undo
// and redo toggle what the modifier replaced (orientation, remote point, definitions,
// applications) and bring the event's entity and browser node up to date. The host's undo and redo
// of an edit do not need them: the journal puts back every state the edit wrote, the name and
// settings changed in place among them, which no toggle keeps.

#include <memory>

#include "host/api/undo/ureditingcommon.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"

namespace drovek::vorla::plugin::modeling {

class UREnforcedMotionModification final : public UREditingCommon {
  public:
    UREnforcedMotionModification(const icu::UnicodeString& description,
                                 const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity)
        : UREditingCommon(description, entity) {}

    // Makes the change with a new modifier, which replaces the one before; answers its success.
    bool build(const EMModelLoadEventURModifier::EventPointer& event, const DataBunch& bundle);
    icu::UnicodeString message() const;
    bool warning() const { return modifier_ && modifier_->regionWarning; }
    const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command() const { return command_; }

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override { modifier_.reset(); }

  private:
    ~UREnforcedMotionModification() override = default;
    void refreshEvent();

    std::unique_ptr<EMModelLoadEventURModifier> modifier_;
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> command_;
};

}  // namespace drovek::vorla::plugin::modeling
