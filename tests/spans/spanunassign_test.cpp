// A span made with the span tool and taken off its edge again from the beam-section panel, through
// the loaded library: the user is asked first, since the span is assigned; agreed, the span goes to
// the trash and its edge has no beam, with the removal's label and message; undone, it is back and
// assigned; declined, nothing changes.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/panels/beamsectionpanel.h"
#include "host/undo/undostack.h"
#include "tests/spans/spanbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using spantests::SpanModel;
using testsupport::utf8;

// The span "Span-1" along an edge of the block, and the beam-section panel attached.
struct UnassignModel : SpanModel {
    host::BeamSectionPanel panel;
    Zyn::ZynSmartPointer<modeling::IBeamSpanEntityInterface> span;

    UnassignModel() {
        makeSpanOn(block.edge(1), L"Span-1");
        span = spantests::onlySpan();
        EXPECT_TRUE(panel.attach());
    }
    void unassign(host::DialogAnswer answer) {
        host::MessageArea::instance()->scriptAnswer(answer);
        bench.act([&] { panel.service()->unassignSpanById(span->getEntityReference().objectId()); });
    }
};

bool edgeHasBeam(const host::EntityReference& edge) {
    for (const auto& entity : testsupport::entitiesOf(host::entitytype::BeamSpan)) {
        const auto path = testsupport::as<modeling::IBeamSpanEntityInterface>(entity)->getPathGeometries();
        if (std::find(path.begin(), path.end(), edge) != path.end()) {
            return true;
        }
    }
    return false;
}

TEST(SpanUnassign, AnAssignedSpanIsAskedForThenTrashedAndUndoGivesItBackAssigned) {
    UnassignModel model;
    ASSERT_FALSE(model.span.isNull());
    const auto before = model.bench.fingerprint();
    const std::size_t shownBefore = model.bench.messages().size();

    model.unassign(host::DialogAnswer::First);
    const auto& messages = model.bench.messages();
    ASSERT_GT(messages.size(), shownBefore + 1);
    const auto& question = messages[shownBefore];
    EXPECT_EQ(question.key, host::beamtext::SpanUnassignConfirm);
    EXPECT_EQ(question.severity, host::Severity::Warning);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
    EXPECT_FALSE(edgeHasBeam(model.block.edge(1)));
    const auto removed =
        utf8(host::LocalStr(std::to_string(host::beamtext::Removal)).format(u"\"Span-1\"").getUStr());
    EXPECT_EQ(messages.back().key, std::to_string(host::beamtext::Removal));
    EXPECT_EQ(messages.back().severity, host::Severity::Info);
    EXPECT_EQ(messages.back().utf8(), removed);
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), removed);

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    const auto back = spantests::onlySpan();
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(testsupport::as<modeling::IAssignableInterface>(back)->isAssigned());
    EXPECT_TRUE(edgeHasBeam(model.block.edge(1)));
}

TEST(SpanUnassign, DecliningTheQuestionChangesNothing) {
    UnassignModel model;
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    model.unassign(host::DialogAnswer::Cancel);
    EXPECT_EQ(model.bench.messages().back().key, host::beamtext::SpanUnassignConfirm);
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 1U);
}

}  // namespace
