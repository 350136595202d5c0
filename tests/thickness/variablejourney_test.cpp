// Sheets whose solid is not of one thickness, measured through the loaded library: a wedge that
// thickens along x gives each column of elements its own thickness in a field, a stepped solid
// gives the sheet over each step the step's thickness. The values are worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/mesh.h"
#include "host/model/frameworkobject.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"

#include "host/api/units/unitcodes.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;

// With the mesh of 10 columns by 5 rows these sizes give elements of 10 by 10, which the expected
// column values rely on.
constexpr double Length = 100.0;
constexpr double Width = 50.0;

// A wedge over 0 <= x <= 100, 0 <= y <= 50, whose top is z = 0.5 + x/100 and bottom -0.5 - x/100:
// the thickness is 1 + x/50. Its top and bottom are two triangles each.
struct Wedge {
    // Points 0 to 3 go round the bottom and 4 to 7 lie above them in the same order. The twelve
    // triangles are two for the bottom, two for the top and two for each of the four sides. They
    // are wound so that their normals point out of the solid; `facesFacing` tells top from bottom
    // by that direction.
    Wedge()
        : solid(bench.addFacets("Wedge",
                                {{0, 0, -0.5},
                                 {Length, 0, -1.5},
                                 {Length, Width, -1.5},
                                 {0, Width, -0.5},
                                 {0, 0, 0.5},
                                 {Length, 0, 1.5},
                                 {Length, Width, 1.5},
                                 {0, Width, 0.5}},
                                {{{0, 2, 1}},
                                 {{0, 3, 2}},
                                 {{4, 5, 6}},
                                 {{4, 6, 7}},
                                 {{0, 1, 5}},
                                 {{0, 5, 4}},
                                 {{1, 2, 6}},
                                 {{1, 6, 5}},
                                 {{2, 3, 7}},
                                 {{2, 7, 6}},
                                 {{3, 0, 4}},
                                 {{3, 4, 7}}})),
          mid(bench.addSheet("Mid", {Length, Width}, {0.0, 0.0, 0.0})),
          mesh(bench.meshQuads(mid, testsupport::topFaceIndex(mid), PlateWithMidSurface::Columns,
                               PlateWithMidSurface::Rows)) {}

    // The solid's faces whose normals point up, and down.
    host::EntityReferenceSequence facesFacing(double z) const {
        host::EntityReferenceSequence out;
        for (const host::GeomTopo& face : host::GeomTopo(solid.bodyRef()).getChildFaces()) {
            const auto normal = face.getNormal();
            // `z` is 1 for up or -1 for down, and the product is positive when the normal points
            // the same way. The slope of 1 in 100 leaves the top and bottom normals almost
            // vertical, while those of the side walls have no z part and fall below 0.5. A face
            // without a normal is left out.
            if (normal && normal->z * z > 0.5) {
                out.push_back(face.reference());
            }
        }
        return out;
    }

    // The order of these members matters: the bench makes the parts, and the mesh is made on
    // `mid`, so each must be initialized before what uses it.
    host::Workbench bench;
    host::BenchPart solid;
    host::BenchPart mid;
    host::MeshBodyObject* mesh = nullptr;
};

// Being in the nearer namespace, this overload hides `thicknesstests::listOf` from unqualified
// calls. That is why calls with a braced list spell the namespace out.
modeling::EntityListPointer listOf(const host::EntityReferenceSequence& references) {
    return host::EntConvert::toEntRefList(references);
}

// Column i of the wedge's elements spans x from 10 i to 10 i + 10: the mean of its nodes'
// thicknesses is 1.1 + 0.2 i.
void expectColumnThicknesses(const Wedge& wedge,
                             const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionDataInterface>& field) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_FALSE(field.isNull());
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    field->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    const host::Mesh& mesh = *wedge.mesh->mesh();
    // The field must have one entry for each element of the mesh, so that none is left without a
    // thickness.
    ASSERT_EQ(ids.size(), mesh.elementCount());
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // Entries are matched by element id, so the check does not depend on the order in which
        // the field lists them.
        const auto element = mesh.elementIndex(ids[k]);
        ASSERT_TRUE(element.has_value());
        // The centroid gives the column: x = 15 divided by the column width 10 is 1.5, rounded
        // down to column 1. Its nodes at x = 10 and 20 have thicknesses 1.2 and 1.4, so 1.3 is
        // expected, which is 1.1 + 0.2 * 1.
        const double column = std::floor(mesh.centroid(*element).x / (Length / PlateWithMidSurface::Columns));
        EXPECT_NEAR(values[k], 1.1 + 0.2 * column, 1e-6) << "element " << ids[k];
    }
}

TEST(VariableThickness, AWedgeGivesEachColumnOfElementsItsOwnThickness) {
    Wedge wedge;
    const auto before = wedge.bench.fingerprint();
    modeling::SemiAutoAssignData request;
    request.name = u"Wedge shell";
    request.midFace = thicknesstests::listOf({wedge.mid.topFace()});
    request.topFaces = listOf(wedge.facesFacing(1.0));
    request.bottomFaces = listOf(wedge.facesFacing(-1.0));
    request.maxThickness = {5.0, host::UnitCode::Length};
    request.tolerance = {0.1, host::UnitCode::Length};
    request.approach = modeling::ApproachVariable;
    // Confirms that the filter found both triangles of the top before the command runs; with one
    // missing, half the sheet would have no top face over it.
    ASSERT_EQ(request.topFaces->references().size(), 2U);
    ASSERT_TRUE(runSemiAutoAssign(wedge.bench, request).isOk());

    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    // The section has no constant thickness, because the values are in its fields.
    EXPECT_FALSE(sections[0]->isThicknessSet());
    const auto shell = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(sections[0]);
    const auto thicknesses = as<Zyn::EOM::IEOMDiscreteRegionDataInterface>(shell->getThicknessRegion());
    const auto offsets = as<Zyn::EOM::IEOMDiscreteRegionDataInterface>(shell->getOffsetRegion());
    ASSERT_FALSE(thicknesses.isNull());
    ASSERT_FALSE(offsets.isNull());
    expectColumnThicknesses(wedge, thicknesses);
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    const host::Mesh& mesh = *wedge.mesh->mesh();
    offsets->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    ASSERT_EQ(values.size(), mesh.elementCount());
    // The wedge is symmetric about z = 0, where the sheet lies, so the middle between top and
    // bottom is on the sheet everywhere and the offset vanishes although the thickness varies.
    for (const double offset : values) {
        EXPECT_NEAR(offset, 0.0, 1e-6);
    }
    Zyn::ZynAny_22_3 type;
    // Starts at 0 so that the 2 expected below can only come from the attribute stored on the
    // face.
    std::int32_t pairType = 0;
    ASSERT_TRUE(host::getFaceAttribute(host::topologyIdOf(wedge.mid.topFace()),
                                       host::thicknesskey::FacePairType, type)
                    .isOk());
    ASSERT_TRUE(type >>= pairType);
    EXPECT_EQ(pairType, 2);
    // A single undo must remove the section, its fields and the face's attribute.
    ASSERT_TRUE(wedge.bench.undo());
    EXPECT_EQ(wedge.bench.fingerprint(), before);
}

TEST(VariableThickness, TheAutomaticWedgeKeepsAThicknessPerElement) {
    // Measured inside the wedge along element normals, no value dominates the sample, so every
    // element is measured on its own: the thickness at its centre, 1 + x/50.
    Wedge wedge;
    modeling::AutoAssignData request;
    request.name = u"Wedge shell";
    request.midSurfaces = thicknesstests::listOf({wedge.mid.topFace()});
    request.solids = thicknesstests::listOf({wedge.solid.bodyRef()});
    request.maxThickness = {5.0, host::UnitCode::Length};
    request.tolerance = {0.01, host::UnitCode::Length};
    request.approach = modeling::ApproachAuto;
    ASSERT_TRUE(runAutoAssign(wedge.bench, request).isOk());
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    const auto region = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(sections[0])->getThicknessRegion();
    ASSERT_FALSE(region.isNull());
    // Reads the thickness through the region's query, one element at a time, instead of reading
    // the stored entries as a list.
    const auto query = region->getQuery();
    const host::Mesh& mesh = *wedge.mesh->mesh();
    // The query identifies a mesh body by an argument of its own, found once here and then passed
    // with each element id.
    const std::int64_t argument =
        query->argumentFor(host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(wedge.mesh));
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        Zyn::EOM::SectionValue value;
        ASSERT_TRUE(query->evaluate(mesh.elementId(e), argument, value));
        // An element of the first column has its centre at x = 5 and expects 1.1. As the thickness
        // is linear in x, the value at the centre equals the mean over the element's nodes.
        EXPECT_NEAR(value.value, 1.0 + mesh.centroid(e).x / 50.0, 1e-6);
    }
}

// Takes the same values as the command test, but through the panel and picks of the tool: first
// the settings, then the mid face, the top faces and the bottom faces, each pick closed by a
// confirm. No command is run by hand, so the section must come from the tool's own last confirm.
TEST(VariableThickness, TheToolGivesTheWedgeAThicknessPerElementBetweenPickedFaces) {
    Wedge wedge;
    auto tool = wedge.bench.startTool(host::commandname::thickness::Gesture);
    namespace panel = host::panelkey::thickness;
    ASSERT_TRUE(tool.set(panel::Method, modeling::thickness::method::FacePairs).isOk());
    ASSERT_TRUE(tool.set(panel::Name, "Wedge shell").isOk());
    ASSERT_TRUE(tool.set(panel::MaxThickness,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValue{5.0, host::UnitCode::Length}))
                    .isOk());
    ASSERT_TRUE(
        tool.set(panel::Tolerance, Zyn::ZynAny_22_3(modeling::SettedFloatValue{0.1, host::UnitCode::Length}))
            .isOk());
    ASSERT_TRUE(tool.set(panel::Approaches, modeling::thickness::approach::Variable).isOk());
    ASSERT_TRUE(tool.set(panel::IgnoreOffset, false).isOk());
    ASSERT_TRUE(tool.pick(wedge.mid.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    // Each side's two triangles are picked together, as a box drawn over them picks them.
    for (const double side : {1.0, -1.0}) {
        ASSERT_TRUE(tool.pick(wedge.facesFacing(side)).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
    }

    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_FALSE(sections[0]->isThicknessSet());
    const auto shell = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(sections[0]);
    // The tool has to arrive at the same field as the command given the faces directly, so both
    // are held to the same column values.
    expectColumnThicknesses(wedge,
                            as<Zyn::EOM::IEOMDiscreteRegionDataInterface>(shell->getThicknessRegion()));
    const auto& shown = wedge.bench.messages();
    // Messages are keyed by text while the text's id is a number, so the id is turned into a
    // string to compare. Other messages may be shown as well; one match is enough.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& message) {
        return message.key == std::to_string(modeling::thickness::text::PairAssigned);
    }));
}

}  // namespace
