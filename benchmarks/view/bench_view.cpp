// Figures of the browser: showing n entities costs n additions, so ten times the nodes take about
// ten times as long, and looking an entity's node up does not grow with the tree. Placing entities
// under their part's group and noting status children grow the same way.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/model/baseentity.h"
#include "host/live/livehost.h"

namespace {

using drovek::vorla::appfw::IEntities;
using figures::report;
using figures::secondsOf;

struct Run {
    double add = 0.0;
    double lookup = 0.0;
};

// A fresh host with a group and `count` loads under it; the time to show them all, and to ask each
// for its node index.
Run showLoads(std::int64_t count) {
    host::LiveHost::startFresh();
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto group = host::DisplayNodeManager::instance().getGravityLoadGroup(false, false, {});
    IEntities loads;
    for (std::int64_t i = 0; i < count; ++i) {
        loads.push_back(factory->createEntity(host::entitytype::GravityLoad,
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
    // As many lookups at every size, so that the small tree's time is as long as the large one's.
    constexpr std::int64_t Lookups = 400'000;
    const std::int64_t rounds = std::max<std::int64_t>(1, Lookups / count);
    run.lookup =
        secondsOf([&] {
            for (std::int64_t round = 0; round < rounds; ++round) {
                for (const auto& load : loads) {
                    sum += Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>(load)
                               ->getBrowserIndex();
                }
            }
        }) /
        static_cast<double>(rounds * count);
    if (sum == 0) {
        std::printf("no node was shown\n");
    }
    host::LiveHost::shutDown();
    return run;
}

// A part with `count` constraint applications among its children, each placed under the part's
// constraint-apply group as the placement observer does: query the group, make it once, add the node.
double placeApplications(std::int64_t count) {
    host::LiveHost::startFresh();
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto part = factory->createEntity(host::entitytype::Part, u"Plate", {}, false);
    IEntities applications;
    for (std::int64_t i = 0; i < count; ++i) {
        applications.push_back(factory->createEntity(host::entitytype::DisplacementConstraintPinned,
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
double noteStatusChildren(std::int64_t count) {
    host::LiveHost::startFresh();
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto group = host::DisplayNodeManager::instance().getLoadGroup(false, false);
    IEntities children;
    for (std::int64_t i = 0; i < count; ++i) {
        children.push_back(factory->createEntity(host::entitytype::GravityLoad,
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

}  // namespace

int main() {
    constexpr std::int64_t Nodes = 2'000;
    // More pairs than the least: a tree of 20,000 nodes is what a busy machine's caches hurt most.
    constexpr int Runs = 9;
    bool ok = true;
    // Adding and looking up are timed on the same trees, in pairs of n and 10n.
    std::vector<double> addGrowth;
    std::vector<double> lookupGrowth;
    for (int i = 0; i < Runs; ++i) {
        // Alternating which size goes first, as every pair of figures does.
        const bool smallFirst = i % 2 == 0;
        const Run first = showLoads(smallFirst ? Nodes : figures::growthFactor * Nodes);
        const Run second = showLoads(smallFirst ? figures::growthFactor * Nodes : Nodes);
        const Run& small = smallFirst ? first : second;
        const Run& large = smallFirst ? second : first;
        addGrowth.push_back(large.add / small.add);
        lookupGrowth.push_back(large.lookup / small.lookup);
    }
    ok &= report("browser: adding 10n nodes / n", figures::median(addGrowth), figures::linearGrowth, "x");
    ok &= report("browser: one node lookup among 10n nodes / among n", figures::median(lookupGrowth),
                 figures::lookupGrowth, "x");
    ok &= report("groups: 10n placements on one part / n", figures::growth(Nodes, &placeApplications, Runs),
                 figures::linearGrowth, "x");
    ok &= report("status notes: 10n children of one parent / n",
                 figures::growth(Nodes, &noteStatusChildren, Runs), figures::linearGrowth, "x");
    return ok ? 0 : 1;
}
