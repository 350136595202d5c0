// Results files as they come from outside, built from the fuzzer's bytes (resultsfilebytes.h) as
// real HDF5 files of the results layout, sound or broken, and read by the host's reader. Whatever
// it is given, the reader must end; refuse a file with a fault that names the file and an item of
// the layout; read a sound file whole, each step's values as they were written and its node count
// as it is; and refuse every file the description breaks. Each file is made in memory and the
// reader opens its image there, so that a run costs no file on disk.

#include <hdf5.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/results/resultsfile.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/resultsfilebytes.h"
#include "tests/support/resultsfiles.h"
#include "tests/support/resultsimage.h"

namespace {

namespace bytes = fuzzing::resultsfile;
using bytes::Components;
using bytes::kindName;

// The name the file is read under; it never lies on disk. The name is absolute, since the
// library resolves a relative one against the working folder at every create and open.
const std::string FileName = "/fuzzed/results.h5";

// Whether the reader must refuse the step as described.
bool broken(const bytes::Step& step) {
    const auto has = [&](std::uint8_t flag) { return (step.flags & flag) != 0; };
    if (step.kind >= bytes::NoKindName || has(bytes::NumberedPastItsPlace)) {
        return true;
    }
    // A linear-static step has no values to write, well or badly.
    const bool hasValuesItem = step.kind != 0;
    if (hasValuesItem &&
        (!has(bytes::HasValues) || has(bytes::ValuesAsIntegers) || has(bytes::ValuesAsTable))) {
        return true;
    }
    const bool ids = has(bytes::HasNodeIds);
    const bool rows = has(bytes::HasDisplacements);
    return rows && (has(bytes::FiveComponents) || (ids && step.extraRows != 0));
}

// The image of the file the description makes, written byte by byte into the memory of `reused`:
// the library's own create and close of a file cost several times the read.
testsupport::FileImage write(const bytes::File& file, testsupport::FileImage reused) {
    testsupport::ResultsImageWriter writer;
    bytes::write(writer, file);
    return writer.closeToImage(std::move(reused));
}

bool sound(const bytes::File& file) {
    if ((file.flags & bytes::HasUnitSystem) == 0) {
        return false;
    }
    for (const auto& step : file.steps) {
        if (broken(step)) {
            return false;
        }
    }
    return true;
}

bool sameBits(const std::vector<double>& read, const std::vector<double>& written) {
    return read.size() == written.size() &&
           (read.empty() || std::memcmp(read.data(), written.data(), read.size() * sizeof(double)) == 0);
}

void checkRead(const bytes::File& file, const Zyn::Nalv::ImportedResults& results, bool withRows) {
    fuzzing::expect(results.steps().size() == file.steps.size(), "a sound file gives every step");
    for (std::size_t index = 0; index < file.steps.size(); ++index) {
        const auto& written = file.steps[index];
        const auto& read = results.steps()[index];
        fuzzing::expect(Zyn::Nalv::resultStepKindName(read.kind) == kindName(written.kind),
                        "a step keeps its kind");
        if (written.kind != 0) {
            fuzzing::expect(sameBits(read.values, written.values), "a step's values are read as written");
        }
        const bool rows = (written.flags & bytes::HasDisplacements) != 0;
        const std::size_t nodes = rows ? written.displacements.size() / Components : written.nodeIds.size();
        const bool named = (written.flags & bytes::HasNodeIds) != 0;
        fuzzing::expect(read.nodeCount == (rows || named ? nodes : 0), "a step counts its nodes");
        if (withRows) {
            fuzzing::expect(read.displacements.size() == (rows ? nodes * Components : 0),
                            "the displacements are read whole when asked for");
        } else {
            fuzzing::expect(read.displacements.empty() && read.nodeIds.empty(),
                            "rows are read only when asked for");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool Silenced = H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr) >= 0;
    (void)Silenced;
    // Each file the library opens gets a metadata cache of about half a megabyte from one of its
    // free lists, larger than the most such a list keeps by default: at every close it went back to
    // the allocator and was mapped and zeroed afresh at the next open, which was most of a run's
    // time. Without limits the lists keep it, and every run after the first reuses it.
    static const bool Kept = H5set_free_list_limits(-1, -1, -1, -1, -1, -1) >= 0;
    (void)Kept;
    const bytes::File file = bytes::decode(data, size);
    // One list opens every run's file, so that a run makes no property list for its reading.
    static testsupport::FileImageAccess access;
    // Each run's image is written into the memory of the one before.
    static testsupport::FileImage before;
    before = access.show(write(file, std::move(before)));
    const bool withRows = (file.flags & bytes::ReadDisplacements) != 0;
    Zyn::Nalv::ImportedResults results;
    const auto fault =
        host::resultsfile::read(FileName, {.displacements = withRows, .fileAccess = access.id()}, results);
    if (fault) {
        fuzzing::expect(fault->file == FileName && !fault->reason.empty(),
                        "a refusal names the file and the fault");
        fuzzing::expect(fault->item.rfind("unit_system", 0) == 0 || fault->item.rfind("steps", 0) == 0,
                        "a refusal names an item of the layout");
        fuzzing::expect(!sound(file), "a sound file is read");
        return 0;
    }
    fuzzing::expect(sound(file), "a broken file is refused");
    checkRead(file, results, withRows);
    return 0;
}
