// Each pass of the span tool, through the loaded library: a new span's pass starts without a name
// or picks and tells the panel whether it is the first since the tool started; a pass that edits a
// span shows the span's values in the panel and takes its edge and plate face as the picks.

#include <gtest/gtest.h>

#include "host/api/display/spanpreviews.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/spans.h"
#include "host/properties/spanpanel.h"
#include "tests/spans/spanbench.h"

namespace {

using Panel = host::SpanPanel;
using spantests::SpanModel;

const Panel::Data& data() {
    return Panel::instance().getPanelData();
}

TEST(SpanPasses, ANewSpansPassStartsWithoutNameOrPicksAndOnlyTheFirstIsFirst) {
    SpanModel model;
    EXPECT_TRUE(data().IsFirstPass);
    EXPECT_TRUE(Panel::instance().wasRaised(""));
    model.setName(L"Span-7");
    model.chooseShape(model.shapeId());
    ASSERT_TRUE(model.tool.pick(model.block.edge(1)).isOk());
    ASSERT_EQ(host::shownSpanPreviews().size(), 1U);

    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_FALSE(data().IsFirstPass);
    EXPECT_TRUE(data().name.empty());
    EXPECT_TRUE(host::shownSpanPreviews().empty());
    // The panel's choices stay for the next span.
    EXPECT_EQ(data().BeamShapeItemA, model.shapeId());
    EXPECT_FALSE(data().IsApplyEnable);
}

TEST(SpanPasses, APassThatEditsASpanShowsItsValuesAndTakesItsPaths) {
    SpanModel model;
    const auto top = model.block.topFace();
    const auto edge = model.edgeOn(top);
    model.startAutoStiffener(edge);
    ASSERT_TRUE(model.tool.pick(top).isOk());
    const auto span = spantests::onlySpan();
    ASSERT_FALSE(span.isNull());
    ASSERT_TRUE(model.tool.terminate().isOk());
    Panel::close();

    ASSERT_TRUE(Panel::open(span));
    auto editing = model.bench.startTool(host::commandname::span::Init);
    EXPECT_EQ(data().name, L"Stiffener-1");
    EXPECT_FALSE(data().IsAutoAppliedMode);
    EXPECT_TRUE(data().IsStiffener);
    EXPECT_FALSE(data().IsTapered);
    EXPECT_FALSE(data().IsOrphanMesh);
    EXPECT_FALSE(data().IsFirstPass);
    EXPECT_EQ(data().StiffenerAngleQuaters, 1);
    EXPECT_EQ(data().BeamShapeItemA, model.shapeId());
    EXPECT_EQ(data().BeamShapeItemB, model.shapeId());
    EXPECT_TRUE(data().OffsetAX.isSet);
    const auto previews = host::shownSpanPreviews();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(previews[0].path, host::EntityReferenceSequence{edge});
    EXPECT_EQ(previews[0].stiffenerFaces, host::EntityReferenceSequence{top});
}

}  // namespace
