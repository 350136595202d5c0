// Figures of the loads-and-constraints panel of sequential scenarios: listing the constraint
// events a scenario may use, each with whether it is active, grows with their number.

#include <cstdint>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/scenarios.h"
#include "host/api/scenarios/scenario.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zyniloadconstraintsequencebizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Sequence = modeling::ZynILoadConstraintSequenceBizLogicInterface;

using testsupport::as;

// Listings of the smaller model repeat, so that its time is long enough to be read.
constexpr std::int64_t ListingWork = 200'000;
// Every second constraint event is active in every step.
constexpr std::int64_t ActiveEvery = 2;

// A sequential scenario of three steps that may use `events` constraint events, half of them
// active, with the panel attached to it; answers the seconds of listing them all.
double listingSeconds(std::int64_t events) {
    host::Workbench bench;
    modeling::EntityPointer scenario;
    modeling::EntityPointer node;
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        scenario = factory->createEntity(host::entitytype::SeqDynamicScenario, u"Seq", {}, false);
        const auto tree = as<Zyn::EOM::IEOMDynamicScenarioInterface>(scenario);
        tree->setLevel(static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
        std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>> stepEvents;
        for (const auto* cls : {host::objectclass::LinearStaticsScenario, host::objectclass::ModesScenario,
                                host::objectclass::FrequencyResponseScenario}) {
            const auto step = tree->addStep(cls, u"Step");
            stepEvents.push_back(step->addEvent(u"Event"));
            (void)factory->createEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(step), {});
        }
        node =
            factory->createEntity(host::entitytype::SeqScenarioLoadsConstraints, u"Loads", scenario, false);
    });
    std::vector<Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>> constraints;
    constraints.reserve(static_cast<std::size_t>(events));
    for (std::int64_t index = 0; index < events; ++index) {
        constraints.push_back(bench.addConstraintEvent(u"Fix"));
    }
    bench.act([&] {
        const auto sequence = as<modeling::ISeqDynamicScenarioEntityInterface>(scenario);
        for (std::size_t index = 0; index < constraints.size(); index += ActiveEvery) {
            (void)sequence->setConstraintActive(constraints[index], true);
        }
    });
    Zyn::ZynSmartPointer<Sequence> service;
    service.narrowFrom(
        host::RegistryAccess::featureService(host::commandname::AssociateLoadConstraintSequence).target(),
        false);
    (void)service->attachScenario(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::SeqScenarioLoadsConstraints)).typeID(),
        static_cast<std::uint32_t>(node->getEntityReference().objectId()));
    const std::int64_t repeats = std::max<std::int64_t>(1, ListingWork / events);
    return figures::meanSecondsOf(repeats, [&] {
        Sequence::Names names;
        Sequence::Ids ids;
        Sequence::Ids kinds;
        Sequence::Flags active;
        service->getConstraints(names, ids, kinds, active);
    });
}

}  // namespace

int main() {
    constexpr std::int64_t Events = 1'000;
    const double listed = figures::growth(Events, listingSeconds);
    const bool listedOk = figures::report("listing 10k constraint events of a sequential scenario / 1k",
                                          listed, figures::tenfoldGrowth, "x");
    return listedOk ? 0 : 1;
}
