/*
 * Finds the settings parts of a sequential scenario from the id of its settings container, going
 * from the container to its parent entity. One method returns the dynamic settings straight away,
 * while the other keeps the selected parts in members with a count beside them. An id that leads
 * to no scenario gives empty settings, not an error.
 */
#include "plugins/modelingplugin/bizlogic/dynamics/freqrespsimsettingbizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The settings parts a sequential scenario can have: linear statics, modes, frequency response.
constexpr std::uint32_t AllSettingsParts = 3;

// The sequential scenario whose settings container has the id: the container hangs under the
// scenario's entity.
Zyn::ZynSmartPointer<ISeqDynamicScenarioEntityInterface> scenarioOfSettings(std::uint32_t settingsId) {
    const auto container = host::ServiceHelper::getEntityFactory()->getEntity(
        host::entitytype::SeqScenarioSimSettings, settingsId);
    if (!container) {
        return {};
    }
    // The soft cast gives an empty pointer when the parent is not a sequential scenario, so
    // callers need only one test.
    return softCast<ISeqDynamicScenarioEntityInterface>(container->getParent());
}

}  // namespace

FreqRespSimSettingBizLogicSS::FreqRespSimSettingBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access) {}

FreqRespSimSettingBizLogicSS::DynamicSettings FreqRespSimSettingBizLogicSS::findDynamicSimSettings(
    std::uint32_t settingsId) {
    const auto scenario = scenarioOfSettings(settingsId);
    return scenario ? softCast<IDynamicSimSettingsEntityInterface>(scenario->getDynamicSimSettings())
                    : DynamicSettings();
}

void FreqRespSimSettingBizLogicSS::selectSimSettings(std::uint32_t settingsId) {
    // The old selection is dropped before the lookup, so an id that finds nothing cannot leave the
    // parts of the previous scenario in place.
    linearStaticSettings_.release();
    simSettings_.release();
    dynamicSimSettings_.release();
    settingsCount_ = AllSettingsParts;
    const auto scenario = scenarioOfSettings(settingsId);
    if (!scenario) {
        return;
    }
    using host::SettingsPart;
    linearStaticSettings_ = softCast<ILStaticSimSettingsEntityInterface>(
        scenario->getSimSettingsPart(static_cast<std::int32_t>(SettingsPart::LinearStatic)));
    if (!linearStaticSettings_) {
        // The count starts at 3 and becomes 2 for a scenario without linear statics. The other two
        // parts are stored as found and do not alter it.
        --settingsCount_;
    }
    simSettings_ = softCast<ISimSettingsEntityInterface>(
        scenario->getSimSettingsPart(static_cast<std::int32_t>(SettingsPart::Modes)));
    dynamicSimSettings_ = softCast<IDynamicSimSettingsEntityInterface>(
        scenario->getSimSettingsPart(static_cast<std::int32_t>(SettingsPart::FrequencyResponse)));
}

}  // namespace drovek::vorla::plugin::modeling
