// The figure of the results import: attaching a results file whose displacements hold a million
// nodes costs what attaching one of a thousand does, since the rows stay in the file until asked
// for and only their extent is checked.

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/workbench/workbench.h"
#include "tests/support/resultsfiles.h"
#include "tests/support/resultsscenarios.h"

namespace {

constexpr std::int64_t FewNodes = 1'000;
constexpr std::int64_t ManyNodes = 1'000'000;
// Imports timed one after another for each size's time, each from cold caches.
constexpr std::int64_t ImportsPerTime = 10;

std::string resultsFile(const std::filesystem::path& folder, std::int64_t nodes) {
    const auto path = (folder / ("displacements-" + std::to_string(nodes) + ".h5")).string();
    testsupport::ResultsStep step{"modes", {10.0, 20.0, 40.0}, {}, {}};
    step.nodeIds.resize(static_cast<std::size_t>(nodes));
    for (std::int64_t node = 0; node < nodes; ++node) {
        step.nodeIds[static_cast<std::size_t>(node)] = node + 1;
    }
    step.displacements.assign(static_cast<std::size_t>(nodes) * 6, 0.25);
    testsupport::writeResultsFile(path, "mm-t-s", {step});
    return path;
}

}  // namespace

int main() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("bench-results-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string few = resultsFile(folder, FewNodes);
    const std::string many = resultsFile(folder, ManyNodes);

    host::Workbench bench;
    testsupport::ResultsScenarios scenarios(bench);
    const auto scenario = scenarios.modesScenario();
    // The mean time of attaching the file, each import undone (untimed) before the next.
    const auto secondsToAttach = [&](const std::string& path) {
        return figures::meanOf(ImportsPerTime, [&] {
            bool attached = false;
            const double seconds =
                figures::secondsOf([&] { attached = scenarios.importResults(scenario, path).isOk(); });
            if (!attached || !bench.undo()) {
                throw std::runtime_error("the results were not attached and taken back");
            }
            return seconds;
        });
    };
    const double growth =
        figures::medianRatio([&] { return secondsToAttach(many); }, [&] { return secondsToAttach(few); });
    std::filesystem::remove_all(folder);
    const bool ok =
        figures::report("results attached, 1M displacement rows / 1k", growth, figures::flatGrowth, "x");
    return ok ? 0 : 1;
}
