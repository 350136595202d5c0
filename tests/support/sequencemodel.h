#pragma once
// A sequential scenario as the scenario tools find it: a workbench whose model holds the scenario
// "Seq" at scenario level with the steps asked for (a linear-statics, a modes and a
// frequency-response step unless told), each step with one event, an entity of its own and its
// status entity, all made in one user action.

#include <unicode/unistr.h>

#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/scenarios/scenario.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace testsupport {

struct SequenceModel {
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    using StepPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

    // The step classes of a scenario made with no others named.
    static std::vector<const char16_t*> everyStep() {
        return {host::objectclass::LinearStaticsScenario, host::objectclass::ModesScenario,
                host::objectclass::FrequencyResponseScenario};
    }

    explicit SequenceModel(const std::vector<const char16_t*>& stepClasses = everyStep()) {
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            scenario = factory->createEntity(host::entitytype::SeqDynamicScenario, u"Seq", {}, false);
            const auto tree = as<Zyn::EOM::IEOMDynamicScenarioInterface>(scenario);
            tree->setLevel(static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
            for (const auto* stepClass : stepClasses) {
                const auto step = tree->addStep(stepClass, u"Step");
                (void)step->addEvent(u"Event");
                const auto entity =
                    factory->createEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(step), {});
                (void)as<drovek::vorla::plugin::modeling::IScenarioEntityInterface>(entity)
                    ->getSimulationStatusEntity();
                steps.push_back(as<Zyn::EOM::IEOMScenarioInterface>(step));
            }
        });
    }

    // The step of class `stepClass`; empty when the scenario has none.
    StepPointer step(const char16_t* stepClass) const {
        for (const auto& each : steps) {
            if (each->getTypeName() == icu::UnicodeString(stepClass)) {
                return each;
            }
        }
        return {};
    }

    host::Workbench bench;
    EntityPointer scenario;
    std::vector<StepPointer> steps;
};

}  // namespace testsupport
