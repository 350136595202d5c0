// Figures of the scenarios: showing a scenario's solver deck in the export-settings panel and
// applying it grows with the number of its bulk-data lines.

#include <cstdint>
#include <string>

#include "benchmarks/support/figure.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/model/scenario.h"
#include "host/api/model/typekeys.h"
#include "host/api/panels/exportscenariosettingsdataservice.h"
#include "host/api/session/servicehelper.h"
#include "host/workbench/workbench.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

// A linear-static scenario whose deck holds `lines` bulk-data lines, with its export settings
// under it; answers the seconds of opening the panel on them and applying it.
double deckSeconds(std::int64_t lines) {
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

}  // namespace

int main() {
    constexpr std::int64_t kLines = 50'000;
    const double deck = figures::growth(kLines, deckSeconds);
    const bool deckOk = figures::report("deck text shown and applied, 500k bulk lines / 50k", deck,
                                        figures::tenfoldGrowth, "x");
    return deckOk ? 0 : 1;
}
