// The property assignment tool in a workbench that has loaded the library, driven as the user
// drives it: a material chosen in its panel and assigned to a picked face with auto-apply, its
// undo and redo; a shell section given to what a selection list holds, where only what the
// section takes is kept.

#include <gtest/gtest.h>

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/sectionview.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/association.h"
#include "host/api/properties/properties.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionbuffer.h"
#include "host/api/tools/entconvert.h"
#include "host/display/displaystate.h"
#include "host/model/entityimpl.h"
#include "host/properties/propertyobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
namespace keys = host::panelkey::assignment;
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
    auto tool = bench.startTool(keys::Panel);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10362");
    bool shown = false;
    EXPECT_TRUE(panelNamed(keys::Panel).getValue(keys::Shown) >>= shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(host::MeshFaceDisplay::instance().meshFacesShown());
    EXPECT_EQ(host::MeshFaceDisplay::instance().lastEvent(), 2);
    EXPECT_TRUE(meshFaceToggleValue());

    ASSERT_TRUE(tool.selectInPanel(keys::MaterialPanel, {model.steel->getEntityReference()}).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10361");
    EXPECT_EQ(utf8(host::AtMouseInstruction::instance().text()).find("Steel") != std::string::npos, true);
    EXPECT_TRUE(host::SelectFilter::instance().accepts(model.deck.topFace()));
    EXPECT_TRUE(host::SelectFilter::instance().accepts(model.deck.edge(1)));

    panelNamed(keys::Panel).setAutoApply(true);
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
    EXPECT_FALSE(panelNamed(keys::Panel).hasPendingTargets());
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
    auto tool = bench.startTool(keys::Panel);
    ASSERT_TRUE(tool.selectInPanel(keys::SectionPanel, {model.shell->getEntityReference()}).isOk());
    EXPECT_FALSE(host::SelectFilter::instance().accepts(model.deck.edge(1)));
    panelNamed(keys::Panel).setAutoApply(false);

    const auto before = bench.fingerprint();
    ASSERT_TRUE(
        tool.pickFromBrowser({model.deck.bottomFace(), model.deck.edge(1), model.deck.bottomFace()}).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10360");
    EXPECT_TRUE(panelNamed(keys::Panel).hasPendingTargets());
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

TEST(AssignJourney, ChoosingAnotherPropertyDropsTheTargetsPickedForTheFormer) {
    DeckModel model;
    auto& bench = model.bench;
    auto tool = bench.startTool(keys::Panel);
    panelNamed(keys::Panel).setAutoApply(false);
    ASSERT_TRUE(tool.selectInPanel(keys::MaterialPanel, {model.steel->getEntityReference()}).isOk());
    ASSERT_TRUE(tool.pick(model.deck.topFace()).isOk());
    EXPECT_TRUE(panelNamed(keys::Panel).hasPendingTargets());

    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(tool.selectInPanel(keys::SectionPanel, {model.shell->getEntityReference()}).isOk());
    EXPECT_FALSE(panelNamed(keys::Panel).hasPendingTargets());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10361");
    EXPECT_NE(utf8(host::AtMouseInstruction::instance().text()).find("Shell-2"), std::string::npos);
    // The face was picked for the material: confirming now sends nothing for the section.
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_FALSE(isAssigned(model.shell));
    EXPECT_FALSE(isAssigned(model.steel));
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
}

// The association the model holds, as the browser names it; the model must hold exactly one.
host::EntityReference onlyAssociation() {
    const auto associations = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::Association));
    EXPECT_EQ(associations.size(), 1U);
    return associations.empty() ? host::EntityReference() : associations[0]->getEntityReference();
}

host::EntityReferenceSequence targetsOfOnlyAssociation() {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
    association.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(onlyAssociation()).target(),
                           false);
    return association.isNull() ? host::EntityReferenceSequence() : association->getTargets();
}

// The editing tool started on the one assignment of `property` to `target`, with what the host
// leaves for it before it starts it.
host::ToolDriver startEditingTool(host::Workbench& bench, const host::EntityReference& property,
                                  const host::EntityReference& target) {
    auto& buffer = host::SelectionBuffer::instance();
    buffer.pushSelectionList(keys::EditTargetsList, {target});
    buffer.pushSelectionList(keys::EditAssociationsList, {onlyAssociation()});
    buffer.pushSelectionList(keys::EditPropertyList, {property});
    return bench.startTool(host::commandname::EditProperty);
}

// `property`, chosen in the assignment tool's `propertyPanel`, given to `target` by one pick with
// auto-apply, as the user does it.
void assignThroughTool(DeckModel& model, const char* propertyPanel, const host::EntityReference& property,
                       const host::EntityReference& target) {
    auto tool = model.bench.startTool(keys::Panel);
    panelNamed(keys::Panel).setAutoApply(true);
    ASSERT_TRUE(tool.selectInPanel(propertyPanel, {property}).isOk());
    ASSERT_TRUE(tool.pick(target).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
}

// Steel assigned to the top face through the assignment tool, and the editing tool started on it.
host::ToolDriver editSteelOnTopFace(DeckModel& model) {
    const auto steel = model.steel->getEntityReference();
    assignThroughTool(model, keys::MaterialPanel, steel, model.deck.topFace());
    return startEditingTool(model.bench, steel, model.deck.topFace());
}

std::int32_t editChannelMode() {
    const auto& display = host::DisplayState::instance();
    const auto* channel = display.highlightChannels().channel(3);
    if (channel == nullptr || channel->attributeSet == 0) {
        return -1;
    }
    return const_cast<host::AttributeSets&>(display.attributeSets()).attributes(channel->attributeSet)->mode;
}

TEST(AssignJourney, AnAssignmentMovesToAnotherFaceThroughTheEditingTool) {
    DeckModel model;
    auto& bench = model.bench;
    auto tool = editSteelOnTopFace(model);

    const auto* channel = host::DisplayState::instance().highlightChannels().channel(3);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->color, (std::optional<std::array<std::uint8_t, 3>>{{255, 192, 203}}));
    EXPECT_EQ(channel->pieces.size(), 1U);
    EXPECT_TRUE(channel->wholeEntities.empty());
    EXPECT_EQ(editChannelMode(), 5);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10361");
    EXPECT_NE(utf8(host::AtMouseInstruction::instance().text()).find("Steel"), std::string::npos);
    auto& buffer = host::SelectionBuffer::instance();
    EXPECT_FALSE(buffer.hasSelectionList(keys::EditTargetsList));
    EXPECT_FALSE(buffer.hasSelectionList(keys::EditAssociationsList));
    EXPECT_TRUE(buffer.hasSelectionList(keys::EditPropertyList));
    // Only faces may take the assignment now.
    EXPECT_TRUE(host::SelectFilter::instance().accepts(model.deck.bottomFace()));
    EXPECT_FALSE(host::SelectFilter::instance().accepts(model.deck.edge(1)));
    EXPECT_FALSE(host::SelectFilter::instance().accepts(model.deck.bodyRef()));

    panelNamed(keys::Panel).setAutoApply(true);
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pick(model.deck.bottomFace()).isOk());
    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(targetsOfOnlyAssociation(), host::EntityReferenceSequence{model.deck.bottomFace()});
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    EXPECT_NE(utf8(bench.messages().back().text).find("Steel"), std::string::npos);
    const auto after = bench.fingerprint();

    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_EQ(editChannelMode(), 4);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(targetsOfOnlyAssociation(), host::EntityReferenceSequence{model.deck.topFace()});
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// What the editing tool lets the user pick follows the kind of the present targets and whether
// the property is a section.
TEST(AssignJourney, TheEditingToolTakesOnlyTargetsOfThePresentKind) {
    struct Case {
        const char* name;
        bool section;
        bool onBody;
        bool takesFace;
        bool takesEdge;
        bool takesBlock;
        bool takesSheet;
    };
    const Case cases[] = {
        {"material on a face", false, false, true, false, false, false},
        {"material on a body", false, true, false, false, true, true},
        {"section on a face", true, false, true, false, false, false},
        // A section goes on sheets: its body is the skin, and the block, a solid, is not offered.
        {"section on a body", true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckModel model;
        const host::BenchPart skin = model.bench.addSheet("Skin", {100, 50}, {0, 0, 10});
        const auto property = (c.section ? model.shell : model.steel)->getEntityReference();
        const auto body = c.section ? skin.bodyRef() : model.deck.bodyRef();
        const auto target = c.onBody ? body : model.deck.topFace();
        ASSERT_NO_FATAL_FAILURE(
            assignThroughTool(model, c.section ? keys::SectionPanel : keys::MaterialPanel, property, target));
        auto tool = startEditingTool(model.bench, property, target);
        const auto& filter = host::SelectFilter::instance();
        EXPECT_EQ(filter.accepts(model.deck.bottomFace()), c.takesFace);
        EXPECT_EQ(filter.accepts(model.deck.edge(1)), c.takesEdge);
        EXPECT_EQ(filter.accepts(model.deck.bodyRef()), c.takesBlock);
        EXPECT_EQ(filter.accepts(skin.bodyRef()), c.takesSheet);
        const auto* channel = host::DisplayState::instance().highlightChannels().channel(3);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->wholeEntities.size(), c.onBody ? 1U : 0U);
        EXPECT_EQ(channel->pieces.size(), c.onBody ? 0U : 1U);
    }
}

// What a single pick gives the chosen property: a part instance, which the view lets the user pick
// as the whole part, is taken as its part; a solid body is none of a shell section's targets, though
// the view lets it be picked, and a sheet is (before, a part instance was passed over without a word
// and a shell section went onto the block).
TEST(AssignJourney, APickedPartGoesToItsPartAndASectionTakesNoSolid) {
    enum class Picked : std::uint8_t { Instance, Block, Sheet };
    struct Case {
        const char* name;
        bool section;
        Picked picked;
        bool assigned;
    };
    const Case cases[] = {
        {"a material on the part's instance", false, Picked::Instance, true},
        {"a section on the block", true, Picked::Block, false},
        {"a section on a sheet", true, Picked::Sheet, true},
        {"a material on the block", false, Picked::Block, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckModel model;
        auto& bench = model.bench;
        const host::BenchPart skin = bench.addSheet("Skin", {100, 50}, {0, 0, 10});
        const auto referenceOf = [](host::ObjectId entityId) {
            EntityPointer entity;
            entity.narrowFrom(host::ServiceHelper::getRootManager()->findObject(entityId).target(), false);
            return entity.isNull() ? host::EntityReference() : entity->getEntityReference();
        };
        const host::EntityReference picked = c.picked == Picked::Instance
                                                 ? referenceOf(model.deck.instanceEntityId)
                                             : c.picked == Picked::Block ? model.deck.bodyRef()
                                                                         : skin.bodyRef();
        ASSERT_FALSE(picked.isNull());
        // The part an instance stands for is what the assignment lands on.
        const host::EntityReference target = referenceOf(model.deck.partEntityId);
        auto tool = bench.startTool(keys::Panel);
        panelNamed(keys::Panel).setAutoApply(true);
        const auto& property = c.section ? model.shell : model.steel;
        ASSERT_TRUE(tool.selectInPanel(c.section ? keys::SectionPanel : keys::MaterialPanel,
                                       {property->getEntityReference()})
                        .isOk());
        ASSERT_TRUE(host::SelectFilter::instance().accepts(picked));
        const auto before = bench.fingerprint();
        const std::size_t steps = bench.undoStack().undoCount();
        ASSERT_TRUE(tool.pick(picked).isOk());
        if (!c.assigned) {
            EXPECT_EQ(bench.fingerprint(), before);
            EXPECT_EQ(bench.undoStack().undoCount(), steps);
            EXPECT_FALSE(isAssigned(property));
            continue;
        }
        ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
        EXPECT_TRUE(isAssigned(property));
        if (c.picked == Picked::Instance) {
            EXPECT_EQ(targetsOfOnlyAssociation(), host::EntityReferenceSequence{target});
        }
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), before);
    }
}

}  // namespace

namespace {

// A material picked in its panel and given to a picked face with Apply.
void assignWithApply(host::ToolDriver& tool, const EntityPointer& material,
                     const host::EntityReference& face) {
    ASSERT_TRUE(tool.selectInPanel(keys::MaterialPanel, {material->getEntityReference()}).isOk());
    ASSERT_TRUE(tool.pick(face).isOk());
    ASSERT_TRUE(tool.apply().isOk());
}

// The editing tool works in the assignment panel: the Apply pressed there, after a pick without
// auto-apply, moves the assignment (before, the host ran the tool with an empty panel of its own,
// whose Apply reached nothing and answered success).
TEST(AssignJourney, TheEditingToolsApplyMovesTheAssignmentToThePickedFace) {
    DeckModel model;
    auto& bench = model.bench;
    auto tool = editSteelOnTopFace(model);
    panelNamed(keys::Panel).setAutoApply(false);
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pick(model.deck.bottomFace()).isOk());
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(targetsOfOnlyAssociation(), host::EntityReferenceSequence{model.deck.bottomFace()});
}

// A material that lost its face to another, and so its node in the browser, removed and the
// removal undone: one step back, one to redo, and the model as it was, without the node (before,
// the browser's observer gave the material back its node as if it had just been made, a change of
// the model's own that became a step of its own and emptied the redo list).
TEST(AssignJourney, AnUndoneRemovalOfAMaterialThatLostItsFaceIsOneStepBack) {
    DeckModel model;
    auto& bench = model.bench;
    EntityPointer other;
    bench.act([&] {
        other = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Other", {}, true);
    });
    {
        auto tool = bench.startTool(keys::Panel);
        panelNamed(keys::Panel).setAutoApply(false);
        assignWithApply(tool, model.steel, model.deck.topFace());
        assignWithApply(tool, other, model.deck.topFace());
        ASSERT_TRUE(tool.terminate().isOk());
    }
    ASSERT_FALSE(isAssigned(model.steel));
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> removed(
        host::EntConvert::toEntRefList({model.steel->getEntityReference()}));
    modeling::DataBunch remove;
    remove.setValue(host::parameterkey::Entities, removed);
    bool done = false;
    (void)testsupport::runCommandForReference(bench, host::commandname::RemoveMaterial, remove, &done);
    ASSERT_TRUE(done);
    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.undoStack().redoCount(), 1U);
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace

namespace {

// The chosen property removed in the browser while the tool waits for targets: the tool waits for
// a property again, as after a change of the property, and takes the one chosen next; the removal's
// undo leaves it waiting (before, it went on prompting for targets of the removed property, and no
// pick did anything).
TEST(AssignJourney, RemovingTheChosenPropertyTakesTheToolBackToChoosingOne) {
    for (const bool section : {false, true}) {
        SCOPED_TRACE(section ? "a section" : "a material");
        DeckModel model;
        auto& bench = model.bench;
        const auto& property = section ? model.shell : model.steel;
        const char* propertyPanel = section ? keys::SectionPanel : keys::MaterialPanel;
        auto tool = bench.startTool(keys::Panel);
        panelNamed(keys::Panel).setAutoApply(true);
        ASSERT_TRUE(tool.selectInPanel(propertyPanel, {property->getEntityReference()}).isOk());
        ASSERT_EQ(host::AtMouseInstruction::instance().key(), "10361");

        const std::size_t steps = bench.undoStack().undoCount();
        ASSERT_TRUE(bench.deleteEntity(property->getEntityReference()).isOk());
        ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10362");
        // The view offers properties to choose, no targets.
        EXPECT_TRUE(host::SelectFilter::instance().accepts(
            (section ? model.steel : model.shell)->getEntityReference()));
        EXPECT_FALSE(host::SelectFilter::instance().accepts(model.deck.topFace()));

        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10362");
        ASSERT_TRUE(tool.selectInPanel(propertyPanel, {property->getEntityReference()}).isOk());
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10361");
        ASSERT_TRUE(tool.pick(model.deck.topFace()).isOk());
        EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
        EXPECT_TRUE(isAssigned(property));
        ASSERT_TRUE(tool.terminate().isOk());
    }
}

// The same for the editing tool, whose property is the edited one: it stops prompting for targets
// of a property that is gone, and a pick moves nothing.
TEST(AssignJourney, RemovingTheEditedPropertyStopsTheEditingToolsPrompt) {
    DeckModel model;
    auto& bench = model.bench;
    auto tool = editSteelOnTopFace(model);
    panelNamed(keys::Panel).setAutoApply(true);
    ASSERT_EQ(host::AtMouseInstruction::instance().key(), "10361");

    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(bench.deleteEntity(model.steel->getEntityReference()).isOk());
    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10362");
    const auto removed = bench.fingerprint();
    EXPECT_TRUE(tool.pick(model.deck.bottomFace()).isOk());
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(bench.fingerprint(), removed);
    ASSERT_TRUE(tool.terminate().isOk());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(targetsOfOnlyAssociation(), host::EntityReferenceSequence{model.deck.topFace()});
}

}  // namespace
