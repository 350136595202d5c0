// What the host answers about the objects the glue tool gathers: the bodies and valid meshes of a
// part, a body's dimension and continuous meshes, a mesh's node ids, kind and owner, the object
// that supports a mesh reference, whether the view shows an entity, a selection handed on as an
// entity list, and a part picked as the object that stands for it.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/displayhelp.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/pfwsupport.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/mesh/structuredmesher.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "tests/glue/gluebench.h"

namespace {

using host::EntityReference;

// Positions in the tests are multiples of this length, so the sheet goes to z = 2 * 10 = 20 and
// the imported cube to z = 30.
constexpr double Side = 10.0;
// Divisions asked for in each direction: 2 by 2 by 2 for a block's solid mesh and 2 by 2 for the
// mesh of one face.
constexpr std::uint32_t Cells = 2;
// Node and element ids far past those the meshed block takes.
constexpr std::int32_t FarIds = 1000;
// An object id the model never hands out in these tests.
constexpr std::int64_t NoSuchObject = std::int64_t{1} << 40;

Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> partOf(const host::BenchPart& part) {
    return host::pointerTo<Zyn::EOM::IEOMPartInterface>(part.part);
}

// Gives objects reached through different interfaces one value to compare. The pointer is
// dereferenced unchecked, so the object must exist and offer the persistent interface.
Zyn::EOM::PersistentId persistentIdOf(host::ModelObject* object) {
    return host::pointerTo<Zyn::EOM::IPersistentObjectInterface>(object)->getPersistentId();
}

// Reaches the same kind of id as persistentIdOf from a continuous mesh, by narrowing its target to
// the persistent interface. The narrowed pointer is used without a check, so callers first assert
// that the mesh is not null.
Zyn::EOM::PersistentId continuousIdOf(const host::ContinuousMeshPointer& mesh) {
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> persistent;
    persistent.narrowFrom(mesh.target(), false);
    return persistent->getPersistentId();
}

TEST(GluePartQueries, ABodyAnswersItsDimensionAndTheContinuousMeshesOfEachKindItCarries) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {Side, Side, Side});
    const auto sheet = bench.addSheet("Sheet", {Side, Side}, {0, 0, 2 * Side});
    const auto line = bench.addLine("Line", {0, 0, 0}, {Side, 0, 0});
    const auto point = bench.addPoint("Point", {0, 0, -Side});
    // A piece answers with the dimension of its body, so the block's top face gives 3, not 2. An
    // empty reference and a mesh reference to an unknown object both give -1, which keeps them
    // apart from the point body's valid 0.
    const struct {
        EntityReference piece;
        int dimension;
    } rows[] = {{block.bodyRef(), 3},
                {block.topFace(), 3},
                {sheet.bodyRef(), 2},
                {line.bodyRef(), 1},
                {point.bodyRef(), 0},
                {EntityReference(), -1},
                {host::meshReference(NoSuchObject, host::meshkind::Shells), -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(host::GeomTopo(row.piece).tryGetBodyDimension(), row.dimension);
    }

    // This query object is built before any mesh exists and is asked again after meshing. The
    // change from false to true therefore needs it to look at the model on each call; answers kept
    // from construction would fail the second round.
    const host::GeomTopo body(block.bodyRef());
    EXPECT_FALSE(body.has3DMesh());
    EXPECT_TRUE(body.get2DConMesh().isNull());
    // The meshes are made inside the action but compared after it, so their addresses are carried
    // out through these pointers.
    host::MeshBodyObject* solid = nullptr;
    host::MeshBodyObject* skin = nullptr;
    bench.act([&] {
        solid = &host::meshBlock(bench.model(), *block.body, Cells, Cells, Cells);
        // The face to mesh is named by its index, taken from the key of the top face. With this
        // second mesh the same body carries a solid and a shell mesh at once, so each getter has
        // to pick by kind.
        skin = &host::meshFace(bench.model(), *block.body, host::GeomTopo(block.topFace()).key().id.index,
                               Cells, Cells);
    });
    EXPECT_TRUE(body.has3DMesh());
    EXPECT_TRUE(body.has2DMesh());
    ASSERT_FALSE(body.get3DConMesh().isNull());
    ASSERT_FALSE(body.get2DConMesh().isNull());
    // Identity is checked by persistent id because one side is a continuous mesh pointer and the
    // other a model object. Swapping the two kinds would fail both lines.
    EXPECT_EQ(continuousIdOf(body.get3DConMesh()), persistentIdOf(solid));
    EXPECT_EQ(continuousIdOf(body.get2DConMesh()), persistentIdOf(skin));

    // Each mesh was made of the block; a mesh of its own was made of nothing.
    EXPECT_EQ(host::PluginHelper::getDisplayEnityReference(host::PluginHelper::getMeshRelatedGeometry(
                  host::meshReference(solid->id(), host::meshkind::Solids))),
              block.bodyRef());
    host::MeshBodyObject* imported = nullptr;
    bench.act([&] {
        const auto cube = host::ShapeBuilder::block({Side, Side, Side}, {0, 0, 3 * Side});
        // The null argument means no source geometry, while the part id puts this mesh in the
        // block's own part. The null answer below thus comes from the missing source and not from
        // a different part. Ids start at 1000 to stay clear of the block's mesh.
        imported = &host::MeshBodyObject::add(bench.model(),
                                              host::StructuredMesher::hexes(*cube, 1, 1, 1, {FarIds, FarIds}),
                                              u"Imported", nullptr, block.partId);
    });
    EXPECT_TRUE(host::PluginHelper::getMeshRelatedGeometry(
                    host::meshReference(imported->id(), host::meshkind::Solids))
                    .isNull());
    // A body reference is not a mesh reference, so it yields null and not the body itself.
    EXPECT_TRUE(host::PluginHelper::getMeshRelatedGeometry(block.bodyRef()).isNull());

    // The mesh as one continuous piece: its node ids in its order, its kind and its part.
    const auto continuous = body.get3DConMesh();
    const auto nodes = solid->mesh()->nodeIds();
    const auto identifiers = continuous->getIdentifiers();
    // Both id lists are copied into vectors of one 64-bit type, so a single comparison covers
    // count, values and order whatever types the two sources use.
    EXPECT_EQ(std::vector<std::uint64_t>(identifiers.begin(), identifiers.end()),
              std::vector<std::uint64_t>(nodes.begin(), nodes.end()));
    EXPECT_EQ(continuous->getKind(), host::meshkind::Solids);
    EXPECT_EQ(body.get2DConMesh()->getKind(), host::meshkind::Shells);
    ASSERT_FALSE(continuous->getOwnerObject().isNull());
    // The owner is the part, not the body the mesh was made of.
    EXPECT_EQ(continuous->getOwnerObject()->getPersistentId(), persistentIdOf(block.part));
}

// Counts follow content, not the number of objects: the part ends up with two mesh objects, one of
// them without elements, and reports one valid mesh.
TEST(GluePartQueries, APartCountsItsBodiesWithAShapeAndItsMeshesWithElements) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {Side, Side, Side});
    EXPECT_EQ(host::PluginHelper::getBodiesofPart(partOf(block)).size(), 1U);
    EXPECT_EQ(host::PluginHelper::getValidMeshesofPart(partOf(block)).size(), 0U);
    bench.act([&] {
        (void)host::meshBlock(bench.model(), *block.body, Cells, Cells, Cells);
        (void)host::MeshBodyObject::add(bench.model(), host::Mesh(), u"Empty", nullptr, block.partId);
    });
    // The cylinder joins the existing part as a second body, which raises the body count from 1 to
    // 2 and leaves the mesh count alone.
    const auto withCylinder = bench.addCylinderTo(block, "Pin", {1.0, Side}, {0, 0, Side});
    const auto part = partOf(withCylinder);
    EXPECT_EQ(host::PluginHelper::getBodiesofPart(part).size(), 2U);
    EXPECT_EQ(host::PluginHelper::getValidGeomBodyNumber(part), 2U);
    // This must stop the test on failure, because element 0 is read below.
    ASSERT_EQ(host::PluginHelper::getValidMeshesofPart(part).size(), 1U);
    EXPECT_EQ(host::PluginHelper::getValidMeshBodyNumber(part), 1U);
    EXPECT_EQ(host::PluginHelper::getValidMeshesofPart(part)[0]->getName(), u"Block mesh");
    // A null part pointer counts as zero bodies.
    EXPECT_EQ(host::PluginHelper::getValidGeomBodyNumber({}), 0U);
}

// Two separate switches decide visibility, one for the single entity and one for its whole type.
// Each is turned off while the other is on, so either one alone is shown to hide the body.
TEST(GluePartQueries, TheViewShowsAnEntityWhileItAndItsKindAreShown) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {Side, Side, Side});
    const EntityReference body = block.bodyRef();
    EXPECT_TRUE(host::DisplayHelp::isDisplay(body));
    host::PluginHelper::setShellVisibleCell({body}, false);
    EXPECT_FALSE(host::DisplayHelp::isDisplay(body));
    // The entity is shown again before its type is hidden; otherwise the next false could still
    // come from the entity's own switch.
    host::PluginHelper::setShellVisibleCell({body}, true);
    host::DisplayHelp::setVisible(host::EntityTypeID(body.typeId()), false);
    EXPECT_FALSE(host::DisplayHelp::isDisplay(body));
    host::DisplayHelp::setVisible(host::EntityTypeID(body.typeId()), true);
    EXPECT_TRUE(host::DisplayHelp::isDisplay(body));
    EXPECT_FALSE(host::DisplayHelp::isDisplay(EntityReference()));
}

TEST(GluePartQueries, AMeshItsNodesAndElementsAreSupportedByTheMeshAndNothingElseIs) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {Side, Side, Side});
    host::MeshBodyObject* mesh = nullptr;
    bench.act([&] { mesh = &host::meshBlock(bench.model(), *block.body, Cells, Cells, Cells); });
    const auto roots = host::ServiceHelper::getRootManager();
    // Looks up the support object and narrows it to the support interface, so a reference without
    // such a support comes back as a null pointer. The lambda holds the root manager by reference
    // and must not outlive it.
    const auto supportOf = [&roots](const EntityReference& reference) {
        Zyn::ZynSmartPointer<host::IPFWSupportInterface> support;
        support.narrowFrom(roots->getSupportObject(reference).target(), false);
        return support;
    };
    // The whole mesh, its first node and its first element must all lead to the same mesh object.
    // Only the mesh and element references carry a mesh kind; a node is named by mesh and node id
    // alone.
    for (const EntityReference& reference :
         {host::meshReference(mesh->id(), host::meshkind::Solids),
          host::nodeReference(mesh->id(), mesh->mesh()->nodeId(0)),
          host::elementReference(mesh->id(), mesh->mesh()->elementIds().front(), host::meshkind::Solids)}) {
        const auto support = supportOf(reference);
        ASSERT_FALSE(support.isNull());
        EXPECT_EQ(support->getPersistentObject()->getPersistentId(), persistentIdOf(mesh));
    }
    EXPECT_TRUE(supportOf(block.bodyRef()).isNull());
    EXPECT_TRUE(supportOf(EntityReference()).isNull());
}

TEST(GluePartQueries, ASelectionTravelsAsAnEntityListThatKeepsItsReferences) {
    host::Workbench bench;
    const auto a = bench.addBlock("A", {Side, Side, Side});
    const auto b = bench.addBlock("B", {Side, Side, Side}, {Side, 0, 0});
    // Has a valid body type but an object id that resolves to nothing. It sits between the two
    // good picks, so skipping it must not disturb their order.
    const EntityReference gone(a.bodyRef().typeId(), NoSuchObject);
    const host::EntityReferenceSequence picks{EntityReference(0, a.instanceEntityId), gone,
                                              EntityReference(0, b.instanceEntityId)};
    const auto list = host::EntConvert::toEntList(picks);
    // The list keeps all three references, the unresolved one included, while the entities and the
    // count below cover just the two that resolve. The second entity is therefore the third pick.
    EXPECT_EQ(list->getEntityReferenceList()->references(), picks);
    const auto entities = list->getEntities();
    ASSERT_EQ(entities.size(), 2U);
    EXPECT_EQ(list->getCount(), 2U);
    EXPECT_EQ(entities[0]->getEntityReference().objectId(), a.instanceEntityId);
    EXPECT_EQ(entities[1]->getEntityReference().objectId(), b.instanceEntityId);

    // A piece picked with the part opened on its own is shown as its instances show it.
    const EntityReference own = host::inPartContext(a.topFace());
    // Only the reference in the part's own context changes. One already in display form, and one
    // to a whole instance, come back as they were.
    EXPECT_EQ(host::PluginHelper::pfwRefToDispRef(own), a.topFace());
    EXPECT_EQ(host::PluginHelper::pfwRefToDispRef(a.topFace()), a.topFace());
    EXPECT_EQ(host::PluginHelper::pfwRefToDispRef(picks[0]), picks[0]);
}

// A part picked as its first object (its body, before the mesh made of it) is typed as that object
// and named by the part: body and mesh lookups take it for the object, a reference of another type
// or to a piece stands for nothing, and the browser hands a part node so only where the filter
// takes that object's type and not parts.
TEST(GluePartQueries, APartPickedAsItsFirstObjectIsLookedUpAsThatObject) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {Side, Side, Side});
    // Adding the mesh gives the part two objects, so taking the body as the first one is a real
    // choice.
    bench.act([&] { (void)host::meshBlock(bench.model(), *block.body, Cells, Cells, Cells); });
    const auto objects = partOf(block)->getObjects();
    ASSERT_EQ(objects.size(), 2U);
    EXPECT_EQ(host::PluginHelper::getDisplayReference(objects[0]), block.bodyRef());
    // Combines the type of the first object with the id of the part, and GeomTopo turns that pair
    // back into the plain body reference.
    const EntityReference byPart = host::PluginHelper::getPartObjectReference(partOf(block));
    EXPECT_EQ(byPart, EntityReference(block.bodyRef().typeId(), block.partId));
    EXPECT_EQ(host::GeomTopo(byPart).reference(), block.bodyRef());
    EXPECT_TRUE(host::GeomTopo(byPart).is3DBody());
    // Three near misses, each off in one respect: a body type made with the other flag, a face
    // type with a sub id, and the right type with the part's entity id. The last shows that partId
    // and partEntityId are not interchangeable here.
    for (const EntityReference& other :
         {EntityReference(host::geometryTypeId(host::TopoKind::Body, true), block.partId),
          EntityReference(block.topFace().typeId(), block.partId, block.topFace().subId()),
          EntityReference(byPart.typeId(), block.partEntityId)}) {
        EXPECT_TRUE(host::PluginHelper::getObjectOfPartReference(other).isNull());
        EXPECT_FALSE(host::GeomTopo(other).isValid());
    }

    // A part that holds only a mesh is picked as its mesh.
    const auto cube = host::ShapeBuilder::block({Side, Side, Side}, {0, 0, 2 * Side});
    const auto meshPart =
        gluetest::addMeshPartIn(bench, u"M", host::StructuredMesher::hexes(*cube, 1, 1, 1, {FarIds, FarIds}),
                                bench.addSubAssembly("Asm"));
    const auto meshes = partOf(meshPart)->getObjects();
    ASSERT_EQ(meshes.size(), 1U);
    const EntityReference meshByPart = host::PluginHelper::getPartObjectReference(partOf(meshPart));
    EXPECT_EQ(meshByPart,
              EntityReference(host::PluginHelper::getDisplayReference(meshes[0]).typeId(), meshPart.partId));
    const auto found = host::PluginHelper::getMeshBody(meshByPart);
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(
        host::pointerTo<Zyn::EOM::IPersistentObjectInterface>(host::modelObjectOf(found))->getPersistentId(),
        meshes[0]->getPersistentObject()->getPersistentId());

    // The filter is one shared instance, so each browserPicks result depends on the
    // initStageFilterByID call just before it. Keep those pairs together.
    auto& filter = host::SelectFilter::instance();
    const EntityReference node(host::EntityTypeID(icu::UnicodeString(host::entitytype::Part)).typeID(),
                               block.partEntityId);
    // Bodies and faces are accepted but parts are not, so the part node turns into the body-typed
    // reference. The face passes unchanged and the order of the picks is kept.
    filter.initStageFilterByID({host::filterTypeId(block.bodyRef()), host::filterTypeId(block.topFace())},
                               false, "bodies");
    EXPECT_EQ(filter.browserPicks({node, block.topFace()}),
              (host::EntityReferenceSequence{byPart, block.topFace()}));
    // Once parts are accepted the node stays a part, even though the body type is accepted too.
    filter.initStageFilterByID({host::filterTypeId(node), host::filterTypeId(block.bodyRef())}, false,
                               "parts");
    EXPECT_EQ(filter.browserPicks({node}), host::EntityReferenceSequence{node});
    // With neither parts nor bodies accepted, the node is handed back unchanged: it is neither
    // converted nor dropped.
    filter.initStageFilterByID({host::filterTypeId(block.topFace())}, false, "faces");
    EXPECT_EQ(filter.browserPicks({node}), host::EntityReferenceSequence{node});
}

}  // namespace
