#pragma once
// The application's mode as the tools ask for it: whether the host shows results (post mode) and
// whether the current scenario reduces parts, in which mode a point sensor cannot be placed. Both
// are the application's state, set by whoever switches the mode (the workbench for tests); a new
// host starts in modeling mode with no reduction.

namespace host {

class ICMHelper {
  public:
    static ICMHelper& instance();
    static void startFresh();

    bool isInPostMode() const { return postMode_; }
    void setPostMode(bool on) { postMode_ = on; }
    bool isCurrentScenarioPartReductionEnable() const { return partReduction_; }
    void setCurrentScenarioPartReduction(bool on) { partReduction_ = on; }

  private:
    bool postMode_ = false;
    bool partReduction_ = false;
};

}  // namespace host
