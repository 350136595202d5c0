// Figures of importing a large deck another program wrote: a plate of a million quadrilaterals that
// the mesher saves in free fields. The import, with its post-processing and its undo step, against
// the mesher's own reading of the same file; and the peak resident memory of a process that does
// nothing but import it, against the file's size.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/childprocess.h"
#include "benchmarks/support/figure.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr const char* Mesher = "gmsh";
constexpr const char* ImportOnly = "import_only";
constexpr std::uint32_t PartPerFile = 0;
constexpr std::uint32_t BaseUnits = 1;
// Points along each side of the square plate: a thousand quadrilaterals a side.
constexpr int PointsPerSide = 1001;
constexpr double PlateSide = 1000.0;
// The import may take this share of the time the mesher takes to read the file, and its process
// this many times the file's size in memory.
constexpr double ImportOverReading = 0.3;
constexpr double MemoryOverFile = 2.0;

// A square plate meshed by transfinite quadrilaterals, one physical surface, written as the mesher
// reads it.
std::string plateGeometry() {
    const auto side = std::to_string(PlateSide);
    return "Point(1) = {0, 0, 0};\nPoint(2) = {" + side + ", 0, 0};\nPoint(3) = {" + side + ", " + side +
           ", 0};\nPoint(4) = {0, " + side +
           ", 0};\n"
           "Line(1) = {1, 2};\nLine(2) = {2, 3};\nLine(3) = {3, 4};\nLine(4) = {4, 1};\n"
           "Curve Loop(1) = {1, 2, 3, 4};\nPlane Surface(1) = {1};\n"
           "Transfinite Curve{1, 2, 3, 4} = " +
           std::to_string(PointsPerSide) +
           ";\nTransfinite Surface{1};\nRecombine Surface{1};\nPhysical Surface(1) = {1};\n";
}

class PlateFolder {
  public:
    PlateFolder()
        : folder_(std::filesystem::temp_directory_path() / ("bench-plate-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "plate.geo") << plateGeometry();
        const auto meshed = figures::runChild(
            Mesher, {"-2", "-string", "Mesh.BdfFieldFormat=0;", "plate.geo", "-o", "plate.bdf"}, folder_,
            figures::Caches::AsTheyAre);
        if (meshed.exitCode != 0 || !std::filesystem::exists(deck())) {
            throw std::runtime_error("the mesher did not write the plate");
        }
    }
    PlateFolder(const PlateFolder&) = delete;
    PlateFolder& operator=(const PlateFolder&) = delete;
    ~PlateFolder() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path deck() const { return folder_ / "plate.bdf"; }

  private:
    std::filesystem::path folder_;
};

// Seconds the mesher takes to read the deck and stop.
double readingSeconds(const PlateFolder& plate) {
    const auto read = figures::runChild(Mesher, {"-0", "plate.bdf"}, plate.folder());
    if (read.exitCode != 0) {
        throw std::runtime_error("the mesher could not read the plate");
    }
    return read.seconds;
}

// Seconds to import the deck into an empty model as the import panel does, post-processing and
// undo step included.
double importSeconds(const PlateFolder& plate) {
    host::Workbench bench;
    const auto service =
        testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry())->getImportBDFBizLogic();
    const auto path = icu::UnicodeString::fromUTF8(plate.deck().string());
    bool imported = false;
    const double seconds = figures::secondsOf([&] {
        bench.act([&] {
            bool reported = false;
            imported = service->importBDFModel(path, PartPerFile, BaseUnits, reported).isOk();
        });
    });
    if (!imported) {
        throw std::runtime_error("the plate was not imported");
    }
    return seconds;
}

// The peak resident memory of a process that only imports the deck, over the file's size; measured
// before this program has grown (see `runChild`).
double memoryOverFile(const PlateFolder& plate) {
    const auto child = (figures::programFolder() / ImportOnly).string();
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(plate.deck()));
    std::vector<double> ratios;
    for (int run = 0; run < figures::minimumRuns; ++run) {
        const auto cost =
            figures::runChild(child, {plate.deck().string()}, plate.folder(), figures::Caches::AsTheyAre);
        if (cost.exitCode != 0) {
            throw std::runtime_error("the import-only process did not import the plate");
        }
        ratios.push_back(static_cast<double>(cost.peakKilobytes * figures::bytesPerKilobyte) / fileBytes);
    }
    return figures::median(std::move(ratios));
}

}  // namespace

int main() {
    const PlateFolder plate;
    const double memory = memoryOverFile(plate);
    const double time =
        figures::medianRatio([&] { return importSeconds(plate); }, [&] { return readingSeconds(plate); });
    const bool timeOk =
        report("import of a 1M-quadrilateral plate / the mesher reading it", time, ImportOverReading, "x");
    const bool memoryOk =
        report("peak memory of importing that plate / its file's size", memory, MemoryOverFile, "x");
    return timeOk && memoryOk ? 0 : 1;
}
