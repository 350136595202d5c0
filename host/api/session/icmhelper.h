#pragma once
// The application's mode as the tools ask for it: whether the host shows results (post mode),
// whether the current scenario reduces parts, in which mode a point sensor cannot be placed, and
// the active scenario, the one whose results are shown. All are the application's state, set by
// whoever switches the mode (the workbench for tests); a new host starts in modeling mode with no
// reduction and no active scenario.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"

namespace Zyn::EOM {
class IEOMScenarioInterface;
}  // namespace Zyn::EOM

namespace host {

class ICMHelper {
  public:
    static ICMHelper& instance();
    static void startFresh();

    bool isInPostMode() const { return postMode_; }
    void setPostMode(bool on) { postMode_ = on; }
    bool isCurrentScenarioPartReductionEnable() const { return partReduction_; }
    void setCurrentScenarioPartReduction(bool on) { partReduction_ = on; }
    // The active scenario while it is in the model, else empty; an empty scenario, or an object of
    // another kind, leaves none active. The scenarios area, which knows scenarios, answers these.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> getActiveScenario() const;
    void setActiveScenario(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario);

  private:
    bool postMode_ = false;
    bool partReduction_ = false;
    // The model object id of the active scenario; 0 for none.
    std::int64_t activeScenario_ = 0;
};

}  // namespace host
