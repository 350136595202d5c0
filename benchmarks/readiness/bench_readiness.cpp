// Figures of the analysis-readiness checks: a full check costs what the model holds; one load
// changed costs what that load reaches, however many parts the model has besides; and what the
// readiness panel collects after an import costs what the import made.

#include <stdexcept>
#include <vector>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "benchmarks/support/stripdeck.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/readiness.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/units/unitcodes.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/readiness/readinesspanel.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;
using Object = modeling::ReadinessObjectPointer;

constexpr std::int64_t CheckedElements = 100'000;
constexpr std::int64_t ElementsPerPart = 1'000;
constexpr std::int64_t ManyParts = 1'000;
constexpr std::int64_t OnePart = 1;
constexpr std::int64_t ImportedProperties = 1'000;
constexpr std::uint32_t PartPerProperty = 4;
constexpr std::uint32_t BaseUnits = 1;
constexpr std::int32_t AnyKind = 0;
// The pressure on the changed part.
constexpr double Pressure = 2.5;

modeling::IAnalysisReadinessCheckBizLogic& checksOf(host::Workbench& bench) {
    auto* checks = dynamic_cast<modeling::IAnalysisReadinessCheckBizLogic*>(
        testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry())
            ->getBizlogicFactory()
            ->getBizlogic(host::commandname::AnalysisReadinessCheck));
    if (checks == nullptr) {
        throw std::runtime_error("the library files no readiness checks");
    }
    return *checks;
}

// A representation of the parts as the readiness context: its model object, which is its own target.
Object contextOf(host::Workbench& bench, const std::vector<host::BenchPart>& parts) {
    const auto representation = bench.addAssemblyRep(u"Model", parts);
    return host::pointerTo<Zyn::EOM::IEOMObjectInterface>(
        host::underlyingObject(host::modelObjectOf(representation)));
}

std::int64_t idOf(const Object& object) {
    return host::modelObjectOf(object)->id();
}

// Seconds of a full check of a plate meshed by n elements: every check of the title groups.
double fullCheck(std::int64_t elements) {
    host::Workbench bench;
    host::BenchPart plate;
    (void)figures::meshPlate(bench, figures::sideFor(elements), &plate);
    const Object context = contextOf(bench, {plate});
    auto& checks = checksOf(bench);
    modeling::AffectedCodeMap order;
    order[context].insert(host::offense::DelayedChecks);
    return figures::secondsOf([&] { checks.refreshReadiness(idOf(context), AnyKind, order); });
}

// Those seconds at either size of the figure, the smaller one the mean of as many checks, each of
// a model of its own, as do the work of one check at the larger size.
double fullChecks(std::int64_t elements) {
    return figures::meanOf(figures::runsToMatch(elements, CheckedElements),
                           [elements] { return fullCheck(elements); });
}

// Seconds to collect the change of one load on the first of n parts of a thousand elements each,
// and to check again what it reaches.
double oneLoadChanged(std::int64_t parts) {
    host::Workbench bench;
    std::vector<host::BenchPart> plates;
    for (std::int64_t i = 0; i < parts; ++i) {
        host::BenchPart plate;
        (void)figures::meshPlate(bench, figures::sideFor(ElementsPerPart), &plate);
        plates.push_back(plate);
    }
    const Object context = contextOf(bench, plates);
    auto tool = bench.startTool(host::panelkey::pressure::Panel);
    (void)tool.set(host::panelkey::pressure::Magnitude,
                   Zyn::ZynAny_22_3(modeling::SettedFloatValue(Pressure, host::UnitCode::Pressure)));
    (void)tool.pick(plates.front().topFace());
    (void)tool.terminate();
    const auto loads = bench.model().ofType(icu::UnicodeString(host::objectclass::ModelLoadEvent));
    if (loads.size() != 1) {
        throw std::runtime_error("the pressure was not made");
    }
    const Object load = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(loads.front());
    modeling::ChangeEntrySequence entries;
    entries.push_back(host::ChangeEntries::entityChange(host::changekey::ApplyRegionEdit));
    auto& checks = checksOf(bench);
    return figures::secondsOf([&] {
        const modeling::AffectedCodeMap order = checks.collectChangeCodes(load, entries, context);
        if (order.empty()) {
            throw std::runtime_error("the changed load asked for no checks");
        }
        checks.refreshReadiness(idOf(context), AnyKind, order);
    });
}

// Seconds the open readiness panel takes to collect and merge what an import of a deck of n
// properties, a part per property, made.
double collectAfterImport(std::int64_t properties) {
    const auto path = icu::UnicodeString::fromUTF8(figures::stripDeckFile(properties));
    host::Workbench bench;
    host::BenchPart base;
    (void)figures::meshPlate(bench, 1, &base);
    auto& panel = host::ReadinessPanel::instance();
    panel.open(contextOf(bench, {base}), AnyKind);
    const auto service =
        testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry())->getImportBDFBizLogic();
    bool reported = false;
    // The import runs as the panel hears it; the collecting is timed on its own, as the panel does it
    // once the action is over.
    if (!service->importBDFModel(path, PartPerProperty, BaseUnits, reported).isOk()) {
        throw std::runtime_error("the deck was not imported");
    }
    bool collected = false;
    const double seconds = figures::secondsOf([&] { collected = panel.collectPending().has_value(); });
    if (!collected) {
        throw std::runtime_error("the panel collected nothing");
    }
    bench.act({});
    return seconds;
}

// Those seconds at either size of the figure, the smaller one the mean of as many imports, each
// into a model of its own, as make the objects of one import at the larger size.
double collectsAfterImports(std::int64_t properties) {
    return figures::meanOf(figures::runsToMatch(properties, ImportedProperties),
                           [properties] { return collectAfterImport(properties); });
}

}  // namespace

int main() {
    const double full = figures::growth(CheckedElements, fullChecks);
    const bool fullOk = report("full readiness check, 1M elements / 100k", full, figures::tenfoldGrowth, "x");
    const double changed = figures::medianRatio([] { return oneLoadChanged(ManyParts); },
                                                [] { return oneLoadChanged(OnePart); });
    const bool changedOk =
        report("one load changed, 1,000 parts of 1k elements / one part", changed, figures::flatGrowth, "x");
    const double collected = figures::growth(ImportedProperties, collectsAfterImports);
    const bool collectedOk = report("panel's collecting after an import, 10k properties / 1k", collected,
                                    figures::tenfoldGrowth, "x");
    figures::removeStripDecks();
    return fullOk && changedOk && collectedOk ? 0 : 1;
}
