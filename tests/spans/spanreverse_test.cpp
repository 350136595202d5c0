// Reversal of spans, through the loaded library: the edited span reversed from the span panel turns
// its line's edge the other way in one undo step, with its message, and the pass starts afresh;
// "ReverseSpan" of no span, or of no beam span, is refused with its reason; the beam panel's
// reversal of spans turns their edges through the geometry plug-in's stacked flip.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/registry/registryaccess.h"
#include "host/undo/undostack.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "tests/spans/spanbench.h"

namespace {

using namespace spantests;
using testsupport::utf8;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// Reverses spans by three routes, namely the span panel's Reverse key, reverseSpan with a list of
// references, and the beam feature's reverseBeamSpans, and reads the result from the line's edge,
// the undo stack and the messages. The lines run along x from 0 to 10, so an edge that starts at
// 10 has been turned and one that starts at 0 has not. Fingerprints and undo counts are taken
// after the setup, so that they measure the reversal alone. The counting by key runs over all
// messages the bench holds.
std::size_t timesShown(const host::Workbench& bench, const char* key) {
    const auto& shown = bench.messages();
    return static_cast<std::size_t>(std::count_if(
        shown.begin(), shown.end(), [key](const host::ShownMessage& message) { return message.key == key; }));
}

TEST(SpanReverse, TheEditedSpanReversedFromThePanelTurnsItsEdgeInOneStep) {
    SpanModel model;
    const host::BenchPart line = model.bench.addLine("Path", {0, 0, 0}, {10, 0, 0});
    model.makeSpanOn(line.edge(1), L"Span-1");
    const auto span = onlySpan();
    ASSERT_TRUE(model.tool.terminate().isOk());
    Panel::close();
    // The span is handed to the tool through the panel, so the panel has to be open on it before
    // the tool starts, and the making pass ended before that.
    ASSERT_TRUE(Panel::open(span));
    auto editing = model.bench.startTool(host::commandname::span::Init);
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    // The change is empty because Reverse carries no value: naming the key is the request.
    EXPECT_TRUE(Panel::change(host::panelkey::span::Reverse, [](Panel::Data&) {}));
    EXPECT_DOUBLE_EQ(edgeStartX(line), 10.0);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), testsupport::text(host::spantext::ReverseLabel));
    // The tool shows the text, and the panel's reversal the text the answer carries.
    EXPECT_EQ(timesShown(model.bench, host::spantext::SingleReversed), 2U);
    EXPECT_EQ(utf8(model.bench.messages().back().text),
              utf8(host::LocalStr(host::spantext::SingleReversed).format(u"Span-1").getUStr()));
    // The new pass still edits the same span, so its name is in the panel rather than empty as for
    // a new span.
    EXPECT_EQ(Panel::instance().getPanelData().name, L"Span-1");

    ASSERT_TRUE(model.bench.undo());
    EXPECT_DOUBLE_EQ(edgeStartX(line), 0.0);
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_DOUBLE_EQ(edgeStartX(line), 10.0);
}

// An entry that is no span before the spans is passed by, and the spans are reversed all the same.
TEST(SpanReverse, AnEntryThatIsNoSpanFirstStillReversesTheSpansAfterIt) {
    SpanModel model;
    const host::BenchPart line = model.bench.addLine("Path", {0, 0, 0}, {10, 0, 0});
    model.makeSpanOn(line.edge(1), L"Span-1");
    const auto span = testsupport::as<drovek::vorla::appfw::IEntityInterface>(onlySpan());
    Zyn::ZynResult_22_3 answered;
    model.bench.act([&] {
        // The shape is an entity but no span; placed first, it would keep the span from being
        // turned if the reversal stopped at it.
        answered = reverseSpan({model.shape->getEntityReference(), span->getEntityReference()});
    });
    EXPECT_TRUE(answered.isOk());
    EXPECT_DOUBLE_EQ(edgeStartX(line), 10.0);
    EXPECT_EQ(model.bench.messages().back().key, host::spantext::SeveralReversed);
}

TEST(SpanReverse, ReversingNoSpanOrNoBeamSpanIsRefusedWithItsReason) {
    SpanModel model;
    struct Case {
        host::EntityReferenceSequence spans;
        const char* reason;
    };
    // An empty list is answered with NoSpanFound, a list holding only the shape with
    // NoGeometryFound.
    for (const Case& each : {Case{{}, host::spantext::NoSpanFound},
                             Case{{model.shape->getEntityReference()}, host::spantext::NoGeometryFound}}) {
        const auto steps = model.bench.undoStack().undoCount();
        Zyn::ZynResult_22_3 answered;
        model.bench.act([&] { answered = reverseSpan(each.spans); });
        EXPECT_FALSE(answered.isOk());
        // The reason's text is formatted into the general failure text, and the same sentence must
        // reach both the answer and the messages.
        const std::string shown = utf8(host::LocalStr(host::spantext::ReverseFailed)
                                           .format(host::LocalStr(each.reason).getUStr())
                                           .getUStr());
        ASSERT_EQ(answered.parameters().size(), 1U);
        EXPECT_EQ(answered.parameters()[0], shown);
        EXPECT_EQ(model.bench.messages().back().utf8(), shown);
        EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Info);
        // A refusal leaves no undo step behind, so the next undo still takes back the step before
        // it.
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    }
}

TEST(SpanReverse, TheBeamPanelReversesSpansByTheGeometryPluginsStackedFlip) {
    SpanModel model;
    const host::BenchPart first = model.bench.addLine("First", {0, 0, 0}, {10, 0, 0});
    // Five units along y from the first line, so the two edges share no point and each has to be
    // turned for itself.
    const host::BenchPart second = model.bench.addLine("Second", {0, 5, 0}, {10, 5, 0});
    model.makeSpanOn(first.edge(1), L"Span-1");
    model.makeSpanOn(second.edge(1), L"Span-2");
    const auto spans = testsupport::entitiesOf(host::entitytype::BeamSpan);
    ASSERT_EQ(spans.size(), 2U);
    const auto before = model.bench.fingerprint();
    auto* beams =
        host::RegistryAccess::feature<modeling::IBeamBizLogic>(host::commandname::beam::CreateBeamSpan);
    ASSERT_NE(beams, nullptr);

    model.bench.act([&] {
        beams->reverseBeamSpans(
            EntityList(host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(spans))));
    });
    EXPECT_DOUBLE_EQ(edgeStartX(first), 10.0);
    EXPECT_DOUBLE_EQ(edgeStartX(second), 10.0);
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::SeveralReversed);
    EXPECT_EQ(shown.severity, host::Severity::Info);
    const auto label = spans[0]->getTypeLabel();
    // The count goes in first and then the type label with an s added, for example 2 and Xs for a
    // label X.
    EXPECT_EQ(utf8(shown.text),
              utf8(host::LocalStr(host::spantext::SeveralReversed).format(u"2", label + u"s").getUStr()));
    ASSERT_TRUE(model.bench.undo());
    // One undo puts both spans back: the fingerprint covers the second line, though only the first
    // is read here.
    EXPECT_DOUBLE_EQ(edgeStartX(first), 0.0);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace
