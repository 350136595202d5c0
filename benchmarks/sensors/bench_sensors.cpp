// Figures of the cross-section sensor tool: the preview of a plane cutting a mesh follows the
// mesh's elements; the plane snapped under the pointer to a face of a body costs nearly the same
// on a body of many faces as on one of few; and the tool's start and end, which dim every cut
// candidate and give each its display back, follow the candidates.

#include <array>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/display/displayentities.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/units/unitcodes.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::xsensor;
using figures::report;

constexpr std::int64_t CutElements = 100'000;
constexpr std::int64_t FewFaces = 200;
constexpr std::int64_t ManyFaces = 200'000;
constexpr std::int64_t Candidates = 1'000;
constexpr int Hovers = 50;
// The pairs the preview's figure is the median of: more than the fewest, for the larger plate's
// turns are short enough that one burst of load can still double one of them.
constexpr int PreviewPairs = 9;
constexpr double SheetHeight = 10.0;
// The stage button of the plane's definition by a picked face, edge or vertex.
constexpr std::int32_t DefinePlaneButton = 1;
// The plane across the plate, square to its x axis and off its nodes' columns.
constexpr double Across = 500.3;
constexpr double Middle = 500.0;
constexpr double InPlate = 1.0;
constexpr double SmallTurn = 0.01;
// How far apart two candidates' point bodies stand.
constexpr double Spacing = 10.0;

Zyn::ZynAny_22_3 numberOf(double value, std::uint16_t code) {
    return Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, value, code));
}

void typeInto(host::ToolDriver& tool, const char* key, double value, std::uint16_t code) {
    if (!tool.set(key, numberOf(value, code)).isOk()) {
        throw std::runtime_error(std::string("the panel refused ") + key);
    }
}

// Whether the view shows the plane's cut of the mesh.
bool cutIsShown() {
    for (const auto& shown : host::shownDisplayEntities()) {
        if (shown.name == icu::UnicodeString(u"X Section Display")) {
            return shown.visible && !shown.points.empty();
        }
    }
    return false;
}

// Two meshed plates in one model, one of about n elements and one of 10n, so that the preview's
// figure takes the two sizes pair by pair, in alternating order, as every growth figure does: a
// burst of load on the machine then falls on both sizes alike, where a stretch at each size, one
// after the other, would weigh it on one of them.
struct CutPlates {
    host::Workbench bench;
    const host::MeshBodyObject* smaller = figures::meshPlate(bench, figures::sideFor(CutElements));
    const host::MeshBodyObject* larger =
        figures::meshPlate(bench, figures::sideFor(figures::growthFactor* CutElements));
};

// The seconds of one turn of a plane placed across the plate of about n elements, each turn
// cutting the mesh again for the preview; the smaller plate's time is the mean of as many turns as
// do the larger one's work (`runsToMatch`). The tool is started on the plate for the turns alone.
double crossSectionPreview(CutPlates& plates, std::int64_t elements) {
    const host::MeshBodyObject* mesh = elements == CutElements ? plates.smaller : plates.larger;
    auto tool = plates.bench.startTool(key::PanelNames[0]);
    (void)tool.pick(host::meshReference(mesh->id(), mesh->mesh()->dimension()));
    typeInto(tool, key::XCoord, Across, host::UnitCode::Length);
    typeInto(tool, key::YCoord, Middle, host::UnitCode::Length);
    typeInto(tool, key::ZCoord, InPlate, host::UnitCode::Length);
    typeInto(tool, key::Alpha, std::numbers::pi / 2, host::UnitCode::Angle);
    typeInto(tool, key::Beta, std::numbers::pi / 2, host::UnitCode::Angle);
    (void)tool.confirm();
    int turns = 0;
    const auto turn = [&] { typeInto(tool, key::Gamma, (turns++ % 2) * SmallTurn, host::UnitCode::Angle); };
    turn();
    if (!cutIsShown()) {
        throw std::runtime_error("no cut was previewed");
    }
    const double seconds = figures::meanSecondsOf(figures::runsToMatch(elements, CutElements), turn);
    (void)tool.terminate();
    return seconds;
}

// A flat body of about n triangles, two to each cell of a square grid level with the x-y plane,
// above the plane the tool's panel starts with, which would otherwise lie in it.
host::BenchPart facetedSheet(host::Workbench& bench, std::int64_t triangles) {
    const std::uint32_t side = figures::sideFor(triangles / 2);
    std::vector<Zyn::ZynDouble3DPoint> points;
    for (std::uint32_t row = 0; row <= side; ++row) {
        for (std::uint32_t column = 0; column <= side; ++column) {
            points.push_back({static_cast<double>(column), static_cast<double>(row), SheetHeight});
        }
    }
    std::vector<std::array<std::uint32_t, 3>> facets;
    for (std::uint32_t row = 0; row < side; ++row) {
        for (std::uint32_t column = 0; column < side; ++column) {
            const std::uint32_t corner = row * (side + 1) + column;
            facets.push_back({corner, corner + 1, corner + side + 2});
            facets.push_back({corner, corner + side + 2, corner + side + 1});
        }
    }
    return bench.addFacets("Sheet", points, facets);
}

// The seconds of `runs` rests of the pointer over one face of a body of n faces while the plane is
// being defined (the plane stage's button pressed, no plane placed yet), the body built once: each
// rest snaps the hover arrow to the face under the pointer.
std::vector<double> snapUnderCursor(std::int64_t faces, int runs) {
    host::Workbench bench;
    const host::BenchPart sheet = facetedSheet(bench, faces);
    auto tool = bench.startTool(key::PanelNames[0]);
    (void)tool.pick(sheet.bodyRef());
    const auto registry = testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry());
    const auto buttons =
        testsupport::as<modeling::IW2StageButtonInterface>(registry->getFeatureService(key::PanelNames[0]));
    bench.act([&] { buttons->stageButtonPressed(DefinePlaneButton); });
    const host::EntityReferenceSequence face{sheet.face(0)};
    const auto hover = [&] {
        for (int i = 0; i < Hovers; ++i) {
            (void)tool.hover(face);
        }
    };
    hover();
    return figures::timesOf(runs, hover);
}

// The seconds of `runs` starts and ends of the tool on a model of n point bodies, each a cut
// candidate, the model built once; a smaller model repeats the work as often as a larger one's
// candidates make it longer (`runsToMatch`).
std::vector<double> startAndFinish(std::int64_t candidates, int runs) {
    host::Workbench bench;
    for (std::int64_t i = 0; i < candidates; ++i) {
        (void)bench.addPoint("P" + std::to_string(i), {static_cast<double>(i) * Spacing, 0.0, 0.0});
    }
    const auto once = [&] {
        auto tool = bench.startTool(key::PanelNames[0]);
        (void)tool.terminate();
    };
    once();
    std::vector<double> seconds;
    seconds.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        seconds.push_back(figures::meanSecondsOf(figures::runsToMatch(candidates, Candidates), once));
    }
    return seconds;
}

}  // namespace

int main() {
    CutPlates plates;
    const double preview = figures::growth(
        CutElements, [&](std::int64_t elements) { return crossSectionPreview(plates, elements); },
        PreviewPairs);
    const bool previewOk =
        report("cross-section preview of a mesh, 1M elements / 100k", preview, figures::tenfoldGrowth, "x");
    constexpr double SnapTarget = 3.0;
    const double snap = figures::medianRatioOnBuiltModels(ManyFaces, FewFaces, snapUnderCursor);
    const bool snapOk = report("plane snapped under the cursor, 200k faces / 200", snap, SnapTarget, "x");
    const double start = figures::growthOnBuiltModels(Candidates, startAndFinish);
    const bool startOk =
        report("tool start and finish, 10k cut candidates / 1k", start, figures::tenfoldGrowth, "x");
    return previewOk && snapOk && startOk ? 0 : 1;
}
