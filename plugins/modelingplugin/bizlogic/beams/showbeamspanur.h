#pragma once
// The undo command of a switch of the spans' display: the display menu's 2-D or 3-D switch set to a
// state. Execute stores the switch, then shows the spans' unit types as both switches say (stations
// with the 2-D lines, paths with either, bodies with the 3-D), dims the bodies while the lines show
// as well, and tells that the display was switched. Undo stores the opposite state and has every
// span draw itself again.

#include <string>

#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

class ShowBeamSpanUR final : public URBase {
  public:
    // `valueKey` is the switch, `show` the state execute gives it.
    ShowBeamSpanUR(std::string valueKey, bool show);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;

  private:
    ~ShowBeamSpanUR() override = default;

    std::string valueKey_;
    bool show_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
