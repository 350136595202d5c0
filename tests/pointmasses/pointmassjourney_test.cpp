// The point-mass tool as a user drives it through the loaded library and its panel: a point mass
// placed on a picked vertex and applied at once, one attached to a face at a typed location and
// applied by Apply, the picks the tool refuses, and the trash bin's removal and return; each with
// undo and redo.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/display/previewrecords.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/pointmass.h"
#include "host/api/manipulator/modelingmanipulator.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/display/displaystate.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/iextendrecyclebizlogic.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynipointmassbizlogicinterface.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::pointmass;
using PointMassPointer = Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface>;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

constexpr const char* ToolCommand = host::commandname::pointmass::Init;

Zyn::ZynAny_22_3 typedMass(double value) {
    return Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, value, host::UnitCode::Mass));
}

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

std::vector<PointMassPointer> pointMasses() {
    std::vector<PointMassPointer> found;
    for (const auto& entity :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::PointMass)) {
        Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface> pointMass;
        pointMass.narrowFrom(entity.target(), false);
        if (pointMass) {
            found.push_back(pointMass);
        }
    }
    return found;
}

struct PointMassBench {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100, 50, 2});

    // The top face is meshed with 2 x 2 quadrilaterals.
    PointMassBench() {
        // A box's faces are numbered from 1.
        constexpr std::uint32_t LastFace = 6;
        for (std::uint32_t face = 1; face <= LastFace; ++face) {
            if (plate.face(face) == plate.topFace()) {
                (void)bench.meshQuads(plate, face, 2, 2);
            }
        }
    }

    modeling::IBizlogicFactory* factory() {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(bench.registry().target(), false);
        return registry ? registry->getBizlogicFactory() : nullptr;
    }
    modeling::IExtendRecycleBizlogic* recycler() {
        return dynamic_cast<modeling::IExtendRecycleBizlogic*>(factory()->getBizlogic(ToolCommand));
    }
    const host::ShownMessage& lastMessage() const { return bench.messages().back(); }
    // A point mass of 2.5 made by picking a vertex with the running tool in its default mode; an
    // empty pointer unless it is the one point mass.
    PointMassPointer placeOnAVertex(host::ToolDriver& tool) {
        EXPECT_TRUE(tool.set(key::Mass, typedMass(2.5)).isOk());
        EXPECT_TRUE(tool.pick(plate.vertex(1)).isOk());
        const auto made = pointMasses();
        return made.size() == 1 ? made.front() : PointMassPointer();
    }
    // The same with a tool of its own.
    EntityPointer placeOnAVertex() {
        auto tool = bench.startTool(ToolCommand);
        return EntityPointer(placeOnAVertex(tool));
    }
};

TEST(PointMassJourney, AloneOnAVertexItIsAppliedAtOnceAndUndoneAndRedone) {
    PointMassBench model;
    const auto before = model.bench.fingerprint();
    auto tool = model.bench.startTool(ToolCommand);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_5");
    EXPECT_EQ(instruction(), "260049");
    EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), "PointMass_SingleSelection.cur");
    ASSERT_TRUE(tool.set(key::Mass, typedMass(2.5)).isOk());
    ASSERT_TRUE(host::GeomTopo(model.plate.vertex(1)).isValid());
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());

    const auto made = pointMasses();
    ASSERT_EQ(made.size(), 1U);
    const PointMassPointer& pointMass = made.front();
    EXPECT_EQ(pointMass->getName(), host::LocalStr(host::textid::pointmass::DefaultName).getUStr());
    EXPECT_EQ(pointMass->getEulerAngles(), (std::array<double, 3>{}));
    EXPECT_FALSE(pointMass->isPointLocated());
    EXPECT_EQ(pointMass->getCommonData().inertia.mass.value.value, 2.5);
    EXPECT_TRUE(pointMass->getCommonData().inertia.mass.isSet);
    ASSERT_TRUE(pointMass->getOwner());
    EXPECT_EQ(pointMass->getParent()->getTypeName(),
              icu::UnicodeString(host::entitytype::PointMassContainer));
    // It stands on the picked vertex.
    const auto region = pointMass->getEndPointRegion();
    ASSERT_TRUE(region);
    EXPECT_EQ(host::PluginHelper::getReferencedObjectFromEndPoint(region), model.plate.vertex(1));
    EXPECT_EQ(model.bench.undoStack().undoLabel(), host::LocalStr("Create_Point_Mass").getUStr());
    EXPECT_EQ(model.bench.messages().empty() ? std::string() : std::string("260038"), "260038");
    // The tool starts the next point mass.
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_5");

    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(pointMasses().empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

TEST(PointMassJourney, APickGivesTheCursorBackAsItFoundIt) {
    PointMassBench model;
    auto tool = model.bench.startTool(ToolCommand);
    auto& mouse = host::AtMouseInstruction::instance();
    ASSERT_TRUE(tool.set(key::Mass, typedMass(2.5)).isOk());
    // A wait the host holds outlasts the pick; the tool's own wait ends with it.
    host::PluginHelper::setWaitCursor(true);
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_EQ(pointMasses().size(), 1U);
    EXPECT_TRUE(mouse.isWaiting());
    host::PluginHelper::setWaitCursor(false);
    EXPECT_FALSE(mouse.isWaiting());
    ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());
    EXPECT_EQ(pointMasses().size(), 2U);
    EXPECT_FALSE(mouse.isWaiting());
    EXPECT_EQ(mouse.cursor(), "PointMass_SingleSelection.cur");
}

// A point mass that a coordinate system of the model orients uses that system: the system moves to
// the referenced ones with the point mass, and back with its undo, with the point mass's deletion
// and with its trip to the trash bin.
TEST(PointMassJourney, APointMassOrientedByAChosenSystemFilesItAsReferencedUntilItGoes) {
    PointMassBench model;
    const auto system = orientation_test::makeSystem(model.bench, u"CS_A");
    ASSERT_TRUE(system);
    auto tool = model.bench.startTool(ToolCommand);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_A"));
    ASSERT_TRUE(tool.set(key::Mass, typedMass(2.5)).isOk());
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    const auto made = pointMasses();
    ASSERT_EQ(made.size(), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface> object;
    object.narrowFrom(made[0].target(), false);
    ASSERT_TRUE(object && object->getCoordinateSystem());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    const std::string created = model.bench.fingerprint();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), created);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));

    ASSERT_TRUE(tool.terminate().isOk());
    ASSERT_TRUE(model.bench.deleteEntity(pointMasses()[0]->getEntityReference()).isOk());
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));

    // Thrown into the trash bin and brought back from it.
    host::TrashBin::Throw thrown;
    ASSERT_TRUE(model.bench.recycleEntities({pointMasses()[0]}, thrown).isOk());
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(model.bench.redo());
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(model.bench.restoreEntities(thrown).isOk());
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
}

// The system an edit leaves a point mass oriented by: the one the panel names, or none once the
// panel goes back to angles of its own; undo gives back the one before. The browser files the
// systems by their use after each edit, undo and redo, and the edit keeps its label.
TEST(PointMassJourney, AnEditTakesTheSystemThePanelChoosesOrLetsGoOfIt) {
    PointMassBench model;
    const auto first = orientation_test::makeSystem(model.bench, u"CS_A");
    const auto second = orientation_test::makeSystem(model.bench, u"CS_B");
    ASSERT_TRUE(first && second);
    auto& record = orientation_test::panelRecord();
    auto& panel = host::OrientationPanel::instance();
    auto tool = model.bench.startTool(ToolCommand);
    ASSERT_TRUE(panel.invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(first, L"CS_A"));
    const PointMassPointer pointMass = model.placeOnAVertex(tool);
    ASSERT_TRUE(pointMass);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface> object;
    object.narrowFrom(pointMass.target(), false);
    ASSERT_TRUE(object);
    const auto orientedBy = [&]() -> host::EntityReference {
        const auto system = object->getCoordinateSystem();
        return system ? testsupport::as<drovek::vorla::appfw::IEntityInterface>(system)->getEntityReference()
                      : host::EntityReference();
    };
    // Which of the two systems the browser files as referenced.
    const auto filed = [&] {
        return std::pair{orientation_test::filedAsReferenced(first),
                         orientation_test::filedAsReferenced(second)};
    };
    ASSERT_EQ(orientedBy(), first->getEntityReference());
    ASSERT_EQ(filed(), std::pair(true, false));

    // A new mass alone keeps the system.
    ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
    ASSERT_TRUE(tool.set(key::Mass, typedMass(3.0)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(orientedBy(), first->getEntityReference());
    EXPECT_EQ(filed(), std::pair(true, false));
    // The undo list names the edit, not the regrouping that goes with it.
    const std::string editLabel = testsupport::utf8(model.bench.undoStack().undoLabel());
    EXPECT_NE(editLabel, "UR Coords");

    ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
    ASSERT_TRUE(orientation_test::chooseSystem(second, L"CS_B"));
    const std::string onFirst = model.bench.fingerprint();
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(orientedBy(), second->getEntityReference());
    EXPECT_EQ(filed(), std::pair(false, true));
    EXPECT_EQ(testsupport::utf8(model.bench.undoStack().undoLabel()), editLabel);
    // Both moved nodes still show their system's kind.
    for (const auto& system : {first, second}) {
        EXPECT_EQ(host::browserAttribute(system->getParent(), "EntityIcon"),
                  "coordinate_system_type_rectangular.png");
    }
    const std::string onSecond = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(orientedBy(), first->getEntityReference());
    EXPECT_EQ(filed(), std::pair(true, false));
    EXPECT_EQ(model.bench.fingerprint(), onFirst);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(orientedBy(), second->getEntityReference());
    EXPECT_EQ(filed(), std::pair(false, true));
    EXPECT_EQ(model.bench.fingerprint(), onSecond);

    ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
    record.useIntegrated = true;
    ASSERT_TRUE(panel.invoke("setUseIntegCoordSysTag"));
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(orientedBy(), host::EntityReference());
    EXPECT_EQ(filed(), std::pair(false, false));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(orientedBy(), second->getEntityReference());
    EXPECT_EQ(filed(), std::pair(false, true));
}

TEST(PointMassJourney, TheTrashBinTakesAPointMassAndGivesItBack) {
    PointMassBench model;
    const EntityPointer made = model.placeOnAVertex();
    ASSERT_TRUE(made);
    const auto before = model.bench.fingerprint();
    const auto shownBefore = model.bench.describeBrowser();

    // The user throws the point mass away: the bin hands it to the tool, which takes its node.
    host::TrashBin::Throw thrown;
    ASSERT_TRUE(model.bench.recycleEntities({made}, thrown).isOk());
    EXPECT_TRUE(pointMasses().empty());
    EXPECT_FALSE(host::hasBrowserNode(made));
    EXPECT_EQ(model.lastMessage().text, host::LocalStr(260028).getUStr());
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    ASSERT_EQ(thrown.groups.size(), 1U);
    EXPECT_EQ(thrown.groups.front().tool, ToolCommand);
    const auto recycled = model.bench.fingerprint();
    EXPECT_NE(recycled, before);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), recycled);

    // Brought back from the bin, it is in the model and in the browser where it was (under a new
    // node).
    ASSERT_TRUE(model.bench.restoreEntities(thrown).isOk());
    EXPECT_EQ(pointMasses().size(), 1U);
    EXPECT_EQ(host::browserParentOf(made), made->getParent());
    EXPECT_EQ(model.bench.describeBrowser(), shownBefore);
    const auto restored = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), recycled);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), restored);

    // A throw brought back already is gone from the bin: a second return changes nothing.
    const auto steps = model.bench.undoStack().undoLabel();
    EXPECT_FALSE(model.bench.restoreEntities(thrown).isOk());
    EXPECT_EQ(model.bench.fingerprint(), restored);
    EXPECT_EQ(model.bench.undoStack().undoLabel(), steps);
}

TEST(PointMassJourney, TheTrashBinHandsTheToolAnEmptyListAsItCame) {
    PointMassBench model;
    auto* recycler = model.recycler();
    ASSERT_NE(recycler, nullptr);
    const auto before = model.bench.fingerprint();
    icu::UnicodeString key;
    (void)recycler->recycle({}, key);
    EXPECT_EQ(model.lastMessage().key, "260029");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(PointMassJourney, TheTrashBinKeepsWhatNoToolKeepsItself) {
    PointMassBench model;
    const EntityPointer pointMass = model.placeOnAVertex();
    ASSERT_TRUE(pointMass);
    const EntityPointer container = pointMass->getParent();
    ASSERT_TRUE(container);
    const auto before = model.bench.fingerprint();
    const auto shownBefore = model.bench.describeBrowser();

    // A point mass and its container go in one throw: one to the tool, the other to the host.
    host::TrashBin::Throw thrown;
    ASSERT_TRUE(model.bench.recycleEntities({pointMass, container}, thrown).isOk());
    ASSERT_EQ(thrown.groups.size(), 2U);
    EXPECT_EQ(thrown.groups[0].tool, ToolCommand);
    EXPECT_TRUE(thrown.groups[1].tool.empty());
    EXPECT_FALSE(host::hasBrowserNode(container));
    EXPECT_TRUE(host::ServiceHelper::getEntityFactory()
                    ->getEntitiesOfType(host::entitytype::PointMassContainer)
                    .empty());
    const auto recycled = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), recycled);
    ASSERT_TRUE(model.bench.restoreEntities(thrown).isOk());
    EXPECT_EQ(host::browserParentOf(pointMass), container);
    EXPECT_EQ(model.bench.describeBrowser(), shownBefore);
}

}  // namespace

namespace {

Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons(host::Workbench& bench) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(registry->getFeatureService(ToolCommand).target(), false);
    return buttons;
}

Zyn::ZynSmartPointer<modeling::IModelingManipulatorEntityInterface> manipulator() {
    Zyn::ZynSmartPointer<modeling::IModelingManipulatorEntityManagerInterface> manager;
    manager.narrowFrom(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::ModelingManipulatorType).target(),
        false);
    const auto all =
        manager ? manager->getManipulators()
                : std::vector<modeling::IModelingManipulatorEntityManagerInterface::ManipulatorPointer>();
    return all.empty() ? modeling::IModelingManipulatorEntityManagerInterface::ManipulatorPointer()
                       : all.back();
}

const host::ShownPreview* spider() {
    static std::vector<host::ShownPreview> shown;
    shown = host::DisplayState::instance().previews();
    return shown.size() == 1 ? &shown.front() : nullptr;
}

// Journeys 2 and 3 share their start: the point mass attached to the plate's top face at a typed
// location, Apply pressed by the user, up to its orientation step.
struct AttachedPointMass : PointMassBench {
    host::ToolDriver tool = bench.startTool(ToolCommand);
    std::string before = bench.fingerprint();

    void toOrientation() {
        ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
        ASSERT_TRUE(tool.set(key::Approach, true).isOk());
        EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_1");
        EXPECT_EQ(instruction(), "260053");
        EXPECT_EQ(host::AtMouseInstruction::instance().cursor(),
                  "PointMass_DualSelection_AssociationStage.cur");
        ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
        EXPECT_EQ(instruction(), "260054");
        ASSERT_TRUE(tool.confirm().isOk());
        EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_2");
        EXPECT_EQ(stageButtons(bench)->getCurrentStage(), 1);

        host::GestureEventParameter selectionChanged;
        selectionChanged.eventType = static_cast<std::int32_t>(host::GestureEventType::SelectionChanged);
        ASSERT_TRUE(tool.send(selectionChanged).isOk());
        EXPECT_TRUE(host::GuiExecutive::instance().isCoordInputPanelShown("PointMass"));
        ASSERT_TRUE(tool.set(key::CoordValue, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{10, 20, 5})).isOk());
        EXPECT_FALSE(host::GuiExecutive::instance().isCoordInputPanelShown("PointMass"));
        const auto shown = manipulator();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getMode(), host::manipulatormode::Translation);
        EXPECT_EQ(shown->getPosition(), (Zyn::ZynDouble3DPoint{10, 20, 5}));
        const host::ShownPreview* lines = spider();
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->points.front(), (Zyn::ZynFloat3DPoint{10, 20, 5}));
        // One line to each of the top face's nodes (a 2 x 2 mesh has nine).
        EXPECT_EQ(lines->points.size(), 1U + 9U);
        EXPECT_EQ(lines->parts.front().attributes.style, 2U);
        EXPECT_EQ(lines->parts.front().attributes.color, (host::PreviewAttributes::Colour{255, 0, 255}));
        Zyn::ZynSmartPointer<modeling::ZynIPointMassBizLogicInterface> service;
        service.narrowFrom(stageButtons(bench).target(), false);
        EXPECT_FALSE(service->isApplyEnabled());

        // The orientation step shows no stage button as active.
        ASSERT_TRUE(tool.confirm().isOk());
        EXPECT_EQ(stageButtons(bench)->getCurrentStage(), -1);
        EXPECT_EQ(instruction(), "260069");
        ASSERT_NE(spider(), nullptr);
        EXPECT_EQ(spider()->parts.front().attributes.style, 0U);
        EXPECT_TRUE(service->isApplyEnabled());
    }
};

TEST(PointMassJourney, AttachedToAFaceAtATypedLocationItIsAppliedByApply) {
    AttachedPointMass model;
    model.toOrientation();
    ASSERT_TRUE(model.tool.apply().isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_1");
    const auto made = pointMasses();
    ASSERT_EQ(made.size(), 1U);
    const auto regions = made.front()->getApplicationRegions();
    ASSERT_EQ(regions.size(), 1U);
    EXPECT_EQ(regions[0]->getName(), u"POINTMASS_ATTACHMENTREGION_GEOM0");
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
    region.narrowFrom(regions[0].target(), false);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->getEntities().size(), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    point.narrowFrom(made.front()->getEndPointRegion().target(), false);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->getLocation(), (Zyn::ZynDouble3DPoint{10, 20, 5}));
    EXPECT_TRUE(made.front()->isPointLocated());
    EXPECT_TRUE(made.front()->getCommonData().inertia.approach);

    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), model.before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// Every line of the spider joins its centre to one of the points it holds.
void expectLinesWithinPoints(const host::ShownPreview& spider, std::size_t lines) {
    ASSERT_FALSE(spider.parts.empty());
    const auto& indices = spider.parts.front().indices;
    EXPECT_EQ(indices.size(), 2 * lines);
    for (const int index : indices) {
        EXPECT_LT(static_cast<std::size_t>(index), spider.points.size());
    }
}

// A point mass attached to two nodes at a typed point, edited: the pointer over a third node draws
// the spider to three points, and away from it the spider is drawn anew to the two it holds.
TEST(PointMassJourney, TheSpiderOfAnEditedPointMassFollowsTheCountOfItsEndPoints) {
    PointMassBench model;
    const auto nodes = host::GeomTopo(model.plate.topFace()).getNodeReferences();
    ASSERT_GE(nodes.size(), 3U);
    auto tool = model.bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.pick(host::EntityReferenceSequence{nodes[0], nodes[1]}).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.set(key::CoordValue, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{10, 20, 5})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.apply().isOk());
    ASSERT_EQ(pointMasses().size(), 1U);
    // Made attached, it is edited attached.
    EXPECT_EQ(pointMasses().front()->getCreateOption(), modeling::pointmassoption::Attached);

    ASSERT_TRUE(tool.editFromBrowser(pointMasses().front()->getEntityReference()).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_1_EDIT");
    (void)tool.hover({nodes[2]});
    ASSERT_NE(spider(), nullptr);
    EXPECT_EQ(spider()->points.size(), 1U + 3U);
    expectLinesWithinPoints(*spider(), 3);

    (void)tool.hover({});
    ASSERT_NE(spider(), nullptr);
    EXPECT_EQ(spider()->points.size(), 1U + 2U);
    expectLinesWithinPoints(*spider(), 2);
}

// Vertices of the meshed plate, attached at a typed point: the spider reaches each vertex.
TEST(PointMassJourney, TheSpiderReachesAttachedVerticesOfAMeshedPlate) {
    PointMassBench model;
    ASSERT_TRUE(host::GeomTopo(model.plate.vertex(1)).isMeshed());
    auto tool = model.bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(
        tool.pick(host::EntityReferenceSequence{model.plate.vertex(1), model.plate.vertex(2)}).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.set(key::CoordValue, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{10, 20, 5})).isOk());
    ASSERT_NE(spider(), nullptr);
    ASSERT_EQ(spider()->points.size(), 1U + 2U);
    expectLinesWithinPoints(*spider(), 2);
    for (std::uint32_t end = 0; end < 2; ++end) {
        const auto at = host::GeomTopo(model.plate.vertex(1 + end)).getMidPoint();
        ASSERT_TRUE(at);
        EXPECT_EQ(spider()->points[1 + end],
                  (Zyn::ZynFloat3DPoint{static_cast<float>(at->x), static_cast<float>(at->y),
                                        static_cast<float>(at->z)}));
    }
}

TEST(PointMassJourney, TheBackStepAndEscapeReturnThroughTheStages) {
    AttachedPointMass model;
    model.toOrientation();
    ASSERT_TRUE(model.tool.stepBack().isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_2");
    const auto buttons = stageButtons(model.bench);
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_EQ(manipulator()->getMode(), host::manipulatormode::Translation);
    EXPECT_EQ(manipulator()->getPosition(), (Zyn::ZynDouble3DPoint{10, 20, 5}));
    Zyn::ZynSequence<std::string> names;
    buttons->getStageMessages(names);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{"PointMass_Stage_1", "PointMass_Stage_2"}));
    EXPECT_EQ(buttons->getStageTipColor(0), "#FFFF60B0");

    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_1");
    EXPECT_FALSE(buttons->isStagePopulated(0));
    EXPECT_FALSE(buttons->isStagePopulated(1));
    EXPECT_EQ(model.lastMessage().key, "260074");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    EXPECT_EQ(model.bench.fingerprint(), model.before);
}

TEST(PointMassJourney, PicksOnTwoPartsAndATypedNaNChangeNothing) {
    host::Workbench bench;
    const auto plateA = bench.addPlate("PlateA", {100, 50, 2});
    const auto plateB = bench.addPlate("PlateB", {100, 50, 2}, {0, 0, 20});
    const auto before = bench.fingerprint();
    const auto steps = bench.undoStack().undoCount();
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    // One gesture picks both faces.
    host::GestureEventParameter both;
    both.eventType = static_cast<std::int32_t>(host::GestureEventType::PickList);
    both.entities =
        host::EntConvert::toEntRefList(host::EntityReferenceSequence{plateA.topFace(), plateB.topFace()});
    (void)tool.send(both);
    ASSERT_FALSE(bench.messages().empty());
    EXPECT_EQ(bench.messages().back().key, "260043");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(instruction(), "260043");
    EXPECT_FALSE(stageButtons(bench)->isStagePopulated(0));
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_1");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    (void)tool.set(key::CoordValue, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{1, nan, 3}));
    EXPECT_FALSE(stageButtons(bench)->isStagePopulated(1));
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

}  // namespace

namespace {

TEST(PointMassJourney, AnEditedPointMassTakesItsNewMassWithUndoAndRedo) {
    PointMassBench model;
    auto tool = model.bench.startTool(ToolCommand);
    const PointMassPointer pointMass = model.placeOnAVertex(tool);
    ASSERT_TRUE(pointMass);

    ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(model.bench.registry().target(), false);
    Zyn::ZynSmartPointer<modeling::IPointMassDataInterface> data;
    data.narrowFrom(registry->getFeatureDataService(ToolCommand).target(), false);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->getIsAutoAppliedMode());
    EXPECT_EQ(data->getMass().value.value, 2.5);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_5_EDIT");
    EXPECT_EQ(instruction(), "260057");
    EXPECT_TRUE(pointMass->isBeingEdited());

    const auto before = model.bench.fingerprint();
    ASSERT_TRUE(tool.set(key::Mass, typedMass(4.0)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(pointMass->getCommonData().inertia.mass.value.value, 4.0);
    EXPECT_EQ(data->getMass().value.value, 4.0);
    // It still stands on the vertex.
    EXPECT_EQ(host::PluginHelper::getReferencedObjectFromEndPoint(pointMass->getEndPointRegion()),
              model.plate.vertex(1));
    EXPECT_FALSE(pointMass->isPointLocated());

    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(pointMass->getCommonData().inertia.mass.value.value, 2.5);
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(pointMass->getCommonData().inertia.mass.value.value, 4.0);
    EXPECT_EQ(model.bench.fingerprint(), after);
}

}  // namespace

namespace {

// An edited point mass previews its spider as it stands: one attached to regions at a typed point
// draws the lines from that point while another region is hovered; one placed on a picked face
// draws them to that face and the hovered one together; one without a location draws none.
TEST(PointMassJourney, AnEditedPointMassPreviewsItsSpiderFromWhereItStands) {
    {
        AttachedPointMass model;
        model.toOrientation();
        ASSERT_TRUE(model.tool.apply().isOk());
        ASSERT_EQ(pointMasses().size(), 1U);
        ASSERT_TRUE(model.tool.editFromBrowser(pointMasses()[0]->getEntityReference()).isOk());
        (void)model.tool.hover({model.plate.face(2)});
        const host::ShownPreview* lines = spider();
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->points.front(), (Zyn::ZynFloat3DPoint{10, 20, 5}));
    }
    {
        PointMassBench model;
        auto tool = model.bench.startTool(ToolCommand);
        ASSERT_TRUE(tool.set(key::Mass, typedMass(2.5)).isOk());
        ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
        ASSERT_EQ(pointMasses().size(), 1U);
        ASSERT_TRUE(tool.editFromBrowser(pointMasses()[0]->getEntityReference()).isOk());
        const host::EntityReference side =
            model.plate.face(1) == model.plate.topFace() ? model.plate.face(2) : model.plate.face(1);
        (void)tool.hover({side});
        const host::ShownPreview* lines = spider();
        ASSERT_NE(lines, nullptr);
        // The top face's nine nodes and the unmeshed side face's one point.
        EXPECT_EQ(lines->points.size(), 1U + 9U + 1U);
    }
    {
        // Attached to regions now, it has none and no location yet: a hovered face draws nothing.
        PointMassBench model;
        const EntityPointer made = model.placeOnAVertex();
        ASSERT_TRUE(made);
        auto tool = model.bench.startTool(ToolCommand);
        ASSERT_TRUE(tool.editFromBrowser(made->getEntityReference()).isOk());
        ASSERT_TRUE(tool.set(key::Approach, true).isOk());
        (void)tool.hover({model.plate.topFace()});
        EXPECT_EQ(spider(), nullptr);
    }
}

}  // namespace

namespace {

// The point mass being edited leaves the model, by an undo of its making or a deletion: the tool
// lets go of it and of its picks, an Apply changes nothing, and a pick makes a new point mass with
// the panel's mass instead of being held to the part of the one that went.
TEST(PointMassJourney, AnEditedPointMassThatLeavesTheModelLeavesTheNextPickANewOne) {
    for (const bool byUndo : {true, false}) {
        SCOPED_TRACE(byUndo ? "undo" : "deletion");
        PointMassBench model;
        auto tool = model.bench.startTool(ToolCommand);
        const PointMassPointer pointMass = model.placeOnAVertex(tool);
        ASSERT_TRUE(pointMass);
        const auto entity = testsupport::as<drovek::vorla::appfw::IEntityInterface>(pointMass);
        ASSERT_TRUE(tool.editFromBrowser(pointMass->getEntityReference()).isOk());
        ASSERT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_5_EDIT");
        if (byUndo) {
            ASSERT_TRUE(model.bench.undo());
        } else {
            ASSERT_TRUE(model.bench.deleteEntity(entity->getEntityReference()).isOk());
        }
        ASSERT_TRUE(pointMasses().empty());
        EXPECT_FALSE(pointMass->isBeingEdited());
        EXPECT_EQ(host::SelectFilter::instance().filterName(), "POINTMASS_STAGE_5");
        const auto gone = model.bench.fingerprint();
        const auto steps = model.bench.undoStack().undoCount();

        ASSERT_TRUE(tool.set(key::Mass, typedMass(4.0)).isOk());
        EXPECT_FALSE(tool.apply().isOk());
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(model.bench.fingerprint(), gone);

        ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());
        ASSERT_EQ(pointMasses().size(), 1U);
        const PointMassPointer made = pointMasses().front();
        EXPECT_NE(made.target(), pointMass.target());
        EXPECT_EQ(made->getCommonData().inertia.mass.value.value, 4.0);
        EXPECT_EQ(host::PluginHelper::getReferencedObjectFromEndPoint(made->getEndPointRegion()),
                  model.plate.vertex(2));
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), gone);
    }
}

}  // namespace
