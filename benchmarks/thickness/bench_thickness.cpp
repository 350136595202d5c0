// Figures of the auto-thickness tool: a whole automatic assignment costs what its face pairs hold
// (each sheet face is measured once, and the groups are found by thickness); grouping measured
// sheets into sections costs what the sheets hold (groups within reach of each other are found by
// thickness, not by pairs); measuring a mid
// face between two faces costs what its nodes hold (one query for all of them); and taking elements
// out of a field over elements costs what the field and the list hold.

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/thickness.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/thickness/regionpruning.h"
#include "plugins/modelingplugin/bizlogic/thickness/sheetmeasurement.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"
#include "tests/support/plates.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace thickness = drovek::vorla::plugin::modeling::thickness;
using figures::report;

constexpr std::int64_t Sheets = 1'000;
constexpr std::int64_t Nodes = 10'000;
constexpr std::int64_t FieldElements = 100'000;
constexpr std::int64_t PrunedShare = 10;
// The growth the thickness figures are held to: ten times, and a tenth for caches.
constexpr double Tenfold = 11.0;
// Sheets a thousandth apart, so that no two groups join.
constexpr double SheetStep = 1e-3;
constexpr double PlateLength = 100.0;
constexpr double PlateWidth = 100.0;
constexpr double PlateThickness = 2.0;

// Seconds to group n measured sheets of distinct thicknesses, one section each.
double grouping(std::int64_t count) {
    std::vector<modeling::AutoThickData> records(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        modeling::ElementRecord element;
        element.id = static_cast<std::uint64_t>(i + 1);
        element.thickness = 1.0 + SheetStep * static_cast<double>(i);
        records[static_cast<std::size_t>(i)].elements[element.id] = element;
        records[static_cast<std::size_t>(i)].elementIds.push_back(element.id);
    }
    const auto group = [&] {
        std::vector<modeling::ThicknessGroup> groups;
        modeling::buildThicknessGroups(records, modeling::ApproachConstant, true, false, groups);
        modeling::mergeThicknessGroups(records, groups);
        if (groups.size() != static_cast<std::size_t>(count)) {
            throw std::runtime_error("sheets of distinct thicknesses joined");
        }
    };
    return figures::meanSecondsOf(figures::runsToMatch(count, Sheets), group);
}

// Two plates side by side, each with rows of sheet faces inside it, of n and of 10 n faces, each
// face meshed by one quadrilateral: one automatic assignment gives the faces of one plate their
// measured thickness (the face pairs found, every face measured, grouped into one section and
// assigned). One host holds both, so that the two sizes are timed pair by pair, in turn.
class PlatesOfSheetFaces {
  public:
    static constexpr std::int64_t FacesPerRow = 100;
    static constexpr double FaceSize = 1.0;

    PlatesOfSheetFaces() {
        double y = 0.0;
        for (const std::int64_t faces : {Sheets, figures::growthFactor * Sheets}) {
            y += add(faces, y) + PlateWidth;
        }
    }

    // The seconds of one assignment of the plate of `faces` faces, undone again outside the time.
    double secondsAt(std::int64_t faces) {
        modeling::DataBunch bundle;
        bundle.setValue(host::thicknesskey::AssignData, requests_.at(faces));
        Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
        const double seconds = figures::secondsOf([&] {
            result = testsupport::runCommand(bench_, host::commandname::thickness::AutoAssign, bundle);
        });
        if (!result.isOk() || !bench_.undo()) {
            throw std::runtime_error("the plate's faces were not assigned");
        }
        return seconds;
    }

    // The mean seconds of as many assignments of the plate of `faces` faces as do the work of one
    // of the larger plate.
    double meanSecondsAt(std::int64_t faces) {
        return figures::meanOf(figures::runsToMatch(faces, Sheets), [&] { return secondsAt(faces); });
    }

  private:
    // Adds the plate of `faces` faces at `y` and answers its width.
    double add(std::int64_t faces, double y) {
        const std::int64_t rows = (faces + FacesPerRow - 1) / FacesPerRow;
        const double length = FaceSize * static_cast<double>(FacesPerRow);
        const double width = 2.0 * FaceSize * static_cast<double>(rows);
        const auto plate =
            bench_.addPlate("Plate", {length, width, PlateThickness}, {0, y, -PlateThickness / 2});
        modeling::AutoAssignData& request = requests_[faces];
        request.solids = listOf({plate.bodyRef()});
        host::EntityReferenceSequence sheets;
        for (std::int64_t row = 0; row < rows; ++row) {
            const auto strip =
                bench_.addStrip("Mid", {length, FaceSize}, static_cast<std::uint32_t>(FacesPerRow),
                                {0, y + 2.0 * FaceSize * static_cast<double>(row) + FaceSize / 2, 0});
            for (std::uint32_t face = 1; face <= static_cast<std::uint32_t>(FacesPerRow); ++face) {
                bench_.meshQuads(strip, face, 1, 1);
            }
            sheets.push_back(strip.bodyRef());
        }
        request.name = u"Plate shell";
        request.midSurfaces = host::EntConvert::toEntRefList(sheets);
        request.maxThickness = {PlateLength, host::UnitCode::Length};
        request.tolerance = {SheetStep, host::UnitCode::Length};
        request.approach = modeling::ApproachAuto;
        return width;
    }

    static modeling::EntityListPointer listOf(std::initializer_list<host::EntityReference> references) {
        return host::EntConvert::toEntRefList(host::EntityReferenceSequence(references));
    }

    host::Workbench bench_;
    std::map<std::int64_t, modeling::AutoAssignData> requests_;
};

// Two plates side by side, each with a mid face inside it of about n and of 10 n nodes, each face's
// record bound to its mesh: one host holds both.
class MeasuredFaces {
  public:
    MeasuredFaces() {
        for (const std::int64_t nodes : {Nodes, figures::growthFactor * Nodes}) {
            add(nodes, static_cast<double>(records_.size()) * 2.0 * PlateLength);
        }
        request_.maxThickness = {PlateLength, host::UnitCode::Length};
        request_.tolerance = {SheetStep, host::UnitCode::Length};
        request_.approach = modeling::ApproachVariable;
    }

    double secondsAt(std::int64_t nodes) {
        const modeling::AutoThickData& bound = records_.at(nodes);
        const auto measure = [&] {
            modeling::AutoThickData record = bound;
            std::int32_t warnings = 0;
            Zyn::ZynResult_22_3 outcome;
            if (!thickness::measureFacePair(record, request_, warnings, outcome)) {
                throw std::runtime_error("the face was not measured");
            }
        };
        return figures::meanSecondsOf(figures::runsToMatch(nodes, Nodes), measure);
    }

  private:
    void add(std::int64_t nodes, double x) {
        const auto side = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(nodes))) - 1;
        const auto plate = bench_.addPlate("Plate", {PlateLength, PlateWidth, PlateThickness}, {x, 0, -1});
        const auto mid = bench_.addSheet("Mid", {PlateLength, PlateWidth}, {x, 0, 0});
        bench_.meshQuads(mid, testsupport::topFaceIndex(mid), side, side);
        modeling::AutoThickData& record = records_[nodes];
        record.geometryReference = mid.topFace();
        record.intLists[0].push_back(host::topologyIdOf(plate.topFace()));
        record.intLists[1].push_back(host::topologyIdOf(plate.bottomFace()));
        if (!record.readMesh() || !record.buildInverseRelationship()) {
            throw std::runtime_error("the mid face has no mesh");
        }
    }

    host::Workbench bench_;
    std::map<std::int64_t, modeling::AutoThickData> records_;
    modeling::SemiAutoAssignData request_;
};

// Seconds to write a field of n elements of one mesh body and take a tenth of them out again.
double pruning(std::int64_t count) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {PlateLength, PlateWidth, PlateThickness});
    host::MeshBodyObject* mesh = bench.meshQuads(plate, testsupport::topFaceIndex(plate), 1, 1);
    const auto meshBody = host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionDataInterface> region;
    bench.act([&] {
        region.narrowFrom(host::ServiceHelper::getEOMObjectFactory()
                              ->createObject(icu::UnicodeString(host::objectclass::DiscreteRegion), {},
                                             host::ServiceHelper::getCurrentModel())
                              .target(),
                          false);
    });
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes(static_cast<std::size_t>(count), 0);
    modeling::MeshBodyIdMap leaving;
    auto& listed = leaving[meshBody];
    for (std::int64_t i = 0; i < count; ++i) {
        ids.push_back(i + 1);
        values.push_back(1.0);
        if (i % PrunedShare == 0) {
            listed.push_back(static_cast<std::uint64_t>(i + 1));
        }
    }
    Zyn::EOM::MeshBodySequence bodies;
    bodies.push_back(meshBody);
    using Array64 = Zyn::DynamicArray::ArrayPtr1<std::int64_t>;
    const auto prune = [&] {
        (void)region->writeData(1, Array64::overSequence(ids),
                                Zyn::DynamicArray::ArrayPtr1<double>::overSequence(values),
                                Array64::overSequence(meshes), bodies, false);
        thickness::pruneDiscreteRegions(leaving);
    };
    double seconds = 0.0;
    bench.act([&] { seconds = figures::meanSecondsOf(figures::runsToMatch(count, FieldElements), prune); });
    return seconds;
}

}  // namespace

int main() {
    bool ok = true;
    {
        PlatesOfSheetFaces plates;
        ok &= report("automatic assignment of face pairs, growth from 1k to 10k",
                     figures::growth(Sheets, [&](std::int64_t n) { return plates.meanSecondsAt(n); }),
                     Tenfold, "x");
    }
    ok &= report("grouping of measured sheets into sections, growth from 1k to 10k",
                 figures::growth(Sheets, grouping), Tenfold, "x");
    ok &= report("pruning a field of elements by a tenth, growth from 100k to 1M",
                 figures::growth(FieldElements, pruning), Tenfold, "x");
    // One host at a time: the faces' host starts once the fields' hosts have ended.
    MeasuredFaces faces;
    ok &= report("face-pair measurement of a mid face, growth from 10k to 100k nodes",
                 figures::growth(Nodes, [&](std::int64_t n) { return faces.secondsAt(n); }), Tenfold, "x");
    return ok ? 0 : 1;
}
