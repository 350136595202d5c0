// Beam shapes and spans removed through the loaded library: a shape deleted from the panel goes
// through the host's deletion to the beam removal, which leaves the spans that had it without
// shapes and says what went, with undo; a span removed from the panel; the removal command's
// description of several entities; and a removal of nothing, which says nothing.

#include <gtest/gtest.h>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/undo/undostack.h"
#include "tests/beams/beampanelbench.h"
#include "tests/beams/beamspans.h"

namespace {

using beamtests::BeamPanelBench;
namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Turns the entities into a reference list, stores it under the RemovedEntities key and invokes
// the command inside one bench action. An empty collection takes the same path as a filled one,
// and the command has to answer Ok in both cases.
void removeThroughCommand(host::Workbench& bench, const drovek::vorla::appfw::IEntities& entities) {
    const auto list = host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(entities));
    modeling::DataBunch parameters;
    parameters.setValue(host::beamkey::RemovedEntities,
                        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(list));
    bench.act([&] {
        host::CmdInvoker invoker(host::commandname::beam::RemoveBeamShape, host::plugins::ModelingPlugin);
        EXPECT_TRUE(invoker.invoke(parameters).isOk());
    });
}

// The shape goes by its object id, while the span survives as an entity and loses only its links.
// The handles taken before the removal are used again after it and after the undo.
TEST(BeamShapeRemoval, AShapeDeletedFromThePanelLeavesItsSpansWithoutShapes) {
    BeamPanelBench beams;
    beams.submit(beamtests::standardRecord(beamtests::iForm, L"I-100", beamtests::iHundred));
    const EntityPointer shape = beamtests::onlyStandardEntity();
    const EntityPointer span = beamtests::spanOf(beams.bench, u"P", shape);
    // Making the shape and the span may raise panel events of its own. The exact comparison with a
    // single ShapeDelete below holds only if the list starts empty here.
    beams.panel.clearEvents();
    // Taken once the span has its shape, so undo has to bring back both the shape and the link to
    // it.
    const std::string before = beams.bench.fingerprint();

    beams.bench.act([&] { beams.service().removeShapeById(shape->getEntityReference().objectId()); });
    EXPECT_TRUE(BeamPanelBench::standardShapes().empty());
    // Both ends are null, so no end still refers to the removed shape.
    EXPECT_EQ(beamtests::endsOf(span), std::make_pair(static_cast<Zyn::ZynIServiceInterface*>(nullptr),
                                                      static_cast<Zyn::ZynIServiceInterface*>(nullptr)));
    EXPECT_EQ(beams.panel.events(), std::vector<std::string>{host::beampanel::ShapeDelete});
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(beams.bench.messages().empty());
    const auto& shown = beams.bench.messages().back();
    EXPECT_EQ(shown.severity, host::Severity::Info);
    EXPECT_EQ(shown.utf8(), "Remove \"I-100\"");
    EXPECT_EQ(testsupport::utf8(beams.bench.undoStack().undoLabel()), "Remove \"I-100\"");

    // Taken before the undo, as the state that redo has to reach again.
    const std::string after = beams.bench.fingerprint();
    ASSERT_TRUE(beams.bench.undo());
    EXPECT_EQ(beams.bench.fingerprint(), before);
    // The end is compared with the object behind the handle from before the removal, so an
    // equal-looking replacement would not pass.
    EXPECT_EQ(beamtests::endsOf(span).first, beamtests::objectOf(shape));
    ASSERT_TRUE(beams.bench.redo());
    EXPECT_EQ(beams.bench.fingerprint(), after);
}

TEST(BeamShapeRemoval, ASpanRemovedFromThePanelGoesWithUndo) {
    BeamPanelBench beams;
    beams.submit(beamtests::standardRecord(beamtests::iForm, L"I-100", beamtests::iHundred));
    const EntityPointer span = beamtests::spanOf(beams.bench, u"Span-1", beamtests::onlyStandardEntity());
    const std::string before = beams.bench.fingerprint();
    // Unassigning here removes the span entity itself, not just its link: no BeamSpan is left
    // afterwards.
    beams.bench.act([&] { beams.service().unassignSpanById(span->getEntityReference().objectId()); });
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
    EXPECT_EQ(beams.bench.messages().back().utf8(), "Remove \"Span-1\"");
    ASSERT_TRUE(beams.bench.undo());
    EXPECT_EQ(beams.bench.fingerprint(), before);
    EXPECT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 1U);
}

// A single entity is described by its quoted name, several by a count per type: shapes A and B
// with one span give "2 BeamShapeStandard(s), 1 BeamSpan(s)".
TEST(BeamShapeRemoval, SeveralEntitiesAreCountedByTypeAndNothingSaysNothing) {
    BeamPanelBench beams;
    beams.submit(beamtests::standardRecord(beamtests::iForm, L"A", beamtests::iHundred));
    beams.submit(beamtests::standardRecord(beamtests::iForm, L"B", beamtests::iHundred));
    drovek::vorla::appfw::IEntities entities = testsupport::entitiesOf(host::entitytype::BeamShapeStandard);
    // The span goes in after the shapes, matching the order of the types in the message. It hangs
    // on the first shape, which leaves in the same removal.
    entities.push_back(beamtests::spanOf(beams.bench, u"P", entities[0]));
    removeThroughCommand(beams.bench, entities);
    EXPECT_EQ(beams.bench.messages().back().utf8(), "Remove 2 BeamShapeStandard(s), 1 BeamSpan(s)");
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamShapeStandard).empty());

    // Only the number of messages can show silence, since the last message would still be the one
    // from the removal above.
    const std::size_t shown = beams.bench.messages().size();
    removeThroughCommand(beams.bench, {});
    EXPECT_EQ(beams.bench.messages().size(), shown);
}

}  // namespace
