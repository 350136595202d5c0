// Numeric beam shapes from the beam-section panel through the loaded library: a standard shape
// that two spans use turned into a numeric one (the spans follow it, with undo), the values a
// numeric record carries by its element type, edits written only for the keys the panel marks, and
// a numeric shape without area, which the panel is not told of.

#include <gtest/gtest.h>

#include "host/api/base/databunch.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/undo/undostack.h"
#include "tests/beams/beampanelbench.h"
#include "tests/beams/beamspans.h"

namespace {

using beamtests::BeamPanelBench;
using beamtests::iForm;
using beamtests::iHundred;
using beamtests::standardRecord;
namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Numeric = Zyn::ZynSmartPointer<modeling::IBeamShapeNumericEntityInterface>;
using ShapeObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>;
using Events = std::vector<std::string>;

// A numeric shape of this element type carries the area and the torsion values but no moments of
// inertia. Type 0, used further down, does keep them.
constexpr std::int32_t TorsionOnly = 2;

// Reads the numeric shapes from the model anew on each call, so a list taken before an undo or a
// new shape does not follow the change.
std::vector<Numeric> numericShapes() {
    std::vector<Numeric> shapes;
    for (const auto& entity : testsupport::entitiesOf(host::entitytype::BeamShapeNumeric)) {
        shapes.push_back(testsupport::as<modeling::IBeamShapeNumericEntityInterface>(entity));
    }
    return shapes;
}

using beamtests::endsOf;
using beamtests::objectOf;
using beamtests::spanOf;

// With an id of 0 the record makes a new shape; with the id of an existing shape it asks for that
// one to be replaced.
modeling::BeamShapeRecord torsionRecord(std::int32_t entityId) {
    modeling::BeamShapeRecord record;
    record.kind = modeling::beamshapekind::Numeric;
    record.subType = TorsionOnly;
    record.entityId = entityId;
    record.name = L"S1";
    // A value counts only together with its flag, so each number here is paired with a flag of 1.
    record.areaOfCrossSectionSet = 1;
    record.areaOfCrossSection = 12.5;
    record.torsionalStiffnessSet = 1;
    record.torsionalStiffness = 3.0;
    // Set on the record, but of no group of the element type: never sent.
    record.areaMomentOfInertiaInPlane1Set = 1;
    record.areaMomentOfInertiaInPlane1 = 7.0;
    return record;
}

TEST(BeamShapeKinds, AShapeTurnedNumericTakesItsSpansAlongWithUndo) {
    BeamPanelBench beams;
    beams.submit(standardRecord(iForm, L"S1", iHundred));
    const auto s1 =
        testsupport::as<drovek::vorla::appfw::IEntityInterface>(BeamPanelBench::standardShapes().at(0));
    // Two spans use the shape, to show that the replacement reaches all its users and not just the
    // first one found.
    const EntityPointer p = spanOf(beams.bench, u"P", s1);
    const EntityPointer q = spanOf(beams.bench, u"Q", s1);
    (void)beams.takeAdded();
    beams.panel.clearEvents();
    // Taken once the spans exist, so that matching it after the undo proves that their references
    // came back as well as the shape.
    const std::string before = beams.bench.fingerprint();

    // The kind is numeric while the id names a standard shape. That combination turns the shape
    // into another entity instead of editing its values.
    beams.submit(torsionRecord(static_cast<std::int32_t>(s1->getEntityReference().objectId())));
    EXPECT_TRUE(BeamPanelBench::standardShapes().empty());
    // The replaced shape goes to the trash bin, where the undo can still find it.
    EXPECT_FALSE(host::EOMTrashbin::instance().keys().empty());
    const auto numeric = numericShapes();
    ASSERT_EQ(numeric.size(), 1U);
    const auto shape = testsupport::as<drovek::vorla::appfw::IEntityInterface>(numeric[0]);
    EXPECT_EQ(testsupport::utf8(shape->getName()), "S1");
    EXPECT_EQ(numeric[0]->getShapeType(), TorsionOnly);
    const auto area = numeric[0]->getValue(modeling::BeamNumericValue::AreaOfCrossSection);
    EXPECT_TRUE(area.isSet);
    EXPECT_EQ(area.value.value, 12.5);
    EXPECT_EQ(area.value.unitCode, host::UnitCode::Area);
    EXPECT_TRUE(numeric[0]->getValue(modeling::BeamNumericValue::TorsionalStiffness).isSet);
    // The record carried 7.0 with its flag set, but the element type has no inertia group, so the
    // value is dropped on the way to the entity.
    EXPECT_FALSE(numeric[0]->getValue(modeling::BeamNumericValue::AreaMomentOfInertiaInPlane1).isSet);
    for (const EntityPointer& span : {p, q}) {
        // Both ends of a span refer to the shape, so both have to move to the numeric one; one
        // left behind would point at a shape that is no longer in the model.
        EXPECT_EQ(endsOf(span), std::make_pair(objectOf(shape), objectOf(shape)));
    }
    EXPECT_EQ(testsupport::utf8(beams.bench.undoStack().undoLabel()),
              testsupport::text("CMD_BEAM_SHAPE_CREATE"));
    // The panel hears the replacement as a deletion followed by an addition, not as a change,
    // because the new shape is a different entity.
    EXPECT_EQ(beams.panel.events(), (Events{host::beampanel::ShapeDelete, host::beampanel::ShapeAdd}));
    const auto added = beams.takeAdded();
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].kind, modeling::beamshapekind::Numeric);
    EXPECT_EQ(added[0].subType, TorsionOnly);
    EXPECT_EQ(added[0].areaOfCrossSectionSet, 1);
    EXPECT_EQ(added[0].areaOfCrossSection, 12.5);
    EXPECT_EQ(added[0].torsionalStiffness, 3.0);
    EXPECT_EQ(added[0].areaMomentOfInertiaInPlane1Set, 0);
    // Unlike a standard shape, a numeric one is announced with its section values already set.
    EXPECT_EQ(added[0].sectionValuesSet, 1);

    const std::string after = beams.bench.fingerprint();
    // One step takes back the new shape, the removal of the old one and the references of both
    // spans.
    ASSERT_TRUE(beams.bench.undo());
    EXPECT_EQ(beams.bench.fingerprint(), before);
    EXPECT_EQ(BeamPanelBench::standardShapes().size(), 1U);
    EXPECT_TRUE(numericShapes().empty());
    for (const EntityPointer& span : {p, q}) {
        // The spans are compared with the object held since before the replacement, so the undo
        // has to restore that same object and not an equal copy.
        EXPECT_EQ(endsOf(span), std::make_pair(objectOf(s1), objectOf(s1)));
    }
    ASSERT_TRUE(beams.bench.redo());
    EXPECT_EQ(beams.bench.fingerprint(), after);
}

TEST(BeamShapeKinds, ANumericShapeShowsTheGroupsOfItsElementType) {
    BeamPanelBench beams;
    auto record = torsionRecord(0);
    // The stress coefficient belongs to the torsion values of this element type, so unlike the
    // inertia it has to come back when the shape is selected.
    record.torsionalStressCoefficientSet = 1;
    record.torsionalStressCoefficient = 0.5;
    beams.submit(record);
    const auto numeric = numericShapes();
    ASSERT_EQ(numeric.size(), 1U);
    beams.service().selectShape(numeric[0]->getId());
    const modeling::BeamShapeRecord selected = beams.service().getSelectedShape();
    EXPECT_EQ(selected.kind, modeling::beamshapekind::Numeric);
    EXPECT_EQ(selected.areaOfCrossSection, 12.5);
    EXPECT_EQ(selected.torsionalStiffness, 3.0);
    EXPECT_EQ(selected.torsionalStressCoefficientSet, 1);
    EXPECT_EQ(selected.torsionalStressCoefficient, 0.5);
    EXPECT_EQ(selected.areaMomentOfInertiaInPlane1Set, 0);
    // The submitted 7.0 must not appear even with its flag at 0: the value itself stays at its
    // default.
    EXPECT_EQ(selected.areaMomentOfInertiaInPlane1, 0.0);
    EXPECT_EQ(selected.sectionValuesSet, 1);
}

TEST(BeamShapeKinds, EditsWriteOnlyTheKeysThePanelMarks) {
    BeamPanelBench beams;
    auto record = torsionRecord(0);
    // Element type 0 includes the inertia and the stress recovery locations, which the torsion
    // type would not give this test to work with.
    record.subType = 0;
    record.stressRecoveryLocation1Set = 1;
    record.stressRecoveryLocation1 = {1.0, 2.0};
    beams.submit(record);
    const auto numeric = numericShapes().at(0);
    modeling::SettedFloat2DPointValue point;
    ASSERT_TRUE(numeric->getPoint(modeling::BeamNumericPoint::StressRecoveryLocation1, point));
    // The second member is the y coordinate of {1.0, 2.0}.
    EXPECT_EQ(point.second.value, 2.0);
    EXPECT_TRUE(numeric->getValue(modeling::BeamNumericValue::AreaMomentOfInertiaInPlane1).isSet);

    // The edit differs from the stored shape in four ways, but only two keys are marked. The area
    // of 20.0 and the emptied name are not marked, so 12.5 and S1 have to stay. The stiffness
    // becomes 9.0, and the location, marked with its flag at 0, is cleared.
    auto edit = record;
    edit.entityId = static_cast<std::int32_t>(numeric->getId());
    edit.name.clear();
    edit.areaOfCrossSection = 20.0;
    edit.torsionalStiffness = 9.0;
    edit.stressRecoveryLocation1Set = 0;
    edit.editedKeys = {host::beamkey::TorsionalStiffness, host::beamkey::StressRecoveryLocation1};
    beams.bench.act([&] { beams.service().applyShapeEdits(edit); });
    EXPECT_EQ(numeric->getValue(modeling::BeamNumericValue::AreaOfCrossSection).value.value, 12.5);
    EXPECT_EQ(numeric->getValue(modeling::BeamNumericValue::TorsionalStiffness).value.value, 9.0);
    // getPoint answers whether the point is set, so false here means that the edit removed it.
    EXPECT_FALSE(numeric->getPoint(modeling::BeamNumericPoint::StressRecoveryLocation1, point));
    EXPECT_EQ(testsupport::utf8(testsupport::as<drovek::vorla::appfw::IEntityInterface>(numeric)->getName()),
              "S1");

    // An edit cannot change the element type, even with its key marked, and the new name is not
    // written either. The two keys still marked from before repeat values the shape already has,
    // so the model must not change at all.
    const std::string before = beams.bench.fingerprint();
    edit.name = L"renamed";
    edit.subType = 5;
    edit.editedKeys.push_back(host::beamkey::NumericElementType);
    beams.bench.act([&] { beams.service().applyShapeEdits(edit); });
    EXPECT_EQ(beams.bench.fingerprint(), before);
}

TEST(BeamShapeKinds, ANumericShapeWithoutAreaIsNotListed) {
    BeamPanelBench beams;
    auto record = torsionRecord(0);
    // Only the flag is cleared while the number 12.5 stays in the record, so it is the flag that
    // decides whether the shape has an area.
    record.areaOfCrossSectionSet = 0;
    beams.submit(record);
    // The shape is made all the same; what is held back is the announcement, both the event and
    // the record.
    EXPECT_EQ(numericShapes().size(), 1U);
    EXPECT_TRUE(beams.panel.events().empty());
    EXPECT_TRUE(beams.takeAdded().empty());
}

}  // namespace
