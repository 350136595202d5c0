// What the host hands the thickness display: the finite-element view of a mesh with its node to
// element relation, the element colouring, the face and body colour maps with their reset, the
// kernel's topology ids and indexed tessellation, and previews whose parts stay readable.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/elementquality.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomsession.h"
#include "host/api/geometry/geomtopo.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// Gives the mesh body as the finite-element interface that the services below take.
host::FEMeshPointer feMeshOf(host::MeshBodyObject* body) {
    return host::FEMeshPointer(static_cast<cae::IFEMeshInterface*>(body));
}

// The contour belongs to the one display state of the process, so it shows what the services
// painted without being handed to them.
host::ContourView& contour() {
    return host::DisplayState::instance().contour();
}

std::uint32_t faceIndexOf(const host::EntityReference& face) {
    const auto key = host::topoKeyOf(face);
    return key ? key->id.index : 0;
}

// A colour map of one band from the given colour to red.
Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> oneBandMap(Zyn::ZynFloat3DPoint from) {
    // The manager comes from the host's services, so a workbench has to exist before this helper
    // is called.
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager(
        host::ServiceHelper::getDisplayDataManager());
    Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> map;
    manager->createColorDataMap({{0.0F, 1.0F, from, {1, 0, 0}}}, {}, {}, {}, 1, map);
    return map;
}

TEST(ThicknessHostShare, MeshViewListsRecordsAndRelatesNodesToElements) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    host::MeshBodyObject* body = bench.meshQuads(plate, faceIndexOf(plate.topFace()), 2, 2);
    const host::FEMeshPointer mesh = feMeshOf(body);

    cae::MeshDataQuery query;
    // The kind selects what is read and has to be set first; the query with its default kind is
    // refused further down.
    query.kind = cae::MeshDataQuery::ElementsAndNodes;
    ASSERT_TRUE(mesh->queryData(query, 0).isOk());
    ASSERT_EQ(query.elementRecords.size(), 4U);
    EXPECT_EQ(query.elementRecords[1].shape, cae::QuadrilateralElement);
    EXPECT_EQ(query.elementRecords[1].nodeCount, 4U);
    // The place where the element's nodes start in the node list: the first element takes entries
    // 0 to 3, so the second starts at 4.
    EXPECT_EQ(query.elementRecords[1].connectivity, 4U);
    // Nodes are listed per element, 4 x 4 = 16, so shared nodes repeat. The grid has only 9
    // different ones.
    EXPECT_EQ(query.nodeIds.size(), 16U);
    EXPECT_EQ(query.nodeRecords.size(), 16U);
    cae::MeshDataQuery otherKind;
    EXPECT_FALSE(mesh->queryData(otherKind, 0).isOk());

    Zyn::ZynSequence<std::uint64_t> ids;
    mesh->getElementIds(ids, true);
    ASSERT_EQ(ids.size(), 4U);
    const auto element = mesh->getElement(ids[3]);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getElementNumber(), static_cast<std::int64_t>(ids[3]));
    EXPECT_FALSE(mesh->getElement(ids[3] + 100));
    // This id does not fit in 32 bits. Cut down it would become 0, so it must be looked up at full
    // width and not found.
    EXPECT_FALSE(mesh->getElement(std::uint64_t{1} << 40U));

    // Numbers and shapes of a stretch of ids answer what each element's object answers, and zero for
    // an id the mesh lacks; a stretch past the ids fills nothing.
    const Zyn::ZynSequence<std::uint64_t> asked{ids[1], ids[3] + 100, ids[3]};
    Zyn::ZynSequence<std::int64_t> numbers;
    Zyn::ZynSequence<std::uint32_t> shapes;
    // Reads two ids from position 1 on, the unknown one and ids[3]. The results start at position
    // 0, not at the position in the asked list.
    ASSERT_TRUE(mesh->getElementNumbersAndShapes(asked, 1, 2, numbers, shapes).isOk());
    const Zyn::ZynSequence<std::int64_t> expectedNumbers{0, element->getElementNumber()};
    const Zyn::ZynSequence<std::uint32_t> expectedShapes{0, cae::QuadrilateralElement};
    EXPECT_EQ(numbers, expectedNumbers);
    EXPECT_EQ(shapes, expectedShapes);
    // Starting at 2, two ids would need positions 2 and 3, but the list ends at 2. The whole
    // stretch is refused rather than cut short.
    EXPECT_FALSE(mesh->getElementNumbersAndShapes(asked, 2, 2, numbers, shapes).isOk());

    Zyn::ZynSmartPointer<host::ZynIInverseRelationshipHelperInterface> helper(
        host::ServiceHelper::getInverseRelationshipHelper());
    Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface> relationship;
    host::FEMeshSequence meshes;
    // A relation over no meshes is refused, so the mesh is added before the second try.
    EXPECT_FALSE(helper->getRelationship(meshes, relationship).isOk());
    meshes.push_back(mesh);
    ASSERT_TRUE(helper->getRelationship(meshes, relationship).isOk());
    Zyn::ZynSequence<std::uint64_t> nodeIds;
    element->getNodeIds(nodeIds);
    Zyn::ZynSequence<Zyn::ZynIService> around;
    relationship->getElementsOfNode(nodeIds[0], around);
    // The grid's middle node is the corner of all four elements, a grid corner of one.
    EXPECT_EQ(around.size(), 4U);
    // The same sequence is passed again and then holds one element, so the call replaces the old
    // contents and does not append.
    relationship->getElementsOfNode(query.nodeIds[0], around);
    EXPECT_EQ(around.size(), 1U);

    EXPECT_TRUE(host::PluginHelper::getMeshForGeometry(plate.topFace()));
    EXPECT_FALSE(host::PluginHelper::getMeshForGeometry(plate.bottomFace()));

    // With a gap in the numbering, the ids after it and the one that fell out answer as well.
    bench.act([&] { body->setMesh(body->mesh()->withoutElements(std::vector<std::uint32_t>{1})); });
    // These ids were read before the element was removed, and the mesh pointer is the old one too:
    // it answers for the body's new mesh.
    const Zyn::ZynSequence<std::uint64_t> aroundGap{ids[0], ids[1], ids[2], ids[3]};
    ASSERT_TRUE(mesh->getElementNumbersAndShapes(aroundGap, 0, 4, numbers, shapes).isOk());
    const auto numberOf = [](std::uint64_t id) { return static_cast<std::int64_t>(id); };
    // The removed element leaves a zero in its own place and the later ids keep their numbers. A
    // lookup that took an id's position for granted would be off by one from here on.
    const Zyn::ZynSequence<std::int64_t> gapNumbers{numberOf(ids[0]), 0, numberOf(ids[2]), numberOf(ids[3])};
    const Zyn::ZynSequence<std::uint32_t> gapShapes{cae::QuadrilateralElement, 0, cae::QuadrilateralElement,
                                                    cae::QuadrilateralElement};
    EXPECT_EQ(numbers, gapNumbers);
    EXPECT_EQ(shapes, gapShapes);
}

TEST(ThicknessHostShare, ElementColouringRefusesWhatTheMeshLacksAndPaintsHalfTheValue) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    host::MeshBodyObject* body = bench.meshQuads(plate, faceIndexOf(plate.topFace()), 2, 1);
    const host::FEMeshPointer mesh = feMeshOf(body);
    Zyn::ZynSmartPointer<host::ZynIFEMPluginBusLogicServiceInterface> fem(
        host::ServiceHelper::getFEMBussinessLogic());
    Zyn::ZynSmartPointer<host::ZynIFEMElementQualityLogicInterface> logic(fem->getElementQualityLogic());
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager(
        host::ServiceHelper::getDisplayDataManager());
    Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> map;
    manager->createColorDataMap({{0.0F, 1.0F, {0, 0, 1}, {1, 0, 0}}}, {}, {}, {}, 1, map);

    const int first = body->mesh()->elementId(0);
    const int second = body->mesh()->elementId(1);
    const Zyn::ZynSequence<int> none;
    const Zyn::ZynSequence<float> noValues;
    // Values are accepted only after beginColoring has been called for the mesh; the same kind of
    // call succeeds further down.
    EXPECT_FALSE(logic->setElementValues(mesh, none, noValues, {first}, {1.0F}, map).isOk());  // not begun
    host::FEMeshSequence meshes;
    meshes.push_back(mesh);
    ASSERT_TRUE(logic->beginColoring(meshes, map).isOk());
    // One id the mesh lacks refuses the whole call. The valid first element must stay unpainted
    // too, which the count of zero below checks.
    EXPECT_FALSE(
        logic->setElementValues(mesh, none, noValues, {first, second + 50}, {1.0F, 0.0F}, map).isOk());
    // Two elements with one value: the lists have to be equally long.
    EXPECT_FALSE(logic->setElementValues(mesh, none, noValues, {first, second}, {1.0F}, map).isOk());
    // Here the element is given in the first pair of lists instead of the second, and that is
    // refused as well.
    EXPECT_FALSE(logic->setElementValues(mesh, {first}, {1.0F}, none, noValues, map).isOk());
    EXPECT_EQ(contour().paintedElementCount(body->id()), 0U);

    ASSERT_TRUE(logic->setElementValues(mesh, none, noValues, {first, second}, {1.0F, 0.0F}, map).isOk());
    const auto painted = contour().elementPaint(body->id(), first);
    ASSERT_TRUE(painted.has_value());
    // The value 1 is stored as 0.5, so on the map from blue to red its red part is 0.5, the middle
    // of the scale and not its end.
    EXPECT_FLOAT_EQ(painted.value_or(host::ContourPaint{}).value, 0.5F);
    EXPECT_FLOAT_EQ(painted.value_or(host::ContourPaint{}).colour().x, 0.5F);
    logic->removeColoring(meshes);
    EXPECT_EQ(contour().paintedElementCount(body->id()), 0U);
}

TEST(ThicknessHostShare, ElementPaintsAnswerByIdInWhateverOrderTheyCameAndTheLatestHolds) {
    // A view of its own, apart from the display state, so the mesh and element ids below need no
    // mesh behind them.
    host::ContourView view;
    constexpr std::int64_t Mesh = 3;
    // The ids come out of order and 9 comes twice. The later 0.1 replaces 0.9, so five paints
    // leave four elements.
    for (const auto& [element, value] : std::initializer_list<std::pair<std::uint64_t, float>>{
             {5, 0.5F}, {9, 0.9F}, {2, 0.2F}, {9, 0.1F}, {7, 0.7F}}) {
        view.setElementPaint(Mesh, element, {{}, value});
    }
    EXPECT_EQ(view.paintedElementCount(Mesh), 4U);
    const std::pair<std::uint64_t, float> painted[] = {{2, 0.2F}, {5, 0.5F}, {7, 0.7F}, {9, 0.1F}};
    for (const auto& [element, value] : painted) {
        ASSERT_TRUE(view.elementPaint(Mesh, element).has_value()) << element;
        EXPECT_FLOAT_EQ(view.elementPaint(Mesh, element).value_or(host::ContourPaint{}).value, value)
            << element;
    }
    // 6 lies between the painted 5 and 7, so a search that returns the nearest neighbour would be
    // caught.
    EXPECT_FALSE(view.elementPaint(Mesh, 6).has_value());
    EXPECT_FALSE(view.elementPaint(Mesh + 1, 5).has_value());
    // An id below all the others, added after lookups have been made, must still be found.
    view.setElementPaint(Mesh, 1, {{}, 0.3F});
    EXPECT_EQ(view.paintedElementCount(Mesh), 5U);
    EXPECT_FLOAT_EQ(view.elementPaint(Mesh, 1).value_or(host::ContourPaint{}).value, 0.3F);

    // Paints of one mesh made with two maps each keep their own map.
    host::Workbench bench;
    // The maps differ only in their lower colour, so below the value 1 they give different colours
    // and a mix-up can be seen.
    const auto full = oneBandMap({0, 0, 1});
    const auto half = oneBandMap({0, 1, 0});
    const int elements[] = {11, 12};
    const float values[] = {0.4F, 0.8F};
    view.setElementPaints(Mesh, full, elements, values, 1.0F);
    // Element 12 is painted again with another map. Element 11 came from the same call but must
    // keep the first one.
    view.setElementPaint(Mesh, 12, {half, 0.8F});
    EXPECT_EQ(view.elementPaint(Mesh, 11).value_or(host::ContourPaint{}).map, full);
    EXPECT_EQ(view.elementPaint(Mesh, 12).value_or(host::ContourPaint{}).map, half);
    EXPECT_NE(view.elementPaint(Mesh, 11).value_or(host::ContourPaint{}).colour(),
              view.elementPaint(Mesh, 12).value_or(host::ContourPaint{}).colour());
    // A paint out of order puts the paints in order; each still keeps its map.
    view.setElementPaint(Mesh, 10, {half, 0.1F});
    // After the insertion the maps alternate by id: half, full, half. Moving ids and values
    // without their maps would break this order.
    for (const auto& [element, map] : {std::pair{10, half}, std::pair{11, full}, std::pair{12, half}}) {
        EXPECT_EQ(view.elementPaint(Mesh, element).value_or(host::ContourPaint{}).map, map) << element;
    }
    // Element 5 was painted at the start without a map. The fallback carries the half map, so a
    // lost paint would give a map that is not null and fail, which keeps it apart from a paint
    // that has none.
    EXPECT_TRUE(view.elementPaint(Mesh, 5).value_or(host::ContourPaint{half, 0.0F}).map.isNull());
}

TEST(ThicknessHostShare, FacesAndBodiesKeepTheirPaintUntilTheSessionResetsIt) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    const std::int32_t body = host::topologyIdOf(plate.bodyRef());
    const std::int32_t face = host::topologyIdOf(plate.face(2));
    // 0 stands for no topology id, so this makes sure that the comparisons below work on a real
    // body.
    ASSERT_NE(body, 0);
    EXPECT_EQ(host::topoKeyOfTopologyId(face), host::topoKeyOf(plate.face(2)));

    Zyn::ZynSmartPointer<host::TevkIQueryToolInterface> query(host::ServiceHelper::getTevkQueryTool());
    EXPECT_EQ(query->getOwningEntity(face, host::TevkIQueryToolInterface::OwningBody), body);
    // An id that belongs to no entity has owner 0, not an error.
    EXPECT_EQ(query->getOwningEntity(face + 4000, host::TevkIQueryToolInterface::OwningBody), 0);

    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager(
        host::ServiceHelper::getDisplayDataManager());
    Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> map;
    manager->createColorDataMap({{0.0F, 1.0F, {0, 0, 1}, {1, 0, 0}}}, {}, {}, {}, 1, map);
    host::EntityReferenceSequence painted;
    ASSERT_TRUE(host::AutoThicknessHelper::setBodyColorMap(body, map, 1.0F, painted).isOk());
    EXPECT_EQ(painted.size(), 7U);  // the body and its six faces
    host::TevkLongList faces;
    faces.push_back(face);
    // The second face does not exist, so the update is refused as a whole and the valid first face
    // is not painted either.
    faces.push_back(face + 4000);
    host::EntityReferenceSequence facePainted;
    EXPECT_FALSE(host::AutoThicknessHelper::updateFaceColorMap(faces, map, 0.25F, facePainted).isOk());
    // The body's colouring reported its six faces, yet none counts as painted: the paint is held
    // for the body, apart from paints of single faces.
    EXPECT_EQ(contour().paintedFaceCount(), 0U);
    // Drops the unknown face, so that the same call now succeeds.
    faces.resize(1);
    ASSERT_TRUE(host::AutoThicknessHelper::updateFaceColorMap(faces, map, 0.25F, facePainted).isOk());
    // With a map from blue to red, the value 0.25 gives a red part of 0.25.
    EXPECT_FLOAT_EQ(contour().facePaint(face)->colour().x, 0.25F);

    Zyn::ZynSmartPointer<host::ZynIGeomSessionInterface> session(host::ServiceHelper::getGeomSession());
    // The mode has to be ContourColours. Another value is refused and leaves the paint for the
    // next call.
    EXPECT_FALSE(session->resetDisplayColor(1, painted).isOk());
    ASSERT_TRUE(session->resetDisplayColor(host::ZynIGeomSessionInterface::ContourColours, painted).isOk());
    EXPECT_EQ(contour().bodyPaint(body), nullptr);
    // The list passed to the reset came from painting the body. It includes this face, so the
    // face's own paint goes too although facePainted was never passed.
    EXPECT_EQ(contour().facePaint(face), nullptr);
}

TEST(ThicknessHostShare, HiddenFacesStaySortedAndTheKernelTessellatesByIndex) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    // The hidden list takes ids without asking for a face behind them. They are set out of order
    // and 9000 twice, to show that the result is sorted and free of repeats.
    host::AutoThicknessHelper::setFaceHidden(9000, true);
    host::AutoThicknessHelper::setFaceHidden(4000, true);
    host::AutoThicknessHelper::setFaceHidden(9000, true);
    host::TevkLongList hidden;
    // With false the call lists the hidden faces, despite its name.
    host::AutoThicknessHelper::getVisibleFaces(false, hidden);
    ASSERT_EQ(hidden.size(), 2U);
    EXPECT_EQ(hidden[0], 4000);
    EXPECT_EQ(hidden[1], 9000);

    const std::int32_t top = host::topologyIdOf(plate.topFace());
    Zyn::ZynSmartPointer<host::TevkIQueryToolInterface> query(host::ServiceHelper::getTevkQueryTool());
    Zyn::ZynSmartPointer<host::ZynITevkFaceInterface> face;
    ASSERT_TRUE(query->getEntity(top)->getFace(face).isOk());
    Zyn::ZynSmartPointer<host::ZynITevkBodyInterface> body;
    ASSERT_TRUE(face->getBody(body).isOk());
    Zyn::ZynIService tessellation;
    // Positions and normals belong to the whole body, while the triangles come from the face. A
    // face's triangles therefore index the body's lists and can't be read without them.
    ASSERT_TRUE(body->getTessellationBody(tessellation).isOk());
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> positions;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> normals;
    Zyn::ZynSmartPointer<host::ZynITevkTessellationBodyInterface>(tessellation)
        ->getVertexPositions(positions);
    Zyn::ZynSmartPointer<host::ZynITevkTessellationBodyInterface>(tessellation)->getVertexNormals(normals);
    Zyn::ZynSmartPointer<host::ZynITevkTessellationFaceInterface> faceTessellation;
    ASSERT_TRUE(face->getTessellationFace(faceTessellation).isOk());
    Zyn::ZynSequence<host::TessTriangleRecord> triangles;
    faceTessellation->getTriangles(triangles);
    ASSERT_EQ(triangles.size(), 2U);
    for (const auto& triangle : triangles) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // Stops the test before an index outside the positions is used in the next line.
            ASSERT_LT(static_cast<std::size_t>(triangle[corner]), positions.size());
            EXPECT_FLOAT_EQ(positions[triangle[corner]].z, 1.0F);
            // The first three entries of a triangle index the positions and the last three the
            // normals, so corner 1 uses entries 1 and 4.
            EXPECT_FLOAT_EQ(normals[triangle[corner + 3]].z, 1.0F);
        }
    }
    // The id of a body has an entity too, but it can't be read as a face, so the result has to be
    // checked.
    EXPECT_FALSE(query->getEntity(host::topologyIdOf(plate.bodyRef()))->getFace(face).isOk());
}

TEST(ThicknessHostShare, TwoGeometryObjectsOfOneFaceShareTheirPersistentId) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    const host::GeomTopo top(plate.topFace());
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> first(top.getIGeometry());
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> second(top.getIGeometry());
    // Each call makes a new object, and both are held here so their addresses can't coincide.
    // Faces must be compared by persistent id, because comparing pointers would take one face for
    // two.
    EXPECT_NE(first.target(), second.target());
    EXPECT_EQ(first->getPersistentId(), second->getPersistentId());
    // The way back from a geometry object leads to the reference it was made from.
    EXPECT_EQ(host::PluginHelper::getDisplayEnityReference(top.getIGeometry()), plate.topFace());
    host::TopologyInfo info;
    top.getIGeometry()->getTopologyInfo(info);
    EXPECT_EQ(info.topologyId, host::topologyIdOf(plate.topFace()));
}

}  // namespace
