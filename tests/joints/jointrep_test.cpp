// The joint as the host keeps it: the representation's values, its sides' regions and points
// (which become its own), and the entity that reads a side's picks from it, all with undo.

#include <gtest/gtest.h>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/joints.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/joints.h"
#include "host/api/session/persistence.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Zyn::EOM::IEOMJointRepInterface;
using Zyn::EOM::JointSide;
using JointPointer = Zyn::ZynSmartPointer<modeling::IJointEntityInterface>;
using RepPointer = Zyn::ZynSmartPointer<IEOMJointRepInterface>;
using Angles = IEOMJointRepInterface::Angles;

using host::jointkind::Revolute;
// None of these values is 0, which is what an unset kind or element id reads as, so a value that
// was never stored cannot pass for one that was.
constexpr std::int32_t SpreadEvenly = 2;
constexpr std::uint64_t SideElement = 7;
// It differs from the side's element id, so a mix-up of the two would show.
constexpr std::uint64_t JointElement = 9;

struct TwoPlates {
    host::Workbench bench;
    host::BenchPart lower = bench.addPlate("Lower", {10, 10, 1});
    host::BenchPart upper = bench.addPlate("Upper", {10, 10, 1});

    // The pointer is declared outside the step so that it outlives it. It is null if the new
    // entity does not answer the joint interface, so callers assert it first.
    JointPointer makeJoint() {
        JointPointer joint;
        bench.act([&] {
            joint = modeling::softCast<modeling::IJointEntityInterface>(
                host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::Joint, u"Hinge", {},
                                                                      false));
        });
        return joint;
    }
    // The side's one region over the pick, on the pick's instance, which it answers.
    static IEOMJointRepInterface::InstancePointer placeSide(const RepPointer& rep, JointSide side,
                                                            const host::EntityReference& pick) {
        // Call this only inside a bench step, as the tests do, because it makes regions and
        // changes the representation without opening a step itself.
        const auto regions = host::PluginHelper::getEomRegionByRefs({pick}, {});
        Zyn::EOM::IEOMInstanceSequence instances;
        for (const auto& region : regions) {
            // The instances run parallel to the regions: the entry at an index is the instance
            // that the region at that index lies on.
            instances.push_back(host::RegionHelper::getInstance(region, 0));
        }
        rep->setSideRegions(side, regions, instances);
        // A pick that gives no region leaves the list empty, and the answer is then a null
        // instance.
        return instances.empty() ? IEOMJointRepInterface::InstancePointer() : instances[0];
    }
};

TEST(JointRep, ANewJointIsARepresentationWithNothingDefinedAndItsValuesGoBackWithUndo) {
    TwoPlates model;
    const auto joint = model.makeJoint();
    ASSERT_TRUE(joint);
    const auto rep = modeling::softCast<IEOMJointRepInterface>(joint);
    ASSERT_TRUE(rep) << "the entity answers its representation";
    EXPECT_EQ(rep->getTypeName(), host::objectclass::JointRep);
    // Whether a value is defined is asked apart from the value itself, so a new joint can be told
    // from one that was given a zero or a false.
    EXPECT_FALSE(rep->isDistributionModeDefined(JointSide::First));
    EXPECT_FALSE(rep->isAxisLocationGivenDefined());
    EXPECT_FALSE(rep->hasAxisOrientation());
    EXPECT_FALSE(rep->hasRelativeOrientation());
    // This is the state right after creation, which the undo further down has to reach again.
    const auto made = model.bench.fingerprint();

    const Angles axis{0.5, 0.25, 0.125};
    // All the values are set in one step, so a single undo must take every one of them back.
    model.bench.act([&] {
        rep->setKind(Revolute);
        rep->setDescription(u"door hinge");
        rep->setDistributionMode(JointSide::Second, SpreadEvenly);
        rep->setSideElementId(JointSide::First, SideElement);
        rep->setJointElementId(JointElement);
        rep->setAxisLocationGiven(false);
        rep->setAxisOrientation(axis);
        // The relative orientation is set and reset within the same step, so that leftovers of 1,
        // 2, 3 would show in the checks below.
        rep->setRelativeOrientation({1, 2, 3});
        rep->resetRelativeOrientation();
    });
    EXPECT_EQ(joint->getKind(), Revolute);
    EXPECT_EQ(rep->getDescription(), u"door hinge");
    EXPECT_FALSE(rep->isDistributionModeDefined(JointSide::First)) << "the sides are apart";
    EXPECT_TRUE(rep->isDistributionModeDefined(JointSide::Second));
    EXPECT_EQ(rep->getDistributionMode(JointSide::Second), SpreadEvenly);
    EXPECT_EQ(rep->getSideElementId(JointSide::First), SideElement);
    // Only the first side was given an element id, and the other still reads 0.
    EXPECT_EQ(rep->getSideElementId(JointSide::Second), 0U);
    EXPECT_EQ(rep->getJointElementId(), JointElement);
    EXPECT_TRUE(rep->isAxisLocationGivenDefined()) << "false is a value given";
    EXPECT_FALSE(rep->getAxisLocationGiven());
    EXPECT_EQ(rep->getAxisOrientation(), axis);
    EXPECT_FALSE(rep->hasRelativeOrientation());
    EXPECT_EQ(rep->getRelativeOrientation(), Angles{}) << "no angles without an orientation";

    const auto changed = model.bench.fingerprint();
    // Setting the kind to what it already is must not leave an undo step either. If it did, the
    // next undo would only lead back to the changed state and not to the one after creation.
    model.bench.act([&] { rep->setKind(Revolute); });
    EXPECT_EQ(model.bench.fingerprint(), changed) << "a value set again changes nothing";
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    EXPECT_EQ(joint->getKind(), 0);
    EXPECT_FALSE(rep->hasAxisOrientation());
    // Redo has to restore the whole group of values, which the fingerprint compares at once.
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), changed);
}

TEST(JointRep, ASidesRegionsAndPointGoBackWithUndoAndItsEntityReadsTheSidesPicks) {
    TwoPlates model;
    const auto joint = model.makeJoint();
    const auto rep = modeling::softCast<IEOMJointRepInterface>(joint);
    ASSERT_TRUE(rep);
    const auto made = model.bench.fingerprint();
    IEOMJointRepInterface::InstancePointer lower;
    // Both sides and the point are placed in one step, so one undo later removes them together.
    model.bench.act([&] {
        // The first side's instance is kept because the side's point is set on that same instance
        // below.
        lower = TwoPlates::placeSide(rep, JointSide::First, model.lower.topFace());
        TwoPlates::placeSide(rep, JointSide::Second, model.upper.bottomFace());
        // The point (5, 5, 1) is the middle of the lower plate's top face. The built region is
        // cast to the general region interface, which is what the representation takes.
        const auto point = modeling::softCast<Zyn::EOM::IEOMRegionInterface>(
            host::RegionHelper::buildPointRegion(5, 5, 1, false, host::ServiceHelper::getCurrentModel()));
        rep->setSidePoint(JointSide::First, point, lower);
    });
    // The joint entity was never given these picks. It reads them from the regions that the
    // representation holds for the side.
    EXPECT_EQ(joint->getSideReferences(JointSide::First),
              host::EntityReferenceSequence{model.lower.topFace()});
    EXPECT_EQ(joint->getSideReferences(JointSide::Second),
              host::EntityReferenceSequence{model.upper.bottomFace()});

    Zyn::EOM::IEOMApplicationRegionSequence regions;
    Zyn::EOM::IEOMInstanceSequence instances;
    rep->getSideRegions(JointSide::First, regions, instances);
    ASSERT_EQ(regions.size(), 1U);
    ASSERT_EQ(instances.size(), 1U);
    ASSERT_TRUE(lower);
    // The objects behind the pointers are compared, because the representation may hand out a
    // different pointer to the same instance.
    EXPECT_EQ(instances[0].target(), lower.target()) << "the instance the region lay on";
    IEOMJointRepInterface::RegionPointer point;
    IEOMJointRepInterface::InstancePointer instance;
    rep->getSidePoint(JointSide::First, point, instance);
    ASSERT_TRUE(point);
    EXPECT_EQ(instance.target(), instances[0].target());
    EXPECT_EQ(host::RegionHelper::getPointLocation(point), Zyn::ZynDouble3DPoint(5, 5, 1));
    // The two variables still hold the first side's answer, so finding them null afterwards shows
    // that the call empties them when a side has no point.
    rep->getSidePoint(JointSide::Second, point, instance);
    EXPECT_FALSE(point) << "the other side has no point yet";
    EXPECT_FALSE(instance);
    const auto placed = model.bench.fingerprint();

    // Only the second side is cleared, in a step of its own, so that the next undo brings back
    // just that side.
    model.bench.act([&] { rep->clearSideRegions(JointSide::Second); });
    EXPECT_TRUE(joint->getSideReferences(JointSide::Second).empty());
    EXPECT_EQ(joint->getSideReferences(JointSide::First).size(), 1U) << "the sides are apart";
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), placed);
    // The first undo took back the clearing, and this one takes back the placing, which leads to
    // the joint as it was made.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), made) << "the regions and the point went with the step";
    EXPECT_TRUE(joint->getSideReferences(JointSide::First).empty());
    // One redo repeats the placing alone. The clearing is not repeated, so the second side has its
    // pick again.
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), placed);
    EXPECT_EQ(joint->getSideReferences(JointSide::Second),
              host::EntityReferenceSequence{model.upper.bottomFace()});
}

}  // namespace
}  // namespace jointtest
