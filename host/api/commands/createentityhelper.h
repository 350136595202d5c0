#pragma once
// Makes a model entity through the host's entity creator of that name ("CreateGravityLoad",
// "CreatePressureLoad", "CreatePointMassAndInertia2"), a named command without plug-in id. The
// creator hands the bundle to the tool that makes the entity and stacks the undo command the tool
// hands back, under the same undo contract as every named command (CmdInvoker).

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/databunch.h"

namespace host {

class CreateEntityHelper {
  public:
    explicit CreateEntityHelper(std::string creator) : creator_(std::move(creator)) {}

    // The entity made, as a handle that callers cast to the interface they need; empty when the
    // creator is unknown, failed, or made nothing.
    Zyn::ZynIService create(const drovek::vorla::plugin::modeling::DataBunch& bundle) const;

    const std::string& creator() const { return creator_; }

  private:
    std::string creator_;
};

}  // namespace host
