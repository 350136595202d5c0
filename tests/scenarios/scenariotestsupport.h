#pragma once
// What the scenario tests share: the soft interface cast and texts in UTF-8, a panel's handler that
// keeps what it heard, and a model with a study, a load event and a constraint event.

#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/support/recordinghandler.h"
#include "tests/support/texts.h"

namespace scenariotest {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using Service = Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface>;

using testsupport::as;
using testsupport::utf8;

// The status of a refused call.
inline constexpr std::int32_t Refused = Zyn::ZynStatusFailure;

// Keeps what a run's end told it.
struct RunDone final : host::ISolutionDoneHandler {
    void solutionDone(const Zyn::Nalv::SimulationResult& outcome) override { heard.push_back(outcome.code); }
    void solutionDoneWithoutResult() override { ++withoutResult; }
    std::vector<std::int32_t> heard;
    int withoutResult = 0;
};

inline std::vector<std::string> childNames(const EntityPointer& entity) {
    std::vector<std::string> names;
    for (const auto& child : entity->getChildren()->getEntities()) {
        names.push_back(utf8(child->getTypeName()) + ":" + utf8(child->getName()));
    }
    return names;
}

using testsupport::RecordingHandler;

// The child of `entity` of type `typeKey`, the last when there are several; empty when none is.
inline EntityPointer childOfType(const EntityPointer& entity, const char16_t* typeKey) {
    EntityPointer found;
    for (const auto& child : entity->getChildren()->getEntities()) {
        if (child->getTypeName() == typeKey) {
            found = child;
        }
    }
    return found;
}

// What an event switches on: the names of its loads, in order, and how many constraint events.
struct SwitchedOn {
    std::vector<std::string> loads;
    std::size_t constraints = 0;
};

inline SwitchedOn switchedOn(const EntityPointer& event) {
    drovek::vorla::appfw::IEntities loadEvents;
    drovek::vorla::appfw::IEntities loads;
    const auto typed = as<modeling::IScenarioExEntityInterface>(event);
    typed->getLoadActivations(loadEvents, loads);
    SwitchedOn out;
    for (const auto& load : loads) {
        out.loads.push_back(utf8(load->getName()));
    }
    out.constraints = typed->getConstraints().size();
    return out;
}

struct ScenarioBench {
    host::Workbench bench;
    Service service;
    EntityPointer study;
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> force;
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> fixed;

    ScenarioBench() {
        service = as<modeling::ZynIBucklingScenarioBizLogicInterface>(
            host::RegistryAccess::featureService("CreateLinearStaticScenario"));
        force = bench.addLoadEvent(u"Force 1", {{host::objectclass::ForceMoment, u"D2", 2},
                                                {host::objectclass::ForceMoment, u"D1", 1}});
        fixed = bench.addConstraintEvent(u"Fixed 1", 5);
        modeling::DataBunch bundle;
        bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
        bundle.setValue(host::propertykey::Description, icu::UnicodeString(u"Plate study"));
        bench.act([&] {
            host::CmdInvoker invoker("CreateStudy", host::plugins::ModelingPlugin);
            ASSERT_TRUE(invoker.invoke(bundle).isOk());
        });
        study = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Study)[0];
    }

    // The entity of a new plate part named `name`, for which a scenario is made.
    EntityPointer addPart(const char* name) {
        const auto part = bench.addPlate(name, {100.0, 50.0, 2.0});
        return host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, part.partEntityId));
    }

    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> staticScenario() {
        Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> scenario;
        bench.act([&] {
            EXPECT_EQ(
                service
                    ->createLinearStaticScenario(study->getEntityReference(), u"Static A", u"", 2, scenario)
                    .status(),
                0);
        });
        return scenario;
    }

    // "Buckling A" of one buckling step under the study, as the panel's creation makes it.
    Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface> bucklingScenario() {
        Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface> scenario;
        bench.act([&] {
            EXPECT_TRUE(service
                            ->createBucklingScenario(study->getEntityReference(), u"Buckling A", u"", true, 1,
                                                     scenario)
                            .isOk());
        });
        return scenario;
    }
};

// A linear-static scenario and the export-settings panel opened on its settings.
struct DeckBench {
    ScenarioBench model;
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> scenario = model.staticScenario();
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDirectTextInputInterface> deck =
        as<Zyn::EOM::IEOMScenarioInterface>(scenario)->getDirectTextInput();
    host::ExportSettingsPanel& panel = host::ExportSettingsPanel::instance();

    bool open() {
        bool opened = false;
        for (const auto& child : scenario->getChildren()->getEntities()) {
            if (child->getTypeName() == host::entitytype::ExportScenarioSettings) {
                model.bench.act([&] {
                    opened = panel.open(as<modeling::IExportScenarioSettingsEntityInterface>(child));
                });
            }
        }
        return opened;
    }
    // The panel's Apply, as the user presses it; what the panel answered.
    bool apply() {
        bool applied = false;
        model.bench.act([&] { applied = panel.apply(); });
        return applied;
    }
};

}  // namespace scenariotest
