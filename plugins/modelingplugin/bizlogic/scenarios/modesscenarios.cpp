// Modes scenarios: made under a study or for a part or an assembly in the current study, given
// their model representation and the entities they take.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::int32_t NewStatus = 0;
// Each scenario built in this file starts with this count, whether the caller named it or it was
// made for a target.
constexpr std::int32_t DefaultModeCount = 10;
// The first part of the name of a modes scenario made for a part or an assembly.
constexpr int ModesScenarioNameText = 140114;

EntityPointer lookUp(const host::EntityReference& reference) {
    return host::ServiceHelper::getRootManager()->getEntity(reference);
}

Zyn::ZynSmartPointer<IScenarioEntityInterface> scenarioAt(const host::EntityReference& reference) {
    return strictCast<IScenarioEntityInterface>(lookUp(reference));
}

// A scenario without such settings is left as the factory made it, and building it goes on.
void setUpModesSettings(const Zyn::ZynSmartPointer<IModesScenarioEntityInterface>& scenario) {
    const auto settings = softCast<ISimSettingsEntityInterface>(scenario->getSimulationSettingsEntity());
    if (!settings) {
        return;
    }
    settings->setResultOutput(false);
    settings->setModeCount(DefaultModeCount);
    settings->resetFrequencyRange();
    settings->resetNormalization();
}

}  // namespace

// Both ways of making a modes scenario come through here. An empty answer means the factory gave
// none, and in that case the browser tree has not been touched.
EntityPointer ScenarioBizLogic::buildModesScenario(const icu::UnicodeString& name,
                                                   const icu::UnicodeString& description,
                                                   const EntityPointer& parent) {
    // The factory gets an empty entity in this call; the parent is used only for the browser node
    // added below.
    const auto scenario =
        strictCast<IModesScenarioEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntity(
            host::entitytype::ModesScenario, name, EntityPointer(), false));
    if (!scenario) {
        return {};
    }
    if (const auto object = softCast<Zyn::EOM::IEOMScenarioInterface>(scenario)) {
        object->setDescription(description);
    }
    // Description and status are each set only if the scenario offers the matching interface;
    // lacking one does not stop the build.
    if (const auto status =
            strictCast<ISimulationStatusEntityInterface>(scenario->getSimulationStatusEntity())) {
        status->setSimulationStatus(NewStatus);
    }
    setUpModesSettings(scenario);
    // The node is added once description, status and settings are in place, and the update comes
    // after it.
    host::ModelBrowserHelper(host::MBTab::Simulation)
        .addNode(strictCast<appfw::IEntityInterface>(scenario), parent);
    scenario->update();
    return strictCast<appfw::IEntityInterface>(scenario);
}

// When the study is not found, created keeps whatever the caller had in it, so the result has to
// be read first. autoCreateModesScenario clears it at the start instead.
Zyn::ZynResult_22_3 ScenarioBizLogic::createModesScenario(const host::EntityReference& study,
                                                          const icu::UnicodeString& name,
                                                          const icu::UnicodeString& description,
                                                          EntityPointer& created) {
    const auto parent = lookUp(study);
    if (!parent) {
        return scenariotree::failed();
    }
    created = buildModesScenario(name, description, parent);
    return created ? Zyn::ZynResult_22_3() : scenariotree::failed();
}

Zyn::ZynResult_22_3 ScenarioBizLogic::autoCreateModesScenario(const host::EntityReference& target,
                                                              const host::EntityReference& /*unused*/,
                                                              EntityPointer& created) {
    // Cleared first because the test further down reads it: it is still empty both when there is
    // no current study and when the build gave nothing.
    created = EntityPointer();
    // Only these three kinds of target can stand behind a modes scenario. Any other is not even
    // looked up and fails before something is added to the study.
    const bool modelled = host::SelectFilter::isPartInstance(target) ||
                          host::SelectFilter::isAssemblyInstance(target) ||
                          host::SelectFilter::isAssemblyRep(target);
    const auto entity = modelled ? lookUp(target) : EntityPointer();
    if (!entity) {
        return scenariotree::failed();
    }
    if (const auto study = scenariotree::currentStudy()) {
        const icu::UnicodeString name =
            scenariotree::nameFor(scenariotree::text(ModesScenarioNameText), entity);
        created = buildModesScenario(name, icu::UnicodeString(), study);
    }
    if (!created) {
        return scenariotree::failed();
    }
    (void)setModelRep(created->getEntityReference(), target);
    // The scenario is asked for its items only after its representation has been set. Of the two
    // lists it fills, the first is assigned back to it and the second is not used.
    appfw::IEntities items;
    appfw::IEntities others;
    strictCast<IModesScenarioEntityInterface>(created)->getItems(items, others);
    (void)assignEntities(created->getEntityReference(), host::EntConvert::toEntRefSeq(items));
    // The results of setting the representation and assigning the items are both dropped, so
    // success here means that the scenario was made, and created holds it.
    return {};
}

Zyn::ZynResult_22_3 ScenarioBizLogic::setModelRep(const host::EntityReference& scenarioReference,
                                                  const host::EntityReference& representation) {
    const auto scenario = scenarioAt(scenarioReference);
    // A reference that leads to no scenario changes nothing and still answers success, unlike the
    // assign methods below, which answer failure for it.
    if (!scenario) {
        return {};
    }
    const auto wanted = lookUp(representation);
    const auto current = scenario->getModelRep();
    // Setting the representation the scenario already has ends here, so its browser nodes stay and
    // no update runs.
    if (host::EntityCompare::equals(wanted, current)) {
        return {};
    }
    // The old nodes have to go before the new representation is set, because the scenario lists
    // them from the one it holds at that moment. A scenario that had none yet, such as one just
    // made, has nothing to remove.
    if (current) {
        host::ModelBrowserHelper(host::MBTab::Simulation).removeNodes(scenario->getModelRepEntities());
    }
    (void)scenario->setModelRep(wanted);
    // The refresh follows the setter so that it works on the new representation; the update closes
    // the change.
    scenario->refreshModelRep();
    scenario->update();
    return {};
}

// The shared frame of the three assign methods: it finds the scenario, turns the references into
// entities, lets the passed function assign them, and updates. As a template defined in a source
// file, it can be instantiated implicitly only from here.
template <class Assign>
Zyn::ZynResult_22_3 ScenarioBizLogic::assignWith(const host::EntityReference& scenarioReference,
                                                 const host::EntityReferenceSequence& entities,
                                                 Assign&& assign) {
    const auto scenario = scenarioAt(scenarioReference);
    if (!scenario) {
        return scenariotree::failed();
    }
    (void)assign(*scenario, host::EntConvert::toEntities(entities));
    // The update runs whatever the assignment answered, since that answer is dropped. Success
    // therefore says that the scenario was found, not that every entity was taken.
    scenario->update();
    return {};
}

Zyn::ZynResult_22_3 ScenarioBizLogic::assignEntities(const host::EntityReference& scenario,
                                                     const host::EntityReferenceSequence& entities) {
    return assignWith(scenario, entities,
                      [](IScenarioEntityInterface& target, const appfw::IEntities& items) {
                          return target.assignEntities(items);
                      });
}

Zyn::ZynResult_22_3 ScenarioBizLogic::assignEntitiesWithResultList(
    const host::EntityReference& scenario, const host::EntityReferenceSequence& entities) {
    return assignWith(scenario, entities,
                      [](IScenarioEntityInterface& target, const appfw::IEntities& items) {
                          // The call needs a list to fill, but it ends with this function: callers
                          // do not learn which entities were put in it.
                          appfw::IEntities refused;
                          return target.assignEntitiesWithResultList(items, refused);
                      });
}

Zyn::ZynResult_22_3 ScenarioBizLogic::assignEntitiesWithResultListAndValue(
    const host::EntityReference& scenario, const host::EntityReferenceSequence& entities,
    const host::EntityReference& /*unused*/, std::int64_t value) {
    // The value reaches the scenario through the capture, as assignWith passes on only the
    // scenario and the entities. The reference before it in the parameter list is not read.
    return assignWith(scenario, entities,
                      [value](IScenarioEntityInterface& target, const appfw::IEntities& items) {
                          appfw::IEntities refused;
                          return target.assignEntitiesWithResultListAndValue(items, refused, value);
                      });
}

}  // namespace drovek::vorla::plugin::modeling
