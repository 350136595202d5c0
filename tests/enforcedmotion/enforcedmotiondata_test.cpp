// The enforced-motion panel data as the loaded library holds it: its defaults and export, the load
// definitions it edits, who hears its changes, the reference constraint's hold on the components,
// and the static and dynamic definitions the service makes, copies and removes in the model; the
// motion vectors the tool draws from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/databunch.h"
#include "host/api/base/utmposition.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/units/unitcodes.h"
#include "host/commands/commandprocessor.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/motionvectors.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "tests/enforcedmotion/motiontool.h"
#include "tests/support/recordinghandler.h"

namespace motiontest {
namespace {

using modeling::DataBunch;
using modeling::DynamicComponentTable;

using testsupport::RecordingHandler;

// Gives a constraint event's fixed constraint the components it holds.
void holdComponents(host::Workbench& bench, const Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>& event,
                    std::int32_t code) {
    bench.act([&] {
        as<Zyn::EOM::IEOMModelConstraintEventInterface>(event)->getFixedConstraint()->setDofCode(code);
    });
}

// The constraint tool, started to make constraints one at a time, and one constraint made with it.
host::ToolDriver startConstraintTool(host::Workbench& bench) {
    auto tool = bench.startTool("DisplacementConstraintGestureCmd");
    EXPECT_TRUE(tool.set(host::panelkey::constraint::AutoApplied, false).isOk());
    return tool;
}

void makeConstraint(host::ToolDriver& tool, const char* kind, const char* name,
                    const host::EntityReference& face) {
    namespace constraintKey = host::panelkey::constraint;
    ASSERT_TRUE(tool.set(constraintKey::Kind, kind).isOk());
    ASSERT_TRUE(tool.set(constraintKey::Name, name).isOk());
    ASSERT_TRUE(tool.pick(face).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
}

// Pins each face under its name with the constraint tool, then closes the tool.
void pinFaces(host::Workbench& bench,
              std::initializer_list<std::pair<const char*, host::EntityReference>> namedFaces) {
    auto tool = startConstraintTool(bench);
    for (const auto& [name, face] : namedFaces) {
        makeConstraint(tool, "pinned", name, face);
    }
    ASSERT_TRUE(tool.terminate().isOk());
}

// Removes a constraint with the constraint tool's removal, as the browser's delete asks it to.
void removeConstraint(host::Workbench& bench, const EntityPointer& constraint) {
    const auto constraints = as<modeling::ZynIDisplacementConstraintBizLogicInterface>(
        registryOf(bench)->getFeatureService("DisplacementConstraintGestureCmd"));
    ASSERT_TRUE(constraints);
    bench.act([&] {
        modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
        EXPECT_TRUE(constraints->remove({constraint}, command).isOk());
        host::CommandProcessor::instance().handBack(command);
    });
}

// The panel data with a handler that writes down what it hears.
struct Panel {
    Panel() : data(motionData(bench)), holder(as<modeling::IW2PropertyChangeHolderInterface>(data)) {
        EXPECT_TRUE(holder->addPropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler))
                        .isOk());
    }
    ~Panel() {
        (void)holder->removePropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler));
    }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // A new motion with one definition, as the tool opens the panel.
    void open() {
        data->setEditEntity(modeling::ToolChangeSource, EntityPointer());
        handler->heard.clear();
    }

    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::IEnforcedMotionDataInterface> data;
    Zyn::ZynSmartPointer<modeling::IW2PropertyChangeHolderInterface> holder;
    Zyn::ZynSmartPointer<RecordingHandler> handler{new RecordingHandler};
};

TEST(EnforcedMotionData, AFreshPanelAnswersItsDefaultsAndExportsThem) {
    Panel panel;
    const auto& data = panel.data;
    // Both services are published under the component's prefix and their class names.
    EXPECT_EQ(data->getName(), "drovek.vorla.plugin.modeling.BizLogic:EnforcedMotionDataSS");
    EXPECT_EQ(motionService(panel.bench)->getName(),
              "drovek.vorla.plugin.modeling.BizLogic:EnforcedMotionBizLogicSS");
    EXPECT_EQ(utf8(data->getWorkflowName()), "WORKFLOW_ENFORCED_MOTION_DIRECT_AUTO");
    EXPECT_EQ(data->getMotionName(), host::LocalStr("DEFAULT_NAME_ENFORCED_MOTION_MODEL_EVENT").getUStr());
    EXPECT_EQ(data->getSelectedLoadDefinition(), -1);
    EXPECT_FALSE(data->getFX().isSet);
    EXPECT_EQ(data->getFX().value.unitCode, 61);
    const DataBunch exported(data->exportParams());
    EXPECT_FALSE(exported.getValueOr("creationApproach", true));
    EXPECT_FALSE(exported.getValueOr("distributionType", true));
    EXPECT_FALSE(exported.getValueOr("orientationAlpha", SettedFloatValueWraper(true, 1.0, 61)).isSet);
    EXPECT_TRUE(exported.hasData("referenceConstraint"));
    EXPECT_FALSE(exported.hasData("representationParams"));
    EXPECT_FALSE(exported.hasData("activeRepresentation"));
    // An empty name takes the default again.
    data->setMotionName("panel", "");
    EXPECT_EQ(data->getMotionName(), host::LocalStr("DEFAULT_NAME_ENFORCED_MOTION_MODEL_EVENT").getUStr());
}

TEST(EnforcedMotionData, OpeningANewMotionMakesOneDefinitionAndTellsEveryKey) {
    Panel panel;
    panel.data->setSelectedDefinitionType("panel", true);
    panel.data->setEditEntity("panel", EntityPointer());
    const auto& heard = panel.handler->heard;
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard[0], "panel:LoadDefinitions");
    EXPECT_EQ(heard[1], "dataService:SelectLoadDefinition");
    // The candidates are listed afresh as the panel opens.
    EXPECT_EQ(heard[2], "dataService:ConstraintReferences");
    EXPECT_EQ(heard.size(), 26U);
    EXPECT_EQ(heard.back(), "panel:TipColor");
    EXPECT_EQ(panel.data->getSelectedLoadDefinition(), 0);
    EXPECT_TRUE(panel.data->isSelectedDefinitionDynamic());
    // The panel's restore-to-default (event 1 of its channel, and no other) makes the next
    // definitions static, telling no one.
    panel.handler->heard.clear();
    const auto sendRestore = [&](std::int32_t id) {
        Zyn::ZynEvent restore;
        restore.id = id;
        panel.bench.act([&] {
            host::EventHandler::instance().sendDomainEvent(
                host::EventHandler::getRestorePanelValueToDefaultDomainId(), restore);
        });
    };
    sendRestore(2);
    EXPECT_TRUE(panel.data->isSelectedDefinitionDynamic());
    sendRestore(1);
    EXPECT_FALSE(panel.data->isSelectedDefinitionDynamic());
    EXPECT_TRUE(panel.handler->heard.empty());
}

TEST(EnforcedMotionData, TheLastDefinitionStaysAndACopyIsSelected) {
    Panel panel;
    panel.open();
    const auto& data = panel.data;
    data->removeLoadDefinition("panel");
    EXPECT_TRUE(panel.handler->heard.empty());
    data->setDefinitionName("panel", "First");
    data->copyLoadDefinition("panel");
    data->addLoadDefinition("panel");
    Zyn::ZynSequence<std::int32_t> indices;
    Zyn::ZynSequence<icu::UnicodeString> names;
    data->getLoadDefinitions(indices, names);
    ASSERT_EQ(indices.size(), 3U);
    EXPECT_EQ(utf8(names[0]), "First");
    EXPECT_NE(names[1], names[0]);
    EXPECT_EQ(data->getSelectedLoadDefinition(), 2);
    data->removeLoadDefinition("panel");
    EXPECT_EQ(data->getSelectedLoadDefinition(), 1);
    data->selectLoadDefinition("panel", 7);
    EXPECT_EQ(data->getSelectedLoadDefinition(), 1);
    const DataBunch exported(data->exportParams());
    EXPECT_EQ(exported.getValueOr("activeRepresentation", icu::UnicodeString()), names[1]);
}

TEST(EnforcedMotionData, AComponentWritesItsMagnitudeAndAnglesAndAnEmptySenderTellsNobody) {
    Panel panel;
    panel.open();
    panel.data->setFX("panel", SettedFloatValueWraper(true, 3.0, host::UnitCode::Force));
    EXPECT_EQ(panel.handler->heard, (std::vector<std::string>{"panel:FX", "panel:FMagnitude", "panel:FAlpha",
                                                              "panel:FBeta", "panel:FGamma"}));
    panel.handler->heard.clear();
    panel.data->setFY("", SettedFloatValueWraper(true, 4.0, host::UnitCode::Force));
    EXPECT_TRUE(panel.handler->heard.empty());
    EXPECT_NEAR(panel.data->getFMagnitude().value.value, 5.0, 1e-12);
    // A handler added twice hears each key twice and is removed twice.
    EXPECT_TRUE(
        panel.holder->addPropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(panel.handler))
            .isOk());
    panel.data->setDescription("panel", "twice");
    EXPECT_EQ(panel.handler->heard.size(), 2U);
    EXPECT_TRUE(
        panel.holder
            ->removePropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(panel.handler))
            .isOk());
}

TEST(EnforcedMotionData, ADynamicComponentIsTheCallersOwnAndNeedsADefinition) {
    Panel panel;
    const DynamicComponentTable none = panel.data->getDFX();
    EXPECT_FALSE(none.flag);
    EXPECT_TRUE(none.points.empty());
    EXPECT_TRUE(none.pairs.empty());
    EXPECT_TRUE(none.secondFlag);
    EXPECT_DOUBLE_EQ(none.factor, 1.0);
    panel.data->setDFZ("panel", none);
    EXPECT_TRUE(panel.handler->heard.empty());

    panel.open();
    DynamicComponentTable table;
    table.flag = true;
    table.points.push_back({0.0, 1.0, 2.0});
    panel.data->setDFZ("panel", table);
    EXPECT_EQ(panel.handler->heard, (std::vector<std::string>{"panel:DTZ"}));
    DynamicComponentTable read = panel.data->getDFZ();
    EXPECT_TRUE(read.flag);
    ASSERT_EQ(read.points.size(), 1U);
    read.points.push_back({3.0, 4.0, 5.0});
    EXPECT_EQ(panel.data->getDFZ().points.size(), 1U);
}

TEST(EnforcedMotionData, AReferenceConstraintHidesTheComponentsItHolds) {
    Panel panel;
    panel.open();
    constexpr std::int32_t Pinned = 4;
    const auto constraint = panel.bench.addConstraintEvent(u"Pin", Pinned);
    holdComponents(panel.bench, constraint, 123);
    panel.data->setFX("panel", SettedFloatValueWraper(true, 1.0, host::UnitCode::Force));
    panel.data->setMY("panel", SettedFloatValueWraper(true, 2.0, host::UnitCode::Moment));
    DynamicComponentTable table;
    table.flag = true;
    panel.data->setDMY("panel", table);
    panel.data->setSelectedConstraintReference("panel", constraint);
    // A pinned constraint holds the translations and leaves the rotations free.
    EXPECT_FALSE(panel.data->getFX().isSet);
    EXPECT_DOUBLE_EQ(panel.data->getFX().value.value, 1.0);
    EXPECT_TRUE(panel.data->getMY().isSet);
    EXPECT_TRUE(panel.data->getDMY().flag);
    EXPECT_FALSE(panel.data->isComponentFree(0));
    EXPECT_TRUE(panel.data->isComponentFree(6));
    EXPECT_TRUE(panel.data->isComponentFree(-1));
    panel.data->setSelectedConstraintReference("panel", {});
    EXPECT_TRUE(panel.data->getFX().isSet);
    // An unoriented constraint gives the motion no angles, while the stored ones are exported.
    panel.data->setFMAlpha("panel", SettedFloatValueWraper(true, 0.5, 61));
    panel.data->setSelectedConstraintReference("panel", constraint);
    EXPECT_FALSE(panel.data->getFMAlpha().isSet);
    const DataBunch exported(panel.data->exportParams());
    EXPECT_DOUBLE_EQ(exported.getValueOr("orientationAlpha", SettedFloatValueWraper()).value.value, 0.5);

    // A pinned constraint holds its orientation relative to the frame its region snapped it to:
    // the motion shows the frame the two give together.
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(constraint);
    ASSERT_TRUE(event);
    const host::UTMPosition snapped(0.0, 0.5, 0.0);
    const host::UTMPosition turn(0.25, 0.0, 0.0);
    panel.bench.act([&] {
        event->setSnapFrameMatrix(snapped.getMatrix3());
        event->setOrientationMatrix(turn.getMatrix3());
    });
    host::UTMPosition expected = snapped;
    expected.push(turn);
    panel.data->setSelectedConstraintReference("panel", constraint);
    ASSERT_TRUE(panel.data->getFMAlpha().isSet);
    const host::UTMPosition shown(panel.data->getFMAlpha().value.value, panel.data->getFMBeta().value.value,
                                  panel.data->getFMGamma().value.value);
    for (std::size_t cell = 0; cell < expected.getMatrix3().size(); ++cell) {
        EXPECT_NEAR(shown.getMatrix3().at(cell), expected.getMatrix3().at(cell), 1e-12) << cell;
    }
}

TEST(EnforcedMotionData, CandidatesAreTheConstraintsThatLeaveSomethingFree) {
    Panel panel;
    constexpr std::int32_t Pinned = 4;
    constexpr std::int32_t Clamped = 5;
    const auto pin = panel.bench.addConstraintEvent(u"Pin", Pinned);
    holdComponents(panel.bench, pin, 123);
    const auto clamp = panel.bench.addConstraintEvent(u"Clamp", Clamped);
    holdComponents(panel.bench, clamp, 123456);
    // The constraint panel's refresh lists the candidates again.
    panel.bench.act([] {
        host::UIUpdateManager::instance()->disableRefresh("ModelConstraint");
        host::UIUpdateManager::instance()->enableRefresh("ModelConstraint", true);
    });
    const auto candidates = panel.data->getConstraintReferences();
    ASSERT_EQ(candidates.size(), 1U);
    EXPECT_EQ(candidates[0].target(), pin.target());
}

// A constraint the user makes with its tool is offered as soon as it is made, unless it holds
// every degree of freedom.
TEST(EnforcedMotionData, ConstraintsAreOfferedAsTheUserMakesThem) {
    Panel panel;
    const auto plate = panel.bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startConstraintTool(panel.bench);
    makeConstraint(tool, "pinned", "Pin", plate.topFace());
    ASSERT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 1U);
    ASSERT_EQ(panel.data->getConstraintReferences().size(), 1U);
    EXPECT_EQ(utf8(panel.data->getConstraintReferences()[0]->getName()), "Pin");
    makeConstraint(tool, "clamped", "Clamp", plate.bottomFace());
    ASSERT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 2U);
    ASSERT_EQ(panel.data->getConstraintReferences().size(), 1U);
    EXPECT_EQ(utf8(panel.data->getConstraintReferences()[0]->getName()), "Pin");
}

// Undo and redo tell no constraint observer, and a removed constraint is in the trash when its
// removal is told: the candidates still follow, read again from the model.
TEST(EnforcedMotionData, TheCandidatesFollowUndoRedoAndRemoval) {
    Panel panel;
    auto& bench = panel.bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    pinFaces(bench, {{"Pin", plate.topFace()}});
    const auto offered = [&] { return panel.data->getConstraintReferences().size(); };
    ASSERT_EQ(offered(), 1U);

    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    EXPECT_EQ(offered(), 0U);
    ASSERT_TRUE(bench.redo());
    ASSERT_EQ(offered(), 1U);
    const EntityPointer pin = entitiesOf(host::entitytype::ModelConstraintEvent)[0];
    EXPECT_EQ(panel.data->getConstraintReferences()[0].target(),
              as<modeling::IBaseEntityInterface>(pin).target());

    // Removed with the constraint tool, then through the host's deletion.
    removeConstraint(bench, pin);
    EXPECT_EQ(offered(), 0U);
    ASSERT_TRUE(bench.undo());
    ASSERT_EQ(offered(), 1U);
    ASSERT_TRUE(bench.deleteEntity(pin->getEntityReference()).isOk());
    ASSERT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    EXPECT_EQ(offered(), 0U);
}

// A chosen reference constraint that leaves the model, by an undo or a removal, is no longer the
// motion's: the choice is dropped and the panel told, as when the user clears it, and the redo
// that brings the constraint back does not choose it again. Another constraint leaving keeps it.
TEST(EnforcedMotionData, AChosenReferenceThatLeavesTheModelIsDropped) {
    Panel panel;
    auto& bench = panel.bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    pinFaces(bench, {{"Other", plate.bottomFace()}, {"Pin", plate.topFace()}});
    panel.open();
    const auto candidateNamed = [&](const char* name) {
        for (const auto& candidate : panel.data->getConstraintReferences()) {
            if (utf8(candidate->getName()) == name) {
                return candidate;
            }
        }
        return Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>();
    };
    const auto choose = [&](const char* name) {
        const auto chosen = candidateNamed(name);
        ASSERT_TRUE(chosen);
        panel.data->setSelectedConstraintReference("panel", chosen);
        ASSERT_EQ(panel.data->getSelectedConstraintReference().target(), chosen.target());
        panel.handler->heard.clear();
    };
    const auto heardDrop = [&] {
        const auto& heard = panel.handler->heard;
        return std::count(heard.begin(), heard.end(), "dataService:SelectedConstraintReference");
    };

    choose("Pin");
    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(candidateNamed("Pin"));
    EXPECT_FALSE(panel.data->getSelectedConstraintReference());
    EXPECT_EQ(heardDrop(), 1);
    ASSERT_TRUE(bench.redo());
    ASSERT_TRUE(candidateNamed("Pin"));
    EXPECT_FALSE(panel.data->getSelectedConstraintReference());

    choose("Pin");
    removeConstraint(bench, as<drovek::vorla::appfw::IEntityInterface>(candidateNamed("Other")));
    EXPECT_TRUE(panel.data->getSelectedConstraintReference());
    EXPECT_EQ(heardDrop(), 0);
    removeConstraint(bench, as<drovek::vorla::appfw::IEntityInterface>(candidateNamed("Pin")));
    EXPECT_FALSE(panel.data->getSelectedConstraintReference());
    EXPECT_EQ(heardDrop(), 1);
}

TEST(EnforcedMotionData, TheServiceMakesCopiesAndRemovesDefinitions) {
    host::Workbench bench;
    const auto service = motionService(bench);
    modeling::ZynIEnforcedMotionBizLogicInterface::Command command;
    std::size_t sets = entitiesOf(host::entitytype::LoadDefinitionSet).size();
    // An unknown kind makes nothing, not even a set.
    EXPECT_FALSE(service->createLoadDefinition("Static", {}, command));
    EXPECT_EQ(entitiesOf(host::entitytype::LoadDefinitionSet).size(), sets);

    modeling::ZynIEnforcedMotionBizLogicInterface::BaseEntityPointer first;
    bench.act([&] { first = service->createLoadDefinition("static", {}, command); });
    ASSERT_TRUE(first);
    EXPECT_FALSE(command);
    EXPECT_EQ(entitiesOf(host::entitytype::LoadDefinitionSet).size(), sets + 1);
    EXPECT_EQ(first->getName(), host::LocalStr("DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_STATIC").getUStr());
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
    (void)first->setProperty(host::definitionkey::TX, Zyn::ZynAny_22_3(SettedFloatValueWraper(true, 7.0, 1)),
                             dropped);
    const auto set = as<Zyn::EOM::IEOMLoadDefinitionInterface>(first)->getDefinitionSet();

    modeling::ZynIEnforcedMotionBizLogicInterface::BaseEntityPointer copy;
    bench.act([&] { copy = service->copyLoadDefinition(first, "Copy", command); });
    ASSERT_TRUE(copy);
    EXPECT_EQ(utf8(copy->getName()), "Copy");
    EXPECT_EQ(first->getName(), host::LocalStr("DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_STATIC").getUStr());
    Zyn::ZynAny_22_3 value;
    SettedFloatValueWraper tx;
    ASSERT_TRUE(copy->getProperty(host::definitionkey::TX, value).isOk());
    ASSERT_TRUE(value >>= tx);
    EXPECT_DOUBLE_EQ(tx.value.value, 7.0);
    EXPECT_EQ(set->getDefinitions().size(), 2U);

    // Removing some of a set's definitions leaves the set; removing the rest takes it along.
    bench.act([&] { EXPECT_TRUE(service->removeLoadDefinitions({copy}, command).isOk()); });
    EXPECT_EQ(set->getDefinitions().size(), 1U);
    EXPECT_EQ(entitiesOf(host::entitytype::LoadDefinitionSet).size(), sets + 1);
    bench.act([&] { EXPECT_TRUE(service->removeLoadDefinitions({first}, command).isOk()); });
    EXPECT_EQ(entitiesOf(host::entitytype::LoadDefinitionSet).size(), sets);
}

using DefinitionPointer = modeling::ZynIEnforcedMotionBizLogicInterface::BaseEntityPointer;

template <class Face>
bool answers(const DefinitionPointer& definition) {
    return static_cast<bool>(as<Face>(definition));
}

// A static and a dynamic definition each answer the face of their kind alone; a copy of either keeps
// the motion the panel wrote into it, a dynamic one in a table of its own. A definition of another
// load is no enforced motion's and is not copied.
TEST(EnforcedMotionData, ACopyKeepsTheMotionThePanelWroteIntoItsDefinition) {
    using Static = Zyn::EOM::IEOMEnforcedDisplacementLoadInterface;
    using Dynamic = Zyn::EOM::IEOMEnforcedMotionLoadInterface;
    host::Workbench bench;
    const auto service = motionService(bench);
    modeling::ZynIEnforcedMotionBizLogicInterface::Command command;
    DefinitionPointer fixed;
    DefinitionPointer moving;
    bench.act([&] {
        fixed = service->createLoadDefinition("static", {}, command);
        moving = service->createLoadDefinition("dynamic", {}, command);
    });
    ASSERT_TRUE(fixed && moving);
    EXPECT_TRUE(answers<Static>(fixed) && !answers<Dynamic>(fixed));
    EXPECT_TRUE(answers<Dynamic>(moving) && !answers<Static>(moving));
    EXPECT_FALSE(answers<Zyn::EOM::IEOMForceMomentLoadInterface>(fixed));

    // What the panel's definitions write: the components with their magnitude, and the tables.
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
    (void)fixed->setProperty(host::definitionkey::FX, translation(2.5), dropped);
    (void)fixed->setProperty(host::definitionkey::FMagnitude, translation(2.5), dropped);
    DynamicComponentTable table;
    table.flag = true;
    table.points.push_back({0.5, 1.0, 0.0});
    (void)moving->setProperty(host::definitionkey::DFY, Zyn::ZynAny_22_3(table), dropped);

    DefinitionPointer fixedCopy;
    DefinitionPointer movingCopy;
    bench.act([&] {
        fixedCopy = service->copyLoadDefinition(fixed, "Fixed copy", command);
        movingCopy = service->copyLoadDefinition(moving, "Moving copy", command);
    });
    ASSERT_TRUE(fixedCopy && movingCopy);
    for (const char* key : {host::definitionkey::FX, host::definitionkey::FMagnitude}) {
        Zyn::ZynAny_22_3 value;
        SettedFloatValueWraper number;
        ASSERT_TRUE(fixedCopy->getProperty(key, value).isOk()) << key;
        ASSERT_TRUE(value >>= number);
        EXPECT_DOUBLE_EQ(number.value.value, 2.5) << key;
    }
    DynamicComponentTable copied;
    Zyn::ZynAny_22_3 read;
    ASSERT_TRUE(movingCopy->getProperty(host::definitionkey::DFY, read).isOk());
    ASSERT_TRUE(read >>= copied);
    ASSERT_EQ(copied.points.size(), 1U);
    EXPECT_DOUBLE_EQ(copied.points[0].x, 0.5);
    EXPECT_FALSE(movingCopy->getProperty(host::definitionkey::DFX, read).isOk());
    // The copy's table is its own: changing it leaves the source's as it was.
    copied.points[0].x = 0.75;
    (void)movingCopy->setProperty(host::definitionkey::DFY, Zyn::ZynAny_22_3(copied), dropped);
    ASSERT_TRUE(moving->getProperty(host::definitionkey::DFY, read).isOk());
    ASSERT_TRUE(read >>= table);
    EXPECT_DOUBLE_EQ(table.points[0].x, 0.5);

    // A force/moment definition in the same set.
    const auto set = as<Zyn::EOM::IEOMLoadDefinitionInterface>(fixed)->getDefinitionSet();
    DefinitionPointer other;
    bench.act([&] {
        other =
            as<modeling::IBaseEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntityForObject(
                set->createDefinition(icu::UnicodeString(host::objectclass::ForceMoment), u"Push"),
                icu::UnicodeString(host::entitytype::LoadDefinition)));
    });
    ASSERT_TRUE(other);
    const std::size_t held = set->getDefinitions().size();
    bench.act([&] { EXPECT_FALSE(service->copyLoadDefinition(other, "Push copy", command)); });
    EXPECT_EQ(set->getDefinitions().size(), held);
}

// The motion vectors, case by case: what the panel holds, and what the tool draws.
TEST(EnforcedMotionVectors, FollowThePanelsDefinition) {
    Panel panel;
    EXPECT_FALSE(modeling::computeMotionVectors(nullptr).valid);
    panel.open();
    const auto vectorsNow = [&] { return modeling::computeMotionVectors(panel.data.get()); };
    auto vectors = vectorsNow();
    EXPECT_TRUE(vectors.valid);
    EXPECT_FALSE(vectors.hasTranslation);
    EXPECT_FALSE(vectors.translationEnabled);
    EXPECT_EQ(vectors.translation, (Zyn::ZynDouble3DPoint{1.0, 0.0, 0.0}));
    EXPECT_EQ(vectors.rotation, (Zyn::ZynDouble3DPoint{1.0, 0.0, 0.0}));

    struct Case {
        double value;
        bool present;
    };
    for (const Case& c : {Case{5e-9, true}, Case{4.9e-9, false}, Case{-2.0, true}}) {
        panel.data->setFZ("panel", SettedFloatValueWraper(true, c.value, host::UnitCode::Force));
        vectors = vectorsNow();
        EXPECT_EQ(vectors.hasTranslation, c.present) << c.value;
        EXPECT_TRUE(vectors.translationEnabled);
    }
    EXPECT_NEAR(vectors.translationMagnitude, 2.0, 1e-12);
    // Turned by the panel's angles: a quarter turn about Z takes X onto Y.
    panel.data->setFX("panel", SettedFloatValueWraper(true, 1.0, host::UnitCode::Force));
    panel.data->setFZ("panel", SettedFloatValueWraper(false, 0.0, host::UnitCode::Force));
    panel.data->setFMAlpha("panel", SettedFloatValueWraper(true, 1.5707963267948966, 61));
    vectors = vectorsNow();
    EXPECT_NEAR(vectors.translation.x, 0.0, 1e-12);
    EXPECT_NEAR(vectors.translation.y, 1.0, 1e-12);

    // A dynamic definition: a unit along each switched-on direction, nothing enabled.
    panel.data->setFMAlpha("panel", SettedFloatValueWraper(false, 0.0, 61));
    panel.data->setSelectedDefinitionType("panel", true);
    DynamicComponentTable table;
    table.flag = true;
    panel.data->setDFY("panel", table);
    vectors = vectorsNow();
    EXPECT_EQ(vectors.translation, (Zyn::ZynDouble3DPoint{0.0, 1.0, 0.0}));
    EXPECT_FALSE(vectors.translationEnabled);
    EXPECT_TRUE(vectors.noReferenceConstraint);
}

}  // namespace
}  // namespace motiontest

namespace motiontest {
namespace {

// The panel data withdraws its session attachment and its refresh when it goes, so that a later
// notice reaches nothing that is gone.
TEST(EnforcedMotionData, AServiceThatGoesLeavesNoRegistrationBehind) {
    host::Workbench bench;
    const std::uint64_t restoreChannel = host::EventHandler::getRestorePanelValueToDefaultDomainId();
    EXPECT_TRUE(host::UIUpdateManager::instance()->isRegistered("ModelConstraint"));
    EXPECT_GT(host::EventHandler::instance().handlerCount(restoreChannel), 0U);
    const std::size_t sessions = host::SessionManager::instance().observerCount();
    bench.releaseComponent();
    EXPECT_FALSE(host::UIUpdateManager::instance()->isRegistered("ModelConstraint"));
    EXPECT_EQ(host::EventHandler::instance().handlerCount(restoreChannel), 0U);
    EXPECT_LT(host::SessionManager::instance().observerCount(), sessions);
    host::SessionManager::instance().notify(1);
    host::UIUpdateManager::instance()->disableRefresh("ModelConstraint");
    host::UIUpdateManager::instance()->enableRefresh("ModelConstraint", true);
    bench.drainWorkItems();
}

}  // namespace
}  // namespace motiontest
