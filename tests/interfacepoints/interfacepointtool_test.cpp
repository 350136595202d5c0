// The interface-point tool driven as a user drives it, through the loaded library: a point made on
// a picked face at once, a remote point picked on a node and made by Apply, what the tool shows
// meanwhile (stage, pick filter, instruction, manipulator), the refusal of an Apply before the picks
// are complete and of picks on two parts, the stage buttons, Escape, an edit of a made point, and
// the host's command refusing parameters it cannot make a point of.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/entitycompare.h"
#include "host/commands/commandprocessor.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/registry/registryaccess.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zyniinterfacepointbizlogicinterface.h"
#include "tests/support/handleevents.h"
#include "tests/support/nodeties.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::interfacepoint;
namespace textkey = host::textkey::interfacepoint;
using testsupport::as;
using testsupport::entitiesOf;
using testsupport::utf8;
using Point = Zyn::ZynDouble3DPoint;
using PointEntity = Zyn::ZynSmartPointer<modeling::IInterfacePointEntityInterface>;

constexpr const char* RemoteManipulator = "Drovek.Vorla.Modeling.InterfacePoint.Remote.Translate";
constexpr const char* RegionManipulator = "Drovek.Vorla.Modeling.InterfacePoint.Region";
constexpr std::int32_t RegionsButton = 0;
constexpr std::int32_t RemoteButton = 1;

// The plate of the journeys: a block 100 by 50 by 10, meshed with hexahedra of 5.
struct PlateModel {
    static constexpr std::uint32_t Along = 20;
    static constexpr std::uint32_t Across = 10;
    static constexpr std::uint32_t Up = 2;

    PlateModel()
        : plate(bench.addBlock("Plate", {100.0, 50.0, 10.0})),
          mesh(bench.meshHexes(plate, Along, Across, Up)) {}

    // The mesh's node at `at`; an empty reference when it has none there.
    host::EntityReference nodeAt(const Point& at) const {
        const auto& nodes = *mesh->mesh();
        for (std::uint32_t index = 0; index < nodes.nodeCount(); ++index) {
            if (nodes.nodeLocation(index).isNear(at, 1e-9)) {
                return host::nodeReference(mesh->id(), nodes.nodeId(index));
            }
        }
        return {};
    }

    host::ToolDriver start() { return bench.startTool(host::commandname::interfacepoint::Init); }

    host::Workbench bench;
    host::BenchPart plate;
    host::MeshBodyObject* mesh = nullptr;
};

Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons() {
    return as<modeling::IW2StageButtonInterface>(
        host::RegistryAccess::featureService(host::commandname::interfacepoint::Create));
}

std::string filter() {
    return host::SelectFilter::instance().filterName();
}

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

PointEntity onlyPoint() {
    const auto points = entitiesOf(host::entitytype::InterfacePoint);
    return points.size() == 1 ? as<modeling::IInterfacePointEntityInterface>(points[0]) : PointEntity();
}

// What the point's regions stand for, as picked.
host::EntityReferenceSequence regionPicksOf(Zyn::EOM::IEOMInterfacePointInterface& point) {
    host::EntityReferenceSequence picks;
    for (const auto& region : point.getAttachmentRegions()) {
        const auto application = as<Zyn::EOM::IEOMApplicationRegionInterface>(region);
        if (application) {
            for (const auto& pick : application->getEntities()) {
                picks.push_back(pick);
            }
        }
    }
    return picks;
}

const host::ShownMessage* lastMessage(const host::Workbench& bench) {
    return bench.messages().empty() ? nullptr : &bench.messages().back();
}

// A point made on the plate's top face with the running tool, then taken up for editing from the
// browser; an empty pointer when either step fails.
PointEntity editAPointMadeOnTheTopFace(PlateModel& model, host::ToolDriver& tool) {
    if (!tool.pick(model.plate.topFace()).isOk()) {
        return {};
    }
    const PointEntity made = onlyPoint();
    const auto entity = made ? as<drovek::vorla::appfw::IEntityInterface>(made)
                             : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
    return entity && tool.editFromBrowser(entity->getEntityReference()).isOk() ? made : PointEntity();
}

TEST(InterfacePointTool, ADirectPointIsMadeOnAPickedFaceAtOnceAndComesAndGoesWithUndo) {
    PlateModel model;
    const std::string before = model.bench.fingerprint();
    auto tool = model.start();
    EXPECT_EQ(stageButtons()->getCurrentStage(), RegionsButton);
    EXPECT_EQ(filter(), "InterfacePoint.Select.Region.Direct");
    EXPECT_EQ(instruction(), "282000");

    const std::size_t commands = host::CommandProcessor::instance().commandsRun();
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_EQ(host::CommandProcessor::instance().commandsRun(), commands + 1);
    const PointEntity made = onlyPoint();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getName(), host::LocalStr(textkey::DefaultName).getUStr());
    EXPECT_FALSE(made->getCreationApproach());
    const auto point = as<Zyn::EOM::IEOMInterfacePointInterface>(made);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->getDegreeOfFreedom(), host::DegreeFreedom::AllHeld);
    EXPECT_TRUE(point->isRigidDistribution());
    EXPECT_FALSE(point->hasOrientation());
    EXPECT_FALSE(point->getRemoteObject());
    const auto picks = regionPicksOf(*point);
    ASSERT_EQ(picks.size(), 1U);
    EXPECT_EQ(picks[0], model.plate.topFace());
    // The point lies in the plate's new interface-point group.
    const auto group = host::DisplayNodeManager::instance().queryInterfacePointGroup(
        host::PluginHelper::getPartEntity(host::PluginHelper::getPart(model.plate.topFace())));
    ASSERT_TRUE(group);
    EXPECT_TRUE(
        host::EntityCompare::equals(as<drovek::vorla::appfw::IEntityInterface>(made)->getParent(), group));
    EXPECT_EQ(model.bench.undoStack().undoLabel(), host::LocalStr(textkey::CreatedLabel).getUStr());
    const host::ShownMessage* told = lastMessage(model.bench);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->key, textkey::Created);
    ASSERT_EQ(told->arguments.size(), 1U);
    EXPECT_EQ(told->arguments[0], made->getName());
    EXPECT_EQ(told->severity, host::Severity::Info);
    // The tool starts over for the next point.
    EXPECT_EQ(stageButtons()->getCurrentStage(), RegionsButton);
    EXPECT_EQ(filter(), "InterfacePoint.Select.Region.Direct");

    const std::string after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(entitiesOf(host::entitytype::InterfacePoint).empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::InterfacePointContainer).empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
    EXPECT_TRUE(onlyPoint());
}

TEST(InterfacePointTool, ARemotePointOnANodeIsMadeByApplyOnceThePicksAreComplete) {
    PlateModel model;
    auto tool = model.start();
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    const host::ShownMessage* told = lastMessage(model.bench);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->key, textkey::ModeManual);
    EXPECT_EQ(told->severity, host::Severity::Info);
    EXPECT_EQ(filter(), "InterfacePoint.Select.Region.Remote");
    EXPECT_EQ(instruction(), "282001");

    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    const std::string before = model.bench.fingerprint();
    const std::size_t commands = host::CommandProcessor::instance().commandsRun();
    EXPECT_FALSE(tool.apply().isOk());
    told = lastMessage(model.bench);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->key, textkey::CreationFailed);
    EXPECT_EQ(told->severity, host::Severity::Error);
    EXPECT_EQ(host::CommandProcessor::instance().commandsRun(), commands);
    EXPECT_EQ(model.bench.fingerprint(), before);

    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(stageButtons()->getCurrentStage(), RemoteButton);
    EXPECT_EQ(filter(), "InterfacePoint.Select.Remote");
    EXPECT_EQ(instruction(), "282003");
    const host::EntityReference node = model.nodeAt({10, 0, 5});
    ASSERT_FALSE(node.isNull());
    ASSERT_TRUE(tool.pick(node).isOk());
    const host::UTMHelper* manipulator = testsupport::manipulatorNamed(RemoteManipulator);
    ASSERT_NE(manipulator, nullptr);
    EXPECT_TRUE(manipulator->getPosition().getLocation().isNear({10, 0, 5}, 1e-9));
    EXPECT_EQ(filter(), "InterfacePoint.Select.Remote.Transform");

    ASSERT_TRUE(tool.apply().isOk());
    const PointEntity made = onlyPoint();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->getCreationApproach());
    const auto point = as<Zyn::EOM::IEOMInterfacePointInterface>(made);
    const auto remote = as<Zyn::EOM::IEOMPointInterface>(point->getRemoteObject());
    ASSERT_TRUE(remote);
    EXPECT_TRUE(remote->getLocation().isNear({10, 0, 5}, 1e-9));
    const auto remotePicks = as<Zyn::EOM::IEOMApplicationRegionInterface>(remote->getRegion());
    ASSERT_TRUE(remotePicks);
    ASSERT_EQ(remotePicks->getEntities().size(), 1U);
    EXPECT_EQ(remotePicks->getEntities()[0], node);
    EXPECT_EQ(testsupport::manipulatorNamed(RemoteManipulator), nullptr);

    const std::string after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// The remote point is picked on a node of the mesh or on a vertex of the part alike: the manipulator
// comes to the pick, and Apply makes the point there, standing on what was picked. The pick moves a
// point already placed, also after the pointer rested on a face and on the pick: the manipulator
// lights neither, and they keep no pick from the tool.
TEST(InterfacePointTool, ARemotePointIsTakenOnANodeOrOnAVertex) {
    struct Row {
        const char* what;
        bool onVertex;
    };
    const Point corner{100, 50, 10};
    for (const Row& row : {Row{"node", false}, Row{"vertex", true}}) {
        SCOPED_TRACE(row.what);
        PlateModel model;
        auto tool = model.start();
        ASSERT_TRUE(tool.set(key::Approach, true).isOk());
        ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
        ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        const host::EntityReference pick =
            row.onVertex ? testsupport::vertexAt(model.plate, corner) : model.nodeAt(corner);
        ASSERT_FALSE(pick.isNull());
        const host::EntityReference first = model.nodeAt({10, 0, 5});
        ASSERT_TRUE(tool.pick(first).isOk());
        const host::UTMHelper* manipulator = testsupport::manipulatorNamed(RemoteManipulator);
        ASSERT_NE(manipulator, nullptr);
        (void)tool.hover({model.plate.topFace()});
        EXPECT_TRUE(manipulator->litTargets().empty());

        (void)tool.hover({pick});
        ASSERT_TRUE(tool.pick(pick).isOk());
        manipulator = testsupport::manipulatorNamed(RemoteManipulator);
        ASSERT_NE(manipulator, nullptr);
        EXPECT_TRUE(manipulator->litTargets().empty());
        EXPECT_TRUE(manipulator->getPosition().getLocation().isNear(corner, 1e-9));
        ASSERT_TRUE(tool.apply().isOk());
        const PointEntity made = onlyPoint();
        ASSERT_TRUE(made);
        const auto remote = as<Zyn::EOM::IEOMPointInterface>(
            as<Zyn::EOM::IEOMInterfacePointInterface>(made)->getRemoteObject());
        ASSERT_TRUE(remote);
        EXPECT_TRUE(remote->getLocation().isNear(corner, 1e-9));
        const auto remotePicks = as<Zyn::EOM::IEOMApplicationRegionInterface>(remote->getRegion());
        ASSERT_TRUE(remotePicks);
        ASSERT_EQ(remotePicks->getEntities().size(), 1U);
        EXPECT_EQ(remotePicks->getEntities()[0], pick);
    }
}

}  // namespace

namespace {

// The host's command without the parameter list, or with one that names no region, makes nothing
// and stacks nothing.
TEST(InterfacePointTool, TheCreationCommandRefusesParametersWithoutARegion) {
    PlateModel model;
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    modeling::DataBunch noList;
    noList.setValue(key::Name, icu::UnicodeString(u"P"));
    EXPECT_FALSE(
        testsupport::runCommand(model.bench, host::commandname::interfacepoint::Create, noList).isOk());
    modeling::DataBunch inner;
    inner.setValue(host::parameterkey::interfacepoint::Name, icu::UnicodeString(u"P"));
    modeling::DataBunch noRegion;
    noRegion.setValue(host::commandkey::interfacepoint::Parameters, inner.toCmdParams());
    EXPECT_FALSE(
        testsupport::runCommand(model.bench, host::commandname::interfacepoint::Create, noRegion).isOk());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// Picks on a second part are refused at the mouse and in the message line; the regions picked on
// the first stay selected.
TEST(InterfacePointTool, PicksOnTwoPartsAreRefused) {
    PlateModel model;
    const auto other = model.bench.addPlate("Other", {10.0, 10.0, 1.0}, {0.0, 0.0, 20.0});
    auto tool = model.start();
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    host::EntityReferenceSequence both;
    both.push_back(model.plate.topFace());
    both.push_back(other.topFace());
    EXPECT_FALSE(tool.pickFromBrowser(both).isOk());
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    const host::ShownMessage* told = lastMessage(model.bench);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->key, "260043");
    EXPECT_EQ(told->severity, host::Severity::Error);
    const auto& selected = host::SelectionState::instance().selection();
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected[0], model.plate.topFace());
}

// In the manual mode the confirming click turns a direct point with the region manipulator, which
// stands at the regions' centre and takes no picked piece for its own; Escape starts over. Through
// a remote point, the stage buttons move between the regions and the remote point, and reset the
// remote point.
TEST(InterfacePointTool, TheManipulatorsStageButtonsAndEscape) {
    PlateModel model;
    auto tool = model.start();
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    const auto buttons = stageButtons();
    Zyn::ZynSequence<std::string> names;
    buttons->getStageMessages(names);
    EXPECT_TRUE(names.empty());
    // The direct approach shows no buttons, but its stages are the tool's all the same.
    EXPECT_FALSE(buttons->areStageButtonsVisible());
    EXPECT_TRUE(buttons->isTwoStage());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const host::UTMHelper* turning = testsupport::manipulatorNamed(RegionManipulator);
    ASSERT_NE(turning, nullptr);
    EXPECT_TRUE(turning->getPosition().getLocation().isNear({50, 25, 10}, 1e-9));
    EXPECT_EQ(turning->getCurrentMode(), "rxryrzo");
    EXPECT_EQ(filter(), "InterfacePoint.Select.Region.Transform");
    // A piece picked meanwhile is no target of the manipulator, which turns the point's frame: it
    // lights nothing of the model.
    ASSERT_TRUE(tool.pick(model.nodeAt({10, 0, 10})).isOk());
    EXPECT_TRUE(turning->litTargets().empty());
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(testsupport::manipulatorNamed(RegionManipulator), nullptr);
    EXPECT_EQ(filter(), "InterfacePoint.Select.Region.Direct");

    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    buttons->getStageMessages(names);
    EXPECT_EQ(names.size(), 2U);
    EXPECT_TRUE(buttons->isTwoStage());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    model.bench.act([&] { buttons->stageButtonPressed(RemoteButton); });
    EXPECT_EQ(buttons->getCurrentStage(), RemoteButton);
    EXPECT_EQ(instruction(), "282003");
    ASSERT_TRUE(tool.pick(model.nodeAt({10, 0, 5})).isOk());
    EXPECT_NE(testsupport::manipulatorNamed(RemoteManipulator), nullptr);
    EXPECT_EQ(buttons->getStageTipColor(RegionsButton), "#FF00FF00");
    model.bench.act([&] { buttons->stageButtonPressed(RegionsButton); });
    EXPECT_EQ(buttons->getCurrentStage(), RegionsButton);
    EXPECT_EQ(buttons->getStageTipColor(RemoteButton), "#FFFF60B0");
    model.bench.act([&] { buttons->onStageButtonReset(RemoteButton); });
    EXPECT_FALSE(buttons->isStagePopulated(RemoteButton));
    EXPECT_TRUE(buttons->isStagePopulated(RegionsButton));
}

// A made point taken up for editing fills the panel's edit record and the picks from the point;
// Apply writes the panel's values into it as one step, and no second point is made.
TEST(InterfacePointTool, AnEditedPointTakesThePanelsValues) {
    PlateModel model;
    auto tool = model.start();
    const PointEntity made = editAPointMadeOnTheTopFace(model, tool);
    ASSERT_TRUE(made);
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(made);
    EXPECT_EQ(stageButtons()->getCurrentStage(), RegionsButton);
    EXPECT_FALSE(made->isOwnDisplayed());
    ASSERT_TRUE(tool.set(key::RZ, false).isOk());
    ASSERT_TRUE(tool.set(key::Description, "edited").isOk());
    const std::size_t steps = model.bench.undoStack().undoCount();
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::InterfacePoint).size(), 1U);
    const auto point = as<Zyn::EOM::IEOMInterfacePointInterface>(made);
    EXPECT_EQ(point->getDegreeOfFreedom(), 12345U);
    EXPECT_EQ(utf8(point->getDescription()), "edited");
    EXPECT_EQ(regionPicksOf(*point).size(), 1U);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    const std::string after = model.bench.fingerprint();
    // Undo and redo while the edit goes on bring the panel back to what the point holds.
    const auto panel = as<modeling::IInterfacePointParamInterface>(
        host::RegistryAccess::featureDataService(host::commandname::interfacepoint::Create));
    ASSERT_TRUE(panel);
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        ASSERT_TRUE(undo ? model.bench.undo() : model.bench.redo());
        EXPECT_EQ(model.bench.fingerprint(), undo ? before : after);
        EXPECT_EQ(utf8(panel->getDescription()), undo ? "" : "edited");
        EXPECT_EQ(panel->getRZ(), undo);
        EXPECT_TRUE(stageButtons()->isStagePopulated(RegionsButton));
    }
    // The edit renames the point, in the browser too, and undo gives the name back.
    const std::string name = utf8(made->getName());
    ASSERT_TRUE(tool.set(key::Name, "renamed").isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(utf8(made->getName()), "renamed");
    EXPECT_EQ(utf8(host::PluginHelper::pfwObject2EOMObject(entity)->getName()), "renamed");
    EXPECT_NE(model.bench.describeBrowser().find("renamed"), std::string::npos);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), after);
    EXPECT_EQ(utf8(made->getName()), name);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_TRUE(made->isOwnDisplayed());
}

// Once the point being edited leaves the model, by an undo of its creation or a deletion, the panel
// is ready for a new point, as after an Apply that made one: the next pick makes a point at once in
// the automatic mode, without the values typed for the gone point.
TEST(InterfacePointTool, AnEditedPointThatLeavesTheModelLeavesThePanelToANewPoint) {
    struct Row {
        const char* what;
        bool deleted;
    };
    for (const Row& row : {Row{"undo", false}, Row{"deletion", true}}) {
        SCOPED_TRACE(row.what);
        PlateModel model;
        auto tool = model.start();
        const PointEntity made = editAPointMadeOnTheTopFace(model, tool);
        ASSERT_TRUE(made);
        const auto entity = as<drovek::vorla::appfw::IEntityInterface>(made);
        ASSERT_TRUE(tool.set(key::Description, "typed for the edit").isOk());
        ASSERT_TRUE(row.deleted ? model.bench.deleteEntities({entity->getEntityReference()}).isOk()
                                : model.bench.undo());
        ASSERT_FALSE(onlyPoint());
        const std::string gone = model.bench.fingerprint();

        const auto panel = as<modeling::IInterfacePointParamInterface>(
            host::RegistryAccess::featureDataService(host::commandname::interfacepoint::Create));
        ASSERT_TRUE(panel);
        EXPECT_EQ(utf8(panel->getDescription()), "");
        EXPECT_TRUE(panel->getAutoAppliedMode());
        ASSERT_TRUE(tool.pick(model.plate.bottomFace()).isOk());
        const PointEntity next = onlyPoint();
        ASSERT_TRUE(next);
        EXPECT_EQ(utf8(as<Zyn::EOM::IEOMInterfacePointInterface>(next)->getDescription()), "");
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), gone);
    }
}

}  // namespace

namespace {

// On its regions directly, a point may stand on a node tie's reference point: picked alone, it is
// the point's place; picked with a face of the tie's part, the face is kept with a warning. The
// point keeps standing on it through an edit, and neither undo nor the point's deletion takes the
// tie's point away.
TEST(InterfacePointTool, ADirectPointStandsOnANodeTiesReferencePoint) {
    PlateModel model;
    const testsupport::Tie tie = testsupport::addNodeTie(model.bench, model.plate, u"NT1", 10.0);
    const std::string before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    host::EntityReferenceSequence both;
    both.push_back(model.plate.topFace());
    both.push_back(tie.pick);
    ASSERT_TRUE(tool.pickFromBrowser(both).isOk());
    const host::ShownMessage* told = lastMessage(model.bench);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->key, "MSG_NODETIE_REFPOINT_REMOVE");
    EXPECT_EQ(told->severity, host::Severity::Warning);
    ASSERT_EQ(host::SelectionState::instance().selection().size(), 1U);
    EXPECT_EQ(host::SelectionState::instance().selection()[0], model.plate.topFace());
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());

    ASSERT_TRUE(tool.pick(tie.pick).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const PointEntity made = onlyPoint();
    ASSERT_TRUE(made);
    const auto point = as<Zyn::EOM::IEOMInterfacePointInterface>(made);
    const auto standsOn = [&] {
        const auto remote = point->getRemoteObject();
        return remote && remote->isSame(as<Zyn::EOM::IEOMObjectInterface>(tie.point));
    };
    EXPECT_TRUE(standsOn());
    EXPECT_TRUE(point->getAttachmentRegions().empty());
    const auto group = host::DisplayNodeManager::instance().queryInterfacePointGroup(
        host::PluginHelper::getPartEntity(host::PluginHelper::getPart(model.plate.topFace())));
    ASSERT_TRUE(group);
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(made);
    EXPECT_TRUE(host::EntityCompare::equals(entity->getParent(), group));
    const std::string afterCreation = model.bench.fingerprint();

    ASSERT_TRUE(tool.editFromBrowser(entity->getEntityReference()).isOk());
    EXPECT_TRUE(stageButtons()->isStagePopulated(RegionsButton));
    ASSERT_TRUE(tool.set(key::RZ, false).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(point->getDegreeOfFreedom(), 12345U);
    EXPECT_TRUE(standsOn());
    ASSERT_TRUE(tool.terminate().isOk());

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), afterCreation);
    ASSERT_TRUE(model.bench.deleteEntity(entity->getEntityReference()).isOk());
    EXPECT_TRUE(entitiesOf(host::entitytype::InterfacePoint).empty());
    EXPECT_FALSE(tie.point->isDeleted());
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(tie.point->isDeleted());
}

// A point on a node tie's reference point would stand on nothing once the tie is gone: deleting
// the node tie, or its whole discrete tie, takes the point along in the same step, and its undo
// brings both back with the point on the tie's point again.
TEST(InterfacePointTool, APointOnANodeTieGoesWithTheTieAndComesBackWithIt) {
    for (const bool wholeTie : {false, true}) {
        SCOPED_TRACE(wholeTie ? "its discrete tie deleted" : "the node tie deleted");
        PlateModel model;
        ASSERT_TRUE(testsupport::createNodeTie(model.bench,
                                               {model.nodeAt({0, 0, 10}), model.nodeAt({5, 0, 10})},
                                               {model.nodeAt({50, 25, 10})})
                        .isOk());
        const auto ties = entitiesOf(host::entitytype::NodeTie);
        const auto reps = entitiesOf(host::entitytype::DiscreteTieRep);
        ASSERT_EQ(ties.size(), 1U);
        ASSERT_EQ(reps.size(), 1U);
        const auto nodeTie = as<Zyn::EOM::IEOMNodeTieInterface>(
            host::PluginHelper::pfwObject2EOMObject(Zyn::ZynIService(ties[0].target())));
        ASSERT_TRUE(nodeTie);
        auto tool = model.start();
        ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
        ASSERT_TRUE(tool.pick(host::TieAssistantTool::getNodeTieRefPointByEOMObj(nodeTie)).isOk());
        ASSERT_TRUE(tool.apply().isOk());
        ASSERT_TRUE(tool.terminate().isOk());
        const PointEntity made = onlyPoint();
        ASSERT_TRUE(made);
        const auto point = as<Zyn::EOM::IEOMInterfacePointInterface>(made);
        const auto standsOnTie = [&] {
            const auto remote = point->getRemoteObject();
            return remote && remote->isSame(as<Zyn::EOM::IEOMObjectInterface>(nodeTie->getReferenceRegion()));
        };
        ASSERT_TRUE(standsOnTie());
        const std::string before = model.bench.fingerprint();
        const std::size_t steps = model.bench.undoStack().undoCount();

        ASSERT_TRUE(model.bench.deleteEntity((wholeTie ? reps : ties)[0]->getEntityReference()).isOk());
        EXPECT_TRUE(entitiesOf(host::entitytype::NodeTie).empty());
        EXPECT_TRUE(entitiesOf(host::entitytype::InterfacePoint).empty());
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
        const std::string after = model.bench.fingerprint();

        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
        ASSERT_TRUE(onlyPoint());
        EXPECT_TRUE(standsOnTie());
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(model.bench.fingerprint(), after);
        EXPECT_TRUE(entitiesOf(host::entitytype::InterfacePoint).empty());
    }
}

}  // namespace
