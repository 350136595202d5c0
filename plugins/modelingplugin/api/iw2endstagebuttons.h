#pragma once
// The stage buttons of one end of a connector tool panel: the end's selection and its location.
// The panel reaches the first end's row and the second end's row as two interfaces of their own,
// each with these operations.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2EndStageButtons : public Zyn::ZynIServiceInterface {
  public:
    // The button of the end's current stage: 0 its selection, 1 its location, -1 none.
    virtual std::int32_t getCurrentStage() = 0;
    virtual void onStageButton(std::int32_t index) = 0;
    // The label keys and the tooltip keys of the end's buttons.
    virtual void getStageMessages(Zyn::ZynSequence<std::string>& out) = 0;
    virtual void getStageTooltips(Zyn::ZynSequence<std::string>& out) = 0;
    virtual bool isStageEnabled(std::int32_t index) = 0;
    virtual bool isStagePopulated(std::int32_t index) = 0;
    // The panel shows the row again; the connection tool's rows read every state when they are shown
    // and leave it empty, and no host panel sends it.
    virtual void stageButtonsShown() = 0;
    // The user clears what the button's stage picked.
    virtual void clearStage(std::int32_t index) = 0;
    // The tip colour of a populated button that is not the current one, else empty.
    virtual std::string getStageColor(std::int32_t index) = 0;
};

// A class that serves the rows of both ends names each row among its interfaces through this: the
// row hands each of its operations to the class's operation for its end.
template <class Row, class Owner, bool FirstEnd>
class EndStageButtonRow : public Row {
  public:
    std::int32_t getCurrentStage() final { return owner().endCurrentStage(FirstEnd); }
    void onStageButton(std::int32_t index) final { owner().onEndStageButton(index, FirstEnd); }
    void getStageMessages(Zyn::ZynSequence<std::string>& out) final {
        owner().endStageMessages(FirstEnd, out);
    }
    void getStageTooltips(Zyn::ZynSequence<std::string>& out) final {
        owner().endStageTooltips(FirstEnd, out);
    }
    bool isStageEnabled(std::int32_t index) final { return owner().isEndStageEnabled(FirstEnd, index); }
    bool isStagePopulated(std::int32_t index) final { return owner().isEndStagePopulated(FirstEnd, index); }
    void stageButtonsShown() final {}
    void clearStage(std::int32_t index) final {
        if constexpr (FirstEnd) {
            owner().clearFirstEndStage(index);
        } else {
            owner().clearSecondEndStage(index);
        }
    }
    std::string getStageColor(std::int32_t index) final { return owner().endStageColor(FirstEnd, index); }

  private:
    Owner& owner() { return static_cast<Owner&>(*this); }
};

}  // namespace drovek::vorla::plugin::modeling
