/*
 * Drives the whole host through Workbench, from loading the built library to closing the model,
 * and checks what is left after each step. Each test builds a bench of its own, but the host
 * behind it is reached through process-wide objects such as LiveHost, SelectionState, Scene and
 * MessageArea, so a test relies on a new bench starting with none of the previous one's state.
 * Changes to the model are mostly judged by comparing fingerprints: one is taken before a step,
 * one after it, and undo and redo must reproduce them exactly.
 */
#include "host/workbench/workbench.h"
#include "host/api/keys/loads.h"

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/manipulatormarker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/topokey.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/persistence.h"
#include "host/display/displaystate.h"
#include "host/display/scene.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/parts/partobjects.h"

namespace host::testing {
namespace {

TEST(Workbench, LoadsTheBuiltLibraryAndStartsTheComponent) {
    Workbench bench;
    EXPECT_TRUE(bench.library().isLoaded());
    EXPECT_EQ(bench.initResult(), 0);
    EXPECT_TRUE(LiveHost::isLive());
    // A new bench already has a model open; openModel is needed only after closeModel.
    EXPECT_TRUE(LiveHost::hasModel());
    ASSERT_FALSE(bench.registry().isNull());
    EXPECT_EQ(bench.registry()->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");
}

TEST(Workbench, ReleasingTheComponentLeavesNoToolToStart) {
    Workbench bench;
    bench.releaseComponent();
    // A second release must do no harm and leave the same state as the first.
    bench.releaseComponent();
    EXPECT_TRUE(bench.registry().isNull());
    EXPECT_THROW(bench.startTool(host::panelkey::gravity::Panel), std::invalid_argument);
    // The host itself stays live, so the exception above comes from the missing component and not
    // from a host that has shut down.
    EXPECT_TRUE(LiveHost::isLive());
}

TEST(Workbench, RefusesALibraryThatIsNotThere) {
    // The constructor throws, so there is no bench whose destructor could tidy up; the check below
    // shows that the failed start left no live host behind.
    EXPECT_THROW(Workbench("/nonexistent/libnothing.so"), std::runtime_error);
    EXPECT_FALSE(LiveHost::isLive());
}

}  // namespace
}  // namespace host::testing

namespace host::testing {
namespace {

TEST(Workbench, BuildsAMeshedPlateWhoseStepsUndoAndRedoExactly) {
    Workbench bench;
    const auto empty = bench.fingerprint();
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto unmeshed = bench.fingerprint();
    EXPECT_NE(unmeshed, empty);
    EXPECT_FALSE(plate.topFace().isNull());
    EXPECT_NE(plate.topFace(), plate.bottomFace());

    // The face's sub-id holds the packed topology id. Unpacked, it gives the index that meshQuads
    // takes to choose the face.
    const auto top = TopoKey::fromPacked(plate.bodyId, static_cast<std::uint32_t>(plate.topFace().subId()));
    // The references are those the pick filters and the geometry lookups read.
    EXPECT_EQ(topoKeyOf(plate.topFace()), std::optional<TopoKey>(top));
    EXPECT_EQ(topoKeyOf(plate.bodyRef()), std::optional<TopoKey>(TopoKey{plate.bodyId, TopoId::body()}));
    auto* mesh = bench.meshQuads(plate, top.id.index, 10, 5);
    ASSERT_NE(mesh, nullptr);
    // 10 by 5 quads make 50 elements, numbered up to 50, which the second mesh below depends on.
    EXPECT_EQ(mesh->mesh()->elementCount(), 50U);
    const auto meshed = bench.fingerprint();
    // The plate and its mesh are one step each, so one undo leads back to the unmeshed plate and
    // two to the empty model.
    EXPECT_EQ(bench.undoStack().undoLabels().size(), 2U);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), unmeshed);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), meshed);
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), empty);

    // A second mesh continues the numbering of the first.
    ASSERT_TRUE(bench.redo());
    ASSERT_TRUE(bench.redo());
    // The plate's ids were read before the undos and still fit, because redo brings objects back
    // under their old ids. The first mesh must be back too: its 50 elements make 51 the first id
    // here.
    auto* second = bench.meshQuads(plate, top.id.index, 2, 2);
    EXPECT_EQ(second->mesh()->elementId(0), 51);
}

TEST(Workbench, RefusesToStartAToolTheLibraryDoesNotHave) {
    Workbench bench;
    // The component is loaded here, so it is the unknown name that is refused, with the same
    // exception type a released component gives.
    EXPECT_THROW(bench.startTool("NoSuchCommand"), std::invalid_argument);
}

TEST(Workbench, DeletesEntitiesAsOneUndoableStep) {
    Workbench bench;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> group;
    // Creating the group in an action of its own makes it a separate step, so the single undo
    // below takes back the deletion and leaves the group standing.
    bench.act([&] {
        group =
            ServiceHelper::getEntityFactory()->createEntity(host::entitytype::LoadGroup, u"Loads", {}, true);
    });
    const auto before = bench.fingerprint();
    ASSERT_TRUE(bench.deleteEntity(group->getEntityReference()).isOk());
    EXPECT_TRUE(ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::LoadGroup).empty());
    EXPECT_NE(bench.fingerprint(), before);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    // An empty list is answered with a failure, not with a success that did nothing.
    EXPECT_FALSE(bench.deleteEntities({}).isOk());
}

// Closing lets the model go whole: tools find no model, and the one opened next is new and empty.
TEST(Workbench, ClosingTheModelLeavesNoModelForTools) {
    Workbench bench;
    const std::string empty = bench.fingerprint();
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    // Selection and visibility are kept outside the model. Both are moved off their defaults here,
    // so that the checks after closing can tell a reset from a value that never changed.
    SelectionState::instance().select(SelectionMode::Replace, {plate.topFace()}, 0);
    DisplayState::instance().setCategoryVisible(0, false);
    ASSERT_GT(bench.model().size(), 0U);
    // Only the plate counts as a step; selecting and hiding add none.
    ASSERT_EQ(bench.undoStack().undoCount(), 1U);

    bench.closeModel();
    EXPECT_FALSE(LiveHost::hasModel());
    EXPECT_TRUE(ServiceHelper::getCurrentModel().isNull());
    EXPECT_EQ(bench.model().size(), 0U);
    // Numbering starts over at 1 as well, so ids from the closed model can occur again in the next
    // one.
    EXPECT_EQ(bench.model().nextFreeId(), 1U);
    EXPECT_FALSE(bench.undoStack().canUndo());
    // With no step left, undo reports false and does not throw.
    EXPECT_FALSE(bench.undo());
    EXPECT_EQ(bench.describeBrowser(), "");
    EXPECT_TRUE(SelectionState::instance().selection().empty());
    EXPECT_TRUE(DisplayState::instance().isCategoryVisible(0));

    bench.openModel();
    EXPECT_TRUE(LiveHost::hasModel());
    EXPECT_EQ(bench.model().size(), 0U);
    EXPECT_EQ(bench.fingerprint(), empty);
}

}  // namespace
}  // namespace host::testing

namespace host::testing {
namespace {

// A preview that always has something new to draw, and draws nothing.
class ChangingGlyph final : public ManipulatorMarker {
  public:
    // The change is never used up, so each pull tessellates again and the tessellation count
    // equals the number of pulls.
    std::uint32_t takeChangeState() override { return static_cast<std::uint32_t>(GlyphChangeState::Changed); }
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence&) override { return 0; }
    Zyn::ZynResult_22_3 tessellate(EntityReferenceSequence&, Zyn::ZynSequence<GlyphTessRecord>&) override {
        return {};
    }
    Zyn::ZynResult_22_3 getPointPrimitive(const EntityReference&, std::uint32_t&, std::uint32_t&,
                                          Zyn::ZynSequence<std::uint32_t>&, GlyphPrimitiveStyle&) override {
        return {};
    }
    Zyn::ZynResult_22_3 getLinePrimitive(const EntityReference&, std::uint32_t&,
                                         Zyn::ZynSequence<std::uint32_t>&, Zyn::ZynSequence<std::uint32_t>&,
                                         GlyphPrimitiveStyle&) override {
        return {};
    }
    void hide() override {}
};

TEST(Workbench, EveryUserActionEndsWithTheScenePullingItsPreviews) {
    Workbench bench;
    ChangingGlyph glyph;
    Zyn::ZynIService preview;
    // Creating the preview and giving it its provider happen in one action, which ends in a single
    // pull: the count is 1 afterwards.
    bench.act([&] {
        const Zyn::ZynSmartPointer<ZynICommonServiceInterface> common(ServiceHelper::getCommonService());
        preview = common->createPreviewEntity(
            static_cast<std::int32_t>(PreviewEntityKind::RepresentationPart), u"Arrow");
        Zyn::ZynSmartPointer<IManipulatorSupport>(preview)->setTessellationProvider(&glyph);
    });
    ASSERT_NE(Scene::instance().find(u"Arrow"), nullptr);
    EXPECT_EQ(Scene::instance().find(u"Arrow")->tessellations, 1u);
    // Even an action that does nothing ends with a pull, taking the count from 1 to 2.
    bench.act({});
    EXPECT_EQ(Scene::instance().find(u"Arrow")->tessellations, 2u);
    EXPECT_EQ(glyph.finishedTessellations(), 2u);
}

// An answer given for a dialog that did not come can be taken back: the next dialog finds no
// answer, and Cancel closes it unanswered.
TEST(Workbench, AWithdrawnDialogAnswerAnswersNoLaterDialog) {
    Workbench bench;
    const auto ask = [] {
        return MessageHandler::showPopMessage(u"Overwrite?", Severity::Warning, u"Yes", u"Question").isOk();
    };
    // Two answers are queued but only one dialog comes before the withdrawal, so one is left over;
    // it would have answered the second dialog.
    bench.answerDialogs({DialogAnswer::First, DialogAnswer::First});
    EXPECT_TRUE(ask());
    bench.withdrawDialogAnswers();
    EXPECT_FALSE(ask());
    ASSERT_FALSE(bench.messages().empty());
    // The last message is recorded as not scripted, which shows that the refusal came from closing
    // the dialog and not from a queued answer.
    EXPECT_FALSE(bench.messages().back().scripted);
    EXPECT_EQ(MessageArea::instance().scriptedAnswersLeft(), 0U);
}

}  // namespace
}  // namespace host::testing
