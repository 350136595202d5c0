#pragma once
// The state of a staged tool's stage buttons, as its panel reads it: which button stands for the
// current stage, the buttons' names, tooltips and tip colours, which are enabled and which stages
// already hold their input, whether the tool applies by itself, and taking a stage's input back.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2StageButtonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2StageButton",
                                                        {0x63ebd6c27ff13cde, 0x81c62048aee9ca12}};

    virtual std::int32_t getCurrentStage() = 0;
    virtual void stageButtonPressed(std::int32_t index) = 0;
    // Each empties the list first.
    virtual void getStageMessages(Zyn::ZynSequence<std::string>& names) = 0;
    virtual void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) = 0;
    virtual bool isStageEnabled(std::int32_t index) = 0;
    virtual bool isStagePopulated(std::int32_t index) = 0;
    // The panel shows the buttons again. The constraint tool announces its stage properties anew;
    // the other tools leave it empty, as their buttons read every state when they are shown. No host
    // panel sends it: it stays for the application's panels.
    virtual void stageButtonsShown() = 0;
    // Not 0 when the tool applies as soon as its stages are complete.
    virtual std::int32_t isAutoMode() = 0;
    // The colour ("#AARRGGBB") of a button's tip; empty for none.
    virtual std::string getStageTipColor(std::int32_t index) = 0;
    virtual bool areStageButtonsVisible() = 0;
    // Takes back what the user gave one stage, so that it can be given again. A tool whose stages
    // keep nothing between the button presses has nothing to take back.
    virtual void onStageButtonReset(std::int32_t /*index*/) {}
    // True when the tool works in two stages, each with its button.
    virtual bool isTwoStage() { return areStageButtonsVisible(); }
};

}  // namespace drovek::vorla::plugin::modeling
