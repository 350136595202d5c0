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

// Changes spans through the bench and checks what the beam-section panel's data service tells
// about it: event names kept by the panel, and records in separate lists for added, changed and
// deleted spans. A test makes its change inside the bench's act, then reads the events or takes
// the list that fits the change. Taking a list is expected to empty it, so a test can drop what
// its setup left and count only what follows. A record gives an end's orientation or offset two
// flags, and an end without a value has both Set and Unset at 1.
constexpr double Turned = 30.0;

// The panel is a member of a class derived from the model, so the bench is built before the panel
// attaches, and the panel is destroyed before the bench.
struct RecordsModel : SpanModel {
    host::BeamSectionPanel panel;
    // Must stay below panel: members are initialised in the order they are declared, and this
    // initialiser calls attach on it.
    bool attached = panel.attach();

    // The list is chosen by a pointer to a member function of the service, which fills the vector
    // it is given.
    modeling::BeamSpanRecords take(
        void (modeling::BeamSectionDataServiceBase::*list)(modeling::BeamSpanRecords&)) {
        modeling::BeamSpanRecords records;
        (panel.service()->*list)(records);
        return records;
    }
    bool heard(const char* event) const { return heardTimes(event) != 0; }
    // Counts since the last clearEvents; the events are std::string, so they are compared with
    // event by text.
    std::ptrdiff_t heardTimes(const char* event) const {
        const auto& events = panel.events();
        return std::count(events.begin(), events.end(), event);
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
    // End B is not given A's angle: the edit names only A's key, so B still has no value.
    EXPECT_EQ(changed.back().orientationBUnset, 1);

    model.panel.clearEvents();
    // The answer is scripted ahead of the act, as the test gets no turn between the question and
    // the removal.
    host::MessageArea::instance()->scriptAnswer(host::DialogAnswer::First);
    model.bench.act([&] { model.panel.service()->unassignSpanById(spanId); });
    // Told once, though both the unassignment and the removal take the span away.
    EXPECT_EQ(model.heardTimes(beampanel::SpanDelete), 1);
    const auto deleted = model.take(&modeling::BeamSectionDataServiceBase::takeDeletedSpans);
    ASSERT_EQ(deleted.size(), 1U);
    EXPECT_EQ(deleted.back().spanId, spanId);
    // A deletion's record identifies the span by spanId; its name is empty, so a reader of the
    // list cannot go by name.
    EXPECT_TRUE(deleted.back().name.empty());

    // Clears the SpanDelete heard above; otherwise the check after redo would pass on that old
    // event.
    model.panel.clearEvents();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(model.heard(beampanel::SpanAdd));
    ASSERT_TRUE(model.bench.redo());
    EXPECT_TRUE(model.heard(beampanel::SpanDelete));
}

// The two coordinates differ in size and sign, so a swapped pair or a lost minus shows as a
// failure.
constexpr modeling::SectionPoint Offset{1.5, -2.0};

// A span typed into the panel with an orientation at end A and an offset at end B, and nothing else.
modeling::BeamSpanRecord typedSpan(const RecordsModel& model) {
    // Fields not assigned here keep the values a new record has; among them are end B's
    // orientation and end A's offset, which the added record is then expected to report as unset.
    modeling::BeamSpanRecord typed;
    typed.name = L"Span-2";
    typed.shapeAId = static_cast<std::uint32_t>(model.shapeId());
    typed.shapeBId = typed.shapeAId;
    typed.orientationASet = 1;
    typed.orientationA = Turned;
    typed.orientationAUnset = 0;
    typed.offsetBSet = 1;
    typed.offsetB = Offset;
    typed.offsetBUnset = 0;
    return typed;
}

// The flags are Unset flags: true means the end has no value, and callers then pass 0.0 as the
// number expected. Set is expected to be 1 either way.
void expectOrientation(const modeling::BeamSpanRecord& record, double a, bool aUnset, double b, bool bUnset) {
    EXPECT_EQ(record.orientationASet, 1);
    EXPECT_EQ(record.orientationA, a);
    EXPECT_EQ(record.orientationAUnset, aUnset ? 1 : 0);
    EXPECT_EQ(record.orientationBSet, 1);
    EXPECT_EQ(record.orientationB, b);
    EXPECT_EQ(record.orientationBUnset, bUnset ? 1 : 0);
}

void expectOffsets(const modeling::BeamSpanRecord& record, modeling::SectionPoint a, bool aUnset,
                   modeling::SectionPoint b, bool bUnset) {
    EXPECT_EQ(record.offsetASet, 1);
    EXPECT_EQ(record.offsetA.x, a.x);
    EXPECT_EQ(record.offsetA.y, a.y);
    EXPECT_EQ(record.offsetAUnset, aUnset ? 1 : 0);
    EXPECT_EQ(record.offsetBSet, 1);
    EXPECT_EQ(record.offsetB.x, b.x);
    EXPECT_EQ(record.offsetB.y, b.y);
    EXPECT_EQ(record.offsetBUnset, bUnset ? 1 : 0);
}

// Writes one of the span's values as the panel's edit does.
template <class Value>
void writeSpanValue(RecordsModel& model, const char* key, const Value& value) {
    // Each call is an act of its own, so a test can take one changed record per write and undo the
    // writes one at a time.
    model.bench.act([&] {
        modeling::DataBunch values;
        values.setValue(key, value);
        host::EditEntityHelper helper(
            testsupport::as<drovek::vorla::appfw::IEntityInterface>(spantests::onlySpan()));
        (void)helper.setProperties(values);
    });
}

TEST(SpanRecords, AnAddedRecordTellsEachEndsValueOrThatItHasNone) {
    RecordsModel model;
    model.bench.act([&] { model.panel.service()->submitSpan(typedSpan(model)); });
    const auto added = model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    ASSERT_EQ(added.size(), 1U);
    const modeling::BeamSpanRecord& record = added[0];
    EXPECT_EQ(record.name, L"Span-2");
    EXPECT_EQ(record.shapeASet, 1);
    EXPECT_EQ(record.shapeAId, static_cast<std::uint32_t>(model.shapeId()));
    EXPECT_EQ(record.shapeBSet, 1);
    EXPECT_EQ(record.shapeBId, record.shapeAId);
    expectOrientation(record, Turned, false, 0.0, true);
    expectOffsets(record, {}, true, Offset, false);
}

TEST(SpanRecords, AChangedRecordMarksAValueUnsetOnceTheSpanLetsItGo) {
    RecordsModel model;
    model.bench.act([&] { model.panel.service()->submitSpan(typedSpan(model)); });
    (void)model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    const auto span = testsupport::as<Zyn::EOM::IEOMBeamSpanInterface>(spantests::onlySpan());
    ASSERT_FALSE(span.isNull());

    writeSpanValue(model, host::parameterkey::span::OrientationAUnset, true);
    auto changed = model.take(&modeling::BeamSectionDataServiceBase::takeChangedSpans);
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0].name, L"Span-2");
    EXPECT_EQ(changed[0].shapeAId, static_cast<std::uint32_t>(model.shapeId()));
    // The span keeps the angle it had for the panel, yet the record says the end has none.
    EXPECT_EQ(span->getOrientation(Zyn::EOM::BeamSpanEnd::A).value.value, Turned);
    expectOrientation(changed[0], 0.0, true, 0.0, true);
    expectOffsets(changed[0], {}, true, Offset, false);

    writeSpanValue(model, host::parameterkey::span::OffsetBUnset, true);
    changed = model.take(&modeling::BeamSectionDataServiceBase::takeChangedSpans);
    // One record, not two: the take above already emptied the list of the first change.
    ASSERT_EQ(changed.size(), 1U);
    expectOffsets(changed[0], {}, true, {}, true);

    // Only a number sets a value again: false asks for nothing.
    writeSpanValue(model, host::parameterkey::span::OffsetBUnset, false);
    modeling::SettedFloat2DPointValue offset;
    EXPECT_FALSE(span->getOffset(Zyn::EOM::BeamSpanEnd::B, offset));

    // Three writes were made but two undos cover them: the first brings back the offset at B, so
    // the write of false left no step, and the second brings back the angle at A.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(span->getOffset(Zyn::EOM::BeamSpanEnd::B, offset));
    EXPECT_EQ(offset.first.value, Offset.x);
    EXPECT_EQ(offset.second.value, Offset.y);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(span->getOrientation(Zyn::EOM::BeamSpanEnd::A).isSet);
}

TEST(SpanRecords, AReloadListsEverySpanAfterAClear) {
    RecordsModel model;
    model.makeSpanOn(model.block.edge(1), L"Span-1");
    model.makeSpanOn(model.block.edge(2), L"Span-2");
    (void)model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    model.panel.clearEvents();
    model.bench.act([&] { model.panel.service()->reloadSpans(); });
    // Two spans are listed, yet SpanAdd is expected once: a single event covers the whole batch,
    // and it has to come after the clear.
    EXPECT_EQ(model.panel.events(), (std::vector<std::string>{beampanel::SpanClear, beampanel::SpanAdd}));
    const auto listed = model.take(&modeling::BeamSectionDataServiceBase::takeAddedSpans);
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].name, L"Span-1");
    EXPECT_EQ(listed[1].name, L"Span-2");
}

}  // namespace
