#pragma once
// The data service behind a tool panel's stage buttons, found through the registry's stage-button
// lookup by command name. Its operations are declared with the tools that implement it.

namespace drovek::vorla::plugin::modeling {

class StageButtonDataServiceBase {
  public:
    virtual ~StageButtonDataServiceBase() = default;
};

}  // namespace drovek::vorla::plugin::modeling
