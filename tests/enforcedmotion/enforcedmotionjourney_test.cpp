// The enforced-motion tool in a workbench that has loaded the library: a direct motion on a picked
// corner through its arrow stage, made, undone and redone; an Apply with nothing picked.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/picking/viewpicking.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "tests/enforcedmotion/motiontool.h"
#include "tests/support/handleevents.h"
#include "tests/support/previews.h"
#include "tests/support/snapmarks.h"

namespace motiontest {
namespace {

constexpr std::uint16_t TranslationArrow = 1000;

// The vertex of a part that lies at `place`.
host::EntityReference vertexAt(const host::BenchPart& part, const Zyn::ZynDouble3DPoint& place) {
    // Vertices are counted from 1, so the loop runs from 1 to 8 inclusive, once for each corner of
    // a block. For a part with more vertices, the later ones would not be looked at.
    constexpr std::uint32_t BlockVertices = 8;
    for (std::uint32_t index = 1; index <= BlockVertices; ++index) {
        // The location is optional, so it is tested before its coordinates are read; a vertex
        // without one is passed over. Each axis is compared within 1e-9 instead of exactly.
        const auto at = host::GeometryHelp::getLocation(part.vertex(index));
        if (at && std::abs(at->x - place.x) < 1e-9 && std::abs(at->y - place.y) < 1e-9 &&
            std::abs(at->z - place.z) < 1e-9) {
            return part.vertex(index);
        }
    }
    // No vertex matched: the caller gets a default reference, which a test can catch with isNull()
    // before it picks with it.
    return {};
}

// Reads one number of a load definition by its property key: the property goes into an any, the
// any into the panel's number wrapper, and the plain double comes out of that. Both results are
// dropped, so a failed read is not reported here and can only show up as a wrong number in the
// caller's comparison.
double definitionValue(const EntityPointer& definition, const char* name) {
    Zyn::ZynAny_22_3 value;
    SettedFloatValueWraper number;
    (void)definition->getProperty(name, value);
    (void)(value >>= number);
    return number.value.value;
}

// Follows a manual direct motion from the empty panel to the finished event, then back and forth
// through the undo stack. The order matters: the translation is entered before the pick, so the
// arrow already has a magnitude to show when its stage opens.
TEST(EnforcedMotionJourney, ADirectMotionOnAPickedCornerIsMadeThroughItsArrowAndUndone) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    // The fingerprint and the step count are taken before the tool starts, so the later undo must
    // also leave no trace of the tool's own start, and the count must grow by exactly one.
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    auto tool = bench.startTool(toolCommand);
    const auto data = motionData(bench);
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Direct");
    Zyn::ZynSequence<std::int32_t> indices;
    Zyn::ZynSequence<icu::UnicodeString> names;
    // Fills both sequences. A freshly started tool already holds one static definition, selected
    // at index 0, so the translation below has a definition to go into.
    data->getLoadDefinitions(indices, names);
    ASSERT_EQ(indices.size(), 1U);
    EXPECT_EQ(data->getSelectedLoadDefinition(), 0);
    EXPECT_FALSE(data->isSelectedDefinitionDynamic());

    // Switched to manual first, so that the motion waits for the confirm below. The switch itself
    // posts a message, which is read before any later call can add another.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_ENFORCED_MOTION_CHANGE_TO_MANUAL");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    // The first translation entry is the FX component: it is set on the panel's data here and read
    // back from the made definition as 2.5 at the end.
    ASSERT_TRUE(tool.set(key::Translations[0], translation(2.5)).isOk());
    EXPECT_TRUE(data->getFX().isSet);

    const host::EntityReference corner = plate.vertex(1);
    // With a translation set, the pick does not stay on the region stage: the filter changes and
    // the arrow appears on the corner with the 2.5 entered earlier.
    ASSERT_TRUE(tool.pick(corner).isOk());
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Manipulator");
    const auto* arrow = host::ForceMomentManipulator::instance();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->mode(), TranslationArrow);
    EXPECT_DOUBLE_EQ(arrow->magnitude(), 2.5);
    const auto cornerPlace = host::GeometryHelp::getLocation(corner);
    ASSERT_TRUE(cornerPlace.has_value());
    // The assertion above ends the test when there is no location, so the fallback point is never
    // compared.
    const Zyn::ZynDouble3DPoint place = cornerPlace.value_or(Zyn::ZynDouble3DPoint{});
    EXPECT_NEAR(arrow->location().x, place.x, 1e-4);
    EXPECT_NEAR(arrow->location().y, place.y, 1e-4);
    EXPECT_NEAR(arrow->location().z, place.z, 1e-4);

    ASSERT_TRUE(tool.confirm().isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->getName(), host::LocalStr("DEFAULT_NAME_ENFORCED_MOTION_MODEL_EVENT").getUStr());
    // Parent and group are compared by entity reference, which does not depend on both pointers
    // being the same object.
    const EntityPointer group = host::DisplayNodeManager::instance().getLoadGroup(false, false);
    ASSERT_TRUE(events[0]->getParent());
    EXPECT_EQ(events[0]->getParent()->getEntityReference(), group->getEntityReference());
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    const auto definitions = event->getLoadDefinitionSet()->getDefinitions();
    ASSERT_EQ(definitions.size(), 1U);
    EXPECT_EQ(definitions[0]->getTypeName(), host::objectclass::EnforcedDisplacement);
    // The set holds model objects, while properties are read through entities, so the factory is
    // asked for the entity that stands for the definition.
    const EntityPointer definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(definitions[0]);
    EXPECT_DOUBLE_EQ(definitionValue(definition, host::definitionkey::FX), 2.5);

    // Event, definition and filing under the group count as one step, so the single undo below
    // takes all of it back.
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(bench.undoStack().undoLabel(), host::LocalStr("CMD_ENFORCEMOTION_CREATE").getUStr());
    EXPECT_EQ(bench.messages().back().key, "MSG_MODEL_LOAD_CREATED_SUCCESS");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    // Picking starts again with nothing held.
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Direct");
    EXPECT_EQ(selectedCount(), 0U);
    EXPECT_FALSE(motionService(bench)->canApply());

    // Taken while the tool is still running; the redo has to reproduce this state exactly, not
    // just bring back an event.
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    ASSERT_TRUE(tool.terminate().isOk());
}

// Starts a drag on the arrow's tail and then hovers, reading the snap finder after each move. The
// arrow must be on show first, hence the translation and the pick in manual mode.
TEST(EnforcedMotionJourney, TheArrowsTailSnapsToVerticesAndNodesMarkedByAPoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Translations[0], translation(2.5)).isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    // The arrow's parts have entity references of their own, so the drag can be told that the tail
    // is what lies under the pointer.
    const host::EntityReference tail = host::ForceMomentManipulator::partReference(host::ArrowPart::Tail);
    (void)tool.drag({0, 0}, {0, 0}, 1, host::EntityReferenceSequence{tail});
    // Bound by reference to the one shared finder, so the checks after each hover see its current
    // mark and not a copy from before.
    const auto& finder = *host::SnapFinder::instance();
    EXPECT_EQ(finder.selectionTypes(), testsupport::arrowDragSnapTypes());

    (void)tool.hover({plate.vertex(2)});
    ASSERT_TRUE(finder.snapMark().has_value());
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).entity, plate.vertex(2));
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).display, host::SnapDisplay::PointMarker);
    (void)tool.hover({tail});
    // Over the tail itself there is still a mark, but it is shown lit and not as a point marker.
    ASSERT_TRUE(finder.snapMark().has_value());
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).display, host::SnapDisplay::Lit);
}

// The auto-applied mode is left as the tool starts with it, so no confirm is needed: picking the
// face and then the corner is enough to make the motion.
TEST(EnforcedMotionJourney, ARemoteMotionAppliesAtOnceWhenItsPointIsPicked) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0}, {0.0, 0.0, 50.0});
    // The corner is looked up by place, so the test does not depend on the order in which a block
    // numbers its vertices. It lies at z = 50, well clear of the plate, which is 2 thick.
    const host::EntityReference corner = vertexAt(block, {0.0, 0.0, 50.0});
    ASSERT_FALSE(corner.isNull());
    const std::string before = bench.fingerprint();

    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Remote");
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    // The regions are held, and the remote point is asked for at once.
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Remote");
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "53003");
    // A held face alone is not enough for a remote motion; the point is still wanting.
    EXPECT_EQ(motionService(bench)->canApply(), false);

    ASSERT_TRUE(tool.pick(corner).isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(event->getRemoteRegion());
    ASSERT_TRUE(point);
    EXPECT_EQ(point->getLocation(), (Zyn::ZynDouble3DPoint{0.0, 0.0, 50.0}));
    const auto applications = event->getApplications();
    ASSERT_EQ(applications.size(), 1U);
    // The picked face sits three levels down: the event's application, that application's region,
    // and the region's entities. Each level is asserted to hold one item before it is indexed.
    const auto regions = as<Zyn::EOM::IEOMApplyAppRegLoadInterface>(applications[0])->getRegions();
    ASSERT_EQ(regions.size(), 1U);
    const auto faces = as<Zyn::EOM::IEOMApplicationRegionInterface>(regions[0])->getEntities();
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0], plate.topFace());
    // Picking starts again for the next motion.
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Remote");

    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// A motion whose remote point is kept as the application region it was picked on, as an older model
// may hold it: editing it takes the region's point as the remote point, and the remote stage places
// its manipulator there.
TEST(EnforcedMotionJourney, AMotionWhoseRemotePointIsAnApplicationRegionIsEditedAtItsPoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0}, {0.0, 0.0, 50.0});
    const Zyn::ZynDouble3DPoint cornerPoint{0.0, 0.0, 50.0};
    const host::EntityReference corner = vertexAt(block, cornerPoint);
    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    ASSERT_TRUE(tool.pick(corner).isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(event->getRemoteRegion());
    // A point picked on a corner also keeps the region it was picked on. That region is needed
    // next, as it takes the point's place in the event.
    ASSERT_TRUE(point && point->getRegion());
    bench.act([&] {
        event->setRemoteRegion(Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(point->getRegion()));
    });
    // Makes sure the event now holds the region form; otherwise the edit below would only test the
    // ordinary point.
    ASSERT_TRUE(as<Zyn::EOM::IEOMApplicationRegionInterface>(event->getRemoteRegion()));

    // Manual mode is needed before the edit, since the stage buttons do nothing in the
    // auto-applied mode.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    (void)tool.editFromBrowser(events[0]->getEntityReference());
    // The tool's service also answers for the panel's stage buttons. Stage 0 is the regions and
    // stage 1 the remote point.
    const auto buttons = as<modeling::IW2StageButtonInterface>(motionService(bench));
    ASSERT_TRUE(buttons);
    EXPECT_TRUE(buttons->isStagePopulated(1));
    bench.act([&] { buttons->stageButtonPressed(1); });
    const host::UTMHelper* remote =
        testsupport::manipulatorNamed("Drovek.Vorla.Modeling.EnforcedMotion.Remote.Transform");
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->getPosition().getLocation(), cornerPoint);
}

// The remote point picked on a corner is dragged with its manipulator: the point leaves the corner,
// which it no longer stands on, and the motion is made at the dragged point.
TEST(EnforcedMotionJourney, DraggingTheRemoteManipulatorMovesTheRemotePointOffItsCorner) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0}, {0.0, 0.0, 50.0});
    const Zyn::ZynDouble3DPoint cornerPoint{0.0, 0.0, 50.0};
    auto tool = bench.startTool(toolCommand);
    // In manual mode the pick of the corner does not yet make the motion, which leaves time to
    // drag the point before the confirm.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::Translations[0], translation(1.5)).isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    const auto buttons = as<modeling::IW2StageButtonInterface>(motionService(bench));
    // In manual mode a picked face does not lead on to the remote stage by itself, so the button
    // has to be pressed before the corner is picked.
    bench.act([&] { buttons->stageButtonPressed(1); });
    ASSERT_TRUE(tool.pick(vertexAt(block, cornerPoint)).isOk());
    const host::UTMHelper* remote =
        testsupport::manipulatorNamed("Drovek.Vorla.Modeling.EnforcedMotion.Remote.Transform");
    ASSERT_NE(remote, nullptr);
    ASSERT_EQ(remote->getPosition().getLocation(), cornerPoint);

    constexpr int Offset = 40;
    // The drag begins on the pixel where the corner is seen, because the manipulator stands there.
    // It ends 40 pixels away on both axes: from (300, 200), say, it would go to (260, 240).
    const auto from = host::ViewPicking::pixelOf(cornerPoint);
    (void)tool.drag(from, {from.x - Offset, from.y + Offset}, 2);
    const Zyn::ZynDouble3DPoint dragged = remote->getPosition().getLocation();
    // Proves that the drag took hold. Without this, the distance check after the confirm would
    // also pass for a point that never moved.
    EXPECT_GT((dragged - cornerPoint).length(), 1.0);

    ASSERT_TRUE(tool.confirm().isOk());
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(events.size(), 1U);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(
        as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0])->getRemoteRegion());
    ASSERT_TRUE(point);
    EXPECT_NEAR((point->getLocation() - dragged).length(), 0.0, 1e-9);
    // The link to the corner is gone as well as the position; a point picked and left in place
    // would still have its region.
    EXPECT_FALSE(point->getRegion());
}

// The panel's two stage buttons move a manual remote motion between its regions and its point.
TEST(EnforcedMotionJourney, TheStageButtonsMoveBetweenTheRegionsAndTheRemotePoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    const auto buttons = as<modeling::IW2StageButtonInterface>(motionService(bench));
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    EXPECT_TRUE(buttons->isStagePopulated(0));
    // The remote stage is empty yet enabled, so the user can go to it before a point has been
    // picked.
    EXPECT_FALSE(buttons->isStagePopulated(1));
    EXPECT_TRUE(buttons->isStageEnabled(1));

    bench.act([&] { buttons->stageButtonPressed(1); });
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Remote");
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_EQ(buttons->getStageTipColor(0), "#FF00FF00");
    bench.act([&] { buttons->stageButtonPressed(0); });
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Remote");
    // Going back restores the picked face as the selection, so the regions survive the visit to
    // the other stage.
    EXPECT_EQ(selectedCount(), 1U);
    // In the auto-applied mode the buttons change nothing.
    ASSERT_TRUE(tool.set(key::AutoApplied, true).isOk());
    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
    // The filter is recorded, not named, because the check is only that the press leaves it as it
    // was.
    const std::string stage = filterName();
    bench.act([&] { buttons->stageButtonPressed(0); });
    EXPECT_EQ(filterName(), stage);
}

// While regions are picked, the motion's glyph follows the resting pointer: under it beside the
// model, and onto the nearest point of the face it rests on.
TEST(EnforcedMotionJourney, HoveringMovesTheGlyphWithThePointer) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    // A pixel near the view's corner, hovered with an empty entity list, stands for a pointer that
    // rests on nothing.
    const host::ViewPoint beside{1, 1};
    ASSERT_TRUE(tool.hover({}, beside).isOk());
    // The same pixel turned into a model point gives the expected anchor. One glyph contributes
    // three floats, x, y and z.
    const Zyn::ZynFloat3DPoint under = host::PluginMath::mousePoint(beside.x, beside.y);
    EXPECT_EQ(testsupport::anchorsOf(u"ForceGraph"), (std::vector<float>{under.x, under.y, under.z}));

    ASSERT_TRUE(tool.hover({plate.topFace()}).isOk());
    const std::vector<float> onFace = testsupport::anchorsOf(u"ForceGraph");
    // Three floats mean that one glyph is shown, and the assertion guards the index below. Only z
    // is checked: the plate is 2 thick and its top face lies at 2, while x and y depend on where
    // on the face the pointer rests.
    ASSERT_EQ(onFace.size(), 3U);
    EXPECT_FLOAT_EQ(onFace[2], 2.0F);
}

// A refused Apply must report why and leave the model, the undo stack and the picking stage alone.
TEST(EnforcedMotionJourney, AnApplyWithNothingPickedChangesNothing) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(toolCommand);
    // Taken after the tool has started, so the comparison covers just the mode switch and the
    // failed Apply.
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    // The call itself still returns ok; the failure is told only by the message, whose single
    // argument is the localized reason.
    const auto& last = bench.messages().back();
    EXPECT_EQ(last.key, "MSG_CREATING_ENFORCED_MOTION_FAILED");
    ASSERT_EQ(last.arguments.size(), 1U);
    EXPECT_EQ(last.arguments[0], host::LocalStr("MSG_ENFORCED_MOTION_FAIL_PARAME_NOT_READY").getUStr());
    EXPECT_EQ(last.severity, host::Severity::Error);
    EXPECT_EQ(filterName(), "EnforcedMotion.Select.Region.Direct");
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

}  // namespace
}  // namespace motiontest
