// The entity types the displacement-constraint tool lets the user pick, group by group.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/api/base/entityreference.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/display.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/ties.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/constraints/picktypes.h"

namespace {

namespace picks = drovek::vorla::plugin::modeling::constraintpicks;

std::vector<std::uint32_t> idsOf(std::uint32_t mask) {
    const auto ids = picks::getPickableTypeIDs(mask);
    return {ids.begin(), ids.end()};
}

std::uint32_t id(const char16_t* key) {
    return host::filterTypeId(icu::UnicodeString(key));
}

std::size_t countOf(const std::vector<std::uint32_t>& ids, std::uint32_t wanted) {
    return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), wanted));
}

TEST(ConstraintPickTypes, EachBitAddsItsGroupInBitOrder) {
    EXPECT_TRUE(idsOf(0).empty());
    // Bits above the tie reference points ask for nothing.
    EXPECT_TRUE(idsOf(1U << 7).empty());
    EXPECT_EQ(idsOf(picks::Geometry).size(), 9U);
    EXPECT_EQ(idsOf(picks::Geometry), idsOf(picks::Points | picks::EdgesAndFaces));
    EXPECT_EQ(idsOf(picks::Geometry).front(), id(host::entitytype::FEMNode));
    EXPECT_EQ(idsOf(picks::EdgesAndFaces).back(), id(u"FACE"));

    // Every group at once: the geometry groups overlap, so their types come more than once.
    const auto all = idsOf(127);
    EXPECT_EQ(all.size(), 9U + 1U + 2U + 7U + 6U + 1U + 2U);
    EXPECT_EQ(countOf(all, id(host::entitytype::FEMNode)), 2U);
    EXPECT_EQ(countOf(all, id(u"FACE")), 2U);
    EXPECT_EQ(all.back(), id(host::entitytype::DiscreteTieCompliantReferencePoint));

    // The region stages of a direct constraint also take tie reference points; a remote one's do not.
    const auto direct = idsOf(picks::DirectRegionMask);
    const auto remote = idsOf(picks::RemoteRegionMask);
    const std::uint32_t tie = id(host::entitytype::DiscreteTieRigidReferencePoint);
    EXPECT_EQ(countOf(direct, tie), 1U);
    EXPECT_EQ(countOf(remote, tie), 0U);
    EXPECT_EQ(countOf(remote, id(host::entitytype::DisplacementConstraintClamped)), 1U);
    EXPECT_EQ(countOf(idsOf(picks::RemotePointMask), id(host::entitytype::PreviewXYZAxis)), 0U);
}

}  // namespace
