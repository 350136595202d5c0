// Figures of the discrete-tie tool: a node tie on a meshed face opens in the ties panel at a cost
// that follows the face's nodes (their ids are sorted once); a container of many node ties opens in
// the panel and commits one change, and a selection of many of them in the browser reaches the
// panel, at costs that follow its node ties.

#include <stdexcept>
#include <string>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/discreteties.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

using figures::report;

constexpr std::int64_t FaceNodes = 10'000;
// The face's node ids are sorted once: n log n, which from 10k to 100k nodes is ten times and a
// quarter more for the log, and a little more for the caches a ten times larger face no longer
// fits.
constexpr double SortGrowth = 14.0;
constexpr std::int64_t NodeTies = 250;
constexpr std::uint32_t NodesPerTie = 50;
// The view selection: every fifth of 500 node ties of two nodes each.
constexpr std::int64_t SelectedNodeTies = 500;
constexpr std::uint32_t SelectionTieNodes = 2;
constexpr std::size_t SelectedEvery = 5;
// The pairs the selection's figure is the median of: more than the fewest, for the smaller
// container's selections are short enough that one burst of load can still double one of them.
constexpr int SelectionPairs = 9;
// The plate the node ties of the container are made on: enough nodes for one tie and its
// reference.
constexpr std::uint32_t SmallPlateSide = 10;
constexpr std::uint32_t FirstVertex = 1;

host::DiscreteTiePanel& panel() {
    return host::DiscreteTiePanel::instance();
}

void fire(host::Workbench& bench, const std::string& event) {
    bool fired = false;
    bench.act([&] { fired = host::DiscreteTiePanel::fire(event); });
    if (!fired) {
        throw std::runtime_error("the ties panel has no tool");
    }
}

// The tool with the ties panel open, making node ties when Apply is pressed.
host::ToolDriver startTool(host::Workbench& bench) {
    host::DiscreteTiePanel::open();
    panel().getPanelData().isAutoAppliedMode = false;
    return bench.startTool(host::discretetie::GestureCommand);
}

void makeTie(host::Workbench& bench, host::ToolDriver& tool, const std::wstring& name,
             const host::EntityReferenceSequence& attachments, const host::EntityReference& reference) {
    panel().getPanelData().nodeTieName = name;
    if (!tool.pick(attachments).isOk() || !tool.confirm().isOk() || !tool.pick(reference).isOk()) {
        throw std::runtime_error("the node tie's points were not taken");
    }
    fire(bench, "Apply");
}

drovek::vorla::appfw::IEntities reps() {
    return testsupport::entitiesOf(host::entitytype::DiscreteTieRep);
}

// Seconds to open in the panel a node tie attached to the meshed top face of a plate of about n
// nodes.
double faceTieLoad(std::int64_t nodes) {
    host::Workbench bench;
    host::BenchPart plate;
    (void)figures::meshPlate(bench, figures::sideFor(nodes), &plate);
    auto tool = startTool(bench);
    makeTie(bench, tool, L"Face tie", {plate.topFace()}, plate.vertex(FirstVertex));
    if (reps().size() != 1) {
        throw std::runtime_error("the node tie was not made");
    }
    const auto rep = reps()[0]->getEntityReference();
    return figures::secondsOf([&] {
        if (!tool.editFromBrowser(rep).isOk() || panel().getTieRows().size() != 1) {
            throw std::runtime_error("the node tie did not open in the panel");
        }
    });
}

// Those seconds at either size of the figure, the smaller one the mean of as many openings, each
// in a model of its own, as do the work of one opening at the larger size.
double faceTieLoads(std::int64_t nodes) {
    return figures::meanOf(figures::runsToMatch(nodes, FaceNodes), [nodes] { return faceTieLoad(nodes); });
}

// `count` node ties of `nodesPerTie` nodes each on a small meshed plate, made with the tool.
void makeTies(host::Workbench& bench, host::ToolDriver& tool, std::int64_t count, std::uint32_t nodesPerTie) {
    const auto* mesh = figures::meshPlate(bench, SmallPlateSide);
    const auto& ids = mesh->mesh()->nodeIds();
    host::EntityReferenceSequence attachments;
    for (std::uint32_t i = 0; i < nodesPerTie; ++i) {
        attachments.push_back(host::nodeReference(mesh->id(), ids[i]));
    }
    const auto reference = host::nodeReference(mesh->id(), ids[nodesPerTie]);
    for (std::int64_t i = 0; i < count; ++i) {
        makeTie(bench, tool, L"Tie " + std::to_wstring(i), attachments, reference);
    }
    if (reps().empty()) {
        throw std::runtime_error("no node tie was made");
    }
}

// Seconds to open a container of n node ties of fifty nodes each in the panel, rename one node tie
// there and commit the change.
double containerEdit(std::int64_t count) {
    host::Workbench bench;
    auto tool = startTool(bench);
    makeTies(bench, tool, count, NodesPerTie);
    const auto rep = reps()[0]->getEntityReference();
    return figures::secondsOf([&] {
        if (!tool.editFromBrowser(rep).isOk()) {
            throw std::runtime_error("the container did not open in the panel");
        }
        auto& row = panel().getTieRows().at(0);
        auto& record = panel().getEditRecord();
        record.clear();
        record.discreteTieNames = {row.name};
        record.discreteTieIndices = {0};
        record.nodeTieNames = {row.nodeTies.at(0).name};
        record.nodeTieIndices = {0};
        row.nodeTies.at(0).name = L"Renamed";
        fire(bench, "NodeTieName");
        fire(bench, "DiscereTiesEditDone");
    });
}

// Those seconds at either size of the figure, the smaller one the mean of as many edits, each in a
// model of its own, as do the work of one edit at the larger size.
double containerEdits(std::int64_t count) {
    return figures::meanOf(figures::runsToMatch(count, NodeTies), [count] { return containerEdit(count); });
}

// Two containers of node ties in one model, one of n and one of 10n, each on a plate of its own, so
// that the selection's figure takes the two sizes pair by pair, in alternating order, as every
// growth figure does: a burst of load on the machine then falls on both sizes alike, where a model
// built for each run would weigh it on whichever size it met. Each container keeps every fifth of
// its node ties as the browser's selection.
struct SelectionContainers {
    struct Container {
        host::EntityReference rep;
        host::EntityReferenceSequence selected;
    };
    host::Workbench bench;
    host::ToolDriver tool = startTool(bench);
    Container smaller = make(SelectedNodeTies);
    Container larger = make(figures::growthFactor * SelectedNodeTies);

    Container make(std::int64_t count) {
        const std::size_t before = testsupport::entitiesOf(host::entitytype::NodeTie).size();
        makeTies(bench, tool, count, SelectionTieNodes);
        const auto nodeTies = testsupport::entitiesOf(host::entitytype::NodeTie);
        Container made{reps()[reps().size() - 1]->getEntityReference(), {}};
        for (std::size_t i = before; i < nodeTies.size(); i += SelectedEvery) {
            made.selected.push_back(nodeTies[i]->getEntityReference());
        }
        return made;
    }
};

// Seconds for a selection in the browser of every fifth of n node ties, open in the panel, to
// become the panel's selection. Each selection is timed as a user meets it, just after the
// container was opened in the panel, with nothing selected: outside the time, the browser's
// selection is emptied and the container opened afresh (opening the container the panel already
// shows keeps the panel as it is, so the other one is opened first). The smaller container's time
// is the mean of as many selections as do the larger one's work (`runsToMatch`).
double viewSelection(SelectionContainers& model, std::int64_t count) {
    const bool smaller = count == SelectedNodeTies;
    const auto& container = smaller ? model.smaller : model.larger;
    const auto& other = smaller ? model.larger : model.smaller;
    return figures::meanOf(figures::runsToMatch(count, SelectedNodeTies), [&] {
        (void)model.tool.pickFromBrowser({});
        if (!model.tool.editFromBrowser(other.rep).isOk() ||
            !model.tool.editFromBrowser(container.rep).isOk()) {
            throw std::runtime_error("the container did not open in the panel");
        }
        return figures::secondsOf([&] {
            if (!model.tool.pickFromBrowser(container.selected).isOk() ||
                panel().getHighlightSelection().nodeTieNames.size() != container.selected.size()) {
                throw std::runtime_error("the selection did not reach the panel");
            }
        });
    });
}

}  // namespace

int main() {
    const double face = figures::growth(FaceNodes, faceTieLoads);
    const bool faceOk =
        report("node tie on a face opened in the panel, 100k nodes / 10k", face, SortGrowth, "x");
    const double edit = figures::growth(NodeTies, containerEdits);
    const bool editOk = report("node ties opened in the panel and one committed, 2500 / 250", edit,
                               figures::tenfoldGrowth, "x");
    SelectionContainers containers;
    const double selection = figures::growth(
        SelectedNodeTies, [&](std::int64_t count) { return viewSelection(containers, count); },
        SelectionPairs);
    const bool selectionOk =
        report("a view selection of a fifth of the node ties reaching the panel, 5000 / 500", selection,
               figures::tenfoldGrowth, "x");
    return faceOk && editOk && selectionOk ? 0 : 1;
}
