/*
 * Covers small helpers around picking: filtering references by type id, forgetting a remote point,
 * routing the apply code to a tool, and tying host registrations to a scope. The filter and the
 * reset work on the caller's own variables, while the registrations live in shared managers that
 * the last test starts afresh.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

#include <gtest/gtest.h>

#include "host/api/panels/uiupdatemanager.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/applycode.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using host::EntityReferenceSequence;

constexpr std::uint64_t Face = 11;
constexpr std::uint64_t Edge = 12;
constexpr std::uint64_t Node = 13;

TEST(PickState, FilteringKeepsSourceOrderOnceForEveryMatchingId) {
    // The first number of a reference is the one matched against the ids. The order comes from
    // this list, not from the ids: asking for Node and then Edge still gives the Edge reference
    // first.
    const EntityReferenceSequence source{{Face, 1, 1}, {Edge, 1, 2}, {Node, 2, 3}, {Face, 1, 4}};
    struct Case {
        Zyn::ZynSequence<std::uint64_t> ids;
        EntityReferenceSequence kept;
    };
    const Case cases[] = {
        {{Face}, {{Face, 1, 1}, {Face, 1, 4}}},
        {{Node, Edge}, {{Edge, 1, 2}, {Node, 2, 3}}},
        // An id listed twice keeps its references twice.
        {{Node, Node}, {{Node, 2, 3}, {Node, 2, 3}}},
        {{}, {}},
        {{99}, {}},
    };
    for (const Case& c : cases) {
        // What the output held before goes.
        EntityReferenceSequence kept{{Edge, 9, 9}};
        // The answer tells whether anything was kept, so it is false both for an empty id list and
        // for an id that no reference has.
        EXPECT_EQ(filterReferencesByTypeIDs(source, c.ids, kept), !c.kept.empty());
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(PickState, ResettingForgetsTheRemotePoint) {
    EntityReferenceSequence remote{{Node, 2, 3}};
    bool hasPoint = true;
    Zyn::ZynDouble3DPoint point{10, 0, 5};
    resetPickState(remote, hasPoint, point);
    EXPECT_TRUE(remote.empty());
    EXPECT_FALSE(hasPoint);
    EXPECT_EQ(point, (Zyn::ZynDouble3DPoint{0, 0, 0}));
}

// Passes itself to its base as the template argument, which lets the base's onApplyCode call this
// queueApply without a virtual function.
struct ProbeTool : ApplyCodeHandler<ProbeTool> {
    int applied = 0;
    Zyn::ZynResult_22_3 queueApply() {
        ++applied;
        return {};
    }
};

TEST(PickState, TheApplyCodeRunsTheToolsOwnApply) {
    ProbeTool tool;
    EXPECT_TRUE(tool.onApplyCode({}, {}).isOk());
    EXPECT_EQ(tool.applied, 1);
}

struct ProbeObserver : host::ISessionObserver {
    int heard = 0;
    void sessionChanged(std::int32_t /*change*/) override { ++heard; }
};

TEST(PickState, RegistrationsWithTheHostEndWithTheirHolder) {
    host::SessionManager::startFresh();
    host::UIUpdateManager::startFresh();
    // The observer and the counter are declared outside the block because the registrations refer
    // to them and must end first.
    ProbeObserver observer;
    int refreshed = 0;
    {
        // Both registrations need names: an unnamed temporary would be destroyed at the end of its
        // own statement, before the notice below is sent.
        const SessionAttachment attachment(&observer);
        const RefreshRegistration registration("ModelConstraint", [&] { ++refreshed; });
        host::SessionManager::instance().notify(host::SessionChange::ModelOpened);
        EXPECT_EQ(observer.heard, 1);
        EXPECT_TRUE(host::UIUpdateManager::instance().isRegistered("ModelConstraint"));
    }
    // Gone with their holder: a later notice and a later switch reach nobody.
    host::SessionManager::instance().notify(host::SessionChange::ModelClosing);
    EXPECT_EQ(observer.heard, 1);
    auto& updates = host::UIUpdateManager::instance();
    EXPECT_FALSE(updates.isRegistered("ModelConstraint"));
    // Switching the refresh off and on again would raise the counter if the callback were still
    // registered and run.
    updates.disableRefresh("ModelConstraint");
    updates.enableRefresh("ModelConstraint", true);
    EXPECT_EQ(refreshed, 0);
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
