// The beam-section panel's list of spans, through the loaded library: a span made with the span
// tool is announced with its record, an edit of its orientation with a changed record, its removal
// with its id, and undo and redo announce it back and away again; a reload lists every span.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/api/commands/editentityhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/panels/beamsectionpanel.h"
#include "tests/spans/spanbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace beampanel = host::beampanel;
using spantests::SpanModel;

constexpr double Turned = 30.0;

struct RecordsModel : SpanModel {
    host::BeamSectionPanel panel;
    bool attached = panel.attach();

    modeling::BeamSpanRecords take(
        void (modeling::BeamSectionDataServiceBase::*list)(modeling::BeamSpanRecords&)) {
        modeling::BeamSpanRecords records;
        (panel.service()->*list)(records);
        return records;
    }
    bool heard(const char* event) const {
        const auto& events = panel.events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

TEST(SpanRecords, ASpansRecordFollowsItsMakingEditRemovalUndoAndRedo) {
    RecordsModel model;
    ASSERT_TRUE(model.attached);
    model.makeSpanOn(model.block.edge(1), L"Span-1");
    const auto span = spantests::onlySpan();
    ASSERT_FALSE(span.isNull());
    const auto spanId = static_cast<std::uint32_t>(span->getEntityReference().objectId());
    EXPECT_TRUE(model.heard(beampanel::SpanAdd));
    auto added = model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    ASSERT_FALSE(added.empty());
    const modeling::BeamSpanRecord& record = added.back();
    EXPECT_EQ(record.name, L"Span-1");
    EXPECT_EQ(record.spanId, spanId);
    EXPECT_EQ(record.shapeASet, 1);
    EXPECT_EQ(record.shapeAId, static_cast<std::uint32_t>(model.shape->getEntityReference().objectId()));
    EXPECT_EQ(record.shapeBId, record.shapeAId);
    EXPECT_EQ(record.orientationASet, 1);
    EXPECT_EQ(record.orientationAUnset, 1);
    EXPECT_EQ(record.offsetBSet, 1);
    EXPECT_EQ(record.offsetBUnset, 1);
    EXPECT_TRUE(record.stringList.empty());

    model.panel.clearEvents();
    model.bench.act([&] {
        modeling::DataBunch values;
        values.setValue(host::parameterkey::span::OrientationA,
                        modeling::SettedFloatValueWraper(true, Turned, host::UnitCode::Angle));
        host::EditEntityHelper helper(testsupport::as<drovek::vorla::appfw::IEntityInterface>(span));
        (void)helper.setProperties(values);
    });
    EXPECT_TRUE(model.heard(beampanel::SpanChange));
    const auto changed = model.take(&modeling::BeamSectionDataServiceBase::takeChangedSpans);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back().spanId, spanId);
    EXPECT_EQ(changed.back().orientationA, Turned);
    EXPECT_EQ(changed.back().orientationAUnset, 0);
    EXPECT_EQ(changed.back().orientationBUnset, 1);

    model.panel.clearEvents();
    host::MessageArea::instance()->scriptAnswer(host::DialogAnswer::First);
    model.bench.act([&] { model.panel.service()->unassignSpanById(spanId); });
    EXPECT_TRUE(model.heard(beampanel::SpanDelete));
    const auto deleted = model.take(&modeling::BeamSectionDataServiceBase::takeDeletedSpans);
    ASSERT_FALSE(deleted.empty());
    EXPECT_EQ(deleted.back().spanId, spanId);
    EXPECT_TRUE(deleted.back().name.empty());

    model.panel.clearEvents();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(model.heard(beampanel::SpanAdd));
    ASSERT_TRUE(model.bench.redo());
    EXPECT_TRUE(model.heard(beampanel::SpanDelete));
}

TEST(SpanRecords, AReloadListsEverySpanAfterAClear) {
    RecordsModel model;
    model.makeSpanOn(model.block.edge(1), L"Span-1");
    model.makeSpanOn(model.block.edge(2), L"Span-2");
    (void)model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    model.panel.clearEvents();
    model.bench.act([&] { model.panel.service()->reloadSpans(); });
    EXPECT_EQ(model.panel.events(), (std::vector<std::string>{beampanel::SpanClear, beampanel::SpanAdd}));
    const auto listed = model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].name, L"Span-1");
    EXPECT_EQ(listed[1].name, L"Span-2");
}

}  // namespace
