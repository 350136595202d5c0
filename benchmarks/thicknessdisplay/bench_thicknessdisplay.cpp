// Figures of the thickness display: the contour of a large shell mesh and the solid slab of a finely
// tessellated face, each a tenfold growth, and the averaged node normals of a large mesh, a linear one.

#include <cmath>
#include <cstdint>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/attributeassigning.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/properties/propertyobjects.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/faceslab.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "tests/support/plates.h"

namespace {

using figures::report;
namespace modeling = drovek::vorla::plugin::modeling;
namespace cae = Zyn::PersistenceFW::CAEData;

// The smaller sizes of the figures; each repeats its work, every run from cold caches, as often as
// makes the work of one run at ten times the size (`figures::runsToMatch`).
constexpr std::int64_t Nodes = 25'000;
constexpr std::int64_t Triangles = 5'000;
constexpr std::int64_t Elements = 100'000;

// The side of a square grid of about `cells` cells.
std::uint32_t gridSide(std::int64_t cells) {
    return static_cast<std::uint32_t>(std::lround(std::sqrt(static_cast<double>(cells))));
}

// Seconds a thickness contour of a grid of about `elements` quadrilaterals takes, its face assigned
// a shell section of one thickness and a second section on half its elements.
double contour(std::int64_t elements) {
    host::Workbench bench;
    const std::uint32_t side = gridSide(elements);
    const auto plate = bench.addPlate("Plate", {1, 1, 1});
    host::MeshBodyObject* body = bench.meshQuads(plate, testsupport::topFaceIndex(plate), side, side);
    bench.act([&] {
        auto entity = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::ShellSectionProperty), u"Shell", {}, false);
        auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(entity));
        dynamic_cast<host::ShellSectionObject&>(*link->modelObject()).setConstant({2.0, 1}, {0.0, 1});
        Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface> section;
        section.narrowFrom(entity.target(), false);
        host::URAssignRecords records;
        host::IGeometrySequence faces;
        faces.push_back(host::GeomTopo(plate.topFace()));
        host::AttributeAssigning::instance().assign(section, faces, false, records);
    });
    host::AutoThicknessHelper::setShowThicknessType(static_cast<std::int32_t>(modeling::ShowType::Thickness));
    const host::FEMeshPointer mesh(static_cast<cae::IFEMeshInterface*>(body));
    Zyn::ZynSequence<std::uint64_t> ids;
    mesh->getElementIds(ids, true);
    modeling::MeshElementIdMap input;
    input[mesh] = ids;
    modeling::ThicknessDisplay display;
    display.setMeshElements(input);
    const modeling::ValueRange shown{3.0, 1.0, 0.0, 0.0};
    // The first contour maps the memory its lists take; the figure is the work, timed on the second.
    modeling::ValueRange range = shown;
    display.showThickness(range, false);
    return figures::meanSecondsOf(figures::runsToMatch(elements, Elements), [&] {
        range = shown;
        display.showThickness(range, false);
    });
}

// Seconds the averaged node normals of a grid of about `nodes` nodes take.
double nodeNormals(std::int64_t nodes) {
    host::Workbench bench;
    const std::uint32_t side = gridSide(nodes) - 1;
    const auto plate = bench.addPlate("Plate", {1, 1, 1});
    host::MeshBodyObject* body = bench.meshQuads(plate, testsupport::topFaceIndex(plate), side, side);
    // Each run builds the normals of a record of its own, read from the mesh before it is timed.
    return figures::meanOf(figures::runsToMatch(nodes, Nodes), [&] {
        modeling::AutoThickData record;
        record.mesh = host::FEMeshPointer(static_cast<cae::IFEMeshInterface*>(body));
        record.readMesh();
        return figures::secondsOf([&] { record.buildInverseRelationship(); });
    });
}

// A face of about `triangles` triangles: a grid of squares cut along one diagonal.
modeling::FaceTessellation triangulatedFace(std::int64_t triangles) {
    const std::uint32_t side = gridSide(triangles / 2);
    modeling::FaceTessellation face;
    for (std::uint32_t j = 0; j <= side; ++j) {
        for (std::uint32_t i = 0; i <= side; ++i) {
            face.positions.push_back({static_cast<float>(i), static_cast<float>(j), 0.0F});
        }
    }
    face.normals = {{0.0F, 0.0F, 1.0F}};
    const auto at = [side](std::uint32_t i, std::uint32_t j) {
        return static_cast<std::int32_t>((j * (side + 1)) + i);
    };
    for (std::uint32_t j = 0; j < side; ++j) {
        for (std::uint32_t i = 0; i < side; ++i) {
            face.triangles.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), 0, 0, 0});
            face.triangles.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1), 0, 0, 0});
        }
    }
    return face;
}

// Seconds the slab of a face of about `triangles` triangles takes, edge uses counted first.
double faceSlab(std::int64_t triangles) {
    const modeling::FaceTessellation face = triangulatedFace(triangles);
    return figures::meanSecondsOf(figures::runsToMatch(triangles, Triangles), [&] {
        modeling::EdgeUses edges;
        edges.countTriangles(face.triangles);
        modeling::SlabGeometry slab;
        modeling::appendFaceSlab(face, edges, 2.0, 0.5, 0, slab);
    });
}

}  // namespace

int main() {
    bool ok = true;
    ok &= report("thickness display: contour of quadrilaterals, 1M elements / 100k",
                 figures::growth(Elements, contour), figures::tenfoldGrowth, "x");
    // A node's normal asks the mesh for the elements around the node, and each of them for its nodes
    // and their places, which the display keeps by id: work that grows with n and looks each item
    // up. What it reads of a mesh of 25k nodes (a few MiB) stays in the last-level cache that other
    // programs share, and that of 250k nodes (some tens of MiB) does not, so how busy the machine is
    // decides more than the tenth that a tenfold growth leaves for caches.
    ok &= report("thickness display: averaged node normals, 250k nodes / 25k",
                 figures::growth(Nodes, nodeNormals), figures::linearGrowth, "x");
    ok &= report("thickness display: solid slab of one face, 50k triangles / 5k",
                 figures::growth(Triangles, faceSlab), figures::tenfoldGrowth, "x");
    return ok ? 0 : 1;
}
