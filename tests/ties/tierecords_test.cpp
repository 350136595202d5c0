// The tie records' values: their degrees of freedom in both forms, and their stream forms read
// back, refused when they hold another type or claim more entries than their bytes can hold.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/connections/tierecords.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Bit k - 1 of the mask stands for component k: 9 is 1 + 8, so bits 0 and 3 are set and components
// 1 and 4 are held.
TEST(TieRecords, TheBitMaskHoldsTheFlagsInOrder) {
    struct Case {
        std::uint64_t mask;
        std::vector<std::uint32_t> held;  // components, 1 to 6
    };
    // The last mask, 66, sets the bit of component 2 and one bit past the six components that 63
    // covers. That extra bit holds nothing and is lost on the way back, so the round trip is
    // compared with the mask cut to All.
    const std::vector<Case> cases{{0, {}}, {1, {1}}, {9, {1, 4}}, {63, {1, 2, 3, 4, 5, 6}}, {64 + 2, {2}}};
    for (const Case& c : cases) {
        const host::BitDegreeFreedom bits(c.mask);
        const host::DegreeFreedom flags = bits.toDegreeFreedom();
        for (std::uint32_t component = 1; component <= host::DegreeFreedom::Components; ++component) {
            const bool held = std::find(c.held.begin(), c.held.end(), component) != c.held.end();
            EXPECT_EQ(flags.isHeld(component), held) << c.mask << " component " << component;
        }
        EXPECT_EQ(host::BitDegreeFreedom::fromDegreeFreedom(flags).toInt(),
                  c.mask & host::BitDegreeFreedom::All);
    }
}

TEST(TieRecords, AttachmentDegreesOfFreedomReadBackAsWritten) {
    modeling::AttachmentDof node;
    node.regionIndex = 2;
    // Above 2147483647, the largest signed 32-bit value, so an id passed through a signed 32-bit
    // integer would not read back the same.
    node.nodeId = 4000000000ULL;
    node.masks.push_back(7);
    node.values.push_back(2.5);
    // The second entry keeps its defaults, with empty lists: it must still count as an entry and
    // must not take over the first one's masks.
    const modeling::AttachmentDofs written{node, {}};
    modeling::DataBunch bundle;
    bundle.setValue("attachDof", written);
    modeling::AttachmentDofs read;
    ASSERT_TRUE(bundle.getValue("attachDof", read));
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].regionIndex, 2U);
    EXPECT_EQ(read[0].nodeId, 4000000000ULL);
    EXPECT_EQ(read[0].masks, node.masks);
    EXPECT_EQ(read[0].values, node.values);
    EXPECT_TRUE(read[1].masks.empty());

    // The list still holds the two entries read above, so finding it empty shows that a read
    // replaces the target's entries and does not append to them.
    bundle.setValue("attachDof", modeling::AttachmentDofs{});
    ASSERT_TRUE(bundle.getValue("attachDof", read));
    EXPECT_TRUE(read.empty());
}

TEST(TieRecords, AListClaimingMoreEntriesThanItsBytesIsRefused) {
    Zyn::ZynMarshaller_22_3 stream;
    // The count says 1000 entries, but only two 64-bit numbers follow, 16 bytes in all. The read
    // must fail on that mismatch.
    constexpr std::uint32_t Claimed = 1000;
    stream.writeUInt32(Claimed);
    stream.writeUInt64(1);
    stream.writeUInt64(2);
    Zyn::ZynMarshaller_22_3::Cursor cursor = nullptr;
    stream.beginRead(cursor);
    // One entry is there beforehand, so a refused read that cleared or resized its target would
    // show.
    modeling::AttachmentDofs kept(1);
    EXPECT_FALSE(Zyn::ZynValueMarshalling<modeling::AttachmentDofs>::read(stream, cursor, kept));
    EXPECT_EQ(kept.size(), 1U);
}

TEST(TieRecords, AValueOfAnotherTypeIsNotRead) {
    modeling::DataBunch bundle;
    // A bare integer is stored, and both record types are then asked for under its key. Each read
    // must answer false and leave its target as it was.
    bundle.setValue("tie", std::uint64_t{5});
    modeling::NodeTie tie;
    tie.name = u"Kept";
    EXPECT_FALSE(bundle.getValue("tie", tie));
    EXPECT_EQ(tie.name, u"Kept");
    modeling::TransformPointDofs dofs(1);
    EXPECT_FALSE(bundle.getValue("tie", dofs));
    EXPECT_EQ(dofs.size(), 1U);
}

TEST(TieRecords, ANodeTieReadsBackAsWritten) {
    modeling::NodeTie tie;
    tie.name = u"Tie-A";
    tie.description = u"front";
    tie.distributionProperty = true;
    tie.hasTransformPoint = true;
    tie.transformPoint = {1, 2, 3};
    tie.refPointID = 77;
    modeling::DataBunch bundle;
    bundle.setValue("tie", tie);
    modeling::NodeTie read;
    ASSERT_TRUE(bundle.getValue("tie", read));
    EXPECT_EQ(read.name, tie.name);
    EXPECT_EQ(read.description, tie.description);
    EXPECT_TRUE(read.distributionProperty);
    // Left unset before writing, so it must come back false beside the neighbouring flag that was
    // set to true.
    EXPECT_FALSE(read.distributionType);
    EXPECT_TRUE(read.hasTransformPoint);
    EXPECT_EQ(read.transformPoint, tie.transformPoint);
    EXPECT_EQ(read.refPointID, 77U);
}

}  // namespace
