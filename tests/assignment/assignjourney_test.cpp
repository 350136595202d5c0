// The property assignment tool in a workbench that has loaded the library, driven as the user
// drives it: a material chosen in its panel and assigned to a picked face with auto-apply, its
// undo and redo; a shell section given to what a selection list holds, where only what the
// section takes is kept.

#include <gtest/gtest.h>

#include <string>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/association.h"
#include "host/api/model/properties.h"
#include "host/api/model/typekeys.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/sectionview.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/servicehelper.h"
#include "host/model/entityimpl.h"
#include "host/properties/propertyobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

host::PresentationModel& panelNamed(const char* name) {
    return *host::IPMAccessManager::instance().getPresentationModel(name);
}

// The mesh plug-in's panel shows its mesh-face toggle, switched off.
void showMeshFaceToggle() {
    auto& fem = panelNamed(host::FEMPluginPMName);
    fem.setVisibility(host::MeshFacePanelItem, "Visible");
    const std::string toggle = std::string(host::MeshFacePanelItem) + "/" + host::MeshFaceToggleItem;
    fem.setVisibility(toggle, "Visible");
    fem.setElementValue(toggle, Zyn::ZynAny_22_3(false));
}

bool meshFaceToggleValue() {
    const std::string toggle = std::string(host::MeshFacePanelItem) + "/" + host::MeshFaceToggleItem;
    bool shown = false;
    (void)(panelNamed(host::FEMPluginPMName).findElement(toggle)->value >>= shown);
    return shown;
}

// The model of the journeys: part "Deck", a block whose top face is P1 and bottom face P2, with the
// material "Steel" and the shell section "Shell-2".
struct DeckModel {
    host::Workbench bench;
    host::BenchPart deck = bench.addBlock("Deck", {100, 50, 2});
    EntityPointer steel;
    EntityPointer shell;

    DeckModel() {
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            steel = factory->createEntity(icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Steel", {},
                                          true);
            shell = factory->createEntity(icu::UnicodeString(host::entitytype::ShellSectionProperty),
                                          u"Shell-2", {}, true);
            auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(shell));
            dynamic_cast<host::ShellSectionObject&>(*link->modelObject()).setConstant({2.0, 1}, {0.0, 1});
        });
        showMeshFaceToggle();
    }

    std::size_t associationCount() {
        return host::ServiceHelper::getEntityFactory()
            ->getEntitiesOfType(icu::UnicodeString(host::entitytype::Association))
            .size();
    }
};

bool isAssigned(const EntityPointer& property) {
    Zyn::ZynSmartPointer<modeling::IAssignableInterface> assignable;
    assignable.narrowFrom(property.target(), false);
    return assignable->isAssigned();
}

TEST(AssignJourney, AMaterialChosenInItsPanelGoesToAPickedFaceAndUndoTakesItBack) {
    DeckModel model;
    auto& bench = model.bench;
    auto tool = bench.startTool("AssignPropertyCmd");
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10362");
    bool shown = false;
    EXPECT_TRUE(panelNamed("AssignPropertyCmd").getValue("IsShow") >>= shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(host::MeshFaceDisplay::instance().meshFacesShown());
    EXPECT_EQ(host::MeshFaceDisplay::instance().lastEvent(), 2);
    EXPECT_TRUE(meshFaceToggleValue());

    ASSERT_TRUE(tool.selectInPanel("MaterialPM", {model.steel->getEntityReference()}).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10361");
    EXPECT_EQ(utf8(host::AtMouseInstruction::instance().text()).find("Steel") != std::string::npos, true);
    EXPECT_TRUE(host::SelectFilter::instance().accepts(model.deck.topFace()));
    EXPECT_TRUE(host::SelectFilter::instance().accepts(model.deck.edge(1)));

    panelNamed("AssignPropertyCmd").setAutoApply(true);
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pick(model.deck.topFace()).isOk());
    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(model.associationCount(), 1U);
    EXPECT_TRUE(isAssigned(model.steel));
    const auto group = host::browserParentOf(model.steel);
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(utf8(group->getTypeName()), utf8(host::entitytype::MaterialGroup));
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    EXPECT_EQ(bench.messages().back().text, bench.undoStack().undoLabel());
    EXPECT_FALSE(panelNamed("AssignPropertyCmd").hasPendingTargets());
    const auto after = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(isAssigned(model.steel));
    EXPECT_EQ(model.associationCount(), 0U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_TRUE(isAssigned(model.steel));

    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(host::MeshFaceDisplay::instance().meshFacesShown());
    EXPECT_FALSE(meshFaceToggleValue());
}

TEST(AssignJourney, ASectionTakesOnlyTheFacesOfASelectionListAndConfirmsWithTheApplyCode) {
    DeckModel model;
    auto& bench = model.bench;
    auto tool = bench.startTool("AssignPropertyCmd");
    ASSERT_TRUE(tool.selectInPanel("SectionPM", {model.shell->getEntityReference()}).isOk());
    EXPECT_FALSE(host::SelectFilter::instance().accepts(model.deck.edge(1)));
    panelNamed("AssignPropertyCmd").setAutoApply(false);

    const auto before = bench.fingerprint();
    ASSERT_TRUE(
        tool.pickFromBrowser({model.deck.bottomFace(), model.deck.edge(1), model.deck.bottomFace()}).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10360");
    EXPECT_TRUE(panelNamed("AssignPropertyCmd").hasPendingTargets());
    EXPECT_EQ(bench.fingerprint(), before);

    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_TRUE(isAssigned(model.shell));
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
    association.narrowFrom(host::ServiceHelper::getEntityFactory()
                               ->getEntitiesOfType(icu::UnicodeString(host::entitytype::Association))[0]
                               .target(),
                           false);
    ASSERT_FALSE(association.isNull());
    // The face once; the edge is no target of a section.
    ASSERT_EQ(association->getTargets().size(), 1U);
    EXPECT_EQ(association->getTargets()[0], model.deck.bottomFace());
    EXPECT_TRUE(host::UIUpdateManager::instance().isRefreshEnabled("ShellSection"));
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(host::UIUpdateManager::instance().isRefreshEnabled("ShellSection"));
    ASSERT_TRUE(bench.redo());
    EXPECT_TRUE(host::UIUpdateManager::instance().isRefreshEnabled("ShellSection"));
    EXPECT_TRUE(isAssigned(model.shell));
}

}  // namespace
