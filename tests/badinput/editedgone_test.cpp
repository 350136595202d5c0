// An Apply for an object that an undo took out of the model while it was being edited: the
// coordinate-system tool refuses it with an error that names the system; the constraint tool and
// the pressure editing tool let the object go as they do on a deletion, and then refuse the Apply
// that has nothing left to change. None answers success or changes anything.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/units/unitcodes.h"
#include "host/gesture/gesturedelivery.h"
#include "host/workbench/workbench.h"
#include "tests/badinput/refusal.h"
#include "tests/support/plates.h"
#include "tests/support/pressureedit.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using testsupport::entitiesOf;

// Only the coordinate-system test expects this text. The other two tools have dropped the object
// by the time of the Apply, so their tests expect the wording of an Apply that finds nothing to
// work on.
constexpr const char* GoneField = "was taken out of the model";

// Gives the last entity listed for the type, which is the one just made as long as the test makes
// a single one. An empty list gives a null pointer, because size() - 1 would wrap around there, so
// each caller asserts the result before using it.
EntityPointer last(const char16_t* type) {
    const auto all = entitiesOf(type);
    return all.empty() ? EntityPointer() : all[all.size() - 1];
}

TEST(EditedObjectGone, TheCoordinateSystemToolRefusesToApplyToASystemAnUndoTookAway) {
    namespace key = host::panelkey::coordinatesystem;
    host::Workbench bench;
    auto tool = bench.startTool("InitCoordinateSystem");
    // The panel applies by itself by default. With that turned off, the explicit Apply below makes
    // the system in one step that a single undo can take back.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Name, "CS 1").isOk());
    ASSERT_TRUE(tool.set(key::Point, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{1, 2, 3})).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const EntityPointer system = last(host::entitytype::CoordSystemCartesian);
    ASSERT_TRUE(system);
    (void)tool.editFromBrowser(system->getEntityReference());
    // The undo must follow the opening of the edit, so that the tool already holds the system when
    // it disappears. The empty list on the next line also shows that opening the edit added no
    // undo step of its own.
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(entitiesOf(host::entitytype::CoordSystemCartesian).empty());

    const badinput::RefusalWatch watch(bench);
    EXPECT_FALSE(tool.apply().isOk());
    watch.expectRefused(GoneField, "CS 1", "the coordinate system");
    // A refused Apply must not bring the system back from the values still in the panel.
    EXPECT_TRUE(entitiesOf(host::entitytype::CoordSystemCartesian).empty());
    // The tool makes a new system again.
    ASSERT_TRUE(tool.set(key::Point, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{4, 5, 6})).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    // One and not two: only the system at 4, 5, 6 exists, so the refusal ended the edit and left
    // nothing over for this Apply to make as well.
    EXPECT_EQ(entitiesOf(host::entitytype::CoordSystemCartesian).size(), 1U);
}

TEST(EditedObjectGone, TheConstraintToolRefusesToApplyToAConstraintAnUndoTookAway) {
    namespace key = host::panelkey::constraint;
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(key::Panel);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Kind, "clamped").isOk());
    ASSERT_TRUE(tool.set(key::Name, "C1").isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const EntityPointer constraint = last(host::entitytype::ModelConstraintEvent);
    ASSERT_TRUE(constraint);
    (void)tool.editFromBrowser(constraint->getEntityReference());
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());

    // The edit has ended with the constraint, and with it its picks.
    const badinput::RefusalWatch watch(bench);
    EXPECT_FALSE(tool.apply().isOk());
    // The text speaks of creating although an edit was open: with the edit gone, the Apply counts
    // as a new constraint, and it has no picked face. The name typed earlier is still reported.
    watch.expectRefused("could not be created", "C1", "the constraint");
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
}

TEST(EditedObjectGone, ThePressureEditingToolRefusesToEditALoadAnUndoTookAway) {
    namespace pressurekey = host::panelkey::pressure;
    testsupport::MeshedPlate model;
    // A reference into the model, which therefore has to outlive every use of the bench.
    auto& bench = model.bench;
    {
        auto maker = bench.startTool(pressurekey::Panel);
        ASSERT_TRUE(maker
                        .set(pressurekey::Magnitude,
                             Zyn::ZynAny_22_3(modeling::SettedFloatValue(2.5, host::UnitCode::Pressure)))
                        .isOk());
        ASSERT_TRUE(maker.set(pressurekey::Name, "Lid").isOk());
        // The pick itself makes the load, without an Apply, so the magnitude and the name have to
        // be set before it.
        ASSERT_TRUE(maker.pick(model.plate.topFace()).isOk());
        ASSERT_TRUE(maker.terminate().isOk());
    }
    const EntityPointer load = last(host::entitytype::ModelLoadEventPressure);
    ASSERT_TRUE(load);
    auto tool = bench.startTool(host::commandname::PressureLoadEditGesture);
    // This tool is given its load by a pick event that carries the load's reference, not through
    // the browser as in the tests above.
    ASSERT_TRUE(
        tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Pick, host::GestureKind::Primary,
                                                   {load->getEntityReference()}))
            .isOk());
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());

    const badinput::RefusalWatch watch(bench);
    // No result is checked here, so the watch and the empty list below decide the test.
    testsupport::applyPressureEdit(bench);
    watch.expectRefused("no load to apply the edit to", "left the model", "the pressure load");
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
}

}  // namespace
