/*
 * Checks Mesh by itself, with no model around it: building it from plain arrays, looking items up
 * by id and by index, the geometry it computes and the arrays its constructor refuses. Every test
 * but the one of the empty mesh starts from the same small sample, extended or spoiled where
 * needed. Ids are the numbers callers give; indexes are positions in the arrays, counted from
 * zero, and connectivity is written in indexes.
 */
#include <gtest/gtest.h>

#include "host/api/mesh/mesh.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

// Two quads side by side and a triangle on the right one's far edge; node ids with gaps.
Mesh::Arrays smallArrays() {
    Mesh::Arrays a;
    a.nodeIds = {10, 20, 30, 40, 50, 60, 70};
    a.coordinates = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0, 3, 0.5, 0};
    a.elementIds = {5, 6, 9};
    a.shapes = {ElementShape::Quad4, ElementShape::Quad4, ElementShape::Tri3};
    // Four, four and three entries in the order of the shapes: the triangle's 2, 6, 5 are nodes
    // 30, 70 and 60. The corners run counterclockwise seen from +z, which the normals expected
    // below depend on.
    a.connectivity = {0, 1, 4, 3, 1, 2, 5, 4, 2, 6, 5};
    // The first number is the element's index, the last the face it lies on. Faces count from 1,
    // so 0 is refused.
    a.facets = {{0, 0, 1}, {1, 0, 1}, {2, 0, 2}};
    return a;
}

TEST(Mesh, IndexesAnswerByIdAndByNode) {
    const Mesh mesh(smallArrays());
    EXPECT_EQ(mesh.nodeCount(), 7U);
    EXPECT_EQ(mesh.elementCount(), 3U);
    EXPECT_EQ(mesh.dimension(), 2);
    EXPECT_EQ(mesh.nodeIndex(30), 2U);
    EXPECT_FALSE(mesh.nodeIndex(35).has_value());
    EXPECT_EQ(mesh.elementIndex(9), 2U);
    EXPECT_FALSE(mesh.elementIndex(7).has_value());
    EXPECT_EQ(mesh.nodeLocationById(70), (Zyn::ZynDouble3DPoint{3, 0.5, 0}));
    EXPECT_EQ(mesh.elementNodeIds(1), (std::vector<NodeId>{20, 30, 60, 50}));
    // One past the highest id in use; gaps such as 11 to 19 are not filled.
    EXPECT_EQ(mesh.nextFreeNodeId(), 71);
    EXPECT_EQ(mesh.nextFreeElementId(), 10);

    const std::pair<NodeId, std::vector<std::uint32_t>> atNode[] = {
        {10, {0}}, {20, {0, 1}}, {30, {1, 2}}, {60, {1, 2}}, {70, {2}}};
    for (const auto& [id, elements] : atNode) {
        const auto found = mesh.elementsAtNode(*mesh.nodeIndex(id));
        EXPECT_EQ(std::vector<std::uint32_t>(found.begin(), found.end()), elements) << id;
    }
    const auto onFace1 = mesh.elementsOfFace(1);
    EXPECT_EQ(std::vector<std::uint32_t>(onFace1.begin(), onFace1.end()), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_TRUE(mesh.elementsOfFace(3).empty());
    EXPECT_EQ(mesh.facesOfElement(2).size(), 1U);
    EXPECT_EQ(mesh.facesOfElement(2)[0], 2U);
    EXPECT_EQ(mesh.bounds(), Box3::of({0, 0, 0}, {3, 1, 0}));
}

TEST(Mesh, CentroidsAndNormals) {
    const Mesh mesh(smallArrays());
    EXPECT_EQ(mesh.centroid(0), (Zyn::ZynDouble3DPoint{0.5, 0.5, 0}));
    EXPECT_TRUE(mesh.normal(0).isNear({0, 0, 1}, 1e-12));
    EXPECT_TRUE(mesh.normal(2).isNear({0, 0, 1}, 1e-12));
    EXPECT_TRUE(mesh.nodeNormal(required(mesh.nodeIndex(30))).isNear({0, 0, 1}, 1e-12));
}

TEST(Mesh, FreeNodesAreNotConnected) {
    auto a = smallArrays();
    a.nodeIds.push_back(80);
    a.coordinates.insert(a.coordinates.end(), {9, 9, 9});
    const Mesh mesh(std::move(a));
    // The added node has index 7, which no connectivity entry names. With no element to give a
    // direction its normal is exactly zero, hence the tolerance of 0.
    EXPECT_FALSE(mesh.isConnectedNode(7));
    EXPECT_TRUE(mesh.isConnectedNode(0));
    EXPECT_TRUE(mesh.nodeNormal(7).isNear({}, 0));
}

TEST(Mesh, FaultyArraysAreRefused) {
    // Each entry breaks one rule in arrays that are otherwise valid, so the exception comes from
    // that fault alone. Index 7 is one past the last node, element 3 one past the last element.
    const std::pair<const char*, void (*)(Mesh::Arrays&)> faults[] = {
        {"a node id used twice", [](Mesh::Arrays& a) { a.nodeIds[3] = 20; }},
        {"an element id used twice", [](Mesh::Arrays& a) { a.elementIds[2] = 5; }},
        {"a node id of zero", [](Mesh::Arrays& a) { a.nodeIds[0] = 0; }},
        {"a negative element id", [](Mesh::Arrays& a) { a.elementIds[0] = -1; }},
        {"a missing coordinate", [](Mesh::Arrays& a) { a.coordinates.pop_back(); }},
        {"a missing shape", [](Mesh::Arrays& a) { a.shapes.pop_back(); }},
        {"a short connectivity", [](Mesh::Arrays& a) { a.connectivity.pop_back(); }},
        {"a node index out of range", [](Mesh::Arrays& a) { a.connectivity[0] = 7; }},
        {"a facet of no element", [](Mesh::Arrays& a) { a.facets[2].element = 3; }},
        {"a facet of no face", [](Mesh::Arrays& a) { a.facets[0].face = 0; }},
    };
    for (const auto& [name, spoil] : faults) {
        auto a = smallArrays();
        spoil(a);
        EXPECT_THROW(Mesh{std::move(a)}, std::invalid_argument) << name;
    }
}

TEST(Mesh, AnEmptyMeshHasNoIds) {
    const Mesh mesh;
    EXPECT_TRUE(mesh.isEmpty());
    EXPECT_EQ(mesh.nextFreeNodeId(), 1);
    EXPECT_EQ(mesh.nextFreeElementId(), 1);
    EXPECT_TRUE(mesh.elementsAtNode(0).empty());
    EXPECT_TRUE(mesh.bounds().isEmpty());
}

}  // namespace
}  // namespace host
