// References in a part's own context and as its instances show them, the picks an application
// region refers to, the place of a region that stands for a point, the first pick a question takes,
// the tie assistant that lets a tool pick node ties by their reference points, and the distribution
// points of pure geometry.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/mesh.h"
#include "host/api/loads/applicationregion.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/distributionpoints.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/loads/regionobjects.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/nodeties.h"

namespace {

using host::EntityReference;
using host::EntityReferenceSequence;
using host::PluginHelper;
using host::RegionHelper;
using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>;

// Copies with push_back, so order and repeated references survive. The tests lean on both, since
// most of them check the order of what comes back.
EntityReferenceSequence listOf(std::initializer_list<EntityReference> references) {
    EntityReferenceSequence list;
    for (const auto& reference : references) {
        list.push_back(reference);
    }
    return list;
}

// Turns the host sequence into a std::vector, so that one EXPECT_EQ checks length, content and
// order together.
std::vector<EntityReference> vectorOf(const EntityReferenceSequence& references) {
    return {references.begin(), references.end()};
}

// Looks the object up by id and narrows it to its entity side. When that narrowing gives nothing,
// the answer is a default-built reference and not a failure.
EntityReference entityReference(std::int64_t id) {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    entity.narrowFrom(host::ServiceHelper::getRootManager()->findObject(id).target(), false);
    return entity ? entity->getEntityReference() : EntityReference();
}

// The application region over the picks, made as the load builders make it.
RegionPointer regionOver(host::Workbench& bench, const EntityReferenceSequence& picks) {
    // Stays null unless the builder returns a region. Callers that go on to use the region's
    // interfaces therefore assert on it first.
    RegionPointer region;
    bench.act([&] {
        // One call may answer several regions; the first is kept, narrowed to the general region
        // interface that the helpers under test take.
        const auto regions = PluginHelper::getEomRegionByRefs(picks, {});
        if (!regions.empty()) {
            region.narrowFrom(regions[0].target(), false);
        }
    });
    return region;
}

RegionPointer pointRegion(host::Workbench& bench, const Zyn::ZynDouble3DPoint& at) {
    // Handed back as the same general interface as regionOver gives, so a point region can stand
    // beside application regions in one list or case table.
    RegionPointer region;
    bench.act([&] {
        const auto point =
            RegionHelper::buildPointRegion(at.x, at.y, at.z, false, host::ServiceHelper::getCurrentModel());
        region.narrowFrom(point.target(), false);
    });
    return region;
}

// A fresh bench with one plate, 100 by 50 by 2, from which the expected centres and normals
// further down are worked out.
struct Plate {
    // Must stay declared before the plate: members are initialised in declaration order, and the
    // plate's initialiser calls addPlate on this bench.
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100, 50, 2});
};

// The two references differ as values, yet share one topology key and one midpoint, and going to
// the part's context and back gives the first reference again.
TEST(PartContext, NamesThePieceTheInstancesShowAndTheGeometryAnswersItAlike) {
    Plate model;
    const EntityReference top = model.plate.topFace();
    const EntityReference own = host::inPartContext(top);
    EXPECT_FALSE(own == top);
    EXPECT_TRUE(host::isPartContextReference(own));
    EXPECT_FALSE(host::isPartContextReference(top));
    EXPECT_EQ(host::inInstanceContext(own), top);
    EXPECT_EQ(host::topoKeyOf(own), host::topoKeyOf(top));
    EXPECT_EQ(host::GeomTopo(own).getMidPoint(), host::GeomTopo(top).getMidPoint());
    // What names no piece has no context to change.
    const EntityReference unrelated(7, 8, 9);
    // The made-up reference (7, 8, 9) comes back unchanged, so callers may pass a mixed list
    // through without sorting out the geometry first.
    EXPECT_EQ(host::inPartContext(unrelated), unrelated);
    // Carrying the flag is not enough: this reference has it in its third value but names no
    // piece, and the answer is still false.
    EXPECT_FALSE(host::isPartContextReference(EntityReference(7, 8, host::PartContextFlag)));
}

// The conversion can lengthen a list, because one part stands for as many references as it has
// instances. The block gets a second instance here to show that.
TEST(ToInstanceEntRefs, TurnsPiecesOfThePartsOwnContextAndWholePartsIntoWhatTheInstancesShow) {
    Plate model;
    const auto block = model.bench.addBlock("Block", {10, 10, 10}, {200, 0, 0});
    const host::InstanceObject* second = nullptr;
    // Added after the instance that addBlock made, which is why the expected list for the part has
    // blockInstance before secondInstance.
    model.bench.act([&] { second = host::ModelBuilder::addInstance(*block.part); });
    // Ends the test when no instance was made, since the pointer is dereferenced a few steps
    // below.
    ASSERT_NE(second, nullptr);
    auto* mesh = model.bench.meshQuads(model.plate, 1, 2, 2);
    const EntityReference node = host::nodeReference(mesh->id(), mesh->mesh()->nodeId(0));
    const EntityReference blockInstance = entityReference(block.instanceEntityId);
    const EntityReference secondInstance = entityReference(host::entityOf(*second)->id());

    // Given and expected lists may differ in length: the part row goes from one reference to two.
    // The row with an empty reference goes from three to three, as the empty one is passed through
    // and not dropped.
    struct Case {
        const char* name;
        EntityReferenceSequence given;
        std::vector<EntityReference> expected;
    };
    const Case cases[] = {
        {"a face of the part's own context",
         listOf({host::inPartContext(model.plate.topFace())}),
         {model.plate.topFace()}},
        {"an edge and a vertex of it, in order",
         listOf({host::inPartContext(block.edge(2)), host::inPartContext(block.vertex(3))}),
         {block.edge(2), block.vertex(3)}},
        {"as the instances show it already",
         listOf({model.plate.topFace(), block.face(1)}),
         {model.plate.topFace(), block.face(1)}},
        {"a part becomes its instances",
         listOf({entityReference(block.partEntityId)}),
         {blockInstance, secondInstance}},
        {"an instance, a node and nothing pass",
         listOf({blockInstance, node, EntityReference()}),
         {blockInstance, node, EntityReference()}},
        {"no references", EntityReferenceSequence(), {}},
    };
    for (const auto& c : cases) {
        // All rows share one expectation, so the row's name is what tells a reader which of them
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vectorOf(PluginHelper::toInstanceEntRefs(c.given)), c.expected);
    }
}

TEST(ReferencedObjects, AreThePicksOfEachApplicationRegionInTheirOrderAndContext) {
    Plate model;
    const auto block = model.bench.addBlock("Block", {10, 10, 10}, {200, 0, 0});
    // Picked in the part's own context on purpose: the region has to hand back this very
    // reference, and turning it into the instance's face is left to toInstanceEntRefs.
    const EntityReference own = host::inPartContext(model.plate.topFace());
    const auto onPlate = regionOver(model.bench, listOf({own, model.plate.edge(1)}));
    const auto onBlock = regionOver(model.bench, listOf({block.face(2)}));
    const auto point = pointRegion(model.bench, {1, 2, 3});
    ASSERT_TRUE(onPlate && onBlock && point);

    EXPECT_EQ(vectorOf(PluginHelper::getReferencedObjectFromAttachmentRegion(onPlate)),
              (std::vector<EntityReference>{own, model.plate.edge(1)}));
    Zyn::EOM::IEOMRegionSequence regions;
    // The point region and the null pointer sit between and after the real ones to show that they
    // add nothing and stop nothing. The four regions give 1 + 0 + 2 + 0 = 3 references, with the
    // block's first because its region is first.
    for (const auto& region : {onBlock, point, onPlate, RegionPointer()}) {
        regions.push_back(region);
    }
    EXPECT_EQ(vectorOf(PluginHelper::getReferencedObjectFromAttachmentRegion(regions)),
              (std::vector<EntityReference>{block.face(2), own, model.plate.edge(1)}));
    EXPECT_TRUE(PluginHelper::getReferencedObjectFromAttachmentRegion(point).empty());
    // What the tools show of the region again.
    EXPECT_EQ(vectorOf(PluginHelper::toInstanceEntRefs(
                  PluginHelper::getReferencedObjectFromAttachmentRegion(onPlate))),
              (std::vector<EntityReference>{model.plate.topFace(), model.plate.edge(1)}));
}

TEST(PointLocation, IsWhereThePointARegionStandsForLies) {
    Plate model;
    const auto acorn = model.bench.addPoint("Point", {5, 6, 7});
    auto* mesh = model.bench.meshQuads(model.plate, 1, 2, 2);
    // A node is named by its mesh's id together with its own id, so the mesh has to exist before
    // the region over the node can be built.
    const EntityReference node = host::nodeReference(mesh->id(), mesh->mesh()->nodeId(0));
    (void)model.bench.meshPoint(acorn);
    // The expected place is asked of the geometry and not written as numbers, so the test does not
    // depend on which corner vertex 1 happens to be.
    const auto corner = host::GeomTopo(model.plate.vertex(1)).getMidPoint();
    // Without this check a missing midpoint would be an empty optional, and the vertex rows could
    // pass by matching nothing against nothing.
    ASSERT_TRUE(corner);

    // An empty expected value means that the region stands for no point. In the row with a face
    // and then a vertex, the face is passed over although it has a midpoint of its own, so the
    // answer is the corner.
    struct Case {
        const char* name;
        RegionPointer region;
        std::optional<Zyn::ZynDouble3DPoint> expected;
    };
    const Case cases[] = {
        {"a point region", pointRegion(model.bench, {1, 2, 3}), Zyn::ZynDouble3DPoint{1, 2, 3}},
        {"a vertex", regionOver(model.bench, listOf({model.plate.vertex(1)})), corner},
        {"a vertex of the part's own context",
         regionOver(model.bench, listOf({host::inPartContext(model.plate.vertex(1))})), corner},
        {"a node", regionOver(model.bench, listOf({node})), host::MeshHelper::getNodeLocation(node)},
        {"a point body", regionOver(model.bench, listOf({acorn.bodyRef()})), Zyn::ZynDouble3DPoint{5, 6, 7}},
        {"a face, then a vertex",
         regionOver(model.bench, listOf({model.plate.topFace(), model.plate.vertex(1)})), corner},
        {"faces and edges only",
         regionOver(model.bench, listOf({model.plate.topFace(), model.plate.edge(1)})), std::nullopt},
        {"no region", RegionPointer(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are optionals, so the one comparison covers the place itself as well as the
        // case where there is none.
        EXPECT_EQ(RegionHelper::getPointLocation(c.region), c.expected);
    }
}

// A region answers the first pick a question takes in the order they were picked, asking no
// further; another kind of region, or none, answers nothing.
TEST(FindPick, IsTheFirstPickTakenInTheOrderPicked) {
    Plate model;
    const auto region =
        regionOver(model.bench, listOf({model.plate.topFace(), model.plate.edge(1), model.plate.edge(2)}));
    ASSERT_TRUE(region);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> application;
    application.narrowFrom(region.target(), false);
    // Read back from the region, so the expectations below follow the order that the region holds.
    const auto picks = vectorOf(application->getEntities());
    // Guards the indexing below, which would run past the end if a pick had been lost.
    ASSERT_EQ(picks.size(), 3U);

    // Records each pick the search hands to the question. The face is refused and the first edge
    // accepted, so two entries are expected out of three picks; a third would mean that the search
    // went on after its answer.
    std::vector<EntityReference> asked;
    const auto firstEdge = RegionHelper::findPick(region, [&](const EntityReference& pick) {
        asked.push_back(pick);
        return host::GeomTopo(pick).isEdge();
    });
    EXPECT_EQ(firstEdge, picks[1]);
    EXPECT_EQ(asked, (std::vector<EntityReference>{picks[0], picks[1]}));
    // Accepts whatever it is given, so an empty answer for the point region and the null region
    // must come from their having no picks, not from a refusal.
    const auto takesAll = [](const EntityReference&) { return true; };
    EXPECT_EQ(RegionHelper::findPick(region, takesAll), picks[0]);
    EXPECT_EQ(RegionHelper::findPick(region, [](const EntityReference&) { return false; }), std::nullopt);
    EXPECT_EQ(RegionHelper::findPick(pointRegion(model.bench, {1, 2, 3}), takesAll), std::nullopt);
    EXPECT_EQ(RegionHelper::findPick(RegionPointer(), takesAll), std::nullopt);
}

// A region made empty takes its picks through its modeling side, after those it holds and each once.
TEST(ApplicationRegionPicks, AreAddedAfterThoseHeldAndEachOnce) {
    Plate model;
    const auto region = regionOver(model.bench, listOf({model.plate.topFace()}));
    ASSERT_TRUE(region);
    // Two interfaces of the same region are used: this one adds picks, the other reads them back,
    // so the check also shows that both see one list.
    Zyn::ZynSmartPointer<host::IApplicationRegionInterface> modeling;
    modeling.narrowFrom(region.target(), false);
    ASSERT_TRUE(modeling);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> application;
    application.narrowFrom(region.target(), false);
    const auto before = vectorOf(application->getEntities());
    ASSERT_EQ(before.size(), 1U);

    model.bench.act([&] {
        // The middle pick is already held. It is skipped without failing the call, and the region
        // grows from one pick to three, not four.
        EXPECT_TRUE(
            modeling->addEntities(listOf({model.plate.edge(1), before[0], model.plate.edge(2)})).isOk());
        // An empty list is reported as not ok, so a caller that may have nothing to add has to
        // check for that before reading the result as an error.
        EXPECT_FALSE(modeling->addEntities({}).isOk());
    });
    EXPECT_EQ(vectorOf(application->getEntities()),
              (std::vector<EntityReference>{before[0], model.plate.edge(1), model.plate.edge(2)}));
}

// The elements of a whole mesh, whose ids run in order, are kept as one run beside the picks that
// break it, and every state of the region, in the model and in the undo steps, shares that one list.
TEST(RegionPicks, KeepAWholeMeshAsOneRunSharedByUndoAndRedo) {
    Plate model;
    // Gives a 4 by 4 mesh of 16 elements. It also serves as an index further down, where picked[4]
    // lies inside the first run.
    constexpr std::uint32_t Side = 4;
    auto* mesh = model.bench.meshQuads(model.plate, 1, Side, Side);
    ASSERT_NE(mesh, nullptr);
    // Names the mesh as a whole by type and id; getElementReferences then expands it into one
    // reference for each element.
    const EntityReference wholeMesh(
        host::EntityTypeID(icu::UnicodeString(host::entitytype::FEM2DContinuousMesh)).typeID(), mesh->id());
    const auto elements = vectorOf(PluginHelper::getElementReferences(wholeMesh));
    ASSERT_EQ(elements.size(), std::size_t{Side} * Side);
    // The whole mesh, a face, then one of the elements again: three runs.
    std::vector<EntityReference> picked = elements;
    // The list now has 18 picks: 16 elements in a row, the face, and element 2 once more. The
    // repeat is kept when a region is built from picks, whereas addEntities leaves out what is
    // already held.
    picked.push_back(model.plate.topFace());
    picked.push_back(elements[2]);
    EntityReferenceSequence picks;
    for (const auto& pick : picked) {
        picks.push_back(pick);
    }
    const auto region = regionOver(model.bench, picks);
    // The run count is not reachable through the region interfaces, so the test goes down to the
    // model object behind them.
    const auto* kept = dynamic_cast<const host::ApplicationRegionObject*>(
        host::underlyingObject(host::modelObjectOf(region)));
    ASSERT_NE(kept, nullptr);
    const host::RegionPicksPtr list = kept->picks();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->runCount(), 3U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> application;
    application.narrowFrom(region.target(), false);
    // Reading expands the three runs to all 18 picks again, in the order picked and with the
    // repeated element at the end.
    EXPECT_EQ(vectorOf(application->getEntities()), picked);
    // Looks for a pick in the middle of a run, so the search has to step through the elements of a
    // run and not just its ends.
    EXPECT_EQ(
        RegionHelper::findPick(region, [&](const EntityReference& pick) { return pick == picked[Side]; }),
        picked[Side]);

    const auto made = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    // Compares the list pointers, so undo and redo must bring back the same list and not an equal
    // copy of it.
    EXPECT_EQ(kept->picks(), list);
    // The same picks made again are told apart from none and equal to the first by their content.
    EXPECT_EQ(host::RegionPicks::of(picks)->contentHash(), list->contentHash());
    // No picks means a null list, not an empty one, so code that reads a region's picks must allow
    // for null.
    EXPECT_EQ(host::RegionPicks::of(EntityReferenceSequence()), nullptr);
}

TEST(RegionPoints, AreThePlacesOfThePicksInOrderLeavingOutWhatHasNone) {
    Plate model;
    const auto corner = host::GeomTopo(model.plate.vertex(1)).getMidPoint();
    const auto middle = host::GeomTopo(model.plate.topFace()).getMidPoint();
    ASSERT_TRUE(corner.has_value());
    ASSERT_TRUE(middle.has_value());
    const auto points = RegionHelper::getRegionPoints(
        listOf({model.plate.topFace(), EntityReference(), model.plate.vertex(1)}));
    // Three picks give two points, so positions in the result do not match positions in the picks:
    // points[1] belongs to the third pick.
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(std::optional(points[0]), middle);
    EXPECT_EQ(std::optional(points[1]), corner);
    EXPECT_TRUE(RegionHelper::getRegionPoints({}).empty());
}

// The box is the pieces' own: a face spans its whole extent, a vertex, a node or a node tie's
// reference point stands at its place; what has no place adds nothing.
TEST(BoundingBoxCenterByRefs, IsTheCentreOfTheBoxAroundThePickedPiecesThemselves) {
    Plate model;
    // The tie's reference point lies well outside the plate, so that it visibly moves the centre
    // of the box.
    const auto tie = testsupport::addNodeTie(model.bench, model.plate, u"Tie", 300.0);
    const auto corner = host::GeomTopo(model.plate.vertex(1)).getMidPoint();
    ASSERT_TRUE(corner.has_value());

    // With the top face and the tie the box runs from (0, 0, 2) to (300, 50, 20), and halving
    // gives (150, 25, 11). The whole body spans z from 0 to 2, hence 1, while the top face alone
    // is flat at 2.
    struct Case {
        const char* name;
        EntityReferenceSequence picks;
        std::optional<Zyn::ZynDouble3DPoint> expected;
    };
    // The plate spans (0, 0, 0) to (100, 50, 2); its top face lies at z = 2.
    const Case cases[] = {
        {"the top face", listOf({model.plate.topFace()}), Zyn::ZynDouble3DPoint{50, 25, 2}},
        {"the whole plate body", listOf({model.plate.bodyRef()}), Zyn::ZynDouble3DPoint{50, 25, 1}},
        {"a vertex alone", listOf({model.plate.vertex(1)}), corner},
        {"the top face and the tie's reference point at (300, 10, 20)",
         listOf({model.plate.topFace(), tie.pick}), Zyn::ZynDouble3DPoint{150, 25, 11}},
        {"nothing with a place", listOf({EntityReference()}), std::nullopt},
        {"no picks", EntityReferenceSequence(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no row expects. When the call answers false, the output must still hold it,
        // so callers keep whatever they had put there.
        const Zyn::ZynDouble3DPoint untouched{-1, -2, -3};
        Zyn::ZynDouble3DPoint centre = untouched;
        EXPECT_EQ(RegionHelper::getBoundingBoxCenterByRefs(c.picks, centre), c.expected.has_value());
        EXPECT_EQ(centre, c.expected.value_or(untouched));
    }
}

TEST(BuildRegion, MakesOneRegionOverThePicksOrOneForEachPick) {
    Plate model;
    // The empty reference in the middle shows that it is left out in both modes, without making an
    // empty region or cutting the list short.
    const auto picks = listOf({model.plate.topFace(), EntityReference(), model.plate.edge(1)});
    Zyn::EOM::IEOMApplicationRegionSequence together;
    Zyn::EOM::IEOMApplicationRegionSequence apart;
    Zyn::EOM::IEOMApplicationRegionSequence none;
    model.bench.act([&] {
        // The last argument chooses the split: false gives one region with two picks, true gives
        // two regions with one pick each, in pick order.
        together = RegionHelper::buildRegion(picks, {}, false);
        apart = RegionHelper::buildRegion(picks, {}, true);
        // When nothing usable is left, the result is an empty sequence, so its first element must
        // not be read unchecked.
        none = RegionHelper::buildRegion(listOf({EntityReference()}), {}, true);
    });
    ASSERT_EQ(together.size(), 1U);
    EXPECT_EQ(vectorOf(together[0]->getEntities()),
              (std::vector<EntityReference>{model.plate.topFace(), model.plate.edge(1)}));
    ASSERT_EQ(apart.size(), 2U);
    EXPECT_EQ(vectorOf(apart[0]->getEntities()), std::vector<EntityReference>{model.plate.topFace()});
    EXPECT_EQ(vectorOf(apart[1]->getEntities()), std::vector<EntityReference>{model.plate.edge(1)});
    EXPECT_TRUE(none.empty());
}

// An end point refers to the first pick of its application region; a point in space, to nothing.
TEST(ReferencedObjects, OfAnEndPointAreTheFirstPickOfItsRegion) {
    Plate model;
    const auto onPlate = regionOver(model.bench, listOf({model.plate.vertex(2), model.plate.edge(1)}));
    ASSERT_TRUE(onPlate);
    EXPECT_EQ(PluginHelper::getReferencedObjectFromEndPoint(onPlate), model.plate.vertex(2));
    // Having no pick is told by a null reference here, where findPick answers an empty optional.
    EXPECT_TRUE(PluginHelper::getReferencedObjectFromEndPoint(pointRegion(model.bench, {1, 2, 3})).isNull());
    EXPECT_TRUE(PluginHelper::getReferencedObjectFromEndPoint(RegionPointer()).isNull());
}

TEST(SelectionParser, KeepsTheEntitiesOfTheGivenPickTypesInTheirOrder) {
    Plate model;
    const auto picks =
        listOf({model.plate.topFace(), model.plate.edge(1), model.plate.vertex(2), model.plate.face(1)});
    // The types are listed with the vertex first, yet the result begins with a face: the order
    // comes from the picks, and the type list merely decides what stays.
    Zyn::ZynSequence<std::uint32_t> facesAndVertices;
    facesAndVertices.push_back(host::filterTypeId(model.plate.vertex(2)));
    facesAndVertices.push_back(host::filterTypeId(model.plate.topFace()));
    EXPECT_EQ(
        vectorOf(host::SelectionParser::getEntRefsForTypes(picks, facesAndVertices)),
        (std::vector<EntityReference>{model.plate.topFace(), model.plate.vertex(2), model.plate.face(1)}));
    // An empty type list keeps nothing; it does not mean that every type is welcome.
    EXPECT_TRUE(host::SelectionParser::getEntRefsForTypes(picks, {}).empty());
}

// The reference point of a live node tie answers the view's pick of it; any other region, none.
TEST(TieAssistant, AnswersThePickOfANodeTiesReferencePointAndItsPlace) {
    Plate model;
    const auto tie = testsupport::addNodeTie(model.bench, model.plate, u"Tie", 30.0);
    // Starts with an unrelated value, so the check after the call proves that the output was
    // written.
    EntityReference pick(7, 8, 9);
    EXPECT_TRUE(host::TieAssistantTool::getTieRefPointRef(RegionPointer(tie.point), pick));
    EXPECT_EQ(pick, tie.pick);
    EXPECT_EQ(host::TieAssistantTool::getLocation(tie.pick), (Zyn::ZynDouble3DPoint{30, 10, 20}));
    // This point lies exactly where the tie's reference point does, so matching by place would
    // wrongly accept it. The pick still holds the tie from the call before, and the failed call
    // has to reset it to null.
    EXPECT_FALSE(host::TieAssistantTool::getTieRefPointRef(pointRegion(model.bench, {30, 10, 20}), pick));
    EXPECT_TRUE(pick.isNull());
    // The vertex does have a place, but the tool answers for reference points of node ties and not
    // for geometry.
    EXPECT_FALSE(host::TieAssistantTool::getLocation(model.plate.vertex(1)).has_value());
}

TEST(TieAssistant, OffersNodeTieReferencePointsForPickingOnlyWhileEntered) {
    Plate model;
    const auto tie = testsupport::addNodeTie(model.bench, model.plate, u"Tie", 30.0);
    // The filter and the tool's entered state are reached without an object of this test, so the
    // test checks that the tool starts out not entered and leaves it again at the end.
    auto& filter = host::SelectFilter::instance();
    Zyn::ZynSequence<std::uint32_t> types;
    for (const auto type : {host::SelectFilterType::TieReferencePoint, host::SelectFilterType::Face}) {
        types.push_back(static_cast<std::uint32_t>(type));
    }
    // Listing the reference point type is not sufficient: the tie's pick is refused until the tool
    // is entered as well, while faces are accepted throughout.
    filter.initStageFilter(types, false, "Ties");
    EXPECT_FALSE(host::TieAssistantTool::isEntered());
    EXPECT_FALSE(filter.accepts(tie.pick));
    EXPECT_TRUE(filter.accepts(model.plate.topFace()));
    host::TieAssistantTool::enterTool();
    // Entering twice is undone by a single exit, so entries are not counted and nested users
    // cannot rely on matching pairs.
    host::TieAssistantTool::enterTool();
    EXPECT_TRUE(filter.accepts(tie.pick));
    host::TieAssistantTool::exitTool();
    EXPECT_FALSE(filter.accepts(tie.pick));
    EXPECT_TRUE(filter.accepts(model.plate.topFace()));
}

TEST(DistributionPoints, AreComputedOncePerFaceWhileTheCacheIsOnAndAfreshOtherwise) {
    Plate model;
    // One cache shared by its users, so the test depends on finding it switched off and empty.
    auto& cache = *host::PureGeomDistributionPointsCache::instance();
    const EntityReference top = model.plate.topFace();
    // Computed with the cache off, and kept as the yardstick for the cached answers below.
    const auto direct = cache.getPoints(top);
    // Also needed by the map checks at the end: operator[] makes an empty vector for a missing
    // key, and that can differ from this result only if it is not empty.
    ASSERT_FALSE(direct.points.empty());
    EXPECT_EQ(direct.points.size(), direct.normals.size());
    for (const auto& normal : direct.normals) {
        EXPECT_EQ(normal, (Zyn::ZynDouble3DPoint{0, 0, 1}));
    }
    EXPECT_EQ(cache.size(), 0U);
    // An edge gives no points, and asking for one is not an error.
    EXPECT_TRUE(cache.getPoints(model.plate.edge(1)).points.empty());

    cache.active();
    EXPECT_TRUE(cache.isActive());
    std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>> points;
    std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>> normals;
    // Three references name two faces, so the cache holds two entries. The output maps are still
    // keyed by the references as given, so the top face appears in them under both of its
    // contexts.
    host::GeometryHelp::getDistributedPointsMap({top, host::inPartContext(top), model.plate.bottomFace()},
                                                points, normals);
    // The face in either context is one face of the cache.
    EXPECT_EQ(cache.size(), 2U);
    EXPECT_EQ(points[top], direct.points);
    EXPECT_EQ(points[host::inPartContext(top)], direct.points);
    EXPECT_EQ(normals[top], direct.normals);

    // Clearing switches the cache off as well as emptying it. The request that follows is computed
    // without being stored, and active() must be called again before anything is kept.
    cache.clear();
    EXPECT_FALSE(cache.isActive());
    EXPECT_EQ(cache.size(), 0U);
    (void)cache.getPoints(top);
    EXPECT_EQ(cache.size(), 0U);
}

}  // namespace
