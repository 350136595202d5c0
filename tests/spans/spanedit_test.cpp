// A span edited with the span tool, through the loaded library: the panel opened on the span shows
// it in its preview and hides the span itself; Apply sends its values to "EditSpan", on the span's
// own edge without a question, or moves it to the one edge picked; more than one edge is refused.
// Each edit is one undo step, and an undo of it starts the tool's pass afresh.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/display/displaystate.h"
#include "host/undo/undostack.h"
#include "tests/spans/spanbench.h"

namespace {

using namespace spantests;
using testsupport::utf8;
namespace key = host::panelkey::span;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

const Panel::Data& data() {
    return Panel::instance().getPanelData();
}

bool wasAsked(const host::Workbench& bench, const char* question) {
    const auto& shown = bench.messages();
    return std::any_of(shown.begin(), shown.end(),
                       [question](const host::ShownMessage& message) { return message.key == question; });
}

double orientationAOf(const Zyn::ZynSmartPointer<modeling::IBeamSpanEntityInterface>& span) {
    Zyn::ZynAny_22_3 value;
    modeling::SettedFloatValueWraper number;
    EXPECT_TRUE(testsupport::as<drovek::vorla::appfw::IEntityInterface>(span)
                    ->getProperty(host::parameterkey::span::OrientationA, value)
                    .isOk() &&
                (value >>= number));
    return number.isSet ? number.value.value : 0.0;
}

// The span model with "Span-1" made along the block's first edge and the tool started again on the
// panel that edits it.
struct EditModel : SpanModel {
    Zyn::ZynSmartPointer<modeling::IBeamSpanEntityInterface> span;
    std::string before;
    std::size_t steps = 0;
    host::ToolDriver editing;

    EditModel() : editing(startEditing()) {}

    host::ToolDriver startEditing() {
        makeSpanOn(block.edge(1), L"Span-1");
        span = onlySpan();
        EXPECT_TRUE(tool.terminate().isOk());
        Panel::close();
        before = bench.fingerprint();
        steps = bench.undoStack().undoCount();
        EXPECT_TRUE(Panel::open(span));
        return bench.startTool(host::commandname::span::Init);
    }
    bool spanShown() const {
        return host::DisplayState::instance().isEntityVisible(
            testsupport::as<drovek::vorla::appfw::IEntityInterface>(span)->getEntityReference());
    }
};

TEST(SpanEdit, AnEditOnItsOwnEdgeTakesThePanelsValuesWithoutAQuestionAndUndoGivesThemBack) {
    EditModel model;
    EXPECT_FALSE(model.spanShown());
    // An edited span keeps to one edge, and the pointer says so.
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), std::to_string(host::spantext::ApplyOneEdge));
    EXPECT_EQ(data().name, L"Span-1");
    EXPECT_TRUE(Panel::change("name", [](Panel::Data& d) { d.name = L"Span-9"; }));
    EXPECT_TRUE(Panel::change(key::OrientationOffset, [](Panel::Data& d) { d.OrientationA = {true, 0.25}; }));
    EXPECT_TRUE(Panel::change(key::ApplyCommand, [](Panel::Data&) {}));

    EXPECT_FALSE(wasAsked(model.bench, host::spantext::SpanOnEdge));
    const auto span = onlySpan();
    EXPECT_EQ(utf8(testsupport::as<drovek::vorla::appfw::IEntityInterface>(span)->getName()), "Span-9");
    EXPECT_DOUBLE_EQ(orientationAOf(span), 0.25);
    EXPECT_EQ(span->getPathGeometries(), host::EntityReferenceSequence{model.block.edge(1)});
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::UpdateSucceeded);
    EXPECT_EQ(shown.severity, host::Severity::Info);
    EXPECT_EQ(utf8(shown.text),
              utf8(host::LocalStr(host::spantext::UpdateSucceeded).format(u"Span-9").getUStr()));
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), testsupport::text(host::spantext::Edit));
    EXPECT_EQ(model.bench.undoStack().undoCount(), model.steps + 1);
    const auto after = model.bench.fingerprint();

    // The undo changes the edited span: the tool starts its pass afresh, from the span as it was.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), model.before);
    EXPECT_EQ(data().name, L"Span-1");
    EXPECT_FALSE(data().OrientationA.isSet);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);

    ASSERT_TRUE(model.editing.terminate().isOk());
    EXPECT_TRUE(model.spanShown());
}

TEST(SpanEdit, AnEditOntoAnotherEdgeMovesTheSpanThereAndUndoPutsItBack) {
    EditModel model;
    ASSERT_TRUE(model.editing.pick(model.block.edge(2)).isOk());
    EXPECT_TRUE(Panel::change(key::ApplyCommand, [](Panel::Data&) {}));

    const auto span = onlySpan();
    EXPECT_EQ(span->getPathGeometries(), host::EntityReferenceSequence{model.block.edge(2)});
    EXPECT_TRUE(testsupport::as<modeling::IAssignableInterface>(span)->isAssigned());
    EXPECT_EQ(model.bench.messages().back().key, host::spantext::UpdateSucceeded);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), model.before);
    EXPECT_EQ(onlySpan()->getPathGeometries(), host::EntityReferenceSequence{model.block.edge(1)});
}

TEST(SpanEdit, AnEditAlongSeveralEdgesIsRefusedAndChangesNothing) {
    EditModel model;
    const auto fingerprint = model.bench.fingerprint();
    EntityList edges;
    edges.narrowFrom(host::EntConvert::toEntRefList(
                         host::EntityReferenceSequence{model.block.edge(2), model.block.edge(3)})
                         .target(),
                     false);
    modeling::DataBunch bundle;
    bundle.setValue(host::parameterkey::span::Edges, edges);
    modeling::DataBunch command;
    command.setValue(
        host::commandkey::span::EditedSpan,
        testsupport::as<drovek::vorla::appfw::IEntityInterface>(model.span)->getEntityReference());
    command.setValue(host::commandkey::span::Parameters, bundle.toCmdParams());
    host::CmdInvoker invoker(host::commandname::span::Edit, host::plugins::ModelingPlugin);
    (void)invoker.invoke(command);
    Zyn::ZynResult_22_3 answered;
    ASSERT_TRUE(invoker.getReturnValue() >>= answered);

    EXPECT_FALSE(answered.isOk());
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::UpdateFailed);
    EXPECT_EQ(shown.severity, host::Severity::Warning);
    EXPECT_EQ(utf8(shown.text),
              utf8(host::LocalStr(host::spantext::UpdateFailed)
                       .format(u"Span-1", host::LocalStr(host::spantext::SeveralEdges).getUStr())
                       .getUStr()));
    EXPECT_EQ(model.bench.fingerprint(), fingerprint);
    EXPECT_EQ(model.bench.undoStack().undoCount(), model.steps);
}

}  // namespace
namespace {

// The span being edited leaves the model, by an undo of its making or a deletion: the tool lets go
// of it, and the next Apply makes a new span along the edge picked instead of sending an edit of
// what is gone, which did nothing and said nothing.
TEST(SpanEdit, AnEditedSpanThatLeavesTheModelLeavesTheNextApplyANewSpan) {
    for (const bool byUndo : {true, false}) {
        SCOPED_TRACE(byUndo ? "undo" : "deletion");
        EditModel model;
        if (byUndo) {
            ASSERT_TRUE(model.bench.undo());
        } else {
            ASSERT_TRUE(model.bench
                            .deleteEntity(testsupport::as<drovek::vorla::appfw::IEntityInterface>(model.span)
                                              ->getEntityReference())
                            .isOk());
        }
        ASSERT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
        const auto gone = model.bench.fingerprint();
        const auto steps = model.bench.undoStack().undoCount();
        // The panel is ready for a new span: no name, and the pointer asks for its edges.
        EXPECT_EQ(data().name, L"");
        EXPECT_NE(host::AtMouseInstruction::instance().key(), std::to_string(host::spantext::ApplyOneEdge));

        EXPECT_TRUE(Panel::change("name", [](Panel::Data& d) { d.name = L"Span-9"; }));
        ASSERT_TRUE(model.editing.pick(model.block.edge(2)).isOk());
        EXPECT_TRUE(Panel::change(key::ApplyCommand, [](Panel::Data&) {}));
        const auto made = onlySpan();
        ASSERT_TRUE(made);
        EXPECT_NE(made.target(), model.span.target());
        EXPECT_EQ(utf8(testsupport::as<drovek::vorla::appfw::IEntityInterface>(made)->getName()), "Span-9");
        EXPECT_EQ(made->getPathGeometries(), host::EntityReferenceSequence{model.block.edge(2)});
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), gone);
    }
}

}  // namespace
