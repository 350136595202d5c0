// The displacement-constraint tool and node ties, through the loaded library: a picked reference
// point of a node tie puts the constraint on the tie, one reference point is kept of several, and
// reference points picked with other entities are dropped, each with its message; the edit of a
// constraint on a node tie picks the tie's reference point again; a hovered node tie shows the
// glyph on its reference point. And the element a constraint held through a remote point takes in
// the solver deck.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "tests/support/nodeties.h"
#include "tests/support/previews.h"
#include "tests/support/texts.h"

namespace {

using testsupport::addNodeTie;
using testsupport::anchorsOf;
using testsupport::as;
using testsupport::entitiesOf;
using testsupport::Tie;

namespace key = host::panelkey::constraint;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>;

constexpr const char* ToolCommand = "DisplacementConstraintGestureCmd";

host::ToolDriver startManual(host::Workbench& bench, const char* name) {
    auto tool = bench.startTool(ToolCommand);
    EXPECT_TRUE(tool.set(key::AutoApplied, false).isOk());
    EXPECT_TRUE(tool.set(key::Kind, "pinned").isOk());
    EXPECT_TRUE(tool.set(key::Name, name).isOk());
    return tool;
}

EventPointer onlyEvent() {
    const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
    return events.size() == 1 ? as<Zyn::EOM::IEOMModelConstraintEventInterface>(events[0]) : EventPointer();
}

bool selectionIs(const host::EntityReferenceSequence& expected) {
    const auto& selected = host::SelectionState::instance().selection();
    return std::vector<host::EntityReference>(selected.begin(), selected.end()) ==
           std::vector<host::EntityReference>(expected.begin(), expected.end());
}

TEST(ConstraintNodeTie, APickedReferencePointPutsTheConstraintOnItsNodeTie) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    ASSERT_FALSE(tie.pick.isNull());
    const std::string before = bench.fingerprint();

    auto tool = startManual(bench, "OnTie");
    ASSERT_TRUE(tool.pick(tie.pick).isOk());
    EXPECT_TRUE(selectionIs({tie.pick}));
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const EventPointer event = onlyEvent();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->isNodeTieApplication());
    ASSERT_EQ(event->getNodeTiePoints().size(), 1U);
    EXPECT_TRUE(event->getNodeTiePoints()[0]->isSame(as<Zyn::EOM::IEOMObjectInterface>(tie.point)));
    EXPECT_TRUE(entitiesOf(host::entitytype::FCApply).empty());
    EXPECT_EQ(bench.messages().back().key, "MSG_CREATED_1_DISPLACEMENT_CONSTRAINT");
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

// Several reference points picked alone keep the first; picked with a face they are dropped. A
// reference point that is not a tie's any more is no pick of a tie either.
TEST(ConstraintNodeTie, TheRegionsHoldOneReferencePointAndNoneBesideOtherPicks) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie first = addNodeTie(bench, plate, u"NT1", 10.0);
    const Tie second = addNodeTie(bench, plate, u"NT2", 30.0);
    auto tool = startManual(bench, "Ties");

    ASSERT_TRUE(tool.pick({first.pick, second.pick}).isOk());
    EXPECT_TRUE(selectionIs({first.pick}));
    const auto& one = bench.messages().back();
    EXPECT_EQ(one.key, "MSG_SINGLE_NODETIE_REFPOINT");
    ASSERT_EQ(one.arguments.size(), 1U);
    EXPECT_EQ(one.arguments[0], host::LocalStr("TEXT_DisplacementConstraint").getUStr());
    EXPECT_EQ(one.severity, host::Severity::Warning);

    ASSERT_TRUE(tool.pick({second.pick, plate.topFace()}).isOk());
    EXPECT_TRUE(selectionIs({plate.topFace()}));
    EXPECT_EQ(bench.messages().back().key, "MSG_NODETIE_REFPOINT_REMOVE");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Warning);
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const EventPointer event = onlyEvent();
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->isNodeTieApplication());
    EXPECT_EQ(entitiesOf(host::entitytype::FCApply).size(), 1U);

    // The host's own view of the picks: a tie's point stands for the tie, an orphan point for nothing.
    bench.act([&] { as<Zyn::EOM::IEOMNodeTieInterface>(second.entity)->setReferenceRegion({}); });
    const host::EntityReferenceSequence converted =
        host::TieAssistantTool::convertSub2Ties({first.pick, second.pick, plate.topFace()});
    ASSERT_EQ(converted.size(), 2U);
    EXPECT_EQ(converted[0], first.entity->getEntityReference());
    EXPECT_EQ(converted[1], plate.topFace());
}

TEST(ConstraintNodeTie, TheRemoteApproachTakesNoReferencePointAsARegion) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    auto tool = startManual(bench, "Remote");
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    EXPECT_FALSE(tool.pick(tie.pick).isOk());
    EXPECT_TRUE(selectionIs({}));
    // Beside a face, the view offers the face alone, which is the region: the tool goes on to the
    // remote point.
    ASSERT_TRUE(tool.pick({plate.topFace(), tie.pick}).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "DisplacementConstraint.Select.Remote");
}

TEST(ConstraintNodeTie, EditingAConstraintOnANodeTiePicksItsReferencePointAgain) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    auto tool = startManual(bench, "OnTie");
    ASSERT_TRUE(tool.pick(tie.pick).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_TRUE(selectionIs({}));

    Zyn::ZynAny_22_3 reference;
    reference <<= events[0]->getEntityReference();
    Zyn::CmdParameters parameters;
    parameters.push_back({"w2.edit.entity.ref", reference});
    bench.act([&] { (void)tool.tool().handleCommandParameters(parameters, false); });
    EXPECT_TRUE(selectionIs({tie.pick}));
    // Applied unchanged, the edit keeps the constraint on the tie.
    ASSERT_TRUE(tool.apply().isOk());
    const EventPointer event = onlyEvent();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->isNodeTieApplication());
    ASSERT_EQ(event->getNodeTiePoints().size(), 1U);
}

// A node tie under the pointer shows the constraint on its reference point, which a pick of the
// tie's point would make its region; a reference point that no tie holds any more shows nothing.
TEST(ConstraintNodeTie, HoveringANodeTieShowsTheGlyphOnItsReferencePoint) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const Tie tie = addNodeTie(bench, plate, u"NT1", 10.0);
    const Tie orphan = addNodeTie(bench, plate, u"NT2", 30.0);
    bench.act([&] { as<Zyn::EOM::IEOMNodeTieInterface>(orphan.entity)->setReferenceRegion({}); });
    const host::EntityReference tieEntity = tie.entity->getEntityReference();
    const auto filtered =
        host::TieAssistantTool::filterPreTie({orphan.pick, tieEntity, tie.pick, plate.topFace()});
    EXPECT_EQ(std::vector<host::EntityReference>(filtered.begin(), filtered.end()),
              (std::vector<host::EntityReference>{tie.pick, plate.topFace()}));

    auto tool = startManual(bench, "Hover");
    ASSERT_TRUE(tool.hover({tieEntity}).isOk());
    EXPECT_EQ(anchorsOf(u"MainGraph"), (std::vector<float>{10.0F, 10.0F, 20.0F}));
    ASSERT_TRUE(tool.hover({orphan.pick}).isOk());
    EXPECT_NE(anchorsOf(u"MainGraph"), (std::vector<float>{30.0F, 10.0F, 20.0F}));
}

// Only a constraint held through a remote point has an element of its own, and takes an id for it.
TEST(ConstraintNodeTie, AConstraintThroughARemotePointTakesAnElementId) {
    struct Case {
        const char* what;
        bool remote;
    };
    for (const Case& c : {Case{"direct", false}, Case{"remote", true}}) {
        SCOPED_TRACE(c.what);
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = startManual(bench, "Held");
        ASSERT_TRUE(tool.set(key::Approach, c.remote).isOk());
        ASSERT_TRUE(tool.pick(plate.topFace()).isOk());
        if (c.remote) {
            ASSERT_TRUE(tool.confirm().isOk());
            ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
        }
        ASSERT_TRUE(tool.apply().isOk());
        const EventPointer event = onlyEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->hasElement(), c.remote);
        EXPECT_EQ(event->getElementMode(), c.remote ? 1 : 0);
        EXPECT_EQ(event->getElementId() != 0, c.remote);
    }
}

}  // namespace
