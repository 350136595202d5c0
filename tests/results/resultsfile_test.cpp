// The reader of solver results files: what it reads of a sound file, what it leaves for later, and
// the file and item it names for each way a file can fail to be one.

#include "host/results/resultsfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/resultsfiles.h"
#include "tests/support/scratchfolder.h"

namespace {

using testsupport::ResultsFileWriter;
using Zyn::Nalv::ResultStepKind;

// Gives DisplacementComponents values per node, counting up in quarters: rows(2) is 12 values from
// 0 to 2.75. Quarters are exact in binary, so the tests can compare what they read back with plain
// equality instead of a tolerance.
std::vector<double> rows(std::size_t nodes) {
    std::vector<double> values;
    for (std::size_t index = 0; index < nodes * Zyn::Nalv::DisplacementComponents; ++index) {
        values.push_back(static_cast<double>(index) / 4.0);
    }
    return values;
}

TEST(ResultsFile, ReadsTheUnitSystemAndEachStepsValuesButLeavesTheDisplacementsInTheFile) {
    const auto path = (testsupport::scratchFolder("results") / "two.h5").string();
    testsupport::writeResultsFile(path, "mm-t-s",
                                  {{"modes", {10.0, 20.0, 40.0}, {7, 8}, rows(2)},
                                   {"buckling", {1.5}, {}, {}},
                                   {"frequency_response", {5.0, 10.0}, {}, {}},
                                   {"linear_static", {}, {}, rows(3)}});
    Zyn::Nalv::ImportedResults results;
    // The read returns a fault that tests true when the file is refused, so ASSERT_FALSE means it
    // was accepted. Empty options leave ids and rows unloaded.
    ASSERT_FALSE(host::resultsfile::read(path, {}, results));
    EXPECT_EQ(results.file(), path);
    EXPECT_EQ(results.unitSystem(), "mm-t-s");
    ASSERT_EQ(results.steps().size(), 4U);
    const auto& modes = results.steps()[0];
    EXPECT_EQ(modes.kind, ResultStepKind::Modes);
    EXPECT_EQ(modes.values, (std::vector<double>{10.0, 20.0, 40.0}));
    // The count comes from the file although no rows were loaded: two ids and 12 displacement
    // values make 2 nodes. The flags below say what the file holds, while the empty vectors say
    // what is in memory.
    EXPECT_EQ(modes.nodeCount, 2U);
    EXPECT_TRUE(modes.hasNodeIds && modes.hasDisplacements);
    EXPECT_TRUE(modes.nodeIds.empty() && modes.displacements.empty());
    EXPECT_EQ(results.steps()[1].kind, ResultStepKind::Buckling);
    EXPECT_EQ(results.steps()[2].values, (std::vector<double>{5.0, 10.0}));
    EXPECT_EQ(results.steps()[3].kind, ResultStepKind::LinearStatic);
    EXPECT_EQ(results.steps()[3].nodeCount, 3U);
    // Displacements without node ids are sound. The count of 3 then has only the 18 displacement
    // values, six to a node, to come from.
    EXPECT_FALSE(results.steps()[3].hasNodeIds);

    Zyn::Nalv::ImportedResults withRows;
    ASSERT_FALSE(host::resultsfile::read(path, {.displacements = true}, withRows));
    EXPECT_EQ(withRows.steps()[0].nodeIds, (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(withRows.steps()[0].displacements, rows(2));
    Zyn::Nalv::ImportedStepResults later;
    // Step indexes start at 0, so 3 is the linear static step, the last of four. This is the later
    // load that the first read left open, and it fetches one step alone.
    ASSERT_FALSE(host::resultsfile::readDisplacements(path, 3, later));
    EXPECT_EQ(later.displacements, rows(3));
    // Index 4 is one past the last step. It must come back as a fault that names the absent group,
    // not as an empty result.
    const auto past = host::resultsfile::readDisplacements(path, 4, later);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->item, "steps/4");
}

TEST(ResultsFile, AnEmptyUnitSystemAndATextOfFixedLengthAreRead) {
    const auto path = (testsupport::scratchFolder("results") / "fixed.h5").string();
    {
        // The inner scope ends the writer before the file is read; a file still open for writing
        // may not be complete on disk.
        ResultsFileWriter writer(path);
        // An empty unit system is a value and must be accepted, unlike an absent one, which the
        // fault cases below expect to be refused as missing.
        writer.text("/", "unit_system", "");
        writer.group("steps");
        writer.group("steps/0");
        // The last argument turns off the variable-length form, so the kind is stored as a string
        // of fixed size and the reader has to handle both forms.
        writer.text("steps/0", "kind", "modes", false);
        writer.float64("steps/0/natural_frequencies", {1}, {3.0});
    }
    Zyn::Nalv::ImportedResults results;
    ASSERT_FALSE(host::resultsfile::read(path, {}, results));
    EXPECT_EQ(results.unitSystem(), "");
    EXPECT_EQ(results.steps().at(0).values, std::vector<double>{3.0});
}

// A sound one-step modes file, then what the case changes in it.
struct FaultCase {
    // Used only in the failure messages, to tell which case of the table went wrong.
    const char* name;
    // Writes the whole content of a new file. Cases whose fault lies in what soundStart would
    // write build their own start instead of calling it.
    std::function<void(ResultsFileWriter&)> write;
    // Path of the object at fault from the root, without a leading slash, compared as exact text
    // like the reason.
    std::string item;
    std::string reason;
};

// Writes the parts that steps of different kinds share, parents before children. The result is not
// yet a sound file for modes: natural_frequencies is still to come, and the case that adds nothing
// is refused for that.
void soundStart(ResultsFileWriter& writer, const char* kind = "modes") {
    writer.text("/", "unit_system", "mm-t-s");
    writer.group("steps");
    writer.group("steps/0");
    writer.text("steps/0", "kind", kind);
}

TEST(ResultsFile, EachFaultIsRefusedNamingTheFileAndItsItem) {
    const std::vector<FaultCase> cases{
        {"no unit system", [](ResultsFileWriter& writer) { writer.group("steps"); }, "unit_system",
         "is missing"},
        {"no steps", [](ResultsFileWriter& writer) { writer.text("/", "unit_system", "SI"); }, "steps",
         "is missing"},
        {"steps as a dataset",
         [](ResultsFileWriter& writer) {
             writer.text("/", "unit_system", "SI");
             writer.float64("steps", {1}, {1.0});
         },
         "steps", "is not a group"},
        {"a gap in the steps",
         [](ResultsFileWriter& writer) {
             soundStart(writer);
             // Step 0 is made complete so that the reader gets past it. With groups 0 and 2
             // present, the fault must name the absent steps/1 and not the group after the gap.
             writer.float64("steps/0/natural_frequencies", {1}, {1.0});
             writer.group("steps/2");
         },
         "steps/1", "is missing"},
        {"a step without kind",
         [](ResultsFileWriter& writer) {
             writer.text("/", "unit_system", "SI");
             writer.group("steps");
             writer.group("steps/0");
         },
         "steps/0/kind", "is missing"},
        {"an unknown kind", [](ResultsFileWriter& writer) { soundStart(writer, "transient"); },
         "steps/0/kind", "names no kind of step (\"transient\")"},
        {"modes without natural frequencies", [](ResultsFileWriter& writer) { soundStart(writer); },
         "steps/0/natural_frequencies", "is missing"},
        {"buckling without load factors", [](ResultsFileWriter& writer) { soundStart(writer, "buckling"); },
         "steps/0/load_factors", "is missing"},
        {"frequencies as integers",
         [](ResultsFileWriter& writer) {
             soundStart(writer, "frequency_response");
             // The numbers would convert to doubles without loss, but the reader goes by the
             // stored type and refuses them.
             writer.int64("steps/0/frequencies", {5, 10});
         },
         "steps/0/frequencies", "is not float64"},
        {"frequencies as a table",
         [](ResultsFileWriter& writer) {
             soundStart(writer);
             // The four values fill the 2 by 2 extent, so the rank is the one thing wrong here.
             writer.float64("steps/0/natural_frequencies", {2, 2}, {1.0, 2.0, 3.0, 4.0});
         },
         "steps/0/natural_frequencies", "has rank 2, needs 1"},
        {"frequencies declared but never written",
         [](ResultsFileWriter& writer) {
             soundStart(writer);
             // The extent claims 1,048,576 doubles, 8 MiB, while no value is stored. The reader
             // must notice the shortfall and not hand back fill values as frequencies.
             writer.float64("steps/0/natural_frequencies", {1U << 20U}, {});
         },
         "steps/0/natural_frequencies", "holds fewer values than its extent"},
        {"a step linked from elsewhere",
         [](ResultsFileWriter& writer) {
             writer.text("/", "unit_system", "SI");
             writer.group("steps");
             writer.group("elsewhere");
             // The target exists and is a group, so following the link would succeed up to there.
             // The refusal is for the link itself.
             writer.softLink("steps/0", "/elsewhere");
         },
         "steps/0", "is a link to elsewhere"},
        {"five components a node",
         [](ResultsFileWriter& writer) {
             soundStart(writer, "linear_static");
             writer.float64("steps/0/displacements", {1, 5}, {1.0, 2.0, 3.0, 4.0, 5.0});
         },
         "steps/0/displacements", "has 5 components per node, needs 6"},
        {"more rows than node ids",
         [](ResultsFileWriter& writer) {
             soundStart(writer, "linear_static");
             writer.int64("steps/0/node_ids", {1, 2});
             // Three full rows of six against two ids: each dataset is well formed alone, and only
             // the comparison of the two shows the fault.
             writer.float64("steps/0/displacements", {3, 6}, rows(3));
         },
         "steps/0/displacements", "has 3 rows, node_ids has 2"},
        {"node ids as doubles",
         [](ResultsFileWriter& writer) {
             soundStart(writer, "linear_static");
             writer.float64("steps/0/node_ids", {2}, {1.0, 2.0});
         },
         "steps/0/node_ids", "is not int64"},
    };
    const auto folder = testsupport::scratchFolder("results");
    for (const FaultCase& each : cases) {
        // The cases share one path, so each new writer has to replace the file that the case
        // before left there.
        const auto path = (folder / "fault.h5").string();
        {
            ResultsFileWriter writer(path);
            each.write(writer);
        }
        // Filled beforehand with a unit system that no case writes. If it still reads "kept" after
        // the refusal, the read did not put a half-read file in place of the caller's results.
        Zyn::Nalv::ImportedResults results(path, "kept", {});
        const auto fault = host::resultsfile::read(path, {.displacements = true}, results);
        // The fault is dereferenced below, so a missing one has to end the test here. The EXPECT
        // lines after it let the remaining cases run on.
        ASSERT_TRUE(fault) << each.name;
        EXPECT_EQ(fault->file, path) << each.name;
        EXPECT_EQ(fault->item, each.item) << each.name;
        EXPECT_EQ(fault->reason, each.reason) << each.name;
        EXPECT_EQ(results.unitSystem(), "kept") << each.name;
    }
}

TEST(ResultsFile, AFileThatIsNoHdf5FileIsRefusedAsAWhole) {
    const auto folder = testsupport::scratchFolder("results");
    const auto path = (folder / "notes.h5").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the read.
    std::ofstream(path) << "steps: 0\n";
    Zyn::Nalv::ImportedResults results;
    const auto fault = host::resultsfile::read(path, {}, results);
    ASSERT_TRUE(fault);
    // The item is empty because the refusal concerns the file itself and no object inside it.
    EXPECT_EQ(fault->item, "");
    EXPECT_EQ(fault->reason, "cannot be opened as an HDF5 file");
    EXPECT_TRUE(host::resultsfile::read((folder / "absent.h5").string(), {}, results));
}

TEST(ResultsFile, AFileHeldInMemoryIsReadFromItsImageThroughTheAccessListGiven) {
    const auto path = (testsupport::scratchFolder("results") / "memory.h5").string();
    // Rows of many times the memory the file starts with, so that the image grows as it is written.
    constexpr std::size_t Nodes = 2000;
    std::vector<std::int64_t> ids(Nodes);
    // Ids run from 1 to 2000, so an id is never equal to its zero-based index and a mix-up of the
    // two would show.
    std::iota(ids.begin(), ids.end(), 1);
    testsupport::FileImage image;
    testsupport::FileImage broken;
    {
        ResultsFileWriter writer(path, ResultsFileWriter::InMemory{});
        soundStart(writer);
        writer.float64("steps/0/natural_frequencies", {2}, {4.0, 8.0});
        writer.int64("steps/0/node_ids", ids);
        writer.float64("steps/0/displacements", {Nodes, Zyn::Nalv::DisplacementComponents}, rows(Nodes));
        image = writer.closeToImage();
        // Closing to an image ends the writer's use: a later write must throw, since it could no
        // longer reach the image already handed out.
        EXPECT_THROW(writer.group("steps/1"), std::runtime_error);
    }
    {
        ResultsFileWriter writer(path, ResultsFileWriter::InMemory{});
        // A well-formed HDF5 file that the reader still refuses, as buckling needs load factors.
        // It serves below to show that the second image is really the one being read.
        soundStart(writer, "buckling");
        broken = writer.closeToImage();
    }
    // The path is just a name for the image. Nothing may appear on disk under it, or the reads
    // below could succeed from the file instead.
    EXPECT_FALSE(std::filesystem::exists(path));
    testsupport::FileImageAccess access(image);
    Zyn::Nalv::ImportedResults results;
    ASSERT_FALSE(host::resultsfile::read(path, {.displacements = true, .fileAccess = access.id()}, results));
    EXPECT_EQ(results.file(), path);
    EXPECT_EQ(results.unitSystem(), "mm-t-s");
    EXPECT_EQ(results.steps().at(0).values, (std::vector<double>{4.0, 8.0}));
    EXPECT_EQ(results.steps().at(0).nodeIds, ids);
    EXPECT_EQ(results.steps().at(0).displacements, rows(Nodes));

    // The same list opens the next image it is shown, and gives back the one before.
    EXPECT_EQ(access.show(broken), image);
    const auto fault = host::resultsfile::read(path, {.fileAccess = access.id()}, results);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->file, path);
    EXPECT_EQ(fault->item, "steps/0/load_factors");
    // These values come from the first read. The refused second read was given the same object and
    // must leave it as it was.
    EXPECT_EQ(results.steps().at(0).values, (std::vector<double>{4.0, 8.0}));
    // Without the list the path names a file on disk, and there is none.
    const auto absent = host::resultsfile::read(path, {}, results);
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->reason, "cannot be opened as an HDF5 file");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
