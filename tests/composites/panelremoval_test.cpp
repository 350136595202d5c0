// Removing layered panels through the loaded library: the property tool's question before a
// material goes onto a face of a panel, whose answer removes the panel in the same undo step; the
// removal reached by a panel, its body, a face or an element of its mesh, each panel once; picks
// under no panel refused; and facet bodies taken out of the selection while a panel is chosen.

#include <gtest/gtest.h>

#include "host/api/tools/entconvert.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "tests/composites/compositefixture.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace assignkeys = host::panelkey::assignment;
using namespace composites;
using Command = modeling::ZynICompositeBizLogicInterface::Command;

constexpr const char* AssignQuestion = "COMPOSITE_WARNING_ASSIGN_MAT_SEC_REMOVE_LAYERED_PANEL";
constexpr const char* RemovalLabel = "Remove Composite Layered Panel";

// The removal is reached through the service registered under the create command's name, narrowed
// to the interface that declares removePanels.
Zyn::ZynSmartPointer<modeling::ZynICompositeBizLogicInterface> compositeService() {
    Zyn::ZynSmartPointer<modeling::ZynICompositeBizLogicInterface> service;
    service.narrowFrom(host::RegistryAccess::featureService(host::commandname::CreateCompositePanel).target(),
                       false);
    return service;
}

// The plate made a layered panel, with one ply on faces 1 and 2, and the composite tool ended.
struct PanelModel : AssigningModel {
    // The composite tool is ended here so that it is no longer running when a test starts another
    // tool or calls the service directly.
    PanelModel() {
        addPly({plate.face(1), plate.face(2)});
        EXPECT_TRUE(tool.terminate().isOk());
        EXPECT_EQ(panels().size(), 1U);
    }
    // Counts the panel entities held by the entity factory, as a check beside panels(): a removal
    // that dropped the panel but kept its entity would still give 1 here.
    std::size_t panelEntities() {
        std::size_t count = 0;
        bench.act([&] {
            count = host::ServiceHelper::getEntityFactory()
                        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::CompositePanel))
                        .size();
        });
        return count;
    }
    // Runs the removal of what the picks name as a user action that stacks its command.
    Zyn::ZynResult_22_3 remove(const host::EntityReferenceSequence& picks, Command& command) {
        // Starts as a failure, so an action that never reaches the service cannot pass for a
        // removal.
        Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
        bench.act([&] {
            result = compositeService()->removePanels(
                Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
                    host::EntConvert::toEntRefList(picks)),
                command);
            // A refusal, or a removal with nothing to remove, gives no command, and then the undo
            // stack must stay as it was. The caller's handle has to come in empty, since a command
            // left in it from an earlier call could be pushed again.
            if (command) {
                EXPECT_TRUE(bench.undoStack().push(command));
            }
        });
        return result;
    }
};

TEST(CompositePanelRemoval, AMaterialOnAPanelsFaceAsksFirstAndProceedingRemovesThePanelInTheSameStep) {
    PanelModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    auto tool = bench.startTool(assignkeys::Panel);
    // With auto-apply on, picking a face is enough to start the assignment, so the material has to
    // be chosen before the first face pick.
    host::IPMAccessManager::instance().getPresentationModel(assignkeys::Panel)->setAutoApply(true);
    ASSERT_TRUE(tool.selectInPanel(assignkeys::MaterialPanel, {model.steel->getEntityReference()}).isOk());

    // The answer is set before the pick because the question comes up, and is answered, during the
    // pick itself.
    bench.answerDialogs({host::DialogAnswer::Cancel});
    (void)tool.pick(model.plate.face(1));
    const auto& question = bench.messages().back();
    EXPECT_EQ(question.key, AssignQuestion);
    EXPECT_EQ(question.severity, host::Severity::Warning);
    ASSERT_EQ(question.dialogTexts.size(), 2U);
    EXPECT_EQ(utf8(question.dialogTexts[0]), "Proceed");
    // Cancel keeps the panel and stacks nothing, so the second pick below starts from the same
    // model as the first.
    EXPECT_EQ(model.panels().size(), 1U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);

    // First stands for the first button, the one checked above to read "Proceed".
    bench.answerDialogs({host::DialogAnswer::First});
    (void)tool.pick(model.plate.face(1));
    EXPECT_TRUE(model.panels().empty());
    EXPECT_EQ(model.panelEntities(), 0U);
    // Removing the panel and assigning the material add one step between them, so the single undo
    // below has to reach the fingerprint taken before the tool was started.
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    const auto after = bench.fingerprint();
    ASSERT_TRUE(tool.terminate().isOk());

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(model.panels().size(), 1U);
    EXPECT_EQ(model.panelEntities(), 1U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_TRUE(model.panels().empty());
}

TEST(CompositePanelRemoval, EveryPickUnderThePanelRemovesItOnceAndUndoBringsItsEntitiesBack) {
    // A pick of the panel with its body, a face alone, an element of the plate's mesh alone.
    enum class Pick { PanelAndBody, Face, Element, Mesh };
    // Each kind of pick gets a model of its own, so no case depends on the undo and redo of the
    // one before.
    for (const Pick pick : {Pick::PanelAndBody, Pick::Face, Pick::Element, Pick::Mesh}) {
        PanelModel model;
        auto& bench = model.bench;
        // Meshed in every case and before the fingerprint is taken, so the mesh is part of what
        // the undo must restore, even where the pick is not on it.
        host::MeshBodyObject* mesh = bench.meshQuads(model.plate, 2, 2, 2);
        const auto before = bench.fingerprint();
        host::EntityReferenceSequence picks;
        switch (pick) {
            case Pick::PanelAndBody:
                // The panel's entity is looked up from its object, and the plate's body is added
                // to the picks. Both lead to the same panel, which must still be removed once, by
                // one command.
                bench.act([&] {
                    picks = {host::ServiceHelper::getEntityFactory()
                                 ->getEntityForObject(
                                     Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(model.panel()))
                                 ->getEntityReference(),
                             model.plate.bodyRef()};
                });
                break;
            case Pick::Face:
                // Face 3 carries no ply, as the model's ply covers faces 1 and 2 only. The panel
                // must therefore be found through the body the face belongs to, not through a ply.
                picks = {model.plate.face(3)};
                break;
            case Pick::Element:
                // Only the mesh is named here, by its id, one element and its dimension; the
                // removal has to get from the mesh to the plate and from there to the panel.
                picks = {host::elementReference(mesh->id(), mesh->getMesh()->elementIds().front(),
                                                mesh->getMeshDimension())};
                break;
            case Pick::Mesh:
                picks = {host::meshReference(mesh->id(), mesh->getMeshDimension())};
                break;
        }
        Command command;
        ASSERT_TRUE(model.remove(picks, command).isOk()) << static_cast<int>(pick);
        ASSERT_TRUE(command);
        EXPECT_EQ(utf8(bench.undoStack().undoLabel()), RemovalLabel);
        EXPECT_TRUE(model.panels().empty());
        EXPECT_EQ(model.panelEntities(), 0U);
        const auto after = bench.fingerprint();
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), before) << static_cast<int>(pick);
        ASSERT_EQ(model.panels().size(), 1U);
        // The panel has to come back with its ply, not as an empty panel.
        EXPECT_EQ(model.panels()[0]->getPlies().size(), 1U);
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(bench.fingerprint(), after);
    }
}

TEST(CompositePanelRemoval, PicksUnderNoPanelAreRefusedAndAModelWithoutPanelsHasNothingToRemove) {
    PanelModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    Command command;
    // The model does hold a panel, but neither pick leads to it, so the call fails. Compare the
    // end of this test, where no panel is left at all and the same kind of call succeeds without a
    // command.
    EXPECT_FALSE(model.remove({model.block.bodyRef(), model.block.face(1)}, command).isOk());
    EXPECT_FALSE(command);
    EXPECT_EQ(bench.fingerprint(), before);

    ASSERT_TRUE(model.remove({model.plate.bodyRef()}, command).isOk());
    // Empties the handle before it is used again. Otherwise the first removal's command could
    // still be in it, and the check for no command below would say nothing about the second call.
    command.release();
    const auto bare = bench.fingerprint();
    EXPECT_TRUE(model.remove({model.plate.bodyRef()}, command).isOk());
    EXPECT_FALSE(command);
    EXPECT_EQ(bench.fingerprint(), bare);
}

TEST(CompositePanelRemoval, AFacetBodyPickedWhileChoosingAPanelLeavesTheSelection) {
    CompositeModel model;
    auto& bench = model.bench;
    // Three points and one triangle make the smallest facet body, set at z 20.
    const auto facets = bench.addFacets("Scan", {{0, 0, 20}, {1, 0, 20}, {0, 1, 20}}, {{{0, 1, 2}}});
    auto tool = model.startTool();
    // The pick itself reports success; the body is turned away by leaving the selection empty and
    // showing a message at Info severity, not by an error.
    ASSERT_TRUE(tool.pick(facets.bodyRef()).isOk());
    EXPECT_TRUE(host::SelectionState::instance().selection().empty());
    EXPECT_TRUE(shownAtSeverity(bench, "Facet bodies cannot become panels", host::Severity::Info));
    // The same tool goes on after the facet body was dropped: the plate is accepted and is the
    // only thing selected.
    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    EXPECT_EQ(host::SelectionState::instance().selection(),
              std::vector<host::EntityReference>{model.plate.bodyRef()});
}

}  // namespace
