// The glyph parts as the view pulls them: what each hands over, the states it goes through, and the
// manipulator lock a tessellation leaves to the view, or gives back when it has nothing to hand over
// or fails halfway.

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "host/api/display/manipulatorlock.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/forcemoment.h"
#include "host/display/displaystate.h"
#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;
using Zyn::ZynDouble3DPoint;

// Holds what one tessellation hands over, with the entities in the order the part added them.
struct Pulled {
    host::EntityReferenceSequence entities;
    Zyn::ZynSequence<host::GlyphTessRecord> records;
};

// Tessellates the part as the view does and lets the lock go afterwards, as the view does.
Pulled pull(RepProperty& part) {
    // The lock has to go before the next pull, or that one would throw ImproperLock. If tessellate
    // itself throws, the release below is not reached, and the part must have given the lock back
    // on its own.
    Pulled pulled;
    (void)part.tessellate(pulled.entities, pulled.records);
    (void)host::releaseManipulatorLockIfHeld();
    return pulled;
}

std::vector<std::int64_t> ids(const Pulled& pulled) {
    std::vector<std::int64_t> out;
    for (const auto& entity : pulled.entities) {
        out.push_back(entity.objectId());
    }
    return out;
}

// Copies the host sequence into a vector, so that it can be compared with a plain list of the
// expected numbers.
std::vector<std::uint32_t> values(const Zyn::ZynSequence<std::uint32_t>& sequence) {
    return {sequence.begin(), sequence.end()};
}

// Plays the view's three steps by hand: take the records, ask for the lines of the entity
// received, then ask for the anchors those line indices point to.
TEST(Tessellators, ASpiderDrawsALineFromItsCentreToEachLeg) {
    SpiderTesslation spider;
    spider.setPartId(1);
    spider.setDrawMode(drawmode::Highlighted);
    spider.setCentres({{0, 0, 20}});
    spider.setLegs({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    const auto pulled = pull(spider);
    ASSERT_EQ(pulled.records.size(), 1U);
    EXPECT_EQ(pulled.records.begin()->primitiveKind, 4U);
    EXPECT_EQ(pulled.records.begin()->group1LineStyle, drawmode::Highlighted);
    EXPECT_EQ(spider.changeState(), changestate::UpToDate);

    std::uint32_t count = 0;
    Zyn::ZynSequence<std::uint32_t> sizes;
    Zyn::ZynSequence<std::uint32_t> indices;
    host::GlyphPrimitiveStyle style;
    (void)spider.getLinePrimitive(*pulled.entities.begin(), count, sizes, indices, style);
    // Counts lines and not indices: three legs make 3 lines, which take 6 indices.
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(values(indices), (std::vector<std::uint32_t>{0, 1, 0, 2, 0, 3}));
    EXPECT_EQ(style.flags, styleflags::Standard | styleflags::Outline);

    Zyn::ZynFloat3DPointSequence anchors;
    (void)spider.getAnchorPoints(anchors);
    // One centre and three legs. The indices 0 to 3 above refer to these positions, so anchors and
    // indices must change together.
    EXPECT_EQ(anchors.size(), 4U);
    // Without legs it still hands over its record, but no anchors.
    spider.setLegs({});
    // The anchors are asked for again with the old four still in the sequence, so the part has to
    // empty it and not merely add nothing.
    EXPECT_EQ(pull(spider).records.size(), 1U);
    (void)spider.getAnchorPoints(anchors);
    EXPECT_TRUE(anchors.empty());
}

// The code 123 holds components 1, 2 and 3. They come first, as ids 24 to 26, and the three free
// ones follow as 33 to 35. The gap between the ranges lets a reference tell held from free.
TEST(Tessellators, ConstraintComponentsNumberHeldAndFreeComponentsApart) {
    ConstraintComponentTesslation components;
    components.setPartId(2);
    components.setComponents(123);  // the translations only
    const auto pulled = pull(components);
    EXPECT_EQ(ids(pulled), (std::vector<std::int64_t>{24, 25, 26, 33, 34, 35}));
    std::vector<float> opacities;
    // The opacities are gathered in the order of the ids, so the first three belong to the held
    // components (1.0) and the last three to the free ones (0.2).
    for (const auto& entity : pulled.entities) {
        std::uint32_t count = 0;
        std::uint32_t answered = 0;
        Zyn::ZynSequence<std::uint32_t> indices;
        host::GlyphPrimitiveStyle style;
        (void)components.getPointPrimitive(entity, count, answered, indices, style);
        opacities.push_back(style.opacity);
    }
    EXPECT_EQ(opacities, (std::vector<float>{1.0F, 1.0F, 1.0F, 0.2F, 0.2F, 0.2F}));
}

// A force graph starts out disabled. Having nothing to draw counts as success and not as an error,
// but the lock must then be free, because the view has nothing to collect and release.
TEST(Tessellators, ADisabledForceGraphDrawsNothingAndLeavesTheLockFree) {
    ForceMomentGraphTesslation graph;
    graph.setGraphTypeKey(host::entitytype::PreviewGraphForce);
    host::EntityReferenceSequence entities;
    Zyn::ZynSequence<host::GlyphTessRecord> records;
    EXPECT_TRUE(graph.tessellate(entities, records).isOk());
    EXPECT_TRUE(entities.empty());
    EXPECT_FALSE(host::getManipulatorLock().isLocked());

    graph.setEnabled(true);
    graph.setMarkerName("DisplayMarkerCforceArrow");
    EXPECT_TRUE(graph.tessellate(entities, records).isOk());
    EXPECT_EQ(records.size(), 1U);
    // Once there is a record, the lock stays with this thread after tessellate returns. The test
    // calls tessellate without pull, so it has to release the lock itself.
    EXPECT_TRUE(host::getManipulatorLock().heldByCurrentThread());
    (void)host::releaseManipulatorLockIfHeld();
}

TEST(Tessellators, ATriadColoursItsThreeAxesAndAnUnknownReferenceAlike) {
    XYZAxisTesslation triad;
    triad.setPartId(4);
    triad.setAxisColors(0xff0000, 0x00ff00, 0x00a9ff);
    const auto pulled = pull(triad);
    EXPECT_EQ(ids(pulled), (std::vector<std::int64_t>{4, 5, 6}));
    // Builds the reference from a bare id, which allows asking for an id the part never handed
    // out, such as 7.
    const auto colourOf = [&](std::int64_t id) {
        std::uint32_t count = 0;
        std::uint32_t answered = 0;
        Zyn::ZynSequence<std::uint32_t> indices;
        host::GlyphPrimitiveStyle style;
        (void)triad.getPointPrimitive(host::EntityReference(triad.entityTypeId(), id), count, answered,
                                      indices, style);
        return std::vector<int>{style.color[0], style.color[1], style.color[2]};
    };
    // Id 6 is the third axis, and its packed colour 0x00a9ff splits into the bytes 00, a9 and ff.
    EXPECT_EQ(colourOf(6), (std::vector<int>{0x00, 0xa9, 0xff}));
    // Part id 4 covers the ids 4 to 6. An id outside them still gets an answer, in a colour that
    // none of the axes has.
    EXPECT_EQ(colourOf(7), (std::vector<int>{0, 255, 255}));
}

// States 0 and 1 survive markChanged, while 2, 3 and 4 all end as 2. Without that exception, a
// later change of data would overwrite a pending request.
TEST(Tessellators, MarkingAPartChangedLeavesTheTwoRequestsAlone) {
    const struct {
        std::uint32_t before;
        std::uint32_t after;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}};
    for (const auto& c : cases) {
        // A new part for each row, so that no state carries over; the number printed on failure
        // names the row.
        PointsTesslation part;
        part.setChangeState(c.before);
        part.markChanged();
        EXPECT_EQ(part.changeState(), c.after) << c.before;
    }
    PointsTesslation part;
    part.setChangeState(changestate::Changed);
    // Taking the state also resets it, so a change is reported once and the second call finds
    // UpToDate.
    EXPECT_EQ(part.takeChangeState(), changestate::Changed);
    EXPECT_EQ(part.takeChangeState(), changestate::UpToDate);
}

// The first part is tessellated without pull, so its lock is still held. The second is refused
// even though it runs on the same thread.
TEST(Tessellators, ASecondTessellationBeforeTheViewReleasedTheLockIsRefused) {
    PointsTesslation first;
    PointsTesslation second;
    host::EntityReferenceSequence entities;
    Zyn::ZynSequence<host::GlyphTessRecord> records;
    (void)first.tessellate(entities, records);
    second.setChangeState(changestate::Changed);
    EXPECT_THROW((void)second.tessellate(entities, records), Zyn::ImproperLock);
    // The one entity is that of the first part; the refused part has added nothing to the shared
    // sequence.
    EXPECT_EQ(entities.size(), 1U);
    // The refused part stays marked as changed, so a later attempt still knows that it has to be
    // drawn.
    EXPECT_EQ(second.changeState(), changestate::Changed);
    (void)host::releaseManipulatorLockIfHeld();
}

// A part whose build runs out of memory after it took the lock.
class FailingPart final : public RepProperty {
  public:
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& /*entities*/,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& /*records*/) override {
        // The lock object must exist before the throw. Leaving the scope by the exception destroys
        // it, and that is what gives the manipulator lock back.
        TessellationLock lock;
        throw std::bad_alloc();
    }
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& /*points*/) override { return 0; }
};

TEST(Tessellators, ABuildThatThrowsGivesTheLockBackSoLaterPartsStillDraw) {
    FailingPart failing;
    host::EntityReferenceSequence entities;
    Zyn::ZynSequence<host::GlyphTessRecord> records;
    EXPECT_THROW((void)failing.tessellate(entities, records), std::bad_alloc);
    EXPECT_FALSE(host::getManipulatorLock().isLocked());
    // An ordinary part shows the consequence: had the lock stayed held, this pull would throw and
    // nothing after the failure could be drawn.
    PointsTesslation next;
    EXPECT_EQ(pull(next).records.size(), 1U);
}

TEST(Tessellators, MarkerDirectionsReachTheDisplayDataManagerAsUnitVectors) {
    // No workbench is made in this test, so the display state is started by hand.
    host::DisplayState::startFresh();
    const struct {
        ZynDouble3DPoint direction;
        Zyn::ZynFloat3DPoint sent;
    } cases[] = {{{0, 0, -10}, {0, 0, -1}}, {{0, 0, 0}, {0, 0, 0}}, {{1e-6, 0, 0}, {0, 0, 0}}};
    // The length 10 is divided out. A zero vector has no direction and goes out as zero, and so
    // does one of length 1e-6, which is taken as zero and not stretched to (1, 0, 0).
    for (const auto& c : cases) {
        GraphTesslation graph;
        graph.setPartId(3);
        graph.setDirection(c.direction);
        (void)pull(graph);
        // The direction is looked up only after this call, which follows the tessellation and the
        // release of the lock.
        graph.finishedTessellation();
        // Starts from a value that no case expects, so the zero vectors below must really have
        // been written.
        Zyn::ZynFloat3DPoint sent{9, 9, 9};
        ASSERT_TRUE(host::DisplayState::instance().markerDirection(graph.ownReferences().begin()[0], sent));
        EXPECT_EQ(sent, c.sent);
    }
}

}  // namespace
}  // namespace previews_test
