#pragma once
// The data service behind a tool panel's stage buttons, found through the registry's stage-button
// lookup by command name: which stage is active, each stage's text, tooltip, enabled and populated
// state and tip colour, and the stage presses and clears of the panel. The panel installs a sink
// that hears, by property name ("IsActive", "IsEnabled", "IsPopulated", "TipColor", "Content"),
// which part of the state to read again.

#include <cstdint>
#include <string>
#include <vector>

namespace drovek::vorla::plugin::modeling {

class IStageButtonPanelSink {
  public:
    virtual ~IStageButtonPanelSink() = default;
    virtual void onPropertyChanged(const char* name) = 0;
};

class StageButtonDataServiceBase {
  public:
    virtual ~StageButtonDataServiceBase() = default;
    virtual std::int32_t setSink(IStageButtonPanelSink* sink) = 0;
    virtual IStageButtonPanelSink* getSink() = 0;
    virtual std::int32_t removeSink(IStageButtonPanelSink* sink) = 0;
    virtual std::uint32_t getActiveStage() = 0;
    virtual void activateStage(std::int32_t index) = 0;
    // Localisation keys of the stages' texts and tooltips, first stage first.
    virtual void getStageLabels(std::vector<std::string>& labels) = 0;
    virtual void getStageTooltips(std::vector<std::string>& tooltips) = 0;
    virtual bool isStageEnabled(std::int32_t index) = 0;
    virtual bool isStagePopulated(std::int32_t index) = 0;
    virtual void preselectStage(std::int32_t index) = 0;
    virtual void clearStage(std::int32_t index) = 0;
    // The colour of the stage's tip ("#AARRGGBB"), or an empty text for none.
    virtual void getTipColor(std::int32_t index, std::string& color) = 0;
    virtual bool areStageButtonsShown() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
