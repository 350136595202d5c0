// The enforced-motion tool and node ties, through the loaded library: a picked reference point of a
// node tie puts the motion on the tie, with undo and redo; one reference point is kept of several
// and none beside other picks, each with its message; the edit of a motion on a node tie picks the
// tie's reference point again; a hovered node tie shows the motion on its reference point.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/keys/enforcedmotion.h"
#include "host/api/loads/loadevents.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "tests/enforcedmotion/motiontool.h"
#include "tests/support/nodeties.h"
#include "tests/support/previews.h"

namespace motiontest {
namespace {

using testsupport::addNodeTie;
using testsupport::anchorsOf;
using testsupport::Tie;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

host::ToolDriver startManual(host::Workbench& bench) {
    auto tool = bench.startTool(toolCommand);
    EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(key::Translations[0], translation(2.5)).isOk());
    return tool;
}

EventPointer onlyMotion() {
    const auto events = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    return events.size() == 1 ? as<Zyn::EOM::IEOMModelLoadEventInterface>(events[0]) : EventPointer();
}

// Whether the translation's arrow stands at `place`: at the picked region, where the motion goes.
bool arrowAt(const Zyn::ZynDouble3DPoint& place) {
    const Zyn::ZynDouble3DPoint at = host::ForceMomentManipulator::instance()->location();
    return (at - place).length() < 1e-4;
}

const Zyn::ZynDouble3DPoint FirstTiePoint{10.0, 10.0, 20.0};

TEST(EnforcedMotionNodeTie, APickedReferencePointPutsTheMotionOnItsNodeTie) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    ASSERT_FALSE(tie.pick.isNull());
    const std::string before = bench.fingerprint();

    auto tool = startManual(bench);
    ASSERT_TRUE(tool.pick(tie.pick).isOk());
    EXPECT_TRUE(arrowAt(FirstTiePoint));
    ASSERT_TRUE(tool.confirm().isOk());

    const EventPointer motion = onlyMotion();
    ASSERT_TRUE(motion);
    const auto tieRegions = motion->getNodeTieRegions();
    ASSERT_EQ(tieRegions.size(), 1U);
    EXPECT_TRUE(tieRegions[0]->isSame(as<Zyn::EOM::IEOMObjectInterface>(tie.point)));
    EXPECT_EQ(bench.messages().back().key, "MSG_MODEL_LOAD_CREATED_SUCCESS");
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// Several reference points selected alone keep the first; selected with a vertex they are dropped.
// A pick in the view takes one entity here, so the several come as a selection from the browser.
TEST(EnforcedMotionNodeTie, TheRegionsHoldOneReferencePointAndNoneBesideOtherPicks) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie first = addNodeTie(bench, plate, u"NT1", 10.0);
    const Tie second = addNodeTie(bench, plate, u"NT2", 30.0);
    auto tool = startManual(bench);

    ASSERT_TRUE(tool.pickFromBrowser({first.pick, second.pick}).isOk());
    EXPECT_TRUE(arrowAt(FirstTiePoint));
    const auto& one = bench.messages().back();
    EXPECT_EQ(one.key, "MSG_SINGLE_NODETIE_REFPOINT");
    ASSERT_EQ(one.arguments.size(), 1U);
    EXPECT_EQ(one.arguments[0], host::LocalStr("TEXT_EnforcedMotion").getUStr());
    EXPECT_EQ(one.severity, host::Severity::Warning);

    ASSERT_TRUE(tool.pickFromBrowser({second.pick, plate.vertex(1)}).isOk());
    const auto corner = host::GeometryHelp::getLocation(plate.vertex(1));
    EXPECT_TRUE(corner && arrowAt(*corner));
    EXPECT_EQ(bench.messages().back().key, "MSG_NODETIE_REFPOINT_REMOVE");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Warning);
}

TEST(EnforcedMotionNodeTie, EditingAMotionOnANodeTiePicksItsReferencePointAgain) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    auto tool = startManual(bench);
    ASSERT_TRUE(tool.pick(tie.pick).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto motions = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(motions.size(), 1U);
    EXPECT_FALSE(host::ForceMomentManipulator::instance()->isVisible());

    ASSERT_TRUE(tool.editFromBrowser(motions[0]->getEntityReference()).isOk());
    EXPECT_TRUE(host::ForceMomentManipulator::instance()->isVisible());
    EXPECT_TRUE(arrowAt(FirstTiePoint));
    // Applied unchanged, the edit keeps the motion on the tie.
    ASSERT_TRUE(tool.apply().isOk());
    const EventPointer motion = onlyMotion();
    ASSERT_TRUE(motion);
    EXPECT_EQ(motion->getNodeTieRegions().size(), 1U);
}

// The translation's arrow graph stands where the motion would go.
TEST(EnforcedMotionNodeTie, HoveringANodeTieShowsTheMotionOnItsReferencePoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    auto tool = startManual(bench);
    ASSERT_TRUE(tool.hover({tie.entity->getEntityReference()}).isOk());
    EXPECT_EQ(anchorsOf(u"ForceGraph"), (std::vector<float>{10.0F, 10.0F, 20.0F}));
}

}  // namespace
}  // namespace motiontest
