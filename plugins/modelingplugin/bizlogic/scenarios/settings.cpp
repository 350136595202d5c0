// The buckling step's number of modes, a step's status table and the buckling scenarios related
// to a linear-static one, as the scenario panels read and write them.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::int32_t StatusColumns = 4;

EntityPointer settingsEntity(std::int32_t settingId) {
    return host::ServiceHelper::getEntityFactory()->getEntity(host::entitytype::SimSettings,
                                                              static_cast<std::uint32_t>(settingId));
}

// The status that stands for a step: the one the owning scenario stands for when the step is its
// only one, else the step's own; none for a step of no scenario.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface> statusOfStep(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& step) {
    const auto owner = step->getOwningScenario();
    const auto steps = owner ? owner->getSteps() : Zyn::EOM::IEOMScenarioSequence();
    if (steps.empty()) {
        return {};
    }
    const auto standIn = (steps.size() == 1 ? owner : step)->getStatusScenario();
    return standIn ? standIn->getSimulationStatus()
                   : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface>();
}

}  // namespace

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::getNumModes(std::int32_t settingId, std::int32_t& count) {
    const auto settings =
        softCast<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(settingsEntity(settingId));
    if (!settings) {
        return scenariotree::failed();
    }
    count = settings->getNumModes();
    return {};
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::setNumModes(std::int32_t settingId, std::int32_t count) {
    const auto entity = settingsEntity(settingId);
    if (!softCast<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(entity)) {
        return scenariotree::failed();
    }
    DataBunch bunch;
    bunch.setValue(host::propertykey::NumModes, count);
    (void)host::EditEntityHelper(entity).setProperties(bunch);
    return {};
}

void BucklingScenarioBizLogicSS::getSimulationStatusTable(std::int32_t scenarioId, Names& first,
                                                          Names& second, Names& third, Names& fourth) {
    first = Names();
    second = Names();
    third = Names();
    fourth = Names();
    const auto step = softCast<Zyn::EOM::IEOMScenarioInterface>(findScenarioById(scenarioId));
    if (!step || step->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Step)) {
        return;
    }
    const auto status = statusOfStep(step);
    const std::int64_t rows = status ? status->getRowCount() : 0;
    for (std::int64_t row = 1; row <= rows; ++row) {
        icu::UnicodeString last;
        // The display text may fail in any way, the framework's exceptions too; the plain text
        // of the cell then stands for it, so that one cell does not end the whole table.
        try {
            last = status->getDisplayText(row, StatusColumns);
        } catch (...) {
            last = status->getCellText(row, StatusColumns);
        }
        first.push_back(status->getCellText(row, 1));
        second.push_back(status->getCellText(row, 2));
        third.push_back(status->getCellText(row, 3));
        fourth.push_back(last);
    }
}

void BucklingScenarioBizLogicSS::getRelatedBucklingScenarioIds(std::int32_t staticScenarioId, Ids& ids) {
    ids = Ids();
    const auto scenario =
        strictCast<IScenarioExEntityInterface>(host::ServiceHelper::getEntityFactory()->getEntity(
            host::entitytype::StaticScenario, static_cast<std::uint32_t>(staticScenarioId)));
    const auto parent =
        scenario ? strictCast<IScenarioExEntityInterface>(scenario->getParent()) : ScenarioEntity();
    const auto grandparent =
        parent ? strictCast<IScenarioExEntityInterface>(parent->getParent()) : ScenarioEntity();
    for (const auto& event : grandparent ? grandparent->getEvents() : appfw::IEntities()) {
        const auto buckling = softCast<IBucklingScenarioEntityInterface>(event);
        if (buckling && buckling->getTypeName() == host::entitytype::BucklingScenarios) {
            ids.push_back(static_cast<int>(buckling->getEntityReference().objectId()));
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
