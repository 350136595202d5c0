// The meshes an import leaves on its parts' mesh bodies, through the loaded library: each body of
// elements a continuous mesh of its FE meshes, numbered on from the model's meshes; a body of free
// nodes an FE mesh of those nodes inside a continuous mesh, both flagged as its node mesh; all of it
// undone and redone with the import.

#include <set>

#include "host/api/keys/mesh.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femcompaccess.h"
#include "host/mesh/childmeshes.h"
#include "host/model/presencewatch.h"
#include "tests/import/importfixture.h"

namespace importtest {
namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// Three grids and a point mass on one of them: a part of nodes and no element.
const std::string Masses =
    "BEGIN BULK\nGRID,31,,0.,0.,0.\nGRID,32,,10.,0.,0.\nGRID,33,,20.,0.,0.\n"
    "CONM2,40,32,,2.5\nENDDATA\n";

host::MeshBodyObject* bodyOf(host::ModelObject* part) {
    for (auto* child : host::ModelStore::requireLive().children(part->id())) {
        if (auto* body = dynamic_cast<host::MeshBodyObject*>(child)) {
            return body;
        }
    }
    return nullptr;
}

// What one of a body's meshes is: continuous or not, its number, its node-mesh flag (false when
// never set), the numbers of the FE meshes it gathers or of the continuous mesh that holds it, and
// its node ids.
struct MeshSeen {
    bool continuous = false;
    std::int32_t number = 0;
    bool nodeMesh = false;
    std::vector<std::int32_t> related;
    std::vector<std::uint64_t> nodes;
    bool operator==(const MeshSeen&) const = default;
};

std::vector<MeshSeen> meshesOf(host::MeshBodyObject& body) {
    std::vector<MeshSeen> seen;
    for (const auto& mesh : static_cast<cae::IMeshBodyInterface&>(body).getMeshes()) {
        MeshSeen one;
        EXPECT_TRUE(mesh->isContinuous(one.continuous).isOk());
        one.number = mesh->getMeshNumber();
        (void)mesh->getBoolProperty(host::meshproperty::NodeMeshBody, one.nodeMesh);
        if (one.continuous) {
            const auto piece = as<host::IContinuousMeshInterface>(mesh);
            for (const auto& fe : piece->getFEMeshes()) {
                one.related.push_back(fe->getMeshNumber());
            }
            const auto ids = piece->getIdentifiers();
            one.nodes.assign(ids.begin(), ids.end());
        } else {
            const auto fe = as<cae::IFEMeshInterface>(mesh);
            if (const auto holder = fe->getContinuousMesh()) {
                one.related.push_back(as<cae::IMeshInterface>(holder)->getMeshNumber());
            }
            Zyn::ZynSequence<std::uint64_t> ids;
            EXPECT_TRUE(fe->getNodeIds(ids, 0).isOk());
            one.nodes.assign(ids.begin(), ids.end());
        }
        seen.push_back(one);
    }
    return seen;
}

std::int32_t nextMeshNumber() {
    const auto access = as<host::ZynICompAccessInterface>(host::ServiceHelper::getFEMCompAccess());
    return access->getFEMeshWrapper()->getNextMeshNumber();
}

std::vector<std::uint64_t> nodeIdsOf(const host::MeshBodyObject& body) {
    const auto ids = body.mesh()->nodeIds();
    return {ids.begin(), ids.end()};
}

// Every body of elements holds its FE mesh inside a continuous mesh of its own, numbered on from
// the meshes the model held; undo takes the meshes and their numbers back, redo brings them again.
TEST_F(Import, EachImportedBodyOfElementsHoldsAContinuousMeshOfItsFEMesh) {
    ASSERT_EQ(import(write("first.bdf", Bracket)).status(), 0);
    const std::int32_t first = nextMeshNumber();
    EXPECT_EQ(first, 3) << "the bracket's FE mesh 1 and continuous mesh 2";
    const auto before = bench_.fingerprint();

    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);
    const auto after = bench_.fingerprint();
    host::MeshBodyObject* plate = bodyOf(parts().back());
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->isImported());
    const auto nodes = nodeIdsOf(*plate);
    const std::vector<MeshSeen> expected{{false, first, false, {first + 1}, nodes},
                                         {true, first + 1, false, {first}, nodes}};
    EXPECT_EQ(meshesOf(*plate), expected);
    EXPECT_EQ(nextMeshNumber(), first + 2);

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_EQ(nextMeshNumber(), first);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    plate = bodyOf(parts().back());
    EXPECT_EQ(meshesOf(*plate), expected);
    EXPECT_EQ(nextMeshNumber(), first + 2);
}

// A deck of grids and a point mass makes a body of nodes only: it gets its continuous mesh first,
// then an FE mesh of its nodes inside it, both flagged as the body's node mesh.
TEST_F(Import, ABodyOfFreeNodesGetsItsNodeMesh) {
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(write("masses.bdf", Masses)).status(), 0);
    const auto after = bench_.fingerprint();
    ASSERT_EQ(parts().size(), 1U);
    host::MeshBodyObject* body = bodyOf(parts().front());
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->mesh()->elementCount(), 0U);
    const auto nodes = nodeIdsOf(*body);
    ASSERT_EQ(nodes.size(), 3U);
    const std::vector<MeshSeen> expected{{true, 1, true, {2}, nodes}, {false, 2, true, {1}, nodes}};
    EXPECT_EQ(meshesOf(*body), expected);

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    EXPECT_EQ(meshesOf(*bodyOf(parts().front())), expected);
}

// Made with each new mesh body as it enters the model, before the import prepares it: a continuous
// mesh without number, as another plug-in may give a new body.
host::ObjectId gaveContinuousMesh = host::NoObject;
void giveContinuousMesh(host::ModelObject& object, bool entered) {
    auto* body = dynamic_cast<host::MeshBodyObject*>(&object);
    if (body == nullptr || !entered || gaveContinuousMesh != host::NoObject) {
        return;
    }
    gaveContinuousMesh = body->id();
    host::ContinuousMeshPointer made;
    ASSERT_TRUE(
        static_cast<cae::IMeshBodyInterface&>(*body).createContinuousMesh({}, 0, u"given", made).isOk());
}

// A body that holds a continuous mesh already gets none from the import, and is still prepared:
// a body of free nodes has its node mesh gathered into the one it holds, a body of elements keeps
// its FE mesh apart.
TEST_F(Import, ABodyThatHoldsAContinuousMeshGetsNoOther) {
    struct Case {
        const char* name;
        const std::string* deck;
        bool freeNodes;
    };
    for (const Case& c : {Case{"masses.bdf", &Masses, true}, Case{"plate.bdf", &Plate, false}}) {
        SCOPED_TRACE(c.name);
        gaveContinuousMesh = host::NoObject;
        host::watchPresence(&giveContinuousMesh);
        const auto status = import(write(c.name, *c.deck)).status();
        host::watchPresence(nullptr);
        ASSERT_EQ(status, 0);
        host::MeshBodyObject* body = bodyOf(parts().back());
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->id(), gaveContinuousMesh);
        const auto nodes = nodeIdsOf(*body);
        const auto seen = meshesOf(*body);
        const std::int32_t feNumber = seen.back().number;
        const std::vector<MeshSeen> expected =
            c.freeNodes
                ? std::vector<MeshSeen>{{true, 0, true, {feNumber}, nodes},
                                        {false, feNumber, true, {0}, nodes}}
                : std::vector<MeshSeen>{{true, 0, false, {}, {}}, {false, feNumber, false, {}, nodes}};
        EXPECT_EQ(seen, expected);
        ASSERT_TRUE(bench_.undo());
    }
}

}  // namespace
}  // namespace importtest
