// The beam span tool in a workbench that has loaded the library, driven as the user drives it: a
// span made along a picked edge with the span panel's Apply, its message, its assignment and its
// undo; a span refused while its shapes are not complete; the shapes a tapered span may run between;
// a stiffener applied by itself once its plate face is picked; a stiffener refused when its edge
// does not lie on its plate face; and a number that is not finite, which the panel refuses.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/properties.h"
#include "host/api/selection/selectfilter.h"
#include "host/properties/spanpanel.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"
#include "tests/spans/spanbench.h"
#include "tests/support/profileshapes.h"
#include "tests/support/refusals.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using testsupport::utf8;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Panel = host::SpanPanel;
namespace key = host::panelkey::span;
using spantests::onlySpan;
using spantests::SpanModel;

// The radius of the journey's rod, and how close its computed offsets come.
constexpr double RodRadius = 5.0;
constexpr double Close = 1e-6;

// Runs one span through its whole life: panel input, preview, Apply, message, reset for the next
// pass, then undo and redo. The two fingerprints bracket the work, so undo has to come back to the
// first and redo to the second.
TEST(SpanJourney, ASpanAlongAPickedEdgeIsMadeAssignedAnnouncedAndUndone) {
    SpanModel model;
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), std::to_string(host::spantext::ApplyEdges));
    // Taken before the name, the shape and the pick. The comparison after undo therefore also
    // shows that filling in the panel leaves no trace in the model.
    const auto before = model.bench.fingerprint();
    EXPECT_TRUE(Panel::change("name", [](Panel::Data& data) { data.name = L"Span-1"; }));
    model.chooseShape(model.shapeId());
    // Only one shape was chosen, yet end B of the panel's data has to hold it too, because the
    // span is constant.
    EXPECT_EQ(Panel::instance().getPanelData().BeamShapeItemB, model.shapeId());
    ASSERT_TRUE(model.tool.pick(model.block.edge(1)).isOk());
    // Apply becomes available once both the shape and an edge are there. The next test picks the
    // same edge without a shape and finds Apply still off.
    EXPECT_TRUE(Panel::instance().getPanelData().IsApplyEnable);
    const auto previews = host::shownSpanPreviews();
    // Fatal on purpose: the next lines index previews[0], which must not be read from an empty
    // list.
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(utf8(previews[0].name), "preview for span");
    EXPECT_EQ(previews[0].path, host::EntityReferenceSequence{model.block.edge(1)});

    model.apply();
    const auto span = onlySpan();
    ASSERT_FALSE(span.isNull());
    EXPECT_EQ(utf8(span->getName()), "Span-1");
    EXPECT_TRUE(span->getSpanState());
    EXPECT_TRUE(testsupport::as<modeling::IAssignableInterface>(span)->isAssigned());
    ASSERT_EQ(span->getPathGeometries().size(), 1U);
    EXPECT_EQ(span->getPathGeometries()[0], model.block.edge(1));
    EXPECT_NE(testsupport::as<Zyn::EOM::IEOMBeamSpanInterface>(span)->getAttributeID(), 0U);
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::SingleCreated);
    EXPECT_EQ(shown.severity, host::Severity::Info);
    // The expected text is built from the same message keys, with the kind of span and its name
    // filled in, so a change of wording does not break the test.
    EXPECT_EQ(utf8(shown.text),
              utf8(host::LocalStr(host::spantext::SingleCreated)
                       .format(host::LocalStr(host::spantext::FreeConstant).getUStr(), u"Span-1")
                       .getUStr()));
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()),
              utf8(host::LocalStr(host::spantext::Create).getUStr()));
    // The next pass waits for edges, with no picks, no preview and no name.
    EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::EdgeFilter);
    EXPECT_TRUE(host::shownSpanPreviews().empty());
    EXPECT_TRUE(Panel::instance().getPanelData().name.empty());
    EXPECT_FALSE(Panel::instance().getPanelData().IsApplyEnable);
    // The state to which redo has to return. It is read before the undo, while the new span is
    // still in the model.
    const auto after = model.bench.fingerprint();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// Picks an edge but chooses no shape, then applies all the same. The refusal has to show as an
// error message and leave the model and the undo stack as they were.
TEST(SpanJourney, ASpanWithoutItsShapesIsRefusedAndNothingChanges) {
    SpanModel model;
    ASSERT_TRUE(model.tool.pick(model.block.edge(1)).isOk());
    EXPECT_FALSE(Panel::instance().getPanelData().IsApplyEnable);
    const auto before = model.bench.fingerprint();
    // Counted next to the fingerprint because an empty undo step would leave the model equal and
    // still cost the user one undo.
    const auto steps = model.bench.undoStack().undoCount();

    // Sent although IsApplyEnable is false, so the refusal checked here does not rest on the
    // disabled button alone.
    model.apply();
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::CreatingFailed);
    EXPECT_EQ(shown.severity, host::Severity::Error);
    EXPECT_EQ(utf8(shown.text), utf8(host::LocalStr(host::spantext::CreatingFailed)
                                         .format(host::LocalStr(host::spantext::NotReady).getUStr())
                                         .getUStr()));
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
}

// The shapes of a tapered span: two standard shapes of one form, two numeric shapes of one type, or
// two shapes drawn from 1-D profiles. A constant span runs along one shape.
TEST(SpanJourney, ATaperedSpanRunsBetweenTwoShapesOfOneKindAndForm) {
    SpanModel model;
    constexpr std::int32_t DoubleBox = 21;
    // Both boxes get this one list, so they agree in form and in every size. The two rods below
    // cover the case of one form with different sizes.
    const modeling::SettedFloatValueSequence doubleBox{
        modeling::SettedFloatValue(20.0, 1), modeling::SettedFloatValue(10.0, 1),
        modeling::SettedFloatValue(10.0, 1), modeling::SettedFloatValue(1.0, 1),
        modeling::SettedFloatValue(1.0, 1),  modeling::SettedFloatValue(1.0, 1),
        modeling::SettedFloatValue(1.0, 1),  modeling::SettedFloatValue(1.0, 1),
        modeling::SettedFloatValue(1.0, 1),  modeling::SettedFloatValue(1.0, 1)};
    // Declared outside the lambda, which fills them by reference. The case table copies these
    // pointers, so it has to be built after act has run; earlier it would hold null pointers.
    EntityPointer otherRod;
    EntityPointer box;
    EntityPointer otherBox;
    EntityPointer numeric;
    EntityPointer otherNumeric;
    EntityPointer profile;
    EntityPointer otherProfile;
    model.bench.act([&] {
        // A rod of 3.0 beside the model's rod of 5.0: ends of different size may still be joined,
        // as the "two rods" row expects.
        otherRod = testsupport::makeStandardShape(
            u"ROD-3", 0, modeling::SettedFloatValueSequence{modeling::SettedFloatValue(3.0, 1)});
        box = testsupport::makeStandardShape(u"DBOX-1", DoubleBox, doubleBox);
        otherBox = testsupport::makeStandardShape(u"DBOX-2", DoubleBox, doubleBox);
        const auto factory = host::ServiceHelper::getEntityFactory();
        numeric =
            factory->createEntity(icu::UnicodeString(host::entitytype::BeamShapeNumeric), u"N-1", {}, true);
        otherNumeric =
            factory->createEntity(icu::UnicodeString(host::entitytype::BeamShapeNumeric), u"N-2", {}, true);
        (void)testsupport::drawSquareTube(u"Tube", 4, 2);
        // Both shapes name the profile "Tube", which has to be drawn first. They are separate
        // shapes with ids of their own, although they share that profile.
        profile = testsupport::makeProfileShape(u"TUBE-1", u"Tube");
        otherProfile = testsupport::makeProfileShape(u"TUBE-2", u"Tube");
    });
    // The panel's data holds shapes by number, so the id is narrowed to the 32-bit type that is
    // written to and compared with its fields.
    const auto idOf = [](const EntityPointer& shape) {
        return static_cast<std::int32_t>(testsupport::as<modeling::IBaseEntityInterface>(shape)->getId());
    };
    struct Case {
        const char* what;
        bool tapered;
        EntityPointer a;
        EntityPointer b;
        bool ready;
    };
    // Each row gives the tapered flag, the shapes for ends A and B, and whether Apply should then
    // be on. The rows that are not ready have a shape at both ends too, so it is the mismatch that
    // holds them back and not a missing shape.
    const std::vector<Case> cases{
        {"a constant span of one rod", false, model.shape, model.shape, true},
        {"two rods", true, model.shape, otherRod, true},
        {"two double boxes", true, box, otherBox, true},
        {"a rod and a double box", true, model.shape, box, false},
        {"two numeric shapes of one type", true, numeric, otherNumeric, true},
        {"a rod and a numeric shape", true, model.shape, numeric, false},
        {"two shapes drawn from profiles", true, profile, otherProfile, true},
        {"a profile's shape and a rod", true, profile, model.shape, false},
    };
    // One pick serves the whole table. The edge stays picked from row to row, so readiness changes
    // only with the flag and the shapes.
    ASSERT_TRUE(model.tool.pick(model.block.edge(1)).isOk());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A change counts as taken even when the value is already held: the third row sets the
        // flag to true just as the second did, and true is expected again.
        EXPECT_TRUE(Panel::change(key::Tapered, [&](Panel::Data& data) { data.IsTapered = each.tapered; }));
        // Chosen before end B is written, because choosing a shape can fill end B as well, as the
        // first test shows. In the other order this call could replace the row's second shape.
        model.chooseShape(idOf(each.a));
        EXPECT_TRUE(
            Panel::change(key::ShapeB, [&](Panel::Data& data) { data.BeamShapeItemB = idOf(each.b); }));
        // Writing end B must not disturb end A. Without this check a wrong pair could give the
        // expected readiness by chance.
        EXPECT_EQ(Panel::instance().getPanelData().BeamShapeItemA, idOf(each.a));
        EXPECT_EQ(Panel::instance().getPanelData().IsApplyEnable, each.ready);
    }

    // The last ready pair is made.
    EXPECT_TRUE(Panel::change(key::Tapered, [](Panel::Data& data) { data.IsTapered = true; }));
    // The loop ended on a profile's shape and a rod, which is not ready, so both ends are chosen
    // anew. The loop itself applies nothing, which is why a single span is expected afterwards.
    model.chooseShape(idOf(profile));
    EXPECT_TRUE(
        Panel::change(key::ShapeB, [&](Panel::Data& data) { data.BeamShapeItemB = idOf(otherProfile); }));
    model.setName(L"Taper-1");
    model.apply();
    const auto span = onlySpan();
    ASSERT_FALSE(span.isNull());
    EXPECT_EQ(utf8(span->getName()), "Taper-1");
}

// The test body does not call apply(): the pick of the plate face alone has to make the span. The
// edge is taken from the same face, which is what separates this case from the refused one below.
TEST(SpanJourney, AStiffenerIsAppliedByItselfOnceItsPlateFaceIsPicked) {
    SpanModel model;
    const auto top = model.block.topFace();
    model.startAutoStiffener(model.edgeOn(top));
    ASSERT_TRUE(model.tool.pick(top).isOk());

    const auto span = onlySpan();
    ASSERT_FALSE(span.isNull());
    // One holder serves the three reads below. In each, && lets the value be extracted only after
    // the property was read without error, so a failed read cannot pass on the previous content.
    Zyn::ZynAny_22_3 value;
    bool stiffener = false;
    ASSERT_TRUE(span->getProperty(host::parameterkey::span::Stiffener, value).isOk() &&
                (value >>= stiffener));
    EXPECT_TRUE(stiffener);
    std::int32_t quarterTurns = 0;
    ASSERT_TRUE(span->getProperty(host::parameterkey::span::StiffenerShapeSide, value).isOk() &&
                (value >>= quarterTurns));
    EXPECT_EQ(quarterTurns, 1);
    // The rod turned by a quarter turn stands off the face by its radius along its own x axis.
    modeling::SettedFloatValueWraper offset;
    ASSERT_TRUE(span->getProperty(host::parameterkey::span::OffsetAX, value).isOk() && (value >>= offset));
    EXPECT_TRUE(offset.isSet);
    // With the rod's radius of 5.0 the offset has to be -5.0; the sign says to which side of the
    // edge the rod is moved. The value is computed, so it is compared within Close and not
    // exactly.
    EXPECT_NEAR(offset.value.value, -RodRadius, Close);
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::SingleCreated);
    EXPECT_EQ(utf8(shown.text),
              utf8(host::LocalStr(host::spantext::SingleCreated)
                       .format(host::LocalStr(host::spantext::StiffenerConstant).getUStr(), u"Stiffener-1")
                       .getUStr()));
}

// The edge lies on the bottom face and the pick is the top face. Opposite faces of a block share
// no edge, so the two cannot belong together.
TEST(SpanJourney, AStiffenerWhoseEdgeMissesItsPlateFaceIsRefused) {
    SpanModel model;
    model.startAutoStiffener(model.edgeOn(model.block.bottomFace()));
    // Taken after the edge stage is set up, so the comparison covers just the face pick and the
    // creation it sets off.
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    // The pick itself is answered with success even though no span comes of it. The refusal
    // reaches the user as a message, so a caller cannot learn of it from this result.
    ASSERT_TRUE(model.tool.pick(model.block.topFace()).isOk());

    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::CreatingFailed);
    EXPECT_EQ(shown.severity, host::Severity::Error);
    EXPECT_EQ(utf8(shown.text), utf8(host::LocalStr(host::spantext::CreatingFailed)
                                         .format(host::LocalStr(host::spantext::EdgeAndFaceApart).getUStr())
                                         .getUStr()));
    // The tool still waits for a face after the refusal, so another one can be picked without
    // starting over.
    EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::FaceFilter);
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
}

}  // namespace
namespace {

// The span panel takes no number that is not finite: the field keeps what it held, the tool hears
// nothing, the error names the field and the value, and a span made afterwards has the numbers the
// panel kept.
TEST(SpanJourney, ANumberThatIsNotFiniteIsRefusedByThePanelAndReachesNoSpan) {
    SpanModel model;
    EXPECT_TRUE(Panel::change(key::OrientationOffset, [](Panel::Data& data) {
        // A finite value is put in first, so that a refused change has something to preserve. 0.25
        // is exact in binary, which allows the plain equality checks further down.
        data.OrientationA = {true, 0.25};
    }));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row has the panel key sent with the change, the value as the error should show it, and
    // the edit itself. The edits capture nan and inf by reference and run while both are still in
    // scope.
    const struct {
        const char* field;
        std::string shown;
        std::function<void(Panel::Data&)> type;
    } refused[] = {
        {key::OrientationOffset, "nan",
         [&](Panel::Data& data) {
             data.OrientationA = {true, nan};
         }},
        {key::OrientationOffset, "inf",
         [&](Panel::Data& data) {
             // This offset is sent under the same key as the orientation above. The error is
             // therefore expected to name the key of the change, not the single member that held
             // the bad number.
             data.OffsetAY = {true, inf};
         }},
        {key::DistanceA, "nan",
         [&](Panel::Data& data) {
             data.BoundaryDistanceA = {true, nan};
         }},
        {key::DistanceB, "-inf",
         [&](Panel::Data& data) {
             data.BoundaryDistanceB = {true, -inf};
         }},
    };
    for (const auto& row : refused) {
        // The parentheses matter: " " and the std::string are joined first, and then the C string
        // goes in front. Two plain C strings could not be added.
        SCOPED_TRACE(row.field + (" " + row.shown));
        const std::string before = model.bench.fingerprint();
        const std::size_t shown = model.bench.messages().size();
        // Starts as true so that the false expected below can only come from the panel's own
        // answer.
        bool taken = true;
        model.bench.act([&] { taken = Panel::change(row.field, row.type); });
        EXPECT_FALSE(taken);
        EXPECT_EQ(model.bench.fingerprint(), before);
        // Exactly one message more: a silent refusal fails here, and so does one reported twice.
        ASSERT_EQ(model.bench.messages().size(), shown + 1);
        testsupport::expectErrorNaming(model.bench.messages().back(), {row.field, row.shown});
        // Every field is checked after every row, whichever one the row tried to change. A NaN
        // that slipped into OrientationA would fail the equality, since NaN equals nothing.
        const auto& data = Panel::instance().getPanelData();
        EXPECT_EQ(data.OrientationA.value, 0.25);
        EXPECT_FALSE(data.OffsetAY.isSet);
        EXPECT_FALSE(data.BoundaryDistanceA.isSet);
        EXPECT_FALSE(data.BoundaryDistanceB.isSet);
    }
    // Uses the panel as the refused changes left it, so the span shows what the panel really kept:
    // the orientation of 0.25 from the start of the test.
    model.makeSpanOn(model.block.edge(1), L"Span-1");
    const auto span = onlySpan();
    ASSERT_FALSE(span.isNull());
    const auto orientation =
        testsupport::as<Zyn::EOM::IEOMBeamSpanInterface>(span)->getOrientation(Zyn::EOM::BeamSpanEnd::A);
    EXPECT_TRUE(orientation.isSet);
    EXPECT_EQ(orientation.value.value, 0.25);
}

}  // namespace
