// Figures of glue: finding the touching pairs among blocks in a row costs what the row holds, along
// either axis (boxes swept along the row, exact distances only where boxes overlap); the patch of
// two meshes of their own costs n log n in their facets (a tree of facet boxes, not all pairs); and
// counting the glue that exists among the members of an instance group costs what the members reach.

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/gluecalculation.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/glue.h"
#include "host/connections/glueobjects.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/loads/regionobjects.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/structuredmesher.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using figures::report;

constexpr std::int64_t Row = 25;
constexpr std::int64_t Members = 100;
constexpr std::int64_t Facets = 9'000;
// The upper mesh lies this far above the lower one, within the tolerance.
constexpr double MeshGap = 0.001;
constexpr std::int32_t UpperIds = 1'000'000;
constexpr double Side = 10.0;
constexpr double Tolerance = 0.01;
// The growths the glue's figures are held to.
constexpr double DetectionGrowth = 13.0;
constexpr double CountGrowth = 11.0;
// A row's detection takes milliseconds, so that a burst of load on the shared machine can double
// one run: the detection figures take the median of more pairs of runs than the others.
constexpr int DetectionRuns = 9;
// Each adjacent pair of the counted row has two patches: twice as many patches as members.
constexpr int PatchesPerPair = 2;

enum class Axis { X, Y };

// A row of n blocks, each touching the next along the axis.
std::vector<host::BenchPart> row(host::Workbench& bench, std::int64_t count, Axis axis) {
    std::vector<host::BenchPart> blocks;
    for (std::int64_t i = 0; i < count; ++i) {
        const double at = Side * static_cast<double>(i);
        const Zyn::ZynDouble3DPoint corner =
            axis == Axis::X ? Zyn::ZynDouble3DPoint{at, 0, 0} : Zyn::ZynDouble3DPoint{0, at, 0};
        blocks.push_back(bench.addBlock("B" + std::to_string(i), {Side, Side, Side}, corner));
    }
    return blocks;
}

// Seconds to find the touching pairs of a row of n blocks.
double detection(std::int64_t count, Axis axis) {
    host::Workbench bench;
    host::PersistentObjectSequence bodies;
    for (const auto& block : row(bench, count, axis)) {
        bodies.push_back(host::pointerTo<Zyn::EOM::IPersistentObjectInterface>(block.body));
    }
    const SettedFloatValue tolerance(Tolerance, 0);
    const auto detect = [&] {
        std::vector<host::GlueDetectionResult> pairs;
        if (!host::GlueCalculationHelper().DetectGlue(bodies, tolerance, pairs) ||
            pairs.size() != static_cast<std::size_t>(count - 1)) {
            throw std::runtime_error("the row's pairs were not found");
        }
    };
    return figures::meanSecondsOf(figures::runsToMatch(count, Row), detect);
}

// A glue representation between two blocks, as the glue helper leaves one: each side an
// application region of the block's face in contact; its patch entity made for it.
void gluePatch(host::ModelStore& store, const host::BenchPart& first, const host::BenchPart& second) {
    auto* rep = static_cast<host::GlueRepObject*>(host::EntityKinds::makeObject(host::objectclass::GlueRep));
    store.add(*rep, u"Patch");
    const auto side = [&](const host::BenchPart& block, std::uint32_t face) {
        host::GlueSideState state;
        state.object = block.bodyId;
        state.instance = block.instanceId;
        auto& region = host::ApplicationRegionObject::add(store, {block.face(face)}, rep->id());
        region.setReferences({block.bodyId});
        state.region = region.id();
        return state;
    };
    constexpr std::uint32_t FacingFace = 1;
    rep->setSides(side(first, FacingFace), side(second, FacingFace));
    (void)host::ServiceHelper::getEntityFactory()->createEntityForObject(
        host::pointerTo<Zyn::EOM::IEOMObjectInterface>(rep),
        icu::UnicodeString(host::entitytype::GlueContact));
}

// Seconds to count the patches that join members of a group of n blocks in a row, two patches
// between each block and the next.
double existingCount(std::int64_t count) {
    host::Workbench bench;
    const auto blocks = row(bench, count, Axis::X);
    host::EntityReferenceSequence group;
    bench.act([&] {
        for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
            for (int k = 0; k < PatchesPerPair; ++k) {
                gluePatch(bench.model(), blocks[i], blocks[i + 1]);
            }
        }
    });
    for (const auto& block : blocks) {
        group.push_back(block.bodyRef());
    }
    const SettedFloatValue tolerance(Tolerance, 0);
    const auto expected = static_cast<std::uint32_t>(PatchesPerPair * (count - 1));
    const auto countThem = [&] {
        if (drovek::vorla::plugin::modeling::GlueGestureHandler::countExistingGluePatches(group, tolerance) !=
            expected) {
            throw std::runtime_error("the patches were not counted");
        }
    };
    return figures::meanSecondsOf(figures::runsToMatch(count, Members), countThem);
}

// A square shell mesh of its own (made of no body) of about n facets at height z, under the part.
host::MeshBodyObject& squareMesh(host::Workbench& bench, const host::BenchPart& part, std::int64_t facets,
                                 double z, std::int32_t firstId) {
    const auto cells = static_cast<std::uint32_t>(std::lround(std::sqrt(static_cast<double>(facets))));
    const double side = Side * cells;
    const auto square = host::ShapeBuilder::sheet({side, side}, {0, 0, z});
    auto mesh = host::StructuredMesher::quads(*square, 1, cells, cells, {firstId, firstId});
    host::MeshBodyObject* made = nullptr;
    bench.act([&] {
        made = &host::MeshBodyObject::add(bench.model(), std::move(mesh), u"Imported", nullptr, part.partId);
    });
    return *made;
}

// Seconds to make the glue patch of two meshes of their own lying against each other, n facets each.
double meshPatch(std::int64_t facets) {
    host::Workbench bench;
    const auto part = bench.addBlock("Holder", {Side, Side, Side}, {0, 0, -Side});
    auto& lower = squareMesh(bench, part, facets, 0.0, 1);
    auto& upper = squareMesh(bench, part, facets, MeshGap, UpperIds);
    host::PersistentObjectSequence meshes;
    meshes.push_back(host::pointerTo<Zyn::EOM::IPersistentObjectInterface>(&lower));
    meshes.push_back(host::pointerTo<Zyn::EOM::IPersistentObjectInterface>(&upper));
    const SettedFloatValue tolerance(Tolerance, 0);
    std::vector<host::GlueDetectionResult> pairs;
    if (!host::GlueCalculationHelper().DetectGlue(meshes, tolerance, pairs) || pairs.size() != 1) {
        throw std::runtime_error("the meshes were not paired");
    }
    double seconds = 0.0;
    const std::int64_t runs = figures::runsToMatch(facets, Facets);
    for (std::int64_t run = 0; run < runs; ++run) {
        bench.act([&] {
            seconds += figures::secondsOf([&] {
                Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> rep;
                if (host::GlueCalculationHelper().GetGluePatch(pairs.front(), tolerance, rep) !=
                    host::gluepatch::Made) {
                    throw std::runtime_error("the meshes got no patch");
                }
            });
        });
    }
    return seconds / static_cast<double>(runs);
}

}  // namespace

int main() {
    // The first detection of the process also pays for what the geometry kernel sets up once; run
    // untimed, so that it does not fall on the first figure's larger row alone.
    (void)detection(Row, Axis::X);
    bool ok = true;
    ok &= report("touching pairs of a row of blocks along x, growth from 25 to 250",
                 figures::growth(
                     Row, [](std::int64_t n) { return detection(n, Axis::X); }, DetectionRuns),
                 DetectionGrowth, "x");
    ok &= report("touching pairs of a row of blocks along y, growth from 25 to 250",
                 figures::growth(
                     Row, [](std::int64_t n) { return detection(n, Axis::Y); }, DetectionRuns),
                 DetectionGrowth, "x");
    ok &= report("glue patch of two meshes of their own, growth from 9k to 90k facets a side",
                 figures::growth(Facets, meshPatch), DetectionGrowth, "x");
    ok &= report("glue patches among the members of a group, growth from 100 to 1000 members",
                 figures::growth(Members, existingCount), CountGrowth, "x");
    return ok ? 0 : 1;
}
