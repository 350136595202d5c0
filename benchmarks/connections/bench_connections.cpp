// Figures of the connections: connectors made one after another cost the same each, whatever the
// model already holds; the checks of a connector's two ends cost what the two regions hold; and an
// assembly representation costs what its picks and sub-assemblies are.

#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/parts.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/mesh/meshentities.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

using figures::report;

constexpr std::int64_t Connectors = 1'000;
constexpr std::int64_t Region = 5'000;
constexpr std::int64_t SubAssemblies = 100;

std::size_t entitiesOfType(const char16_t* type) {
    return testsupport::entitiesOf(type).size();
}

// Seconds to make n springs one after another between two vertices of a plate, each picked as a
// user picks it, the tool applying each spring at once.
double connectorsMadeOnce(std::int64_t count) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    auto tool = bench.startTool(host::panelkey::connection::Panel);
    const double seconds = figures::secondsOf([&] {
        for (std::int64_t i = 0; i < count; ++i) {
            if (!tool.pick(plate.vertex(1)).isOk() || !tool.pick(plate.vertex(2)).isOk()) {
                throw std::runtime_error("a pick was refused");
            }
        }
    });
    if (entitiesOfType(host::entitytype::Connection) != static_cast<std::size_t>(count)) {
        throw std::runtime_error("the connectors were not made");
    }
    return seconds;
}

// Those seconds at either size of the figure, each run in a model of its own.
double connectorsOneAfterAnother(std::int64_t count) {
    return figures::meanOf(figures::runsToMatch(count, Connectors),
                           [count] { return connectorsMadeOnce(count); });
}

// Seconds to check two ends whose regions hold n nodes each of one meshed plate: each region taken
// (every entity checked against the model), the holding instance, the repeat of one region by the
// other, and whether both ends still stand.
double endChecks(std::int64_t entities) {
    constexpr int Repeats = 5;
    host::Workbench bench;
    const std::uint32_t side = figures::sideFor(2 * entities);
    figures::meshPlate(bench, side);
    const auto meshes = bench.model().ofType(icu::UnicodeString(host::objectclass::MeshBody));
    const auto* mesh = static_cast<const host::MeshBodyObject*>(meshes.front());
    host::EntityReferenceSequence first;
    host::EntityReferenceSequence second;
    for (const auto id : mesh->mesh()->nodeIds()) {
        auto& region = static_cast<std::int64_t>(first.size()) < entities ? first : second;
        if (static_cast<std::int64_t>(region.size()) < entities) {
            region.push_back(host::nodeReference(mesh->id(), id));
        }
    }
    const auto check = [&] {
        for (int i = 0; i < Repeats; ++i) {
            host::ConnDataWrapper ends;
            ends.setEntPoint1(first[0]);
            ends.setEntPoint2(second[0]);
            if (!ends.setRegion1(first) || !ends.setRegion2(second) || !ends.getContainer() ||
                host::ConnDataWrapper::isDuplicateRegion(second, first) ||
                !host::ConnDataWrapper::isEntityInRegion(first[first.size() - 1], first) ||
                !ends.processAcornBody()) {
                throw std::runtime_error("the ends were not checked as they stand");
            }
        }
    };
    check();
    return figures::meanSecondsOf(figures::runsToMatch(entities, Region), check);
}

// An assembly whose n sub-assemblies stand in chains five deep under it, each sub-assembly holding
// ten instances of one part: the picks are every instance.
struct NestedAssembly {
    static constexpr int Depth = 5;
    static constexpr int InstancesEach = 10;
    host::BenchAssembly top;
    host::EntityReferenceSequence picks;

    NestedAssembly(host::Workbench& bench, std::int64_t subAssemblies) {
        top = bench.topAssembly();
        const auto part = bench.addPlate("Part", {10, 10, 1});
        bench.act([&] {
            for (std::int64_t chain = 0; chain < subAssemblies / Depth; ++chain) {
                host::AssemblyObject* in = top.assembly;
                for (int level = 0; level < Depth; ++level) {
                    const auto name = icu::UnicodeString::fromUTF8("Sub" + std::to_string(chain) + "." +
                                                                   std::to_string(level));
                    in = host::ModelBuilder::addSubAssembly(name, in).assembly;
                    for (int k = 0; k < InstancesEach; ++k) {
                        const auto* instance = host::ModelBuilder::addInstance(*part.part, in);
                        const auto entity = host::pointerTo<drovek::vorla::appfw::IEntityInterface>(
                            host::entityOf(*instance));
                        picks.push_back(entity->getEntityReference());
                    }
                }
            }
        });
    }
};

// Seconds to add the representation of an assembly of n sub-assemblies and undo it.
double representationOfNested(std::int64_t subAssemblies) {
    host::Workbench bench;
    const NestedAssembly model(bench, subAssemblies);
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> picks(
        host::EntConvert::toEntRefList(model.picks));
    drovek::vorla::plugin::modeling::DataBunch bundle;
    bundle.setValue(host::asmrepkey::Assembly, model.top.ref());
    bundle.setValue(host::asmrepkey::Name, icu::UnicodeString(u"Rep"));
    bundle.setValue(host::asmrepkey::Option, std::int32_t{0});
    bundle.setValue(host::asmrepkey::Picks, picks);
    const std::size_t expected = static_cast<std::size_t>(subAssemblies) + 1;
    const auto addAndUndo = [&] {
        bench.act([&] {
            if (!host::CmdInvoker(host::commandname::AddAsmRep, host::plugins::ModelingPlugin)
                     .invoke(bundle)
                     .isOk()) {
                throw std::runtime_error("the representation was not made");
            }
        });
        if (entitiesOfType(host::entitytype::AssemblyRep) != expected) {
            throw std::runtime_error("the nested representations are not one per sub-assembly: " +
                                     std::to_string(entitiesOfType(host::entitytype::AssemblyRep)));
        }
        bench.undo();
    };
    addAndUndo();
    return figures::meanSecondsOf(figures::runsToMatch(subAssemblies, SubAssemblies), addAndUndo);
}

}  // namespace

int main() {
    // The making of connectors and of a representation each take long enough, and vary enough with
    // what else the machine runs, that their median is taken over more pairs than the fewest.
    constexpr int Runs = 9;
    // One unmeasured run at the larger size first: the process's heap has never been that large
    // before it, so the first pair's larger run alone would fault in fresh pages that every later
    // run, of either size, finds already there.
    (void)connectorsMadeOnce(figures::growthFactor * Connectors);
    const double made = figures::growth(Connectors, connectorsOneAfterAnother, Runs);
    const bool madeOk =
        report("connectors made one after another, 10k / 1k", made, figures::tenfoldGrowth, "x");
    const double checked = figures::growth(Region, endChecks);
    const bool checkedOk = report("connector end checks on two regions, 50k entities / 5k", checked,
                                  figures::tenfoldGrowth, "x");
    const double represented = figures::growth(SubAssemblies, representationOfNested, Runs);
    const bool representedOk = report("assembly representation, 1000 sub-assemblies 5 deep, 10k picks / 1k",
                                      represented, figures::tenfoldGrowth, "x");
    return madeOk && checkedOk && representedOk ? 0 : 1;
}
