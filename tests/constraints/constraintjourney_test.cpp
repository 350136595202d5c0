// The displacement-constraint tool in a workbench that has loaded the library: a pinned constraint
// on a picked face through the panel, the picks and the confirming clicks, with its undo and redo;
// a general one on faces of two instances; a remote point where the remote pick points, and what
// the pre-selection shows of it before an automatic Apply has run; an Apply before the picks are
// complete; the stage buttons taking picks back; the remote manipulator moving the remote point; the palette
// button released when the tool ends; a tool that resumes letting go of its panel data when it ends; the
// host's command refusing a bundle without the constraint's values, and one whose region lies on no instance.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/camera/virtualcamera.h"
#include "host/display/scene.h"
#include "host/gesture/gesturedelivery.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/support/handleevents.h"
#include "tests/support/plates.h"
#include "tests/support/previews.h"
#include "tests/support/texts.h"

namespace {

using testsupport::anchorsOf;
using testsupport::as;
using testsupport::drawnTriad;
using testsupport::entitiesOf;
using testsupport::text;
using testsupport::textsOf;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::constraint;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

constexpr const char* ToolCommand = "DisplacementConstraintGestureCmd";

constexpr const char* RegionFilter = "DisplacementConstraint.Select.Region";

std::string filterName() {
    return host::SelectFilter::instance().filterName();
}

// The tool selects the regions it holds once they are picked, and nothing while it waits for them.
std::size_t selectedCount() {
    return host::SelectionState::instance().selection().size();
}

using testsupport::manipulatorNamed;

// The two stage buttons of a remote constraint.
constexpr std::int32_t RegionsButton = 0;
constexpr std::int32_t RemoteButton = 1;

// The tool started in manual mode with a kind and a name typed into its panel.
host::ToolDriver startManual(host::Workbench& bench, const char* kind, const char* name) {
    auto tool = bench.startTool(ToolCommand);
    EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(key::Kind, kind).isOk());
    EXPECT_TRUE(tool.set(key::Name, name).isOk());
    return tool;
}

TEST(ConstraintJourney, PinnedOnAPickedFaceIsMadeAndUndone) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    auto tool = startManual(bench, "pinned", "Pin1");
    EXPECT_EQ(filterName(), RegionFilter);
    // The tool picks nothing until its first stage sets the region filter.
    const auto& filters = host::SelectFilter::instance().history();
    const auto started = std::find(filters.begin(), filters.end(), "DisplacementConstraint.Initialize");
    ASSERT_NE(started, filters.end());
    EXPECT_NE(std::find(started, filters.end(), RegionFilter), filters.end());

    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    EXPECT_EQ(selectedCount(), 1U);
    EXPECT_EQ(manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Region"), nullptr);
    ASSERT_TRUE(tool.confirm().isOk());
    const host::UTMHelper* manipulator =
        manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Region");
    ASSERT_NE(manipulator, nullptr);
    EXPECT_TRUE(manipulator->isVisible());

    ASSERT_TRUE(tool.confirm().isOk());
    const auto fixedConstraints = entitiesOf(host::entitytype::FixedConstraint);
    ASSERT_EQ(fixedConstraints.size(), 1U);
    EXPECT_EQ(utf8(fixedConstraints[0]->getName()), "Pin1_definition");
    const auto fixed = as<Zyn::EOM::IEOMFixedConstraintInterface>(fixedConstraints[0]);
    EXPECT_EQ(fixed->getType(), static_cast<std::int32_t>(host::ConstraintKind::Pinned));
    EXPECT_EQ(fixed->getDofCode(), 123);
    EXPECT_NE(fixed->getAttributeId(), 0U);

    const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(utf8(events[0]->getName()), "Pin1");
    const EntityPointer group = host::DisplayNodeManager::instance().getConstraintGroup(false, false);
    ASSERT_TRUE(events[0]->getParent());
    EXPECT_EQ(events[0]->getParent()->getEntityReference(), group->getEntityReference());
    const auto applications = entitiesOf(host::entitytype::FCApply);
    ASSERT_EQ(applications.size(), 1U);
    const auto application = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(applications[0]);
    EXPECT_EQ(application->getApplicationRegions().size(), 1U);
    EXPECT_EQ(application->getEvents().size(), 1U);
    EXPECT_TRUE(application->getConstraint()->isSame(as<Zyn::EOM::IEOMObjectInterface>(fixedConstraints[0])));

    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(bench.undoStack().undoLabel(), host::LocalStr("CMD_CREATE_DISPLACEMENT_CONSTRAINT").getUStr());
    ASSERT_FALSE(bench.messages().empty());
    const auto& last = bench.messages().back();
    EXPECT_EQ(last.key, "MSG_CREATED_1_DISPLACEMENT_CONSTRAINT");
    ASSERT_EQ(last.arguments.size(), 1U);
    EXPECT_EQ(utf8(last.arguments[0]), "Pin1");
    EXPECT_EQ(last.severity, host::Severity::Info);
    // Picking starts again, with nothing held and the manipulator gone.
    EXPECT_EQ(filterName(), RegionFilter);
    EXPECT_EQ(selectedCount(), 0U);
    EXPECT_EQ(manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Region"), nullptr);

    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(entitiesOf(host::entitytype::ModelConstraintEvent).empty());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// The manipulator that orients a constraint stands where its glyph does on the regions: at the
// region point nearest their middle, not at the first region. It takes no picked piece for its own.
TEST(ConstraintJourney, TheOrientationManipulatorStandsWhereTheGlyphDoes) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "pinned", "Three");
    // A corner, the top face and the corner opposite: the face's middle lies nearest their middle.
    host::EntityReferenceSequence regions;
    regions.push_back(plate.vertex(1));
    regions.push_back(plate.topFace());
    const auto corner = host::GeometryHelp::getLocation(plate.vertex(1)).value_or(Zyn::ZynDouble3DPoint{});
    constexpr std::uint32_t PlateVertices = 8;
    for (std::uint32_t index = 0; index < PlateVertices; ++index) {
        const auto at = host::GeometryHelp::getLocation(plate.vertex(index));
        if (at && std::abs(at->x - corner.x) > 99.0 && std::abs(at->y - corner.y) > 49.0 &&
            at->z == corner.z) {
            regions.push_back(plate.vertex(index));
            break;
        }
    }
    ASSERT_TRUE(tool.pick(regions).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const host::UTMHelper* manipulator =
        manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Region");
    ASSERT_NE(manipulator, nullptr);
    const auto points = host::RegionHelper::getRegionPoints(regions);
    ASSERT_EQ(points.size(), 3U);
    const Zyn::ZynDouble3DPoint expected = host::RegionHelper::getNearestPoint(points);
    ASSERT_NE(expected.array(), points[0].array());
    EXPECT_EQ(manipulator->getPosition().getLocation().array(), expected.array());
    const auto glyph = anchorsOf(u"MainGraph");
    ASSERT_EQ(glyph.size(), 3U);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(glyph[axis], expected.array()[axis], 1e-4) << axis;
    }
    // The manipulator turns the constraint's frame and never a piece of the model: a face the
    // pointer rests on and a vertex picked while it stands stay unlit, and it stays where it was.
    (void)tool.hover({plate.topFace()});
    ASSERT_TRUE(tool.pick(plate.vertex(0)).isOk());
    EXPECT_TRUE(manipulator->litTargets().empty());
    EXPECT_EQ(manipulator->getPosition().getLocation().array(), expected.array());
}

TEST(ConstraintJourney, GeneralOnTwoInstancesWritesItsCodeAndOneApplicationEach) {
    host::Workbench bench;
    const auto first = bench.addPlate("First", {100.0, 50.0, 2.0});
    const auto second = bench.addPlate("Second", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "general", "G1");
    ASSERT_TRUE(tool.set(key::Dofs[1], true).isOk());
    ASSERT_TRUE(tool.set(key::Dofs[3], true).isOk());

    host::EntityReferenceSequence faces;
    faces.push_back(second.topFace());
    faces.push_back(first.topFace());
    ASSERT_TRUE(tool.pick(faces).isOk());
    EXPECT_EQ(selectedCount(), 2U);
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const auto fixedConstraints = entitiesOf(host::entitytype::FixedConstraint);
    ASSERT_EQ(fixedConstraints.size(), 1U);
    const auto fixed = as<Zyn::EOM::IEOMFixedConstraintInterface>(fixedConstraints[0]);
    EXPECT_EQ(fixed->getType(), static_cast<std::int32_t>(host::ConstraintKind::General));
    EXPECT_EQ(fixed->getDofCode(), 24);
    const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(events[0]);
    const auto applied = event->getAppliedConstraints();
    ASSERT_EQ(applied.size(), 2U);
    // The applications follow the instances' order, whatever the order of the picks.
    const auto firstApplication = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(applied[0]);
    const auto secondApplication = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(applied[1]);
    EXPECT_EQ(host::modelObjectOf(firstApplication->getInstance()), bench.model().find(first.instanceId));
    EXPECT_EQ(host::modelObjectOf(secondApplication->getInstance()), bench.model().find(second.instanceId));
}

TEST(ConstraintJourney, AnApplyBeforeThePicksAreCompleteChangesNothing) {
    struct Case {
        const char* what;
        bool remote;
        const char* filter;
    };
    // Nothing picked; and through a remote point, a face picked but no remote point.
    for (const Case& incomplete : {Case{"direct", false, RegionFilter}, Case{"remote", true, RegionFilter}}) {
        SCOPED_TRACE(incomplete.what);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = startManual(bench, "pinned", "Pin1");
        if (incomplete.remote) {
            ASSERT_TRUE(tool.set(key::Approach, true).isOk());
            ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
        }
        const std::string before = bench.fingerprint();
        const std::size_t steps = bench.undoStack().undoCount();

        EXPECT_FALSE(tool.apply().isOk());
        const auto& last = bench.messages().back();
        EXPECT_EQ(last.key, "MSG_CREATING_1_DISPLACEMENT_CONSTRAINT_FAILED");
        ASSERT_EQ(last.arguments.size(), 2U);
        EXPECT_EQ(utf8(last.arguments[0]), "Pin1");
        EXPECT_EQ(last.arguments[1],
                  host::LocalStr("MSG_DISPLACEMENT_CONSTRAINT_FAIL_PARAME_NOT_READY").getUStr());
        EXPECT_EQ(last.severity, host::Severity::Error);
        EXPECT_EQ(filterName(), incomplete.filter);
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
    }
}

// The panel tells the user when the tool changes between applying at once and on request, and
// shows the cursor of the constraint's kind.
TEST(ConstraintJourney, ThePanelsModeAndKindShowAtTheMouse) {
    host::Workbench bench;
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_MANUAL");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    ASSERT_TRUE(tool.set(key::AutoApplied, true).isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_DISPLACEMENT_CONSTRAINT_CHANGE_TO_AUTO");
    for (const auto& [kind, cursor] : {std::pair{"pinned", "spherical.cur"},
                                       {"cylindrical", "general.cur"},
                                       {"axial", "translational.cur"},
                                       {"clamped", "fixed.cur"}}) {
        ASSERT_TRUE(tool.set(key::Kind, kind).isOk());
        EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), cursor) << kind;
    }
}

// The glyph of the kind shows where the constraint goes: on what lies under the mouse, then on the
// picked face; a general constraint shows the components it holds; the glyph goes with the tool.
// The component glyph of a general constraint shows which degrees of freedom the panel's switches
// hold, TransX first; with every switch off it holds none.
TEST(ConstraintJourney, TheComponentGlyphShowsTheSwitchedDegreesOfFreedom) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "general", "G1");
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    // Each component is one piece; a free one is numbered past the six held ones of its part.
    constexpr std::int64_t PiecesPerPart = 12;
    constexpr std::int64_t Components = 6;
    const auto held = [] {
        std::vector<std::int64_t> out;
        if (const auto* drawn = host::Scene::instance().find(u"Component")) {
            for (const auto& piece : drawn->pieces) {
                const std::int64_t slot = piece.entity.objectId() % PiecesPerPart;
                if (slot < Components) {
                    out.push_back(slot + 1);
                }
            }
        }
        return out;
    };
    ASSERT_TRUE(tool.set(key::Dofs[1], true).isOk());
    ASSERT_TRUE(tool.set(key::Dofs[3], true).isOk());
    EXPECT_EQ(held(), (std::vector<std::int64_t>{2, 4}));
    ASSERT_TRUE(tool.set(key::Dofs[1], false).isOk());
    ASSERT_TRUE(tool.set(key::Dofs[3], false).isOk());
    EXPECT_TRUE(held().empty());
}

TEST(ConstraintJourney, TheGlyphFollowsTheMouseAndSitsOnThePickedFace) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "pinned", "Pin1");
    const std::vector<float> topMiddle{50.0F, 25.0F, 2.0F};
    ASSERT_TRUE(tool.hover({plate.topFace()}).isOk());
    EXPECT_EQ(anchorsOf(u"MainGraph"), topMiddle);
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    EXPECT_EQ(anchorsOf(u"MainGraph"), topMiddle);
    ASSERT_TRUE(tool.set(key::Kind, "general").isOk());
    ASSERT_TRUE(tool.set(key::Dofs[0], true).isOk());
    EXPECT_EQ(anchorsOf(u"Component"), topMiddle);
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_EQ(host::Scene::instance().find(u"MainGraph"), nullptr);
}

// Pointing at a handle moves the glyph while the regions are being picked; the end of a drag is
// left to the view while no manipulator is shown; once one is, the glyph stays on the picked face
// and a pick goes to the manipulator, which takes no piece for its target.
TEST(ConstraintJourney, HandleEventsMoveTheGlyphOrGoToTheManipulatorAsTheStageSays) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "pinned", "Pin1");
    const auto pointAt = [&](host::ViewPoint pixel) {
        auto event = host::GestureDelivery::makeEvent(host::GestureEventType::HandlePick);
        event.x = pixel.x;
        event.y = pixel.y;
        return tool.send(event);
    };
    const auto endDrag = [&] {
        return tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::ManipulatorEnd,
                                                          host::GestureKind::Primary));
    };
    const host::ViewPoint pointer{40, 30};
    ASSERT_TRUE(pointAt(pointer).isOk());
    const Zyn::ZynFloat3DPoint mouse = host::PluginMath::mousePoint(pointer.x, pointer.y);
    const auto followed = anchorsOf(u"MainGraph");
    ASSERT_EQ(followed.size(), 3U);
    EXPECT_NEAR(followed[0], mouse.x, 1e-4);
    EXPECT_NEAR(followed[1], mouse.y, 1e-4);
    EXPECT_NEAR(followed[2], mouse.z, 1e-4);
    EXPECT_FALSE(endDrag().isOk());

    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const host::UTMHelper* manipulator =
        manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Region");
    ASSERT_NE(manipulator, nullptr);
    const std::vector<float> topMiddle{50.0F, 25.0F, 2.0F};
    EXPECT_EQ(anchorsOf(u"MainGraph"), topMiddle);
    ASSERT_TRUE(pointAt(pointer).isOk());
    EXPECT_EQ(anchorsOf(u"MainGraph"), topMiddle);
    // A pick while the manipulator turns the constraint is the manipulator's, which moves no piece
    // of the model: the face is not taken as its target.
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    EXPECT_TRUE(manipulator->targets().empty());
    EXPECT_EQ(anchorsOf(u"MainGraph"), topMiddle);
}

// A pinned constraint picked on a side face takes its angles from the frame the face snaps it to:
// its z axis along the face's normal; resting over the face shows that frame before the pick.
TEST(ConstraintJourney, APinnedConstraintOnASideFaceSnapsItsAnglesToTheFace) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    host::EntityReference side;
    Zyn::ZynDouble3DPoint normal{};
    for (std::uint32_t index = 0; index < 6; ++index) {
        const auto found = host::GeomTopo(plate.face(index)).getNormal();
        if (found && std::abs(found->z) < 0.5) {
            side = plate.face(index);
            normal = *found;
            break;
        }
    }
    auto tool = startManual(bench, "pinned", "Side");
    // Resting over the face before it is picked shows the frame the constraint would snap to.
    ASSERT_TRUE(tool.hover({side}).isOk());
    const auto shown = drawnTriad();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_NEAR(shown[2].x, normal.x, 1e-5);
    EXPECT_NEAR(shown[2].y, normal.y, 1e-5);
    EXPECT_NEAR(shown[2].z, normal.z, 1e-5);
    ASSERT_TRUE(tool.pick(side).isOk());
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    Zyn::ZynSmartPointer<modeling::IDisplacementConstraintDataInterface> data;
    data.narrowFrom(registry->getFeatureDataService(ToolCommand).target(), false);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->getBeta().isSet);
    const host::UTMPosition frame(data->getAlpha().value.value, data->getBeta().value.value,
                                  data->getGamma().value.value);
    const auto z = frame.getAxialZ();
    EXPECT_NEAR(z.x, normal.x, 1e-9);
    EXPECT_NEAR(z.y, normal.y, 1e-9);
    EXPECT_NEAR(z.z, normal.z, 1e-9);
}

// A general constraint through a remote point, its region the plate's top face, awaiting the point.
host::ToolDriver awaitingRemotePoint(host::Workbench& bench, const host::BenchPart& plate) {
    auto tool = startManual(bench, "general", "Remote1");
    EXPECT_TRUE(tool.set(key::Approach, true).isOk());
    EXPECT_TRUE(tool.pick(plate.topFace()).isOk());
    EXPECT_TRUE(tool.confirm().isOk());
    return tool;
}

// The remote point lies where the user points: on a picked face under the mouse, or at a picked
// vertex; either way the constraint is then made through it.
TEST(ConstraintJourney, TheRemotePointLiesWhereTheRemotePickPoints) {
    struct Case {
        const char* what;
        bool onVertex;
    };
    for (const Case& remote : {Case{"face", false}, Case{"vertex", true}}) {
        SCOPED_TRACE(remote.what);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = awaitingRemotePoint(bench, plate);
        ASSERT_EQ(filterName(), "DisplacementConstraint.Select.Remote");

        std::vector<float> expected;
        if (remote.onVertex) {
            const auto at = host::GeometryHelp::getLocation(plate.vertex(1));
            ASSERT_TRUE(at);
            expected = {static_cast<float>(at->x), static_cast<float>(at->y), static_cast<float>(at->z)};
            ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
        } else {
            const auto pixel = host::VirtualCamera::toScreen({20.0, 10.0, 2.0});
            expected = {20.0F, 10.0F, 2.0F};
            ASSERT_TRUE(
                tool.pick(plate.topFace(), {static_cast<int>(pixel[0]), static_cast<int>(pixel[1])}).isOk());
        }
        ASSERT_NE(manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Remote.Transform"), nullptr);
        // The glyph's frame sits on the remote point; a face point is known to within a pixel.
        const auto anchors = anchorsOf(u"XYZGraph");
        const double pixelWidth = remote.onVertex ? 1e-6 : 0.5;
        ASSERT_EQ(anchors.size(), 3U);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(anchors[axis], expected[axis], pixelWidth) << axis;
        }
        ASSERT_TRUE(tool.apply().isOk());
        EXPECT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 1U);
    }
}

// A mesh node picked as the region and again as the remote point stays the region: the constraint
// acts on that node through a remote point at it. A vertex picked so is the point alone, and with
// no other region nothing is made.
TEST(ConstraintJourney, ANodePickedAsRegionAndAsRemotePointStaysTheRegion) {
    struct Case {
        const char* what;
        bool onNode;
        std::size_t made;
    };
    for (const Case& c : {Case{"connected node", true, 1}, Case{"vertex", false, 0}}) {
        SCOPED_TRACE(c.what);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        const host::MeshBodyObject* mesh = bench.meshQuads(plate, testsupport::topFaceIndex(plate), 2, 2);
        const host::EntityReference pick =
            c.onNode ? host::nodeReference(mesh->id(), mesh->mesh()->nodeId(0)) : plate.vertex(1);
        auto tool = startManual(bench, "pinned", "OnNode");
        ASSERT_TRUE(tool.set(key::Approach, true).isOk());
        ASSERT_TRUE(tool.pick(pick).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        ASSERT_EQ(filterName(), "DisplacementConstraint.Select.Remote");
        ASSERT_TRUE(tool.pick(pick).isOk());
        (void)tool.apply();
        const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
        ASSERT_EQ(events.size(), c.made);
        if (c.made == 0) {
            EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
            continue;
        }
        const auto applications = entitiesOf(host::entitytype::FCApply);
        ASSERT_EQ(applications.size(), 1U);
        const auto regions = host::PluginHelper::getReferencedObjectFromAttachmentRegion(
            as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(applications[0])->getApplicationRegions());
        ASSERT_EQ(regions.size(), 1U);
        EXPECT_EQ(regions[0], pick);
        EXPECT_TRUE(as<Zyn::EOM::IEOMModelConstraintEventInterface>(events[0])->getRegion());
    }
}

// While the remote point is awaited its glyph follows the mouse; a move with a button held over a
// face puts it on the face, under the mouse.
TEST(ConstraintJourney, TheAwaitedRemotePointsGlyphFollowsTheMouseOrTheFaceUnderIt) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = awaitingRemotePoint(bench, plate);
    const auto move = [&](host::GestureKind kind, host::ViewPoint pixel,
                          const host::EntityReferenceSequence& under) {
        auto event = host::GestureDelivery::makeEvent(host::GestureEventType::MouseMove, kind, under);
        event.x = pixel.x;
        event.y = pixel.y;
        return tool.send(event);
    };
    const auto expectGlyphAt = [](const std::array<double, 3>& expected, double tolerance) {
        const auto anchors = anchorsOf(u"XYZGraph");
        ASSERT_EQ(anchors.size(), 3U);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(anchors[axis], expected[axis], tolerance) << axis;
        }
    };
    const host::ViewPoint beside{40, 30};
    ASSERT_TRUE(move(host::GestureKind::NoButton, beside, {}).isOk());
    const Zyn::ZynFloat3DPoint mouse = host::PluginMath::mousePoint(beside.x, beside.y);
    expectGlyphAt({mouse.x, mouse.y, mouse.z}, 1e-4);

    const auto pixel = host::VirtualCamera::toScreen({20.0, 10.0, 2.0});
    const host::ViewPoint onFace{static_cast<int>(pixel[0]), static_cast<int>(pixel[1])};
    ASSERT_TRUE(move(host::GestureKind::Primary, onFace, {plate.topFace()}).isOk());
    // A face point is known to within a pixel.
    expectGlyphAt({20.0, 10.0, 2.0}, 0.5);
}

// With the remote point placed, picking another vertex moves the point, its glyph and the
// manipulator there, and the constraint is made through the new one.
TEST(ConstraintJourney, APickWithTheRemotePointPlacedMovesItThere) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = awaitingRemotePoint(bench, plate);
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    const host::UTMHelper* manipulator =
        manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Remote.Transform");
    ASSERT_NE(manipulator, nullptr);

    ASSERT_TRUE(tool.pick(plate.vertex(2)).isOk());
    const auto found = host::GeometryHelp::getLocation(plate.vertex(2));
    ASSERT_TRUE(found.has_value());
    const Zyn::ZynDouble3DPoint vertex = found.value_or(Zyn::ZynDouble3DPoint{});
    const Zyn::ZynDouble3DPoint placed = manipulator->getPosition().getLocation();
    const auto anchors = anchorsOf(u"XYZGraph");
    ASSERT_EQ(anchors.size(), 3U);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(placed.array()[axis], vertex.array()[axis], 1e-9) << axis;
        EXPECT_NEAR(anchors[axis], vertex.array()[axis], 1e-4) << axis;
    }
    EXPECT_TRUE(manipulator->isVisible());
    ASSERT_TRUE(tool.apply().isOk());
    const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(events.size(), 1U);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(
        as<Zyn::EOM::IEOMModelConstraintEventInterface>(events[0])->getRegion());
    ASSERT_TRUE(point);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(point->getLocation().array()[axis], vertex.array()[axis], 1e-9) << axis;
    }
}

// The colour of the spider's legs as the view draws them, 0xRRGGBB; none when no spider is drawn.
std::optional<std::uint32_t> spiderColour() {
    const auto* spider = host::Scene::instance().find(u"Spider");
    if (spider == nullptr || spider->pieces.empty()) {
        return std::nullopt;
    }
    const auto& rgb = spider->pieces[0].lineStyle.color;
    constexpr int ByteBits = 8;
    return (std::uint32_t{rgb[0]} << (2 * ByteBits)) | (std::uint32_t{rgb[1]} << ByteBits) | rgb[2];
}

// A tool that applies by itself holds the remote point it was given until its queued Apply runs;
// what lies under the mouse meanwhile shows where the point stands: a vertex other than the picked
// one carries the glyph, the picked vertex itself leaves the glyph without an anchor, and nothing
// under the mouse puts the glyph, placed, back at a point picked on a face.
TEST(ConstraintJourney, ThePreselectionBeforeAnAutomaticApplyShowsTheRemotePoint) {
    constexpr std::uint32_t Provisional = 0xFFFFFF;
    constexpr std::uint32_t Placed = 0xFF00FF;
    struct Case {
        const char* what;
        bool onVertex;      // the remote point picked on vertex 1, else on the top face
        int hoveredVertex;  // 0: nothing under the mouse
        std::uint32_t colour;
    };
    for (const Case& c :
         {Case{"the picked vertex", true, 1, Provisional}, Case{"another vertex", true, 2, Provisional},
          Case{"nothing, a point on a face", false, 0, Placed}}) {
        SCOPED_TRACE(c.what);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(ToolCommand);
        ASSERT_TRUE(tool.set(key::AutoApplied, true).isOk());
        ASSERT_TRUE(tool.set(key::Kind, "general").isOk());
        ASSERT_TRUE(tool.set(key::Approach, true).isOk());
        ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
        ASSERT_EQ(filterName(), "DisplacementConstraint.Select.Remote");

        const Zyn::ZynDouble3DPoint facePoint{20.0, 10.0, 2.0};
        const auto facePixel = host::VirtualCamera::toScreen({facePoint.x, facePoint.y, facePoint.z});
        const host::ViewPoint onFace{static_cast<int>(facePixel[0]), static_cast<int>(facePixel[1])};
        const host::ViewPoint beside{40, 30};
        host::EntityReferenceSequence under;
        if (c.hoveredVertex != 0) {
            under.push_back(plate.vertex(c.hoveredVertex));
        }
        std::vector<float> anchors;
        std::optional<std::uint32_t> colour;
        // The pick, the mouse moving on and the pre-selection all reach the tool before the
        // queued Apply runs at the end of the action.
        bench.act([&] {
            auto& delivery = host::GestureDelivery::instance();
            const auto send = [&](host::GestureEventType type, host::GestureKind kind,
                                  const host::EntityReferenceSequence& entities, host::ViewPoint pixel) {
                auto event = host::GestureDelivery::makeEvent(type, kind, entities);
                event.x = pixel.x;
                event.y = pixel.y;
                EXPECT_TRUE(delivery.deliver(event).isOk());
            };
            const host::EntityReference remotePick = c.onVertex ? plate.vertex(1) : plate.topFace();
            send(host::GestureEventType::Pick, host::GestureKind::Primary, {remotePick}, onFace);
            send(host::GestureEventType::MouseMove, host::GestureKind::NoButton, under, beside);
            send(host::GestureEventType::PreSelection, host::GestureKind::NoButton, under, beside);
            (void)host::Scene::instance().draw();
            anchors = anchorsOf(u"XYZGraph");
            colour = spiderColour();
        });
        EXPECT_EQ(colour, c.colour);
        if (c.hoveredVertex == 1) {
            EXPECT_TRUE(anchors.empty());
            continue;
        }
        Zyn::ZynDouble3DPoint expected = facePoint;
        // A face point is known to within a pixel.
        double tolerance = 0.5;
        if (c.hoveredVertex != 0) {
            const auto vertex = host::GeometryHelp::getLocation(plate.vertex(c.hoveredVertex));
            ASSERT_TRUE(vertex.has_value());
            expected = vertex.value_or(Zyn::ZynDouble3DPoint{});
            tolerance = 1e-4;
        }
        ASSERT_EQ(anchors.size(), 3U);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(anchors[axis], expected.array()[axis], tolerance) << axis;
        }
    }
}

Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons() {
    return testsupport::featureServiceAs<modeling::IW2StageButtonInterface>(ToolCommand);
}

bool coordInputShown() {
    return host::GuiExecutive::instance().isCoordInputPanelShown("DisplacementConstraint");
}

// A click on nothing while the remote point is awaited.
Zyn::ZynResult_22_3 clickOnNothing(host::ToolDriver& tool) {
    host::GestureEventParameter click;
    click.eventType = static_cast<std::int32_t>(host::GestureEventType::SelectionChanged);
    return tool.send(click);
}

// A remote constraint has two stages, each button taking back what it holds: the remote point
// first, then the regions; a click on nothing while the remote point is awaited switches the panel
// for typing it. A direct constraint has one stage, whose button starts the picking again.
TEST(ConstraintJourney, EachStageButtonTakesBackWhatItsStageHolds) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "pinned", "Pin1");
    const auto buttons = stageButtons();
    ASSERT_TRUE(buttons);

    EXPECT_FALSE(buttons->isTwoStage());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(clickOnNothing(tool).isOk());
    EXPECT_FALSE(coordInputShown());
    bench.act([&] { buttons->onStageButtonReset(RegionsButton); });
    EXPECT_FALSE(buttons->isStagePopulated(RegionsButton));
    EXPECT_EQ(selectedCount(), 0U);
    EXPECT_EQ(filterName(), RegionFilter);

    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    EXPECT_TRUE(buttons->isTwoStage());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_EQ(buttons->getCurrentStage(), RemoteButton);
    ASSERT_TRUE(clickOnNothing(tool).isOk());
    EXPECT_TRUE(coordInputShown());
    ASSERT_TRUE(clickOnNothing(tool).isOk());
    EXPECT_FALSE(coordInputShown());

    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_TRUE(buttons->isStagePopulated(RemoteButton));
    ASSERT_NE(manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Remote.Transform"), nullptr);
    bench.act([&] { buttons->onStageButtonReset(RemoteButton); });
    EXPECT_FALSE(buttons->isStagePopulated(RemoteButton));
    EXPECT_EQ(manipulatorNamed("Drovek.Vorla.Modeling.DisplacementConstraint.Remote.Transform"), nullptr);
    EXPECT_EQ(filterName(), "DisplacementConstraint.Select.Remote");

    // Still waiting for the remote point, the regions go and the stage stays.
    bench.act([&] { buttons->onStageButtonReset(RegionsButton); });
    EXPECT_FALSE(buttons->isStagePopulated(RegionsButton));
    EXPECT_EQ(buttons->getCurrentStage(), RemoteButton);
    const std::string before = bench.fingerprint();
    EXPECT_FALSE(tool.apply().isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_CREATING_1_DISPLACEMENT_CONSTRAINT_FAILED");
    EXPECT_EQ(bench.fingerprint(), before);
}

// What the panel reads of the stage buttons while a remote constraint goes through its stages: the
// buttons' texts, which of them are enabled, and the tip colour that marks a populated button other
// than the active one.
TEST(ConstraintJourney, TheStageButtonsTellTheirTextsTheirStatesAndTheirTipColours) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "pinned", "Pin1");
    const auto buttons = stageButtons();
    ASSERT_TRUE(buttons);
    constexpr std::int32_t NoButton = 2;
    const std::string regionTip = "#FF00FF00";
    const std::string remoteTip = "#FFFF60B0";

    Zyn::ZynSequence<std::string> names{"stale"};
    Zyn::ZynSequence<std::string> tooltips{"stale"};
    buttons->getStageMessages(names);
    EXPECT_TRUE(names.empty());
    buttons->getStageTooltips(tooltips);
    EXPECT_EQ(textsOf(tooltips),
              (std::vector<std::string>{text("ToolTip_ConstraintApproachs_StageButton_Stage0"),
                                        text("ToolTip_ConstraintApproachs_StageButton_Stage1")}));
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    buttons->getStageMessages(names);
    EXPECT_EQ(textsOf(names), (std::vector<std::string>{text("CONSTRAINT_CREATION_STAGE_1_MSG"),
                                                        text("CONSTRAINT_CREATION_STAGE_2_MSG")}));

    struct Expected {
        const char* when;
        std::int32_t active;
        bool remoteEnabled;
        std::string regionColour;
        std::string remoteColour;
    };
    const auto expect = [&](const Expected& e) {
        SCOPED_TRACE(e.when);
        EXPECT_EQ(buttons->getCurrentStage(), e.active);
        EXPECT_TRUE(buttons->isStageEnabled(RegionsButton));
        EXPECT_EQ(buttons->isStageEnabled(RemoteButton), e.remoteEnabled);
        EXPECT_FALSE(buttons->isStageEnabled(NoButton));
        EXPECT_EQ(buttons->getStageTipColor(RegionsButton), e.regionColour);
        EXPECT_EQ(buttons->getStageTipColor(RemoteButton), e.remoteColour);
        EXPECT_EQ(buttons->getStageTipColor(NoButton), "");
    };
    expect({"nothing picked", RegionsButton, true, "", ""});
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    expect({"regions picked, their button active", RegionsButton, true, "", ""});
    ASSERT_TRUE(tool.confirm().isOk());
    expect({"awaiting the remote point", RemoteButton, true, regionTip, ""});
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    expect({"remote point placed", RemoteButton, true, regionTip, ""});
    bench.act([&] { buttons->stageButtonPressed(RegionsButton); });
    expect({"back to the regions", RegionsButton, true, "", remoteTip});
}

// Dragging the remote point's manipulator moves the remote point off the vertex it was picked on:
// the glyph follows, the vertex is no longer what the point stands on, and the mouse tells the
// user what the remote stage awaits.
TEST(ConstraintJourney, DraggingTheRemoteManipulatorMovesTheRemotePoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "general", "Remote1");
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "51002");
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "51004");
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    const auto buttons = stageButtons();
    ASSERT_TRUE(buttons);
    const auto found = host::GeometryHelp::getLocation(plate.vertex(1));
    ASSERT_TRUE(found.has_value());
    const Zyn::ZynDouble3DPoint vertex = found.value_or(Zyn::ZynDouble3DPoint{});

    const auto at = host::VirtualCamera::toScreen(vertex.array());
    const host::ViewPoint from{static_cast<int>(at[0]), static_cast<int>(at[1])};
    (void)tool.drag(from, {from.x + 40, from.y - 30}, 2);
    const auto anchors = anchorsOf(u"XYZGraph");
    ASSERT_EQ(anchors.size(), 3U);
    const double moved =
        std::abs(anchors[0] - vertex.x) + std::abs(anchors[1] - vertex.y) + std::abs(anchors[2] - vertex.z);
    EXPECT_GT(moved, 1.0);
    EXPECT_TRUE(buttons->isStagePopulated(1));
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 1U);
}

// The number of references an object of the component holds on itself.
int referencesOf(const Zyn::ZynIService& service) {
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceAccess> access;
    access.narrowFrom(service.target(), false);
    constexpr int MostReferences = 1000;
    for (int count = 0; access && count < MostReferences; ++count) {
        if (access->compareReferenceCount(count) == 0) {
            return count;
        }
    }
    return -1;
}

// What a region pick leads to: a tool that applies by itself makes the constraint at once, or goes
// on to the remote point; one that applies on request waits for the confirming click.
TEST(ConstraintJourney, ARegionPickAppliesOrGoesOnAsTheModeSays) {
    struct Case {
        const char* what;
        bool automatic;
        bool remote;
        std::size_t made;
        const char* filter;
    };
    const char* remoteFilter = "DisplacementConstraint.Select.Remote";
    for (const Case& c : {Case{"auto, direct", true, false, 1, RegionFilter},
                          Case{"auto, remote", true, true, 0, remoteFilter},
                          Case{"on request, direct", false, false, 0, RegionFilter},
                          Case{"on request, remote", false, true, 0, RegionFilter}}) {
        SCOPED_TRACE(c.what);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = startManual(bench, "pinned", "Pin1");
        ASSERT_TRUE(tool.set(key::Approach, c.remote).isOk());
        ASSERT_TRUE(tool.set(key::AutoApplied, c.automatic).isOk());
        ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
        EXPECT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), c.made);
        EXPECT_EQ(filterName(), c.filter);
    }
}

// The palette's button that started the tool pops up again when the tool ends.
TEST(ConstraintJourney, EndingTheToolReleasesItsPaletteButtonAndThePickMode) {
    host::Workbench bench;
    auto* palette = host::IPMAccessManager::instance().getPresentationModel(host::panelkey::labc::Palette);
    palette->setValue(host::panelkey::labc::DisplacementConstraint, Zyn::ZynAny_22_3(true));
    auto tool = startManual(bench, "pinned", "Pin1");
    bool pressed = false;
    ASSERT_TRUE(palette->getValue(host::panelkey::labc::DisplacementConstraint) >>= pressed);
    EXPECT_TRUE(pressed);
    ASSERT_EQ(host::SelectFilter::instance().changeMode(), host::SelectionChangeMode::Toggle);
    ASSERT_TRUE(tool.terminate().isOk());
    ASSERT_TRUE(palette->getValue(host::panelkey::labc::DisplacementConstraint) >>= pressed);
    EXPECT_FALSE(pressed);
    // The view picks as it does with no tool: every entity a pick names, replacing the selection.
    EXPECT_FALSE(host::SelectFilter::instance().isSingle());
    EXPECT_EQ(host::SelectFilter::instance().changeMode(), host::SelectionChangeMode::Replace);
}

// Another tool runs meanwhile and this one starts again where it was; once it ends, its panel data
// is held by no more than it was before the tool first started, so that the component can let it go.
TEST(ConstraintJourney, AToolThatResumesLetsGoOfItsPanelDataWhenItEnds) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    ASSERT_TRUE(registry);
    const Zyn::ZynIService data = registry->getFeatureDataService(ToolCommand);
    const int idle = referencesOf(data);
    ASSERT_GT(idle, 0);

    auto tool = startManual(bench, "pinned", "Pin1");
    for (int round = 0; round < 2; ++round) {
        // The tool keeps no work of its own to put aside while another runs.
        (void)tool.suspend();
        ASSERT_TRUE(tool.resume().isOk());
    }
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::ModelConstraintEvent).size(), 1U);
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_EQ(referencesOf(data), idle);
}

TEST(ConstraintJourney, TheHostRefusesABundleWithoutTheConstraintsValues) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    (void)plate;
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch bundle;
        bundle.setValue("type", std::string("pinned"));
        result = host::CmdInvoker("CreateDisplacementConstraintCmd2", host::plugins::ModelingPlugin)
                     .invoke(bundle);
    });
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

// A bundle whose region lies on no instance makes no constraint: the command fails, nothing is
// stacked, and the running tool tells the user that no region could be made.
TEST(ConstraintJourney, ARegionOnNoInstanceMakesNoConstraint) {
    namespace bundlekey = drovek::vorla::plugin::modeling::constraintbundle;
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = startManual(bench, "pinned", "Lost");
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    constexpr std::int64_t NoObject = 999999;
    host::EntityReferenceSequence nowhere;
    nowhere.push_back(host::EntityReference(plate.topFace().typeId(), NoObject, plate.topFace().subId()));
    drovek::vorla::plugin::modeling::ConstraintParam values;
    values.name = "Lost";
    const drovek::vorla::plugin::modeling::RegionParam regions{host::EntConvert::toEntRefList(nowhere)};
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch bundle;
        bundle.setValue(bundlekey::Type, std::string("pinned"));
        bundle.setValue(bundlekey::Values, values);
        bundle.setValue(bundlekey::Regions, regions);
        result = host::CmdInvoker("CreateDisplacementConstraintCmd2", host::plugins::ModelingPlugin)
                     .invoke(bundle);
    });
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    const auto& shown = bench.messages().back();
    EXPECT_EQ(shown.key, "MSG_CREATING_1_DISPLACEMENT_CONSTRAINT_FAILED");
    ASSERT_EQ(shown.arguments.size(), 2U);
    EXPECT_EQ(shown.arguments[0], icu::UnicodeString("Lost"));
    EXPECT_EQ(shown.arguments[1], host::LocalStr("MSG_DISPLACEMENT_CONSTRAINT_FAIL_REGION").getUStr());
    EXPECT_EQ(shown.severity, host::Severity::Error);
}

}  // namespace
