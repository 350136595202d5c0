// Spans made by the host's "CreateSpan" and by Apply over an edge that carries a span: a stiffener
// whose edge lies off its plate face and a bundle without edges are refused without a command; a
// span that takes the edge of another replaces it once the user agrees, and undo brings the old
// one back on its edge.

#include <gtest/gtest.h>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/properties/spanpanel.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "tests/spans/spanbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using spantests::SpanModel;
using testsupport::utf8;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
namespace parameter = host::parameterkey::span;

// Turns plain references into the list form the command's values take. An empty sequence goes the
// same way, so a case without faces still hands over a list object built from no references.
EntityList listOf(const host::EntityReferenceSequence& references) {
    EntityList list;
    list.narrowFrom(host::EntConvert::toEntRefList(references).target(), false);
    return list;
}

// "CreateSpan" with the shape at both ends and the bundle's other values; answers the command's
// own answer.
struct CreateSpanCall {
    EntityList edges;
    // createSpan does not read this list. A caller that wants a plate face puts it into the bundle
    // under PlateFace itself, as both stiffener tests do.
    EntityList faces;
    modeling::DataBunch bundle;
};

// Completes the caller's bundle in place, then nests it as the Parameters value of a second
// bundle, which is what the command receives. Name, Edges and both shapes are written here, so
// values a caller set under those keys are replaced, while the stiffener values set beforehand
// stay.
Zyn::ZynResult_22_3 createSpan(SpanModel& model, CreateSpanCall& call) {
    call.bundle.setValue(parameter::Name, icu::UnicodeString(u"Span-1"));
    call.bundle.setValue(parameter::Edges, call.edges);
    call.bundle.setValue(host::beamkey::SpanShapeA, model.shape->getEntityReference());
    call.bundle.setValue(host::beamkey::SpanShapeB, model.shape->getEntityReference());
    modeling::DataBunch command;
    command.setValue(host::commandkey::span::Parameters, call.bundle.toCmdParams());
    host::CmdInvoker invoker(host::commandname::span::Create, host::plugins::ModelingPlugin);
    (void)invoker.invoke(command);
    Zyn::ZynResult_22_3 answered;
    // The verdict on the span travels in the invoker's return value, not in the result of invoke,
    // which is dropped. If no result can be extracted, the test is marked failed but goes on with
    // a default-constructed answer.
    EXPECT_TRUE(invoker.getReturnValue() >>= answered);
    return answered;
}

TEST(SpanCreation, ARefusedBundleAnswersFailureAndLeavesNoCommand) {
    SpanModel model;
    struct Case {
        const char* what;
        bool stiffener;
        host::EntityReferenceSequence edges;
        host::EntityReferenceSequence faces;
        const char* message;
        const char* reason;
    };
    // The second case passes a face where edges belong: the list holds one entry, yet the expected
    // reason is still NoEdge. Its stiffener flag is false, so the plate face plays no part in that
    // refusal.
    const Case cases[] = {
        {"a stiffener off its face",
         true,
         {model.block.edge(1)},
         {model.block.face(0)},
         host::spantext::CreatingFailed,
         host::spantext::EdgeAndFaceApart},
        {"no edge", false, {model.block.face(0)}, {}, host::spantext::AssignFailed, host::spantext::NoEdge},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        // Fingerprint and step count are taken anew for each case, so a case is measured against
        // its own start and not against what an earlier one left behind.
        const auto before = model.bench.fingerprint();
        const auto steps = model.bench.undoStack().undoCount();
        CreateSpanCall call{listOf(refused.edges), listOf(refused.faces), {}};
        call.bundle.setValue(parameter::Stiffener, refused.stiffener);
        call.bundle.setValue(parameter::PlateFace, call.faces);
        const auto answered = createSpan(model, call);
        EXPECT_EQ(answered.status(), Zyn::ZynStatusFailure);
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(model.bench.fingerprint(), before);
        const auto& shown = model.bench.messages().back();
        EXPECT_EQ(shown.key, refused.message);
        // The shown text must be the message with the localized reason filled in, so a refusal for
        // the wrong reason fails here even when its key matches.
        EXPECT_EQ(
            utf8(shown.text),
            utf8(host::LocalStr(refused.message).format(host::LocalStr(refused.reason).getUStr()).getUStr()));
    }
}

TEST(SpanCreation, AStiffenerOnItsFaceKeepsItsPlateValues) {
    SpanModel model;
    const auto top = model.block.topFace();
    // The edge is looked up from the face, so the two belong together, unlike the fixed edge and
    // face of the refused stiffener.
    const auto edge = model.edgeOn(top);
    CreateSpanCall call{listOf({edge}), listOf({top}), {}};
    call.bundle.setValue(parameter::Stiffener, true);
    call.bundle.setValue(parameter::PlateFace, call.faces);
    call.bundle.setValue(parameter::StiffenerShapeSide, 1);
    call.bundle.setValue(parameter::DistanceA, modeling::SettedFloatValueWraper(true, 2.0, 1));
    ASSERT_TRUE(createSpan(model, call).isOk());
    const auto span = spantests::onlySpan();
    ASSERT_FALSE(span.isNull());
    Zyn::ZynAny_22_3 value;
    std::int32_t side = 0;
    // The value is extracted only after getProperty succeeds. Side starts at 0, so the 1 compared
    // below can only have come from the span.
    ASSERT_TRUE(span->getProperty(parameter::StiffenerShapeSide, value).isOk() && (value >>= side));
    EXPECT_EQ(side, 1);
    EXPECT_EQ(model.bench.messages().back().key, host::spantext::SingleCreated);
}

TEST(SpanCreation, ASpanOnAnEdgeWithASpanReplacesItOnceAgreedAndUndoBringsItBack) {
    SpanModel model;
    model.makeSpanOn(model.block.edge(1), L"Old");
    const auto old = spantests::onlySpan();
    ASSERT_FALSE(old.isNull());
    // Taken while only the old span exists, and used twice: declining must leave this state
    // untouched, and undoing the replacement must return to it exactly.
    const auto before = model.bench.fingerprint();

    // Declined: nothing is sent.
    model.bench.answerDialogs({host::DialogAnswer::Cancel});
    // The dialog's answer is set before this call because the question comes up while the span is
    // being made.
    model.makeSpanOn(model.block.edge(1), L"New");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.messages().back().key, host::spantext::SpanOnEdge);

    model.bench.answerDialogs({host::DialogAnswer::First});
    model.makeSpanOn(model.block.edge(1), L"New");
    const auto replaced = spantests::onlySpan();
    ASSERT_FALSE(replaced.isNull());
    // The name tells the two spans apart: a non-null span alone would also be found had the old
    // one stayed.
    EXPECT_EQ(utf8(replaced->getName()), "New");

    // One undo has to take back the whole replacement, both the new span and the removal of the
    // old one.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The span is fetched again instead of reusing the pointer held from before, so the checks
    // apply to what the model holds after the undo.
    const auto back = spantests::onlySpan();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(utf8(back->getName()), "Old");
    EXPECT_TRUE(testsupport::as<modeling::IAssignableInterface>(back)->isAssigned());
}

}  // namespace
