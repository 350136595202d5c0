#pragma once
// The undo/redo command of an edited pressure or variable-pressure load. It owns the load-event
// modifier, which made the change when `modify` ran and keeps what it takes to take it back; undo
// and redo run the modifier's steps and bring the browser and the entity observers up to date.

#include <memory>

#include "host/api/base/urbase.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"

namespace drovek::vorla::plugin::modeling {

class URPressureModification : public URBase {
  public:
    explicit URPressureModification(const icu::UnicodeString& description) : URBase(description) {}

    // Makes the change; a previous modifier goes without being undone.
    void modify(const EMModelLoadEventURModifier::EventPointer& event, const DataBunch& bundle);
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override { modifier_.reset(); }

    const EMModelLoadEventURModifier* modifier() const { return modifier_.get(); }

  protected:
    ~URPressureModification() override = default;

  private:
    void refreshEntity();

    std::unique_ptr<EMModelLoadEventURModifier> modifier_;
};

// What the pressure tools' `modify` shares: the event of `load` is changed to `bundle` by a new
// command labelled `label`, which goes to `command`, and the user hears at once that the load (by
// its name after the change) was modified. New regions of which no application could be made
// would leave the load acting nowhere: the change is refused with the reason, no command is
// handed back, and the answer is false.
bool modifyAndTell(const icu::UnicodeString& label, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& load,
                   const EMModelLoadEventURModifier::EventPointer& event, const DataBunch& bundle,
                   Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command);

}  // namespace drovek::vorla::plugin::modeling
