// Spans of the beam panel along one edge whose two ends are 1-D profiling shapes: swept into a body
// the span takes as its own, with the undo of both; no body for other ends or several edges; a
// failed sweep makes no span and leaves no body. An edit of a swept span's shape or path rebuilds
// the body it holds, and undo gives the body its old shape back.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"
#include "tests/spans/sweepmodel.h"

namespace {

using namespace sweeptests;

// "CreateBeamSpan" of the beam panel with these ends along these edges; answers the command.
Zyn::ZynResult_22_3 createBeamSpan(SweepModel& model, const EntityPointer& endA, const EntityPointer& endB,
                                   const host::EntityReferenceSequence& edges) {
    Zyn::ZynResult_22_3 answer;
    model.bench.act([&] {
        modeling::DataBunch values;
        // The name is fixed because the removal test looks for "Span-1" in the description of the
        // removal command.
        values.setValue(host::parameterkey::span::Name, icu::UnicodeString(u"Span-1"));
        values.setValue(host::beamkey::SpanShapeA, endA->getEntityReference());
        values.setValue(host::beamkey::SpanShapeB, endB->getEntityReference());
        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list;
        list.narrowFrom(host::EntConvert::toEntRefList(edges).target(), false);
        values.setValue(host::parameterkey::span::Edges, list);
        modeling::DataBunch command;
        // The span's values travel as a bundle within a bundle: they are turned into command
        // parameters and stored under one key of the outer one, which is what the command
        // receives.
        command.setValue(host::beamkey::CommandParameters, values.toCmdParams());
        host::CmdInvoker invoker(host::commandname::beam::CreateBeamSpan, host::plugins::ModelingPlugin);
        answer = invoker.invoke(command);
    });
    return answer;
}

// Null stands for no span as well as for several, so a test that finds the result non-null has
// also shown that exactly one span exists.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface> onlySpan() {
    const auto spans = testsupport::entitiesOf(host::entitytype::BeamSpan);
    return spans.size() == 1 ? testsupport::as<Zyn::EOM::IEOMBeamSpanInterface>(spans[0])
                             : Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>();
}

// Counts the geometry bodies of the whole live model, whatever made them. Tests therefore compare
// it with a count taken earlier instead of a fixed number.
std::size_t bodyCount() {
    return host::ModelStore::requireLive().countOfType(icu::UnicodeString(host::objectclass::GeomBody));
}

// Follows one successful creation through undo and redo. Span and body must come and go together,
// so the fingerprint is compared at both ends as well as the separate counts.
TEST(SpanBodies, ABeamPanelSpanOfTwoProfileEndsAlongOneEdgeTakesItsSweptBodyWithItsUndo) {
    SweepModel model;
    const std::size_t bodies = bodyCount();
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(createBeamSpan(model, model.tube, model.tube, {model.longEdge()}).isOk());
    const auto span = onlySpan();
    ASSERT_FALSE(span.isNull());
    const auto body = span->getSweptBody();
    ASSERT_FALSE(body.isNull());
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    // A straight sweep has the volume of its section's area times the length of the path, which
    // checks profile and edge in one number.
    EXPECT_NEAR(host::measures::volume(*body->getGeometry()), TubeArea * BlockLength, Tolerance);
    EXPECT_EQ(bodyCount(), bodies + 1);
    EXPECT_EQ(testsupport::utf8(model.bench.undoStack().undoLabel()), "Create Beam Span");
    const std::string after = model.bench.fingerprint();

    // A single undo has to take back both span and body. Were they stacked as two steps, one of
    // them would still be here and the checks below would fail.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
    EXPECT_EQ(bodyCount(), bodies);
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
    EXPECT_FALSE(onlySpan()->getSweptBody().isNull());
}

// Each case changes one condition of the successful creation and keeps the other, so a body that
// appears points at the condition that was ignored. The span itself must still be made.
TEST(SpanBodies, ABeamPanelSpanIsSweptOnlyFromTwoProfileEndsAndOneEdge) {
    struct Case {
        const char* what;
        bool standardEndB;
        bool twoEdges;
    };
    for (const Case& c : {Case{"a standard end B", true, false}, Case{"two edges", false, true}}) {
        SCOPED_TRACE(c.what);
        // A fresh model for each case keeps the span count at one, without which onlySpan would
        // answer null.
        SweepModel model;
        const std::size_t bodies = bodyCount();
        host::EntityReferenceSequence edges{model.longEdge()};
        if (c.twoEdges) {
            // The long edge may itself be edge 1, and then edge 2 is taken, so the list holds two
            // different edges and not one edge twice.
            edges.push_back(model.block.edge(1) == edges[0] ? model.block.edge(2) : model.block.edge(1));
        }
        ASSERT_TRUE(createBeamSpan(model, model.tube, c.standardEndB ? model.rod : model.tube, edges).isOk());
        ASSERT_FALSE(onlySpan().isNull());
        EXPECT_TRUE(onlySpan()->getSweptBody().isNull());
        EXPECT_EQ(bodyCount(), bodies);
    }
}

TEST(SpanBodies, AFailedSweepMakesNoSpanAndLeavesNoBody) {
    SweepModel model;
    // Both ends are profiling shapes, but end A's profile draws no section.
    const std::size_t bodies = bodyCount();
    // Taken after the model is set up, so the comparison at the end shows that the refused command
    // stacked no step of its own.
    const auto steps = model.bench.undoStack().undoCount();
    const Zyn::ZynResult_22_3 answer = createBeamSpan(model, model.open, model.tube, {model.longEdge()});
    EXPECT_FALSE(answer.isOk());
    // Stops the test here when there are no parameters, since back() on an empty sequence must not
    // be reached.
    ASSERT_FALSE(answer.parameters().empty());
    EXPECT_EQ(answer.parameters().back(), "Create Beam Span Failed");
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
    EXPECT_EQ(bodyCount(), bodies);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// Gets the span service directly, without a command invoker. The tests use it for calls that hand
// back an undoable command through their last argument, which they can then undo or execute
// themselves.
Zyn::ZynSmartPointer<modeling::ZynISpanBizLogicInterface> spanTool() {
    Zyn::ZynSmartPointer<modeling::ZynISpanBizLogicInterface> tool;
    tool.narrowFrom(host::RegistryAccess::featureService(host::commandname::span::Create).target(), false);
    return tool;
}

const host::ShownMessage& lastShown(const host::Workbench& bench) {
    // The function returns a reference, so the empty case needs an object that outlives the call;
    // a local one would be gone on return. Its default key and severity stand for no message.
    static const host::ShownMessage None;
    return bench.messages().empty() ? None : bench.messages().back();
}

// A model with one span swept from the tube along the block's long edge.
struct SweptSpan : SweepModel {
    // Fetched once in the constructor and kept. The tests read the body through this same handle
    // after edits, undo and redo.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface> span;

    // The base model is complete when this runs, so its tube and long edge can be used. The check
    // is an EXPECT because the fatal ASSERT macros return from the function and cannot be used in
    // a constructor.
    SweptSpan() {
        EXPECT_TRUE(createBeamSpan(*this, tube, tube, {longEdge()}).isOk());
        span = onlySpan();
    }
    // Asks the span anew at each call, so the answer follows a replaced body or an undo. To
    // compare with an earlier body, keep the earlier pointer.
    host::ModelObject* body() const { return host::modelObjectOf(span->getSweptBody()); }
    drovek::vorla::appfw::IEntities entities() const {
        return testsupport::entitiesOf(host::entitytype::BeamSpan);
    }
};

// Reversal swaps the body for a newly swept object, unlike an edit of shape or path, which
// rebuilds the same one. The pointer comparisons in this test rest on that difference.
TEST(SpanBodies, ReversingASweptSpanSweepsItsBodyAgainInOneStepThatUndoTakesBack) {
    SweptSpan model;
    host::ModelObject* first = model.body();
    ASSERT_NE(first, nullptr);
    const std::string before = model.bench.fingerprint();
    Zyn::ZynResult_22_3 answer;
    model.bench.act([&] {
        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed;
        listed.narrowFrom(
            host::EntConvert::toEntRefList({model.entities()[0]->getEntityReference()}).target(), false);
        modeling::DataBunch parameters;
        // The reversal takes its list of spans directly in the command's bundle, without the
        // nested parameters that creation uses.
        parameters.setValue(host::beamkey::ReversedSpans, listed);
        host::CmdInvoker invoker(host::commandname::span::Reverse, host::plugins::ModelingPlugin);
        answer = invoker.invoke(parameters);
    });
    ASSERT_TRUE(answer.isOk());
    host::ModelObject* again = model.body();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_FALSE(first->live()) << "the body swept again replaces the old one";
    EXPECT_EQ(testsupport::utf8(model.bench.undoStack().undoLabel()),
              testsupport::text(host::spantext::ReverseLabel));

    ASSERT_TRUE(model.bench.undo());
    // Undo must bring back the very object that was replaced and not an equal copy, so pointers
    // are compared as well as fingerprints.
    EXPECT_EQ(model.body(), first);
    EXPECT_FALSE(again->live());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    // Redo returns to the body of the first reversal; sweeping a third one would give another
    // pointer.
    EXPECT_EQ(model.body(), again);
}

// Covers a regeneration that finds a swept body and one that finds none. The first hands out a
// command and tells the count, the second is refused, leaves the command null and shows the
// failure message.
TEST(SpanBodies, RegenerationSweepsTheBodiesOfSweptSpansAndTellsHowMany) {
    SweptSpan model;
    const auto tool = spanTool();
    ASSERT_FALSE(tool.isNull());
    host::ModelObject* first = model.body();
    Command command;
    model.bench.act([&] { EXPECT_TRUE(tool->regenerateSpans(model.entities(), false, command).isOk()); });
    ASSERT_FALSE(command.isNull());
    EXPECT_NE(model.body(), first);
    EXPECT_EQ(lastShown(model.bench).key, host::spantext::BodiesUpdated);
    EXPECT_EQ(lastShown(model.bench).severity, host::Severity::Info);
    // The command's description is the shown message with the number of bodies filled in, here 1
    // for the model's one swept span.
    EXPECT_EQ(testsupport::utf8(command->description()),
              testsupport::utf8(host::LocalStr(host::spantext::BodiesUpdated).format(u"1").getUStr()));
    // The command is undone through its own handle here, not through the bench's undo stack.
    model.bench.act([&] { (void)command->undo(); });
    EXPECT_TRUE(first->live());

    // A span of standard ends has no body to sweep: nothing changes.
    SweepModel plain;
    ASSERT_TRUE(createBeamSpan(plain, plain.rod, plain.rod, {plain.longEdge()}).isOk());
    Command none;
    // The service is looked up again, as the earlier handle was obtained before this second model
    // was built.
    plain.bench.act([&] {
        EXPECT_FALSE(spanTool()
                         ->regenerateSpans(testsupport::entitiesOf(host::entitytype::BeamSpan), false, none)
                         .isOk());
    });
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(lastShown(plain.bench).key, host::spantext::RegenerateFailed);
    EXPECT_TRUE(onlySpan()->getSweptBody().isNull());
}

TEST(SpanBodies, DetachingSetsTheBodiesFreeAndUndoAttachesOnlyThoseThatWere) {
    SweptSpan model;
    // Held separately because the span gives no body once it is detached, while the body's state
    // still has to be read.
    const auto body = model.span->getSweptBody();
    ASSERT_FALSE(body.isNull());
    Command command;
    model.bench.act([&] { EXPECT_TRUE(spanTool()->detachSweptBodies(model.entities(), command).isOk()); });
    ASSERT_FALSE(command.isNull());
    EXPECT_TRUE(model.span->getSweptBody().isNull());
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
    EXPECT_TRUE(host::modelObjectOf(body)->live()) << "a body set free stays in the model";
    model.bench.act([&] { (void)command->undo(); });
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    // Executing after an undo plays the part of a redo, and leaves the body free again for the
    // next section.
    model.bench.act([&] { (void)command->execute(); });
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);

    // A body already free stays free on undo; once off the stack the command changes nothing.
    Command again;
    // The body is free at this point and is only put back on the span, not attached. The second
    // command thus meets a body that was already free, and its undo must not attach it.
    model.bench.act([&] {
        model.span->setSweptBody(body);
        EXPECT_TRUE(spanTool()->detachSweptBodies(model.entities(), again).isOk());
        (void)again->undo();
    });
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
    // The first command is told that it has left the stack, then the body is attached by hand. If
    // the command still acted, executing it would set the body free and the state below would be
    // StandsAlone.
    model.bench.act([&] {
        testsupport::as<drovek::vorla::appfw::IURRemoveCallbackInterface>(command)->onRemove();
        body->reattachBody();
        (void)command->execute();
    });
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);

    // Entities that are no spans make an empty command.
    Command empty;
    model.bench.act([&] {
        EXPECT_TRUE(spanTool()
                        ->detachSweptBodies(testsupport::entitiesOf(host::beamtype::ShapeProfiling), empty)
                        .isOk());
    });
    EXPECT_FALSE(empty.isNull());
}

// "EditSpan" of the first of `spans` with the edit's bundle; answers the command.
Zyn::ZynResult_22_3 editSpan(SweepModel& model, const drovek::vorla::appfw::IEntities& spans,
                             const modeling::DataBunch& edit) {
    // The edit's bundle names just the properties to change: a path edit sends edges alone, an
    // edit of the ends sends shapes and the removal flag. The first entity is taken without a
    // test, so the list must not be empty.
    Zyn::ZynResult_22_3 answer;
    model.bench.act([&] {
        modeling::DataBunch command;
        command.setValue(host::commandkey::span::EditedSpan, spans[0]->getEntityReference());
        command.setValue(host::commandkey::span::Parameters, edit.toCmdParams());
        host::CmdInvoker invoker(host::commandname::span::Edit, host::plugins::ModelingPlugin);
        answer = invoker.invoke(command);
    });
    return answer;
}

// An edit of the span's end shapes.
Zyn::ZynResult_22_3 editEnds(SweepModel& model, const drovek::vorla::appfw::IEntities& spans,
                             const EntityPointer& endA, const EntityPointer& endB, bool removeBody) {
    // The removal flag matters when the new ends no longer allow a sweep; it then decides whether
    // the old body leaves the model or stays.
    modeling::DataBunch bundle;
    bundle.setValue(host::beamkey::SpanShapeA, endA->getEntityReference());
    bundle.setValue(host::beamkey::SpanShapeB, endB->getEntityReference());
    bundle.setValue(host::parameterkey::span::RemoveReferenceBody, removeBody);
    return editSpan(model, spans, bundle);
}

// Only end A is changed to the standard rod while end B stays a tube, so one end that is no
// profile is enough to part the span from its sweep.
TEST(SpanBodies, AnEditAwayFromTheProfileRemovesTheBodyOnlyWhenAskedAndUndoBringsItBack) {
    for (const bool removeBody : {true, false}) {
        SCOPED_TRACE(removeBody ? "removed" : "left");
        SweptSpan model;
        host::ModelObject* body = model.body();
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(editEnds(model, model.entities(), model.rod, model.tube, removeBody).isOk());
        EXPECT_EQ(body->live(), !removeBody);
        EXPECT_EQ(lastShown(model.bench).key, host::spantext::UpdateSucceeded);
        ASSERT_TRUE(model.bench.undo());
        // With removal this shows the body returning; without it, that undo does no harm to a body
        // that never left.
        EXPECT_TRUE(body->live());
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(body->live(), !removeBody);
    }
}

// The first half turns a span without a body into a swept one, the second repeats the same ends on
// it. A repeated edit must neither replace the body nor add another.
TEST(SpanBodies, AnEditOntoProfileEndsSweepsABodyOrKeepsTheAttachedOne) {
    SweepModel model;
    ASSERT_TRUE(createBeamSpan(model, model.rod, model.rod, {model.longEdge()}).isOk());
    const auto span = onlySpan();
    ASSERT_TRUE(span->getSweptBody().isNull());
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(
        editEnds(model, testsupport::entitiesOf(host::entitytype::BeamSpan), model.tube, model.tube, false)
            .isOk());
    const auto body = span->getSweptBody();
    ASSERT_FALSE(body.isNull());
    EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    EXPECT_NEAR(host::measures::volume(*body->getGeometry()), TubeArea * BlockLength, Tolerance);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(span->getSweptBody().isNull());
    // The body swept by the edit leaves the model with the same undo that restores the rod ends,
    // and the fingerprint confirms that nothing else is left over.
    EXPECT_FALSE(host::modelObjectOf(body)->live());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    ASSERT_FALSE(span->getSweptBody().isNull());

    // Ends that stay profiles keep the attached body.
    host::ModelObject* kept = host::modelObjectOf(span->getSweptBody());
    // Counted after the redo, so the sweep of the first half is already included and any further
    // body would show.
    const std::size_t bodies = bodyCount();
    ASSERT_TRUE(
        editEnds(model, testsupport::entitiesOf(host::entitytype::BeamSpan), model.tube, model.tube, false)
            .isOk());
    EXPECT_EQ(host::modelObjectOf(span->getSweptBody()), kept);
    EXPECT_EQ(bodyCount(), bodies);
}

// An edit that moves the span onto one edge.
Zyn::ZynResult_22_3 editPath(SweepModel& model, const drovek::vorla::appfw::IEntities& spans,
                             const host::EntityReference& edge) {
    // Sends the edges alone, so the span's end shapes are not part of this edit.
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list;
    list.narrowFrom(host::EntConvert::toEntRefList({edge}).target(), false);
    modeling::DataBunch bundle;
    bundle.setValue(host::parameterkey::span::Edges, list);
    return editSpan(model, spans, bundle);
}

// A swept span whose body is rebuilt: a wider tube to change its section to, and a short edge of
// the block to move it to.
struct RebuiltSpan : SweptSpan {
    static constexpr double WideOuter = 6.0;
    // The section is a square with a square hole, so its area is the difference of the two
    // squares: 36 less the square of Inner.
    static constexpr double WideArea = (WideOuter * WideOuter) - (Inner * Inner);
    // Used both to find the edge and to work out the expected volume, so it has to match the
    // length of an edge on the block.
    static constexpr double ShortLength = 10.0;
    EntityPointer wide;

    // The span is already swept from the ordinary tube when this runs, so the wide profile is at
    // hand but unused until a test edits the span. The tube is drawn first because the profile
    // refers to the drawing by its name.
    RebuiltSpan() {
        bench.act([&] {
            (void)testsupport::drawSquareTube(u"Wide", WideOuter, Inner);
            wide = testsupport::makeProfileShape(u"WIDE-P", u"Wide");
        });
    }
    double bodyVolume() const { return host::measures::volume(*span->getSweptBody()->getGeometry()); }
    host::EntityReference shortEdge() const {
        const auto& geometry = *block.body->geometry();
        // Edges are numbered from 1, hence the inclusive upper bound. The first edge of the right
        // length is taken; lengths are measured as doubles and so compared within a tolerance.
        for (std::uint32_t e = 1; e <= geometry.count(host::TopoKind::Edge); ++e) {
            if (std::abs(host::measures::length(geometry, e) - ShortLength) < Tolerance) {
                return block.edge(e);
            }
        }
        ADD_FAILURE() << "no short edge on the block";
        return {};
    }
};

TEST(SpanBodies, AnEditOfASweptSpansShapeOrPathRebuildsItsAttachedBodyAndUndoGivesTheOldOneBack) {
    struct Case {
        const char* what;
        // Takes the model as an argument because each case runs on a model of its own, built
        // inside the loop after this table.
        std::function<Zyn::ZynResult_22_3(RebuiltSpan&)> edit;
        // The volume expected after the edit: the wide area over the unchanged length for the
        // shape, and the tube's area times 10 for the path.
        double volume;
    };
    const std::vector<Case> cases{
        {"the shape", [](RebuiltSpan& m) { return editEnds(m, m.entities(), m.wide, m.wide, false); },
         RebuiltSpan::WideArea * BlockLength},
        {"the path", [](RebuiltSpan& m) { return editPath(m, m.entities(), m.shortEdge()); },
         TubeArea * RebuiltSpan::ShortLength},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.what);
        RebuiltSpan model;
        host::ModelObject* body = model.body();
        ASSERT_NE(body, nullptr);
        // Confirms the starting volume, so that the value found after the edit can be put down to
        // the edit.
        ASSERT_NEAR(model.bodyVolume(), TubeArea * BlockLength, Tolerance);
        const std::size_t bodies = bodyCount();
        const std::string before = model.bench.fingerprint();

        ASSERT_TRUE(edit.edit(model).isOk());
        EXPECT_EQ(model.body(), body) << "the attached body is rebuilt, not replaced";
        EXPECT_EQ(bodyCount(), bodies);
        EXPECT_EQ(model.span->getSweptBody()->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
        EXPECT_NEAR(model.bodyVolume(), edit.volume, Tolerance);
        EXPECT_EQ(lastShown(model.bench).key, host::spantext::UpdateSucceeded);
        const std::string after = model.bench.fingerprint();

        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.body(), body);
        // The object is the same before and after, so the pointer alone cannot show that its old
        // geometry came back; the volume does.
        EXPECT_NEAR(model.bodyVolume(), TubeArea * BlockLength, Tolerance);
        EXPECT_EQ(model.bench.fingerprint(), before);
        ASSERT_TRUE(model.bench.redo());
        EXPECT_NEAR(model.bodyVolume(), edit.volume, Tolerance);
        EXPECT_EQ(model.bench.fingerprint(), after);
    }
}

// The edit itself succeeds and is stacked although the body cannot follow. The body keeps its last
// good shape, and the warning is what tells the user that the two differ.
TEST(SpanBodies, AnAttachedBodyThatCannotBeRebuiltKeepsItsShapeAndTheEditWarns) {
    RebuiltSpan model;
    const auto steps = model.bench.undoStack().undoCount();
    // End A's new profile draws no section, so the body cannot follow it.
    ASSERT_TRUE(editEnds(model, model.entities(), model.open, model.tube, false).isOk());
    EXPECT_NEAR(model.bodyVolume(), TubeArea * BlockLength, Tolerance);
    EXPECT_EQ(lastShown(model.bench).key, host::spantext::UpdateFailed);
    EXPECT_EQ(lastShown(model.bench).severity, host::Severity::Warning);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
}

// Creation refuses the whole command when its sweep fails, but an edit does not: it answers
// success, stacks one step and shows a warning, and the span stays without a body.
TEST(SpanBodies, AnEditWhoseSweepFailsWarnsAndStillStacksTheEdit) {
    SweepModel model;
    ASSERT_TRUE(createBeamSpan(model, model.rod, model.rod, {model.longEdge()}).isOk());
    // Taken after the span is created, so the one step expected below is that of the edit.
    const auto steps = model.bench.undoStack().undoCount();
    // End A's profile draws no section, so no body can be swept.
    ASSERT_TRUE(
        editEnds(model, testsupport::entitiesOf(host::entitytype::BeamSpan), model.open, model.tube, false)
            .isOk());
    EXPECT_TRUE(onlySpan()->getSweptBody().isNull());
    EXPECT_EQ(lastShown(model.bench).key, host::spantext::UpdateFailed);
    EXPECT_EQ(lastShown(model.bench).severity, host::Severity::Warning);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
}

// "spans" and "removeReferenceBody" of a removal, handed to the span tool's removal.
Command removeSpans(SweepModel& model, const drovek::vorla::appfw::IEntities& spans, bool removeBodies) {
    // Stays null if the removal hands nothing out, which is why callers test it before reading its
    // description.
    Command command;
    model.bench.act([&] {
        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed;
        listed.narrowFrom(host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(spans)).target(),
                          false);
        modeling::DataBunch bundle;
        bundle.setValue(host::parameterkey::span::RemovedSpans, listed);
        bundle.setValue(host::parameterkey::span::RemoveReferenceBody, removeBodies);
        EXPECT_TRUE(spanTool()->removeSpans(bundle.toCmdParams(), command).isOk());
    });
    return command;
}

TEST(SpanBodies, ARemovedSpanSetsItsBodyFreeOrTakesItAlongAndUndoBringsBothBack) {
    for (const bool removeBodies : {false, true}) {
        SCOPED_TRACE(removeBodies ? "body removed" : "body set free");
        SweptSpan model;
        const auto body = model.span->getSweptBody();
        // Read before the removal, because afterwards the model lists no spans to hand over.
        const auto spans = model.entities();
        const Command command = removeSpans(model, spans, removeBodies);
        ASSERT_FALSE(command.isNull());
        EXPECT_TRUE(model.entities().empty());
        EXPECT_EQ(testsupport::utf8(command->description()),
                  testsupport::utf8(host::LocalStr(host::beamtext::Removal).format(u"Span-1").getUStr()));
        // The flag decides the body's fate: with true it leaves the model together with the span,
        // with false it stays there and stands alone.
        EXPECT_EQ(host::modelObjectOf(body)->live(), !removeBodies);
        if (!removeBodies) {
            EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
        }
        // Undone through the bench, so the removal must have been stacked. One step restores the
        // span and attaches its body again, whichever way the body went.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.entities().size(), 1U);
        EXPECT_TRUE(host::modelObjectOf(body)->live());
        EXPECT_EQ(body->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    }
}

// Hands profile shapes to the span removal. The call succeeds and gives a command, but its
// description counts zero spans and the shapes must survive.
TEST(SpanBodies, ARemovalOfNothingRemovableNamesNoSpan) {
    SweepModel model;
    const Command command =
        removeSpans(model, testsupport::entitiesOf(host::beamtype::ShapeProfiling), false);
    ASSERT_FALSE(command.isNull());
    // With no span name to show, the text holds a count followed by the span label, here beginning
    // with "0 ".
    const icu::UnicodeString none =
        icu::UnicodeString(u"0 ") + host::LocalStr(host::spantext::SpanLabel).getUStr();
    EXPECT_EQ(testsupport::utf8(command->description()),
              testsupport::utf8(host::LocalStr(host::beamtext::Removal).format(none).getUStr()));
    EXPECT_EQ(testsupport::entitiesOf(host::beamtype::ShapeProfiling).size(), 2U);
}

}  // namespace
