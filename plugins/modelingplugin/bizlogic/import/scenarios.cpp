// What the import makes of the scenarios its decks ask for: the last one's direct text input goes
// to the import record, and each depends on the load and constraint events it applies and becomes
// the plug-in's scenario entity under the current study, as the scenario tools build theirs.

#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eomobjectadapter.h"
#include "host/api/panels/pmaccessmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

constexpr const char* WrapOperation =
    "drovek::vorla::plugin::modeling::ImportBDFBizLogic::importBDFModelWithUR";
constexpr const char* MaxDisplayAttribute = "SimSettingsMaxDisplay";
// The sections of a direct text input, in the order the import record lists them.
constexpr host::DeckSection DirectTextSections[] = {host::DeckSection::Ferlisk, host::DeckSection::Fms,
                                                    host::DeckSection::Exec, host::DeckSection::Case,
                                                    host::DeckSection::Bulk};

// The current study; empty when the model has none.
EntityPointer currentStudy() {
    const auto studies = softCast<IStudyEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::Study));
    return studies ? studies->getStudy(studies->getCurrentStudyId()) : EntityPointer();
}

Zyn::ZynSmartPointer<ZynIBucklingScenarioBizLogicInterface> scenarioService(const char* command) {
    const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    return registry ? softCast<ZynIBucklingScenarioBizLogicInterface>(registry->getFeatureService(command))
                    : Zyn::ZynSmartPointer<ZynIBucklingScenarioBizLogicInterface>();
}

// A modes scenario shows as many modes as it computes.
void showAllModes(const ScenarioPointer& scenario) {
    const auto settings =
        softCast<Zyn::EOM::IEOMModesSimulationSettingsInterface>(scenario->getSimulationSettings());
    if (settings && settings->getNumModes() > 0) {
        Zyn::ZynAny_22_3 shown;
        shown <<= settings->getNumModes();
        (void)settings->setProperty(MaxDisplayAttribute, shown);
    }
}

// The plug-in's entity of one imported scenario, with its tree; empty for a kind it does not know.
EntityPointer scenarioEntityOf(const ScenarioPointer& scenario) {
    const auto type = scenario->getTypeName();
    if (type == host::objectclass::ModesScenario) {
        showAllModes(scenario);
        return softCast<appfw::IEntityInterface>(strictCast<IScenarioEntityInterface>(
            host::ServiceHelper::getEntityFactory()->createEntityForObject(
                softCast<Zyn::EOM::IEOMObjectInterface>(scenario), {})));
    }
    EntityPointer entity;
    if (type == host::objectclass::DynamicScenario) {
        auto* sequences = dynamic_cast<ISequentialScenariosBizLogic*>(
            host::InterfaceStub::getIBizlogicFactory()->getBizlogic(
                host::commandname::CreateSequentialScenarios));
        if (sequences != nullptr) {
            (void)sequences->buildSequentialScenarioEntities(scenario, entity);
        }
    } else if (type == host::objectclass::BucklingScenario) {
        if (const auto service = scenarioService(host::commandname::CreateBucklingScenario)) {
            ZynIBucklingScenarioBizLogicInterface::BucklingEntity built;
            (void)service->buildBucklingScenarioStructure(
                strictCast<Zyn::EOM::IEOMBucklingScenarioInterface>(scenario), built);
            entity = softCast<appfw::IEntityInterface>(built);
        }
    } else if (type == host::objectclass::LinearStaticsScenario) {
        if (const auto service = scenarioService(host::commandname::CreateLinearStaticScenario)) {
            ZynIBucklingScenarioBizLogicInterface::StaticEntity built;
            (void)service->buildLinearStaticScenarioStructure(scenario, built);
            entity = softCast<appfw::IEntityInterface>(built);
        }
    }
    return entity;
}

// What an imported scenario depends on: the load events its steps' events switch on and the
// constraint events of its steps, each once, in the order its steps and events give them.
Zyn::EOM::IEOMObjectSequence upstreamOf(const ScenarioPointer& scenario) {
    Zyn::EOM::IEOMObjectSequence upstream;
    std::set<const Zyn::ZynIServiceInterface*> met;
    const auto add = [&](const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
        if (object && met.insert(object.target()).second) {
            upstream.push_back(object);
        }
    };
    for (const auto& step : scenario->getSteps()) {
        for (const auto& event : step->getEvents()) {
            Zyn::EOM::IEOMObjectSequence loadEvents;
            Zyn::EOM::IEOMObjectSequence loads;
            event->getLoadActivations(loadEvents, loads);
            for (const auto& loadEvent : loadEvents) {
                add(loadEvent);
            }
        }
        for (const auto& constraint : step->getBoundaryEvents()) {
            add(constraint);
        }
    }
    return upstream;
}

void linkUnder(const EntityPointer& parent, const EntityPointer& child) {
    (void)parent->addChild(child);
    (void)child->setParent(parent);
}

icu::UnicodeString joinedLines(const Zyn::ZynSequence<icu::UnicodeString>& lines) {
    icu::UnicodeString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += u"\r\n";
        }
        text += lines[i];
    }
    return text;
}

}  // namespace

void ImportBDFBizLogic::readDirectTextInput(const ScenarioPointer& scenario) {
    const auto input = scenario->getDirectTextInput();
    if (!input) {
        return;
    }
    for (const auto section : DirectTextSections) {
        directTextInput_.push_back(input->hasLines(section) ? joinedLines(input->getLines(section))
                                                            : icu::UnicodeString());
    }
}

void ImportBDFBizLogic::wrapScenairoEntities(const std::vector<ScenarioPointer>& scenarios,
                                             Entities& entities) {
    entities = {};
    const auto study = currentStudy();
    for (const auto& scenario : scenarios) {
        if (!scenario) {
            continue;
        }
        (void)host::EOMObjectAdapter(softCast<Zyn::EOM::IEOMObjectInterface>(scenario))
            .addUpstreamNodes(upstreamOf(scenario));
        const auto entity = scenarioEntityOf(scenario);
        if (!entity) {
            continue;
        }
        // Listed as soon as it is made: should a later scenario fail, this one still goes with the
        // import's undo and shows in the browser.
        entities.push_back(entity);
        if (study) {
            linkUnder(study, entity);
        }
        if (const auto tree = softCast<IScenarioEntityInterface>(entity)) {
            tree->refreshModelRep();
            tree->update();
        }
    }
}

void ImportBDFBizLogic::wrapImportedScenarios(const ImportedFiles& imported, Entities& entities) {
    if (imported.scenarios.empty()) {
        return;
    }
    Entities wrapped;
    (void)guardOperation(WrapOperation, false, [&] {
        readDirectTextInput(imported.scenarios.back());
        wrapScenairoEntities(imported.scenarios, wrapped);
        return true;
    });
    if (wrapped.empty()) {
        return;
    }
    host::ModelBrowserHelper(host::MBTab::Simulation).addNodes(wrapped);
    for (const auto& entity : wrapped) {
        entities.push_back(entity);
    }
}

}  // namespace drovek::vorla::plugin::modeling
