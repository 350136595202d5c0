#pragma once
// How the results-file fuzz target reads its input: a description of a results file, byte by byte,
// which the target writes as an HDF5 file of the results layout (sound, or broken in the ways the
// flags say) before the reader reads it. The seeds are written from the same description.
//
//   byte 0          flags: unit system present, its text of fixed length, read the displacements
//   byte 1          length of the unit system's name (up to 15), then its bytes
//   byte            number of steps (up to 4), then per step:
//     byte            kind: 0 linear static, 1 buckling, 2 modes, 3 frequency response,
//                     4 a name of no kind, 5 none
//     byte            flags (`StepFlag`)
//     byte            number of values (up to 8), then 8 bytes each (a double)
//     byte            number of nodes (up to 4), then one byte per node id and six per node's
//                     displacement
//     byte            rows of displacements beyond the nodes (up to 2)
// Missing bytes read as 0.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fuzzing::resultsfile {

enum FileFlag : std::uint8_t { HasUnitSystem = 1U, FixedUnitText = 2U, ReadDisplacements = 4U };
enum StepFlag : std::uint8_t {
    HasValues = 1U,
    ValuesAsIntegers = 2U,
    ValuesAsTable = 4U,
    HasNodeIds = 8U,
    HasDisplacements = 16U,
    FiveComponents = 32U,
    NumberedPastItsPlace = 64U,
    FixedKindText = 128U,
};

inline constexpr std::size_t MaxUnitText = 15;
inline constexpr std::size_t MaxSteps = 4;
inline constexpr std::size_t MaxValues = 8;
inline constexpr std::size_t MaxNodes = 4;
inline constexpr std::size_t MaxExtraRows = 2;
inline constexpr std::uint8_t KindCount = 6;
inline constexpr std::uint8_t NoKindName = 4;
inline constexpr std::uint8_t NoKind = 5;

struct Step {
    std::uint8_t kind = 0;
    std::uint8_t flags = 0;
    std::vector<double> values;
    std::vector<std::uint8_t> nodeIds;
    std::vector<std::uint8_t> displacements;
    std::uint8_t extraRows = 0;
};

struct File {
    std::uint8_t flags = 0;
    std::string unitSystem;
    std::vector<Step> steps;
};

class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    double nextDouble() {
        std::uint8_t bytes[sizeof(double)];
        for (auto& byte : bytes) {
            byte = next();
        }
        double value = 0.0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline File decode(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    File file;
    file.flags = in.next();
    const std::size_t textLength = in.next() % (MaxUnitText + 1);
    for (std::size_t i = 0; i < textLength; ++i) {
        file.unitSystem.push_back(static_cast<char>(in.next()));
    }
    const std::size_t steps = in.next() % (MaxSteps + 1);
    for (std::size_t s = 0; s < steps; ++s) {
        Step step;
        step.kind = in.next() % KindCount;
        step.flags = in.next();
        const std::size_t values = in.next() % (MaxValues + 1);
        for (std::size_t i = 0; i < values; ++i) {
            step.values.push_back(in.nextDouble());
        }
        const std::size_t nodes = in.next() % (MaxNodes + 1);
        for (std::size_t i = 0; i < nodes; ++i) {
            step.nodeIds.push_back(in.next());
        }
        step.extraRows = in.next() % (MaxExtraRows + 1);
        const std::size_t components = (step.flags & FiveComponents) != 0 ? 5 : 6;
        for (std::size_t i = 0; i < (nodes + step.extraRows) * components; ++i) {
            step.displacements.push_back(in.next());
        }
        file.steps.push_back(std::move(step));
    }
    return file;
}

// The input that `decode` reads back as `file`.
inline std::vector<std::uint8_t> encode(const File& file) {
    std::vector<std::uint8_t> out{file.flags, static_cast<std::uint8_t>(file.unitSystem.size())};
    out.insert(out.end(), file.unitSystem.begin(), file.unitSystem.end());
    out.push_back(static_cast<std::uint8_t>(file.steps.size()));
    for (const Step& step : file.steps) {
        out.push_back(step.kind);
        out.push_back(step.flags);
        out.push_back(static_cast<std::uint8_t>(step.values.size()));
        for (const double value : step.values) {
            std::uint8_t bytes[sizeof(double)];
            std::memcpy(bytes, &value, sizeof value);
            out.insert(out.end(), bytes, bytes + sizeof bytes);
        }
        out.push_back(static_cast<std::uint8_t>(step.nodeIds.size()));
        out.insert(out.end(), step.nodeIds.begin(), step.nodeIds.end());
        out.push_back(step.extraRows);
        out.insert(out.end(), step.displacements.begin(), step.displacements.end());
    }
    return out;
}

}  // namespace fuzzing::resultsfile
