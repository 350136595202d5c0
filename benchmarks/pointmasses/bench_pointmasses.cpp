// Figures of the point-mass tool: the hover preview over a meshed face draws its spider to every
// node of the face at a cost that follows the nodes; attachment regions of picked nodes cost what
// the picks are; and the undo and redo of a creation cost the same on a large model as on a small
// one.

#include <stdexcept>
#include <string>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/base/databunch.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/tools/entconvert.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr std::int64_t FaceNodes = 10'000;
constexpr std::int64_t PickedNodes = 10'000;
constexpr std::int64_t SmallModel = 1'000;
constexpr std::int64_t LargeModel = 1'000'000;
constexpr int Hovers = 5;

// Seconds to hover the meshed top face of a plate of about n nodes, the tool waiting for a location.
double hoverPreview(std::int64_t nodes) {
    host::Workbench bench;
    host::BenchPart plate;
    (void)figures::meshPlate(bench, figures::sideFor(nodes), &plate);
    auto tool = bench.startTool(host::commandname::pointmass::Init);
    const host::EntityReferenceSequence face{plate.topFace()};
    // The tool handles no plain pointer move, so the hover's answer is that of a slot without a
    // handler; what counts is the spider it draws on the pre-selection.
    const auto hover = [&] {
        for (int i = 0; i < Hovers; ++i) {
            (void)tool.hover(face);
        }
    };
    hover();
    if (host::DisplayState::instance().previews().empty()) {
        throw std::runtime_error("no spider was drawn");
    }
    return figures::secondsOf(hover);
}

// A creation bundle of a point mass at the plate's first node, attached to n picked nodes.
struct AttachedToNodes {
    modeling::DataBunch bundle;
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> regions;
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> references;

    AttachedToNodes(const host::MeshBodyObject& mesh, std::int64_t count) {
        host::EntityReferenceSequence nodes;
        for (const auto id : mesh.mesh()->nodeIds()) {
            if (static_cast<std::int64_t>(nodes.size()) == count) {
                break;
            }
            nodes.push_back(host::nodeReference(mesh.id(), id));
        }
        regions.narrowFrom(host::EntConvert::toEntRefList(nodes).target(), false);
        references.narrowFrom(host::EntConvert::toEntRefList({nodes[0]}).target(), false);
        modeling::PointMassParamData mass;
        mass.common.name = u"Mass";
        mass.common.inertia.approach = true;
        modeling::PointMassRemoteParam remote;
        remote.isPoint = true;
        remote.references = references;
        bundle.setValue(host::pointmasskey::Mass, mass);
        bundle.setValue(host::pointmasskey::Regions, modeling::PointMassRegionParam{regions});
        bundle.setValue(host::pointmasskey::Remote, remote);
        bundle.setValue(host::pointmasskey::Extended, Zyn::CmdParameters{});
    }
};

void createFrom(host::Workbench& bench, const modeling::DataBunch& bundle) {
    bench.act([&] {
        if (host::CreateEntityHelper(host::commandname::CreatePointMassAndInertia2).create(bundle).isNull()) {
            throw std::runtime_error("the point mass was not made");
        }
    });
}

// Seconds to create a point mass attached to n picked nodes of one mesh, and undo it.
double attachmentRegions(std::int64_t nodes) {
    host::Workbench bench;
    const auto* mesh = figures::meshPlate(bench, figures::sideFor(nodes) + 1);
    const AttachedToNodes creation(*mesh, nodes);
    const auto createAndUndo = [&] {
        createFrom(bench, creation.bundle);
        bench.undo();
    };
    createAndUndo();
    return figures::meanSecondsOf(figures::runsToMatch(nodes, PickedNodes), createAndUndo);
}

// Seconds per undo and redo of a point mass made at a vertex of a plate meshed by n elements.
double undoRedoOfCreation(std::int64_t elements) {
    host::Workbench bench;
    host::BenchPart plate;
    (void)figures::meshPlate(bench, figures::sideFor(elements), &plate);
    const AttachedToNodes creation(
        *static_cast<const host::MeshBodyObject*>(
            bench.model().ofType(icu::UnicodeString(host::objectclass::MeshBody)).front()),
        1);
    createFrom(bench, creation.bundle);
    return figures::undoRedoCycle(bench);
}

}  // namespace

int main() {
    const double hover = figures::growth(FaceNodes, hoverPreview);
    const bool hoverOk =
        report("hover preview over a meshed face, 100k nodes / 10k", hover, figures::tenfoldGrowth, "x");
    const double regions = figures::growth(PickedNodes, attachmentRegions);
    const bool regionsOk =
        report("attachment regions of picked nodes, 100k / 10k", regions, figures::tenfoldGrowth, "x");
    const double undone = figures::medianRatio([] { return undoRedoOfCreation(LargeModel); },
                                               [] { return undoRedoOfCreation(SmallModel); });
    const bool undoneOk =
        report("undo and redo of a point-mass creation, 1M elements / 1k", undone, figures::flatGrowth, "x");
    return hoverOk && regionsOk && undoneOk ? 0 : 1;
}
