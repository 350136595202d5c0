// Figures of the browser: showing n entities costs n additions, so twice the nodes take about twice
// the time, and looking an entity's node up hardly grows with the tree.

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/model/baseentity.h"
#include "host/api/session/servicehelper.h"
#include "host/session/livehost.h"

namespace {

using drovek::vorla::appfw::IEntities;
using figures::report;
using figures::secondsOf;

constexpr double never = std::numeric_limits<double>::infinity();

struct Run {
    double add = 0.0;
    double lookup = 0.0;
};

// A fresh host with a group and `count` loads under it; the time to show them all, and to ask each
// for its node index.
Run showLoads(int count) {
    host::LiveHost::startFresh();
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto group = host::DisplayNodeManager::instance().getGravityLoadGroup(false, false, {});
    IEntities loads;
    for (int i = 0; i < count; ++i) {
        loads.push_back(factory->createEntity(u"Simulation.Modeling.GravityLoad",
                                              icu::UnicodeString::fromUTF8("g" + std::to_string(i)), group,
                                              false));
    }
    Run run;
    run.add = secondsOf([&] {
        host::ModelBrowserHelper helper;
        helper.addNode(group);
        helper.addNodes(loads);
    });
    std::uint64_t sum = 0;
    constexpr int kLookupRounds = 10;
    run.lookup =
        secondsOf([&] {
            for (int round = 0; round < kLookupRounds; ++round) {
                for (const auto& load : loads) {
                    sum += Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>(load)
                               ->getBrowserIndex();
                }
            }
        }) /
        (kLookupRounds * count);
    if (sum == 0) {
        std::printf("no node was shown\n");
    }
    host::LiveHost::shutDown();
    return run;
}

// A part with `count` constraint applications among its children, each placed under the part's
// constraint-apply group as the placement observer does: query the group, make it once, add the node.
double placeApplications(int count) {
    host::LiveHost::startFresh();
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto part = factory->createEntity(u"Simulation.Part", u"Plate", {}, false);
    IEntities applications;
    for (int i = 0; i < count; ++i) {
        applications.push_back(factory->createEntity(u"Simulation.Modeling.DisplacementConstraint.Pinned",
                                                     icu::UnicodeString::fromUTF8("c" + std::to_string(i)),
                                                     part, false));
    }
    auto& groups = host::DisplayNodeManager::instance();
    const double seconds = secondsOf([&] {
        for (const auto& application : applications) {
            auto group = groups.queryConstraintApplyGroup(part, false);
            if (!group) {
                group = groups.getConstraintApplyGroup(part, false, false);
                host::ModelBrowserHelper().addNode(group);
            }
            host::ModelBrowserHelper().addNode(application, group);
        }
    });
    host::LiveHost::shutDown();
    return seconds;
}

// A group whose `count` children each note their status with it, as the observers do on kind 5.
double noteStatusChildren(int count) {
    host::LiveHost::startFresh();
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto group = host::DisplayNodeManager::instance().getLoadGroup(false, false);
    IEntities children;
    for (int i = 0; i < count; ++i) {
        children.push_back(factory->createEntity(u"Simulation.Modeling.GravityLoad",
                                                 icu::UnicodeString::fromUTF8("g" + std::to_string(i)), group,
                                                 false));
    }
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> parent(group);
    const double seconds = secondsOf([&] {
        for (const auto& child : children) {
            parent->addStatusChild(child);
        }
    });
    host::LiveHost::shutDown();
    return seconds;
}

// The best of a few runs of `measure` on `count` entities, each on a fresh host outside the timing.
double bestOf(int runs, int count, double (*measure)(int)) {
    double best = never;
    for (int i = 0; i < runs; ++i) {
        best = std::min(best, measure(count));
    }
    return best;
}

Run bestShown(int runs, int count) {
    Run best{never, never};
    for (int i = 0; i < runs; ++i) {
        const Run run = showLoads(count);
        best.add = std::min(best.add, run.add);
        best.lookup = std::min(best.lookup, run.lookup);
    }
    return best;
}

}  // namespace

int main() {
    constexpr int kRuns = 3;
    constexpr int kSmall = 10'000;
    constexpr double kRatioTarget = 2.3;
    const Run small = bestShown(kRuns, kSmall);
    const Run large = bestShown(kRuns, 2 * kSmall);
    bool ok = true;
    ok &= report("browser: 2n nodes / n nodes, time to add", large.add / small.add, kRatioTarget, "x");
    constexpr double kLookupGrowthTarget = 1.5;
    ok &= report("browser: one node lookup, 2n nodes / n nodes", large.lookup / small.lookup,
                 kLookupGrowthTarget, "x");
    std::printf("%-60s %12.4f s\n", "browser: 20k nodes added in", large.add);
    const double placedSmall = bestOf(kRuns, kSmall, &placeApplications);
    const double placedLarge = bestOf(kRuns, 2 * kSmall, &placeApplications);
    ok &= report("groups: 2n placements on one part / n", placedLarge / placedSmall, kRatioTarget, "x");
    const double notedSmall = bestOf(kRuns, kSmall, &noteStatusChildren);
    const double notedLarge = bestOf(kRuns, 2 * kSmall, &noteStatusChildren);
    ok &= report("status notes: 2n children of one parent / n", notedLarge / notedSmall, kRatioTarget, "x");
    return ok ? 0 : 1;
}
