/*
 * Brings a changed buckling or linear-static scenario up to date and supplies the scenario and
 * event lookups and the panel notification. The constructor subscribes the object to both entity
 * types, and changes then arrive at entityChanged, which filters them by kind, undo or redo state
 * and level before calling update. The lookups report a miss as an empty pointer instead of an
 * error, so a result has to be tested before it is used.
 */
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The change kinds after which a scenario's entity is brought up to date.
constexpr std::int32_t ChangedKind = 2;
constexpr std::int32_t MovedKind = 5;
constexpr std::int32_t RenamedKind = 6;

constexpr const char* PanelSender = "panel";
constexpr const char* BucklingEventList = "BucklingEventList";
constexpr const char* StaticEventList = "StaticEventList";

}  // namespace

BucklingScenarioBizLogicSS::BucklingScenarioBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access) {
    // The observer manager is handed this object itself, so each type added here needs its
    // matching removal in the destructor.
    host::EntityObserverManager::instance().addObserver(this, host::entitytype::BucklingScenarios);
    host::EntityObserverManager::instance().addObserver(this, host::entitytype::StaticScenario);
}

BucklingScenarioBizLogicSS::~BucklingScenarioBizLogicSS() {
    host::EntityObserverManager::instance().removeObserver(this, host::entitytype::BucklingScenarios);
    host::EntityObserverManager::instance().removeObserver(this, host::entitytype::StaticScenario);
}

bool BucklingScenarioBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    // An undo or redo has put the entity back as it stood, its status with it; bringing it up to
    // date there would be a change of its own, after which nothing could be redone.
    if ((kind != ChangedKind && kind != MovedKind && kind != RenamedKind) ||
        host::PluginHelper::isUndoRedoCommand()) {
        return false;
    }
    // Steps and events can offer the same interface as a scenario, so the level decides: only an
    // entity at scenario level is updated.
    const auto scenario = softCast<IScenarioExEntityInterface>(entity);
    if (scenario && scenario->getLevel() == static_cast<std::int32_t>(host::ScenarioLevel::Scenario)) {
        scenario->update();
    }
    return false;
}

BucklingScenarioBizLogicSS::ScenarioEntity BucklingScenarioBizLogicSS::findScenarioById(std::int32_t id) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    auto buckling = softCast<IScenarioExEntityInterface>(
        factory->getEntity(host::entitytype::BucklingScenarios, static_cast<std::uint32_t>(id)));
    // The same number is tried under both types, so a static scenario is reached only when the
    // buckling lookup gives nothing.
    if (buckling) {
        return buckling;
    }
    return softCast<IScenarioExEntityInterface>(
        factory->getEntity(host::entitytype::StaticScenario, static_cast<std::uint32_t>(id)));
}

void BucklingScenarioBizLogicSS::notifyEventList(const icu::UnicodeString& scenarioTypeKey) {
    // A key that is neither of the two types notifies nobody.
    if (scenarioTypeKey == host::entitytype::BucklingScenarios) {
        (void)notifyPropertyChanged(PanelSender, BucklingEventList);
    } else if (scenarioTypeKey == host::entitytype::StaticScenario) {
        (void)notifyPropertyChanged(PanelSender, StaticEventList);
    }
}

BucklingScenarioBizLogicSS::ScenarioEntity BucklingScenarioBizLogicSS::eventOf(const ScenarioEntity& scenario,
                                                                               std::int32_t eventId) {
    // An empty scenario is accepted, so a failed lookup can be passed straight in.
    if (!scenario) {
        return {};
    }
    for (const auto& event : scenario->getEvents()) {
        if (event && event->getEntityReference().objectId() == eventId) {
            auto typed = strictCast<IScenarioExEntityInterface>(event);
            // The first entry with the id settles the search: if its level is not Event, the
            // answer is empty and later entries are not tried.
            const bool isEvent = typed->getLevel() == static_cast<std::int32_t>(host::ScenarioLevel::Event);
            return isEvent ? typed : ScenarioEntity();
        }
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
