// The FE and continuous meshes a mesh body holds, and the mesh plug-in's FE-mesh wrapper over them.

#include <gtest/gtest.h>

#include <set>

#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/mesh.h"
#include "host/api/mesh/femcompaccess.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/mesh/childmeshes.h"
#include "host/mesh/meshbodyobject.h"
#include "tests/geometry/required.h"
#include "tests/support/livestore.h"

namespace host {
namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

using Ids = Zyn::ZynSequence<std::uint64_t>;

// Three free nodes, no element: what a deck of grids and point masses makes.
Mesh freeNodes() {
    Mesh::Arrays arrays;
    arrays.nodeIds = {7, 8, 9};
    arrays.coordinates = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    return Mesh(std::move(arrays));
}

class ChildMeshesTest : public testsupport::LiveStoreTest {
  protected:
    static Zyn::ZynSmartPointer<ZynIFEMeshWrapperInterface> wrapper() {
        Zyn::ZynSmartPointer<ZynICompAccessInterface> access;
        access.narrowFrom(makeFEMCompAccess().target(), false);
        return access->getFEMeshWrapper();
    }
    static cae::IMeshBodyInterface& asBody(MeshBodyObject& body) { return body; }

    GeomBodyObject& plate() {
        return GeomBodyObject::add(store(), ShapeBuilder::plate({100, 50, 2}), u"Plate");
    }
    std::uint32_t topOf(const GeomBodyObject& body) {
        return required(queries::faceFacing(*body.geometry(), {0, 0, 1})).index;
    }
};

// A body meshed with elements holds one FE mesh of all of them, numbered on from the model, whose
// answers are the body's; the model's next number follows undo and redo.
TEST_F(ChildMeshesTest, AMeshWithElementsHoldsOneNumberedFEMeshOfThemAll) {
    EXPECT_EQ(wrapper()->getNextMeshNumber(), 1);
    auto& body = plate();
    auto& first = meshFace(store(), body, topOf(body), 4, 2);
    settle("Mesh");
    auto& second = meshFace(store(), body, topOf(body), 2, 2);
    settle("Mesh again");

    const auto meshes = asBody(first).getMeshes();
    ASSERT_EQ(meshes.size(), 1U);
    bool continuous = true;
    ASSERT_TRUE(meshes[0]->isContinuous(continuous).isOk());
    EXPECT_FALSE(continuous);
    EXPECT_EQ(meshes[0]->getMeshNumber(), 1);
    EXPECT_EQ(asBody(second).getMeshes()[0]->getMeshNumber(), 2);
    EXPECT_EQ(wrapper()->getNextMeshNumber(), 3);

    Zyn::ZynSmartPointer<cae::IFEMeshInterface> fe;
    fe.narrowFrom(meshes[0].target(), false);
    Ids elements;
    Ids own;
    ASSERT_TRUE(fe->getElementIds(elements, false).isOk());
    ASSERT_TRUE(asBody(first).getElementList(own, 0).isOk());
    EXPECT_EQ(std::vector<std::uint64_t>(elements.begin(), elements.end()),
              std::vector<std::uint64_t>(own.begin(), own.end()));
    EXPECT_EQ(own.size(), 8U);
    EXPECT_FALSE(fe->setNodeIds(Ids{1}, 0).isOk()) << "the nodes of a mesh of elements are theirs";

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(wrapper()->getNextMeshNumber(), 2);
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(wrapper()->getNextMeshNumber(), 3);
}

// A body of free nodes: an FE mesh takes a list of its nodes, a continuous mesh gathers it and
// answers its nodes and owner; both keep flags, and undo takes all of it back.
TEST_F(ChildMeshesTest, ANodeMeshAndItsContinuousMeshUndoWithTheModel) {
    auto& body = MeshBodyObject::add(store(), freeNodes(), u"Masses");
    settle("Import");
    const std::string before = print();
    EXPECT_TRUE(asBody(body).getMeshes().empty());

    Zyn::ZynSmartPointer<cae::IFEMeshInterface> fe;
    ASSERT_TRUE(asBody(body).createFEMesh(5, u"nodes", fe).isOk());
    ASSERT_TRUE(fe->setNodeIds(Ids{9, 7, 9}, 0).isOk());
    EXPECT_FALSE(fe->setNodeIds(Ids{7, 42}, 0).isOk()) << "42 is no node of the body";
    ContinuousMeshPointer piece;
    ASSERT_TRUE(asBody(body).createContinuousMesh({fe}, 6, u"", piece).isOk());
    ASSERT_TRUE(fe->setBoolProperty(meshproperty::NodeMeshBody, true, 1).isOk());
    settle("Prepare");
    const std::string after = print();

    Ids nodes;
    ASSERT_TRUE(fe->getNodeIds(nodes, 0).isOk());
    EXPECT_EQ(std::vector<std::uint64_t>(nodes.begin(), nodes.end()), (std::vector<std::uint64_t>{9, 7}));
    EXPECT_TRUE(fe->getContinuousMesh() == piece);
    EXPECT_EQ(piece->getFEMeshes().size(), 1U);
    const auto identifiers = piece->getIdentifiers();
    EXPECT_EQ(std::vector<std::uint64_t>(identifiers.begin(), identifiers.end()),
              (std::vector<std::uint64_t>{9, 7}));
    EXPECT_EQ(piece->getKind(), meshkind::Empty);
    bool flag = false;
    EXPECT_TRUE(fe->getBoolProperty(meshproperty::NodeMeshBody, flag).isOk());
    EXPECT_TRUE(flag);
    Zyn::ZynSmartPointer<cae::IMeshInterface> pieceAsMesh;
    pieceAsMesh.narrowFrom(piece.target(), false);
    EXPECT_FALSE(pieceAsMesh->getBoolProperty(meshproperty::NodeMeshBody, flag).isOk()) << "never set";
    EXPECT_EQ(wrapper()->getNextMeshNumber(), 7);

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
    EXPECT_TRUE(asBody(body).getMeshes().empty());
    EXPECT_EQ(wrapper()->getNextMeshNumber(), 1);
    bool continuous = false;
    EXPECT_FALSE(pieceAsMesh->isContinuous(continuous).isOk()) << "a mesh out of the model answers nothing";
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(print(), after);
    EXPECT_TRUE(pieceAsMesh->isContinuous(continuous).isOk());
    EXPECT_TRUE(continuous);
}

// The children of the continuous-mesh type are the continuous meshes, found by the filters' id; a
// mesh of another body is refused by both the creation and the add, changing nothing; an FE mesh
// moves between the continuous meshes of its body.
TEST_F(ChildMeshesTest, ContinuousMeshesGatherOnlyTheFEMeshesOfTheirBody) {
    auto& body = plate();
    auto& mesh = meshFace(store(), body, topOf(body), 2, 2);
    auto& other = MeshBodyObject::add(store(), freeNodes(), u"Other");
    settle("Mesh");
    Zyn::ZynSmartPointer<cae::IFEMeshInterface> foreign;
    ASSERT_TRUE(asBody(other).createFEMesh(0, u"", foreign).isOk());
    const auto own = mesh.getFEMeshes();
    ASSERT_EQ(own.size(), 1U);

    ContinuousMeshPointer refused;
    EXPECT_FALSE(asBody(mesh).createContinuousMesh(FEMeshSequence{own[0], foreign}, 9, u"", refused).isOk());
    EXPECT_TRUE(refused.isNull());
    EXPECT_EQ(asBody(mesh).getMeshes().size(), 1U) << "nothing made";

    ContinuousMeshPointer first;
    ContinuousMeshPointer second;
    ASSERT_TRUE(asBody(mesh).createContinuousMesh(own, 9, u"", first).isOk());
    ASSERT_TRUE(asBody(mesh).createContinuousMesh({}, 10, u"", second).isOk());
    EXPECT_FALSE(second->addMesh(foreign).isOk());
    EXPECT_EQ(first->getKind(), meshkind::Shells);
    EXPECT_EQ(first->getIdentifiers().size(), mesh.mesh()->nodeCount());
    ASSERT_TRUE(second->addMesh(own[0]).isOk());
    EXPECT_TRUE(first->getFEMeshes().empty());
    EXPECT_EQ(second->getFEMeshes().size(), 1U);
    EXPECT_TRUE(own[0]->getContinuousMesh() == second);

    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>> children;
    const auto continuousType =
        static_cast<std::uint32_t>(EntityTypeID(icu::UnicodeString(entitytype::FEMContinuousMesh)).typeID());
    ASSERT_TRUE(asBody(mesh).getChildrenOfType(continuousType, children).isOk());
    EXPECT_EQ(children.size(), 2U);
    ASSERT_TRUE(asBody(other).getChildrenOfType(continuousType, children).isOk());
    EXPECT_TRUE(children.empty());
}

// The wrapper's nodes of a face are the ones the geometry lists. A meshed plate's continuous mesh is
// found by its topology id, and is the one the plate's pieces answer: the mesh body standing for
// itself until it holds one, which only the lookup of any mesh takes, then the one it holds.
TEST_F(ChildMeshesTest, TheWrapperFindsNodesAndContinuousMeshesOfGeometry) {
    auto& body = plate();
    const std::uint32_t top = topOf(body);
    const std::int32_t id = topologyIdOf(TopoKey{body.id(), TopoId::body()});
    EXPECT_TRUE(wrapper()->getContinuousMeshOfEntity(id, meshlookup::Any).isNull()) << "not meshed yet";
    auto& mesh = meshFace(store(), body, top, 2, 2);
    settle("Mesh");

    const GeomTopo face(TopoKey{body.id(), TopoId::face(top)});
    EntityReferenceSequence nodes;
    ASSERT_TRUE(wrapper()->getMeshNodesOfEntity(face.reference(), nodes).isOk());
    EXPECT_EQ(nodes.size(), 9U);
    EXPECT_TRUE(nodes == face.getNodeReferences());
    EXPECT_FALSE(
        wrapper()->getMeshNodesOfEntity(EntityReference(face.reference().typeId(), 999999, 1), nodes).isOk());

    const auto standing = wrapper()->getContinuousMeshOfEntity(id, meshlookup::Any);
    EXPECT_EQ(modelObjectOf(standing), static_cast<ModelObject*>(&mesh));
    EXPECT_TRUE(wrapper()->getContinuousMeshOfEntity(id, meshlookup::HeldOnly).isNull());
    const GeomTopo whole(TopoKey{body.id(), TopoId::body()});
    for (const GeomTopo& piece : {whole, face}) {
        EXPECT_TRUE(piece.get2DConMesh() == standing);
        EXPECT_TRUE(piece.has2DMesh());
        EXPECT_FALSE(piece.has3DMesh());
    }
    const std::string unheld = print();

    ContinuousMeshPointer piece;
    ASSERT_TRUE(asBody(mesh).createContinuousMesh(mesh.getFEMeshes(), 0, u"", piece).isOk());
    settle("Continuous mesh");
    for (const std::int32_t mode : {meshlookup::HeldOnly, meshlookup::Any}) {
        EXPECT_TRUE(wrapper()->getContinuousMeshOfEntity(id, mode) == piece) << mode;
    }
    EXPECT_TRUE(wrapper()->getContinuousMeshOfEntity(id, 0).isNull()) << "no such lookup";
    EXPECT_TRUE(whole.get2DConMesh() == piece);
    EXPECT_TRUE(face.get2DConMesh() == piece);
    EXPECT_EQ(whole.get2DConMesh()->getKind(), meshkind::Shells);
    EXPECT_TRUE(whole.get3DConMesh().isNull());

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), unheld);
    EXPECT_TRUE(whole.get2DConMesh() == standing) << "the mesh holds none again";
}

}  // namespace
}  // namespace host
