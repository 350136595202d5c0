#pragma once
// The two stage buttons of the host's ties tool: the first stage picks the attachment points, the
// second the reference point. The service holds which stage is active and each one's texts,
// enabled and populated state; the host's ties tool drives it with property bundles, the panel
// reads it through the stage-button lookup and hears of each change by property name, and stage
// activity is published to the geometry plug-in's event domain.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/itiestoolpropertystagebuttonbizlogic.h"
#include "plugins/modelingplugin/api/stagebuttondataservicebase.h"

namespace drovek::vorla::plugin::modeling {

class TiesToolPropertyStageButtonBizLogic final : public IBizlogic,
                                                  public StageButtonDataServiceBase,
                                                  public ITiesToolPropertyStageButtonBizLogic {
  public:
    TiesToolPropertyStageButtonBizLogic();

    std::int32_t setSink(IStageButtonPanelSink* sink) override;
    IStageButtonPanelSink* getSink() override { return sink_; }
    std::int32_t removeSink(IStageButtonPanelSink* sink) override;
    std::uint32_t getActiveStage() override { return activeStage_; }
    void activateStage(std::int32_t index) override;
    void getStageLabels(std::vector<std::string>& labels) override { labels = labels_; }
    void getStageTooltips(std::vector<std::string>& tooltips) override { tooltips = tooltips_; }
    bool isStageEnabled(std::int32_t index) override { return stateOf(enabled_, index); }
    bool isStagePopulated(std::int32_t index) override { return stateOf(populated_, index); }
    void preselectStage(std::int32_t index) override;
    void clearStage(std::int32_t index) override;
    void getTipColor(std::int32_t index, std::string& color) override;
    bool areStageButtonsShown() override { return true; }

    void applyProperties(const Zyn::ZynAny_22_3& properties) override;
    void setModeTexts(bool autoApplied) override;
    void reset() override;

  private:
    static bool stateOf(const std::map<std::int32_t, bool>& states, std::int32_t index);
    void notify(const char* property);
    void publish(const char* name, std::int32_t index);
    // Stage 0 without points leaves nothing for stage 1 to work on.
    void disableSecondStage();

    IStageButtonPanelSink* sink_ = nullptr;
    std::uint32_t mode_ = 0;
    std::uint32_t activeStage_ = 0;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, bool> populated_;
    std::vector<std::string> labels_;
    std::vector<std::string> tooltips_;
    std::uint64_t eventDomain_ = 0;
    bool autoApplied_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
