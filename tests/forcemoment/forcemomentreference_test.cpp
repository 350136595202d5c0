// The reference constraint of a force/moment load: which of the model's constraint events the panel
// offers, the components a chosen one switches off, the orientation it lends the load, and the
// load that Apply makes referring to it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "host/api/base/utmposition.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/constraints.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/display/displaystate.h"
#include "host/display/scene.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/forcemoment/forcemomenttool.h"
#include "tests/support/renaming.h"

namespace fmtest {
namespace {

using BasePointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;
using ConstraintEvent = Zyn::EOM::IEOMModelConstraintEventInterface;

constexpr std::int32_t HoldsTranslationY = 2;
constexpr std::int32_t HoldsTranslationYAndRotationZ = 26;
constexpr std::int32_t HoldsEverything = 123456;
constexpr std::int32_t GeneralKind = 0;
constexpr std::uint16_t ForceArrowMode = 989;

// A constraint event whose fixed constraint holds the components of `code`.
BasePointer constraint(host::Workbench& bench, const char16_t* name, std::int32_t code) {
    BasePointer event = bench.addConstraintEvent(name, GeneralKind);
    bench.act([&] { as<ConstraintEvent>(event)->getFixedConstraint()->setDofCode(code); });
    return event;
}

icu::UnicodeString noReference() {
    return host::LocalStr("Reference_Constraint_None").getUStr();
}

// A cartesian system placed with the coordinate-system tool, turned by `alpha` about Z.
host::CoordinateHelper::SystemPointer turnedSystem(host::Workbench& bench, double alpha) {
    namespace system = host::panelkey::coordinatesystem;
    auto tool = bench.startTool(system::Panel);
    EXPECT_TRUE(tool.set(system::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(system::Point, point(0.0, 0.0, 0.0)).isOk());
    EXPECT_TRUE(tool.set(system::Alpha, Zyn::ZynAny_22_3(Value(true, alpha, host::UnitCode::Angle))).isOk());
    EXPECT_TRUE(tool.apply().isOk());
    EXPECT_TRUE(tool.terminate().isOk());
    const auto systems = entitiesOf(host::entitytype::CoordSystemCartesian);
    host::CoordinateHelper::SystemPointer made;
    if (systems.size() == 1) {
        made.narrowFrom(systems[0].target(), false);
    }
    return made;
}

// The direction in which the preview draws the force.
Zyn::ZynFloat3DPoint drawnForceDirection() {
    Zyn::ZynFloat3DPoint direction;
    const auto* force = host::Scene::instance().find(u"ForceGraph");
    EXPECT_TRUE(force != nullptr && !force->pieces.empty());
    if (force != nullptr && !force->pieces.empty()) {
        EXPECT_TRUE(host::DisplayState::instance().markerDirection(force->pieces[0].entity, direction));
    }
    return direction;
}

// What the load's first definition stores under `key`; nothing when it stores no such value.
template <class T>
std::optional<T> stored(const EventPointer& event, const char* key) {
    const auto set =
        event ? event->getLoadDefinitionSet() : Zyn::EOM::IEOMModelLoadEventInterface::SetPointer();
    if (!set || set->getDefinitions().empty()) {
        return std::nullopt;
    }
    const EntityPointer definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    Zyn::ZynAny_22_3 value;
    T out{};
    if (!definition || !definition->getProperty(key, value).isOk() || !(value >>= out)) {
        return std::nullopt;
    }
    return out;
}

// The stored component's value when it is given.
std::optional<double> given(const EventPointer& event, const char* key) {
    const auto value = stored<Value>(event, key);
    return value && value->isSet ? std::optional(value->value.value) : std::nullopt;
}

TEST(ForceMomentReference, OnlyAConstraintThatLeavesAFreedomIsOfferedAndItsHeldComponentsAreSwitchedOff) {
    BasePointer pin;
    ForceMomentTool fm([&](host::Workbench& bench) {
        pin = constraint(bench, u"Pin", HoldsTranslationY);
        (void)constraint(bench, u"Clamp", HoldsEverything);
    });
    const auto offered = fm.param()->getConstraintReferences();
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(utf8(offered[0]), "Pin");

    ASSERT_TRUE(fm.tool.set(key::FX, force(3.0)).isOk());
    ASSERT_TRUE(fm.tool.set(key::FY, force(4.0)).isOk());
    // A constraint the panel does not offer is refused and changes nothing.
    const std::size_t shown = fm.bench.messages().size();
    EXPECT_FALSE(fm.tool.set(key::SelectedConstraintReference, "Clamp").isOk());
    EXPECT_EQ(fm.bench.messages().size(), shown + 1);
    EXPECT_EQ(fm.param()->getSelectedConstraintReferenceName(), noReference());
    EXPECT_TRUE(fm.param()->isFYEnabled());

    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Pin").isOk());
    EXPECT_EQ(fm.param()->getSelectedConstraintReference().target(), pin.target());
    const bool enabled[] = {fm.param()->isFXEnabled(), fm.param()->isFYEnabled(), fm.param()->isFZEnabled(),
                            fm.param()->isMXEnabled(), fm.param()->isMYEnabled(), fm.param()->isMZEnabled()};
    const bool expected[] = {true, false, true, true, true, true};
    for (std::size_t component = 0; component < std::size(expected); ++component) {
        EXPECT_EQ(enabled[component], expected[component]) << "component " << component;
    }
    // The held component reads as not given; the free one and the magnitude keep their values.
    EXPECT_FALSE(fm.param()->getFY().isSet);
    EXPECT_DOUBLE_EQ(fm.param()->getFY().value.value, 4.0);
    EXPECT_EQ(fm.param()->getFX(), Value(true, 3.0, host::UnitCode::Force));
    EXPECT_TRUE(fm.param()->getForceMagnitude().isSet);

    // A change of the reference constraint while the force's arrow is up orients the arrow again
    // and keeps it the force's arrow.
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, noReference()).isOk());
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Pin").isOk());
    const auto* arrow = host::ForceMomentManipulator::instance();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(utf8(arrow->axisLabels()[0]), "Fx");
    EXPECT_EQ(arrow->mode(), ForceArrowMode);

    // The load made refers to the constraint.
    ASSERT_TRUE(fm.tool.apply().isOk());
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    ASSERT_TRUE(load->getReferenceConstraint());
    EXPECT_EQ(utf8(load->getReferenceConstraint()->getName()), "Pin");

    // Choosing none again frees every component.
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, noReference()).isOk());
    EXPECT_FALSE(fm.param()->getSelectedConstraintReference());
    EXPECT_TRUE(fm.param()->isFYEnabled());
}

// A component whose degree of freedom the reference constraint holds cannot be loaded: the panel
// shows it as not given, and the load made or edited stores it as not given, with the magnitude of
// what is left.
TEST(ForceMomentReference, AComponentTheReferenceConstraintHoldsIsNotStoredOnTheLoad) {
    namespace definition = host::definitionkey;
    const auto typeComponents = [](ForceMomentTool& fm) {
        ASSERT_TRUE(fm.tool.set(key::FX, force(3.0)).isOk());
        ASSERT_TRUE(fm.tool.set(key::FY, force(4.0)).isOk());
        ASSERT_TRUE(fm.tool.set(key::MX, Zyn::ZynAny_22_3(Value(true, 6.0, host::UnitCode::Moment))).isOk());
        ASSERT_TRUE(fm.tool.set(key::MZ, Zyn::ZynAny_22_3(Value(true, 8.0, host::UnitCode::Moment))).isOk());
    };
    const auto expectHeldLeftOut = [](const EventPointer& load) {
        EXPECT_EQ(given(load, definition::FX), 3.0);
        EXPECT_EQ(given(load, definition::FY), std::nullopt);
        EXPECT_EQ(given(load, definition::FMagnitude), 3.0);
        EXPECT_EQ(given(load, definition::MX), 6.0);
        EXPECT_EQ(given(load, definition::MZ), std::nullopt);
        EXPECT_EQ(given(load, definition::MMagnitude), 6.0);
    };
    const auto heldConstraint = [](host::Workbench& bench) {
        (void)constraint(bench, u"Pin", HoldsTranslationYAndRotationZ);
    };

    {
        SCOPED_TRACE("a new load");
        ForceMomentTool fm(heldConstraint);
        typeComponents(fm);
        ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Pin").isOk());
        ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
        ASSERT_TRUE(fm.tool.apply().isOk());
        expectHeldLeftOut(onlyLoad());
    }
    {
        SCOPED_TRACE("a load made free, then edited to refer to the constraint");
        ForceMomentTool fm(heldConstraint);
        typeComponents(fm);
        ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
        ASSERT_TRUE(fm.tool.apply().isOk());
        const EventPointer load = onlyLoad();
        ASSERT_EQ(given(load, definition::FY), 4.0);
        ASSERT_EQ(given(load, definition::FMagnitude), 5.0);
        (void)fm.tool.editFromBrowser(as<drovek::vorla::appfw::IEntityInterface>(load)->getEntityReference());
        ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Pin").isOk());
        ASSERT_TRUE(fm.tool.apply().isOk());
        expectHeldLeftOut(load);
        ASSERT_TRUE(fm.bench.undo());
        EXPECT_EQ(given(load, definition::FY), 4.0);
        EXPECT_EQ(given(load, definition::MZ), 8.0);
    }
    {
        SCOPED_TRACE("a dynamic load");
        ForceMomentTool fm(heldConstraint);
        modeling::DynamicComponentTable table;
        table.flag = true;
        table.points.push_back({0.0, 1.0, 0.0});
        // The panel's definition list switches the definition to a dynamic one and fills its tables.
        const auto param = fm.param();
        ASSERT_TRUE(param->setCurrentDefinitionType("panel", 1).isOk());
        ASSERT_EQ(param->getDefinitionType(), 1);
        ASSERT_TRUE(param->setDFX("panel", table).isOk());
        ASSERT_TRUE(param->setDFY("panel", table).isOk());
        ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Pin").isOk());
        EXPECT_FALSE(param->getDFY().flag);
        ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
        ASSERT_TRUE(fm.tool.apply().isOk());
        const EventPointer load = onlyLoad();
        const auto free = stored<modeling::DynamicComponentTable>(load, definition::DFX);
        ASSERT_TRUE(free.has_value());
        EXPECT_TRUE(free->flag);
        EXPECT_EQ(free->points.size(), 1U);
        const auto held = stored<modeling::DynamicComponentTable>(load, definition::DFY);
        EXPECT_FALSE(held.has_value() && held->flag);
    }
}

// An edit that chooses no reference constraint leaves the load referring to none; its undo gives
// the constraint back.
TEST(ForceMomentReference, AnEditThatChoosesNoReferenceConstraintLetsTheLoadReferToNone) {
    ForceMomentTool fm([](host::Workbench& bench) { (void)constraint(bench, u"Pin", HoldsTranslationY); });
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Pin").isOk());
    fm.makeTip();
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load && load->getReferenceConstraint());
    (void)fm.tool.editFromBrowser(as<drovek::vorla::appfw::IEntityInterface>(load)->getEntityReference());
    EXPECT_EQ(utf8(fm.param()->getSelectedConstraintReferenceName()), "Pin");
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, noReference()).isOk());
    ASSERT_TRUE(fm.tool.apply().isOk());
    EXPECT_FALSE(load->getReferenceConstraint());
    ASSERT_TRUE(fm.bench.undo());
    ASSERT_TRUE(load->getReferenceConstraint());
    EXPECT_EQ(utf8(load->getReferenceConstraint()->getName()), "Pin");
}

// The names offered follow a rename of the constraint and every undo and redo while the tool runs,
// though the undo tells no constraint observer.
TEST(ForceMomentReference, TheOfferedNamesFollowRenamingUndoAndRedo) {
    BasePointer pin;
    ForceMomentTool fm([&](host::Workbench& bench) { pin = constraint(bench, u"Pin", HoldsTranslationY); });
    auto& bench = fm.bench;
    const auto offered = [&] {
        std::string names;
        for (const auto& name : fm.param()->getConstraintReferences()) {
            names += (names.empty() ? "" : ",") + utf8(name);
        }
        return names;
    };
    ASSERT_EQ(offered(), "Pin");
    testsupport::renameEntity(bench, as<drovek::vorla::appfw::IEntityInterface>(pin), u"Stop");
    EXPECT_EQ(offered(), "Stop");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(offered(), "Pin");
    // The components, then the constraint itself.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(offered(), "Pin");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(offered(), "");
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(offered(), "Pin");
    ASSERT_TRUE(bench.redo());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(offered(), "Stop");
}

TEST(ForceMomentReference, AConstraintOrientedByItsOwnAnglesLendsThemToTheLoad) {
    BasePointer oriented;
    ForceMomentTool fm([&](host::Workbench& bench) {
        oriented = constraint(bench, u"Turned", HoldsTranslationY);
        (void)constraint(bench, u"Plain", HoldsTranslationY);
        host::UTMPosition frame;
        frame.setEulerAngle(0.5, 0.25, 0.125);
        bench.act([&] { as<ConstraintEvent>(oriented)->setOrientationMatrix(frame.getMatrix3()); });
    });
    ASSERT_TRUE(fm.tool.set(key::Alpha, Zyn::ZynAny_22_3(Value(true, 1.0, host::UnitCode::Angle))).isOk());

    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Turned").isOk());
    const Value alpha = fm.param()->getFMAlpha();
    const Value beta = fm.param()->getFMBeta();
    const Value gamma = fm.param()->getFMGamma();
    ASSERT_TRUE(alpha.isSet && beta.isSet && gamma.isSet);
    EXPECT_NEAR(alpha.value.value, 0.5, 1e-9);
    EXPECT_NEAR(beta.value.value, 0.25, 1e-9);
    EXPECT_NEAR(gamma.value.value, 0.125, 1e-9);

    // A constraint without an orientation of its own leaves the load's angles unset, whatever the
    // panel held before.
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Plain").isOk());
    EXPECT_FALSE(fm.param()->getFMAlpha().isSet);
    EXPECT_FALSE(fm.param()->getFMGamma().isSet);
}

TEST(ForceMomentReference, AConstraintOrientedByACoordinateSystemDrawsTheLoadInThatSystem) {
    constexpr double QuarterTurn = 1.5707963267948966;
    ForceMomentTool fm([&](host::Workbench& bench) {
        const auto system = turnedSystem(bench, QuarterTurn);
        ASSERT_TRUE(system);
        const BasePointer framed = constraint(bench, u"Framed", HoldsTranslationY);
        bench.act([&] { as<ConstraintEvent>(framed)->setCoordinateSystem(system); });
    });
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    // Back from the force's arrow to the glyph, which draws the force.
    ASSERT_TRUE(fm.tool.key(host::GestureKeyCode::Escape).isOk());
    ASSERT_EQ(fm.filter(), "ForceMoment.Select.Region.Glyph");
    const Zyn::ZynFloat3DPoint plain = drawnForceDirection();
    EXPECT_NEAR(plain.x, 1.0F, 1e-5F);
    EXPECT_NEAR(plain.y, 0.0F, 1e-5F);

    // FX of a load held by the turned system points along that system's X axis.
    ASSERT_TRUE(fm.tool.set(key::SelectedConstraintReference, "Framed").isOk());
    const Zyn::ZynFloat3DPoint framed = drawnForceDirection();
    EXPECT_NEAR(framed.x, 0.0F, 1e-5F);
    EXPECT_NEAR(framed.y, 1.0F, 1e-5F);
    EXPECT_NEAR(framed.z, 0.0F, 1e-5F);
}

// A load that a coordinate system of the model orients uses that system: the browser files the
// system among the referenced ones with the load, and back with its undo.
TEST(ForceMomentReference, ALoadOrientedByAChosenSystemFilesItAmongTheReferencedOnes) {
    ForceMomentTool fm;
    const auto system = orientation_test::makeSystem(fm.bench, u"CS_A");
    ASSERT_TRUE(system);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_A"));
    const std::string before = fm.bench.fingerprint();
    fm.makeTip();
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load && load->getCoordinateSystem());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    const std::string made = fm.bench.fingerprint();

    ASSERT_TRUE(fm.bench.undo());
    EXPECT_EQ(fm.bench.fingerprint(), before);
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_EQ(fm.bench.fingerprint(), made);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
}

// Deleting the load from the browser lets the system go back among the unreferenced ones, in the
// deletion's own step, and undo and redo of that step file it again each time.
TEST(ForceMomentReference, DeletingALoadFromTheBrowserFilesItsSystemAmongTheUnreferencedOnes) {
    ForceMomentTool fm;
    const auto system = orientation_test::makeSystem(fm.bench, u"CS_A");
    ASSERT_TRUE(system);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_A"));
    fm.makeTip();
    ASSERT_TRUE(fm.tool.terminate().isOk());
    const auto loads = entitiesOf(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(loads.size(), 1U);
    ASSERT_TRUE(orientation_test::filedAsReferenced(system));
    const std::size_t steps = fm.bench.undoStack().undoCount();

    ASSERT_TRUE(fm.bench.deleteEntity(loads[0]->getEntityReference()).isOk());
    EXPECT_EQ(fm.bench.undoStack().undoCount(), steps + 1);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventForceMoment).empty());
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
}

// An edit that moves the load to another system files the one it lets go of among the unreferenced
// systems and the one it takes among the referenced, in the edit's step, which keeps its label;
// undo and redo file them again each time.
TEST(ForceMomentReference, AnEditThatSwitchesTheSystemFilesBothByTheirUse) {
    ForceMomentTool fm;
    const auto first = orientation_test::makeSystem(fm.bench, u"CS_A");
    const auto second = orientation_test::makeSystem(fm.bench, u"CS_B");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(first, L"CS_A"));
    fm.makeTip();
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load && load->getCoordinateSystem());
    const auto filed = [&] {
        return std::pair{orientation_test::filedAsReferenced(first),
                         orientation_test::filedAsReferenced(second)};
    };
    ASSERT_EQ(filed(), std::pair(true, false));

    (void)fm.tool.editFromBrowser(as<drovek::vorla::appfw::IEntityInterface>(load)->getEntityReference());
    ASSERT_TRUE(orientation_test::chooseSystem(second, L"CS_B"));
    ASSERT_TRUE(fm.tool.apply().isOk());
    EXPECT_EQ(filed(), std::pair(false, true));
    EXPECT_EQ(utf8(fm.bench.undoStack().undoLabel()), "Edit Property");
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_EQ(filed(), std::pair(true, false));
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_EQ(filed(), std::pair(false, true));
}

}  // namespace
}  // namespace fmtest
