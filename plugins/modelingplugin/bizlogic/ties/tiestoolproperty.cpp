// The ties tool's stage buttons: their state, the property bundles that change it, the texts of
// each mode, and what the panel and the other plug-ins are told.

#include "plugins/modelingplugin/bizlogic/ties/tiestoolproperty.h"
#include "host/api/display/colorargb.h"

#include <array>
#include <optional>

#include "framework/bindings/cmdparameters.h"
#include "host/api/observers/plugineventmanager.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::int32_t firstStage = 0;
constexpr std::int32_t secondStage = 1;
constexpr std::uint32_t creationMode = 0;
constexpr std::uint32_t editMode = 1;
constexpr int stageEventId = 12;
constexpr const char* eventDomainName = "GeomPluginEventDomain";
constexpr const char* firstStageTip = host::toolcolor::PinkText;
constexpr const char* secondStageTip = host::toolcolor::GreenText;

constexpr const char* activeProperty = "IsActive";
constexpr const char* enabledProperty = "IsEnabled";
constexpr const char* populatedProperty = "IsPopulated";
constexpr const char* tipProperty = "TipColor";
constexpr const char* contentProperty = "Content";
constexpr const char* preselectedName = "PreSelected";
constexpr const char* indexKey = "index";
constexpr const char* modeKey = "mode";
constexpr const char* resetKey = "reset";

// The texts and tooltips of the two stages in one mode, first stage first.
struct ModeTexts {
    std::array<const char*, 2> labels;
    std::array<const char*, 2> tooltips;
};

constexpr ModeTexts creationManual{
    {"STR_TIES_CREATION_EXPLICIT_MANUAL_FIRST", "STR_TIES_CREATION_EXPLICIT_MANUAL_SECOND"},
    {"TOOLTIP_TIES_CREATION_EXPLICIT_MANUAL_FIRST", "TOOLTIP_TIES_CREATION_EXPLICIT_MANUAL_SECOND"}};
constexpr ModeTexts creationAuto{
    {"STR_TIES_CREATION_EXPLICIT_AUTO_FIRST", "STR_TIES_CREATION_EXPLICIT_AUTO_SECOND"},
    {"TOOLTIP_TIES_CREATION_EXPLICIT_AUTO_FIRST", "TOOLTIP_TIES_CREATION_EXPLICIT_AUTO_SECOND"}};
constexpr ModeTexts editManual{{"STR_TIES_EDIT_MANUAL_FIRST", "STR_TIES_EDIT_MANUAL_SECOND"},
                               {"TOOLTIP_TIES_EDIT_MANUAL_FIRST", "TOOLTIP_TIES_EDIT_MANUAL_SECOND"}};
constexpr ModeTexts editAuto{{"STR_TIES_EDIT_AUTO_FIRST", "STR_TIES_EDIT_AUTO_SECOND"},
                             {"TOOLTIP_TIES_EDIT_AUTO_FIRST", "TOOLTIP_TIES_EDIT_AUTO_SECOND"}};

const ModeTexts* textsOf(std::uint32_t mode, bool autoApplied) {
    if (mode == creationMode) {
        return autoApplied ? &creationAuto : &creationManual;
    }
    if (mode == editMode) {
        return autoApplied ? &editAuto : &editManual;
    }
    return nullptr;
}

// Sets the state of a stage the map holds; true when it changed.
bool change(std::map<std::int32_t, bool>& states, std::int32_t index, bool value) {
    const auto found = states.find(index);
    if (found == states.end() || found->second == value) {
        return false;
    }
    found->second = value;
    return true;
}

}  // namespace

TiesToolPropertyStageButtonBizLogic::TiesToolPropertyStageButtonBizLogic()
    : enabled_{{firstStage, true}, {secondStage, false}},
      populated_{{firstStage, false}, {secondStage, false}},
      labels_(creationManual.labels.begin(), creationManual.labels.end()),
      tooltips_(creationManual.tooltips.begin(), creationManual.tooltips.end()) {}

std::int32_t TiesToolPropertyStageButtonBizLogic::setSink(IStageButtonPanelSink* sink) {
    sink_ = sink;
    return 0;
}

std::int32_t TiesToolPropertyStageButtonBizLogic::removeSink(IStageButtonPanelSink* /*sink*/) {
    return setSink(nullptr);
}

bool TiesToolPropertyStageButtonBizLogic::stateOf(const std::map<std::int32_t, bool>& states,
                                                  std::int32_t index) {
    const auto found = states.find(index);
    return found != states.end() && found->second;
}

void TiesToolPropertyStageButtonBizLogic::notify(const char* property) {
    if (sink_ != nullptr) {
        sink_->onPropertyChanged(property);
    }
}

void TiesToolPropertyStageButtonBizLogic::publish(const char* name, std::int32_t index) {
    auto& events = host::PluginEventManager::instance();
    if (eventDomain_ == 0) {
        eventDomain_ = events.getDomainID(eventDomainName);
    }
    const Zyn::CmdParameters parameters{{name, Zyn::ZynAny_22_3(index)}};
    (void)events.publishEvent(eventDomain_, stageEventId, Zyn::ZynAny_22_3(parameters));
}

void TiesToolPropertyStageButtonBizLogic::disableSecondStage() {
    if (change(enabled_, secondStage, false)) {
        notify(enabledProperty);
    }
}

void TiesToolPropertyStageButtonBizLogic::activateStage(std::int32_t index) {
    if (autoApplied_) {
        return;
    }
    activeStage_ = static_cast<std::uint32_t>(index);
    if (index == firstStage && !stateOf(populated_, firstStage)) {
        disableSecondStage();
    }
    publish(activeProperty, index);
    notify(tipProperty);
}

void TiesToolPropertyStageButtonBizLogic::preselectStage(std::int32_t index) {
    publish(preselectedName, index);
}

void TiesToolPropertyStageButtonBizLogic::clearStage(std::int32_t index) {
    if (autoApplied_) {
        return;
    }
    if (populated_.contains(index)) {
        populated_[index] = false;
        notify(populatedProperty);
        notify(tipProperty);
    }
    if (index == firstStage && activeStage_ == firstStage) {
        disableSecondStage();
    }
    publish(populatedProperty, index);
}

void TiesToolPropertyStageButtonBizLogic::getTipColor(std::int32_t index, std::string& color) {
    color.clear();
    if (static_cast<std::uint32_t>(index) != activeStage_ && stateOf(populated_, index)) {
        color = index == firstStage ? firstStageTip : secondStageTip;
    }
}

void TiesToolPropertyStageButtonBizLogic::applyProperties(const Zyn::ZynAny_22_3& properties) {
    Zyn::CmdParameters parameters;
    if (!(properties >>= parameters)) {
        return;
    }
    std::int32_t index = 0;
    bool hasIndex = false;
    int number = 0;
    bool flag = false;
    std::optional<bool> populated;
    std::optional<bool> enabled;
    for (const auto& [name, value] : parameters) {
        if (name == indexKey && (value >>= number)) {
            index = number;
            hasIndex = true;
        } else if (name == activeProperty && (value >>= number)) {
            activeStage_ = static_cast<std::uint32_t>(number);
            notify(activeProperty);
            notify(tipProperty);
            return;
        } else if (name == populatedProperty && (value >>= flag)) {
            populated = flag;
        } else if (name == enabledProperty && (value >>= flag)) {
            enabled = flag;
        } else if (name == modeKey && (value >>= number)) {
            mode_ = static_cast<std::uint32_t>(number);
            setModeTexts(autoApplied_);
            reset();
            return;
        } else if (name == resetKey) {
            reset();
            return;
        }
    }
    if (!hasIndex) {
        return;
    }
    if (populated) {
        if (change(populated_, index, *populated)) {
            notify(populatedProperty);
        }
    } else if (enabled && change(enabled_, index, *enabled)) {
        notify(enabledProperty);
    }
}

void TiesToolPropertyStageButtonBizLogic::setModeTexts(bool autoApplied) {
    constexpr std::size_t stageCount = 2;
    if (labels_.size() != stageCount) {
        return;
    }
    autoApplied_ = autoApplied;
    if (const ModeTexts* texts = textsOf(mode_, autoApplied)) {
        labels_.assign(texts->labels.begin(), texts->labels.end());
        tooltips_.assign(texts->tooltips.begin(), texts->tooltips.end());
    }
    notify(contentProperty);
}

void TiesToolPropertyStageButtonBizLogic::reset() {
    if (activeStage_ != 0) {
        activeStage_ = 0;
        notify(activeProperty);
    }
    const bool firstChanged = change(enabled_, firstStage, true);
    const bool secondChanged = change(enabled_, secondStage, false);
    if (firstChanged || secondChanged) {
        notify(enabledProperty);
    }
    bool anyCleared = false;
    for (auto& [stage, populated] : populated_) {
        anyCleared = anyCleared || populated;
        populated = false;
    }
    if (anyCleared) {
        notify(populatedProperty);
    }
}

}  // namespace drovek::vorla::plugin::modeling
