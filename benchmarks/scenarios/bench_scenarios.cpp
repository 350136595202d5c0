// Figures of the scenarios: showing a scenario's solver deck in the export-settings panel and
// applying it grows with the number of its bulk-data lines; finding a scenario by its id costs
// the same among many scenarios as among few; listing the load events a scenario may use, and
// making a buckling scenario filled with them, grow with their number.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "host/api/scenarios/scenario.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

using testsupport::as;

// The smaller deck of the figure.
constexpr std::int64_t Lines = 50'000;

// A linear-static scenario whose deck holds `lines` bulk-data lines, with its export settings
// under it; answers the seconds of opening the panel on them and applying it.
double deckSecondsOnce(std::int64_t lines) {
    host::Workbench bench;
    modeling::EntityPointer settings;
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        const auto scenario = factory->createEntity(host::entitytype::StaticScenario, u"Static", {}, false);
        settings = factory->createEntity(host::entitytype::ExportScenarioSettings, u"", scenario, false);
        Zyn::EOM::IEOMDirectTextInputInterface::Lines bulk;
        for (std::int64_t index = 0; index < lines; ++index) {
            bulk.push_back(u"GRID," + Zyn::StringUtilityInstance_22_3::ustringFromInt64(index) +
                           u",,0.,0.,0.");
        }
        as<Zyn::EOM::IEOMScenarioInterface>(scenario)->getDirectTextInput()->setLines(host::DeckSection::Bulk,
                                                                                      bulk);
    });
    auto& panel = host::ExportSettingsPanel::instance();
    const auto typed = as<modeling::IExportScenarioSettingsEntityInterface>(settings);
    return figures::secondsOf([&] {
        bench.act([&] {
            (void)panel.open(typed);
            (void)panel.apply();
        });
    });
}

// Those seconds at either size of the figure, the smaller one the mean of as many decks, each in a
// model of its own, as hold the lines of one larger deck.
double deckSeconds(std::int64_t lines) {
    return figures::meanOf(figures::runsToMatch(lines, Lines), [lines] { return deckSecondsOnce(lines); });
}

using ScenarioService = Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface>;

ScenarioService scenarioService() {
    return as<modeling::ZynIBucklingScenarioBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::CreateLinearStaticScenario));
}

// The lookups of one pass, spread evenly over the model's scenarios; every pass asks for the same
// ones, and passes repeat so that the time is long enough to be read.
constexpr std::int64_t LookupsPerPass = 1'000;
constexpr std::int64_t LookupPasses = 200;
// The larger model holds a hundred times as many scenarios as the smaller one.
constexpr std::int64_t FewScenarios = 1'000;
constexpr std::int64_t ManyScenarios = 100'000;
// A lookup by id may cost twice as much among the many: room for the caches a larger model no
// longer fits, far below the hundred times a walk over every scenario would take.
constexpr double LookupAmongManyTarget = 2.0;

// A model of `count` scenarios, buckling and linear-static by turns, each made by the entity
// factory with its model object, settings, status and deck; answers the seconds of one pass of
// lookups by id.
double lookupSeconds(std::int64_t count) {
    host::Workbench bench;
    std::vector<std::int32_t> ids;
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        for (std::int64_t index = 0; index < count; ++index) {
            const auto* type =
                index % 2 == 0 ? host::entitytype::BucklingScenarios : host::entitytype::StaticScenario;
            const auto scenario = factory->createEntity(type, u"Scenario", {}, false);
            ids.push_back(static_cast<std::int32_t>(scenario->getEntityReference().objectId()));
        }
    });
    std::vector<std::int32_t> asked;
    const auto stride = static_cast<std::size_t>(std::max<std::int64_t>(1, count / LookupsPerPass));
    for (std::size_t index = 0; index < ids.size(); index += stride) {
        asked.push_back(ids[index]);
    }
    const auto service = scenarioService();
    std::int64_t found = 0;
    const double seconds = figures::secondsOf([&] {
        for (std::int64_t pass = 0; pass < LookupPasses; ++pass) {
            for (const std::int32_t id : asked) {
                found += service->getScenarioName(id).isEmpty() ? 0 : 1;
            }
        }
    });
    if (found != LookupPasses * static_cast<std::int64_t>(asked.size())) {
        std::fprintf(stderr, "a scenario was not found by its id\n");
    }
    return seconds / static_cast<double>(LookupPasses);
}

// Each load event holds this many definitions, the odd ones in use and the others left out; its
// active one is left out, so that the one in use is searched for.
constexpr std::int64_t DefinitionsPerEvent = 20;
constexpr std::int32_t InUse = 1;
constexpr std::int32_t LeftOut = 2;
// Listings and creations at the smaller size repeat, so that its time is long enough to be read.
constexpr std::int64_t EventWork = 20'000;

// A study, a part to make scenarios for and `events` load events of twenty definitions each.
struct EventModel {
    host::Workbench bench;
    ScenarioService service = scenarioService();
    host::EntityReference part;

    explicit EventModel(std::int64_t events) {
        std::vector<host::BenchDefinition> definitions;
        for (std::int64_t index = 0; index < DefinitionsPerEvent; ++index) {
            definitions.push_back({host::objectclass::ForceMoment,
                                   u"D" + Zyn::StringUtilityInstance_22_3::ustringFromInt64(index),
                                   index % 2 == 1 ? InUse : LeftOut});
        }
        for (std::int64_t index = 0; index < events; ++index) {
            (void)bench.addLoadEvent(u"Force " + Zyn::StringUtilityInstance_22_3::ustringFromInt64(index),
                                     definitions);
        }
        (void)bench.addConstraintEvent(u"Fixed");
        modeling::DataBunch bundle;
        bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study"));
        bench.act([&] {
            (void)host::CmdInvoker(host::commandname::CreateStudy, host::plugins::ModelingPlugin)
                .invoke(bundle);
        });
        part = host::EntityReference(0, bench.addPlate("Plate", {100.0, 50.0, 2.0}).partEntityId);
    }

    // One buckling scenario for the part, made as one user action; its time alone.
    double autoCreate(modeling::ZynIBucklingScenarioBizLogicInterface::BucklingEntity& scenario) {
        double seconds = 0.0;
        bench.act([&] {
            seconds = figures::secondsOf([&] { (void)service->autoCreateBuckling(part, scenario); });
        });
        return seconds;
    }
};

std::int64_t repeatsFor(std::int64_t events) {
    return std::max<std::int64_t>(1, EventWork / events);
}

// The seconds of listing the load and constraint events a buckling scenario may use.
double availableSeconds(std::int64_t events) {
    EventModel model(events);
    modeling::ZynIBucklingScenarioBizLogicInterface::BucklingEntity scenario;
    (void)model.autoCreate(scenario);
    const auto id = static_cast<std::int32_t>(scenario->getEntityReference().objectId());
    const std::int64_t repeats = repeatsFor(events);
    std::size_t listed = 0;
    const double seconds = figures::meanSecondsOf(repeats, [&] {
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        model.service->getAvailableLoadsAndConstraints(id, loads, constraints);
        listed += loads.size();
    });
    if (listed != static_cast<std::size_t>(repeats * events)) {
        std::fprintf(stderr, "a scenario did not list every load event\n");
    }
    return seconds;
}

// The seconds of making a buckling scenario with every load event in it; each one made is taken
// back before the next, so that every call sees the same model.
double autoCreateSeconds(std::int64_t events) {
    EventModel model(events);
    const std::int64_t repeats = repeatsFor(events);
    double seconds = 0.0;
    for (std::int64_t run = 0; run < repeats; ++run) {
        modeling::ZynIBucklingScenarioBizLogicInterface::BucklingEntity scenario;
        seconds += model.autoCreate(scenario);
        (void)model.bench.undo();
    }
    return seconds / static_cast<double>(repeats);
}

}  // namespace

int main() {
    // More pairs than the least, as the figure lies close to its target.
    constexpr int DeckRuns = 9;
    const double deck = figures::growth(Lines, deckSeconds, DeckRuns);
    const bool deckOk = figures::report("deck text shown and applied, 500k bulk lines / 50k", deck,
                                        figures::tenfoldGrowth, "x");
    const double lookups = figures::medianRatio([] { return lookupSeconds(ManyScenarios); },
                                                [] { return lookupSeconds(FewScenarios); });
    const bool lookupsOk = figures::report("1k scenarios found by id among 100k / among 1k", lookups,
                                           LookupAmongManyTarget, "x");
    constexpr std::int64_t Events = 200;
    const double available = figures::growth(Events, availableSeconds);
    const bool availableOk = figures::report("available events of a scenario, 2k load events / 200",
                                             available, figures::tenfoldGrowth, "x");
    const double created = figures::growth(Events, autoCreateSeconds);
    const bool createdOk = figures::report("buckling scenario made with 2k load events / 200", created,
                                           figures::tenfoldGrowth, "x");
    return deckOk && lookupsOk && availableOk && createdOk ? 0 : 1;
}
