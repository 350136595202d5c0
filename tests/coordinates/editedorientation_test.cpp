// The orientation panel of a tool that opens an object of its kind for editing: it shows how that
// object is oriented, by a coordinate system of the model or by angles of its own.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/pointmass.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/sensors/pointsensortool.h"

namespace orientation_test {
namespace {

namespace key = host::panelkey::pointmass;
using PointMassPointer = Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface>;

// The tests drive an orientation panel and a tool together: choices are written into the shared
// panel record, panel methods are invoked to act on them, and the tool then makes its object. Two
// of the tests put the panel back on the integrated system before reopening the object from the
// browser, so that what the record shows afterwards comes from the edited object. The remaining
// one gives the object angles the panel never held.
constexpr const char* PointMassTool = host::commandname::pointmass::Init;

// Returns a null pointer unless the model holds exactly one point mass, so none and several both
// fail the caller's assertion.
PointMassPointer onlyPointMass() {
    const auto made = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::PointMass);
    PointMassPointer pointMass;
    if (made.size() == 1) {
        pointMass.narrowFrom(made[0].target(), false);
    }
    return pointMass;
}

// A point mass of 2.5 on a corner of the plate, oriented by `system` when one is given.
PointMassPointer placePointMass(host::ToolDriver& tool, const host::BenchPart& plate,
                                const EntityPointer& system) {
    // The record is held by reference, so writing a field changes the panel's own data; the panel
    // reacts only when the matching method is invoked. Hence the pairs below: first the field,
    // then the call that applies it, with initDataStruct ahead of both because the choices have to
    // follow the initialisation.
    auto& record = panelRecord();
    EXPECT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    if (system) {
        // The integrated system is switched off before a system of the model is selected, the same
        // order the sensor test uses.
        record.useIntegrated = false;
        EXPECT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
        record.selected = {L"CS_A", listId(system)};
        EXPECT_TRUE(host::OrientationPanel::instance().invoke("setSelectedCoordSys"));
    }
    EXPECT_TRUE(tool.set(key::Mass,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass)))
                    .isOk());
    // The mass is set before the pick, and the point mass is looked up straight after it: no
    // confirm is needed here, unlike for the sensor below.
    EXPECT_TRUE(tool.pick(plate.vertex(1)).isOk());
    return onlyPointMass();
}

TEST(EditedOrientation, APointMassOnASystemShowsThatSystemInUse) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto system = makeSystem(bench, u"CS_A");
    ASSERT_TRUE(system);
    auto tool = bench.startTool(PointMassTool);
    const auto pointMass = placePointMass(tool, plate, system);
    ASSERT_TRUE(pointMass);

    // A new point mass starts on the integrated system again.
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    // Placing the mass left this flag false. Without the reset, the check for false after the edit
    // would hold even if opening the object had loaded nothing.
    panelRecord().useIntegrated = true;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));

    ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
    const auto& record = panelRecord();
    EXPECT_TRUE(record.editing);
    EXPECT_FALSE(record.useIntegrated);
    // Name and id must both match, so another system that happened to share the name would not
    // pass.
    EXPECT_EQ(record.selected, (host::CoordSysListItem{L"CS_A", listId(system)}));
}

TEST(EditedOrientation, APointMassOnItsOwnAnglesShowsThem) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    auto tool = bench.startTool(PointMassTool);
    // With no system given, placePointMass skips the selection and leaves the panel as
    // initDataStruct set it up.
    const auto pointMass = placePointMass(tool, plate, {});
    ASSERT_TRUE(pointMass);
    // The angles are written straight to the entity after it was made, so the panel can only learn
    // them by reading the object being edited.
    bench.act([&] { pointMass->setEulerAngles({0.25, 0.0, 0.5}); });

    ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
    const auto& record = panelRecord();
    EXPECT_TRUE(record.useIntegrated);
    // Id 0 stands for no system selected; the orientation comes from the angles alone.
    EXPECT_EQ(record.selected.id, 0U);
    EXPECT_TRUE(record.alpha.isSet);
    EXPECT_DOUBLE_EQ(record.alpha.angle, 0.25);
    // The middle angle was given as 0.0 and still has to show as set: zero is a value here, not a
    // missing one. The outer two, 0.25 and 0.5, differ, so swapping alpha and gamma would be
    // noticed.
    EXPECT_TRUE(record.beta.isSet);
    EXPECT_DOUBLE_EQ(record.gamma.angle, 0.5);
}

// A cross-section sensor cuts with a plane that a coordinate system of the model orients.
TEST(EditedOrientation, ACrossSectionSensorOnASystemShowsThatSystemInUse) {
    sensortest::SensorBlocks blocks;
    const auto system = makeSystem(blocks.bench, u"CS_A");
    ASSERT_TRUE(system);
    auto tool = blocks.bench.startTool(host::panelkey::xsensor::Panel);
    // This reference stays bound for the whole test, so the checks at the end read what the edit
    // wrote without fetching the record again.
    auto& record = panelRecord();
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    record.useIntegrated = false;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
    record.selected = {L"CS_A", listId(system)};
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setSelectedCoordSys"));
    ASSERT_TRUE(tool.pick(blocks.blockA.bodyRef()).isOk());
    // Half of each block dimension is typed in as the location, one coordinate per panel key, each
    // wrapped as a set value in the length unit.
    const std::pair<const char*, double> location[] = {
        {host::panelkey::xsensor::XCoord, sensortest::BlockLength / 2},
        {host::panelkey::xsensor::YCoord, sensortest::BlockWidth / 2},
        {host::panelkey::xsensor::ZCoord, sensortest::BlockHeight / 2}};
    for (const auto& [coordinate, value] : location) {
        ASSERT_TRUE(tool.set(coordinate, Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(
                                             true, value, host::UnitCode::Length)))
                        .isOk());
    }
    // The sensor is counted only after two confirms.
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto sensors =
        host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::CrossSectionSensor);
    ASSERT_EQ(sensors.size(), 1U);

    // A new sensor starts on the integrated system again.
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    // As with the point mass, the flag is turned back to true so that finding it false later
    // proves the edit restored it from the sensor.
    record.useIntegrated = true;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));

    ASSERT_TRUE(tool.editFromBrowser(sensors[0]->getEntityReference()).isOk());
    EXPECT_TRUE(record.editing);
    EXPECT_FALSE(record.useIntegrated);
    EXPECT_EQ(record.selected, (host::CoordSysListItem{L"CS_A", listId(system)}));
}

}  // namespace
}  // namespace orientation_test
