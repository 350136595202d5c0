// Figures of the system damping: deleting a damping table that a few frequency-response settings
// use costs the same among many settings as among few, as the settings that use it are found
// through the model's inverse index and not by a walk over every settings object.

#include <cstdint>
#include <cstdio>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/damping/damping.h"
#include "host/api/damping/dampingentities.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/typekeys.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/session/persistence.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

using testsupport::as;

// The settings that use the deleted table, and the two sizes of the model around them.
constexpr std::int64_t usingSettings = 10;
constexpr std::int64_t fewSettings = 1'000;
constexpr std::int64_t manySettings = 100'000;
// Deletions (each undone, outside the time) of one timing, so that it is long enough to be read.
constexpr std::int64_t deletions = 50;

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
            if (index < usingSettings) {
                settings->setDampingTable(used);
            }
        }
    });
    double seconds = 0.0;
    std::int64_t deleted = 0;
    for (std::int64_t run = 0; run < deletions; ++run) {
        seconds += figures::secondsOf(
            [&] { bench.act([&] { deleted += service->deleteDampingTable(id).isOk() ? 1 : 0; }); });
        (void)bench.undo();
    }
    if (deleted != deletions) {
        std::fprintf(stderr, "the damping table was not deleted every time\n");
    }
    return seconds / static_cast<double>(deletions);
}

}  // namespace

int main() {
    const double deletion = figures::medianRatio([] { return deleteSeconds(manySettings); },
                                                 [] { return deleteSeconds(fewSettings); });
    const bool deletionOk = figures::report("table used by 10 settings deleted, among 100k settings / 1k",
                                            deletion, figures::flatGrowth, "x");
    return deletionOk ? 0 : 1;
}
