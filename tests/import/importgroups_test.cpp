// Parts gathered in the browser under a group of their own.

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

}  // namespace importtest
