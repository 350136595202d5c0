// Containers of model objects ordered by identity, the element-id map per body, the removal of
// adjacent repeats and of repeated names.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/orderedcontainers.h"
#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/keys/parts.h"
#include "host/api/utilities/modelcompare.h"

namespace modeling = drovek::vorla::plugin::modeling;
using Zyn::ZynSmartPointer;
using Zyn::EOM::IEOMObjectInterface;
using Zyn::EOM::IPersistentObjectInterface;
using Zyn::EOM::PersistentId;

namespace {

// A model object with a chosen persistent id; objects with equal ids are the same object.
class Body final : public Zyn::Framework::ZynObjectImpl<IEOMObjectInterface, IPersistentObjectInterface> {
  public:
    explicit Body(PersistentId id) : id_(id) {}

    PersistentId getPersistentId() override { return id_; }
    icu::UnicodeString getName() const override { return {}; }
    Zyn::ZynResult_22_3 setName(const icu::UnicodeString&) override { return {}; }
    icu::UnicodeString getTypeName() override { return host::objectclass::MeshBody; }
    ZynSmartPointer<IEOMObjectInterface> getParent() override { return {}; }
    ZynSmartPointer<IEOMObjectInterface> getOwner() override { return {}; }
    ZynSmartPointer<IPersistentObjectInterface> getPersistentObject() override {
        return ZynSmartPointer<IPersistentObjectInterface>(static_cast<IPersistentObjectInterface*>(this));
    }
    Zyn::EOM::IEOMObjectSequence getReferencingObjects(const icu::UnicodeString&) override { return {}; }
    bool isSame(const ZynSmartPointer<IEOMObjectInterface>& other) override {
        const ZynSmartPointer<IPersistentObjectInterface> persistent(other);
        return persistent->getPersistentId() == id_;
    }
    bool isDeleted() override { return false; }
    Zyn::ZynResult_22_3 setAttribute(const std::string&, const Zyn::ZynAny_22_3&) override { return {}; }
    Zyn::ZynResult_22_3 getAttribute(const std::string&, Zyn::ZynAny_22_3&) override { return {}; }
    bool isActive() override { return true; }

  private:
    PersistentId id_;
};

// An object that is no persistent object and no model object.
class Stranger final : public Zyn::Framework::ZynObjectImpl<IPersistentObjectInterface> {
  public:
    PersistentId getPersistentId() override { return {}; }
};

ZynSmartPointer<IEOMObjectInterface> body(std::uint64_t first, std::uint64_t second) {
    const auto made = Zyn::Framework::makeObject<Body>(PersistentId{first, second});
    return ZynSmartPointer<IEOMObjectInterface>(static_cast<IEOMObjectInterface*>(made.get()));
}

}  // namespace

TEST(OrderedContainers, PersistentIdentifiersOrderFirstWordFirst) {
    const modeling::POCompare less;
    EXPECT_TRUE(less(body(0, 5), body(1, 0)));
    EXPECT_FALSE(less(body(1, 0), body(0, 5)));
    EXPECT_TRUE(less(body(0, 2), body(0, 3)));
    EXPECT_TRUE(less(body(0x7fffffffffffffff, 9), body(0x8000000000000000, 0)));
    EXPECT_TRUE(less(ZynSmartPointer<IEOMObjectInterface>(), body(0, 1)));
    EXPECT_FALSE(less(ZynSmartPointer<IEOMObjectInterface>(), ZynSmartPointer<IEOMObjectInterface>()));
}

TEST(OrderedContainers, ElementIdMapKeysBodiesByIdentifier) {
    modeling::ElementIdMap<IEOMObjectInterface> ids;
    const auto first = body(0, 7);
    const auto twin = body(0, 7);
    auto [entry, inserted] = ids.try_emplace(first);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(entry->second.size(), 0U);
    EXPECT_EQ(entry->second.referenceCount(), 1);
    entry->second.push_back(11);

    const auto [again, insertedAgain] = ids.try_emplace(twin);
    EXPECT_FALSE(insertedAgain);
    EXPECT_EQ(again->second.size(), 1U);
    EXPECT_EQ(ids[twin][0], 11U);
    EXPECT_EQ(ids.size(), 1U);
}

TEST(OrderedContainers, KeysWithoutTheInterfaceThrowAndChangeNothing) {
    modeling::ElementIdMap<IEOMObjectInterface> ids;
    ids[body(0, 1)].push_back(1);
    const auto stranger = Zyn::Framework::makeObject<Stranger>();
    const ZynSmartPointer<IPersistentObjectInterface> strangerKey(
        static_cast<IPersistentObjectInterface*>(stranger.get()));
    std::set<ZynSmartPointer<IPersistentObjectInterface>, modeling::EOMCompare> objects;
    objects.insert(ZynSmartPointer<IPersistentObjectInterface>(body(0, 1)));
    EXPECT_THROW(objects.insert(strangerKey), Zyn::ZynSystemException_22);
    EXPECT_EQ(objects.size(), 1U);
    EXPECT_EQ(ids.size(), 1U);
}

TEST(OrderedContainers, ObjectOrderFollowsCreationWhateverTheKeyInterface) {
    const auto older = body(9, 9);
    const auto newer = body(1, 1);
    std::set<ZynSmartPointer<IPersistentObjectInterface>, modeling::EOMCompare> objects;
    objects.insert(ZynSmartPointer<IPersistentObjectInterface>(newer));
    objects.insert(ZynSmartPointer<IPersistentObjectInterface>(older));
    objects.insert(ZynSmartPointer<IPersistentObjectInterface>(older));
    ASSERT_EQ(objects.size(), 2U);
    EXPECT_TRUE(ZynSmartPointer<IEOMObjectInterface>(*objects.begin()) == older);
}

TEST(OrderedContainers, OnlyAdjacentRepeatsAreRemoved) {
    const auto a = body(0, 1);
    const auto b = body(0, 2);
    std::vector<ZynSmartPointer<IEOMObjectInterface>> objects{a, body(0, 1), b, a};
    objects.erase(std::unique(objects.begin(), objects.end(), modeling::SameEOMObject{}), objects.end());
    ASSERT_EQ(objects.size(), 3U);
    EXPECT_TRUE(objects[0] == a);
    EXPECT_TRUE(objects[1] == b);
    EXPECT_TRUE(objects[2] == a);

    const auto stranger = Zyn::Framework::makeObject<Stranger>();
    std::vector<ZynSmartPointer<IPersistentObjectInterface>> mixed{
        ZynSmartPointer<IPersistentObjectInterface>(static_cast<IPersistentObjectInterface*>(stranger.get())),
        ZynSmartPointer<IPersistentObjectInterface>(a)};
    EXPECT_THROW((void)std::unique(mixed.begin(), mixed.end(), modeling::SameEOMObject{}),
                 Zyn::ZynSystemException_22);
}

TEST(OrderedContainers, RemoveDuplicatesKeepsFirstOccurrences) {
    Zyn::ZynSequence<std::string> names{"B", "a", "B", "A", "a"};
    const Zyn::ZynSequence<std::string> cleaned = Zyn::removeDuplicates(names);
    const std::vector<std::string> expected{"B", "a", "A"};
    EXPECT_TRUE(std::equal(cleaned.begin(), cleaned.end(), expected.begin(), expected.end()));
    EXPECT_TRUE(cleaned.sharesBlockWith(names));

    Zyn::ZynSequence<std::string> empty;
    const Zyn::ZynSequence<std::string> none = Zyn::removeDuplicates(empty);
    EXPECT_EQ(none.size(), 0U);
    EXPECT_TRUE(none.sharesBlockWith(empty));
}
