// The pressure tools in a workbench that has loaded the library: a load from a pick of the top
// face with its undo and redo, a pick that names no region, a creation whose regions cannot be
// built, and an edit through the editing tool that renames the load, changes its magnitude and
// moves it to the bottom face.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/display/previewglyph.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/entitycompare.h"
#include "host/commands/commandprocessor.h"
#include "host/gesture/gesturedelivery.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/ipressurebizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "tests/support/plates.h"
#include "tests/support/pressureedit.h"
#include "tests/support/texts.h"

namespace {

using testsupport::as;
using testsupport::entitiesOf;
using testsupport::text;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
namespace pressurekey = host::panelkey::pressure;
using modeling::SettedFloatValue;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

// Answers null both when there is none and when there are several, so a caller that asserts the
// result has also asserted that exactly one exists.
EntityPointer onlyOf(const char16_t* type) {
    const auto all = entitiesOf(type);
    return all.size() == 1 ? all[0] : EntityPointer();
}

// Reads the property as the panel's value type and hands back its bare number, without the unit.
// The results of both reads are dropped; the callers compare the number with the one they set.
double magnitudeOf(const EntityPointer& definition) {
    Zyn::ZynAny_22_3 value;
    SettedFloatValue magnitude;
    (void)definition->getProperty("Magnitude", value);
    (void)(value >>= magnitude);
    return magnitude.value;
}

// The faces the event's one application stands on.
host::EntityReferenceSequence facesOf(const EventPointer& event) {
    // With no application or more than one there is no single answer, so the sequence is empty and
    // a comparison with a face fails. Otherwise the faces come from the first region.
    const auto applications = event->getApplications();
    if (applications.size() != 1) {
        return {};
    }
    const auto regions = as<Zyn::EOM::IEOMApplyAppRegLoadInterface>(applications[0])->getRegions();
    return regions.empty() ? host::EntityReferenceSequence()
                           : as<Zyn::EOM::IEOMApplicationRegionInterface>(regions[0])->getEntities();
}

// Reaches the tool object itself, filed under the panel's key, for the calls that no gesture
// makes: recycle, restore, remove and the query for its selected entity. The caller gets a
// reference and does not own the tool.
modeling::PressureGestureHandler& creationTool(host::Workbench& bench) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    auto* tool = dynamic_cast<modeling::PressureGestureHandler*>(
        registry->getBizlogicFactory()->getBizlogic(pressurekey::Panel));
    // A reference cannot stand for a missing tool, so this throws, which gtest reports as a
    // failure of the running test.
    if (tool == nullptr) {
        throw std::logic_error("no pressure tool filed");
    }
    return *tool;
}

using testsupport::MeshedPlate;

// Picks the top face with "Lid" and 2.5 in the panel, as journey 5 does.
EntityPointer makeLid(MeshedPlate& model) {
    // Magnitude and name must be set before the pick, because the pick itself makes the load from
    // what the panel holds. The checks are EXPECT and not ASSERT, since ASSERT can be used only in
    // functions that return void; a failed creation reaches the caller as a null pointer.
    auto tool = model.bench.startTool(pressurekey::Panel);
    EXPECT_TRUE(
        tool.set(pressurekey::Magnitude, Zyn::ZynAny_22_3(SettedFloatValue(2.5, host::UnitCode::Pressure)))
            .isOk());
    EXPECT_TRUE(tool.set(pressurekey::Name, "  Lid  ").isOk());
    EXPECT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_TRUE(tool.terminate().isOk());
    return onlyOf(host::entitytype::ModelLoadEventPressure);
}

// A plate whose top face carries "Lid", and the editing tool started on that load, which the user
// chose in the browser before starting the tool and which is therefore its first pick.
struct LidBeingEdited {
    // The members are initialised in the order they are declared, and the test relies on it: the
    // load is made first, then the fingerprint and the undo count are read, and only then does the
    // editing tool start. So made and steps describe the model before any edit.
    LidBeingEdited()
        : eventEntity(makeLid(model)),
          event(as<Zyn::EOM::IEOMModelLoadEventInterface>(eventEntity)),
          made(bench.fingerprint()),
          steps(bench.undoStack().undoCount()),
          tool(bench.startTool(host::commandname::PressureLoadEditGesture)) {
        // A constructor cannot use ASSERT, so a missing load is thrown, before the pick below asks
        // the entity for its reference.
        if (!eventEntity) {
            throw std::logic_error("no pressure load made on the top face");
        }
        EXPECT_TRUE(tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Pick,
                                                               host::GestureKind::Primary,
                                                               {eventEntity->getEntityReference()}))
                        .isOk());
    }

    MeshedPlate model;
    // Refers into the member above, so model has to stay declared before it, and a copy of the
    // whole struct would still point at the first one's bench.
    host::Workbench& bench = model.bench;
    EntityPointer eventEntity;
    EventPointer event;
    std::string made;
    std::size_t steps = 0;
    // Declared last and therefore destroyed first, while the bench it was started on still exists.
    host::ToolDriver tool;
};

TEST(PressureJourney, APickOfTheTopFaceMakesTheLoadAndUndoRedoSwapsIt) {
    MeshedPlate model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();

    auto tool = bench.startTool(pressurekey::Panel);
    const auto& filter = host::SelectFilter::instance();
    // The creation tool's filter names six types, the editing tool's four, as a later test checks;
    // a type added to either changes its text.
    EXPECT_NE(filter.describe().find("(6 types)"), std::string::npos);
    EXPECT_TRUE(filter.accepts(model.plate.topFace()));
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "50033");
    EXPECT_EQ(host::AtMouseInstruction::instance().nextKey(), "50034");

    // A first pick of a pressure glyph's line arrow names no region and makes nothing.
    const host::EntityReference arrow(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::PressureLineArrow)).typeID(), 1, 0);
    ASSERT_TRUE(tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Pick,
                                                           host::GestureKind::Primary, {arrow}))
                    .isOk());
    // The tool answered ok to the arrow, so only the unchanged fingerprint tells that nothing was
    // made.
    EXPECT_EQ(bench.fingerprint(), before);

    ASSERT_TRUE(
        tool.set(pressurekey::Magnitude, Zyn::ZynAny_22_3(SettedFloatValue(2.5, host::UnitCode::Pressure)))
            .isOk());
    ASSERT_TRUE(tool.set(pressurekey::Name, "  Lid  ").isOk());
    // Counted just before the pick, so that a higher count afterwards proves the message came from
    // this creation.
    const std::size_t shown = bench.messages().size();
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());

    const EntityPointer eventEntity = onlyOf(host::entitytype::ModelLoadEventPressure);
    ASSERT_TRUE(eventEntity);
    // The blanks around "  Lid  " are gone. The definition's name below is built from the trimmed
    // name and a postfix from the message texts, while the set takes a default name of its own.
    EXPECT_EQ(utf8(eventEntity->getName()), "Lid");
    const EventPointer event = as<Zyn::EOM::IEOMModelLoadEventInterface>(eventEntity);
    const auto set = event->getLoadDefinitionSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(utf8(as<drovek::vorla::appfw::IEntityInterface>(set)->getName()),
              text("DEFAULT_NAME_LOAD_DEFINITION_SET"));
    ASSERT_EQ(set->getDefinitions().size(), 1U);
    // The set lists model objects, but the magnitude is a property of the entity, so the factory
    // is asked for the entity that belongs to the object.
    const EntityPointer definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    EXPECT_EQ(utf8(set->getDefinitions()[0]->getTypeName()), utf8(host::objectclass::UniformDistributedLoad));
    EXPECT_EQ(utf8(definition->getName()), "Lid" + text("PRESSURE_DEFINTION_POSTFIX"));
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 2.5);
    EXPECT_EQ(facesOf(event), (host::EntityReferenceSequence{model.plate.topFace()}));
    // Under the load group, labelled, reported once the work items ran, selected and marked edited.
    const EntityPointer group = host::DisplayNodeManager::instance().getLoadGroup(false, false);
    // Compares the objects themselves and not their names: the load must hang under the very group
    // that the display node manager knows.
    EXPECT_EQ(eventEntity->getParent().target(), group.target());
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), text("CMD_PRESSURE_LOAD_CREATE"));
    ASSERT_GT(bench.messages().size(), shown);
    EXPECT_EQ(bench.messages().back().key, "MSG_MODEL_LOAD_CREATED_SUCCESS");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    auto& pressure = creationTool(bench);
    // Both sides are narrowed to the same interface first, so that their raw pointers can be
    // compared.
    EXPECT_EQ(pressure.selectedEntity().target(), as<modeling::IBaseEntityInterface>(eventEntity).target());
    EXPECT_TRUE(as<modeling::IBaseEntityInterface>(eventEntity)->isBeingEdited());
    const std::string made = bench.fingerprint();

    // Load, definition set and definition were made as one step, so a single undo removes all
    // three and a single redo brings them back with the same fingerprint.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::LoadDefinitionSet).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::LoadDefinition).empty());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), made);
    EXPECT_EQ(entitiesOf(host::entitytype::LoadDefinition).size(), 1U);

    // Ending the tool clears its selection's edit mark.
    ASSERT_TRUE(tool.terminate().isOk());
    // The load is looked up again here because it went through an undo and a redo since
    // eventEntity was fetched.
    EXPECT_FALSE(as<modeling::IBaseEntityInterface>(onlyOf(host::entitytype::ModelLoadEventPressure))
                     ->isBeingEdited());
}

TEST(PressureJourney, APanelWithoutValuesTakesTheDefaultNameAndAUnitMagnitude) {
    MeshedPlate model;
    auto tool = model.bench.startTool(pressurekey::Panel);
    // A name of blanks counts as no name, and the magnitude is not touched at all. The load then
    // takes its name from text 50025 and the magnitude 1.
    ASSERT_TRUE(tool.set(pressurekey::Name, "   ").isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    const EntityPointer eventEntity = onlyOf(host::entitytype::ModelLoadEventPressure);
    ASSERT_TRUE(eventEntity);
    EXPECT_EQ(utf8(eventEntity->getName()), utf8(host::LocalStr(50025).getUStr()));
    const EventPointer event = as<Zyn::EOM::IEOMModelLoadEventInterface>(eventEntity);
    const EntityPointer definition = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        event->getLoadDefinitionSet()->getDefinitions()[0]);
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 1.0);
}

TEST(PressureJourney, ACreationThatFailsLeavesNeitherSetNorLoadBehind) {
    MeshedPlate model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();
    // The undo count is kept beside the fingerprint because a failed creation must not leave an
    // empty step behind, which the fingerprint alone might not show.
    const std::size_t steps = bench.undoStack().undoCount();
    auto tool = bench.startTool(pressurekey::Panel);
    // An element face of a mesh that does not exist: a region the builders cannot make.
    const host::EntityReferenceSequence bogus{host::elementFaceReference(999999, 1, 1)};
    const std::size_t shown = bench.messages().size();
    // The pick itself is answered with ok. The failure shows in the error message and in a model
    // and undo stack that are as they were before.
    ASSERT_TRUE(tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Pick,
                                                           host::GestureKind::Primary, bogus))
                    .isOk());
    EXPECT_TRUE(entitiesOf(host::entitytype::LoadDefinitionSet).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::LoadDefinition).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    ASSERT_GT(bench.messages().size(), shown);
    EXPECT_EQ(bench.messages().back().key, "MSG_CREATING_PRESSURE_FAILED");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
}

TEST(PressureJourney, TheEditingToolRenamesRescalesAndMovesTheLoad) {
    LidBeingEdited lid;
    // The names are bound to the members by position, in the order LidBeingEdited declares them. A
    // member added, removed or moved there has to be followed in each of these bindings.
    auto& [model, bench, eventEntity, event, made, steps, tool] = lid;
    const auto& filter = host::SelectFilter::instance();
    EXPECT_NE(filter.describe().find("(4 types)"), std::string::npos);
    EXPECT_TRUE(filter.accepts(model.plate.bottomFace()));
    EXPECT_TRUE(as<modeling::IBaseEntityInterface>(eventEntity)->isBeingEdited());
    // A second pick after the load's own names the new face. The move is checked after the edit is
    // applied, together with the new name and magnitude.
    ASSERT_TRUE(tool.pick(model.plate.bottomFace()).isOk());

    bench.act([] {
        // The values are typed into the edit panel's own model, as a user would type them, and not
        // set through the tool driver. Each call must answer true, which shows that the panel took
        // the value.
        auto* panel = host::IPMAccessManager::instance().getPresentationModel(pressurekey::EditPanel);
        EXPECT_TRUE(panel->typeValue(pressurekey::EditName, Zyn::ZynAny_22_3(icu::UnicodeString(u"Lid2"))));
        EXPECT_TRUE(panel->typeValue(pressurekey::EditMagnitude,
                                     Zyn::ZynAny_22_3(SettedFloatValue(5.0, host::UnitCode::Pressure))));
    });
    const std::size_t shown = bench.messages().size();
    testsupport::applyPressureEdit(bench);
    EXPECT_EQ(utf8(eventEntity->getName()), "Lid2");
    // Fetched once after the edit and used again after the undo: the edit changes the load and its
    // definition in place, so the same pointers read 5 first and 2.5 later.
    const EntityPointer definition = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        event->getLoadDefinitionSet()->getDefinitions()[0]);
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 5.0);
    EXPECT_EQ(facesOf(event), (host::EntityReferenceSequence{model.plate.bottomFace()}));
    // Exactly one message for the whole edit, though name, magnitude and face all changed. Its one
    // argument is the new name.
    ASSERT_EQ(bench.messages().size(), shown + 1);
    EXPECT_EQ(bench.messages().back().key, "10622");
    ASSERT_EQ(bench.messages().back().arguments.size(), 1U);
    EXPECT_EQ(utf8(bench.messages().back().arguments[0]), "Lid2");
    const std::string edited = bench.fingerprint();

    // Name, magnitude and face go back together, since one undo leads to the fingerprint taken
    // before the editing tool started.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), made);
    EXPECT_EQ(utf8(eventEntity->getName()), "Lid");
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 2.5);
    EXPECT_EQ(facesOf(event), (host::EntityReferenceSequence{model.plate.topFace()}));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), edited);
}

TEST(PressureJourney, AnEditThatOnlyMovesTheLoadKeepsItsNameAndMagnitude) {
    LidBeingEdited lid;
    auto& [model, bench, eventEntity, event, made, steps, tool] = lid;
    ASSERT_TRUE(tool.pick(model.plate.bottomFace()).isOk());
    // Nothing was typed into the name or magnitude field, so both must come from the load itself:
    // still "Lid" and 2.5 once the face has changed.
    testsupport::applyPressureEdit(bench);
    EXPECT_EQ(facesOf(event), host::EntityReferenceSequence{model.plate.bottomFace()});
    EXPECT_EQ(utf8(eventEntity->getName()), "Lid");
    const EntityPointer definition = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        event->getLoadDefinitionSet()->getDefinitions()[0]);
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 2.5);
    // The message is sent even though the name did not change, and it carries the name the load
    // kept.
    EXPECT_EQ(utf8(bench.messages().back().arguments.at(0)), "Lid");
}

TEST(PressureJourney, AnEditOntoRegionsThatMakeNoApplicationIsRefusedAndKeepsTheLoad) {
    LidBeingEdited lid;
    auto& [model, bench, eventEntity, event, made, steps, tool] = lid;
    // An element face of a mesh that does not exist: no region can be built on it.
    const host::EntityReferenceSequence bogus{host::elementFaceReference(999999, 1, 1)};
    // The editing tool takes the pick without complaint; the refusal comes when the edit is
    // applied, so the message count is read between the two.
    ASSERT_TRUE(tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Pick,
                                                           host::GestureKind::Primary, bogus))
                    .isOk());
    const std::size_t shown = bench.messages().size();
    testsupport::applyPressureEdit(bench);
    EXPECT_EQ(facesOf(event), host::EntityReferenceSequence{model.plate.topFace()});
    EXPECT_EQ(utf8(eventEntity->getName()), "Lid");
    EXPECT_EQ(bench.fingerprint(), made);
    // A refused edit leaves no step to undo, and the load keeps its old face and name.
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    ASSERT_GT(bench.messages().size(), shown);
    EXPECT_EQ(bench.messages().back().key, "MSG_MODIFY_MODEL_LOAD_FAILED");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    // The reason is part of the finished message text, so it is searched for inside the text and
    // not compared as a key.
    EXPECT_NE(utf8(bench.messages().back().text).find(text("MSG_MODEL_LOAD_FAILED_CREATE_REGION")),
              std::string::npos);
}

TEST(PressureJourney, AnEditPropertyOnAnotherKindOrWithoutParametersIsRefused) {
    MeshedPlate model;
    auto& bench = model.bench;
    const EntityPointer eventEntity = makeLid(model);
    ASSERT_TRUE(eventEntity);
    const std::string made = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    const EntityPointer set = onlyOf(host::entitytype::LoadDefinitionSet);
    // Three refusals in a row: the right key on a definition set instead of a load, a plain number
    // where parameters are expected, and parameters that hold nothing. They share one act, and the
    // checks after it show that none of them changed the model or added a step.
    bench.act([&] {
        modeling::DataBunch property;
        property.setValue(modeling::PressureEditKey, Zyn::CmdParameters());
        EXPECT_FALSE(host::EditEntityHelper(set).setProperties(property).isOk());
        modeling::DataBunch wrong;
        wrong.setValue(modeling::PressureEditKey, 3);
        EXPECT_FALSE(host::EditEntityHelper(eventEntity).setProperties(wrong).isOk());
        // Parameters without a uniform load among the definitions change nothing either.
        modeling::DataBunch empty;
        empty.setValue(modeling::PressureEditKey, Zyn::CmdParameters());
        EXPECT_FALSE(host::EditEntityHelper(eventEntity).setProperties(empty).isOk());
    });
    EXPECT_EQ(bench.fingerprint(), made);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

TEST(PressureJourney, ThePreviewArrowStandsOnTheHoveredFaceAlongItsNormalElseBesideTheCursor) {
    MeshedPlate model;
    auto tool = model.bench.startTool(pressurekey::Panel);
    // The preview is the glyph with index 0. The same pointer is kept for the whole test, and its
    // state is read anew after each hover.
    const host::PreviewGlyph* glyph = host::PreviewGlyph::instance(0);
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->isVisible());
    ASSERT_TRUE(tool.hover({model.plate.topFace()}).isOk());
    ASSERT_TRUE(glyph->isVisible());
    // Row by row: the arrow's own Z axis is the third column, its place the fourth.
    const auto centreOf = host::GeometryHelp::getLocation(model.plate.topFace());
    const auto normalOf = host::GeometryHelp::getFaceNormal(model.plate.topFace());
    if (!centreOf || !normalOf) {
        FAIL() << "the top face has no middle or no normal";
    }
    const Zyn::ZynDouble3DPoint centre = *centreOf;
    const Zyn::ZynDouble3DPoint normal = *normalOf;
    // The matrix is a flat list with four numbers to a row, so row r and column c lie at 4 * r +
    // c. The fourth column is therefore 3, 7 and 11, and the third is 2, 6 and 10.
    const std::vector<float>& m = glyph->matrix();
    // The glyph keeps floats while the geometry gives doubles, hence a tolerance instead of an
    // exact comparison.
    EXPECT_NEAR(m[3], centre.x, 1e-4);
    EXPECT_NEAR(m[7], centre.y, 1e-4);
    EXPECT_NEAR(m[11], centre.z, 1e-4);
    EXPECT_NEAR(m[2], normal.x, 1e-6);
    EXPECT_NEAR(m[6], normal.y, 1e-6);
    EXPECT_NEAR(m[10], normal.z, 1e-6);
    // Over the face the cursor's moves leave it there; once a hover finds nothing under the pointer,
    // the next move takes it beside the cursor, pointing down.
    ASSERT_TRUE(tool.hover({model.plate.topFace()}, host::ViewPoint{10, 10}).isOk());
    EXPECT_NEAR(glyph->matrix()[3], centre.x, 1e-4);
    ASSERT_TRUE(tool.hover({}, host::ViewPoint{10, 10}).isOk());
    // The first hover over nothing still leaves the arrow on the face; the second one with the
    // same cursor position moves it. At index 10 stands the Z part of its axis, so -1 means that
    // it points straight down.
    EXPECT_NEAR(glyph->matrix()[3], centre.x, 1e-4);
    ASSERT_TRUE(tool.hover({}, host::ViewPoint{10, 10}).isOk());
    EXPECT_NEAR(glyph->matrix()[10], -1.0, 1e-6);
    EXPECT_GT(std::abs(glyph->matrix()[3] - centre.x), 1.0);
    // The glyph of an existing load hides the preview.
    const host::EntityReference existing(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::PressureGlyph)).typeID(), 4, 0);
    ASSERT_TRUE(tool.hover({existing}).isOk());
    // Unlike the hover over nothing, which leaves the arrow in view beside the cursor, this one
    // makes it vanish.
    EXPECT_FALSE(glyph->isVisible());
    ASSERT_TRUE(tool.terminate().isOk());
}

// The dimension box beside a load the tool has just made, as the user sees it.
const host::PresentationModel::Element* dimensionBox() {
    // Looks the panel up on each call and is null when the panel or the box is not there. The
    // tests call it again after a change, so that they read the present state of the box.
    const auto* panel = host::IPMAccessManager::instance().findPresentationModel(pressurekey::Panel);
    return panel == nullptr ? nullptr : panel->findElement(pressurekey::DimensionBox);
}

TEST(PressureJourney, TheDimensionBoxOfTheNewLoadShowsItsMagnitudeAndWhatIsTypedThereRescalesIt) {
    MeshedPlate model;
    auto& bench = model.bench;
    auto tool = bench.startTool(pressurekey::Panel);
    ASSERT_TRUE(
        tool.set(pressurekey::Magnitude, Zyn::ZynAny_22_3(SettedFloatValue(2.5, host::UnitCode::Pressure)))
            .isOk());
    ASSERT_TRUE(tool.set(pressurekey::Name, "Lid").isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    const EntityPointer eventEntity = onlyOf(host::entitytype::ModelLoadEventPressure);
    ASSERT_TRUE(eventEntity);
    // Held on to from here, so that the magnitude can be read through one pointer after typing and
    // after the undo.
    const EntityPointer definition = onlyOf(host::entitytype::LoadDefinition);
    ASSERT_TRUE(definition);

    // The box stands where the top face's middle is on the screen and holds the magnitude.
    const auto* box = dimensionBox();
    // Asserted because the lines below read through the pointer. The later checks follow it
    // directly, with the tool still running.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->visible);
    SettedFloatValue shown;
    ASSERT_TRUE(box->value >>= shown);
    EXPECT_DOUBLE_EQ(shown.value, 2.5);
    const auto middle = host::GeometryHelp::getLocation(model.plate.topFace());
    if (!middle) {
        FAIL() << "the top face has no middle";
    }
    const Zyn::ZynDouble3DPoint centre = *middle;
    float x = 0.0F;
    float y = 0.0F;
    // Takes the same middle through the camera to a screen point. The box stands on whole pixels,
    // so the float is cut and not rounded: 412.7 would become 412.
    ASSERT_TRUE(host::PluginMath::modelPoint2ScreenPoint(
        {static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z)}, x, y));
    EXPECT_EQ(box->x, static_cast<int>(x));
    EXPECT_EQ(box->y, static_cast<int>(y));

    // A value typed into the box is the load's new magnitude, one step that undo takes back; a value
    // that is no magnitude changes nothing.
    const std::string made = bench.fingerprint();
    (void)tool.set(pressurekey::DimensionValue, "four");
    // The answer to the word "four" is not looked at; what counts is that the model is as it was
    // and the definition is still 2.5 for the undo to return to.
    EXPECT_EQ(bench.fingerprint(), made);
    ASSERT_TRUE(tool.set(pressurekey::DimensionValue,
                         Zyn::ZynAny_22_3(SettedFloatValue(4.0, host::UnitCode::Pressure)))
                    .isOk());
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 4.0);
    // The typed magnitude is a step of its own after the creation, so this undo takes 4 back to
    // 2.5 and leaves the load standing.
    ASSERT_TRUE(bench.undo());
    EXPECT_DOUBLE_EQ(magnitudeOf(definition), 2.5);
    EXPECT_EQ(bench.fingerprint(), made);
    // That undo left the load, and the box beside it.
    EXPECT_TRUE(dimensionBox()->visible);

    // The user deleting the load takes the box away with it.
    (void)bench.deleteEntity(eventEntity->getEntityReference());
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
    // The tool is still running here, so the box went with its load and not with the end of the
    // tool.
    EXPECT_FALSE(dimensionBox()->visible);
    ASSERT_TRUE(tool.terminate().isOk());
}

// Undoing the creation while the tool runs takes the load away, and its box with it; redo brings
// the load back without selecting it again.
TEST(PressureJourney, UndoingTheCreationWhileTheToolRunsHidesTheBoxOfTheLoad) {
    MeshedPlate model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();
    auto tool = bench.startTool(pressurekey::Panel);
    ASSERT_TRUE(
        tool.set(pressurekey::Magnitude, Zyn::ZynAny_22_3(SettedFloatValue(2.5, host::UnitCode::Pressure)))
            .isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    // The box has to be seen first, or the check that it is hidden after the undo would prove
    // nothing.
    ASSERT_TRUE(dimensionBox()->visible);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(dimensionBox()->visible);
    ASSERT_TRUE(bench.redo());
    // The load is there again but the box is not: it belongs to the load the tool has selected,
    // and the redo does not select.
    EXPECT_EQ(entitiesOf(host::entitytype::ModelLoadEventPressure).size(), 1U);
    EXPECT_FALSE(dimensionBox()->visible);
    ASSERT_TRUE(tool.terminate().isOk());
}

TEST(PressureJourney, RecycledLoadsLeaveTheModelWithAMessageAndComeBack) {
    MeshedPlate model;
    auto& bench = model.bench;
    const EntityPointer eventEntity = makeLid(model);
    ASSERT_TRUE(eventEntity);
    auto& pressure = creationTool(bench);
    const std::size_t shown = bench.messages().size();
    // The tool driver that made the load has already been ended; recycling goes to the tool object
    // directly and needs only an act around it.
    bench.act([&] { EXPECT_TRUE(pressure.recycle({eventEntity}).isOk()); });
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
    ASSERT_GT(bench.messages().size(), shown);
    EXPECT_EQ(bench.messages().back().key, "10559");
    EXPECT_EQ(utf8(bench.messages().back().arguments.at(0)), "Lid");
    // The entity that was recycled is also what is handed in to get it back, so the test has to
    // hold its pointer while the model no longer lists it.
    bench.act([&] { EXPECT_TRUE(pressure.restore({eventEntity}).isOk()); });
    EXPECT_EQ(entitiesOf(host::entitytype::ModelLoadEventPressure).size(), 1U);
    // Nothing to recycle is an error the user is told of.
    bench.act([&] { (void)pressure.recycle({}); });
    // The result of the empty call is dropped, as the check is on what the user sees: a message of
    // error severity with a key of its own.
    EXPECT_EQ(bench.messages().back().key, "10561");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
}

// Restoring brings back the loads asked for, and nothing else that was recycled.
TEST(PressureJourney, RestoringBringsBackTheLoadsAskedForAndNoOthers) {
    MeshedPlate model;
    auto& bench = model.bench;
    const EntityPointer lid = makeLid(model);
    ASSERT_TRUE(lid);
    auto tool = bench.startTool(pressurekey::Panel);
    ASSERT_TRUE(tool.set(pressurekey::Name, "Base").isOk());
    ASSERT_TRUE(tool.pick(model.plate.bottomFace()).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventPressure);
    ASSERT_EQ(events.size(), 2U);
    // The order in which the loads are listed is not relied on: whichever of the two is not the
    // lid is the base.
    const EntityPointer base = events[0].target() == lid.target() ? events[1] : events[0];
    // Lists the names of the loads now in the model, sorted, so that a comparison does not depend
    // on the order in which they came back.
    const auto names = [] {
        std::vector<std::string> shown;
        for (const auto& event : entitiesOf(host::entitytype::ModelLoadEventPressure)) {
            shown.push_back(utf8(event->getName()));
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    auto& pressure = creationTool(bench);

    // Each load goes into the bin in an act of its own. Both are there before the first restore,
    // so that a restore which took back too much would show.
    bench.act([&] { EXPECT_TRUE(pressure.recycle({lid}).isOk()); });
    bench.act([&] { EXPECT_TRUE(pressure.recycle({base}).isOk()); });
    ASSERT_TRUE(names().empty());
    // The group is gone only because no load is left in it; this is what makes its return below
    // worth checking.
    ASSERT_TRUE(entitiesOf(host::entitytype::LoadGroup).empty());
    bench.act([&] { EXPECT_TRUE(pressure.restore({lid}).isOk()); });
    EXPECT_EQ(names(), (std::vector<std::string>{"Lid"}));
    // The load group, which the last load took into the bin, comes back with the load.
    EXPECT_EQ(entitiesOf(host::entitytype::LoadGroup).size(), 1U);
    ASSERT_TRUE(lid->getParent());
    // One child shows that the group did not bring the base back with it, although both loads had
    // been under it.
    EXPECT_EQ(lid->getParent()->getChildCount(), 1U);
    bench.act([&] { EXPECT_TRUE(pressure.restore({base}).isOk()); });
    EXPECT_EQ(names(), (std::vector<std::string>{"Base", "Lid"}));
    // What is not in the bin is not restored.
    bench.act([&] { EXPECT_FALSE(pressure.restore({base}).isOk()); });
}

// A load on the top faces of two plates has one application for each. Its applications answer it
// as their parent without a node of their own: recycling one leaves the load with the other, and
// recycling the last takes the load along; restoring that application brings the load back with
// it. Each is a step the user can undo and redo.
TEST(PressureJourney, RecyclingTheLastApplicationTakesTheLoadAlongAndRestoringBringsBothBack) {
    host::Workbench bench;
    const auto left = bench.addPlate("Left", {100.0, 50.0, 2.0});
    const auto right = bench.addPlate("Right", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(pressurekey::Panel);
    ASSERT_TRUE(tool.set(pressurekey::Name, "Lids").isOk());
    // Both faces go in as one pick. Two picks would be two gestures, and this test needs a single
    // load that stands on two plates.
    ASSERT_TRUE(tool.pick(host::EntityReferenceSequence{left.topFace(), right.topFace()}).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    const EntityPointer load = onlyOf(host::entitytype::ModelLoadEventPressure);
    ASSERT_TRUE(load);
    // The applications are read as child entities of the load here and as model objects through
    // the event below. The two views have to agree after each step.
    const auto applications = load->getChildren()->getEntities();
    ASSERT_EQ(applications.size(), 2U);
    for (const auto& application : applications) {
        EXPECT_EQ(utf8(application->getTypeName()), utf8(host::entitytype::ApplyLoad));
        EXPECT_TRUE(host::EntityCompare::equals(application->getParent(), load));
        EXPECT_FALSE(host::hasBrowserNode(application));
    }
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(load);
    auto& pressure = creationTool(bench);

    bench.act([&] { EXPECT_TRUE(pressure.recycle({applications[0]}).isOk()); });
    EXPECT_EQ(load->getChildCount(), 1U);
    EXPECT_EQ(event->getApplications().size(), 1U);
    EXPECT_TRUE(host::hasBrowserNode(load));
    // Read after the first recycling, so the undo of the second one must stop at one application
    // and not go back to two.
    const std::string oneLeft = bench.fingerprint();

    bench.act([&] { EXPECT_TRUE(pressure.recycle({applications[1]}).isOk()); });
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::ApplyLoad).empty());
    EXPECT_FALSE(host::hasBrowserNode(load));
    const std::string noneLeft = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), oneLeft);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), noneLeft);

    // Just the second application is asked for. The load comes back because that application needs
    // its parent, and the count of one shows that the first stays in the bin.
    bench.act([&] { EXPECT_TRUE(pressure.restore({applications[1]}).isOk()); });
    ASSERT_EQ(entitiesOf(host::entitytype::ModelLoadEventPressure).size(), 1U);
    EXPECT_EQ(event->getApplications().size(), 1U);
    EXPECT_TRUE(host::EntityCompare::equals(applications[1]->getParent(), load));
    const std::string restored = bench.fingerprint();
    // Restoring is a single step too: one undo removes application and load together, and one redo
    // gives the same fingerprint again.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), noneLeft);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), restored);
}

TEST(PressureJourney, TheRemovalCommandDeletesTheLoadsWhenItRunsAndUndoBringsThemBack) {
    MeshedPlate model;
    auto& bench = model.bench;
    const EntityPointer eventEntity = makeLid(model);
    ASSERT_TRUE(eventEntity);
    const std::string made = bench.fingerprint();
    auto& pressure = creationTool(bench);
    modeling::IPressureBizlogic::Command command;
    // Fills in the command and deletes nothing yet, which the check after it shows by finding the
    // same load still in the model.
    ASSERT_TRUE(pressure.remove({eventEntity}, command).isOk());
    ASSERT_TRUE(command);
    // Handing the command over is all it takes: the host runs it once and stacks it.
    EXPECT_EQ(onlyOf(host::entitytype::ModelLoadEventPressure).target(), eventEntity.target());
    // The processor runs the command now, inside the act. The undo that follows works on the step
    // this leaves on the stack.
    bench.act([&] { host::CommandProcessor::instance().handBack(command); });
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), made);
    ASSERT_TRUE(bench.redo());
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelLoadEventPressure).empty());
}

}  // namespace

// Stands outside the unnamed namespace but can still use its helpers, because those names are
// visible in the rest of the same source file.
TEST(PressureJourney, AnApplyWithNothingToLoadIsRefusedAndOneWithSelectedFacesLoadsThem) {
    MeshedPlate model;
    auto& bench = model.bench;
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    auto tool = bench.startTool(pressurekey::Panel);
    // The expected text is put together from the message texts: the general refusal with the
    // reason formatted into it. Comparing whole texts checks the reason as well, which the key
    // alone would not.
    const std::string refusal = utf8(host::LocalStr("MSG_CREATING_PRESSURE_FAILED")
                                         .format(host::LocalStr("MSG_PRESSURE_FAIL_REGION").getUStr())
                                         .getUStr());
    // Right after the start, with nothing typed, and again with a name typed.
    for (const bool typed : {false, true}) {
        if (typed) {
            ASSERT_TRUE(tool.set(pressurekey::Name, "Lid").isOk());
        }
        const std::size_t shown = bench.messages().size();
        EXPECT_FALSE(tool.apply().isOk()) << typed;
        // Each refusal says exactly one thing, so the count is taken anew in both rounds and must
        // grow by one.
        ASSERT_EQ(bench.messages().size(), shown + 1) << typed;
        EXPECT_EQ(utf8(bench.messages().back().text), refusal);
        EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
    }

    // A face selected in the view before the Apply gets the panel's load, as its pick would.
    host::SelectionState::instance().select(host::SelectionMode::Replace, {model.plate.topFace()}, 0);
    // The same call that was refused twice now succeeds, and the selected face is the only thing
    // that changed in between.
    EXPECT_TRUE(tool.apply().isOk());
    const EntityPointer eventEntity = onlyOf(host::entitytype::ModelLoadEventPressure);
    ASSERT_TRUE(eventEntity);
    EXPECT_EQ(utf8(eventEntity->getName()), "Lid");
    EXPECT_EQ(facesOf(as<Zyn::EOM::IEOMModelLoadEventInterface>(eventEntity)),
              host::EntityReferenceSequence{model.plate.topFace()});
    // One step more than at the start: the two refused applies added none, and the load is a
    // single step that one undo takes away.
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}
