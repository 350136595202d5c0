// The force/moment tool as the engineer drives it through the loaded library: picking regions on a
// meshed plate, typing into the panel, going through a remote point, applying, editing the load
// that was made, and the Apply that is refused.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/topokey.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "tests/forcemoment/forcemomenttool.h"
#include "tests/support/nodeties.h"
#include "tests/support/texts.h"

namespace fmtest {
namespace {

// Three fingerprints of the model carry this test: the one taken before any input must survive the
// typing and come back after undo, and the one taken after the apply must come back after redo.
TEST(ForceMomentJourney, AForceOnAVertexIsAppliedFromThePanelAndUndoneAndRedone) {
    ForceMomentTool fm;
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Direct");
    EXPECT_EQ(fm.instruction(), "51006");
    EXPECT_EQ(fm.param()->getLoadDefinitionNames().size(), 1U);
    EXPECT_EQ(fm.param()->getDefinitionType(), 0);
    const std::string before = fm.bench.fingerprint();
    // Counted before the typing, so the later check for exactly one more step also proves that
    // neither typing nor picking put a step of its own on the undo stack.
    const std::size_t steps = fm.bench.undoStack().undoCount();
    ASSERT_TRUE(fm.tool.set(key::Name, "Tip").isOk());
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    EXPECT_EQ(fm.param()->getFX(), Value(true, 100.0, host::UnitCode::Force));
    // Typing changes no model.
    EXPECT_EQ(fm.bench.fingerprint(), before);

    // The filter history belongs to one shared instance and may already hold entries, so the size
    // before the pick serves as the index of the first entry that the pick itself adds.
    const std::size_t filtersBefore = host::SelectFilter::instance().history().size();
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    // Through the glyph stage to the force arrow.
    const auto& history = host::SelectFilter::instance().history();
    // This has to stop the test on failure, because the next two lines index the new entries and
    // would read past the end of the history if fewer than two had been added.
    ASSERT_EQ(history.size(), filtersBefore + 2);
    EXPECT_EQ(history[filtersBefore], "ForceMoment.Select.Region.Glyph");
    EXPECT_EQ(history[filtersBefore + 1], "ForceMoment.Select.Region.Manipulator");
    const auto* arrow = host::ForceMomentManipulator::instance();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(utf8(arrow->axisLabels()[0]), "Fx");
    EXPECT_EQ(arrow->mode(), 989);
    // The force was typed before there was a region to show it on, so this checks that a value
    // entered ahead of the pick still reaches the arrow: 100 typed, 100 on the arrow.
    EXPECT_DOUBLE_EQ(arrow->magnitude(), 100.0);

    ASSERT_TRUE(fm.tool.apply().isOk());
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    EXPECT_EQ(utf8(load->getName()), "Tip");
    EXPECT_DOUBLE_EQ(definitionValue(load, host::definitionkey::FX), 100.0);
    const EntityPointer group = host::DisplayNodeManager::instance().getLoadGroup(false, false);
    // The targets are compared so that the check is about the very same group object: the load has
    // to hang under the load group and not merely exist in the model.
    EXPECT_EQ(as<drovek::vorla::appfw::IEntityInterface>(load)->getParent().target(), group.target());
    const auto* message = lastMessage(fm.bench);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(utf8(message->text), "Load Tip created.");
    EXPECT_EQ(message->severity, host::Severity::Info);
    // The load and its definition arrive as one undo step. The single undo further down relies on
    // this, since a second step would leave part of the load in the model.
    EXPECT_EQ(fm.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(fm.bench.undoStack().undoLabel()), text("CMD_FORCE_MOMENT_CREATION"));
    // Back to picking regions, with none picked and a fresh definition for the next load.
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Direct");
    EXPECT_FALSE(fm.stageButtons()->isStagePopulated(0));
    EXPECT_EQ(fm.param()->getLoadDefinitionNames().size(), 1U);
    EXPECT_FALSE(fm.param()->getFX().isSet);

    // Taken after the tool has reset itself, so redo is measured against the complete result of
    // the apply. A redo that brought back the load without, say, its force would give another
    // fingerprint.
    const std::string made = fm.bench.fingerprint();
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_EQ(fm.bench.fingerprint(), before);
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_EQ(fm.bench.fingerprint(), made);
}

TEST(ForceMomentJourney, ALoadThroughATypedRemotePointLiesAtThatPoint) {
    ForceMomentTool fm;
    // The approach is switched before anything is picked, because it decides the filter for the
    // region pick: Direct becomes Remote, and the remote stage is then reached through the stage
    // button.
    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Remote");
    ASSERT_TRUE(fm.tool.set(key::FX, force(10.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.topFace()).isOk());
    // Picking a region fills stage 0 but does not move on by itself. The tool stays there, ready
    // for further regions, until the button of stage 1 is pressed.
    EXPECT_EQ(fm.stageButtons()->getCurrentStage(), 0);
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(0));
    // In this file, calls that go straight to a service or a host object to change something are
    // wrapped in bench.act, while the calls on fm.tool are made without it.
    fm.bench.act([&] { fm.stageButtons()->stageButtonPressed(1); });
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Remote");
    EXPECT_EQ(fm.instruction(), "51008");
    EXPECT_EQ(fm.stageButtons()->getCurrentStage(), 1);

    // Typing the coordinates stands in for picking the remote point: the filter moves on to the
    // transform step, a manipulator appears at (10, 0, 5) and stage 1 counts as filled, all
    // without a pick.
    ASSERT_TRUE(fm.tool.set(key::CoordValue, point(10.0, 0.0, 5.0)).isOk());
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Remote.Transform");
    const auto manipulators = host::UTMHelper::all();
    // Exactly one manipulator may exist. This guards the index 0 used below and would also catch
    // one left over from an earlier step.
    ASSERT_EQ(manipulators.size(), 1U);
    EXPECT_EQ(manipulators[0]->name(), "Drovek.Vorla.Modeling.ForceMoment.Remote.Translate");
    EXPECT_EQ(manipulators[0]->getCurrentMode(), "txtytzorxryrz");
    EXPECT_EQ(manipulators[0]->getPosition().getLocation(), (Zyn::ZynDouble3DPoint{10.0, 0.0, 5.0}));
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(1));

    const std::string before = fm.bench.fingerprint();
    ASSERT_TRUE(fm.tool.apply().isOk());
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    // The remote region can be held in more than one form, so it is asked for its point interface
    // first. A load that kept something else would give a null pointer here and stop the test
    // before the location is read.
    const auto remote = as<Zyn::EOM::IEOMPointInterface>(load->getRemoteRegion());
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->getLocation(), (Zyn::ZynDouble3DPoint{10.0, 0.0, 5.0}));
    const std::string made = fm.bench.fingerprint();
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_EQ(fm.bench.fingerprint(), before);
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_EQ(fm.bench.fingerprint(), made);
}

// The model's load on a node tie: the event keeps the tie's reference point among its regions.
void placeOnNodeTie(host::Workbench& bench, const EventPointer& load, bool withTie) {
    bench.act([&] {
        // The point lies at (0, 0, 9) and is built as a free region of the current model, with no
        // pick on the plate behind it.
        const auto point = host::RegionHelper::buildPointRegion(0.0, 0.0, 9.0, false,
                                                                host::ServiceHelper::getCurrentModel());
        Zyn::EOM::IEOMRegionSequence points;
        points.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(point));
        // The load gets the point region in both variants. Whether a tie can be found for it later
        // depends on the next block alone.
        load->setNodeTieRegions(points, {});
        // With a tie, the new entity takes the same region object as its reference, and that
        // shared object is what connects load and tie. Without one, the load keeps a reference
        // point that no tie in the model claims, as if its tie had been deleted.
        if (withTie) {
            const auto tie = host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::NodeTie,
                                                                                   u"Tie", {}, false);
            as<Zyn::EOM::IEOMNodeTieInterface>(tie)->setReferenceRegion(points[0]);
        }
    });
}

// The outcome of opening the load is dropped here, so each caller checks isBeingEdited afterwards
// to be sure that the edit really began.
void editTheLoad(ForceMomentTool& fm, const EventPointer& load) {
    (void)fm.tool.editFromBrowser(as<drovek::vorla::appfw::IEntityInterface>(load)->getEntityReference());
}

TEST(ForceMomentJourney, AForceOnThePickedReferencePointOfANodeTieActsOnTheTie) {
    ForceMomentTool fm;
    const testsupport::Tie tie = testsupport::addNodeTie(fm.bench, fm.plate, u"NT1", 10.0);
    ASSERT_FALSE(tie.pick.isNull());
    // Taken after the tie was added, so undoing the apply has to remove the load and leave the tie
    // in place.
    const std::string before = fm.bench.fingerprint();
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(tie.pick).isOk());
    ASSERT_TRUE(fm.tool.apply().isOk());

    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    const auto tieRegions = load->getNodeTieRegions();
    // The picked reference point must be recorded as a node tie region, and once only. The size
    // check also guards the index on the next line.
    ASSERT_EQ(tieRegions.size(), 1U);
    // Compared by object identity and not by position: a second point region built at the same
    // coordinates would not link the load to this tie.
    EXPECT_TRUE(tieRegions[0]->isSame(as<Zyn::EOM::IEOMObjectInterface>(tie.point)));
    const auto* message = lastMessage(fm.bench);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->key, "MSG_MODEL_LOAD_CREATED_SUCCESS");
    const std::string made = fm.bench.fingerprint();
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_EQ(fm.bench.fingerprint(), before);
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_EQ(fm.bench.fingerprint(), made);
}

TEST(ForceMomentJourney, ALoadOnANodeTieIsEditedOnTheTieAndOneWhoseTieIsGoneWaitsForTheUser) {
    // Each pass builds a tool and a bench of its own, so the pass without a tie does not find the
    // tie or the load of the pass before it.
    for (const bool withTie : {true, false}) {
        ForceMomentTool fm;
        fm.makeTip();
        const EventPointer load = onlyLoad();
        ASSERT_TRUE(load);
        // The load was made on an ordinary region and is moved to the tie's point behind the
        // tool's back, before the edit starts, so that the edit has to work out the region from
        // the load alone.
        placeOnNodeTie(fm.bench, load, withTie);
        editTheLoad(fm, load);
        EXPECT_TRUE(as<modeling::IBaseEntityInterface>(load)->isBeingEdited());
        const auto ties = entitiesOf(host::entitytype::NodeTie);
        if (withTie) {
            // The tie is the one region, and the arrow of the load's force stands ready.
            ASSERT_EQ(ties.size(), 1U);
            EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Manipulator");
            EXPECT_TRUE(fm.stageButtons()->isStagePopulated(0));
            EXPECT_TRUE(host::ForceMomentManipulator::instance()->isVisible());
        } else {
            // Nothing is chosen for the user: no arrow, and the regions picked before stay.
            EXPECT_TRUE(ties.empty());
            // Stage 0 answers as filled in both passes, so it cannot tell them apart. The arrow
            // does: it shows when the tie was found and stays hidden when the point belongs to no
            // tie.
            EXPECT_FALSE(host::ForceMomentManipulator::instance()->isVisible());
            EXPECT_TRUE(fm.stageButtons()->isStagePopulated(0));
        }
    }
}

// A load whose remote point is kept as the application region it was picked on, as an older model
// may hold it: editing it takes the region's point as the remote point, and the remote stage places
// its manipulator there.
TEST(ForceMomentJourney, ALoadWhoseRemotePointIsAnApplicationRegionIsEditedAtItsPoint) {
    ForceMomentTool fm;
    // The pick after awaitRemotePoint counts as the remote point and not as a region. The applied
    // load therefore answers a point for its remote region, and that point knows the application
    // region it was picked on.
    fm.awaitRemotePoint();
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    ASSERT_TRUE(fm.tool.apply().isOk());
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(load->getRemoteRegion());
    ASSERT_TRUE(point);
    const auto region = point->getRegion();
    ASSERT_TRUE(region);
    // The expected position is read from the plate's geometry, so the final comparison does not
    // depend on what the load or the manipulator report about themselves.
    const auto vertex = host::GeometryHelp::getLocation(fm.plate.vertex(1));
    ASSERT_TRUE(vertex.has_value());
    // Swaps the point for the region behind it, which puts the load into the older form. The check
    // on the next line confirms the swap; without it the test could pass on an ordinary remote
    // point.
    fm.bench.act([&] { load->setRemoteRegion(Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(region)); });
    ASSERT_TRUE(as<Zyn::EOM::IEOMApplicationRegionInterface>(load->getRemoteRegion()));
    editTheLoad(fm, load);
    EXPECT_TRUE(as<modeling::IBaseEntityInterface>(load)->isBeingEdited());
    // The remote stage is filled as soon as the edit opens, before its button is pressed, so the
    // point was taken from the region while the load was being read.
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(1));
    fm.bench.act([&] { fm.stageButtons()->stageButtonPressed(1); });
    const auto manipulators = host::UTMHelper::all();
    ASSERT_EQ(manipulators.size(), 1U);
    EXPECT_EQ(manipulators[0]->name(), "Drovek.Vorla.Modeling.ForceMoment.Remote.Translate");
    // The assertion above has already established that the vertex has a location, so the fallback
    // point is never used here.
    EXPECT_EQ(manipulators[0]->getPosition().getLocation(), vertex.value_or(Zyn::ZynDouble3DPoint{}));
}

TEST(ForceMomentJourney, AnEditedLoadIsReadAgainAndModifiedInOneStep) {
    ForceMomentTool fm;
    fm.makeTip();
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(load);
    // Taken when the load already exists, so undoing the modification must lead back to the load
    // with its force of 100 and not to a model without a load.
    const std::string before = fm.bench.fingerprint();

    (void)fm.tool.editFromBrowser(entity->getEntityReference());
    EXPECT_TRUE(as<modeling::IBaseEntityInterface>(load)->isBeingEdited());
    EXPECT_EQ(utf8(fm.param()->getLoadName()), "Tip");
    // An edit opens at the arrow and not at the region pick, because the load already supplies
    // both the region and the force that the arrow needs.
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Manipulator");

    // Escape twice: from the arrow to the glyph, then back to the start, which reads the load again.
    ASSERT_TRUE(fm.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Glyph");
    ASSERT_TRUE(fm.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(0));
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Manipulator");

    ASSERT_TRUE(fm.tool.set(key::FX, force(200.0)).isOk());
    ASSERT_TRUE(fm.tool.apply().isOk());
    // The load is fetched anew for each of these checks instead of through the pointer kept from
    // before, so they read what the model holds at that moment: 200 after the apply, 100 after
    // undo and 200 again after redo.
    EXPECT_DOUBLE_EQ(definitionValue(onlyLoad(), host::definitionkey::FX), 200.0);
    const auto* message = lastMessage(fm.bench);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(utf8(message->text), "Load Tip modified.");
    EXPECT_EQ(message->severity, host::Severity::Info);
    // The modification's own command has no label; the undo list names the step as the host's
    // edit of the load's properties.
    EXPECT_EQ(utf8(fm.bench.undoStack().undoLabel()), "Edit Property");
    const std::string modified = fm.bench.fingerprint();
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_DOUBLE_EQ(definitionValue(onlyLoad(), host::definitionkey::FX), 100.0);
    EXPECT_EQ(fm.bench.fingerprint(), before);
    ASSERT_TRUE(fm.bench.redo());
    EXPECT_DOUBLE_EQ(definitionValue(onlyLoad(), host::definitionkey::FX), 200.0);
    EXPECT_EQ(fm.bench.fingerprint(), modified);
}

// The load being edited leaves the model, by an undo of its creation or a deletion: the panel lets
// go of it and of its definitions, and the next Apply makes a new load of its own, whole.
TEST(ForceMomentJourney, AnEditedLoadThatLeavesTheModelLeavesTheNextApplyANewLoad) {
    // Each way returns whether it succeeded and is run while the load is open in the panel. The
    // undo takes away the creation because opening a load for editing adds no step of its own, so
    // the creation is still the newest one.
    const std::function<bool(ForceMomentTool&, const EntityPointer&)> ways[] = {
        [](ForceMomentTool& fm, const EntityPointer&) { return fm.bench.undo(); },
        [](ForceMomentTool& fm, const EntityPointer& load) {
            return fm.bench.deleteEntities({load->getEntityReference()}).isOk();
        },
    };
    for (const auto& takeAway : ways) {
        ForceMomentTool fm;
        fm.makeTip();
        const auto tip = as<drovek::vorla::appfw::IEntityInterface>(onlyLoad());
        ASSERT_TRUE(tip);
        (void)fm.tool.editFromBrowser(tip->getEntityReference());
        // Makes sure the panel really holds the load before it is taken away; otherwise the test
        // would say nothing about letting go of an edited load.
        ASSERT_EQ(utf8(fm.param()->getLoadName()), "Tip");
        ASSERT_TRUE(takeAway(fm, tip));
        ASSERT_FALSE(onlyLoad());
        // The baseline for the last undo is the model without the first load, so undoing the new
        // creation must not bring that load back.
        const std::string gone = fm.bench.fingerprint();

        ASSERT_TRUE(fm.tool.set(key::FX, force(300.0)).isOk());
        ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(2)).isOk());
        ASSERT_TRUE(fm.tool.apply().isOk());
        const EventPointer made = onlyLoad();
        ASSERT_TRUE(made);
        // One definition with the new force of 300 shows that the panel started afresh. A
        // definition carried over from the lost load would make the count 2 or leave the old value
        // of 100.
        ASSERT_EQ(made->getLoadDefinitionSet()->getDefinitions().size(), 1U);
        EXPECT_DOUBLE_EQ(definitionValue(made, host::definitionkey::FX), 300.0);
        // The key separates a creation from a modification: had the tool still believed it was
        // editing, the apply would have been reported as a change to a load that no longer exists.
        EXPECT_EQ(lastMessage(fm.bench)->key, "MSG_MODEL_LOAD_CREATED_SUCCESS");
        ASSERT_TRUE(fm.bench.undo());
        EXPECT_EQ(fm.bench.fingerprint(), gone);
    }
}

TEST(ForceMomentJourney, AnApplyWithoutTheRemotePointIsRefusedAndChangesNothing) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.topFace()).isOk());
    const std::string before = fm.bench.fingerprint();
    const std::size_t steps = fm.bench.undoStack().undoCount();
    // The refusal is not reported through the result: the apply answers OK and the error message
    // is what tells the user. A caller that looks at the result alone cannot tell a refused apply
    // from a successful one.
    ASSERT_TRUE(fm.tool.apply().isOk());
    const auto* message = lastMessage(fm.bench);
    ASSERT_NE(message, nullptr);
    // The expected text is put together from the same string table, with the reason inserted into
    // the general failure message, so rewording either string does not break the test.
    EXPECT_EQ(utf8(message->text), utf8(host::LocalStr("MSG_CREATING_FORCEMOMENT_FAILED")
                                            .format(host::LocalStr("MSG_FORCEMOMENT_FAIL_REGION").getUStr())
                                            .getUStr()));
    EXPECT_EQ(message->severity, host::Severity::Error);
    EXPECT_EQ(fm.bench.fingerprint(), before);
    EXPECT_EQ(fm.bench.undoStack().undoCount(), steps);
    // The picks and the stage stay.
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Remote");
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(0));
    EXPECT_TRUE(fm.param()->isRemoteApproach());

    // A modification without regions, and the creation command without its bundle, make nothing.
    const auto service =
        as<modeling::ZynIForceMomentBizLogicInterface>(host::RegistryAccess::featureService(key::Panel));
    modeling::ZynIForceMomentBizLogicInterface::Command command;
    // Counted after the refused apply has shown its error, so the later comparison is about the
    // direct call alone: the service refuses by its status and leaves messages to its caller.
    const std::size_t shown = fm.bench.messages().size();
    fm.bench.act([&] {
        // The entity passed in is the plate's body and the parameters are empty, so there is
        // nothing to modify. The exact status is compared, which a different kind of failure would
        // not satisfy.
        EXPECT_EQ(service
                      ->modify(host::ServiceHelper::getRootManager()->getEntity(fm.plate.bodyRef()),
                               Zyn::CmdParameters(), command)
                      .status(),
                  0x7FFFFFFF);
    });
    EXPECT_TRUE(command.isNull());
    EXPECT_EQ(fm.bench.messages().size(), shown);
}

// An edit's bundle that names its definitions with their values must name force/moment definitions,
// one for each set of values; any other is refused before the load changes, without a message.
TEST(ForceMomentJourney, AModificationMustNameOneForceMomentDefinitionForEachSetOfValues) {
    ForceMomentTool fm;
    fm.makeTip();
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto entity = factory->getEntityForObject(load);
    // The reference of the definition that the load already owns. It is the right kind of object
    // for both the count case and the accepted case below.
    const host::EntityReference own =
        factory->getEntityForObject(load->getLoadDefinitionSet()->getDefinitions()[0])->getEntityReference();
    const auto service =
        as<modeling::ZynIForceMomentBizLogicInterface>(host::RegistryAccess::featureService(key::Panel));
    const auto listOf = [](const host::EntityReferenceSequence& references) {
        return as<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(references));
    };
    // Every case gets the same valid region, so a refusal can come only from the definitions or
    // from their number.
    const auto regions = listOf({fm.plate.vertex(1)});
    struct Case {
        const char* what;
        host::EntityReferenceSequence definitions;
        std::size_t valueSets;
        bool accepted;
    };
    // One condition is broken at a time: the first case has the right number but the wrong kind of
    // entity, the second the right kind but one definition for two sets, and the third meets both
    // conditions.
    const Case cases[] = {
        {"a part for a definition", {fm.plate.bodyRef()}, 1, false},
        {"one definition for two sets of values", {own}, 2, false},
        {"the load's own definition", {own}, 1, true},
    };
    for (const Case& given : cases) {
        const auto definitions = listOf(given.definitions);
        modeling::DataBunch bundle;
        bundle.setValue("regions", regions);
        bundle.setValue("definitions", definitions);
        // Builds as many empty value sets as the case asks for, for example two for the second
        // case. Their content plays no part; the number is what must match the definitions.
        bundle.setValue("definitionParams",
                        Zyn::CmdParametersSequence(given.valueSets, Zyn::CmdParameters()));
        const std::string before = fm.bench.fingerprint();
        const std::size_t shown = fm.bench.messages().size();
        modeling::ZynIForceMomentBizLogicInterface::Command command;
        // Starts as a failure because it is assigned inside the lambda, so the accepted case can
        // pass only if the service was really called and agreed.
        Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
        fm.bench.act([&] { result = service->modify(entity, bundle.toCmdParams(), command); });
        EXPECT_EQ(result.isOk(), given.accepted) << given.what;
        EXPECT_EQ(command.isNull(), !given.accepted) << given.what;
        // Only a refusal promises an untouched model and no message. The accepted case comes last
        // in the table, so nothing it does can reach the two refusals.
        if (!given.accepted) {
            EXPECT_EQ(fm.bench.fingerprint(), before) << given.what;
            EXPECT_EQ(fm.bench.messages().size(), shown) << given.what;
        }
    }
}

TEST(ForceMomentJourney, ARemotePointOnTheOnlyRegionLeavesNoRegionAndTheApplyIsRefused) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    // At this point the vertex is a proper region. It becomes a problem only when the same vertex
    // is picked again as the remote point, since it cannot serve as both.
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    fm.bench.act([&] { fm.stageButtons()->stageButtonPressed(1); });
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Remote");
    // The remote point is picked on the vertex that is the only region.
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(1));
    const std::string before = fm.bench.fingerprint();
    const std::size_t steps = fm.bench.undoStack().undoCount();
    ASSERT_TRUE(fm.tool.apply().isOk());
    const auto* message = lastMessage(fm.bench);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->severity, host::Severity::Error);
    // The reason given is the same as for an apply without a remote point, so this message alone
    // does not tell the two situations apart.
    EXPECT_EQ(utf8(message->text), utf8(host::LocalStr("MSG_CREATING_FORCEMOMENT_FAILED")
                                            .format(host::LocalStr("MSG_FORCEMOMENT_FAIL_REGION").getUStr())
                                            .getUStr()));
    EXPECT_EQ(fm.bench.fingerprint(), before);
    EXPECT_EQ(fm.bench.undoStack().undoCount(), steps);
    // The panel, the picks and the stage stay for the user to mend.
    EXPECT_TRUE(fm.param()->isRemoteApproach());
    // The stage still answers as filled although the apply found no usable region, so a filled
    // stage does not promise that an apply will go through.
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(0));
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Remote.Transform");
}

}  // namespace
}  // namespace fmtest
