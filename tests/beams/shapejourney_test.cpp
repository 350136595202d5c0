// Beam shapes made from the beam-section panel through the loaded library: a standard shape sent
// from the panel, announced and listed, undone and redone; the section values the panel shows for
// the selected shape; a stored shape without area (or too small for the kernel to draw) refused by
// the dimension check; a copy; and a command with a source of no kind, which makes nothing.

#include <gtest/gtest.h>

#include <numbers>
#include <numeric>
#include <utility>
#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/undo/undostack.h"
#include "tests/beams/beampanelbench.h"
#include "tests/support/plates.h"

namespace {

using beamtests::BeamPanelBench;
using beamtests::iForm;
using beamtests::iHundred;
using beamtests::standardRecord;
using beamtests::tubeForm;
namespace modeling = drovek::vorla::plugin::modeling;
// The tolerance is absolute and serves section values that are compared with closed formulas,
// where exact equality of doubles cannot be expected.
constexpr double Tolerance = 1e-6;

// Strips the units so that a shape's dimensions can be compared with a plain list. A value that is
// not a length fails the calling test but is still returned, so the comparison that follows shows
// the whole list.
std::vector<double> dimensionsOf(const beamtests::Standard& shape) {
    std::vector<double> values;
    for (const auto& value : shape->getDimensions()) {
        EXPECT_EQ(value.unitCode, host::UnitCode::Length);
        values.push_back(value.value);
    }
    return values;
}

TEST(BeamShapeJourney, AShapeFromThePanelIsMadeAnnouncedAndListedWithUndo) {
    BeamPanelBench beams;
    const auto record = standardRecord(iForm, L"I-100", iHundred);
    std::vector<std::int32_t> marked;
    // The same record is checked first and submitted afterwards, as it has to pass the rules
    // before the model is expected to take it.
    beams.service().checkShapeDimensions(record, marked);
    EXPECT_TRUE(marked.empty());

    // The fingerprint stands for the state of the model: undo has to bring back this one, and redo
    // the one taken after the shape was made.
    const std::string before = beams.bench.fingerprint();
    beams.submit(record);
    const auto shapes = BeamPanelBench::standardShapes();
    ASSERT_EQ(shapes.size(), 1U);
    const auto& shape = shapes.front();
    EXPECT_EQ(testsupport::utf8(testsupport::as<drovek::vorla::appfw::IEntityInterface>(shape)->getName()),
              "I-100");
    EXPECT_EQ(shape->getShapeType(), iForm);
    EXPECT_EQ(dimensionsOf(shape), iHundred);
    EXPECT_TRUE(testsupport::as<Zyn::EOM::IEOMBeamShapeInterface>(shape)->getLoadInput());
    EXPECT_EQ(testsupport::utf8(beams.bench.undoStack().undoLabel()),
              testsupport::text("CMD_BEAM_SHAPE_CREATE"));
    EXPECT_EQ(beams.panel.events(), std::vector<std::string>{host::beampanel::ShapeAdd});

    // The event only tells the panel that something was added; the records wait in the service
    // until they are taken. Taking them empties the queue, so a second take further down finds
    // nothing.
    const auto added = beams.takeAdded();
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].kind, modeling::beamshapekind::Standard);
    EXPECT_EQ(added[0].subType, iForm);
    EXPECT_EQ(added[0].entityId, static_cast<std::int32_t>(shape->getId()));
    EXPECT_EQ(added[0].name, L"I-100");
    EXPECT_EQ(added[0].dimensions, iHundred);
    EXPECT_EQ(added[0].loadInputSet, 1);
    EXPECT_EQ(added[0].loadInput, 1);
    // A standard shape is announced without section values. They arrive when the shape is
    // selected, or in the change record after an edit.
    EXPECT_EQ(added[0].sectionValuesSet, 0);
    EXPECT_TRUE(beams.takeAdded().empty());

    const std::string after = beams.bench.fingerprint();
    // The event of the creation is dropped here, so that the list compared after the undo holds
    // nothing but what the undo caused.
    beams.panel.clearEvents();
    ASSERT_TRUE(beams.bench.undo());
    EXPECT_EQ(beams.bench.fingerprint(), before);
    EXPECT_TRUE(BeamPanelBench::standardShapes().empty());
    EXPECT_EQ(beams.panel.events(), std::vector<std::string>{host::beampanel::ShapeDelete});
    ASSERT_TRUE(beams.bench.redo());
    EXPECT_EQ(beams.bench.fingerprint(), after);
    // Redo announces the shape as an addition again, which lets the panel treat it like a new one.
    EXPECT_EQ(beams.takeAdded().size(), 1U);
}

TEST(BeamShapeJourney, TheSelectedShapeShowsItsSectionValues) {
    BeamPanelBench beams;
    beams.submit(standardRecord(tubeForm, L"TUBE-5", {5, 4}));
    beams.panel.clearEvents();
    // Selecting makes the service fill its selected record and then raises one event; the panel
    // fetches the record with getSelectedShape.
    beams.service().selectShape(BeamPanelBench::onlyShapeId());
    EXPECT_EQ(beams.panel.events(), std::vector<std::string>{host::beampanel::ShapeUpdateSelected});

    // For radii 5 and 4 the area is Pi * (25 - 16) = 9 Pi. Each moment of inertia is Pi / 4 * (625
    // - 256) = 369 Pi / 4, and the torsional stiffness of a round tube is the sum of the two, 369
    // Pi / 2.
    constexpr double Pi = std::numbers::pi;
    const modeling::BeamShapeRecord tube = beams.service().getSelectedShape();
    EXPECT_EQ(tube.kind, modeling::beamshapekind::Standard);
    EXPECT_EQ(tube.subType, tubeForm);
    // The selected record leaves the id at 0, so it cannot be sent back as an edit before the id
    // is filled in.
    EXPECT_EQ(tube.entityId, 0);
    EXPECT_EQ(tube.sectionValuesSet, 1);
    EXPECT_NEAR(tube.areaOfCrossSection, 9 * Pi, Tolerance);
    EXPECT_NEAR(tube.areaMomentOfInertiaInPlane1, 369 * Pi / 4, Tolerance);
    EXPECT_NEAR(tube.areaMomentOfInertiaInPlane2, 369 * Pi / 4, Tolerance);
    EXPECT_NEAR(tube.areaProductOfInertia, 0, Tolerance);
    EXPECT_NEAR(tube.torsionalStiffness, 369 * Pi / 2, Tolerance);
    EXPECT_NEAR(tube.centroid.x, 0, Tolerance);
    EXPECT_NEAR(tube.centroid.y, 0, Tolerance);
    EXPECT_NEAR(tube.shearCenterLocation.x, 0, Tolerance);
    EXPECT_NEAR(tube.shearCenterLocation.y, 0, Tolerance);
    EXPECT_NEAR(tube.sectionAngle, 0, Tolerance);
    // The computed values are covered by sectionValuesSet alone. The flag of a single value stays
    // 0 for a standard shape, even though its number is filled in.
    EXPECT_EQ(tube.areaOfCrossSectionSet, 0);

    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    beams.service().selectShape(BeamPanelBench::standardShapes().at(1)->getId());
    const modeling::BeamShapeRecord beam = beams.service().getSelectedShape();
    EXPECT_EQ(beam.dimensions, iHundred);
    // The section is 10 high with two flanges of 5 by 1 and a web 1 thick, so its area is 5 + 5 +
    // 8 = 18. In plane 1 the inertia is (5 * 1000 - 4 * 512) / 12 = 246, and in plane 2 it is (125
    // + 125 + 8) / 12 = 21.5. The torsional stiffness follows the thin-wall sum (5 + 5 + 9) / 3,
    // with the web measured between the middles of the flanges.
    EXPECT_NEAR(beam.areaOfCrossSection, 18, Tolerance);
    EXPECT_NEAR(beam.areaMomentOfInertiaInPlane1, 246, Tolerance);
    EXPECT_NEAR(beam.areaMomentOfInertiaInPlane2, 21.5, Tolerance);
    EXPECT_NEAR(beam.torsionalStiffness, 19.0 / 3, Tolerance);
    // The section is symmetric about both axes, so its shear centre has to fall on its centroid.
    EXPECT_NEAR(beam.shearCenterLocation.x, beam.centroid.x, Tolerance);
    EXPECT_NEAR(beam.shearCenterLocation.y, beam.centroid.y, Tolerance);
}

// A shape whose dimensions make no face is kept as the user typed it, without section values, and
// the check marks every dimension with the error: walls that do not meet, and dimensions so small
// (or so large) that the geometry kernel cannot draw the outline at all.
TEST(BeamShapeJourney, AStoredShapeWithoutAreaIsRefusedByTheCheck) {
    constexpr std::int32_t RodForm = 0;
    constexpr std::int32_t BarForm = 8;
    constexpr std::int32_t HexagonForm = 18;
    // The tube has no wall, since both radii are 5. A dimension of 1e-300 is positive and so
    // passes a sign rule, but its square underflows to 0. In the last row the width 1e308 is more
    // than twice the side, as the hexagon's rule wants, yet a product of two such numbers
    // overflows a double.
    const std::vector<std::pair<std::int32_t, std::vector<double>>> faceless{
        {tubeForm, {5, 5}},
        {RodForm, {1e-300}},
        {BarForm, {1e-300, 1e-300}},
        {HexagonForm, {1e-300, 1e-300, 1e-300}},
        {HexagonForm, {1, 1e308, 1e308}},
    };
    for (const auto& [form, dimensions] : faceless) {
        SCOPED_TRACE(testing::Message() << "form " << form << ", D1 " << dimensions.front());
        // Each row gets a bench of its own, because onlyShapeId counts on there being a single
        // shape.
        BeamPanelBench beams;
        beams.submit(standardRecord(form, L"S-0", dimensions));
        const std::uint32_t id = BeamPanelBench::onlyShapeId();
        EXPECT_EQ(dimensionsOf(BeamPanelBench::standardShapes().at(0)), dimensions);
        // Being invalid does not keep a shape out of the model: it is stored with the exact
        // dimensions, and only its validity tells that it makes no face.
        EXPECT_FALSE(testsupport::as<modeling::IValidationDataInterface>(BeamPanelBench::standardShapes()[0])
                         ->isValid());

        beams.service().selectShape(id);
        EXPECT_EQ(beams.service().getSelectedShape().sectionValuesSet, 0);

        // The check may only report, so both the model and the number of undo steps have to be the
        // same after it.
        const std::string before = beams.bench.fingerprint();
        const std::size_t steps = beams.bench.undoStack().undoCount();
        auto record = standardRecord(form, L"S-0", dimensions);
        // With the id the record refers to the stored shape instead of describing a new one.
        record.entityId = static_cast<std::int32_t>(id);
        std::vector<std::int32_t> marked;
        beams.bench.act([&] { beams.service().checkShapeDimensions(record, marked); });
        // Without a face no single dimension is to blame, so all positions are expected: {1, 2, 3}
        // for a hexagon and {1} for a rod.
        std::vector<std::int32_t> every(dimensions.size());
        std::iota(every.begin(), every.end(), 1);
        EXPECT_EQ(marked, every);
        ASSERT_FALSE(beams.bench.messages().empty());
        const auto& shown = beams.bench.messages().back();
        EXPECT_EQ(shown.key, host::beamtext::ShapeAreaTooSmall);
        EXPECT_EQ(shown.severity, host::Severity::Error);
        EXPECT_EQ(beams.bench.fingerprint(), before);
        EXPECT_EQ(beams.bench.undoStack().undoCount(), steps);
    }
}

TEST(BeamShapeJourney, ACopyTakesTheSourcesNameFormAndDimensions) {
    BeamPanelBench beams;
    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    const std::uint32_t id = BeamPanelBench::onlyShapeId();
    (void)beams.takeAdded();
    beams.bench.act([&] { beams.service().cloneShapeById(id); });
    const auto shapes = BeamPanelBench::standardShapes();
    // The count is asserted because the lines below index the second shape, which would be out of
    // range if no copy had been made.
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(
        testsupport::utf8(testsupport::as<drovek::vorla::appfw::IEntityInterface>(shapes[1])->getName()),
        "I-100");
    EXPECT_EQ(shapes[1]->getShapeType(), iForm);
    EXPECT_EQ(dimensionsOf(shapes[1]), iHundred);
    // The label of a copy is compared as literal text, whereas that of a new shape is looked up by
    // its message key.
    EXPECT_EQ(testsupport::utf8(beams.bench.undoStack().undoLabel()), "Clone Beam Shape");
    EXPECT_EQ(beams.takeAdded().size(), 1U);
    ASSERT_TRUE(beams.bench.undo());
    // One undo step takes back the whole copy and leaves the source in place.
    EXPECT_EQ(BeamPanelBench::standardShapes().size(), 1U);

    // An id that names no shape sends nothing.
    const std::size_t steps = beams.bench.undoStack().undoCount();
    beams.bench.act([&] { beams.service().cloneShapeById(id + 1000); });
    EXPECT_EQ(beams.bench.undoStack().undoCount(), steps);
}

TEST(BeamShapeJourney, ASourceOfNoKindMakesNothing) {
    BeamPanelBench beams;
    const std::string before = beams.bench.fingerprint();
    const std::size_t steps = beams.bench.undoStack().undoCount();
    // The lookup of the source is exact, so neither of these words may select a kind of shape.
    for (const char16_t* source : {u"standard", u""}) {
        modeling::DataBunch shape;
        shape.setValue(host::beamkey::ShapeSource, icu::UnicodeString(source));
        // The command is invoked directly, without the panel's service in between. The shape's own
        // values are packed as one parameter inside the command's values.
        modeling::DataBunch command;
        command.setValue(host::beamkey::CommandParameters, shape.toCmdParams());
        Zyn::ZynResult_22_3 answer;
        beams.bench.act([&] {
            host::CmdInvoker invoker(host::commandname::CreateBeamShape, host::plugins::ModelingPlugin);
            (void)invoker.invoke(command);
            ASSERT_TRUE(invoker.getReturnValue() >>= answer);
        });
        // The refusal comes back in the command's result as a status with a reason, so a caller
        // has to read the result to learn that nothing was made.
        EXPECT_EQ(answer.status(), Zyn::ZynStatusFailure);
        EXPECT_EQ(answer.parameters(), std::vector<std::string>{"Unknown Beam Shape Source"});
    }
    EXPECT_TRUE(BeamPanelBench::standardShapes().empty());
    EXPECT_EQ(beams.bench.fingerprint(), before);
    EXPECT_EQ(beams.bench.undoStack().undoCount(), steps);
}

}  // namespace
