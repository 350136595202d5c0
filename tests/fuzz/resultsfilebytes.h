#pragma once
// How the results-file fuzz target reads its input: a description of a results file, byte by byte,
// which the target writes as an HDF5 file of the results layout (sound, or broken in the ways the
// flags say) before the reader reads it. The seeds are written from the same description, and
// `write` makes the file it describes with either of the test writers (tests/support/resultsfiles.h
// through the HDF5 library, tests/support/resultsimage.h byte by byte).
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

#include "tests/support/resultsimage.h"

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
// Displacement components per node: as a sound file has them, and as `FiveComponents` breaks them.
inline constexpr std::size_t Components = 6;
inline constexpr std::size_t BrokenComponents = 5;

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
        const std::size_t components = (step.flags & FiveComponents) != 0 ? BrokenComponents : Components;
        for (std::size_t i = 0; i < (nodes + step.extraRows) * components; ++i) {
            step.displacements.push_back(in.next());
        }
        file.steps.push_back(std::move(step));
    }
    return file;
}

// The name of a step's kind in the file; none for `NoKind`.
inline const char* kindName(std::uint8_t kind) {
    static const char* const Names[] = {"linear_static", "buckling", "modes", "frequency_response",
                                        "transient"};
    return kind < NoKind ? Names[kind] : nullptr;
}

// Where a step is written: its place among the steps, or past them all when its flag says so.
inline std::size_t placeOf(const File& file, std::size_t index) {
    const bool past = (file.steps[index].flags & NumberedPastItsPlace) != 0;
    return past ? index + file.steps.size() : index;
}

// Writes the file the description makes with `writer`, a results-file writer of the test support.
template <class Writer>
void write(Writer& writer, const File& file) {
    if ((file.flags & HasUnitSystem) != 0) {
        writer.text("/", "unit_system", file.unitSystem, (file.flags & FixedUnitText) == 0);
    }
    writer.group("steps");
    for (std::size_t index = 0; index < file.steps.size(); ++index) {
        const Step& step = file.steps[index];
        const auto has = [&](std::uint8_t flag) { return (step.flags & flag) != 0; };
        const std::string at = "steps/" + std::to_string(placeOf(file, index));
        writer.group(at);
        const char* kind = kindName(step.kind);
        if (kind != nullptr) {
            writer.text(at, "kind", kind, !has(FixedKindText));
        }
        const std::string item = testsupport::valuesItemOf(kind == nullptr ? "" : kind);
        if (has(HasValues) && !item.empty()) {
            if (has(ValuesAsIntegers)) {
                writer.int64(at + "/" + item, std::vector<std::int64_t>(step.values.size(), 1));
            } else if (has(ValuesAsTable)) {
                std::vector<double> table = step.values;
                table.resize(table.size() * 2);
                writer.float64(at + "/" + item, {step.values.size(), 2}, table);
            } else {
                writer.float64(at + "/" + item, {step.values.size()}, step.values);
            }
        }
        if (has(HasNodeIds)) {
            writer.int64(at + "/node_ids",
                         std::vector<std::int64_t>(step.nodeIds.begin(), step.nodeIds.end()));
        }
        if (has(HasDisplacements)) {
            const std::size_t components = has(FiveComponents) ? BrokenComponents : Components;
            writer.float64(at + "/displacements", {step.displacements.size() / components, components},
                           std::vector<double>(step.displacements.begin(), step.displacements.end()));
        }
    }
}

// The input that `decode` reads back as `file`.
inline std::vector<std::uint8_t> encode(const File& file) {
    std::vector<std::uint8_t> out{file.flags, static_cast<std::uint8_t>(file.unitSystem.size())};
    for (const char each : file.unitSystem) {
        out.push_back(static_cast<std::uint8_t>(each));
    }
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
