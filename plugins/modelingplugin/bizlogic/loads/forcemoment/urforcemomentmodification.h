#pragma once
// The transient command through which the force/moment tool's `modify` changes a load: it runs the
// load-event modifier once, keeps the modifier (whose record says how it went) and a copy of the
// command the modifier made, and brings the changed load's entity and browser node up to date. Only
// the modifier's command reaches the host; this one goes when `modify` returns.

#include <memory>

#include "host/api/undo/ureditingcommon.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"

namespace drovek::vorla::plugin::modeling {

class URForceMomentModification final : public UREditingCommon {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    explicit URForceMomentModification(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity);

    // Changes the event to the bundle; answers whether the modifier succeeded. A record of an
    // earlier run goes.
    bool modify(const EMModelLoadEventURModifier::EventPointer& event, const DataBunch& bundle);
    // The modifier's record, or null before `modify` ran.
    const EMModelLoadEventURModifier* record() const { return record_.get(); }
    const Command& producedCommand() const { return produced_; }
    void onRemove() override;

  private:
    ~URForceMomentModification() override;

    std::unique_ptr<EMModelLoadEventURModifier> record_;
    Command produced_;
};

}  // namespace drovek::vorla::plugin::modeling
