// The ties tool's stage buttons: their state, the property bundles that change it, the texts of
// each mode, and what the panel and the other plug-ins are told.

#include "plugins/modelingplugin/bizlogic/ties/tiestoolproperty.h"
#include "host/api/display/colorargb.h"

#include <array>
#include <optional>

#include "framework/bindings/cmdparameters.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/eventdomains.h"
#include "host/api/observers/plugineventmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::int32_t FirstStage = 0;
constexpr std::int32_t SecondStage = 1;
constexpr std::uint32_t CreationMode = 0;
constexpr std::uint32_t EditMode = 1;
constexpr int StageEventId = 12;
constexpr const char* FirstStageTip = host::toolcolor::PinkText;
constexpr const char* SecondStageTip = host::toolcolor::GreenText;

constexpr const char* ActiveProperty = "IsActive";
constexpr const char* EnabledProperty = "IsEnabled";
constexpr const char* PopulatedProperty = "IsPopulated";
constexpr const char* TipProperty = "TipColor";
constexpr const char* ContentProperty = "Content";
constexpr const char* PreselectedName = "PreSelected";
constexpr const char* IndexKey = "index";
constexpr const char* ModeKey = "mode";
constexpr const char* ResetKey = "reset";

// The texts and tooltips of the two stages in one mode, first stage first.
struct ModeTexts {
    std::array<const char*, 2> labels;
    std::array<const char*, 2> tooltips;
};

constexpr ModeTexts CreationManual{
    {"STR_TIES_CREATION_EXPLICIT_MANUAL_FIRST", "STR_TIES_CREATION_EXPLICIT_MANUAL_SECOND"},
    {"TOOLTIP_TIES_CREATION_EXPLICIT_MANUAL_FIRST", "TOOLTIP_TIES_CREATION_EXPLICIT_MANUAL_SECOND"}};
constexpr ModeTexts CreationAuto{
    {"STR_TIES_CREATION_EXPLICIT_AUTO_FIRST", "STR_TIES_CREATION_EXPLICIT_AUTO_SECOND"},
    {"TOOLTIP_TIES_CREATION_EXPLICIT_AUTO_FIRST", "TOOLTIP_TIES_CREATION_EXPLICIT_AUTO_SECOND"}};
constexpr ModeTexts EditManual{{"STR_TIES_EDIT_MANUAL_FIRST", "STR_TIES_EDIT_MANUAL_SECOND"},
                               {"TOOLTIP_TIES_EDIT_MANUAL_FIRST", "TOOLTIP_TIES_EDIT_MANUAL_SECOND"}};
constexpr ModeTexts EditAuto{{"STR_TIES_EDIT_AUTO_FIRST", "STR_TIES_EDIT_AUTO_SECOND"},
                             {"TOOLTIP_TIES_EDIT_AUTO_FIRST", "TOOLTIP_TIES_EDIT_AUTO_SECOND"}};

const ModeTexts* textsOf(std::uint32_t mode, bool autoApplied) {
    if (mode == CreationMode) {
        return autoApplied ? &CreationAuto : &CreationManual;
    }
    if (mode == EditMode) {
        return autoApplied ? &EditAuto : &EditManual;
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
    : enabled_{{FirstStage, true}, {SecondStage, false}},
      populated_{{FirstStage, false}, {SecondStage, false}},
      labels_(CreationManual.labels.begin(), CreationManual.labels.end()),
      tooltips_(CreationManual.tooltips.begin(), CreationManual.tooltips.end()) {}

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

// The record goes to the framework's event manager, whose answer is not looked at; without one
// nothing is published.
void TiesToolPropertyStageButtonBizLogic::publish(const char* name, std::int32_t index) {
    const auto manager = softCast<host::IEventManagerInterface>(host::ServiceHelper::getEventManager());
    if (!manager) {
        return;
    }
    if (eventDomain_ == 0) {
        eventDomain_ = host::PluginEventManager::instance().getDomainID(host::eventdomain::Geometry);
    }
    const Zyn::CmdParameters parameters{{name, Zyn::ZynAny_22_3(index)}};
    (void)manager->publishEvent({StageEventId, Zyn::ZynAny_22_3(parameters), eventDomain_});
}

void TiesToolPropertyStageButtonBizLogic::disableSecondStage() {
    if (change(enabled_, SecondStage, false)) {
        notify(EnabledProperty);
    }
}

void TiesToolPropertyStageButtonBizLogic::activateStage(std::int32_t index) {
    if (autoApplied_) {
        return;
    }
    activeStage_ = static_cast<std::uint32_t>(index);
    if (index == FirstStage && !stateOf(populated_, FirstStage)) {
        disableSecondStage();
    }
    publish(ActiveProperty, index);
    notify(TipProperty);
}

void TiesToolPropertyStageButtonBizLogic::preselectStage(std::int32_t index) {
    publish(PreselectedName, index);
}

void TiesToolPropertyStageButtonBizLogic::clearStage(std::int32_t index) {
    if (autoApplied_) {
        return;
    }
    if (populated_.contains(index)) {
        populated_[index] = false;
        notify(PopulatedProperty);
        notify(TipProperty);
    }
    if (index == FirstStage && activeStage_ == FirstStage) {
        disableSecondStage();
    }
    publish(PopulatedProperty, index);
}

void TiesToolPropertyStageButtonBizLogic::getTipColor(std::int32_t index, std::string& color) {
    color.clear();
    if (static_cast<std::uint32_t>(index) != activeStage_ && stateOf(populated_, index)) {
        color = index == FirstStage ? FirstStageTip : SecondStageTip;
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
        if (name == IndexKey && (value >>= number)) {
            index = number;
            hasIndex = true;
        } else if (name == ActiveProperty && (value >>= number)) {
            activeStage_ = static_cast<std::uint32_t>(number);
            notify(ActiveProperty);
            notify(TipProperty);
            return;
        } else if (name == PopulatedProperty && (value >>= flag)) {
            populated = flag;
        } else if (name == EnabledProperty && (value >>= flag)) {
            enabled = flag;
        } else if (name == ModeKey && (value >>= number)) {
            mode_ = static_cast<std::uint32_t>(number);
            setModeTexts(autoApplied_);
            reset();
            return;
        } else if (name == ResetKey) {
            reset();
            return;
        }
    }
    if (!hasIndex) {
        return;
    }
    if (populated) {
        if (change(populated_, index, *populated)) {
            notify(PopulatedProperty);
        }
    } else if (enabled && change(enabled_, index, *enabled)) {
        notify(EnabledProperty);
    }
}

void TiesToolPropertyStageButtonBizLogic::setModeTexts(bool autoApplied) {
    constexpr std::size_t StageCount = 2;
    if (labels_.size() != StageCount) {
        return;
    }
    autoApplied_ = autoApplied;
    if (const ModeTexts* texts = textsOf(mode_, autoApplied)) {
        labels_.assign(texts->labels.begin(), texts->labels.end());
        tooltips_.assign(texts->tooltips.begin(), texts->tooltips.end());
    }
    notify(ContentProperty);
}

void TiesToolPropertyStageButtonBizLogic::reset() {
    if (activeStage_ != 0) {
        activeStage_ = 0;
        notify(ActiveProperty);
    }
    const bool firstChanged = change(enabled_, FirstStage, true);
    const bool secondChanged = change(enabled_, SecondStage, false);
    if (firstChanged || secondChanged) {
        notify(EnabledProperty);
    }
    bool anyCleared = false;
    for (auto& [stage, populated] : populated_) {
        anyCleared = anyCleared || populated;
        populated = false;
    }
    if (anyCleared) {
        notify(PopulatedProperty);
    }
}

}  // namespace drovek::vorla::plugin::modeling
