// An enforced motion after it exists: the tool takes it for editing and writes the panel's values
// back with one undo step, follows its removal, holds no other kind of load, and shows the arrow's
// components in the dimension box as the panel holds them; the removal command and the load
// definitions of the service.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "host/api/base/databunch.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandprocessor.h"
#include "host/gesture/gesturedelivery.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/enforcedmotion/motiontool.h"

namespace motiontest {
namespace {

EntityPointer firstDefinition(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    const auto definitions = event->getLoadDefinitionSet()->getDefinitions();
    return host::ServiceHelper::getEntityFactory()->getEntityForObject(definitions[0]);
}

SettedFloatValueWraper definitionNumber(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event, const char* name) {
    Zyn::ZynAny_22_3 value;
    SettedFloatValueWraper number;
    (void)firstDefinition(event)->getProperty(name, value);
    (void)(value >>= number);
    return number;
}

double definitionValue(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event,
                       const char* name) {
    return definitionNumber(event, name).value.value;
}

drovek::vorla::plugin::modeling::DynamicComponentTable definitionTable(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event, const char* name) {
    Zyn::ZynAny_22_3 value;
    drovek::vorla::plugin::modeling::DynamicComponentTable table;
    (void)firstDefinition(event)->getProperty(name, value);
    (void)(value >>= table);
    return table;
}

// A direct motion of 2.5 along X on a plate's corner, made with the tool, which keeps running.
struct MadeMotion {
    MadeMotion() : plate(bench.addPlate("Plate", {100.0, 50.0, 2.0})), tool(bench.startTool(toolCommand)) {
        EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
        EXPECT_TRUE(tool.set(key::Name, "M1").isOk());
        EXPECT_TRUE(tool.set(key::Translations[0], translation(2.5)).isOk());
        EXPECT_TRUE(tool.pick(plate.vertex(1)).isOk());
        EXPECT_TRUE(tool.confirm().isOk());
        const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
        EXPECT_EQ(events.size(), 1U);
        motion = events.empty() ? EntityPointer() : events[0];
    }

    void edit(const EntityPointer& entity) { (void)tool.editFromBrowser(entity->getEntityReference()); }

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> event() const {
        return as<Zyn::EOM::IEOMModelLoadEventInterface>(motion);
    }

    host::Workbench bench;
    host::BenchPart plate;
    host::ToolDriver tool;
    EntityPointer motion;
};

TEST(EnforcedMotionEdit, AnEditedMotionTakesThePanelsValuesAsOneStep) {
    MadeMotion made;
    ASSERT_TRUE(made.motion);
    const std::string before = made.bench.fingerprint();
    const auto data = motionData(made.bench);

    made.edit(made.motion);
    EXPECT_TRUE(as<drovek::vorla::plugin::modeling::IBaseEntityInterface>(made.motion)->isBeingEdited());
    EXPECT_EQ(utf8(data->getMotionName()), "M1");
    EXPECT_FALSE(data->isAutoAppliedMode());
    EXPECT_DOUBLE_EQ(data->getFX().value.value, 2.5);
    // The motion's translation is set, so the tool shows its arrow on the picked corner.
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Manipulator");
    EXPECT_TRUE(motionService(made.bench)->canApply());

    ASSERT_TRUE(made.tool.set(key::Translations[0], translation(4.0)).isOk());
    ASSERT_TRUE(made.tool.set(key::Name, "M2").isOk());
    const std::size_t steps = made.bench.undoStack().undoCount();
    ASSERT_TRUE(made.tool.confirm().isOk());
    EXPECT_EQ(made.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(made.bench.undoStack().undoLabel()), "Edit Property");
    EXPECT_EQ(entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion).size(), 1U);
    EXPECT_EQ(utf8(made.motion->getName()), "M2");
    EXPECT_DOUBLE_EQ(definitionValue(made.event(), host::definitionkey::FX), 4.0);
    EXPECT_EQ(made.bench.messages().back().key, "MSG_MODEL_LOAD_MODIFIED_SUCCESS");
    // The tool goes on editing the motion as it now is.
    EXPECT_EQ(utf8(data->getMotionName()), "M2");

    const std::string after = made.bench.fingerprint();
    ASSERT_TRUE(made.bench.undo());
    EXPECT_EQ(made.bench.fingerprint(), before);
    EXPECT_DOUBLE_EQ(definitionValue(made.event(), host::definitionkey::FX), 2.5);
    ASSERT_TRUE(made.bench.redo());
    EXPECT_EQ(made.bench.fingerprint(), after);
}

// A motion made without the panel's definitions gets the default one, a unit translation and
// rotation about X under the motion's names. The panel shows those values when the motion is
// edited, and what it writes back is what the motion's names read.
TEST(EnforcedMotionEdit, TheDefaultDefinitionShowsInThePanelAndTakesItsValuesBack) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    const List regions(host::EntConvert::toEntRefList({plate.vertex(1)}));
    drovek::vorla::plugin::modeling::DataBunch bundle;
    bundle.setAny("regions", Zyn::ZynAny_22_3(regions));
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::propertykey::EnforcedMotionEdit, bundle.toCmdParams());
    Zyn::ZynResult_22_3 made = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        made = host::CmdInvoker("CreateEnforcedMotionCmd", host::plugins::ModelingPlugin)
                   .invoke(parameters.toCmdParams());
    });
    ASSERT_TRUE(made.isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    for (const char* name : {host::definitionkey::TX, host::definitionkey::FX}) {
        EXPECT_EQ(definitionNumber(event, name), SettedFloatValueWraper(true, 1.0, host::UnitCode::Length))
            << name;
    }
    for (const char* name : {host::definitionkey::RX, host::definitionkey::MX}) {
        EXPECT_EQ(definitionNumber(event, name),
                  SettedFloatValueWraper(true, 1.0, host::UnitCode::MotionMagnitude))
            << name;
    }

    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.editFromBrowser(events[0]->getEntityReference()).isOk());
    const auto data = motionData(bench);
    EXPECT_EQ(data->getFX(), SettedFloatValueWraper(true, 1.0, host::UnitCode::Length));
    EXPECT_EQ(data->getMX(), SettedFloatValueWraper(true, 1.0, host::UnitCode::MotionMagnitude));
    EXPECT_DOUBLE_EQ(data->getFY().value.value, 0.0);

    const std::string before = bench.fingerprint();
    ASSERT_TRUE(tool.set(key::Translations[0], translation(3.0)).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_MODEL_LOAD_MODIFIED_SUCCESS");
    EXPECT_DOUBLE_EQ(definitionValue(event, host::definitionkey::TX), 3.0);
    EXPECT_DOUBLE_EQ(definitionValue(event, host::definitionkey::RX), 1.0);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_DOUBLE_EQ(definitionValue(event, host::definitionkey::TX), 1.0);
}

// A dynamic motion keeps the table the panel gave each component; the motion's names read it, the
// panel shows it again when the motion is edited, and a changed table goes back as one step.
TEST(EnforcedMotionEdit, ADynamicMotionShowsAndTakesBackItsTables) {
    using drovek::vorla::plugin::modeling::DynamicComponentTable;
    const auto tableOf = [](std::initializer_list<Zyn::ZynDouble3DPoint> points) {
        DynamicComponentTable table;
        table.flag = true;
        for (const auto& point : points) {
            table.points.push_back(point);
        }
        return table;
    };
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::DefinitionType, true).isOk());
    const auto data = motionData(bench);
    bench.act([&] { data->setDFX("panel", tableOf({{0.5, 1.0, 0.0}})); });
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    for (const char* name : {host::definitionkey::DTX, host::definitionkey::DFX}) {
        const DynamicComponentTable stored = definitionTable(event, name);
        ASSERT_EQ(stored.points.size(), 1U) << name;
        EXPECT_DOUBLE_EQ(stored.points[0].x, 0.5) << name;
    }
    EXPECT_TRUE(definitionTable(event, host::definitionkey::DTY).points.empty());

    ASSERT_TRUE(tool.editFromBrowser(events[0]->getEntityReference()).isOk());
    EXPECT_TRUE(data->isSelectedDefinitionDynamic());
    EXPECT_TRUE(data->getDFX().flag);
    EXPECT_EQ(data->getDFX().points.size(), 1U);
    const std::string before = bench.fingerprint();
    bench.act([&] { data->setDFX("panel", tableOf({{0.5, 1.0, 0.0}, {1.0, 2.0, 0.0}})); });
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(definitionTable(event, host::definitionkey::DTX).points.size(), 2U);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(definitionTable(event, host::definitionkey::DTX).points.size(), 1U);
}

// A plate whose top face is pinned with the constraint tool, as a user pins it (the pin holds the
// three translations), and the enforced-motion tool started on it in the manual mode.
struct PinnedPlate {
    using Constraint = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>;

    PinnedPlate()
        : plate(bench.addPlate("Plate", {100.0, 50.0, 2.0})),
          pin(pinTopFace()),
          tool(bench.startTool(toolCommand)),
          data(motionData(bench)) {
        EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    }

    Constraint pinTopFace() {
        namespace constraintKey = host::panelkey::constraint;
        auto constraints = bench.startTool("DisplacementConstraintGestureCmd");
        EXPECT_TRUE(constraints.set(constraintKey::AutoApplied, false).isOk());
        EXPECT_TRUE(constraints.set(constraintKey::Kind, "pinned").isOk());
        EXPECT_TRUE(constraints.pick(plate.topFace()).isOk());
        EXPECT_TRUE(constraints.confirm().isOk());
        EXPECT_TRUE(constraints.confirm().isOk());
        EXPECT_TRUE(constraints.terminate().isOk());
        const auto made = entitiesOf(host::entitytype::ModelConstraintEvent);
        return made.size() == 1 ? as<drovek::vorla::plugin::modeling::IBaseEntityInterface>(made[0])
                                : Constraint();
    }

    // The panel's choice of reference constraint; an empty one is "none".
    void refer(const Constraint& constraint) {
        bench.act([&] { data->setSelectedConstraintReference("panel", constraint); });
    }

    host::Workbench bench;
    host::BenchPart plate;
    Constraint pin;
    host::ToolDriver tool;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IEnforcedMotionDataInterface> data;
};

// A component whose degree of freedom the reference constraint holds cannot be prescribed: the
// panel shows it as not given, and the motion made or edited stores it as not given.
TEST(EnforcedMotionEdit, AComponentTheReferenceConstraintHoldsIsNotStoredOnTheMotion) {
    namespace definition = host::definitionkey;
    PinnedPlate model;
    ASSERT_TRUE(model.pin);
    auto& tool = model.tool;
    ASSERT_TRUE(tool.set(key::Translations[0], translation(3.0)).isOk());
    ASSERT_TRUE(tool.set(key::Rotations[0], rotation(0.5)).isOk());
    model.refer(model.pin);
    EXPECT_FALSE(model.data->getFX().isSet);
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const EntityPointer first = events[0];
    const auto held = as<Zyn::EOM::IEOMModelLoadEventInterface>(first);
    EXPECT_FALSE(definitionNumber(held, definition::TX).isSet);
    EXPECT_EQ(definitionNumber(held, definition::RX),
              SettedFloatValueWraper(true, 0.5, host::UnitCode::Moment));

    // A motion made free of the constraint, then edited to refer to it.
    model.refer({});
    ASSERT_TRUE(tool.set(key::Translations[0], translation(3.0)).isOk());
    ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 2U);
    const EntityPointer freed =
        events[0]->getEntityReference() == first->getEntityReference() ? events[1] : events[0];
    const auto edited = as<Zyn::EOM::IEOMModelLoadEventInterface>(freed);
    EXPECT_EQ(definitionNumber(edited, definition::TX),
              SettedFloatValueWraper(true, 3.0, host::UnitCode::Force));
    ASSERT_TRUE(tool.editFromBrowser(freed->getEntityReference()).isOk());
    model.refer(model.pin);
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(model.bench.messages().back().key, "MSG_MODEL_LOAD_MODIFIED_SUCCESS");
    EXPECT_FALSE(definitionNumber(edited, definition::TX).isSet);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(definitionNumber(edited, definition::TX).isSet);
}

// Choosing no reference constraint while editing a motion that has one lets go of it, as one step.
TEST(EnforcedMotionEdit, AnEditThatChoosesNoReferenceConstraintLetsGoOfIt) {
    PinnedPlate model;
    ASSERT_TRUE(model.pin);
    auto& tool = model.tool;
    auto& bench = model.bench;
    ASSERT_TRUE(tool.set(key::Rotations[0], rotation(0.5)).isOk());
    model.refer(model.pin);
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    ASSERT_TRUE(event->getReferenceConstraint());

    ASSERT_TRUE(tool.editFromBrowser(events[0]->getEntityReference()).isOk());
    ASSERT_TRUE(model.data->getSelectedConstraintReference());
    const std::string before = bench.fingerprint();
    model.refer({});
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_MODEL_LOAD_MODIFIED_SUCCESS");
    EXPECT_FALSE(event->getReferenceConstraint());
    // The tool goes on editing the motion as it now is.
    EXPECT_FALSE(model.data->getSelectedConstraintReference());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(event->getReferenceConstraint());
    ASSERT_TRUE(bench.redo());
    EXPECT_FALSE(event->getReferenceConstraint());
}

// The motion being edited leaves the model, by a deletion or an undo of its making: the edit ends,
// the panel lets go of the motion and its definitions, and the next Apply makes a whole new motion.
TEST(EnforcedMotionEdit, ARemovedEditedMotionEndsTheEdit) {
    for (const bool byUndo : {false, true}) {
        SCOPED_TRACE(byUndo ? "undo" : "deletion");
        MadeMotion made;
        ASSERT_TRUE(made.motion);
        made.edit(made.motion);
        if (byUndo) {
            ASSERT_TRUE(made.bench.undo());
        } else {
            ASSERT_TRUE(made.bench.deleteEntity(made.motion->getEntityReference()).isOk());
        }
        EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion).empty());
        EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Direct");
        EXPECT_FALSE(motionService(made.bench)->canApply());
        const std::string gone = made.bench.fingerprint();

        ASSERT_TRUE(made.tool.set(key::Translations[0], translation(4.0)).isOk());
        ASSERT_TRUE(made.tool.pick(made.plate.vertex(2)).isOk());
        ASSERT_TRUE(made.tool.confirm().isOk());
        const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
        ASSERT_EQ(events.size(), 1U);
        const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
        ASSERT_EQ(event->getLoadDefinitionSet()->getDefinitions().size(), 1U);
        EXPECT_DOUBLE_EQ(definitionValue(event, host::definitionkey::FX), 4.0);
        EXPECT_EQ(made.bench.messages().back().key, "MSG_MODEL_LOAD_CREATED_SUCCESS");
        ASSERT_TRUE(made.bench.undo());
        EXPECT_EQ(made.bench.fingerprint(), gone);
    }
}

// Only an enforced motion is taken for editing: another load event leaves the tool free to take
// the motion afterwards, and its Apply makes a new motion instead of writing into the other load.
TEST(EnforcedMotionEdit, AnotherLoadEventIsNotTakenForEditing) {
    MadeMotion made;
    ASSERT_TRUE(made.motion);
    const auto other =
        made.bench.addLoadEvent(u"Force", {{host::objectclass::ForceMoment, u"Static", 1, false}});
    made.edit(as<drovek::vorla::appfw::IEntityInterface>(other));
    EXPECT_FALSE(other->isBeingEdited());
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Direct");

    made.edit(made.motion);
    EXPECT_EQ(utf8(motionData(made.bench)->getMotionName()), "M1");
    EXPECT_TRUE(as<drovek::vorla::plugin::modeling::IBaseEntityInterface>(made.motion)->isBeingEdited());
}

// The dimension box of a component arrow shows the component as the panel holds it, so that
// confirming the box writes back the same value.
TEST(EnforcedMotionEdit, TheDimensionBoxShowsTheArrowsComponent) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Translations[0], translation(3.0)).isOk());
    ASSERT_TRUE(tool.set(key::Translations[1], translation(4.0)).isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_EQ(filterName(), "EnforcedMotion.Select.Region.Manipulator");

    constexpr std::int64_t XComponentHandle = 11;
    host::EntityReferenceSequence handle;
    handle.push_back(host::EntityReference(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::FMManipulatorCompArrow)).typeID(),
        host::ForceMomentManipulator::partReference(host::ArrowPart::ComponentArrow).objectId(),
        XComponentHandle));
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> picked(
        host::EntConvert::toEntRefList(handle));
    host::GestureEventParameter event;
    event.eventType = static_cast<std::int32_t>(host::GestureEventType::Pick);
    event.entities = picked;
    ASSERT_TRUE(tool.send(event).isOk());

    const auto shown = host::GuiExecutive::instance().notificationsNamed(host::ShowHideDimensionBox);
    ASSERT_FALSE(shown.empty());
    const drovek::vorla::plugin::modeling::DataBunch box(shown.back().value);
    EXPECT_EQ(box.getValueOr("dimensionName", std::string()), key::TranslationValues.components[0]);
    EXPECT_EQ(box.getValueOr("dimensionId", std::string()), "Length");
    EXPECT_NEAR(box.getValueOr("dimensionValue", 0.0), 3.0, 1e-12);
}

// What the dimension box sends back lands in the panel: a component as typed, an angle that turns
// the direction and keeps the magnitude; the rotation's values go to the rotation. The panel held a
// translation of (3, 4, 0).
TEST(EnforcedMotionEdit, TheDimensionBoxValuesReachThePanel) {
    using Check = std::function<void(const Zyn::ZynDouble3DPoint& translation, double rotationZ)>;
    struct Case {
        const char* key;
        double typed;
        Check check;
    };
    const Case cases[] = {
        {key::TranslationValues.components[0], 6.0,
         [](const Zyn::ZynDouble3DPoint& moved, double /*rotationZ*/) {
             EXPECT_NEAR(moved.x, 6.0, 1e-12);
             EXPECT_NEAR(moved.y, 4.0, 1e-12);
         }},
        {key::TranslationValues.angles[0], 0.25,
         [](const Zyn::ZynDouble3DPoint& moved, double /*rotationZ*/) {
             EXPECT_NEAR(moved.length(), 5.0, 1e-9);
             EXPECT_GT(std::abs(moved.x - 3.0), 1e-3);
             EXPECT_NEAR(moved.z, 0.0, 1e-9);
         }},
        {key::RotationValues.components[2], 0.5,
         [](const Zyn::ZynDouble3DPoint& moved, double rotationZ) {
             EXPECT_NEAR(moved.x, 3.0, 1e-12);
             EXPECT_NEAR(rotationZ, 0.5, 1e-12);
         }},
    };
    const auto valueOf = [](const SettedFloatValueWraper& value) {
        return value.isSet ? value.value.value : 0.0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        host::Workbench bench;
        auto tool = bench.startTool(toolCommand);
        ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
        ASSERT_TRUE(tool.set(key::Translations[0], translation(3.0)).isOk());
        ASSERT_TRUE(tool.set(key::Translations[1], translation(4.0)).isOk());
        Zyn::CmdParameters values;
        values.push_back({c.key, Zyn::ZynAny_22_3(c.typed)});
        Zyn::CmdParameters parameters;
        parameters.push_back({"ModelingPlugin.Values", Zyn::ZynAny_22_3(values)});
        bench.act([&] { (void)tool.tool().handleCommandParameters(parameters, false); });
        const auto data = motionData(bench);
        c.check({valueOf(data->getFX()), valueOf(data->getFY()), valueOf(data->getFZ())},
                valueOf(data->getMZ()));
    }
}

// With the panel's angles turning the frame a quarter about Z, the arrow points along the turned
// translation, while the box and a drag of the tail work on the panel's own components.
TEST(EnforcedMotionEdit, InATurnedFrameTheBoxAndTheArrowGiveTheMotionsOwnComponents) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    constexpr double QuarterTurn = 1.5707963267948966;
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Alpha,
                         Zyn::ZynAny_22_3(SettedFloatValueWraper(true, QuarterTurn, host::UnitCode::Angle)))
                    .isOk());
    ASSERT_TRUE(tool.set(key::Translations[0], translation(3.0)).isOk());
    ASSERT_TRUE(tool.set(key::Translations[1], translation(4.0)).isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    auto* arrow = host::ForceMomentManipulator::instance();
    EXPECT_NEAR(arrow->arrowDirection().x, -0.8, 1e-9);
    EXPECT_NEAR(arrow->arrowDirection().y, 0.6, 1e-9);

    const host::EntityReference part =
        host::ForceMomentManipulator::partReference(host::ArrowPart::ComponentArrow);
    const auto shownFor = [&](std::int64_t handle) {
        (void)tool.pick(host::EntityReference(
            host::EntityTypeID(icu::UnicodeString(host::entitytype::FMManipulatorCompArrow)).typeID(),
            part.objectId(), handle));
        const auto shown = host::GuiExecutive::instance().notificationsNamed(host::ShowHideDimensionBox);
        EXPECT_FALSE(shown.empty());
        return shown.empty() ? 0.0
                             : drovek::vorla::plugin::modeling::DataBunch(shown.back().value)
                                   .getValueOr("dimensionValue", 0.0);
    };
    constexpr std::int64_t YComponentHandle = 12;
    constexpr std::int64_t AngleXYHandle = 8;
    EXPECT_NEAR(shownFor(YComponentHandle), 4.0, 1e-9);
    const double angle = shownFor(AngleXYHandle);
    Zyn::CmdParameters values;
    values.push_back({key::TranslationValues.angles[0], Zyn::ZynAny_22_3(angle)});
    Zyn::CmdParameters parameters;
    parameters.push_back({"ModelingPlugin.Values", Zyn::ZynAny_22_3(values)});
    bench.act([&] { (void)tool.tool().handleCommandParameters(parameters, false); });
    const auto data = motionData(bench);
    EXPECT_NEAR(data->getFX().value.value, 3.0, 1e-6);
    EXPECT_NEAR(data->getFY().value.value, 4.0, 1e-6);

    float x = 0.0F;
    float y = 0.0F;
    const Zyn::ZynDouble3DPoint& place = arrow->location();
    ASSERT_TRUE(host::PluginMath::modelPoint2ScreenPoint(
        {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.z)}, x, y));
    const host::ViewPoint origin{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    const host::EntityReference tail = host::ForceMomentManipulator::partReference(host::ArrowPart::Tail);
    constexpr int Offset = 4;
    (void)tool.drag(origin, {origin.x, origin.y - Offset}, 2, host::EntityReferenceSequence{tail});
    const Zyn::ZynDouble3DPoint turned = arrow->arrowDirection();
    ASSERT_GT(std::abs(turned.x + 0.8), 1e-3);
    (void)tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::ManipulatorEnd,
                                                     host::GestureKind::Primary,
                                                     host::EntityReferenceSequence{tail}));
    // A quarter turn back about Z: the global (x, y) is the frame's (y, -x).
    EXPECT_NEAR(data->getFX().value.value, 5.0 * turned.y, 1e-3);
    EXPECT_NEAR(data->getFY().value.value, -5.0 * turned.x, 1e-3);
    EXPECT_NEAR(data->getFZ().value.value, 5.0 * turned.z, 1e-3);
}

// The browser files the coordinate systems by the motion's use of them: an edit that moves the
// motion to another system, and its deletion from the browser, regroup them in their own steps,
// and again after undo and redo.
TEST(EnforcedMotionEdit, AnEditOrADeletionFilesTheSystemsByTheirUse) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto first = orientation_test::makeSystem(bench, u"CS_A");
    const auto second = orientation_test::makeSystem(bench, u"CS_B");
    ASSERT_TRUE(first && second);
    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(first, L"CS_A"));
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Translations[0], translation(2.5)).isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto motions = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(motions.size(), 1U);
    const auto filed = [&] {
        return std::pair{orientation_test::filedAsReferenced(first),
                         orientation_test::filedAsReferenced(second)};
    };
    ASSERT_EQ(filed(), std::pair(true, false));

    (void)tool.editFromBrowser(motions[0]->getEntityReference());
    ASSERT_TRUE(orientation_test::chooseSystem(second, L"CS_B"));
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(filed(), std::pair(false, true));
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Edit Property");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(filed(), std::pair(true, false));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(filed(), std::pair(false, true));

    ASSERT_TRUE(tool.terminate().isOk());
    ASSERT_TRUE(bench.deleteEntity(motions[0]->getEntityReference()).isOk());
    EXPECT_EQ(filed(), std::pair(false, false));
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(filed(), std::pair(false, true));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(filed(), std::pair(false, false));
}

TEST(EnforcedMotionEdit, TheRemovalCommandDeletesTheMotionsWhenItRuns) {
    MadeMotion made;
    ASSERT_TRUE(made.motion);
    ASSERT_TRUE(made.tool.terminate().isOk());
    const std::string before = made.bench.fingerprint();
    drovek::vorla::plugin::modeling::ZynIEnforcedMotionBizLogicInterface::Command command;
    ASSERT_TRUE(motionService(made.bench)->remove({made.motion}, command).isOk());
    ASSERT_TRUE(command);
    made.bench.act([&] { host::CommandProcessor::instance().handBack(command); });
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion).empty());
    ASSERT_TRUE(made.bench.undo());
    EXPECT_EQ(made.bench.fingerprint(), before);
    // Nothing to remove still hands back a command.
    drovek::vorla::plugin::modeling::ZynIEnforcedMotionBizLogicInterface::Command empty;
    EXPECT_TRUE(motionService(made.bench)->remove({}, empty).isOk());
    EXPECT_TRUE(empty);
}

// A bundle that names the definitions it changes changes them only when every one named is an
// enforced motion's definition and each has its values.
TEST(EnforcedMotionEdit, ABundleOfDefinitionsChangesThemOnlyWhenAllAreEnforcedMotions) {
    MadeMotion made;
    ASSERT_TRUE(made.motion);
    const auto set = made.event()->getLoadDefinitionSet();
    const EntityPointer definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    EntityPointer push;
    made.bench.act([&] {
        push = host::ServiceHelper::getEntityFactory()->createEntityForObject(
            set->createDefinition(icu::UnicodeString(host::objectclass::ForceMoment), u"Push"),
            icu::UnicodeString(host::entitytype::LoadDefinition));
    });
    ASSERT_TRUE(push);

    // The lists the bundle names live as long as the bundle is used.
    using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    const List regions(host::EntConvert::toEntRefList({made.plate.vertex(1)}));
    const auto modifyWith = [&](const std::vector<EntityPointer>& named) {
        host::EntityReferenceSequence references;
        Zyn::CmdParametersSequence values;
        for (const EntityPointer& entity : named) {
            references.push_back(entity->getEntityReference());
            drovek::vorla::plugin::modeling::DataBunch value;
            value.setAny(host::definitionkey::FX, translation(3.0));
            values.push_back(value.toCmdParams());
        }
        const List definitions(host::EntConvert::toEntRefList(references));
        drovek::vorla::plugin::modeling::DataBunch bundle;
        bundle.setAny("regions", Zyn::ZynAny_22_3(regions));
        bundle.setAny("definitions", Zyn::ZynAny_22_3(definitions));
        bundle.setValue("definitionParams", values);
        drovek::vorla::plugin::modeling::ZynIEnforcedMotionBizLogicInterface::Command command;
        Zyn::ZynResult_22_3 result;
        made.bench.act(
            [&] { result = motionService(made.bench)->modify(made.motion, bundle.toCmdParams(), command); });
        return result.isOk() && command;
    };
    EXPECT_FALSE(modifyWith({definition, push}));
    EXPECT_FALSE(modifyWith({push}));
    EXPECT_DOUBLE_EQ(definitionValue(made.event(), host::definitionkey::FX), 2.5);
    EXPECT_TRUE(modifyWith({definition}));
    EXPECT_DOUBLE_EQ(definitionValue(made.event(), host::definitionkey::FX), 3.0);
}

}  // namespace
}  // namespace motiontest
