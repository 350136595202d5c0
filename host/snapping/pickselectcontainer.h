#pragma once
// The host's pick container: the entities the snapping service picked, with one flag per pick.

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/zynipickselectcontainerinterface.h"

namespace host {

class PickSelectContainer : public Zyn::Framework::ZynObjectImpl<ZynIPickSelectContainerInterface> {
  public:
    explicit PickSelectContainer(const EntityReferenceSequence& picks) : picks_(picks) {}

    const EntityReferenceSequence& picks() const override { return picks_; }
    bool setPickFlags(const Zyn::ZynSequence<bool>& flags) override {
        if (flags.size() != picks_.size()) {
            return false;
        }
        flags_ = flags;
        return true;
    }
    const Zyn::ZynSequence<bool>& pickFlags() const override { return flags_; }

  private:
    EntityReferenceSequence picks_;
    Zyn::ZynSequence<bool> flags_;
};

}  // namespace host
