// The gravity tool in a workbench that has loaded the library: a load from the panel (its group
// made first, then the load, then its application) with its undo and redo, a load from the host's default
// options, an Apply without a model, and a free vector too short to give a direction.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "host/display/displaycategories.h"
#include "host/display/displaystate.h"
#include "host/gesture/gesturedelivery.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/igravityloadbizlogic.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::entitiesOf;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValue;
using Gravity = Zyn::ZynSmartPointer<modeling::IGravityEntityInterface>;

// The display category that the tool shows while it runs. The tests hide it first and watch it
// come and go.
constexpr std::uint32_t LoadsCategory = 4;

// Gives an empty pointer when there is no load and also when there is more than one, so a test
// that asserts the result checks at the same time that exactly one load exists. After a second
// Apply the loads have to be counted instead.
Gravity onlyGravityLoad() {
    const auto loads = entitiesOf(host::entitytype::GravityLoad);
    Gravity load;
    if (loads.size() == 1) {
        load.narrowFrom(loads[0].target(), false);
    }
    return load;
}

using testsupport::MeshedPlate;

// The keys of the messages shown from the given position on. The caller notes the number of
// messages before the step it is interested in; if nothing was shown since, the list is empty.
std::vector<std::string> keysFrom(const host::Workbench& bench, std::size_t first) {
    std::vector<std::string> keys;
    for (std::size_t i = first; i < bench.messages().size(); ++i) {
        keys.push_back(bench.messages()[i].key);
    }
    return keys;
}

// Fetches the tool object by its panel key, whether or not the tool is running. It throws when
// there is none, because a function that returns a reference can neither return null nor use a
// fatal gtest assertion.
modeling::IGravityLoadBizlogic& gravityTool(host::Workbench& bench) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    auto* tool = dynamic_cast<modeling::IGravityLoadBizlogic*>(
        registry->getBizlogicFactory()->getBizlogic(host::panelkey::gravity::Panel));
    if (tool == nullptr) {
        throw std::logic_error("no gravity tool filed");
    }
    return *tool;
}

// The option manager the tool reads its defaults from. A value written here takes effect the next
// time the tool works out its default parameters.
Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface> options() {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IFrameworkAccessInterface> access;
    access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
    return access->getOptionManager();
}

TEST(GravityJourney, PanelApplyMakesTheLoadAndUndoRedoSwapsIt) {
    MeshedPlate model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();
    const std::size_t undoSteps = bench.undoStack().undoCount();
    // With false the query answers empty when there is no group. That there is none yet shows that
    // the group found later was made by the Apply.
    ASSERT_FALSE(host::DisplayNodeManager::instance().queryGravityLoadGroup(false));

    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    tool.set("Gravity_Name_Value", "g");
    // Mode 1 takes the acceleration as typed; mode 0 multiplies the constant by the magnitude.
    tool.set("Gravity_UnitValue", 1);
    tool.set("Gravity_AccelerationValue",
             Zyn::ZynAny_22_3(SettedFloatValue(-9.81, host::UnitCode::Acceleration)));
    // Index 3 is (0, -1, 0). Since the acceleration is negative, the load is stored the other way
    // round: -9.81 along index 3 becomes 9.81 along index 2, which is (0, 1, 0).
    tool.set("Gravity_DirectionValue", 3);
    // Marks where the messages of the Apply begin, so that those from starting the tool and typing
    // are left out below.
    const std::size_t shown = bench.messages().size();
    ASSERT_TRUE(tool.apply().isOk());

    const Gravity load = onlyGravityLoad();
    ASSERT_TRUE(load);
    EXPECT_EQ(utf8(load->getName()), "g");
    EXPECT_DOUBLE_EQ(load->getMagnitude().value, 9.81);
    EXPECT_EQ(load->getDirection(), (Zyn::ZynDouble3DPoint{0, 1, 0}));
    EXPECT_EQ(load->getDirectionIndex(), 2);
    EXPECT_EQ(load->getUnitMode(), 1);
    EXPECT_EQ(load->getColor(), 0xFF00FF00U);

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> object;
    // The same load also answers as a load of the object model; an id other than zero shows that
    // it was given an attribute id.
    object.narrowFrom(load.target(), false);
    ASSERT_TRUE(object);
    EXPECT_NE(object->getAttributeId(), 0U);

    const auto applications = entitiesOf(host::entitytype::ApplyModelLoad);
    ASSERT_EQ(applications.size(), 1U);
    Zyn::ZynSmartPointer<modeling::IApplyModelLoadEntityInterface> application;
    application.narrowFrom(applications[0].target(), false);
    ASSERT_TRUE(application);
    // Entities are compared by their reference because the pointers at hand are of different
    // interface types.
    EXPECT_EQ(application->getLoad()->getEntityReference(), load->getEntityReference());

    const auto group = host::DisplayNodeManager::instance().queryGravityLoadGroup(false);
    ASSERT_TRUE(group);
    // The load's own group, its parent in the entity tree and its parent in the browser are asked
    // separately, and all three have to name the same group.
    EXPECT_EQ(load->getGroup()->getEntityReference(), group->getEntityReference());
    EXPECT_EQ(load->getParent()->getEntityReference(), group->getEntityReference());
    EXPECT_EQ(host::browserParentOf(load)->getEntityReference(), group->getEntityReference());

    // The model made the group first, then the load, then its application.
    const auto idOf = [](const auto& entity) { return host::modelObjectOf(entity)->id(); };
    // Model objects get rising ids, so comparing the ids shows the order in which they were made.
    EXPECT_LT(idOf(group), idOf(load));
    EXPECT_LT(idOf(load), idOf(applications[0]));

    // What only the command does: its label, its entity list in the order the model made them, its
    // messages.
    EXPECT_EQ(bench.undoStack().undoCount(), undoSteps + 1);
    EXPECT_EQ(bench.undoStack().undoLabel(), host::LocalStr("CMD_GRAVITY_LOAD_CREATE").getUStr());
    // The record belongs to the command on top of the undo stack, so it has to be fetched again
    // after each Apply whose command is to be looked at.
    auto* record = dynamic_cast<modeling::URModelingImpl1*>(bench.undoStack().topCommand().target());
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->entitiesAddedToBrowser().size(), 3U);
    EXPECT_EQ(record->entitiesAddedToBrowser()[0]->getEntityReference(), group->getEntityReference());
    EXPECT_EQ(record->entitiesAddedToBrowser()[1]->getEntityReference(), load->getEntityReference());
    EXPECT_EQ(record->entitiesAddedToBrowser()[2]->getEntityReference(),
              applications[0]->getEntityReference());
    EXPECT_EQ(record->entitiesAddedToManager().size(), 3U);
    EXPECT_EQ(record->objectsToGenerate().size(), 2U);
    // The whole list is compared, so an extra message or a changed order fails as well as a
    // missing one.
    EXPECT_EQ(keysFrom(bench, shown), (std::vector<std::string>{"STATUS_GRAVITY_LOAD_CREATE_PROGRESS",
                                                                "STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL"}));
    for (std::size_t i = shown; i < bench.messages().size(); ++i) {
        EXPECT_EQ(bench.messages()[i].severity, host::Severity::Info);
    }
    ASSERT_EQ(bench.messages().back().arguments.size(), 1U);
    EXPECT_EQ(utf8(bench.messages().back().arguments[0]), "g");

    // Undo has to give back the fingerprint from before the Apply, and redo this one, exactly.
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);

    // A second Apply makes a second load in the same group, which the command does not list.
    tool.set("Gravity_Name_Value", "g2");
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GravityLoad).size(), 2U);
    record = dynamic_cast<modeling::URModelingImpl1*>(bench.undoStack().topCommand().target());
    ASSERT_NE(record, nullptr);
    // In the first command the group stood at position 0. Now that the group exists already, the
    // load itself comes first.
    EXPECT_EQ(utf8(record->entitiesAddedToBrowser()[0]->getName()), "g2");

    // The confirming click in the view applies as well.
    tool.set("Gravity_Name_Value", "g3");
    EXPECT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GravityLoad).size(), 3U);
}

// The values reach the tool through its panel, and what the panel refuses the tool never hears: a
// text where the multiple of the constant goes makes no step and leaves the number typed before.
TEST(GravityJourney, AMultipleTypedAsTextIsRefusedAtThePanel) {
    MeshedPlate model;
    auto& bench = model.bench;
    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    // The tool's own store of values, looked at apart from the panel's, so that the test can tell
    // what the tool heard from what the panel keeps.
    const auto& handler = dynamic_cast<const modeling::GestureEventHandlerImpl&>(gravityTool(bench));
    ASSERT_TRUE(tool.set("Gravity_Name_Value", "g").isOk());
    ASSERT_TRUE(tool.set("Gravity_UnitValue", 0).isOk());
    // Typed as a float because it is read back as a float below.
    ASSERT_TRUE(tool.set("Gravity_MagnitudeValue", Zyn::ZynAny_22_3(2.0F)).isOk());
    // Taken after the accepted values, so that only the refused text could change anything.
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    EXPECT_EQ(tool.set("Gravity_MagnitudeValue", "fast").status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(bench.messages().back().key, "MSG_PANEL_VALUE_OF_WRONG_KIND");
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    float multiple = 0.0F;
    EXPECT_TRUE(handler.getCachedPropertyValue("Gravity_MagnitudeValue") >>= multiple);
    EXPECT_EQ(multiple, 2.0F);
    const auto* panel =
        host::IPMAccessManager::instance().findPresentationModel(host::panelkey::gravity::Panel);
    ASSERT_NE(panel, nullptr);
    // Set back to zero, so that a read from the panel that fails cannot pass with the 2 left over
    // from the tool's store.
    multiple = 0.0F;
    EXPECT_TRUE(panel->getValue("Gravity_MagnitudeValue") >>= multiple);
    EXPECT_EQ(multiple, 2.0F);
    // Name, unit mode and multiple: the refused text neither added a value nor removed one.
    EXPECT_EQ(tool.panelValues().size(), 3U);

    ASSERT_TRUE(tool.apply().isOk());
    const Gravity load = onlyGravityLoad();
    ASSERT_TRUE(load);
    // The constant was never typed here, so the expected magnitude is worked out from the one the
    // load got, times the 2 that was kept.
    EXPECT_DOUBLE_EQ(load->getMagnitude().value, 2.0 * load->getConstant().value);
}

TEST(GravityJourney, MultipleOfTheConstantAndAFreshAttributeIdAfterUndo) {
    MeshedPlate model;
    auto& bench = model.bench;
    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    tool.set("Gravity_Name_Value", "g");
    tool.set("Gravity_UnitValue", 0);
    tool.set("Gravity_Constant", Zyn::ZynAny_22_3(SettedFloatValue(9.81, host::UnitCode::Acceleration)));
    tool.set("Gravity_MagnitudeValue", Zyn::ZynAny_22_3(2.0F));
    tool.set("Gravity_DirectionValue", 4);
    ASSERT_TRUE(tool.apply().isOk());
    Gravity load = onlyGravityLoad();
    ASSERT_TRUE(load);
    // 2 x 9.81 = 19.62. The host's own helper builds the expected value, so the comparison of the
    // whole values below also covers what they carry besides the number.
    const SettedFloatValue expected = host::makeUnitFloatValue(19.62, 12, host::UnitCode::Acceleration, 0);
    EXPECT_DOUBLE_EQ(load->getMagnitude().value, expected.value);
    EXPECT_EQ(load->getMagnitude(), expected);
    EXPECT_EQ(load->getConstant(), SettedFloatValue(9.81, host::UnitCode::Acceleration));
    EXPECT_EQ(load->getDirection(), (Zyn::ZynDouble3DPoint{0, 0, 1}));

    // Answers 0 for a load without the object interface, which the check against 0 then catches.
    const auto attributeId = [](const Gravity& gravity) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> object;
        object.narrowFrom(gravity.target(), false);
        return object ? object->getAttributeId() : 0U;
    };
    const std::uint32_t first = attributeId(load);
    ASSERT_TRUE(bench.undo());
    // The panel still holds the values typed before, so this Apply makes the same load anew. The
    // id of the undone load must not be given out again.
    ASSERT_TRUE(tool.apply().isOk());
    load = onlyGravityLoad();
    ASSERT_TRUE(load);
    EXPECT_NE(attributeId(load), 0U);
    EXPECT_NE(attributeId(load), first);
}

// The factory makes a gravity entity with its model object; the trash bin takes and gives back both.
TEST(GravityHost, EntityComesWithItsModelObject) {
    MeshedPlate model;
    auto& bench = model.bench;
    const auto factory = host::ServiceHelper::getEntityFactory();
    // Declared outside the action, because the load is made inside the lambda and used after it.
    Gravity load;
    bench.act([&] {
        load.narrowFrom(
            factory->createEntity(icu::UnicodeString(host::entitytype::GravityLoad), u"g", {}, false)
                .target(),
            false);
    });
    ASSERT_TRUE(load);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    // The entity is asked for its object interface, and below the factory is asked for the entity
    // of that object, so the link is followed in both directions.
    object.narrowFrom(load.target(), false);
    ASSERT_TRUE(object);
    EXPECT_EQ(utf8(object->getTypeName()), utf8(host::objectclass::Gravity));
    EXPECT_EQ(factory->getEntityForObject(object)->getEntityReference(), load->getEntityReference());

    drovek::vorla::appfw::IEntities entities;
    entities.push_back(load);
    icu::UnicodeString key;
    // The key is the only handle on what went into the bin, and restoring needs it, so it has to
    // be kept.
    bench.act([&] { key = factory->recycleEntities(entities); });
    // The object is only marked as deleted. The pointer held here stays usable, and after the
    // restore the same object answers that it is no longer deleted.
    EXPECT_TRUE(object->isDeleted());
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
    bench.act([&] { (void)factory->restoreEntities(key); });
    EXPECT_FALSE(object->isDeleted());
    EXPECT_EQ(entitiesOf(host::entitytype::GravityLoad).size(), 1U);
}

// A named attribute of the load's model object is journaled with it: undo takes it away and puts
// the fingerprint back, redo brings it again; an empty value is refused and changes nothing.
TEST(GravityHost, AnAttributeIsUndoneAndRedoneWithTheLoad) {
    MeshedPlate model;
    auto& bench = model.bench;
    constexpr std::uint32_t Red = 0xffff0000U;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> load;
    bench.act([&] {
        load.narrowFrom(host::ServiceHelper::getEntityFactory()
                            ->createEntity(icu::UnicodeString(host::entitytype::GravityLoad), u"g", {}, false)
                            .target(),
                        false);
    });
    ASSERT_TRUE(load);
    const std::string before = bench.fingerprint();
    Zyn::ZynAny_22_3 value;
    // Reading fails as long as the attribute is not there. This is the state that undo has to
    // bring back below, not an attribute with an empty value.
    EXPECT_FALSE(load->getAttribute("color", value).isOk());
    EXPECT_FALSE(load->setAttribute("color", Zyn::ZynAny_22_3()).isOk());

    bench.act([&] { EXPECT_TRUE(load->setAttribute("color", Zyn::ZynAny_22_3(Red)).isOk()); });
    const std::string colored = bench.fingerprint();
    EXPECT_NE(colored, before);
    std::uint32_t read = 0;
    // The value is unpacked only if the read succeeded, since the right side of && is skipped
    // otherwise.
    EXPECT_TRUE(load->getAttribute("color", value).isOk() && (value >>= read));
    EXPECT_EQ(read, Red);

    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(load->getAttribute("color", value).isOk());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    // Cleared, so that the colour checked next comes from the read after the redo and not from the
    // one before the undo.
    read = 0;
    EXPECT_TRUE(load->getAttribute("color", value).isOk() && (value >>= read));
    EXPECT_EQ(read, Red);
    EXPECT_EQ(bench.fingerprint(), colored);

    // The same value again is no change: no step.
    const std::size_t steps = bench.undoStack().undoCount();
    bench.act([&] { EXPECT_TRUE(load->setAttribute("color", Zyn::ZynAny_22_3(Red)).isOk()); });
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

// Writing a load's values again unchanged, NaN among them, is no change of the model: the user
// action makes no undo step.
TEST(GravityHost, ValuesWrittenAgainUnchangedMakeNoStepNaNIncluded) {
    MeshedPlate model;
    auto& bench = model.bench;
    // NaN is not equal to itself. A setter that compared old and new values with == would take
    // each of these writes for a change and record a step, so the comparison has to count NaN as
    // equal to NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SettedFloatValue constant(nan, host::UnitCode::Acceleration);
    const SettedFloatValue magnitude(nan, host::UnitCode::Acceleration);
    const Zyn::ZynDouble3DPoint direction{0.0, nan, -1.0};
    Gravity load;
    // Captures the load by reference, so it can be defined before the load exists, but it must not
    // run until the load has been made.
    const auto writeValues = [&] {
        load->setConstant(constant);
        load->setAcceleration(magnitude, direction, 0);
        load->setDescription(u"falling");
    };
    bench.act([&] {
        load.narrowFrom(host::ServiceHelper::getEntityFactory()
                            ->createEntity(icu::UnicodeString(host::entitytype::GravityLoad), u"g", {}, false)
                            .target(),
                        false);
        writeValues();
    });
    ASSERT_TRUE(load);
    // Taken after the first write, so that only the second one is measured.
    const std::size_t steps = bench.undoStack().undoCount();
    const std::string before = bench.fingerprint();

    bench.act(writeValues);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(GravityJourney, ToolShowsTheLoadCategoryWhileItRunsAndPicksOnlyGravityLoads) {
    MeshedPlate model;
    // The user hides the loads with the display menu's button before starting the tool.
    model.bench.act([] { host::DisplayCategories::instance().userSwitchesCategory(LoadsCategory, false); });
    auto tool = model.bench.startTool(host::panelkey::gravity::Panel);
    // Starting the tool shows the category although the user has hidden it, and ending the tool
    // brings back the user's choice. If the loads were not hidden beforehand, the check after the
    // end would prove nothing.
    EXPECT_TRUE(host::DisplayState::instance().isCategoryVisible(LoadsCategory));
    EXPECT_FALSE(host::SelectFilter::instance().isSingle());
    tool.terminate();
    EXPECT_FALSE(host::DisplayState::instance().isCategoryVisible(LoadsCategory));
    ASSERT_FALSE(model.bench.messages().empty());
    // Ending the tool leaves a message with empty text as the last one.
    EXPECT_TRUE(model.bench.messages().back().text.isEmpty());
}

// A tool asks the host to end it with an exit notification: the host terminates it, and nothing of
// it stays registered, so that neither the view, the panel, Apply nor undo reach it afterwards.
TEST(GravityJourney, AnExitNotificationEndsTheRunningTool) {
    MeshedPlate model;
    auto& bench = model.bench;
    bench.act([] { host::DisplayCategories::instance().userSwitchesCategory(LoadsCategory, false); });
    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    // The tool object outlives its run, so its registration and its stored values can still be
    // checked after the exit.
    auto& handler = dynamic_cast<modeling::GestureEventHandlerImpl&>(gravityTool(bench));
    ASSERT_TRUE(tool.set("Gravity_Name_Value", "g").isOk());
    auto& events = host::EventHandler::instance();
    // Has to hold before the exit, or finding the tool unregistered afterwards would say nothing.
    ASSERT_TRUE(events.isRegistered(events.getUndoRedoDomainId(), &handler));

    bench.act([] {
        Zyn::ZynSmartPointer<host::ZynIGuiExecutiveInterface> executive;
        executive.narrowFrom(host::ServiceHelper::getGuiExeutive().target(), false);
        // A fatal assertion in a lambda returns from the lambda only; the test itself would go on
        // to the checks below.
        ASSERT_TRUE(executive);
        (void)executive->notify("Drovek.ModelingPlugin.ExitCommand", Zyn::ZynAny_22_3());
    });
    EXPECT_FALSE(tool.isRunning());
    EXPECT_FALSE(host::DisplayState::instance().isCategoryVisible(LoadsCategory));
    EXPECT_EQ(host::GestureDelivery::instance().activeTool(), nullptr);
    EXPECT_FALSE(events.isRegistered(events.getUndoRedoDomainId(), &handler));
    const auto* panel =
        host::IPMAccessManager::instance().findPresentationModel(host::panelkey::gravity::Panel);
    ASSERT_NE(panel, nullptr);
    // The panel's model stays after the tool has ended, but nobody listens to it any more.
    EXPECT_FALSE(panel->hasListener());

    const std::string before = bench.fingerprint();
    EXPECT_EQ(tool.set("Gravity_Name_Value", "late").status(), Zyn::ZynStatusFailure);
    // The empty string is the answer when nothing is stored, so reading "g" shows both that the
    // old value is still there and that "late" never arrived.
    EXPECT_EQ(handler.getCachedPropertyValueOr("Gravity_Name_Value", u""), icu::UnicodeString("g"));
    // Apply, the confirming click and a second termination each answer failure once the tool has
    // ended, and none of them touches the model.
    EXPECT_EQ(tool.apply().status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(tool.confirm().status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(tool.terminate().status(), Zyn::ZynStatusFailure);
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(GravityJourney, DefaultOptionsGiveTheDefaultLoadOnceOnly) {
    MeshedPlate model;
    auto& bench = model.bench;
    // No panel is started here: the default load depends on the options alone.
    auto& tool = gravityTool(bench);

    modeling::GravityLoadParaData param;
    ASSERT_TRUE(tool.getDefaultParam(param));
    EXPECT_EQ(utf8(param.name), utf8(host::LocalStr(10658).getUStr()));
    EXPECT_EQ(utf8(param.description), "description");
    EXPECT_EQ(param.unitMode, 0);
    // Mode 0 multiplies the constant by the magnitude option. Setting that option to 2 further
    // down doubles this value, so it stands for a multiple of 1 here.
    EXPECT_NEAR(param.acceleration.value, 9.80665, 1e-12);
    EXPECT_EQ(param.acceleration.unitCode, host::UnitCode::Acceleration);
    EXPECT_EQ(param.direction, (Zyn::ZynDouble3DPoint{0, -1, 0}));
    EXPECT_EQ(param.directionIndex, 3);

    modeling::IGravityLoadBizlogic::BaseEntityPointer made;
    bench.act([&] { made = tool.autoCreateGravityLoad(); });
    ASSERT_TRUE(made);
    const Gravity load = onlyGravityLoad();
    ASSERT_TRUE(load);
    EXPECT_EQ(load->getDirectionIndex(), 3);
    const std::size_t steps = bench.undoStack().undoCount();
    // There is a gravity load now, so the second call makes nothing, answers with an empty pointer
    // and leaves no undo step. The result overwrites the first one, so the check below is about
    // this call.
    bench.act([&] { made = tool.autoCreateGravityLoad(); });
    EXPECT_FALSE(made);
    EXPECT_EQ(entitiesOf(host::entitytype::GravityLoad).size(), 1U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);

    // Options that ask for twice the constant along a free vector.
    options()->setIntValue("ModelingPlugin.GravitySettings.Direction", 6);
    options()->setRealValue("ModelingPlugin.GravitySettings.Magnitude", 2.0);
    options()->setRealSequence("ModelingPlugin.GravitySettings.Vector",
                               Zyn::ZynSequence<double>{0.0, 0.0, 2.0});
    ASSERT_TRUE(tool.getDefaultParam(param));
    // The length of the free vector does not enter the magnitude: the acceleration is 2 x 9.80665
    // = 19.6133, and (0, 0, 2) is kept as it is, not brought to length 1.
    EXPECT_NEAR(param.acceleration.value, 2 * 9.80665, 1e-12);
    EXPECT_EQ(param.direction, (Zyn::ZynDouble3DPoint{0, 0, 2}));

    // A free vector too short in the options is refused as it is from the panel.
    options()->setRealSequence("ModelingPlugin.GravitySettings.Vector", Zyn::ZynSequence<double>{1.0});
    EXPECT_FALSE(tool.getDefaultParam(param));
    EXPECT_EQ(bench.messages().back().key, "MSG_GRAVITY_VECTOR_INCOMPLETE");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
}

// What the panel never reported is what it shows: the options' values and the default load's name,
// which a blank name takes as well.
TEST(GravityJourney, AnApplyOfAnUntouchedOrBlankNamedPanelMakesTheDefaultLoad) {
    // Runs once with nothing typed and once with a name of two spaces; both have to end in the
    // same load. Each round has its own model, since onlyGravityLoad accepts just one load.
    for (const bool blankName : {false, true}) {
        MeshedPlate model;
        auto& bench = model.bench;
        auto tool = bench.startTool(host::panelkey::gravity::Panel);
        if (blankName) {
            ASSERT_TRUE(tool.set("Gravity_Name_Value", "  ").isOk());
        }
        ASSERT_TRUE(tool.apply().isOk()) << blankName;
        const Gravity load = onlyGravityLoad();
        ASSERT_TRUE(load) << blankName;
        // The expected name is looked up in the host's texts and not written out, so the check
        // does not depend on the language.
        EXPECT_EQ(utf8(load->getName()), utf8(host::LocalStr(10658).getUStr()));
        EXPECT_NEAR(load->getMagnitude().value, 9.80665, 1e-12);
        EXPECT_EQ(load->getDirectionIndex(), 3);
        EXPECT_EQ(bench.undoStack().undoLabel(), host::LocalStr("CMD_GRAVITY_LOAD_CREATE").getUStr());
    }
}

// Closing and opening gives a new, empty model, in which the tool works as in the first.
TEST(GravityJourney, AfterClosingAndOpeningTheModelIsNewAndTheToolWorksInIt) {
    MeshedPlate model;
    auto& bench = model.bench;
    // Started once and kept running while the model is closed and another opened; it is not
    // started again for the new model.
    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    ASSERT_TRUE(tool.set("Gravity_Name_Value", "g").isOk());
    ASSERT_TRUE(tool.apply().isOk());
    ASSERT_TRUE(onlyGravityLoad());

    bench.closeModel();
    bench.openModel();
    // The plate from the fixture is gone as well, so this model starts with nothing in it.
    EXPECT_EQ(bench.model().size(), 0U);
    EXPECT_EQ(bench.undoStack().undoCount(), 0U);
    EXPECT_EQ(bench.undoStack().redoCount(), 0U);
    EXPECT_EQ(bench.describeBrowser(), "");
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
    EXPECT_FALSE(host::DisplayNodeManager::instance().queryGravityLoadGroup(false));

    // The baseline of the new model. Undo has to come back to this one and not to any state of the
    // closed model.
    const std::string empty = bench.fingerprint();
    ASSERT_TRUE(tool.set("Gravity_Name_Value", "g2").isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const Gravity load = onlyGravityLoad();
    ASSERT_TRUE(load);
    EXPECT_EQ(utf8(load->getName()), "g2");
    // The history starts again with the new model: the Apply made before the closing is no longer
    // counted.
    EXPECT_EQ(bench.undoStack().undoCount(), 1U);
    const std::string made = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), empty);
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), made);
    EXPECT_TRUE(onlyGravityLoad());
}

TEST(GravityJourney, ApplyWithoutAModelMakesNothing) {
    MeshedPlate model;
    auto& bench = model.bench;
    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    tool.set("Gravity_Name_Value", "g");
    // Closed before the baseline is taken, because closing changes the fingerprint itself. The
    // tool was started while there was still a model.
    bench.closeModel();
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    // The tool tells the user that there is no model and answers success, having made nothing.
    EXPECT_TRUE(tool.apply().isOk());
    ASSERT_FALSE(bench.messages().empty());
    EXPECT_EQ(bench.messages().back().key, "10675");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

// The free vector is read for a free direction only; one that is too short is refused with a message
// instead of an exception into the host.
TEST(GravityJourney, FreeVectorIsReadOnlyForAFreeDirection) {
    // One Apply with the given direction index and vector. When the load is not to be made, the
    // expected direction is not looked at.
    struct Case {
        int direction;
        std::vector<double> vector;
        bool made;
        Zyn::ZynDouble3DPoint expected;
    };
    // Index 2 works without any vector, index 6 takes (0, 0, 2) at its full length, and index 6 is
    // refused both with two components and with none.
    const std::vector<Case> cases = {
        {2, {}, true, {0, 1, 0}},
        {6, {0, 0, 2}, true, {0, 0, 2}},
        {6, {1, 2}, false, {}},
        {6, {}, false, {}},
    };
    for (const auto& c : cases) {
        MeshedPlate model;
        auto& bench = model.bench;
        auto tool = bench.startTool(host::panelkey::gravity::Panel);
        tool.set("Gravity_Name_Value", "g");
        tool.set("Gravity_DirectionValue", c.direction);
        // For an empty vector nothing is typed at all, which is not the same as typing an empty
        // sequence.
        if (!c.vector.empty()) {
            // The panel value has to hold the library's own sequence type, so the numbers are
            // copied over from the std::vector.
            Zyn::ZynSequence<double> vector;
            for (const double x : c.vector) {
                vector.push_back(x);
            }
            Zyn::ZynAny_22_3 any;
            any <<= vector;
            tool.set("Gravity_Vector", any);
        }
        // Taken after all typing, so that a refused Apply can be shown to have changed nothing.
        const std::string before = bench.fingerprint();
        const std::size_t steps = bench.undoStack().undoCount();
        // Only the absence of an exception is checked here, not the answer; whether a load was
        // made is checked on the model next.
        EXPECT_NO_THROW(tool.apply()) << c.direction;
        const Gravity load = onlyGravityLoad();
        EXPECT_EQ(static_cast<bool>(load), c.made) << c.direction;
        if (c.made) {
            EXPECT_EQ(load->getDirection(), c.expected);
            // What follows holds for the refused rows only: the error comes last, and the model
            // and the undo stack are as they were.
            continue;
        }
        EXPECT_EQ(bench.messages().back().key, "MSG_GRAVITY_VECTOR_INCOMPLETE");
        EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
    }
}

}  // namespace
