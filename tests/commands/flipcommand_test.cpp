// The geometry plug-in's flip of edges and faces: the named command that stacks its flip, the
// command object another tool drives and stacks in a command of its own, and the requests that
// name nothing that can turn, which change nothing.

#include <gtest/gtest.h>

#include "framework/kernel/zynevent.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/geomcommands.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/keys/display.h"
#include "host/api/tools/entconvert.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace host {
namespace {

using testsupport::utf8;

// A flip request as the beam and composite tools build it: the pieces in the first picked list of
// a gesture record. The request names the list without holding it, so the list lives beside it.
struct FlipRequest {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> pieces;
    Zyn::CmdParameters parameters;
};

FlipRequest flipRequest(const std::vector<EntityReference>& pieces, bool stack) {
    EntityReferenceSequence listed;
    for (const EntityReference& piece : pieces) {
        listed.push_back(piece);
    }
    FlipRequest request;
    request.pieces =
        Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>(EntConvert::toEntRefList(listed));
    GestureEventRecord record;
    record.entities = request.pieces;
    Zyn::ZynEvent event;
    event.id = geomcommandkey::FlipEventId;
    event.payload <<= record;
    Zyn::ZynAny_22_3 eventValue;
    eventValue <<= event;
    Zyn::ZynAny_22_3 stackValue;
    stackValue <<= stack;
    request.parameters.push_back({geomcommandkey::ZynEvent, eventValue});
    request.parameters.push_back({geomcommandkey::PushToUndoStack, stackValue});
    return request;
}

bool runFlipCommand(Workbench& bench, const std::vector<EntityReference>& pieces) {
    bool ok = false;
    const FlipRequest request = flipRequest(pieces, true);
    bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch outer;
        outer.setValue(geomcommandkey::CommandParameters, request.parameters);
        CmdInvoker invoker(commandname::FlipTopologyDirectionCommand, true, true, plugins::GeomPlugin);
        ok = invoker.invoke(outer).isOk();
    });
    return ok;
}

double normalZ(const EntityReference& face) {
    return GeomTopo(face).getNormal().value_or(Zyn::ZynDouble3DPoint{}).z;
}

// Where a line's one edge starts, along its direction.
Zyn::ZynDouble3DPoint edgeStart(const BenchPart& line) {
    return builders::edgePoints(*line.body->geometry(), 1, 1).front();
}

TEST(FlipCommand, TheNamedCommandTurnsFacesAndStacksItsFlip) {
    Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto top = plate.topFace();
    const auto bottom = plate.bottomFace();
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    ASSERT_TRUE(runFlipCommand(bench, {top, bottom}));
    EXPECT_LT(normalZ(top), 0.0);
    EXPECT_GT(normalZ(bottom), 0.0);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Flip Direction");
    const auto flipped = bench.fingerprint();
    EXPECT_NE(flipped, before);

    ASSERT_TRUE(bench.undo());
    EXPECT_GT(normalZ(top), 0.0);
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_LT(normalZ(top), 0.0);
    EXPECT_EQ(bench.fingerprint(), flipped);
}

TEST(FlipCommand, TheCommandObjectTurnsAFreeEdgeAndUndoesItself) {
    Workbench bench;
    const auto line = bench.addLine("Path", {0, 0, 0}, {10, 0, 0});
    const auto service =
        Zyn::ZynSmartPointer<ZynIGeomPluginGesCommandsInterface>(ServiceHelper::getGeomCommandService());
    ASSERT_FALSE(service.isNull());
    const auto flip = service->getFlipTopologyDirectionCommand();
    ASSERT_FALSE(flip.isNull());
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    command.narrowFrom(flip.target(), false);
    ASSERT_FALSE(command.isNull());

    bool ran = false;
    const FlipRequest request = flipRequest({line.edge(1)}, false);
    bench.act([&] {
        (void)flip->prepare();
        ran = flip->run(request.parameters).isOk();
        (void)flip->finish();
    });
    ASSERT_TRUE(ran);
    EXPECT_DOUBLE_EQ(edgeStart(line).x, 10.0);
    bench.act([&] { (void)command->undo(); });
    EXPECT_DOUBLE_EQ(edgeStart(line).x, 0.0);
    bench.act([&] { (void)command->execute(); });
    EXPECT_DOUBLE_EQ(edgeStart(line).x, 10.0);
}

TEST(FlipCommand, APieceThatCannotTurnFailsTheWholeRequest) {
    Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    // An edge of a face keeps the direction of its face; a vertex has none; nothing is no request.
    for (const auto& pieces : std::vector<std::vector<EntityReference>>{
             {plate.topFace(), plate.edge(1)}, {plate.vertex(1)}, {}, {EntityReference()}}) {
        EXPECT_FALSE(runFlipCommand(bench, pieces));
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_GT(normalZ(plate.topFace()), 0.0);
    }
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

}  // namespace
}  // namespace host
