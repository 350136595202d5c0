#pragma once
// The stage buttons of a connector tool panel's second end: its selection and its location.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2TwoStageButtonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2TwoStageButton",
                                                        {0x8d7396a3ca22366b, 0xa312fde8480102b0}};

    // The button of the second end's current stage: 0 its selection, 1 its location, -1 none.
    virtual std::int32_t getSecondEndCurrentStage() = 0;
    virtual void onSecondEndStageButton(std::int32_t index) = 0;
    // The label keys and the tooltip keys of the end's buttons.
    virtual void getSecondEndStageMessages(Zyn::ZynSequence<std::string>& out) = 0;
    virtual void getSecondEndStageTooltips(Zyn::ZynSequence<std::string>& out) = 0;
    virtual bool isSecondEndStageEnabled(std::int32_t index) = 0;
    virtual bool isSecondEndStagePopulated(std::int32_t index) = 0;
    virtual void secondEndStageButtonsShown() = 0;
    // The user clears what the button's stage picked.
    virtual void clearSecondEndStage(std::int32_t index) = 0;
    // The tip colour of a populated button that is not the current one, else empty.
    virtual std::string getSecondEndStageColor(std::int32_t index) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
