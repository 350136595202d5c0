// The side of a meshed mid-surface's shell made a sheet through the loaded library: every node of the
// mesh moved to the top or the bottom of the shell its sections give, so that an offset shell's two
// sides land on the faces of the solid it was measured in.

#include <gtest/gtest.h>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/parts.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/modelstore.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;

struct SideSheet {
    bool made = false;
    std::int32_t sheet = 0;
    std::int32_t faces = 0;
};

SideSheet buildSide(host::Workbench& bench, const host::EntityReference& midFace, bool top) {
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::SideSheetId, host::topologyIdOf(midFace));
    bundle.setValue(host::thicknesskey::SideTop, top);
    SideSheet out;
    bench.act([&] {
        host::CmdInvoker invoker(host::commandname::thickness::ShellSideSurface,
                                 host::plugins::ModelingPlugin);
        out.made = invoker.invoke(bundle).isOk();
        (void)invoker.getOutputParams().getValue(host::thicknesskey::SideSheetOut, out.sheet);
        (void)invoker.getOutputParams().getValue(host::thicknesskey::SideFacesOut, out.faces);
    });
    return out;
}

std::size_t bodyCount(host::Workbench& bench) {
    return bench.model().ofType(host::objectclass::GeomBody).size();
}

TEST(ShellSideSurface, TheTwoSidesOfAnOffsetShellLandOnThePlatesFaces) {
    // The mid-surface lies 0.25 above the plate's middle: thickness 2.0, offset -0.25.
    PlateWithMidSurface model(2.0, 0.25);
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    ASSERT_NEAR(shellSections()[0]->getOffset().value, -0.25, 1e-9);
    const auto bodies = bodyCount(model.bench);
    const auto before = model.bench.fingerprint();
    const struct {
        bool top;
        double z;
    } sides[] = {{true, 1.0}, {false, -1.0}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.top ? "top" : "bottom");
        const SideSheet made = buildSide(model.bench, model.midFace(), side.top);
        ASSERT_TRUE(made.made);
        // Two triangles for each of the mesh's quadrilaterals.
        EXPECT_EQ(made.faces, static_cast<std::int32_t>(2 * PlateWithMidSurface::Elements));
        const auto key = host::topoKeyOfTopologyId(made.sheet);
        ASSERT_TRUE(key);
        const auto* body = host::GeomBodyObject::find(key->body);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->parentId(), model.mid.partId);
        const host::Box3 box = host::measures::boundingBox(*body->geometry());
        EXPECT_NEAR(box.min.z, side.z, 1e-6);
        EXPECT_NEAR(box.max.z, side.z, 1e-6);
        EXPECT_NEAR(box.min.x, 0.0, 1e-6);
        EXPECT_NEAR(box.max.x, PlateWithMidSurface::Length, 1e-6);
    }
    EXPECT_EQ(bodyCount(model.bench), bodies + 2);
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ShellSideSurface, AFaceWithoutAMeshMakesNothing) {
    PlateWithMidSurface model;
    const auto bare = model.bench.addSheet("Bare", {10, 10}, {200, 0, 0});
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    EXPECT_FALSE(buildSide(model.bench, bare.topFace(), true).made);
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

}  // namespace
