// Sensors that exist, through the loaded library: opened for editing and written back in place or
// moved to another part in one undo step, removed with the group they leave empty, and a sensor
// removed while it is edited.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/sensors/pointsensortool.h"

namespace sensortest {
namespace {

using testsupport::text;
using testsupport::utf8;
using Service = Zyn::ZynSmartPointer<modeling::ZynIPointSensorBizLogicInterface>;

std::uint64_t storeIdOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return object ? object->getPersistentObject()->getPersistentId().second : 0;
}

struct EditedSensor : SensorBlocks {
    EditedSensor() : tool(bench.startTool("InitPointSensorCmd")) {
        EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
        EXPECT_TRUE(tool.set(key::Name, "Sensor-A").isOk());
        EXPECT_TRUE(tool.pick(SensorBlocks::node(meshA, 0)).isOk());
        EXPECT_TRUE(tool.apply().isOk());
    }
    Service service() const {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        return as<modeling::ZynIPointSensorBizLogicInterface>(registry->getFeatureService(key::Panel));
    }
    SensorPointer only() const {
        const auto all = sensors();
        return all.size() == 1 ? all[0] : SensorPointer();
    }
    void edit() {
        const auto entity = as<modeling::IBaseEntityInterface>(only());
        ASSERT_TRUE(entity);
        bench.act([&] { service()->editPointSensor(entity->getId()); });
    }
    host::ToolDriver tool;
};

TEST(PointSensorEdit, AnEditedSensorPickedOnAnotherPartMovesThereInOneStep) {
    EditedSensor sensor;
    ASSERT_TRUE(sensor.only());
    const SensorPointer edited = sensor.only();
    sensor.edit();
    // The edit walks the tool's stages one by one, each leaving its work: the start shows the
    // nodes to pick, the loading hides the sensor's own glyph and fills the panel with its values,
    // the restoring selects its region, and the orienting shows the manipulator.
    EXPECT_TRUE(host::SelectFilter::instance().nodesShown());
    EXPECT_FALSE(as<modeling::IPointSensorEntityInterface>(edited)->getDisplayState());
    EXPECT_EQ(utf8(sensor.data()->getSensorName()), "Sensor-A");
    EXPECT_FALSE(sensor.data()->getIsAutoAppliedMode());
    EXPECT_EQ(host::SelectionState::instance().selection(),
              (std::vector<host::EntityReference>{SensorBlocks::node(sensor.meshA, 0)}));
    EXPECT_EQ(host::UTMHelper::all().size(), 1U);
    const std::string before = sensor.bench.fingerprint();

    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshB, 1)).isOk());
    ASSERT_TRUE(sensor.tool.apply().isOk());
    const SensorPointer moved = sensor.only();
    ASSERT_TRUE(moved);
    EXPECT_EQ(utf8(moved->getName()), "Sensor-A");
    EXPECT_EQ(storeIdOf(moved->getParent()), static_cast<std::uint64_t>(sensor.blockB.instanceId));
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), text("110020"));
    // The tool no longer edits: the panel is a new sensor's again.
    EXPECT_EQ(utf8(sensor.data()->getSensorName()), testsupport::text("270010"));

    const std::string after = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), after);
}

// A region picked across two parts (by an area), the first on another part than the sensor's, sends
// the edit to the move, whose new sensor cannot be made on two parts: the edit fails, says so, and
// the old sensor, which the move had taken out first, is still there as it was.
TEST(PointSensorEdit, AMoveThatCannotMakeTheNewSensorKeepsTheOldOne) {
    EditedSensor sensor;
    const SensorPointer edited = sensor.only();
    sensor.edit();
    const std::string before = sensor.bench.fingerprint();
    const std::size_t steps = sensor.bench.undoStack().undoCount();
    ASSERT_TRUE(sensor.tool
                    .pickArea(host::EntityReferenceSequence{SensorBlocks::node(sensor.meshB, 1),
                                                            SensorBlocks::node(sensor.meshA, 2)})
                    .isOk());
    EXPECT_FALSE(sensor.tool.apply().isOk());
    EXPECT_EQ(sensor.bench.messages().back().key, "270016");
    EXPECT_EQ(sensor.only().target(), edited.target());
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(sensor.bench.fingerprint(), before);
}

TEST(PointSensorEdit, AnEditOnTheSamePartIsWrittenIntoTheSensor) {
    EditedSensor sensor;
    const SensorPointer edited = sensor.only();
    sensor.edit();
    const std::string before = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.tool.set(key::Name, "Sensor-B").isOk());
    ASSERT_TRUE(sensor.tool
                    .set(key::Beta,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle)))
                    .isOk());
    const auto node = SensorBlocks::node(sensor.meshA, 2);
    ASSERT_TRUE(sensor.tool.pick(node).isOk());
    ASSERT_TRUE(sensor.tool.apply().isOk()) << sensor.bench.describeMessages();
    ASSERT_EQ(sensor.only().target(), edited.target());
    EXPECT_EQ(utf8(edited->getName()), "Sensor-B");
    double alpha = 1.0;
    double beta = 0.0;
    double gamma = 1.0;
    edited->getEulerAngles(alpha, beta, gamma);
    EXPECT_DOUBLE_EQ(beta, 0.5);
    EXPECT_EQ(edited->getApplicationRegion()->getEntities(), (host::EntityReferenceSequence{node}));
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
}

// An edit in place takes the coordinate system the orientation panel chooses, keeps it through a
// rename, and lets go of it once the panel goes back to angles; undo gives back the one before.
// Each system is filed as referenced exactly while the sensor is oriented by it, within the edit's
// own step, which keeps the edit's label.
TEST(PointSensorEdit, AnEditInPlaceTakesThePanelsCoordinateSystemAndKeepsIt) {
    EditedSensor sensor;
    const SensorPointer edited = sensor.only();
    ASSERT_TRUE(edited);
    const auto first = orientation_test::makeSystem(sensor.bench, u"CS_A");
    const auto second = orientation_test::makeSystem(sensor.bench, u"CS_B");
    ASSERT_TRUE(first && second);
    auto& record = orientation_test::panelRecord();
    auto& panel = host::OrientationPanel::instance();
    const auto orientedBy = [&]() -> host::EntityReference {
        const auto system = edited->getCoordSystem();
        return system ? as<drovek::vorla::appfw::IEntityInterface>(system)->getEntityReference()
                      : host::EntityReference();
    };
    // Which of the two systems the browser files as referenced.
    const auto filed = [&] {
        return std::pair{orientation_test::filedAsReferenced(first),
                         orientation_test::filedAsReferenced(second)};
    };
    using Filed = std::pair<bool, bool>;

    sensor.edit();
    ASSERT_TRUE(orientation_test::chooseSystem(first, L"CS_A"));
    ASSERT_TRUE(sensor.tool.apply().isOk()) << sensor.bench.describeMessages();
    EXPECT_EQ(orientedBy(), first->getEntityReference());
    EXPECT_EQ(filed(), Filed(true, false));
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), "Edit Property");

    sensor.edit();
    ASSERT_TRUE(sensor.tool.set(key::Name, "Sensor-B").isOk());
    ASSERT_TRUE(sensor.tool.apply().isOk()) << sensor.bench.describeMessages();
    EXPECT_EQ(utf8(edited->getName()), "Sensor-B");
    EXPECT_EQ(orientedBy(), first->getEntityReference());
    EXPECT_EQ(filed(), Filed(true, false));

    sensor.edit();
    ASSERT_TRUE(orientation_test::chooseSystem(second, L"CS_B"));
    const std::string onFirst = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.tool.apply().isOk()) << sensor.bench.describeMessages();
    EXPECT_EQ(orientedBy(), second->getEntityReference());
    EXPECT_EQ(filed(), Filed(false, true));
    const std::string onSecond = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(orientedBy(), first->getEntityReference());
    EXPECT_EQ(filed(), Filed(true, false));
    EXPECT_EQ(sensor.bench.fingerprint(), onFirst);
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(filed(), Filed(false, true));
    EXPECT_EQ(sensor.bench.fingerprint(), onSecond);

    sensor.edit();
    record.useIntegrated = true;
    ASSERT_TRUE(panel.invoke("setUseIntegCoordSysTag"));
    ASSERT_TRUE(sensor.tool
                    .set(key::Beta,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle)))
                    .isOk());
    ASSERT_TRUE(sensor.tool.apply().isOk()) << sensor.bench.describeMessages();
    EXPECT_EQ(orientedBy(), host::EntityReference());
    EXPECT_EQ(filed(), Filed(false, false));
    double alpha = 1.0;
    double beta = 0.0;
    double gamma = 1.0;
    edited->getEulerAngles(alpha, beta, gamma);
    EXPECT_DOUBLE_EQ(beta, 0.5);
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(orientedBy(), second->getEntityReference());
    EXPECT_EQ(filed(), Filed(false, true));
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(filed(), Filed(false, false));
}

// The user's deletion of a sensor reaches the tool's removal.
TEST(PointSensorEdit, RemovingAGroupsOnlySensorTakesTheGroupAlong) {
    EditedSensor sensor;
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(sensor.only());
    const auto group = entity->getParent();
    ASSERT_TRUE(group);
    const std::string before = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.deleteEntities({entity->getEntityReference()}).isOk());
    EXPECT_TRUE(SensorBlocks::sensors().empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::PointSensorGroup).empty());
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), "Remove Point Sensors");
    const std::string after = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), after);
}

// A sensor oriented by a chosen coordinate system files the system among the referenced ones, and
// its deletion puts it back, in the deletion's own step.
TEST(PointSensorEdit, DeletingTheSensorAChosenSystemOrientsFilesTheSystemAsUnreferenced) {
    SensorBlocks blocks;
    const auto system = orientation_test::makeSystem(blocks.bench, u"CS_A");
    ASSERT_TRUE(system);
    auto tool = blocks.bench.startTool("InitPointSensorCmd");
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_A"));
    ASSERT_TRUE(tool.pick(SensorBlocks::node(blocks.meshA, 0)).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    const auto made = SensorBlocks::sensors();
    ASSERT_EQ(made.size(), 1U);
    ASSERT_TRUE(made[0]->getCoordSystem());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    const std::string created = blocks.bench.fingerprint();

    ASSERT_TRUE(
        blocks.bench.deleteEntity(as<drovek::vorla::appfw::IEntityInterface>(made[0])->getEntityReference())
            .isOk());
    EXPECT_EQ(utf8(blocks.bench.undoStack().undoLabel()), "Remove Point Sensors");
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    const std::string removed = blocks.bench.fingerprint();
    ASSERT_TRUE(blocks.bench.undo());
    EXPECT_EQ(blocks.bench.fingerprint(), created);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(blocks.bench.redo());
    EXPECT_EQ(blocks.bench.fingerprint(), removed);
}

// A sensor removed while it is edited is let go: the next Apply makes a new sensor.
TEST(PointSensorEdit, ASensorRemovedWhileEditedIsLetGo) {
    EditedSensor sensor;
    sensor.edit();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_TRUE(SensorBlocks::sensors().empty());
    EXPECT_EQ(utf8(sensor.data()->getSensorName()), testsupport::text("270010"));
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshB, 0)).isOk());
    ASSERT_TRUE(sensor.tool.apply().isOk());
    ASSERT_TRUE(sensor.only());
    EXPECT_FALSE(sensor.only()->isDeleted());
}

// A double click on a sensor's glyph opens the modify dialog for the sensor; the notification that
// ends a point-mass tool before it leaves the sensor tool running.
TEST(PointSensorEdit, ADoubleClickedGlyphOpensTheModifyDialogOfItsSensor) {
    EditedSensor sensor;
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(sensor.only());
    const host::EntityReference own = entity->getEntityReference();
    const auto glyphType =
        host::EntityTypeID(icu::UnicodeString(host::sensortype::PointSensorGlyph)).typeID();
    constexpr std::int64_t GlyphsPerSensor = 8;
    host::GestureEventParameter event;
    event.eventType = static_cast<std::int32_t>(host::GestureEventType::DoubleClick);
    event.entities = testsupport::as<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(
        {host::EntityReference(glyphType, own.objectId() * GlyphsPerSensor + 3)}));
    ASSERT_TRUE(sensor.tool.send(event).isOk());
    const auto shown =
        host::GuiExecutive::instance().notificationsNamed(host::commandname::ShowModifyObjectsDialog);
    ASSERT_EQ(shown.size(), 1U);
    host::EntityReference opened;
    ASSERT_TRUE(shown[0].value >>= opened);
    EXPECT_EQ(opened, own);
    EXPECT_TRUE(sensor.tool.isRunning());
}

}  // namespace
}  // namespace sensortest
