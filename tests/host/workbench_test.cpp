#include "host/workbench/workbench.h"

#include <gtest/gtest.h>

#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/topokey.h"
#include "host/api/session/servicehelper.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/partobjects.h"
#include "host/session/livehost.h"

namespace host::testing {
namespace {

TEST(Workbench, LoadsTheBuiltLibraryAndStartsTheComponent) {
    Workbench bench;
    EXPECT_TRUE(bench.library().isLoaded());
    EXPECT_EQ(bench.initResult(), 0);
    EXPECT_TRUE(LiveHost::isLive());
    EXPECT_TRUE(LiveHost::hasModel());
    ASSERT_FALSE(bench.registry().isNull());
    EXPECT_EQ(bench.registry()->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");
}

TEST(Workbench, ReleasingTheComponentLeavesNoToolToStart) {
    Workbench bench;
    bench.releaseComponent();
    bench.releaseComponent();
    EXPECT_TRUE(bench.registry().isNull());
    EXPECT_THROW(bench.startTool("GravityLoadCommand"), std::invalid_argument);
    EXPECT_TRUE(LiveHost::isLive());
}

TEST(Workbench, RefusesALibraryThatIsNotThere) {
    EXPECT_THROW(Workbench("/nonexistent/libnothing.so"), std::runtime_error);
    EXPECT_FALSE(LiveHost::isLive());
}

}  // namespace
}  // namespace host::testing

namespace host::testing {
namespace {

TEST(Workbench, BuildsAMeshedPlateWhoseStepsUndoAndRedoExactly) {
    Workbench bench;
    const auto empty = bench.fingerprint();
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto unmeshed = bench.fingerprint();
    EXPECT_NE(unmeshed, empty);
    EXPECT_FALSE(plate.topFace().isNull());
    EXPECT_NE(plate.topFace(), plate.bottomFace());

    const auto top = TopoKey::fromPacked(plate.bodyId, static_cast<std::uint32_t>(plate.topFace().subId()));
    // The references are those the pick filters and the geometry lookups read.
    EXPECT_EQ(topoKeyOf(plate.topFace()), std::optional<TopoKey>(top));
    EXPECT_EQ(topoKeyOf(plate.bodyRef()), std::optional<TopoKey>(TopoKey{plate.bodyId, TopoId::body()}));
    auto* mesh = bench.meshQuads(plate, top.id.index, 10, 5);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->mesh()->elementCount(), 50U);
    const auto meshed = bench.fingerprint();
    EXPECT_EQ(bench.undoStack().undoLabels().size(), 2U);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), unmeshed);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), meshed);
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), empty);

    // A second mesh continues the numbering of the first.
    ASSERT_TRUE(bench.redo());
    ASSERT_TRUE(bench.redo());
    auto* second = bench.meshQuads(plate, top.id.index, 2, 2);
    EXPECT_EQ(second->mesh()->elementId(0), 51);
}

TEST(Workbench, RefusesToStartAToolTheLibraryDoesNotHave) {
    Workbench bench;
    EXPECT_THROW(bench.startTool("NoSuchCommand"), std::invalid_argument);
}

TEST(Workbench, DeletesEntitiesAsOneUndoableStep) {
    Workbench bench;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> group;
    bench.act([&] {
        group = ServiceHelper::getEntityFactory()->createEntity(u"Simulation.Modeling.LoadGroup", u"Loads",
                                                                {}, true);
    });
    const auto before = bench.fingerprint();
    ASSERT_TRUE(bench.deleteEntity(group->getEntityReference()).isOk());
    EXPECT_TRUE(
        ServiceHelper::getEntityFactory()->getEntitiesOfType(u"Simulation.Modeling.LoadGroup").empty());
    EXPECT_NE(bench.fingerprint(), before);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(bench.deleteEntities({}).isOk());
}

TEST(Workbench, ClosingTheModelLeavesNoModelForTools) {
    Workbench bench;
    bench.closeModel();
    EXPECT_FALSE(LiveHost::hasModel());
    bench.openModel();
    EXPECT_TRUE(LiveHost::hasModel());
}

}  // namespace
}  // namespace host::testing
