/*
 * Exercises what a tool uses to let the user choose entities: the filter that decides which types
 * may be picked, the selection with its pick list, the highlight indices and the named lists
 * passed between host and tool. Entities are plain references made of a type id and object
 * numbers, so no model is needed. The state is process-wide; the fixture resets filter, selection
 * and display, while tests of the connector highlights and the selection buffer reset those
 * themselves. Order is part of most expectations, since selection and pick list keep their entries
 * in sequence.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/loads/nodetie.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionbuffer.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/display/displaystate.h"

namespace host {
namespace {

// Builds a reference from a type's text key by looking up its numeric id. Two references with the
// same key and numbers compare equal, which the list comparisons below rely on.
EntityReference ref(const char16_t* type, std::int64_t object, std::int64_t sub = 0) {
    return EntityReference(EntityTypeID(icu::UnicodeString(type)).typeID(), object, sub);
}

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SelectFilter::startFresh();
        SelectionState::startFresh();
        DisplayState::startFresh();
    }
};

TEST_F(SelectionTest, AStageFilterAcceptsOnlyItsTypes) {
    auto& filter = SelectFilter::instance();
    const EntityReference gravity = ref(host::entitytype::GravityLoad, 7);
    const EntityReference face = ref(u"FACE", 3, 12);
    // An empty filter accepts nothing; it does not mean that everything may be picked.
    filter.initStageFilterByID({}, false, "Gesture.Initialize");
    EXPECT_FALSE(filter.accepts(gravity));

    // Setting a filter by type id takes the place of the stage's filter. It passes no stage name,
    // yet it still adds an entry to the history, which is why three entries are expected below.
    filter->setFilterByTypeID({filterTypeId(icu::UnicodeString(host::entitytype::GravityLoad))}, true);
    filter.setPickMode(false, SelectionChangeMode::Replace, false);
    EXPECT_TRUE(filter.accepts(gravity));
    EXPECT_FALSE(filter.accepts(face));
    EXPECT_FALSE(filter.isSingle());

    filter.initStageFilter({static_cast<std::uint32_t>(SelectFilterType::Face),
                            static_cast<std::uint32_t>(SelectFilterType::Edge)},
                           true, "Modeling.Region");
    EXPECT_TRUE(filter.accepts(face));
    // The filter number for edges covers more than one type, and a laminar edge passes through it.
    // Face and Edge together expand to the 8 types that describe() reports.
    EXPECT_TRUE(filter.accepts(ref(u"EDGELAMINAR", 3, 4)));
    EXPECT_EQ(filter.history(), (std::deque<std::string>{"Gesture.Initialize", "", "Modeling.Region"}));
    EXPECT_EQ(filter.describe(),
              "filter Modeling.Region (8 types) | pick several, mode 4 | nodes off | vertices off");
}

// A restriction narrows the stage's filter to fewer types until it is lifted or the next filter comes.
TEST_F(SelectionTest, ARestrictionNarrowsTheFilterUntilLiftedOrTheNextFilter) {
    auto& filter = SelectFilter::instance();
    const EntityReference face = ref(u"FACE", 3, 12);
    const EntityReference sheet = ref(u"SHEETBODY", 3);
    // A restriction is given as type ids, while the stage filter below is given as filter numbers.
    // The two must not be mixed up.
    const auto faceType = filterTypeId(icu::UnicodeString(u"FACE"));
    filter.initStageFilter({static_cast<std::uint32_t>(SelectFilterType::Face),
                            static_cast<std::uint32_t>(SelectFilterType::SheetBody)},
                           true, "Composite.Ply.Assigning");
    // Only types in both the stage's filter and the restriction pass. With Face and SheetBody in
    // the stage and FACE in the restriction, the face is accepted and the sheet refused.
    filter.setUserHierarchies({faceType});
    EXPECT_TRUE(filter.accepts(face));
    EXPECT_FALSE(filter.accepts(sheet));
    // A type beyond the stage's filter stays refused.
    filter.setUserHierarchies({filterTypeId(icu::UnicodeString(host::entitytype::GravityLoad))});
    EXPECT_FALSE(filter.accepts(ref(host::entitytype::GravityLoad, 7)));
    // An empty list lifts the restriction, unlike an empty stage filter, which refuses everything.
    filter.setUserHierarchies({});
    EXPECT_TRUE(filter.accepts(sheet));
    filter.setUserHierarchies({faceType});
    // The face restriction is still active at this point. If it outlived the new stage, which
    // takes sheets only, nothing could be picked at all, so starting a stage drops it.
    filter.initStageFilter({static_cast<std::uint32_t>(SelectFilterType::SheetBody)}, true, "Next");
    EXPECT_TRUE(filter.userHierarchies().empty());
    EXPECT_TRUE(filter.accepts(sheet));
}

// The pick list holds what the user picked in the view while the selection holds it, in pick order.
TEST_F(SelectionTest, ThePickListFollowsThePicksTheSelectionStillHolds) {
    auto& selection = SelectionState::instance();
    const EntityReference a = ref(u"FACE", 3, 1);
    const EntityReference b = ref(u"FACE", 3, 2);
    const EntityReference c = ref(u"SHEETBODY", 3);
    // Plays a user's pick in the view: the pick is recorded first and then applied to the
    // selection. Applying it trims the pick list to what is still selected, so a pick that toggles
    // its entity off also takes it out of the list.
    const auto pick = [&](const EntityReference& entity, SelectionMode mode) {
        selection.recordPick({entity});
        selection.select(mode, {entity}, 0);
    };
    pick(a, SelectionMode::Toggle);
    pick(b, SelectionMode::Toggle);
    // The second toggle takes a out and leaves b alone. Toggling a once more puts it behind b, so
    // the order follows the latest pick and not the first.
    pick(a, SelectionMode::Toggle);
    EXPECT_EQ(selection.pickList(), (std::vector<EntityReference>{b}));
    pick(a, SelectionMode::Toggle);
    EXPECT_EQ(selection.pickList(), (std::vector<EntityReference>{b, a}));
    // What a tool selects is no pick; what leaves the selection leaves the picks.
    selection.select(SelectionMode::Add, {c}, 0);
    // The selection holds a, b and c, but c came from a tool without a recorded pick, so the pick
    // list stays at two.
    EXPECT_EQ(selection.selection().size(), 3U);
    EXPECT_EQ(selection.pickList().size(), 2U);
    selection.deselectTypes({filterTypeId(icu::UnicodeString(u"SHEETBODY"))});
    selection.select(SelectionMode::Remove, {b}, 0);
    EXPECT_EQ(selection.pickList(), (std::vector<EntityReference>{a}));
    // Replace leaves only b selected, so a drops out of the pick list although nobody removed it
    // directly.
    pick(b, SelectionMode::Replace);
    EXPECT_EQ(selection.pickList(), (std::vector<EntityReference>{b}));
    // An area pick takes the place of the earlier picks.
    selection.recordAreaPick({c, a});
    selection.select(SelectionMode::Replace, {c, a}, 0);
    EXPECT_EQ(selection.pickList(), (std::vector<EntityReference>{c, a}));
}

// The static kind tests, the filter numbers and the type ids describe the same kinds in three
// ways, and these checks hold them together. A shared edge counts as an edge just as a plain one
// would.
TEST_F(SelectionTest, KindTestsAndFilterTypesAgree) {
    EXPECT_TRUE(SelectFilter::isFace(ref(u"FACE", 1)));
    EXPECT_TRUE(SelectFilter::isEdge(ref(u"EDGESHARE", 1)));
    EXPECT_FALSE(SelectFilter::isEdge(ref(u"FACE", 1)));
    EXPECT_TRUE(SelectFilter::isNode(ref(host::entitytype::FEMNode, 1)));
    EXPECT_TRUE(SelectFilter::is2DElement(ref(host::entitytype::FEM2DElement, 1)));
    EXPECT_TRUE(SelectFilter::isPFWElement(ref(host::entitytype::FEM3DElement, 1)));
    EXPECT_TRUE(SelectFilter::isConstraint(ref(host::entitytype::DisplacementConstraintPinned, 1)));
    EXPECT_EQ(SelectFilter::getTypeID(SelectFilterType::Face), filterTypeId(icu::UnicodeString(u"FACE")));
    EXPECT_TRUE(SelectFilter::isSelectFilter(
        SelectFilterType::Mesh, filterTypeId(icu::UnicodeString(host::entitytype::FEMContinuousMesh))));
    // A bare number is accepted as well as an enumerator. For 5 the answer is 0, so a caller has
    // to expect 0 as a result.
    EXPECT_EQ(SelectFilter::getTypeID(5), 0u);
}

// The filter numbers as the assignment, glue, tie, connection and cross-section tools pass them:
// one kind each, whichever tool passes it.
TEST_F(SelectionTest, EachFilterNumberStandsForOneKindInEveryTool) {
    // One row of the table: the filter numbers a tool passes, the types that must get through and
    // some that must not. The first field names the purpose and serves as stage name and failure
    // label.
    struct Case {
        const char* filter;
        std::vector<std::uint32_t> types;
        std::vector<const char16_t*> passes;
        std::vector<const char16_t*> keptOut;
    };
    // The refused types are close relatives of the accepted ones, so a number that stood for too
    // much would show up. Compare rows when changing a mapping: without 13 and 14, BODY and
    // WIREBODY move from accepted to refused. The attachments row holds 2, 1, 0 and 25 and still
    // refuses the rigid reference point, so in the reference point row it is 84 that lets it in.
    const Case cases[] = {
        {"bodies of a material",
         {9, 10, 14, 11, 12, 13},
         {u"SHEETBODY", u"FACETSHEET", u"GENERALBODY", u"FACETGENERAL", u"BODY", u"WIREBODY"},
         {u"FACE", u"Simulation.FEM.Node", u"Simulation.FEM.MeshBody"}},
        {"elements of a material",
         {26, 27, 29},
         {u"FEM.Simulation.1DElement", u"FEM.Simulation.2DElement", u"FEM.Simulation.3DElement"},
         {u"FEM.Simulation.ElementFace", u"SHEETBODY"}},
        {"a mesh group", {64}, {u"FEM.Simulation.MeshGroup"}, {u"Simulation.FEM.MeshBody"}},
        {"a property to assign",
         {55, 54},
         {u"Simulation.Modeling.LineIsoMaterial", u"Simulation.Modeling.ShellSectionProperty"},
         {u"FACE", u"Simulation.Modeling.BeamSpan"}},
        {"sheets to take a shell section",
         {9, 10, 11, 12},
         {u"SHEETBODY", u"GENERALBODY"},
         {u"BODY", u"WIREBODY"}},
        {"parts to glue",
         {66, 9, 10, 11, 12, 13, 19, 20},
         {u"BODY", u"Simulation.FEM.MeshBody", u"FEM.Simulation.2DContinuousMesh",
          u"Simulation.FEM.ContinuousMesh"},
         {u"FACE", u"FEM.Simulation.2DElement"}},
        {"what a plane cuts",
         {18, 19, 20, 3},
         {u"Simulation.FEM.MeshBody", u"FEM.Simulation.1DMesh", u"BODY", u"SHEETBODY"},
         {u"FACE", u"VERTEX"}},
        {"what fixes a plane",
         {1, 2, 0, 25},
         {u"EDGESHARE", u"FACE", u"VERTEX", u"Simulation.Modeling.AveragePoint"},
         {u"BODY"}},
        {"a tie's attachments",
         {2, 1, 0, 13, 9, 10, 11, 12, 14, 25, 26, 27, 29, 82},
         {u"Simulation.FEM.Node", u"FEM.Simulation.2DElement", u"BODY", u"VERTEX"},
         {u"Simulation.Modeling.DiscreteTie.Rigid.ReferencePoint", u"Simulation.FEM.MeshBody"}},
        {"a tie's reference point",
         {2, 1, 0, 25, 84},
         {u"Simulation.Modeling.DiscreteTie.Rigid.ReferencePoint",
          u"Simulation.Modeling.DiscreteTie.Compliant.ReferencePoint", u"Simulation.FEM.Node"},
         {u"Simulation.FEM.MeshBody", u"FEM.Simulation.2DElement"}},
        {"a connector's first end",
         {73, 74, 76, 75, 77, 78, 2, 1, 0, 25, 83},
         {u"Simulation.Modeling.Connection.Spring", u"Simulation.Modeling.Connection.FlexibleLink",
          u"Simulation.FEM.Node", u"Simulation.Modeling.DiscreteTie.Compliant.ReferencePoint"},
         {u"BODY", u"FEM.Simulation.2DElement"}},
    };
    const auto text = [](const char16_t* key) {
        std::string out;
        // toUTF8String appends to out and returns a reference to it. The lambda's deduced return
        // type drops the reference, so the text is copied before out goes away.
        return icu::UnicodeString(key).toUTF8String(out);
    };
    auto& filter = SelectFilter::instance();
    // The tools whose filters name node ties' reference points pick them through the tie assistant.
    TieAssistantTool::enterTool();
    for (const Case& c : cases) {
        // Names the row in each failure message, since the checks inside the loops would otherwise
        // report only a type key.
        SCOPED_TRACE(c.filter);
        // Each round sets a whole new filter, so no row depends on the one before it.
        filter.initStageFilter(Zyn::ZynSequence<std::uint32_t>(c.types.begin(), c.types.end()), true,
                               c.filter);
        for (const char16_t* key : c.passes) {
            EXPECT_TRUE(filter.accepts(ref(key, 1))) << text(key);
        }
        for (const char16_t* key : c.keptOut) {
            EXPECT_FALSE(filter.accepts(ref(key, 1))) << text(key);
        }
    }
    // Ends the tool entered before the loop. No check in between returns early, so this line is
    // reached even when some expectations fail.
    TieAssistantTool::exitTool();
}

TEST_F(SelectionTest, SelectionModesAddToggleRemoveAndReplace) {
    const Zyn::ZynSmartPointer<ISelectionManagerInterface> manager(ServiceHelper::getSelectionManager());
    // Wraps references in the list type the manager interface takes.
    const auto list = [](const EntityReferenceSequence& refs) {
        return ISelectionManagerInterface::ConstList(EntConvert::toEntRefList(refs));
    };
    const auto a = ref(u"FACE", 1);
    const auto b = ref(u"FACE", 2);
    const auto c = ref(u"EDGE", 3);
    // The same name gives the same id each time, and different names give different ids, so a tool
    // may ask again instead of storing it.
    EXPECT_EQ(manager->getContextId("drovek.vorla.plugin.modeling"),
              manager->getContextId("drovek.vorla.plugin.modeling"));
    EXPECT_NE(manager->getContextId("drovek.vorla.plugin.modeling"), manager->getContextId("other"));

    manager->selectEntities(static_cast<std::int32_t>(SelectionMode::Add), list({a, b}));
    // Toggle decides for each entity on its own: b is selected and leaves, c is not and joins, so
    // {a, b} becomes {a, c}.
    manager->selectEntities(static_cast<std::int32_t>(SelectionMode::Toggle), list({b, c}));
    EXPECT_EQ(SelectionState::instance().selection(), (std::vector<EntityReference>{a, c}));
    manager->removeEntities(1, list({a}));
    // Replace takes the given order, b before a, whatever was selected earlier. The first argument
    // is remembered as the source of the change and read back through lastSource().
    manager->setSelection(8888, static_cast<std::int32_t>(SelectionMode::Replace), list({b, a}), false);
    EXPECT_EQ(SelectionState::instance().selection(), (std::vector<EntityReference>{b, a}));
    EXPECT_EQ(SelectionState::instance().lastSource(), 8888);
    // An entity that leaves and comes back in one change takes its place at the end.
    manager->selectEntities(static_cast<std::int32_t>(SelectionMode::Add), list({c}));
    // The list is b, a, c before this call. The first b takes the entity out and the second puts
    // it back at the end, giving a, c, b; repeated entries are worked through one after the other,
    // not merged.
    manager->selectEntities(static_cast<std::int32_t>(SelectionMode::Toggle), list({b, b}));
    EXPECT_EQ(SelectionState::instance().selection(), (std::vector<EntityReference>{a, c, b}));
    // Removes every selected entity of the type, here both faces, and keeps the edge.
    manager->deselectTypes({filterTypeId(icu::UnicodeString(u"FACE"))});
    EXPECT_EQ(SelectionState::instance().selection(), (std::vector<EntityReference>{c}));
    EXPECT_FALSE(SelectionState::instance().isSelected(a));
    manager->deselectTypes({filterTypeId(icu::UnicodeString(u"EDGE"))});
    EXPECT_EQ(manager->getSelection()->count(), 0u);
    // The selection is empty here, yet the recorded pick counts at once. The list is trimmed when
    // the selection changes, not when a pick is recorded.
    SelectionState::instance().recordPick({c});
    EXPECT_EQ(manager->getPickList()->count(), 1u);
}

TEST_F(SelectionTest, HighlightIndicesLightEntitiesByMode) {
    auto& highlights = HighlightManager::instance();
    // The three components become text with a full alpha in front: 255, 0, 0 gives "#FFFF0000".
    // The glyph variant below takes such a text directly, together with a size.
    const std::uint32_t red = highlights.registerHighlightByColor(255, 0, 0);
    const std::uint32_t glyph = highlights->registerGlyphHiglighByColor("#FFFF60B0", 35);
    EXPECT_EQ(highlights.style(red)->color, "#FFFF0000");
    EXPECT_EQ(highlights.style(glyph)->size, 35);
    const auto a = ref(u"FACE", 1);
    const auto b = ref(u"FACE", 2);

    highlights.highlight(red, HighlightMode::Replace, {a, b});
    // Adding an entity that is already lit does not count it twice, so red still holds two.
    highlights.highlight(red, HighlightMode::Add, {a});
    EXPECT_EQ(highlights.highlighted(red).size(), 2u);
    // Exclusive lights b under this index and takes it away from the others, which leaves only a
    // under red.
    highlights.highlight(glyph, HighlightMode::Exclusive, {b});
    EXPECT_EQ(highlights.highlighted(red).size(), 1u);
    highlights.highlight(red, HighlightMode::Remove, {a});
    EXPECT_FALSE(highlights.isHighlighted(a));
    EXPECT_TRUE(highlights.isHighlighted(b));
    highlights.highlight(HighlightManager::NoIndex, HighlightMode::Add, {a});  // not registered: nothing
    EXPECT_FALSE(highlights.isHighlighted(a));

    // The copy gets its own index and the same style but not the lit entities: b goes dark once
    // the original is unregistered.
    const std::uint32_t copy = highlights.copyHighlightIndex(glyph);
    EXPECT_EQ(highlights.style(copy)->color, "#FFFF60B0");
    highlights.unregisterHighlightIndex(glyph);
    // Unregistering an index a second time has no effect.
    highlights.unregisterHighlightIndex(glyph);
    EXPECT_FALSE(highlights.isHighlighted(b));
    // Puts out what is lit but keeps the registrations, as the list below still shows indices 3
    // and 5. Red took 3, the glyph 4 and the copy 5; the freed 4 is missing and the copy is not
    // moved down.
    SelectFilter::instance().cleanHightlights();
    // The view's own three indices come first; the tool's follow them.
    EXPECT_EQ(highlights.describe(),
              "0 #FFFF8000: 0 lit\n1 #FF00C0FF: 0 lit\n2 #FFFFFF00: 0 lit\n3 #FFFF0000: 0 lit\n"
              "5 #FFFF60B0 glyph 35: 0 lit\n");
}

TEST_F(SelectionTest, ConnectorHighlightKindsRegisterOnceAndGoTogether) {
    // The fixture does not reset these kinds. They remember indices registered with the highlight
    // manager, so they must start afresh along with it.
    ConnHighlight::startFresh();
    auto* kinds = ConnHighlight::inst();
    // A kind is registered the first time it is asked for and remembered afterwards. Asking for
    // Region1Type twice and Loc1Type once therefore makes two registered kinds.
    const std::uint32_t region = kinds->Region1Type();
    EXPECT_EQ(kinds->Region1Type(), region);
    EXPECT_NE(kinds->Loc1Type(), region);
    EXPECT_EQ(HighlightManager::instance().style(region)->color, "#FF00FF00");
    EXPECT_EQ(kinds->registeredKinds(), 2u);
    // Gives back all registered indices at once. The kinds stay usable, because the next request
    // registers a new index.
    kinds->Unregister();
    EXPECT_FALSE(HighlightManager::instance().isRegistered(region));
    EXPECT_EQ(kinds->registeredKinds(), 0u);
    EXPECT_TRUE(HighlightManager::instance().isRegistered(kinds->Region1Type()));
}

TEST_F(SelectionTest, TheHostLeavesNamedListsThatAToolPops) {
    // The buffer is not part of the fixture's reset either, so lists left by another test are
    // cleared here.
    SelectionBuffer::startFresh();
    auto& buffer = SelectionBuffer::instance();
    buffer.pushSelectionList(host::panelkey::assignment::EditTargetsList, {ref(u"FACE", 1), ref(u"FACE", 2)});
    EXPECT_EQ(buffer.getSelectionList(host::panelkey::assignment::EditTargetsList)->count(), 2u);
    // A name under which nothing was pushed yields a list of count zero, so the result can be used
    // without testing for null.
    EXPECT_EQ(buffer.getSelectionList(host::panelkey::assignment::EditPropertyList)->count(), 0u);
    // Reading a list leaves it in the buffer and only popping removes it. Popping the same name
    // again does nothing, so a tool need not check first.
    buffer->popSelectionList(host::panelkey::assignment::EditTargetsList);
    buffer.popSelectionList(host::panelkey::assignment::EditTargetsList);
    EXPECT_FALSE(buffer.hasSelectionList(host::panelkey::assignment::EditTargetsList));
}

}  // namespace
}  // namespace host
