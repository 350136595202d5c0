/*
 * Checks how geometry bodies and the meshes made on them live in the model as they are added,
 * reshaped, detached and removed. The fixture's settle closes the changes made since the last one
 * into one undo step, so a test settles before it undoes. Where undo is checked against print, the
 * text taken before a change must come back exactly, which covers more than the single getters do.
 */
#include <gtest/gtest.h>

#include "host/api/keys/parts.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "tests/geometry/required.h"
#include "tests/support/livestore.h"

namespace host {
namespace {

using MeshBodyTest = testsupport::LiveStoreTest;

TEST_F(MeshBodyTest, BodiesAndMeshesAreModelObjectsThatUndoTakesBack) {
    const std::string empty = print();
    auto& plate = GeomBodyObject::add(store(), ShapeBuilder::plate({100, 50, 2}), u"Plate");
    const std::uint32_t top = required(queries::faceFacing(*plate.geometry(), {0, 0, 1})).index;
    // A grid of 10 by 5 elements on the top face. Plate and mesh fall in the same undo step, so
    // the single undo below takes both out.
    auto& mesh = meshFace(store(), plate, top, 10, 5);
    settle("Add Plate");
    const std::string built = print();
    EXPECT_NE(built, empty);

    EXPECT_EQ(plate.typeKey(), host::objectclass::GeomBody);
    EXPECT_EQ(mesh.name(), u"Plate mesh");
    EXPECT_EQ(mesh.geomBodyId(), plate.id());
    EXPECT_EQ(mesh.getMeshDimension(), 2);
    EXPECT_EQ(plate.getMeshBodies().size(), 1U);
    EXPECT_EQ(GeomBodyObject::find(plate.id()), &plate);
    EXPECT_EQ(plate.key(TopoId::face(top)).text(),
              "B" + std::to_string(plate.id()) + ".F" + std::to_string(top));
    auto asBody = pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(&mesh);
    EXPECT_TRUE(asBody.isNull()) << "a mesh is no body";
    EXPECT_TRUE(mesh.getGeomBody()->getGeometry() == plate.geometry());

    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), empty);
    // The lookup goes through the model and finds nothing, while the reference still answers its
    // id: the test relies on objects staying usable while undo holds them out of the model.
    EXPECT_EQ(GeomBodyObject::find(plate.id()), nullptr);
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(print(), built);
    EXPECT_EQ(MeshBodyObject::find(mesh.id())->mesh()->elementCount(), 50U);
}

TEST_F(MeshBodyTest, AChangedShapeIsUndoneBySwappingPointers) {
    auto& plate = GeomBodyObject::add(store(), ShapeBuilder::plate({100, 50, 2}), u"Plate");
    settle("Add Plate");
    const BodyGeometryPtr before = plate.geometry();
    const std::string printBefore = print();
    const std::uint32_t top = required(queries::faceFacing(*before, {0, 0, 1})).index;
    plate.setGeometry(builders::reversed(*before, TopoId::face(top)));
    settle("Flip Face");
    EXPECT_NE(print(), printBefore) << "a flipped face is told apart";
    ASSERT_TRUE(LiveHost::undoStack().undo());
    // The pointers are compared, so undo must bring back the very geometry object held before, not
    // an equal copy.
    EXPECT_EQ(plate.geometry(), before);
    EXPECT_EQ(print(), printBefore);
    EXPECT_THROW(plate.setGeometry(nullptr), std::invalid_argument);
}

TEST_F(MeshBodyTest, NewMeshesNumberOnFromTheModel) {
    auto& a = GeomBodyObject::add(store(), ShapeBuilder::block({10, 10, 10}), u"A");
    auto& b = GeomBodyObject::add(store(), ShapeBuilder::block({10, 10, 10}, {10, 0, 0}), u"B");
    EXPECT_EQ(nextFreeNodeId(store()), 1);
    // Two elements each way give 3 x 3 x 3 = 27 nodes and 8 elements, so the next free ids are 28
    // and 9.
    auto& first = meshBlock(store(), a, 2, 2, 2);
    EXPECT_EQ(nextFreeNodeId(store()), 28);
    EXPECT_EQ(nextFreeElementId(store()), 9);
    auto& second = meshBlock(store(), b, 1, 1, 1);
    EXPECT_EQ(second.mesh()->nodeIds().front(), 28);
    EXPECT_EQ(second.mesh()->elementIds().front(), 9);
    auto& post = GeomBodyObject::add(store(), ShapeBuilder::cylinder({1, 2}, {0, 0, 20}), u"Post");
    auto& round = meshCylinder(store(), post, 2, 1, 1);
    EXPECT_EQ(round.mesh()->elementIds().front(), 10);
    // The cylinder's mesh took 12 elements, 10 to 21, so the bars start at 22.
    auto& bars = meshEdge(store(), a, 1, 4);
    EXPECT_EQ(bars.mesh()->elementIds().front(), 22);
    store().remove(bars);
    store().remove(round);
    store().remove(second);
    // With the three later meshes gone, the highest element left is the first block's 8.
    EXPECT_EQ(nextFreeElementId(store()), 9) << "only meshes in the model count";
    (void)first;
}

TEST_F(MeshBodyTest, AttachedBodiesSwitchOffAndOn) {
    auto& maker = GeomBodyObject::add(store(), ShapeBuilder::line({0, 0, 0}, {10, 0, 0}), u"Path");
    // The maker's id is what lets the body start as attached. The next body has none, so it stands
    // alone and reattaching leaves it so.
    auto& swept =
        GeomBodyObject::add(store(), ShapeBuilder::block({10, 1, 1}), u"Swept", NoObject, maker.id());
    auto& alone = GeomBodyObject::add(store(), ShapeBuilder::block({1, 1, 1}), u"Alone");
    EXPECT_EQ(swept.getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    EXPECT_EQ(alone.getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
    settle("set-up");
    swept.detachBody();
    alone.reattachBody();
    settle("Detach");
    EXPECT_EQ(swept.getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
    EXPECT_EQ(alone.getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone) << "no object made it";
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(swept.getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
}

}  // namespace
}  // namespace host
