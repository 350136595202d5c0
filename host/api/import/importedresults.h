#pragma once
// What a solver results file holds once the host has read it: the unit system it was computed in,
// and one entry per analysis step, in the order the file lists them. A step keeps the values its
// kind of analysis produces (the natural frequencies of a modes step, the load factors of a
// buckling step, the frequencies of a frequency-response step). Per-node displacements can run to
// millions of rows, so a step only says how many it has; they are read from the file when asked
// for (`ZynIResultAccessInterface` with `DisplacementResults`), or at once when the reader is told
// to.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zyn::Nalv {

// The kinds of result a run writes or an import brings, as `ZynIResultAccessInterface` asks for them.
inline constexpr std::int32_t EigenvalueResults = 10200;
// For frequency-response results: the frequencies the response was computed at (Hz), ascending.
inline constexpr std::int32_t ResponseFrequencyResults = 10210;
// For buckling results: the load factor of each mode.
inline constexpr std::int32_t LoadFactorResults = 10220;
// Per-node displacements: `DisplacementComponents` values a node, node after node, with the nodes'
// ids. Imported results keep them in their file, which is read when they are asked for.
inline constexpr std::int32_t DisplacementResults = 10300;

// The analysis a step of a results file comes from.
enum class ResultStepKind : std::int32_t { LinearStatic = 0, Buckling = 1, Modes = 2, FrequencyResponse = 3 };

// The name a results file gives each kind ("linear_static", ...); empty for a value out of range.
constexpr std::string_view resultStepKindName(ResultStepKind kind) {
    switch (kind) {
        case ResultStepKind::LinearStatic:
            return "linear_static";
        case ResultStepKind::Buckling:
            return "buckling";
        case ResultStepKind::Modes:
            return "modes";
        case ResultStepKind::FrequencyResponse:
            return "frequency_response";
    }
    return {};
}

// The components of one node's displacement: three translations, then three rotations.
inline constexpr std::size_t DisplacementComponents = 6;

struct ImportedStepResults {
    ResultStepKind kind = ResultStepKind::LinearStatic;
    // The values of the step's kind, in file order; none for a linear-static step.
    std::vector<double> values;
    // How many nodes the step has displacements for (0: none), and whether it names them by id.
    std::uint64_t nodeCount = 0;
    bool hasDisplacements = false;
    bool hasNodeIds = false;
    // Filled only when the reader was asked for them: the node ids and, node after node, the
    // `DisplacementComponents` components of each.
    std::vector<std::int64_t> nodeIds;
    std::vector<double> displacements;
};

class ImportedResults {
  public:
    ImportedResults() = default;
    ImportedResults(std::string file, std::string unitSystem, std::vector<ImportedStepResults> steps)
        : file_(std::move(file)), unitSystem_(std::move(unitSystem)), steps_(std::move(steps)) {}

    // The file the results were read from, as the reader was given it.
    const std::string& file() const { return file_; }
    // The unit system's name (UTF-8); empty when the file records none.
    const std::string& unitSystem() const { return unitSystem_; }
    const std::vector<ImportedStepResults>& steps() const { return steps_; }
    // The step at the index, or null past the last.
    const ImportedStepResults* step(std::size_t index) const {
        return index < steps_.size() ? &steps_[index] : nullptr;
    }

  private:
    std::string file_;
    std::string unitSystem_;
    std::vector<ImportedStepResults> steps_;
};

}  // namespace Zyn::Nalv
