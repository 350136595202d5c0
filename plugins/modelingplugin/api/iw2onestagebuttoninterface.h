#pragma once
// The stage buttons of a connector tool panel's first end: its selection and its location.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2OneStageButtonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2OneStageButton",
                                                        {0x39e7f4cff257385a, 0xafafe8c344ef2d0f}};

    // The button of the first end's current stage: 0 its selection, 1 its location, -1 none.
    virtual std::int32_t getFirstEndCurrentStage() = 0;
    virtual void onFirstEndStageButton(std::int32_t index) = 0;
    // The label keys and the tooltip keys of the end's buttons.
    virtual void getFirstEndStageMessages(Zyn::ZynSequence<std::string>& out) = 0;
    virtual void getFirstEndStageTooltips(Zyn::ZynSequence<std::string>& out) = 0;
    virtual bool isFirstEndStageEnabled(std::int32_t index) = 0;
    virtual bool isFirstEndStagePopulated(std::int32_t index) = 0;
    virtual void firstEndStageButtonsShown() = 0;
    // The user clears what the button's stage picked.
    virtual void clearFirstEndStage(std::int32_t index) = 0;
    // The tip colour of a populated button that is not the current one, else empty.
    virtual std::string getFirstEndStageColor(std::int32_t index) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
