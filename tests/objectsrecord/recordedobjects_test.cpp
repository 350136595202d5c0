// The objects a constraint record holds: each once, in creation order, whatever order they were
// recorded and erased in.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/session/persistence.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Object = modeling::RecordedObjects::ObjectPointer;

// Fixed constraints made one after another, so in creation order.
std::vector<Object> madeObjects(int count) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    std::vector<Object> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto entity = factory->createEntity(host::entitytype::FixedConstraint, u"C", {}, false);
        objects.push_back(modeling::softCast<Zyn::EOM::IEOMObjectInterface>(entity));
    }
    return objects;
}

// Copies the objects out in the order the record keeps them, so that one vector comparison checks
// both content and order.
std::vector<Object> held(const modeling::RecordedObjects& recorded) {
    std::vector<Object> out;
    out.reserve(recorded.size());
    for (const auto& entry : recorded.entries()) {
        out.push_back(entry.object);
    }
    return out;
}

TEST(RecordedObjects, HoldsEachObjectOnceInCreationOrder) {
    // The bench comes before the objects because they are made by the host's entity factory, and
    // being declared first it is also destroyed after them.
    host::Workbench bench;
    const auto made = madeObjects(4);
    ASSERT_TRUE(made[0] && made[3]);
    // The numbers are indexes into made, so rising numbers mean creation order. In {3, 2}, {2},
    // {2} object 2 is recorded last but must still come out before 3. In {0, 1, 2}, {1, 1, 3} the
    // second erase of 1 and the erase of 3, which was not recorded, must change nothing.
    struct Case {
        std::vector<int> inserted;
        std::vector<int> erased;
        std::vector<int> reinserted;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, {}, {}, {0, 1, 2, 3}},
        {{3, 1, 2, 0}, {}, {}, {0, 1, 2, 3}},
        {{2, 0, 2, 0, 1}, {}, {}, {0, 1, 2}},
        {{0, 1, 2, 3}, {1, 3}, {}, {0, 2}},
        {{0, 1, 2}, {1, 1, 3}, {}, {0, 2}},
        {{3, 2}, {2}, {2}, {2, 3}},
        {{0}, {0}, {0}, {0}},
    };
    for (const Case& c : cases) {
        modeling::RecordedObjects recorded;
        // A null object must leave no entry; otherwise the comparison with expected would fail in
        // each case.
        recorded.insert(Object());
        for (const int i : c.inserted) {
            recorded.insert(made[static_cast<std::size_t>(i)]);
        }
        for (const int i : c.erased) {
            recorded.erase(made[static_cast<std::size_t>(i)]);
        }
        for (const int i : c.reinserted) {
            recorded.insert(made[static_cast<std::size_t>(i)]);
        }
        std::vector<Object> expected;
        expected.reserve(c.expected.size());
        for (const int i : c.expected) {
            expected.push_back(made[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(held(recorded), expected);
        // Goes through all four objects, not just the expected ones, so that erased objects and
        // those not recorded are checked to be absent.
        for (std::size_t i = 0; i < made.size(); ++i) {
            const bool in = std::find(expected.begin(), expected.end(), made[i]) != expected.end();
            EXPECT_EQ(recorded.contains(made[i]), in) << i;
        }
        EXPECT_FALSE(recorded.contains(Object()));
    }
}

}  // namespace
