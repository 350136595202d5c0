// Figures of the beam span tool: making spans along picked edges, one span per edge with its
// assignment, costs what the edges are.

#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "tests/support/beamshapes.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr std::int64_t SpannedEdges = 100;
// A block's edges are numbered from 1; it has twelve.
constexpr std::uint32_t FirstEdge = 1;
constexpr std::uint32_t BlockEdges = 12;
constexpr double BlockSide = 10.0;
constexpr double RodRadius = 1.0;
constexpr std::int32_t RodForm = 0;

// Enough blocks, side by side, for `count` edges, and those edges.
host::EntityReferenceSequence edgesOfBlocks(host::Workbench& bench, std::int64_t count) {
    host::EntityReferenceSequence edges;
    for (int block = 0; static_cast<std::int64_t>(edges.size()) < count; ++block) {
        const auto part = bench.addBlock("Block " + std::to_string(block), {BlockSide, BlockSide, BlockSide},
                                         {2 * BlockSide * block, 0, 0});
        for (std::uint32_t index = FirstEdge;
             index < FirstEdge + BlockEdges && static_cast<std::int64_t>(edges.size()) < count; ++index) {
            if (host::GeomTopo(part.edge(index)).isEdge()) {
                edges.push_back(part.edge(index));
            }
        }
    }
    return edges;
}

host::EntityReference addRod(host::Workbench& bench) {
    host::EntityReference rod;
    bench.act([&] {
        rod = testsupport::makeStandardShape(u"ROD", RodForm,
                                             modeling::SettedFloatValueSequence{modeling::SettedFloatValue(
                                                 RodRadius, host::UnitCode::Length)})
                  ->getEntityReference();
    });
    return rod;
}

// Seconds of one "CreateSpan" along n edges of a model of its own.
double creationOf(std::int64_t count) {
    host::Workbench bench;
    const auto edges = edgesOfBlocks(bench, count);
    const auto rod = addRod(bench);
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList(edges));
    modeling::DataBunch span;
    span.setValue(host::parameterkey::span::Name, icu::UnicodeString(u"Span"));
    span.setValue(host::parameterkey::span::Edges, list);
    span.setValue(host::beamkey::SpanShapeA, rod);
    span.setValue(host::beamkey::SpanShapeB, rod);
    modeling::DataBunch command;
    command.setValue(host::commandkey::span::Parameters, span.toCmdParams());
    const double seconds = figures::secondsOf([&] {
        bench.act([&] {
            (void)host::CmdInvoker(host::commandname::span::Create, host::plugins::ModelingPlugin)
                .invoke(command);
        });
    });
    if (static_cast<std::int64_t>(testsupport::entitiesOf(host::entitytype::BeamSpan).size()) != count) {
        throw std::runtime_error("a span was not made");
    }
    return seconds;
}

// The smaller model makes its spans as often as it takes to do the larger one's work, each in a
// model of its own.
double createSpans(std::int64_t count) {
    return figures::meanOf(figures::runsToMatch(count, SpannedEdges), [&] { return creationOf(count); });
}

}  // namespace

int main() {
    const double creation = figures::growth(SpannedEdges, createSpans);
    return report("spans along picked edges, 1k edges / 100", creation, figures::tenfoldGrowth, "x") ? 0 : 1;
}
