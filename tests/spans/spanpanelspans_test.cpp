// Spans made, copied and edited from the beam-section panel, through the loaded library: a record
// becomes a span with only the values it sets, a copy takes the source's shapes and values under
// its name, an edit writes the set values, and a shape id that names no standard or numeric shape
// changes nothing.

#include <gtest/gtest.h>

#include <string>

#include <limits>

#include <functional>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/panels/beamsectionpanel.h"
#include "tests/spans/spanbench.h"
#include "tests/support/refusals.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::parameterkey::span;
using spantests::SpanModel;
using testsupport::utf8;

constexpr double Turn = 0.5;
// The two parts differ in size and sign, so swapped coordinates would be noticed. Like Turn they
// are exact in binary, and can be compared without a tolerance.
constexpr modeling::SectionPoint Shift{1.5, -2.0};
// No shape has this id.
constexpr std::uint32_t NoShape = 987654;

// The span model with the beam-section panel attached to it. Members are initialised in the order
// of declaration, so panel has to stay above attached, whose initialiser calls it.
struct PanelSpans : SpanModel {
    host::BeamSectionPanel panel;
    bool attached = panel.attach();

    modeling::BeamSectionDataServiceBase& service() { return *panel.service(); }

    // The smallest record the tests submit: a name and shape A, marked as set. All other values
    // keep their defaults, and each test adds just what it is about.
    modeling::BeamSpanRecord record(const std::wstring& name) const {
        modeling::BeamSpanRecord made;
        made.name = name;
        made.shapeAId = static_cast<std::uint32_t>(shapeId());
        made.shapeASet = 1;
        return made;
    }
    static std::uint32_t idOf(const spantests::EntityPointer& entity) {
        return static_cast<std::uint32_t>(entity->getEntityReference().objectId());
    }
};

// A number of the span as it keeps it.
modeling::SettedFloatValueWraper numberOf(const spantests::EntityPointer& span, const char* name) {
    Zyn::ZynAny_22_3 any;
    modeling::SettedFloatValueWraper number;
    // The property comes back as a general value and is extracted only if the read succeeded. On
    // failure the check names the property, and the caller gets a default number.
    EXPECT_TRUE(span->getProperty(name, any).isOk() && (any >>= number)) << name;
    return number;
}

// The number is set to the value in the unit.
void expectSet(const spantests::EntityPointer& span, const char* name, double value, std::uint16_t unit) {
    const auto number = numberOf(span, name);
    EXPECT_TRUE(number.isSet) << name;
    EXPECT_EQ(number.value.value, value) << name;
    EXPECT_EQ(number.value.unitCode, unit) << name;
}

// The span holds its shape as a modelling object, not as an entity. The entity factory finds the
// entity that belongs to it, whose id can be compared with the id in a record. The result is 0
// when the end has no shape.
std::uint32_t shapeIdAt(const spantests::EntityPointer& span, const char* end) {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shape;
    if (!span->getProperty(end, any).isOk() || !(any >>= shape) || shape.isNull()) {
        return 0;
    }
    const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(shape);
    return entity.isNull() ? 0 : PanelSpans::idOf(entity);
}

// The helpers above read properties through the entity interface, so the span is converted to it
// once here.
spantests::EntityPointer onlySpanEntity() {
    return testsupport::as<drovek::vorla::appfw::IEntityInterface>(spantests::onlySpan());
}

TEST(PanelSpans, ASubmittedRecordMakesASpanWithTheValuesItSetsAndUndoTakesItAway) {
    PanelSpans model;
    ASSERT_TRUE(model.attached);
    const auto before = model.bench.fingerprint();
    auto sent = model.record(L"Span-P");
    // A value has two marks, set and unset. This pair, 1 and 0, is the one that makes a new span
    // take the value; orientation A below has 1 and 1 and is left out.
    sent.offsetASet = 1;
    sent.offsetAUnset = 0;
    sent.offsetA = Shift;
    // Set but marked unset: a new span does not take it.
    sent.orientationASet = 1;
    sent.orientationAUnset = 1;
    sent.orientationA = Turn;
    sent.orientationBSet = 1;
    sent.orientationBUnset = 0;
    sent.orientationB = Turn;
    model.bench.act([&] { model.service().submitSpan(sent); });

    const auto span = onlySpanEntity();
    ASSERT_FALSE(span.isNull());
    EXPECT_EQ(utf8(span->getName()), "Span-P");
    EXPECT_EQ(shapeIdAt(span, host::beamkey::SpanShapeA), sent.shapeAId);
    EXPECT_EQ(shapeIdAt(span, host::beamkey::SpanShapeB), 0U);
    // The record carries the offset as one point, while the span keeps two numbers: 1.5 for x and
    // -2.0 for y, each with the length unit. The orientation gets the angle unit.
    expectSet(span, key::OffsetAX, Shift.x, host::UnitCode::Length);
    expectSet(span, key::OffsetAY, Shift.y, host::UnitCode::Length);
    // The record says nothing about this offset, so it must stay unset rather than become a set
    // zero.
    EXPECT_FALSE(numberOf(span, key::OffsetBX).isSet);
    EXPECT_FALSE(numberOf(span, key::OrientationA).isSet);
    expectSet(span, key::OrientationB, Turn, host::UnitCode::Angle);
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()),
              utf8(host::LocalStr(host::spantext::Create).getUStr()));

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(PanelSpans, ASubmittedRecordWithoutANameIsNamedByDefaultAndAMissingShapeSendsNothing) {
    PanelSpans model;
    model.bench.act([&] { model.service().submitSpan(model.record(L"")); });
    const auto span = onlySpanEntity();
    ASSERT_FALSE(span.isNull());
    EXPECT_EQ(utf8(span->getName()), utf8(host::LocalStr(host::spantext::DefaultName).getUStr()));

    // Counted after the first span was made, so any step added by the refused records would show.
    const auto steps = model.bench.undoStack().undoCount();
    // Two kinds of wrong id: one that belongs to nothing, and that of the span just made, which
    // exists but is no shape. Checking only that the id exists would let the second through.
    for (const std::uint32_t missing : {NoShape, PanelSpans::idOf(span)}) {
        auto sent = model.record(L"Span-Q");
        // Shape A of the record is still valid. One bad end has to stop the whole record, not
        // produce a span with the other end alone.
        sent.shapeBId = missing;
        sent.offsetBSet = 1;
        sent.offsetBUnset = 0;
        model.bench.act([&] { model.service().submitSpan(sent); });
        EXPECT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 1U) << missing;
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps) << missing;
    }
}

TEST(PanelSpans, ACopyTakesTheSourcesNameShapesAndValuesAndUndoTakesItAway) {
    PanelSpans model;
    auto sent = model.record(L"Span-C");
    sent.shapeBId = sent.shapeAId;
    sent.offsetBSet = 1;
    sent.offsetBUnset = 0;
    sent.offsetB = Shift;
    model.bench.act([&] { model.service().submitSpan(sent); });
    const auto source = onlySpanEntity();
    ASSERT_FALSE(source.isNull());
    const auto before = model.bench.fingerprint();

    model.bench.act([&] { model.service().cloneSpanById(PanelSpans::idOf(source)); });
    const auto spans = testsupport::entitiesOf(host::entitytype::BeamSpan);
    ASSERT_EQ(spans.size(), 2U);
    // The list is not relied on to have the source first. The copy is told apart by comparing
    // entities, since both spans have the same name.
    const auto& copy = spans[0] == source ? spans[1] : spans[0];
    EXPECT_EQ(utf8(copy->getName()), "Span-C");
    EXPECT_EQ(shapeIdAt(copy, host::beamkey::SpanShapeA), sent.shapeAId);
    EXPECT_EQ(shapeIdAt(copy, host::beamkey::SpanShapeB), sent.shapeAId);
    EXPECT_EQ(numberOf(copy, key::OffsetBY), numberOf(source, key::OffsetBY));
    // Needed beside the equality above, because two unset numbers could be equal as well.
    EXPECT_TRUE(numberOf(copy, key::OffsetBY).isSet);
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Clone Beam Span");

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 2U);
}

TEST(PanelSpans, ACopyOfWhatIsNoSpanFailsWithItsTextAndStacksNothing) {
    PanelSpans model;
    const auto steps = model.bench.undoStack().undoCount();
    Zyn::ZynResult_22_3 answer;
    // Calls the command directly instead of going through the panel's service, so that the result
    // and its text can be examined.
    model.bench.act([&] {
        modeling::DataBunch command;
        // The source is a shape: a real entity of the model, but not a span. The refusal therefore
        // has to come from its kind.
        command.setValue(host::beamkey::CloneSource, model.shape->getEntityReference());
        host::CmdInvoker invoker(host::commandname::beam::CloneBeamSpan, "Drovek.ModelingPlugin");
        answer = invoker.invoke(command);
    });
    EXPECT_FALSE(answer.isOk());
    ASSERT_EQ(answer.parameters().size(), 1U);
    EXPECT_EQ(answer.parameters()[0], "Invalid or Unsupported source entity");
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
}

TEST(PanelSpans, AnEditWritesTheSetValuesAndAMissingShapeOrSpanWritesNothing) {
    PanelSpans model;
    model.bench.act([&] { model.service().submitSpan(model.record(L"Span-E")); });
    const auto span = onlySpanEntity();
    ASSERT_FALSE(span.isNull());
    // Started from an empty record and not from record(), so the edit names no shape A and holds
    // only what is to be written.
    modeling::BeamSpanRecord edit;
    edit.spanId = PanelSpans::idOf(span);
    edit.name = L"Span-F";
    // An edit writes a set value whatever its unset mark says.
    edit.orientationASet = 1;
    edit.orientationAUnset = 1;
    edit.orientationA = Turn;
    edit.offsetBSet = 1;
    edit.offsetB = Shift;
    // No set mark goes with this id in the test; the id alone is enough for the edit to write
    // shape B.
    edit.shapeBId = static_cast<std::uint32_t>(model.shapeId());
    model.bench.act([&] { model.service().applySpanEdits(edit); });
    EXPECT_EQ(utf8(span->getName()), "Span-F");
    // The same pair of marks left the orientation off when a new span was submitted, so creating
    // and editing must not share one rule for them.
    expectSet(span, key::OrientationA, Turn, host::UnitCode::Angle);
    expectSet(span, key::OffsetBX, Shift.x, host::UnitCode::Length);
    EXPECT_EQ(shapeIdAt(span, host::beamkey::SpanShapeB), edit.shapeBId);

    const auto after = model.bench.fingerprint();
    // Changes the name along with the bad shape id. If the edit wrote the name before it looked at
    // the shape, the span would end up as Span-G.
    auto refused = edit;
    refused.name = L"Span-G";
    refused.shapeAId = NoShape;
    model.bench.act([&] { model.service().applySpanEdits(refused); });
    // Starts again from the good edit, so that in this second attempt the span id is the only
    // thing wrong.
    refused = edit;
    refused.name = L"Span-G";
    refused.spanId = NoShape;
    model.bench.act([&] { model.service().applySpanEdits(refused); });
    EXPECT_EQ(model.bench.fingerprint(), after);
    EXPECT_EQ(utf8(span->getName()), "Span-F");
}

}  // namespace

namespace {

// The beam panel hands its records straight to the service: an orientation or an offset that is
// not finite is refused with an error that names it, and no span is made or changed.
TEST(PanelSpans, ARecordWithANumberThatIsNotFiniteIsRefusedWithAnError) {
    PanelSpans model;
    model.bench.act([&] { model.service().submitSpan(model.record(L"Span-E")); });
    const auto span = onlySpanEntity();
    ASSERT_FALSE(span.isNull());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto badOrientation = model.record(L"Span-N");
    badOrientation.orientationASet = 1;
    badOrientation.orientationA = nan;
    // With a span id the record serves as an edit of the existing span. Its new name, Span-N,
    // would reveal an edit that was carried out in part.
    auto badOffset = model.record(L"Span-N");
    badOffset.spanId = PanelSpans::idOf(span);
    badOffset.offsetBSet = 1;
    // Only y is infinite. One bad coordinate has to refuse the point as a whole, and the error
    // names the offset, not its y part.
    badOffset.offsetB = {1.0, inf};
    const struct {
        const char* field;
        std::string shown;
        std::function<void()> send;
    } refused[] = {
        {key::OrientationA, "nan", [&] { model.service().submitSpan(badOrientation); }},
        {key::OffsetB, "inf", [&] { model.service().applySpanEdits(badOffset); }},
        {key::OrientationA, "nan",
         [&] {
             // Works on a copy that is given the span's id, so the same bad orientation is tried
             // as an edit after it was tried as a new span.
             auto edit = badOrientation;
             edit.spanId = PanelSpans::idOf(span);
             model.service().applySpanEdits(edit);
         }},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.field);
        const std::string before = model.bench.fingerprint();
        const std::size_t shown = model.bench.messages().size();
        model.bench.act(row.send);
        EXPECT_EQ(model.bench.fingerprint(), before);
        // Exactly one message is expected for each record, which also makes sure that back() below
        // is the error of this row and not an older one.
        ASSERT_EQ(model.bench.messages().size(), shown + 1);
        testsupport::expectErrorNaming(model.bench.messages().back(), {row.field, row.shown});
    }
    // The refused submission added no span, and neither edit renamed the one that was there,
    // although the records carried the name Span-N.
    EXPECT_EQ(testsupport::entitiesOf(host::entitytype::BeamSpan).size(), 1U);
    EXPECT_EQ(utf8(span->getName()), "Span-E");
}

}  // namespace
