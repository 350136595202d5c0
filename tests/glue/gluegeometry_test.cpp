// The host's glue geometry: which objects of a list touch within the pair tolerance, and the glue
// representation of a pair within the patch tolerance, for bodies and for meshes that stand for no
// body; the facet tree the meshes are searched with; and the tolerances a glue's modify takes.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/connections/gluecalculation.h"
#include "host/api/loads/regions.h"
#include "host/api/parts/glueentities.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/proximity.h"
#include "host/mesh/facetproximity.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/structuredmesher.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using Zyn::EOM::GlueSide;

constexpr double Side = 10.0;
constexpr std::uint32_t Cells = 4;

host::PersistentObjectSequence objectsOf(const std::vector<host::ModelObject*>& objects) {
    host::PersistentObjectSequence sequence;
    for (host::ModelObject* object : objects) {
        sequence.push_back(host::pointerTo<Zyn::EOM::IPersistentObjectInterface>(object));
    }
    return sequence;
}

std::vector<host::GlueDetectionResult> pairsOf(const std::vector<host::ModelObject*>& objects,
                                               double tolerance) {
    std::vector<host::GlueDetectionResult> pairs;
    EXPECT_TRUE(
        host::GlueCalculationHelper().DetectGlue(objectsOf(objects), SettedFloatValue(tolerance, 0), pairs));
    return pairs;
}

// A mesh of its own (made of no body) under the part.
host::MeshBodyObject& addMeshOfItsOwn(host::Workbench& bench, const host::BenchPart& part, host::Mesh mesh) {
    host::MeshBodyObject* made = nullptr;
    bench.act([&] {
        made = &host::MeshBodyObject::add(bench.model(), std::move(mesh), u"Imported", nullptr, part.partId);
    });
    return *made;
}

// A shell mesh of its own over a square at height z.
host::MeshBodyObject& meshOfItsOwn(host::Workbench& bench, const host::BenchPart& part, double z,
                                   std::int32_t firstId) {
    const auto square = host::ShapeBuilder::sheet({Side, Side}, {0, 0, z});
    return addMeshOfItsOwn(bench, part,
                           host::StructuredMesher::quads(*square, 1, Cells, Cells, {firstId, firstId}));
}

// Hexahedra filling a cube of the side at `corner`.
host::Mesh cubeOfHexes(const Zyn::ZynDouble3DPoint& corner, std::int32_t firstId) {
    const auto cube = host::ShapeBuilder::block({Side, Side, Side}, corner);
    return host::StructuredMesher::hexes(*cube, Cells, Cells, Cells, {firstId, firstId});
}

TEST(GlueGeometry, TouchingBodiesPairUpAndOnlyThoseSharingAnAreaGetAPatch) {
    host::Workbench bench;
    const auto assembly = bench.addSubAssembly("Asm-1");
    const auto a = bench.addBlockIn("A", {Side, Side, Side}, assembly);
    const auto b = bench.addBlockIn("B", {Side, Side, Side}, assembly, {Side, 0, 0});
    const auto edge = bench.addBlockIn("E", {Side, Side, Side}, assembly, {2 * Side, Side, 0});
    const auto far = bench.addBlockIn("F", {Side, Side, Side}, assembly, {0, 5 * Side, 0});
    const auto pairs = pairsOf({a.body, b.body, edge.body, far.body}, 0.01);
    ASSERT_EQ(pairs.size(), 2U);
    EXPECT_TRUE(pairs[0].touching);
    EXPECT_EQ(host::modelObjectOf(pairs[0].firstObject), a.body);
    EXPECT_EQ(host::modelObjectOf(pairs[0].secondObject), b.body);
    EXPECT_EQ(host::modelObjectOf(pairs[1].secondObject), edge.body);

    bench.act([&] {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> rep;
        ASSERT_EQ(host::GlueCalculationHelper().GetGluePatch(pairs[0], SettedFloatValue(0.05, 0), rep),
                  host::gluepatch::Made);
        ASSERT_TRUE(rep);
        EXPECT_TRUE(rep->isRegionSide(GlueSide::First));
        EXPECT_EQ(host::modelObjectOf(rep->getObject(GlueSide::Second)), b.body);
        EXPECT_EQ(rep->getApplicationRegion(GlueSide::First)->getEntities().size(), 1U);
        // The glue's object lies under the instance that holds both blocks.
        EXPECT_EQ(host::modelObjectOf(rep->getOwner()->getParent())->id(), assembly.instanceId);
        // Meeting along an edge only, and with the least tolerance too, there is nothing to glue.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> none;
        EXPECT_EQ(host::GlueCalculationHelper().GetGluePatch(pairs[1], SettedFloatValue(0.05, 0), none),
                  host::gluepatch::NoContact);
        EXPECT_EQ(host::GlueCalculationHelper().GetGluePatch(pairs[1], SettedFloatValue(-0.1, 0), none),
                  host::gluepatch::NoContact);
        EXPECT_FALSE(none);
    });
}

TEST(GlueGeometry, AToleranceThatIsNoNumberOrBelowZeroFindsNothing) {
    host::Workbench bench;
    const auto a = bench.addBlock("A", {Side, Side, Side});
    const auto b = bench.addBlock("B", {Side, Side, Side}, {Side, 0, 0});
    for (const double tolerance : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        std::vector<host::GlueDetectionResult> pairs;
        EXPECT_FALSE(host::GlueCalculationHelper().DetectGlue(objectsOf({a.body, b.body}),
                                                              SettedFloatValue(tolerance, 0), pairs));
        EXPECT_TRUE(pairs.empty());
    }
}

TEST(GlueGeometry, MeshesOfTheirOwnPairUpByTheirFacetsAcrossAGapWithinTheTolerance) {
    host::Workbench bench;
    const auto part = bench.addPlate("Holder", {Side, Side, 1}, {0, 0, -5 * Side});
    constexpr std::int32_t SecondIds = 1000;
    constexpr std::int32_t FarIds = 2000;
    auto& lower = meshOfItsOwn(bench, part, 0.0, 1);
    auto& upper = meshOfItsOwn(bench, part, 0.001, SecondIds);
    auto& far = meshOfItsOwn(bench, part, Side, FarIds);
    const auto pairs = pairsOf({&lower, &upper, &far}, 0.01);
    ASSERT_EQ(pairs.size(), 1U);
    EXPECT_FALSE(pairs[0].touching);
    EXPECT_NEAR(pairs[0].distance, 0.001, 1e-9);

    bench.act([&] {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> rep;
        ASSERT_EQ(host::GlueCalculationHelper().GetGluePatch(pairs[0], SettedFloatValue(0.01, 0), rep),
                  host::gluepatch::Made);
        EXPECT_FALSE(rep->isRegionSide(GlueSide::First));
        EXPECT_TRUE(rep->isSidePresent(GlueSide::Second));
        EXPECT_EQ(host::modelObjectOf(rep->getObject(GlueSide::First)), &lower);
        EXPECT_FALSE(rep->hasOptionalObject(GlueSide::First, 1));
    });

    const auto contact = host::findFacetContact(*lower.mesh(), *upper.mesh(), 0.01);
    EXPECT_EQ(contact.ofFirst.size(), Cells * Cells);
    EXPECT_EQ(contact.ofSecond.size(), Cells * Cells);
    EXPECT_TRUE(host::findFacetContact(*lower.mesh(), *far.mesh(), 0.01).empty());
}

// A solid mesh of its own on a block lies against the block's top face; a second one beside it lies
// against the first, and lies side by side with the block's top face, meeting the block along an
// edge only. The pairs follow the positions in the list, the first object the one listed first.
TEST(GlueGeometry, SolidMeshesOfTheirOwnPairWithTheBodyTheyLieOnAndWithEachOther) {
    host::Workbench bench;
    const auto assembly = bench.addSubAssembly("Asm-1");
    const auto block = bench.addBlockIn("A", {Side, Side, Side}, assembly);
    const auto holder = bench.addBlockIn("Holder", {Side, Side, Side}, assembly, {0, 5 * Side, 0});
    constexpr std::int32_t SecondIds = 1000;
    auto& upper = addMeshOfItsOwn(bench, holder, cubeOfHexes({0, 0, Side}, 1));
    auto& beside = addMeshOfItsOwn(bench, holder, cubeOfHexes({Side, 0, Side}, SecondIds));
    const auto pairs = pairsOf({&beside, block.body, &upper}, 0.01);
    ASSERT_EQ(pairs.size(), 2U);
    EXPECT_EQ(host::modelObjectOf(pairs[0].firstObject), &beside);
    EXPECT_EQ(host::modelObjectOf(pairs[0].secondObject), &upper);
    EXPECT_EQ(host::modelObjectOf(pairs[1].firstObject), block.body);
    EXPECT_EQ(host::modelObjectOf(pairs[1].secondObject), &upper);
    EXPECT_TRUE(pairs[0].touching && pairs[1].touching);

    bench.act([&] {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> meshes;
        ASSERT_EQ(host::GlueCalculationHelper().GetGluePatch(pairs[0], SettedFloatValue(0.05, 0), meshes),
                  host::gluepatch::Made);
        EXPECT_FALSE(meshes->isRegionSide(GlueSide::First));
        EXPECT_FALSE(meshes->isRegionSide(GlueSide::Second));
        // The body's side is the region of its one face in contact, the top; the mesh's side has none.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> onBody;
        ASSERT_EQ(host::GlueCalculationHelper().GetGluePatch(pairs[1], SettedFloatValue(0.05, 0), onBody),
                  host::gluepatch::Made);
        ASSERT_TRUE(onBody->isRegionSide(GlueSide::First));
        const auto faces = onBody->getApplicationRegion(GlueSide::First)->getEntities();
        ASSERT_EQ(faces.size(), 1U);
        EXPECT_EQ(faces[0], block.topFace());
        EXPECT_FALSE(onBody->isRegionSide(GlueSide::Second));
        EXPECT_EQ(host::modelObjectOf(onBody->getObject(GlueSide::Second)), &upper);
    });
}

TEST(GlueGeometry, TheFacetTreeFindsTheFacetsABoxReaches) {
    const auto square = host::ShapeBuilder::sheet({Side, Side});
    const auto mesh = host::StructuredMesher::quads(*square, 1, Cells, Cells);
    const host::FacetTree tree(host::FacetSet::ofMesh(mesh));
    EXPECT_EQ(tree.facetCount(), Cells * Cells);
    // A point in the middle of the first cell reaches it alone; grown to the cell's size, its
    // neighbours too.
    const double cell = Side / Cells;
    const host::Box3 middle = host::Box3::of({cell / 2, cell / 2, 0}, {cell / 2, cell / 2, 0});
    EXPECT_EQ(tree.overlapping(middle, 0.0).size(), 1U);
    EXPECT_EQ(tree.overlapping(middle, cell).size(), 4U);
    EXPECT_TRUE(tree.overlapping(host::Box3::of({0, 0, 1}, {Side, Side, 2}), 0.1).empty());
    // A solid mesh's surface is its outer sides: those two hexahedra share are left out.
    const host::FacetSet cube = host::FacetSet::ofMesh(cubeOfHexes({}, 1));
    constexpr std::size_t CubeSides = 6;
    EXPECT_EQ(cube.size(), CubeSides * Cells * Cells);
    EXPECT_TRUE(cube.outward(0));
}

}  // namespace
