// The parts an import splits a file into, gathered in the browser under a group named after the
// file, with the import's undo and redo.

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/tools/basehelper.h"
#include "tests/import/importfixture.h"

namespace importtest {

namespace {

constexpr std::uint32_t PartPerProperty = 4;

// A strip of three quadrilaterals, each with a shell section of its own: a part per property makes
// three parts of it.
const std::string Strip =
    "GRID,1,,0.,0.,0.\nGRID,2,,10.,0.,0.\nGRID,3,,20.,0.,0.\nGRID,4,,30.,0.,0.\n"
    "GRID,5,,0.,10.,0.\nGRID,6,,10.,10.,0.\nGRID,7,,20.,10.,0.\nGRID,8,,30.,10.,0.\n"
    "CQUAD4,1,1,1,2,6,5\nCQUAD4,2,2,2,3,7,6\nCQUAD4,3,3,3,4,8,7\n"
    "PSHELL,1,1,1.\nPSHELL,2,1,2.\nPSHELL,3,1,3.\nMAT1,1,2.1+5,,.3,7.85-9\n";

std::vector<std::string> namesOf(const drovek::vorla::appfw::IEntities& entities) {
    std::vector<std::string> names;
    for (const auto& entity : entities) {
        names.push_back(utf8(entity->getName()));
    }
    return names;
}

}  // namespace

class ImportGroups : public Import {
  protected:
    drovek::vorla::appfw::IEntities groups() const {
        return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Group);
    }
    drovek::vorla::appfw::IEntities partEntities() const {
        return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Part);
    }
    // The names of the part entities shown at the top of the model tab.
    std::vector<std::string> topParts() const {
        drovek::vorla::appfw::IEntities top;
        for (const auto& part : partEntities()) {
            if (host::hasBrowserNode(part) && !host::browserParentOf(part)) {
                top.push_back(part);
            }
        }
        return namesOf(top);
    }
};

TEST_F(ImportGroups, APartPerPropertyGathersTheFilesPartsUnderAGroupNamedAfterIt) {
    const auto strip = write("strip.bdf", Strip);
    const auto before = bench_.fingerprint();

    ASSERT_EQ(import(strip, PartPerProperty).status(), 0);
    const auto made = groups();
    ASSERT_EQ(made.size(), 1U);
    const auto& group = made[0];
    EXPECT_EQ(utf8(group->getName()), "strip");
    EXPECT_TRUE(host::hasBrowserNode(group));
    EXPECT_FALSE(host::browserParentOf(group));
    const std::vector<std::string> split{"strip property 1", "strip property 2", "strip property 3"};
    EXPECT_EQ(namesOf(host::browserChildrenOf(group)), split);
    EXPECT_EQ(namesOf(group->getChildren()->getEntities()), split);
    EXPECT_TRUE(topParts().empty());
    const auto after = bench_.fingerprint();

    // The group goes and comes back with the import, its parts under it.
    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(groups().empty());
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    ASSERT_EQ(groups().size(), 1U);
    EXPECT_EQ(namesOf(host::browserChildrenOf(groups()[0])), split);
}

// Only a file the import split into more than one part is gathered; each case is undone before
// the next.
TEST_F(ImportGroups, AFileOfOnePartOrAPartAFileIsNotGathered) {
    struct Case {
        const char* what;
        std::string name;
        const std::string& deck;
        std::uint32_t option;
        std::vector<std::string> top;
    };
    const std::vector<Case> cases{
        {"a part a file", "strip.bdf", Strip, PartPerFile, {"strip"}},
        {"a part per property of a file of one property",
         "bracket.bdf",
         Bracket,
         PartPerProperty,
         {"bracket property 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(import(write(c.name, c.deck), c.option).status(), 0);
        EXPECT_TRUE(groups().empty());
        EXPECT_EQ(topParts(), c.top);
        ASSERT_TRUE(bench_.undo());
    }
}

// Files imported together are each gathered by themselves: the split one under its group, the
// other's one part at the top.
TEST_F(ImportGroups, FilesImportedTogetherAreGatheredEachByItself) {
    const auto strip = write("strip.bdf", Strip);
    const auto bracket = write("bracket.bdf", Bracket);
    ASSERT_EQ(import(strip + ";" + bracket, PartPerProperty).status(), 0);
    const auto made = groups();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(utf8(made[0]->getName()), "strip");
    EXPECT_EQ(host::browserChildrenOf(made[0]).size(), 3U);
    EXPECT_EQ(topParts(), std::vector<std::string>{"bracket property 2"});
    const auto after = bench_.fingerprint();
    ASSERT_TRUE(bench_.undo());
    EXPECT_TRUE(groups().empty());
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
}

// The host's gathering by itself: under a parent it is handed, and named after its type when it is
// given no name; without the flag the parts go under the parent themselves.
TEST_F(ImportGroups, PartsGatheredUnderAParentGoBelowIt) {
    ASSERT_EQ(import(write("strip.bdf", Strip), PartPerFile).status(), 0);
    ASSERT_EQ(import(write("bracket.bdf", Bracket), PartPerFile).status(), 0);
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>> parts;
    for (auto* part : Import::parts()) {
        parts.push_back(host::pointerTo<Zyn::PersistenceFW::CAEData::IPartInterface>(part));
    }
    parts.push_back({});
    ASSERT_EQ(parts.size(), 3U);
    const auto factory = host::ServiceHelper::getEntityFactory();
    bench_.act([&] {
        const auto holder = factory->createEntity(host::entitytype::Group, u"holder", {}, false);
        const auto gathered = host::BaseHelper::buildPartsEntities(parts, holder, true, {});
        ASSERT_EQ(gathered.size(), 1U);
        EXPECT_EQ(utf8(gathered[0]->getName()), "Group(1)");
        EXPECT_EQ(gathered[0]->getParent(), holder);
        EXPECT_EQ(namesOf(gathered[0]->getChildren()->getEntities()),
                  (std::vector<std::string>{"strip", "bracket"}));

        const auto other = factory->createEntity(host::entitytype::Group, u"other", {}, false);
        const auto listed = host::BaseHelper::buildPartsEntities(parts, other, false, u"unused");
        EXPECT_EQ(namesOf(listed), (std::vector<std::string>{"strip", "bracket"}));
        EXPECT_EQ(namesOf(other->getChildren()->getEntities()), namesOf(listed));
        EXPECT_TRUE(namesOf(gathered[0]->getChildren()->getEntities()).empty());
    });
}

// Deleting the group deletes its parts with it, as deleting each of them would, and undo brings
// all of it back; a part named beside its group is deleted once.
TEST_F(ImportGroups, DeletingTheGroupDeletesItsParts) {
    ASSERT_EQ(import(write("strip.bdf", Strip), PartPerProperty).status(), 0);
    const auto imported = bench_.fingerprint();
    const auto group = groups()[0];
    host::EntityReferenceSequence picked{group->getEntityReference(),
                                         partEntities()[0]->getEntityReference()};
    ASSERT_TRUE(bench_.deleteEntities(picked).isOk());
    EXPECT_TRUE(groups().empty());
    EXPECT_TRUE(partEntities().empty());
    EXPECT_TRUE(parts().empty());
    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), imported);
    EXPECT_EQ(parts().size(), 3U);
}

}  // namespace importtest
