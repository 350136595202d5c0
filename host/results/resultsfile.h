#pragma once
// The reader of solver results files. A results file is an HDF5 file laid out as follows:
//
//   /                       attribute "unit_system" (string; empty: none recorded)
//   /steps/0, /steps/1, ... one group per analysis step, numbered from 0 without gaps,
//                           attribute "kind": "linear_static", "buckling", "modes" or
//                           "frequency_response"
//     natural_frequencies   float64 [n], in a modes step
//     load_factors          float64 [n], in a buckling step
//     frequencies           float64 [n], in a frequency-response step
//     node_ids              int64 [k], optional
//     displacements         float64 [k][6], optional; k as node_ids when both are there
//
// The file comes from outside: every item's presence, class, rank and extent is checked before it
// is read, and no extent read from the file sizes an allocation before it is checked against the
// bytes the file really holds. A refusal names the file and the item.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/api/import/importedresults.h"

namespace host::resultsfile {

// Why a file was refused: the item ("steps/1/natural_frequencies", "unit_system", or empty for
// the file itself) and what is wrong with it.
struct ReadFault {
    std::string file;
    std::string item;
    std::string reason;
};

inline constexpr std::int64_t DefaultFileAccess = 0;

struct ReadOptions {
    // Read the node ids and displacements too (they are always checked).
    bool displacements = false;
    // The HDF5 file-access property list (its `hid_t`) the file is opened with. The library's
    // default list, 0, opens the file at the path on disk; a list with the core driver and a file
    // image opens an image held in memory, the path then only naming it.
    std::int64_t fileAccess = DefaultFileAccess;
};

// The most steps, values per step and displacement rows a file may hold.
inline constexpr std::size_t MaxSteps = 1024;
inline constexpr std::size_t MaxStepValues = std::size_t{1} << 24U;
inline constexpr std::size_t MaxNodes = std::size_t{1} << 26U;

// Reads the file into `results`; a fault leaves `results` as it was.
std::optional<ReadFault> read(const std::string& path, const ReadOptions& options,
                              Zyn::Nalv::ImportedResults& results);

// Reads the node ids and displacements of one step into `step`, checking them as `read` does.
std::optional<ReadFault> readDisplacements(const std::string& path, std::size_t stepIndex,
                                           Zyn::Nalv::ImportedStepResults& step);

// The names of a file's items.
namespace item {
inline constexpr const char* UnitSystem = "unit_system";
inline constexpr const char* Steps = "steps";
inline constexpr const char* Kind = "kind";
inline constexpr const char* NaturalFrequencies = "natural_frequencies";
inline constexpr const char* LoadFactors = "load_factors";
inline constexpr const char* Frequencies = "frequencies";
inline constexpr const char* NodeIds = "node_ids";
inline constexpr const char* Displacements = "displacements";
}  // namespace item

}  // namespace host::resultsfile
