// Deleting parts through the host's delete command: a part takes the instances that place it (and
// what hangs below them) along, whether it is picked alone, in a group of parts or as that group;
// one undo brings all of it back, and redo takes it again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/api/keys/parts.h"
#include "host/parts/partobjects.h"
#include "tests/import/importfixture.h"

namespace deletion_test {
namespace {

constexpr std::uint32_t PartPerProperty = 4;

// Two quadrilaterals side by side, each with a shell section of its own: a part per property
// splits it into two parts, gathered under a group named after the file.
const std::string Pair =
    "GRID,1,,0.,0.,0.\nGRID,2,,10.,0.,0.\nGRID,3,,20.,0.,0.\n"
    "GRID,4,,0.,10.,0.\nGRID,5,,10.,10.,0.\nGRID,6,,20.,10.,0.\n"
    "CQUAD4,1,1,1,2,5,4\nCQUAD4,2,2,2,3,6,5\nPSHELL,1,1,1.\nPSHELL,2,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\n";

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

EntityPointer entityNamed(const char16_t* type, const std::string& name) {
    for (const auto& entity : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(type)) {
        if (testsupport::utf8(entity->getName()) == name) {
            return entity;
        }
    }
    return {};
}

// The instances of the model that place a part no longer in it.
std::size_t instancesOfNoPart(host::ModelStore& model) {
    std::size_t placingNothing = 0;
    for (auto* object : model.ofType(host::objectclass::Instance)) {
        if (static_cast<host::InstanceObject*>(object)->placed() == nullptr) {
            ++placingNothing;
        }
    }
    return placingNothing;
}

// Whether a node of the browser tree (as the workbench writes it, a node a line) is named `name`.
bool showsNode(const std::string& tree, const std::string& name) {
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);) {
        if (line.substr(line.find_first_not_of(' ')) == name) {
            return true;
        }
    }
    return false;
}

class PartDeletion : public importtest::Import {};

TEST_F(PartDeletion, ADeletedPartTakesItsInstanceAlong) {
    struct Case {
        const char* what;
        const char16_t* type;
        std::string name;
        // The parts that go.
        std::vector<std::string> parts;
    };
    const std::vector<Case> cases{
        {"a part at the top", host::entitytype::Part, "bracket", {"bracket"}},
        {"a part of a group", host::entitytype::Part, "pair property 1", {"pair property 1"}},
        {"the group of parts", host::entitytype::Group, "pair", {"pair property 1", "pair property 2"}},
    };
    ASSERT_EQ(import(write("bracket.bdf", importtest::Bracket)).status(), 0);
    ASSERT_EQ(import(write("pair.bdf", Pair), PartPerProperty).status(), 0);
    const std::string imported = bench_.fingerprint();
    const std::string importedTree = bench_.describeBrowser();
    const std::size_t instances = bench_.model().ofType(host::objectclass::Instance).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto picked = entityNamed(c.type, c.name);
        ASSERT_TRUE(picked);
        for (const auto& part : c.parts) {
            ASSERT_TRUE(entityNamed(host::entitytype::PartInstance, part));
        }
        ASSERT_TRUE(bench_.deleteEntity(picked->getEntityReference()).isOk());
        EXPECT_EQ(instancesOfNoPart(bench_.model()), 0U);
        EXPECT_EQ(bench_.model().ofType(host::objectclass::Instance).size(), instances - c.parts.size());
        const std::string tree = bench_.describeBrowser();
        for (const auto& part : c.parts) {
            EXPECT_FALSE(entityNamed(host::entitytype::PartInstance, part));
            EXPECT_FALSE(showsNode(tree, part)) << tree;
        }
        const std::string deleted = bench_.fingerprint();

        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), imported);
        EXPECT_EQ(bench_.describeBrowser(), importedTree);
        ASSERT_TRUE(bench_.redo());
        EXPECT_EQ(bench_.fingerprint(), deleted);
        ASSERT_TRUE(bench_.undo());
    }
}

// Every instance of a part goes with it, a further one too, and the representation an analysis
// reads of an instance goes with that instance.
TEST_F(PartDeletion, EveryInstanceOfAPartGoesWithItAndWhatHangsBelowIt) {
    const auto plate = bench_.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto placedAgain = bench_.addInstanceOf(plate, {0.0, 0.0, 10.0});
    (void)bench_.addFEPartRep(plate);
    const auto block = bench_.addBlock("Block", {10.0, 10.0, 10.0});
    const std::string made = bench_.fingerprint();

    const host::EntityReference part(host::EntityTypeID(host::entitytype::Part).typeID(), plate.partEntityId);
    ASSERT_TRUE(bench_.deleteEntity(part).isOk());
    for (const host::ObjectId gone :
         {plate.instanceId, placedAgain.instanceId, plate.instanceEntityId, placedAgain.instanceEntityId}) {
        EXPECT_EQ(bench_.model().find(gone), nullptr) << gone;
    }
    EXPECT_TRUE(bench_.model().ofType(host::objectclass::FEPartRep).empty());
    EXPECT_NE(bench_.model().find(block.instanceId), nullptr);
    const std::string deleted = bench_.fingerprint();

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), made);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), deleted);
}

}  // namespace
}  // namespace deletion_test
