// The host's "CreateDiscreteTie" run with parameters as the tool writes them: the points it takes
// and refuses, and the command's envelope.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/tierecords.h"
#include "host/api/tools/entconvert.h"
#include "tests/support/nodeties.h"
#include "tests/ties/tiebench.h"

namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using tietest::EntityReferenceSequence;
using tietest::TieBench;
namespace key = host::tiekey;

// What one run of the command is given. The members are filled by position in the tests, so their
// order matters: `{nodes, {}, true}` means attachment points, an empty reference list and a typed
// point.
struct Points {
    EntityReferenceSequence attachments;
    EntityReferenceSequence reference;
    // Says that the reference is a typed point. No coordinates go with it here, and left out of
    // the braces it stays false.
    bool hasTransformPoint = false;
};

// Runs the command as the tool does.
Zyn::ZynResult_22_3 createTie(host::Workbench& bench, const Points& points) {
    return testsupport::createNodeTie(bench, points.attachments, points.reference, points.hasTransformPoint);
}

// The cases run one after another on a single model, and the ties made by earlier ones stay in it.
// The third case attaches nodes 11 and 12 again after the first has tied them, so nodes already
// attached are no ground for refusal.
TEST(DiscreteTieCreation, TakesAReferenceApartFromTheAttachmentPointsOnTheirInstance) {
    TieBench model;
    struct Case {
        const char* what;
        Points points;
        bool made;
        // The refusal's message; points of two instances are told so.
        const char* refusal = "MSG_CREATING_NODETIE_FAILED";
    };
    // The cases differ in as little as possible, so that the reason for the outcome is plain. A
    // typed point alone and no reference at all differ in the flag; the last case sets the flag so
    // that a missing reference cannot be what refuses it.
    const std::vector<Case> cases{
        {"a node apart", {model.nodes1({11, 12, 13}), {model.node1(20)}}, true},
        {"one of the attachment nodes", {model.nodes1({11, 12, 13}), {model.node1(12)}}, false},
        {"a face, always", {model.nodes1({11, 12}), {model.block1.topFace()}}, true},
        {"a typed point alone", {model.nodes1({11, 12}), {}, true}, true},
        {"no reference and no typed point", {model.nodes1({11, 12}), {}}, false},
        {"no attachment points", {{}, {model.node1(20)}}, false},
        {"a node of the other instance", {model.nodes1({11, 12}), {model.node2(3)}}, false, "284007"},
        {"attachment points of two instances",
         {{model.node1(11), model.node2(12)}, {}, true},
         false,
         "284007"},
    };
    for (const Case& c : cases) {
        // Taken anew in every pass, because the accepted cases add to the model. The number of
        // node ties goes from 0 to 1 with the first case, stays at 1 for the second, reaches 3
        // with the fourth and remains there.
        const std::string before = model.bench.fingerprint();
        const std::size_t steps = model.bench.undoStack().undoCount();
        const std::size_t ties = TieBench::nodeTies().size();
        EXPECT_EQ(createTie(model.bench, c.points).isOk(), c.made) << c.what;
        EXPECT_EQ(TieBench::nodeTies().size(), ties + (c.made ? 1 : 0)) << c.what;
        // An accepted tie is one undo step, and a refused one leaves no step behind.
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + (c.made ? 1 : 0)) << c.what;
        if (!c.made) {
            EXPECT_EQ(model.bench.fingerprint(), before) << c.what;
            const auto message = tietest::lastMessage(model.bench);
            EXPECT_EQ(message.key, c.refusal) << c.what;
            EXPECT_EQ(message.severity, host::Severity::Error) << c.what;
        }
    }
}

TEST(DiscreteTieCreation, FailsAndStacksNothingWithoutItsParameterList) {
    TieBench model;
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    // Built by hand rather than through `createTie`, so that the name is the sole value the
    // command receives.
    DataBunch bare;
    bare.setValue(key::Name, icu::UnicodeString(u"Tie-A"));
    Zyn::ZynResult_22_3 result;
    model.bench.act([&] {
        result =
            host::CmdInvoker(host::discretetie::CreateCommand, host::plugins::ModelingPlugin).invoke(bare);
    });
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The ties are all made in the same way and differ in their instance: the two on Block-1 share one
// discrete tie, and the one on Block-2 gets a second with another parent.
TEST(DiscreteTieCreation, KindsOfTieAreKeptApartOnOneInstance) {
    TieBench model;
    ASSERT_TRUE(createTie(model.bench, {model.nodes1({11, 12}), {model.node1(20)}}).isOk());
    ASSERT_TRUE(createTie(model.bench, {model.nodes1({13, 14}), {model.node1(21)}}).isOk());
    EXPECT_EQ(TieBench::reps().size(), 1U);
    ASSERT_TRUE(createTie(model.bench, {model.nodes2({11, 12}), {model.node2(20)}}).isOk());
    EXPECT_EQ(TieBench::reps().size(), 2U);
    // `reps()` lists in creation order, so index 0 is the discrete tie of Block-1 with both its
    // node ties.
    const auto first = testsupport::as<Zyn::EOM::IEOMDiscreteTieInterface>(TieBench::reps()[0]);
    EXPECT_EQ(first->getNodeTies().size(), 2U);
    EXPECT_NE(TieBench::reps()[0]->getParent(), TieBench::reps()[1]->getParent());
    // Each discrete tie takes the next default name.
    EXPECT_EQ(TieBench::reps()[0]->getName(), u"Discrete Tie 1");
    EXPECT_EQ(TieBench::reps()[1]->getName(), u"Discrete Tie 2");
}

}  // namespace

namespace {

TEST(DiscreteTieRemoval, SomeNodeTiesGoAloneAndAllOfThemTakeTheirDiscreteTie) {
    TieBench model;
    // Makes the pairs 10-11, 12-13 and 14-15. They share no attachment node, but all are tied to
    // node 20.
    for (std::uint32_t place : {10U, 12U, 14U}) {
        ASSERT_TRUE(createTie(model.bench, {model.nodes1({place, place + 1}), {model.node1(20)}}).isOk());
    }
    ASSERT_EQ(TieBench::reps().size(), 1U);
    const auto rep = TieBench::reps()[0];
    // Held through the deletion and the undo: the same pointer reads 3 node ties, then 1, then 3
    // again.
    const auto tie = testsupport::as<Zyn::EOM::IEOMDiscreteTieInterface>(rep);
    ASSERT_EQ(tie->getNodeTies().size(), 3U);
    const std::string three = model.bench.fingerprint();
    // Kept from before the first deletion; its references are used again after the undo and must
    // still name the restored node ties.
    const auto nodeTies = TieBench::nodeTies();

    // Two picked, one of them twice: those two go, the discrete tie stays with the third.
    ASSERT_TRUE(model.bench
                    .deleteEntities({nodeTies[0]->getEntityReference(), nodeTies[1]->getEntityReference(),
                                     nodeTies[1]->getEntityReference()})
                    .isOk());
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Remove Node Ties");
    EXPECT_EQ(tie->getNodeTies().size(), 1U);
    EXPECT_EQ(TieBench::nodeTies().size(), 1U);
    EXPECT_EQ(TieBench::reps().size(), 1U);
    // A single undo brings both node ties back, so the deletion was one step despite the repeated
    // pick.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), three);
    EXPECT_EQ(tie->getNodeTies().size(), 3U);

    // All three: the discrete tie goes as one object.
    EntityReferenceSequence all;
    for (const auto& nodeTie : nodeTies) {
        all.push_back(nodeTie->getEntityReference());
    }
    ASSERT_TRUE(model.bench.deleteEntities(all).isOk());
    EXPECT_TRUE(TieBench::reps().empty());
    EXPECT_TRUE(TieBench::nodeTies().empty());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), three);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_TRUE(TieBench::reps().empty());
}

// Here the discrete tie itself is named for deletion, not its node ties, and one undo restores it
// together with both of them.
TEST(DiscreteTieRemoval, AWholeDiscreteTieGoesWithItsNodeTies) {
    TieBench model;
    ASSERT_TRUE(createTie(model.bench, {model.nodes1({11, 12}), {model.node1(20)}}).isOk());
    ASSERT_TRUE(createTie(model.bench, {model.nodes1({13, 14}), {model.node1(21)}}).isOk());
    const std::string made = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.deleteEntity(TieBench::reps()[0]->getEntityReference()).isOk());
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Remove Discrete Ties");
    EXPECT_TRUE(TieBench::reps().empty());
    EXPECT_TRUE(TieBench::nodeTies().empty());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), made);
}

}  // namespace
