#include "host/model/modelstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/journal/journal.h"
#include "tests/host/probeobject.h"

namespace host::testing {
namespace {

// A journal and a store, as the host holds them: the journal goes first.
struct Host {
    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
    std::unique_ptr<Journal> journal = std::make_unique<Journal>();
    ~Host() {
        journal.reset();
        store.reset();
    }

    // A probe added to the store, which holds it from then on.
    Probe& add(const char* name, const char* type = "Test.Probe", ObjectId parent = NoObject) {
        auto* probe = new Probe(nullptr, type);
        store->add(*probe, u(name), parent);
        return *probe;
    }
    std::string print() const {
        Fingerprint f;
        store->fingerprint(f);
        return f.text();
    }
};

std::vector<ObjectId> ids(const std::vector<ModelObject*>& objects) {
    std::vector<ObjectId> out;
    out.reserve(objects.size());
    for (const auto* object : objects) {
        out.push_back(object->id());
    }
    return out;
}

TEST(ModelStore, AnswersByIdTypeNameParentAndReferrerInCreationOrder) {
    Host host;
    auto& part = host.add("Plate", "Test.Part");
    auto& load = host.add("g", "Test.Load", part.id());
    auto& other = host.add("g", "Test.Load", part.id());
    auto& frame = host.add("Frame", "Test.Frame");
    load.addReferenceTo(frame.id());
    other.addReferenceTo(frame.id());
    other.addReferenceTo(frame.id());  // a repeat is harmless

    EXPECT_EQ(host.store->find(load.id()), &load);
    EXPECT_EQ(ids(host.store->ofType(u("Test.Load"))), (std::vector<ObjectId>{load.id(), other.id()}));
    EXPECT_EQ(ids(host.store->named(u("g"))), (std::vector<ObjectId>{load.id(), other.id()}));
    EXPECT_EQ(ids(host.store->children(part.id())), (std::vector<ObjectId>{load.id(), other.id()}));
    EXPECT_EQ(host.store->childCount(part.id()), 2U);
    EXPECT_EQ(ids(host.store->referrers(frame.id(), u("Test.Load"))),
              (std::vector<ObjectId>{load.id(), other.id()}));
    EXPECT_TRUE(host.store->referrers(frame.id(), u("Test.Part")).empty());
    EXPECT_EQ(host.store->nextFreeId(), frame.id() + 1);

    load.rename(u("h"));
    EXPECT_EQ(ids(host.store->named(u("g"))), std::vector<ObjectId>{other.id()});
    EXPECT_EQ(ids(host.store->named(u("h"))), std::vector<ObjectId>{load.id()});
}

// Ids past the first thousand or so land on the store's later pages of objects; each still finds
// its own object, and every live one is walked once, in creation order.
TEST(ModelStore, ManyObjectsAreFoundByIdAndWalkedInCreationOrder) {
    Host host;
    constexpr int Objects = 2500;
    std::vector<ModelObject*> made;
    made.reserve(Objects);
    for (int i = 0; i < Objects; ++i) {
        made.push_back(&host.add("p"));
    }
    EXPECT_EQ(host.store->nextFreeId(), static_cast<ObjectId>(made.size()) + 1);
    for (const ModelObject* object : made) {
        ASSERT_EQ(host.store->findAny(object->id()), object);
    }
    EXPECT_EQ(host.store->findAny(static_cast<ObjectId>(made.size()) + 1), nullptr);
    std::vector<ModelObject*> walked;
    host.store->forEach([&](ModelObject& object) { walked.push_back(&object); });
    EXPECT_EQ(walked, made);
}

TEST(ModelStore, UndoAndRedoOfCreationAndRemovalKeepTheIndexesInStep) {
    Host host;
    auto& part = host.add("Plate", "Test.Part");
    host.journal->takeStep();
    const auto empty = host.print();

    auto& load = host.add("g", "Test.Load", part.id());
    auto& child = host.add("sub", "Test.Load", load.id());
    load.setValue(3);
    const auto created = host.journal->takeStep();
    const auto full = host.print();

    host.store->remove(load);  // takes its child along
    EXPECT_EQ(host.store->find(child.id()), nullptr);
    EXPECT_EQ(host.store->childCount(part.id()), 0U);
    const auto removed = host.journal->takeStep();
    EXPECT_EQ(host.print(), empty);

    removed->restore(true, RestorePhase::Complete);
    EXPECT_EQ(host.print(), full);
    EXPECT_EQ(ids(host.store->children(load.id())), std::vector<ObjectId>{child.id()});
    created->restore(true, RestorePhase::Complete);
    EXPECT_EQ(host.print(), empty);
    EXPECT_TRUE(host.store->ofType(u("Test.Load")).empty());
    EXPECT_EQ(host.store->findAny(load.id()), &load);
    created->restore(false, RestorePhase::Complete);
    EXPECT_EQ(host.print(), full);
    EXPECT_EQ(load.value(), 3);
}

TEST(ModelStore, BringingBackRestoresObjectsButMovesNothingBetweenParents) {
    Host host;
    auto& a = host.add("A", "Test.Group");
    auto& b = host.add("B", "Test.Group");
    auto& item = host.add("item", "Test.Load", a.id());
    host.journal->takeStep();

    host.store->setParent(item, b.id());
    auto& extra = host.add("extra", "Test.Load", b.id());
    const auto step = host.journal->takeStep();

    step->restore(true, RestorePhase::BringBack);
    EXPECT_EQ(item.parentId(), b.id());
    EXPECT_NE(host.store->find(extra.id()), nullptr);  // nothing taken away yet
    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(item.parentId(), a.id());
    EXPECT_EQ(host.store->find(extra.id()), nullptr);
    EXPECT_EQ(host.store->childCount(b.id()), 0U);
}

// An undo visits again only what its bring-back pass left unfinished, unless the command's own
// undo wrote meanwhile: whatever it wrote, and wherever, the undo ends in the state from before.
TEST(ModelStore, AnUndoEndsInTheStateBeforeWhateverItsCommandWritesMeanwhile) {
    struct Case {
        const char* what;
        void (*command)(Host&, Probe& gone, Probe& extra);
    };
    const Case cases[] = {
        {"the command writes nothing", [](Host&, Probe&, Probe&) {}},
        {"the command trashes again what was brought back",
         [](Host& host, Probe& gone, Probe&) { host.store->trash(gone); }},
        {"the command moves what was brought back, in a replay of its own whose writes stay",
         [](Host& host, Probe& gone, Probe& extra) {
             const Journal::Unrecorded query(*host.journal);
             host.store->setParent(gone, extra.id());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        auto& a = host.add("A", "Test.Group");
        auto& b = host.add("B", "Test.Group");
        auto& item = host.add("item", "Test.Load", a.id());
        auto& gone = host.add("gone", "Test.Load", a.id());
        host.journal->takeStep();
        const auto before = host.print();

        host.store->setParent(item, b.id());
        host.store->trash(gone);
        auto& extra = host.add("extra", "Test.Load", b.id());
        const auto step = host.journal->takeStep();
        ASSERT_NE(step, nullptr);
        {
            Journal::Replay replay(*host.journal);
            const auto unfinished = step->bringBack(true);
            // Moving the item back and taking the new object away wait for the complete pass.
            EXPECT_EQ(unfinished.size(), 2U);
            EXPECT_NE(host.store->find(gone.id()), nullptr);
            c.command(host, gone, extra);
            replay.finish(step.get(), true, &unfinished);
        }
        EXPECT_EQ(item.parentId(), a.id());
        EXPECT_EQ(gone.parentId(), a.id());
        EXPECT_FALSE(gone.trashed());
        EXPECT_EQ(host.store->find(extra.id()), nullptr);
        EXPECT_EQ(host.store->childCount(b.id()), 0U);
        EXPECT_EQ(host.print(), before);
        EXPECT_EQ(host.journal->pendingCells(), 0U);
    }
}

TEST(ModelStore, RepeatsAreHarmless) {
    Host host;
    auto& part = host.add("Plate", "Test.Part");
    auto& load = host.add("g", "Test.Load", part.id());
    host.journal->takeStep();
    const auto before = host.print();

    host.store->add(load, u("g"), part.id());
    host.store->setParent(load, part.id());
    host.store->untrash(load);
    EXPECT_EQ(host.journal->takeStep(), nullptr);
    EXPECT_EQ(host.print(), before);

    EXPECT_EQ(host.store->trash(part).size(), 2U);
    EXPECT_TRUE(host.store->trash(part).empty());
    EXPECT_TRUE(load.trashed());
    EXPECT_EQ(host.store->find(load.id()), nullptr);
    host.store->remove(load);
    host.store->remove(load);
    host.store->untrash(part);
    EXPECT_NE(host.store->find(part.id()), nullptr);
}

// An object may name an id the store has not given yet; the object that gets it then finds what
// named it, and is not taken for live before it is added.
TEST(ModelStore, LinksToAnIdNotGivenYetHoldOnceItIsGiven) {
    Host host;
    const ObjectId later = host.store->nextFreeId() + 2;
    auto& load = host.add("g", "Test.Load");
    load.addReferenceTo(later);
    load.setRepresented(later);
    EXPECT_EQ(host.store->find(later), nullptr);
    auto& between = host.add("h", "Test.Load", later);
    auto& frame = host.add("Frame", "Test.Frame");
    ASSERT_EQ(frame.id(), later);
    EXPECT_EQ(ids(host.store->referrers(later)), (std::vector<ObjectId>{load.id()}));
    EXPECT_EQ(ids(host.store->standIns(later)), (std::vector<ObjectId>{load.id()}));
    EXPECT_EQ(ids(host.store->children(later)), (std::vector<ObjectId>{between.id()}));
    EXPECT_EQ(host.store->find(later), &frame);
}

TEST(ModelStore, NameCountersReadOnlyNamesOfTheTypeAndPattern) {
    Host host;
    for (const char* name :
         {"Gravity(3)", "Gravity(12)", "Gravity(x)", "Gravity()", "Gravity(4", "Gravity(007)"}) {
        host.add(name, "Test.Load");
    }
    host.add("Gravity(90)", "Test.Other");
    struct Case {
        const char* pattern;
        std::uint32_t next;
    };
    for (const Case& c : {Case{"Gravity(%d)", 13}, Case{"Gravity(1%d)", 3}, Case{"Gravity(%d", 5},
                          Case{"Load %d", 1}, Case{"Gravity(3)", 1}}) {
        EXPECT_EQ(host.store->nextNameCounter(u("Test.Load"), u(c.pattern)), c.next) << c.pattern;
    }
    EXPECT_EQ(host.store->nextNameCounter(u("Test.Other"), u("Gravity(%d)")), 91U);
    EXPECT_EQ(host.store->nextNameCounter(u("Test.None"), u("Gravity(%d)")), 1U);
    // A type asked for before any object had it counts the objects that come later.
    host.add("Gravity(4)", "Test.None");
    EXPECT_EQ(host.store->nextNameCounter(u("Test.None"), u("Gravity(%d)")), 5U);
    EXPECT_EQ(host.store->countOfType(u("Test.None")), 1U);
}

TEST(ModelStore, NameCountersFollowRenamesRemovalsTrashAndUndo) {
    Host host;
    auto& first = host.add("Gravity(1)", "Test.Load");
    const auto next = [&] { return host.store->nextNameCounter(u("Test.Load"), u("Gravity(%d)")); };
    EXPECT_EQ(next(), 2U);  // from here on the store keeps the pattern's numbers
    host.journal->takeStep();

    auto& second = host.add("Gravity(2)", "Test.Load");
    EXPECT_EQ(next(), 3U);
    second.rename(u("Gravity(9)"));
    EXPECT_EQ(next(), 10U);
    const auto made = host.journal->takeStep();
    host.store->trash(second);
    EXPECT_EQ(next(), 2U);
    host.store->untrash(second);
    host.store->remove(first);
    EXPECT_EQ(next(), 10U);
    second.rename(u("g"));
    EXPECT_EQ(next(), 1U);
    const auto emptied = host.journal->takeStep();

    emptied->restore(true, RestorePhase::Complete);
    EXPECT_EQ(next(), 10U);
    made->restore(true, RestorePhase::Complete);
    EXPECT_EQ(next(), 2U);
    made->restore(false, RestorePhase::Complete);
    emptied->restore(false, RestorePhase::Complete);
    EXPECT_EQ(next(), 1U);
}

// An object that comes back into the model is found by the name it comes back with, whether that
// is the one it left with or one it was given while it was away; so is one renamed while live and
// asked for only after it went through another name and back.
TEST(ModelStore, AnObjectIsFoundByTheNameItComesBackWith) {
    struct Case {
        const char* label;
        bool leaves;  // removed before the renames and brought back by undo after them
        const char* between;
        const char* last;
    };
    const Case cases[] = {
        {"away through the blank name and back", true, "", "first"},
        {"away through the blank name to another", true, "", "second"},
        {"away to another and back", true, "second", "first"},
        {"away to another", true, "first", "second"},
        {"live through another name and back", false, "second", "first"},
        {"live to another", false, "first", "second"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        Host host;
        auto& probe = host.add("first");
        auto& other = host.add("second");
        host.journal->takeStep();
        std::unique_ptr<JournalStep> removal;
        if (each.leaves) {
            host.store->remove(probe);
            removal = host.journal->takeStep();
        }
        probe.rename(u(each.between));
        probe.rename(u(each.last));
        host.journal->takeStep();
        if (removal) {
            removal->restore(true, RestorePhase::Complete);
        }
        const bool backAsFirst = std::string(each.last) == "first";
        const std::vector<ObjectId> first =
            backAsFirst ? std::vector<ObjectId>{probe.id()} : std::vector<ObjectId>{};
        const std::vector<ObjectId> second =
            backAsFirst ? std::vector<ObjectId>{other.id()} : std::vector<ObjectId>{probe.id(), other.id()};
        EXPECT_EQ(ids(host.store->named(u("first"))), first);
        EXPECT_EQ(ids(host.store->named(u("second"))), second);
        EXPECT_TRUE(host.store->named(u("")).empty());
    }

    // The making of an object undone and redone: undo takes it out through the blank name.
    Host host;
    host.journal->takeStep();
    auto& made = host.add("made");
    const auto making = host.journal->takeStep();
    making->restore(true, RestorePhase::Complete);
    EXPECT_TRUE(host.store->named(u("made")).empty());
    making->restore(false, RestorePhase::Complete);
    EXPECT_EQ(ids(host.store->named(u("made"))), std::vector<ObjectId>{made.id()});
    EXPECT_TRUE(host.store->named(u("")).empty());
}

TEST(ModelStore, StandInsFollowTheCoreThroughUndoAndRedo) {
    Host host;
    auto& object = host.add("Gravity(1)", "Test.Load");
    auto& entity = host.add("g", "Test.Entity");
    auto& other = host.add("h", "Test.Load");
    host.journal->takeStep();

    entity.setRepresented(object.id());
    EXPECT_EQ(ids(host.store->standIns(object.id())), std::vector<ObjectId>{entity.id()});
    const auto linked = host.journal->takeStep();
    entity.setRepresented(other.id());
    host.store->trash(other);
    EXPECT_TRUE(host.store->standIns(object.id()).empty());
    EXPECT_EQ(ids(host.store->standIns(other.id())), std::vector<ObjectId>{entity.id()});  // a trashed target
    host.store->trash(entity);
    EXPECT_TRUE(host.store->standIns(other.id()).empty());
    const auto moved = host.journal->takeStep();

    moved->restore(true, RestorePhase::Complete);
    EXPECT_EQ(ids(host.store->standIns(object.id())), std::vector<ObjectId>{entity.id()});
    linked->restore(true, RestorePhase::Complete);
    EXPECT_TRUE(host.store->standIns(object.id()).empty());
    linked->restore(false, RestorePhase::Complete);
    moved->restore(false, RestorePhase::Complete);
    EXPECT_TRUE(host.store->standIns(object.id()).empty());
    EXPECT_TRUE(host.store->standIns(other.id()).empty());
}

TEST(ModelStore, ObjectsThatComeBackInAnyOrderAreListedOnceInCreationOrder) {
    Host host;
    auto& part = host.add("Plate", "Test.Part");
    std::vector<Probe*> loads;
    std::vector<ObjectId> created;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        loads.push_back(&host.add(name, "Test.Load"));
        created.push_back(loads.back()->id());
    }
    for (Probe* load : loads) {
        host.store->trash(*load);
    }
    EXPECT_TRUE(host.store->ofType(u("Test.Load")).empty());
    EXPECT_EQ(host.store->size(), 1U);

    for (const std::size_t back : {4U, 1U, 5U}) {
        host.store->untrash(*loads[back]);
    }
    // One that comes back while its id is still held is not listed twice.
    host.store->trash(*loads[4]);
    host.store->untrash(*loads[4]);
    EXPECT_EQ(ids(host.store->ofType(u("Test.Load"))),
              (std::vector<ObjectId>{created[1], created[4], created[5]}));
    EXPECT_EQ(host.store->countOfType(u("Test.Load")), 3U);

    for (const std::size_t back : {3U, 0U, 2U}) {
        host.store->untrash(*loads[back]);
    }
    EXPECT_EQ(ids(host.store->ofType(u("Test.Load"))), created);
    EXPECT_EQ(host.store->size(), 7U);
    std::vector<ObjectId> walked;
    host.store->forEach([&](ModelObject& object) { walked.push_back(object.id()); });
    std::vector<ObjectId> expected{part.id()};
    expected.insert(expected.end(), created.begin(), created.end());
    EXPECT_EQ(walked, expected);
}

// An object's references keep their order whether they fit in the object or not, and two lists are
// equal exactly when they hold the same ids in the same order, however each came to hold them.
TEST(ModelStore, ReferencesKeepTheirOrderOnEitherSideOfWhatFitsInTheObject) {
    const auto made = [](const std::vector<ObjectId>& content) {
        ObjectIds list;
        for (const ObjectId id : content) {
            list.push_back(id);
        }
        return list;
    };
    const auto content = [](const ObjectIds& list) {
        return std::vector<ObjectId>(list.begin(), list.end());
    };
    struct Case {
        std::vector<ObjectId> pushed;
        ObjectId erased;
        std::vector<ObjectId> left;
    };
    const std::vector<Case> cases{
        {{1, 2, 3}, 2, {1, 3}},       {{1, 2, 3, 4}, 9, {1, 2, 3, 4}},          {{1, 2, 3, 4}, 1, {2, 3, 4}},
        {{5, 1, 5, 2, 5}, 5, {1, 2}}, {{1, 2, 3, 4, 5, 6}, 4, {1, 2, 3, 5, 6}}, {{7}, 7, {}},
    };
    for (const Case& c : cases) {
        ObjectIds list = made(c.pushed);
        EXPECT_EQ(content(list), c.pushed);
        EXPECT_EQ(list.size(), c.pushed.size());
        list.erase(c.erased);
        EXPECT_EQ(content(list), c.left);
        EXPECT_EQ(list, made(c.left));
        EXPECT_EQ(list.empty(), c.left.empty());
        if (!c.left.empty()) {
            EXPECT_EQ(list.front(), c.left.front());
        }
        ObjectIds longer = list;
        longer.push_back(c.erased);
        EXPECT_NE(longer, list);
    }
    EXPECT_NE(made({1, 2}), made({2, 1}));
    EXPECT_EQ((ObjectIds{1, 2, 3, 4}), made({1, 2, 3, 4}));
}

// Every object filed under a name, a parent and a target leaves in one step, so that each of those
// lists empties, short or long; undo files them again, in any order, and redo empties them again:
// each answer lists every object once, in creation order, and none that left.
TEST(ModelStore, ListsThatEmptyAndFillAgainAnswerOnlyWhatTheyHold) {
    for (const int count : {1, 3, 20}) {
        Host host;
        auto& group = host.add("G", "Test.Group");
        auto& target = host.add("T", "Test.Frame");
        std::vector<Probe*> loads;
        std::vector<ObjectId> created;
        for (int i = 0; i < count; ++i) {
            loads.push_back(&host.add("same", "Test.Load", group.id()));
            loads.back()->addReferenceTo(target.id());
            created.push_back(loads.back()->id());
        }
        host.journal->takeStep();
        const auto expectListed = [&](const std::vector<ObjectId>& listed) {
            EXPECT_EQ(ids(host.store->named(u("same"))), listed) << count;
            EXPECT_EQ(ids(host.store->children(group.id())), listed) << count;
            EXPECT_EQ(ids(host.store->referrers(target.id())), listed) << count;
            EXPECT_EQ(ids(host.store->ofType(u("Test.Load"))), listed) << count;
            EXPECT_EQ(host.store->childCount(group.id()), listed.size()) << count;
        };

        for (auto it = loads.rbegin(); it != loads.rend(); ++it) {
            host.store->remove(**it);
        }
        const auto removed = host.journal->takeStep();
        expectListed({});
        removed->restore(true, RestorePhase::Complete);
        expectListed(created);
        removed->restore(false, RestorePhase::Complete);
        expectListed({});
        removed->restore(true, RestorePhase::Complete);
        expectListed(created);

        // The list that emptied takes new objects after the old ones again.
        host.store->remove(*loads.front());
        host.journal->takeStep();
        auto& late = host.add("same", "Test.Load", group.id());
        late.addReferenceTo(target.id());
        std::vector<ObjectId> after(created.begin() + 1, created.end());
        after.push_back(late.id());
        expectListed(after);
    }
}

// Loads that bear one name, sit under one group and refer to one target, made in one step: every
// list the store keeps of them is shared.
struct SharedLists {
    Probe& group;
    Probe& target;
    std::vector<Probe*> loads;

    SharedLists(Host& host, std::size_t count)
        : group(host.add("G", "Test.Group")), target(host.add("T", "Test.Frame")) {
        for (std::size_t i = 0; i < count; ++i) {
            loads.push_back(&host.add("same", "Test.Load", group.id()));
            loads.back()->addReferenceTo(target.id());
        }
        host.journal->takeStep();
    }

    // Each list by name, parent, type and target answers `listed`, each object once, in order.
    void expectListed(Host& host, const std::vector<ObjectId>& listed, const std::string& label) const {
        EXPECT_EQ(ids(host.store->named(u("same"))), listed) << label;
        EXPECT_EQ(ids(host.store->children(group.id())), listed) << label;
        EXPECT_EQ(ids(host.store->ofType(u("Test.Load"))), listed) << label;
        EXPECT_EQ(ids(host.store->referrers(target.id())), listed) << label;
        EXPECT_EQ(host.store->childCount(group.id()), listed.size()) << label;
        EXPECT_EQ(host.store->countOfType(u("Test.Load")), listed.size()) << label;
    }
};

// Objects that leave one by one and come back in one order or another, some of them leaving and
// coming back again before a list is read, while others that share their lists stay or all of
// them leave: each list answers each object once, in its order, whether an object came back above
// the last one, just below it, far below it, or below an object that stayed.
TEST(ModelStore, ObjectsThatComeBackInRunsOrScatteredAreListedOnceInOrder) {
    constexpr std::size_t Loads = 60;
    struct Case {
        const char* what;
        // The places of the loads, in the order they come back.
        std::vector<std::size_t> order;
    };
    std::vector<Case> cases;
    const auto withOrder = [&](const char* what, const std::function<std::size_t(std::size_t)>& placeAt) {
        Case c{what, {}};
        for (std::size_t i = 0; i < Loads; ++i) {
            c.order.push_back(placeAt(i));
        }
        cases.push_back(std::move(c));
    };
    withOrder("in creation order", [](std::size_t i) { return i; });
    withOrder("each pair the later first", [](std::size_t i) { return i ^ 1U; });
    withOrder("runs of five backwards", [](std::size_t i) { return i / 5 * 5 + 4 - i % 5; });
    withOrder("runs of thirty backwards", [](std::size_t i) { return i / 30 * 30 + 29 - i % 30; });
    withOrder("all backwards", [](std::size_t i) { return Loads - 1 - i; });
    withOrder("odd ones, then even ones",
              [](std::size_t i) { return i < Loads / 2 ? 2 * i + 1 : 2 * (i - Loads / 2); });
    withOrder("scattered", [](std::size_t i) { return i * 37 % Loads; });

    for (const Case& c : cases) {
        for (const bool someStay : {false, true}) {
            Host host;
            const SharedLists shared(host, Loads);
            const std::vector<Probe*>& loads = shared.loads;
            const auto stays = [&](std::size_t place) { return someStay && place % 7 == 3; };
            std::vector<ObjectId> stayed;
            std::vector<ObjectId> all;
            for (std::size_t place = 0; place < Loads; ++place) {
                all.push_back(loads[place]->id());
                if (stays(place)) {
                    stayed.push_back(loads[place]->id());
                }
            }
            const auto expectListed = [&](const std::vector<ObjectId>& listed, const char* when) {
                shared.expectListed(host, listed,
                                    std::string(c.what) + (someStay ? ", some stay, " : ", ") + when);
            };
            for (std::size_t place = 0; place < Loads; ++place) {
                if (!stays(place)) {
                    host.store->trash(*loads[place]);
                }
            }
            expectListed(stayed, "trashed");
            for (std::size_t i = 0; i < Loads; ++i) {
                const std::size_t place = c.order[i];
                if (stays(place)) {
                    continue;
                }
                host.store->untrash(*loads[place]);
                // Every fourth one leaves and comes back once more while its first entry is filed.
                if (i % 4 == 2) {
                    host.store->trash(*loads[place]);
                    host.store->untrash(*loads[place]);
                }
            }
            expectListed(all, "back");
        }
    }
}

// Lists that keep some of their objects while the others leave and come back, over and over, and
// are read only now and then: each answers what it holds, each object once, in its order.
TEST(ModelStore, ListsThatOthersLeaveAndReenterAgainAndAgainAnswerEachObjectOnce) {
    Host host;
    const SharedLists shared(host, 30);
    const std::vector<Probe*>& loads = shared.loads;
    std::vector<ObjectId> all;
    std::vector<ObjectId> kept;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        all.push_back(loads[i]->id());
        if (i % 3 == 0) {
            kept.push_back(loads[i]->id());
        }
    }
    const auto expectListed = [&](const std::vector<ObjectId>& listed, int round) {
        shared.expectListed(host, listed, "round " + std::to_string(round));
    };
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < loads.size(); ++i) {
            if (i % 3 != 0) {
                host.store->remove(*loads[i]);
            }
        }
        const auto removed = host.journal->takeStep();
        ASSERT_NE(removed, nullptr);
        // Read only every other round, so that what left stays filed in between.
        if (round % 2 == 0) {
            expectListed(kept, round);
        }
        removed->restore(true, RestorePhase::Complete);
        if (round % 2 == 1) {
            expectListed(all, round);
        }
    }
    expectListed(all, -1);
}

// What a scan of the store's objects answers, for the indexes to be held to.
struct Scanned {
    std::vector<ObjectId> loads;
    std::vector<ObjectId> named;
    std::vector<ObjectId> children;
    std::vector<ObjectId> referrers;
    std::vector<ObjectId> trashed;
    std::vector<ObjectId> standIns;
};

Scanned scan(const ModelStore& store, const icu::UnicodeString& name, ObjectId parent, ObjectId target) {
    Scanned out;
    std::vector<std::pair<std::uint64_t, ObjectId>> children;
    for (ObjectId id = 1; id < store.nextFreeId(); ++id) {
        const ModelObject* object = store.findAny(id);
        const ObjectCore& core = object->core();
        if (core.present && core.trashed && object->typeKey() == u("Test.Load")) {
            out.trashed.push_back(id);
        }
        if (!object->live()) {
            continue;
        }
        if (object->typeKey() == u("Test.Load")) {
            out.loads.push_back(id);
        }
        if (object->name() == name) {
            out.named.push_back(id);
        }
        if (core.parent == parent) {
            children.emplace_back(core.childOrder, id);
        }
        const auto& references = object->references();
        if (std::find(references.begin(), references.end(), target) != references.end()) {
            out.referrers.push_back(id);
        }
        if (object->represented() == target) {
            out.standIns.push_back(id);
        }
    }
    std::sort(children.begin(), children.end());
    for (const auto& child : children) {
        out.children.push_back(child.second);
    }
    return out;
}

// Many objects share a name, a parent and a target while they are renamed, moved, re-pointed, made
// to stand for the target or for nothing, trashed, removed, and brought back by undo and redo in
// whatever order the steps come: every answer of the indexes is what a scan of the objects answers.
// Far more than two stand for the target at times, and then only one or none.
TEST(ModelStore, IndexesAnswerWhatAScanAnswersThroughAnyMixOfWritesAndUndo) {
    Host host;
    auto& groupA = host.add("A", "Test.Group");
    auto& groupB = host.add("B", "Test.Group");
    auto& target = host.add("T", "Test.Frame");
    // Enough others that a load may refer to more targets than it keeps within itself.
    const std::vector<ObjectId> others{groupA.id(), groupB.id(), host.add("U", "Test.Frame").id(),
                                       host.add("V", "Test.Frame").id()};
    // A referrer of the target of another type, which the question for the loads among them leaves out.
    host.store->findAny(others[2])->addReferenceTo(target.id());
    const auto loadsAmong = [&](std::vector<ObjectId> referrers) {
        std::erase_if(referrers,
                      [&](ObjectId id) { return host.store->findAny(id)->typeKey() != u("Test.Load"); });
        return referrers;
    };
    std::vector<Probe*> loads;
    constexpr int Loads = 40;
    for (int i = 0; i < Loads; ++i) {
        loads.push_back(&host.add("same", "Test.Load", groupA.id()));
        loads.back()->addReferenceTo(target.id());
    }
    host.journal->takeStep();

    std::vector<std::unique_ptr<JournalStep>> steps;
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16U) % bound;
    };
    constexpr int Rounds = 400;
    constexpr std::uint32_t Writes = 8;
    constexpr std::uint32_t PerStep = 5;
    bool manyStandIns = false;
    bool fewAfterMany = false;
    for (int round = 0; round < Rounds; ++round) {
        Probe& load = *loads[next(Loads)];
        switch (next(Writes)) {
            case 0:
                load.rename(u(next(2) == 0 ? "same" : "other"));
                break;
            case 1:
                host.store->setParent(load, next(2) == 0 ? groupA.id() : groupB.id());
                break;
            case 2:
                load.removeReferenceTo(target.id());
                break;
            case 3:
                load.addReferenceTo(next(2) == 0 ? target.id()
                                                 : others[next(static_cast<std::uint32_t>(others.size()))]);
                break;
            case 4:
                host.store->trash(load);
                break;
            case 5:
                host.store->untrash(load);
                break;
            case 6:
                // Loads come to stand for the target in the first half and leave it in the second.
                load.setRepresented(round < Rounds / 2 ? target.id() : NoObject);
                break;
            default:
                host.store->remove(load);
                break;
        }
        if (round % PerStep == 0) {
            if (auto step = host.journal->takeStep()) {
                steps.push_back(std::move(step));
            }
        }
        if (round % (PerStep * 3) == 0 && !steps.empty()) {
            // Undo the newest steps and redo some of them, as a user walks the undo stack.
            const std::size_t back = std::min<std::size_t>(steps.size(), 1 + next(4));
            for (std::size_t i = 0; i < back; ++i) {
                steps[steps.size() - 1 - i]->restore(true, RestorePhase::BringBack);
                steps[steps.size() - 1 - i]->restore(true, RestorePhase::Complete);
            }
            const std::size_t again = next(static_cast<std::uint32_t>(back) + 1);
            for (std::size_t i = back; i-- > back - again;) {
                steps[steps.size() - 1 - i]->restore(false, RestorePhase::Complete);
            }
            steps.resize(steps.size() - (back - again));
        }
        for (const ObjectId parent : {groupA.id(), groupB.id()}) {
            const Scanned expected = scan(*host.store, u("same"), parent, target.id());
            ASSERT_EQ(ids(host.store->named(u("same"))), expected.named) << "round " << round;
            ASSERT_EQ(ids(host.store->named(u("other"))),
                      scan(*host.store, u("other"), parent, target.id()).named)
                << "round " << round;
            ASSERT_EQ(ids(host.store->ofType(u("Test.Load"))), expected.loads) << "round " << round;
            ASSERT_EQ(host.store->countOfType(u("Test.Load")), expected.loads.size()) << "round " << round;
            ASSERT_EQ(ids(host.store->children(parent)), expected.children) << "round " << round;
            ASSERT_EQ(host.store->childCount(parent), expected.children.size()) << "round " << round;
            // The loads first, so that it is their question that meets the entries that no longer hold.
            ASSERT_EQ(ids(host.store->referrers(target.id(), u("Test.Load"))), loadsAmong(expected.referrers))
                << "round " << round;
            ASSERT_EQ(ids(host.store->referrers(target.id())), expected.referrers) << "round " << round;
            // The lists of the other targets are read at other times, so that they are swept with
            // other referrers away.
            const ObjectId other = others[static_cast<std::size_t>(round) % others.size()];
            ASSERT_EQ(ids(host.store->referrers(other)),
                      scan(*host.store, u("same"), parent, other).referrers)
                << "round " << round;
            ASSERT_EQ(ids(host.store->trashedOfType(u("Test.Load"))), expected.trashed) << "round " << round;
            ASSERT_EQ(ids(host.store->standIns(target.id())), expected.standIns) << "round " << round;
            for (const Probe* each : loads) {
                ASSERT_EQ(host.store->find(each->id()) != nullptr, each->live()) << "round " << round;
            }
            fewAfterMany = fewAfterMany || (manyStandIns && expected.standIns.size() <= 1);
            manyStandIns = manyStandIns || expected.standIns.size() > 2;
        }
    }
    EXPECT_TRUE(manyStandIns && fewAfterMany);
}

// What a user does to loads that each own a child, a step at a time, with undo and redo as the undo
// stack does them: a new step drops what could be redone.
enum class Act { Make, Trash, Remove, Untrash, MakeAndRemove, TrashTwice, Undo, Redo };

// Through every sequence of making, deleting, undoing, redoing and deleting again, each count and
// list the store keeps as objects come and go answers what a recount of the objects answers.
TEST(ModelStore, CountsAndListsFollowDeletionUndoAndRedoAsARecountDoes) {
    struct Case {
        const char* what;
        std::vector<Act> acts;
    };
    using enum Act;
    const std::vector<Case> cases{
        {"a deletion undone and redone", {Make, Trash, Undo, Redo, Undo}},
        {"a restored object deleted again", {Make, Trash, Undo, Trash, Undo, Undo, Redo, Redo}},
        {"a removal undone and removed again", {Make, Remove, Undo, Remove, Undo}},
        {"an object made and removed in one step", {Make, MakeAndRemove, Undo, Redo, Undo, Undo, Redo}},
        {"a deletion repeated in its own step", {Make, TrashTwice, Undo, Redo}},
        {"a deletion taken back by hand, then both undone and redone",
         {Make, Make, Trash, Untrash, Undo, Undo, Redo, Redo, Trash, Undo}},
        {"a trashed object removed", {Make, Trash, Remove, Undo, Undo, Redo, Redo}},
    };
    const icu::UnicodeString pattern = u("Load(%d)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        auto& group = host.add("G", "Test.Group");
        host.journal->takeStep();
        std::vector<Probe*> made;
        std::vector<std::unique_ptr<JournalStep>> done;
        std::vector<std::unique_ptr<JournalStep>> undone;
        const auto make = [&] {
            made.push_back(&host.add(("Load(" + std::to_string(made.size() + 1) + ")").c_str(), "Test.Load",
                                     group.id()));
            host.add("child", "Test.Load", made.back()->id());
        };
        const auto close = [&] {
            if (auto step = host.journal->takeStep()) {
                done.push_back(std::move(step));
                undone.clear();
            }
        };
        for (std::size_t at = 0; at < c.acts.size(); ++at) {
            SCOPED_TRACE("act " + std::to_string(at));
            switch (c.acts[at]) {
                case Make:
                    make();
                    break;
                case Trash:
                    host.store->trash(*made.back());
                    break;
                case Remove:
                    host.store->remove(*made.back());
                    break;
                case Untrash:
                    host.store->untrash(*made.back());
                    break;
                case MakeAndRemove:
                    make();
                    host.store->remove(*made.back());
                    break;
                case TrashTwice:
                    host.store->trash(*made.back());
                    host.store->trash(*made.back());
                    break;
                case Undo:
                    ASSERT_FALSE(done.empty());
                    done.back()->restore(true, RestorePhase::BringBack);
                    done.back()->restore(true, RestorePhase::Complete);
                    undone.push_back(std::move(done.back()));
                    done.pop_back();
                    break;
                case Redo:
                    ASSERT_FALSE(undone.empty());
                    undone.back()->restore(false, RestorePhase::BringBack);
                    undone.back()->restore(false, RestorePhase::Complete);
                    done.push_back(std::move(undone.back()));
                    undone.pop_back();
                    break;
            }
            if (c.acts[at] != Undo && c.acts[at] != Redo) {
                close();
            }
            const Scanned expected = scan(*host.store, u("child"), group.id(), NoObject);
            std::size_t live = 0;
            for (ObjectId id = 1; id < host.store->nextFreeId(); ++id) {
                live += host.store->findAny(id)->live() ? 1 : 0;
            }
            // The k-th load made is named "Load(k)".
            std::uint32_t nextNumber = 1;
            for (std::size_t place = 0; place < made.size(); ++place) {
                if (made[place]->live()) {
                    nextNumber = static_cast<std::uint32_t>(place) + 2;
                }
            }
            EXPECT_EQ(host.store->size(), live);
            EXPECT_EQ(host.store->countOfType(u("Test.Load")), expected.loads.size());
            EXPECT_EQ(ids(host.store->ofType(u("Test.Load"))), expected.loads);
            EXPECT_EQ(host.store->childCount(group.id()), expected.children.size());
            EXPECT_EQ(ids(host.store->children(group.id())), expected.children);
            EXPECT_EQ(ids(host.store->named(u("child"))), expected.named);
            EXPECT_EQ(ids(host.store->trashedOfType(u("Test.Load"))), expected.trashed);
            EXPECT_EQ(host.store->nextNameCounter(u("Test.Load"), pattern), nextNumber);
        }
    }
}

// A list's entries lie in its record while they are few and in a block of the heap once they are
// more: crossing over keeps them in order, emptying keeps the block, and filing the list's own last
// entry as it crosses over files that entry, not what the old storage held.
TEST(FiledEntriesTest, EntriesKeepTheirOrderAcrossTheRecordAndTheHeap) {
    using Entry = std::pair<std::int64_t, std::uint32_t>;
    FiledEntries<Entry> list;
    ASSERT_EQ(list.capacity(), FiledEntries<Entry>::InPlace);
    std::vector<Entry> expected;
    for (std::uint32_t stamp = 1; stamp <= 9; ++stamp) {
        list.push_back({stamp, stamp});
        expected.emplace_back(stamp, stamp);
        EXPECT_EQ(std::vector<Entry>(list.begin(), list.end()), expected) << stamp;
    }
    EXPECT_GT(list.capacity(), FiledEntries<Entry>::InPlace);
    // The storage moves, from the record to the heap and on the heap, as the last entry is filed again.
    FiledEntries<Entry> doubled;
    doubled.push_back({5, 6});
    for (std::size_t filed = 1; filed < 2 * list.capacity(); ++filed) {
        doubled.push_back(doubled.back());
        EXPECT_EQ(doubled.back(), (Entry{5, 6})) << filed;
    }
    const std::size_t held = list.capacity();
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), held);
    list.push_back({42, 1});
    EXPECT_EQ(list.back(), (Entry{42, 1}));
    list.eraseIf([](const Entry& entry) { return entry.first == 42; });
    EXPECT_TRUE(list.empty());
}

// Moving, copying and swapping lists answer the same entries whether each lies in its record or
// on the heap, and leave a list moved from empty and usable.
TEST(FiledEntriesTest, MovingCopyingAndSwappingKeepEveryListsEntries) {
    using List = FiledEntries<std::int64_t>;
    const auto made = [](std::int64_t count) {
        List list;
        for (std::int64_t id = 1; id <= count; ++id) {
            list.push_back(id);
        }
        return list;
    };
    const auto held = [](const List& list) { return std::vector<std::int64_t>(list.begin(), list.end()); };
    const auto few = static_cast<std::int64_t>(List::InPlace);
    for (const auto& [left, right] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {0, 0}, {1, few}, {few, few + 3}, {few + 5, few + 1}, {few + 2, 1}}) {
        List a = made(left);
        List b = made(right);
        a.swap(b);
        EXPECT_EQ(held(a), held(made(right))) << left << " " << right;
        EXPECT_EQ(held(b), held(made(left))) << left << " " << right;
        List copy = a;
        copy.push_back(99);
        EXPECT_EQ(held(a), held(made(right)));
        List moved = std::move(copy);
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(right) + 1);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a list moved from is empty
        copy.push_back(5);
        EXPECT_EQ(held(copy), std::vector<std::int64_t>{5});
        b = a;
        EXPECT_EQ(held(b), held(a));
        b = std::move(moved);
        EXPECT_EQ(held(b).back(), 99);
    }
}

// The store's records by id grow a page at a time: what they hold stays where it is, and every
// record given starts blank, on the first page and on those after it.
TEST(PagedArrayTest, GrowingKeepsWhatItHoldsInPlaceAndStartsEachElementBlank) {
    PagedArray<std::pair<std::int64_t, std::int32_t>, 2> records;
    EXPECT_EQ(records.size(), 0U);
    records.growTo(3);
    records[0] = {7, 1};
    records[2] = {9, 3};
    const auto* held = &records[2];
    records.growTo(11);
    EXPECT_EQ(records.size(), 11U);
    records.growTo(5);  // never fewer
    EXPECT_EQ(records.size(), 11U);
    EXPECT_EQ(&records[2], held);
    EXPECT_EQ(records[0], (std::pair<std::int64_t, std::int32_t>{7, 1}));
    EXPECT_EQ(records[2], (std::pair<std::int64_t, std::int32_t>{9, 3}));
    for (const std::size_t place : {1U, 3U, 4U, 8U, 10U}) {
        EXPECT_EQ(records[place], (std::pair<std::int64_t, std::int32_t>{})) << place;
    }
    records.clear();
    EXPECT_EQ(records.size(), 0U);
    records.growTo(1);
    EXPECT_EQ(records[0], (std::pair<std::int64_t, std::int32_t>{}));
}

// The store's objects by id are appended one by one: each lands last, on a new page when the last
// is full, and what was appended before stays where it was.
TEST(PagedArrayTest, AppendingFillsEachPageBeforeTheNext) {
    PagedArray<int, 2> objects;
    objects.push_back(10);
    const int* first = &objects[0];
    for (int value = 11; value < 19; ++value) {
        objects.push_back(value);
    }
    EXPECT_EQ(objects.size(), 9U);
    EXPECT_EQ(&objects[0], first);
    for (std::size_t place = 0; place < objects.size(); ++place) {
        EXPECT_EQ(objects[place], 10 + static_cast<int>(place)) << place;
    }
    objects.growTo(12);
    objects.push_back(30);
    EXPECT_EQ(objects.size(), 13U);
    EXPECT_EQ(objects[11], 0);
    EXPECT_EQ(objects[12], 30);
}

}  // namespace
}  // namespace host::testing
