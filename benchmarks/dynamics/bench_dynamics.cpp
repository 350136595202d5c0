// Figures of frequency response and damping: deleting a damping table that a few
// frequency-response settings use costs the same among many settings as among few, as the settings
// that use it are found through the model's inverse index and not by a walk over every settings
// object; listing the load-peak candidates of a step and reading its methods back grow with its
// dynamic loads as one ordered map of them does.

#include <cstdint>
#include <cstdio>

#include "benchmarks/support/figure.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/damping/damping.h"
#include "host/api/damping/dampingentities.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/propertykeys.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/session/persistence.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "tests/support/frequencymethods.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

using testsupport::as;

using Methods = testsupport::FrequencyMethods;

// The settings that use the deleted table, and the two sizes of the model around them.
constexpr std::int64_t UsingSettings = 10;
constexpr std::int64_t FewSettings = 1'000;
constexpr std::int64_t ManySettings = 100'000;
// Deletions (each undone, outside the time) of one timing, so that it is long enough to be read.
constexpr std::int64_t Deletions = 50;

// A model of `count` frequency-response settings, the first ten of which use one damping table;
// answers the mean seconds of deleting that table through the damping panel's service.
double deleteSeconds(std::int64_t count) {
    host::Workbench bench;
    const auto service = as<modeling::ZynISysDampingBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::CreateDampingTable));
    bench.act([&] { (void)service->createDampingTable(); });
    drovek::vorla::appfw::IEntities tables;
    service->getDampingTables(tables);
    const auto table = as<modeling::IDampingTableEntityInterface>(tables[tables.size() - 1]);
    const std::uint32_t id = table->getId();
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEOMObjectFactory();
        const auto model = host::ServiceHelper::getCurrentModel();
        const auto used = as<Zyn::EOM::IEOMDampingTableInterface>(table);
        for (std::int64_t index = 0; index < count; ++index) {
            const auto settings =
                as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(factory->createObject(
                    host::objectclass::FrequencyResponseSimulationSettings, u"Settings", model));
            if (index < UsingSettings) {
                settings->setDampingTable(used);
            }
        }
    });
    double seconds = 0.0;
    std::int64_t deleted = 0;
    for (std::int64_t run = 0; run < Deletions; ++run) {
        seconds += figures::secondsOf(
            [&] { bench.act([&] { deleted += service->deleteDampingTable(id).isOk() ? 1 : 0; }); });
        (void)bench.undo();
    }
    if (deleted != Deletions) {
        std::fprintf(stderr, "the damping table was not deleted every time\n");
    }
    return seconds / static_cast<double>(Deletions);
}

// The dynamic loads of the smaller step; a growth may reach 13: ten times the loads, and the
// deeper ordered map of them.
constexpr std::int64_t FewLoads = 1'000;
constexpr double LoadPeakGrowthTarget = 13.0;

// A study with a sequential scenario of a modes and a frequency-response step, made as the
// scenario tool makes one; answers the scenario and the id of its settings container.
modeling::ISequentialScenariosBizLogic::SequenceEntity makeScenario(host::Workbench& bench,
                                                                    std::uint32_t& settingsId) {
    modeling::DataBunch bundle;
    bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study"));
    bundle.setValue(host::propertykey::Description, icu::UnicodeString(u""));
    bench.act([&] { (void)host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle); });
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto study = factory->getEntitiesOfType(host::entitytype::Study)[0];
    auto* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
    modeling::ISequentialScenariosBizLogic::SequenceEntity scenario;
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        logic->createSequentialScenario(result, study->getEntityReference(), {u"Seq", u"", false, true, true},
                                        scenario);
    });
    settingsId = factory->getEntitiesOfType(host::entitytype::SeqScenarioSimSettings)[0]
                     ->getEntityReference()
                     .objectId();
    return scenario;
}

// A step that switches on `count` dynamic force/moment load events, each with a curve on one
// component, and a load-peak method that chose them all; answers the mean seconds of listing the
// candidates and reading the methods back, repeated at the smaller size to the work of the larger.
double loadPeakSeconds(std::int64_t count) {
    host::Workbench bench;
    std::uint32_t settingsId = 0;
    const auto scenario = makeScenario(bench, settingsId);
    modeling::DynamicComponentTable table;
    table.flag = true;
    table.points = {{0.0, 1.0, 0.0}, {100.0, 0.0, 0.0}};
    Zyn::ZynAny_22_3 curve;
    curve <<= table;
    const auto sequence = as<modeling::ISeqDynamicScenarioEntityInterface>(scenario);
    for (std::int64_t index = 0; index < count; ++index) {
        const auto event =
            bench.addLoadEvent(u"Shake " + Zyn::StringUtilityInstance_22_3::ustringFromInt64(index),
                               {{host::objectclass::DynamicForceMoment, u"Dynamic", 1, true}});
        bench.act([&] {
            const auto definition =
                as<modeling::IModelLoadEventEntityInterface>(event)->getLoadDefinitionEntity();
            Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
            (void)definition->setProperty(host::definitionkey::DFZ, curve, dropped);
            (void)sequence->setStepLoadDefinition(host::entitytype::DynamicScenario, event, definition);
        });
    }
    const auto service = as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::EditFreqRespSimSetting));
    modeling::LoadPeakMethodData method;
    service->getLoadPeakCandidates(settingsId, method.events);
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    bench.act([&] { (void)service->createLoadPeakMethod(settingsId, method, fullName, name); });
    std::int64_t listed = 0;
    const double seconds = figures::meanSecondsOf(figures::runsToMatch(count, FewLoads), [&] {
        Zyn::ZynSequence<modeling::LoadPeakEventData> candidates;
        service->getLoadPeakCandidates(settingsId, candidates);
        Methods methods;
        (void)service->getFrequencyMethods(settingsId, methods.discrete, methods.increment,
                                           methods.modalIncrement, methods.modalSpread, methods.modalFraction,
                                           methods.loadPeak);
        listed = static_cast<std::int64_t>(candidates.size() + methods.loadPeak[0].events.size());
    });
    if (listed != 2 * count) {
        std::fprintf(stderr, "not every dynamic load was listed\n");
    }
    return seconds;
}

}  // namespace

int main() {
    const double deletion = figures::medianRatio([] { return deleteSeconds(ManySettings); },
                                                 [] { return deleteSeconds(FewSettings); });
    const bool deletionOk = figures::report("table used by 10 settings deleted, among 100k settings / 1k",
                                            deletion, figures::flatGrowth, "x");
    const double peaks = figures::growth(FewLoads, loadPeakSeconds);
    const bool peaksOk = figures::report("load-peak candidates and methods read, 10k dynamic loads / 1k",
                                         peaks, LoadPeakGrowthTarget, "x");
    return deletionOk && peaksOk ? 0 : 1;
}
