// The tools through the loaded library with what the host answers of regions: a region picked in
// its part's own context is edited on the piece the instance shows, and the tie assistant is
// entered while a tool that takes node ties runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/nodetie.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

using host::EntityReference;
using testsupport::as;
using testsupport::entitiesOf;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The walk in the tests starts a tool by its command name. ConnectionTool serves twice: as the
// name to start and as the key under which the registry files the connection's data service, so
// both uses have to stay the same string.
constexpr const char* ConstraintTool = "DisplacementConstraintGestureCmd";
constexpr const char* ConnectionTool = "ConnectionGestureCmd";

std::vector<EntityReference> selection() {
    return host::SelectionState::instance().selection();
}

// The picks the regions of a constraint's or a load's applications hold, application by application.
std::vector<EntityReference> appliedPicks(Zyn::EOM::IEOMModelConstraintEventInterface& event) {
    // An entry that does not convert to the application interface adds nothing, so an event
    // without such applications gives an empty list. Picks keep the order of the applications and
    // duplicates stay, which lets a comparison with a one-element vector also prove that nothing
    // else was applied.
    std::vector<EntityReference> picks;
    for (const auto& entry : event.getAppliedConstraints()) {
        if (const auto applied = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry)) {
            const auto found =
                host::PluginHelper::getReferencedObjectFromAttachmentRegion(applied->getApplicationRegions());
            picks.insert(picks.end(), found.begin(), found.end());
        }
    }
    return picks;
}

// The load counterpart of the overload above. Loads reach their regions through getApplications
// and getRegions, and the event's static type chooses the overload, so both tests can call
// appliedPicks alike.
std::vector<EntityReference> appliedPicks(Zyn::EOM::IEOMModelLoadEventInterface& event) {
    std::vector<EntityReference> picks;
    for (const auto& entry : event.getApplications()) {
        if (const auto applied = as<Zyn::EOM::IEOMApplyAppRegLoadInterface>(entry)) {
            const auto found =
                host::PluginHelper::getReferencedObjectFromAttachmentRegion(applied->getRegions());
            picks.insert(picks.end(), found.begin(), found.end());
        }
    }
    return picks;
}

// Follows one face through two references: the region has to keep the part's own reference, while
// the edit has to select the instance's. Comparing both stages with the same reference would miss
// a lost or an early conversion.
TEST(RegionJourney, AConstraintPickedInThePartsOwnContextIsEditedOnTheFaceItsInstanceShows) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const EntityReference own = host::inPartContext(plate.topFace());
    auto tool = bench.startTool(ConstraintTool);
    // The assistant's state is static and not tied to the tool handle, so it is read once while
    // the tool runs and once more after terminate.
    EXPECT_TRUE(host::TieAssistantTool::isEntered());
    namespace key = host::panelkey::constraint;
    // Automatic applying is switched off before anything is picked, so that the explicit confirms
    // below are what the test drives the tool with.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Kind, "clamped").isOk());
    ASSERT_TRUE(tool.set(key::Name, "C1").isOk());
    ASSERT_TRUE(tool.pick(own).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto events = entitiesOf(host::entitytype::ModelConstraintEvent);
    // This has to be fatal, because the next lines index events[0].
    ASSERT_EQ(events.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(events[0]);
    // The region keeps the face as it was picked.
    EXPECT_EQ(appliedPicks(*event), std::vector<EntityReference>{own});

    // The whole selection is compared, so the edit must leave exactly one entry, the instance's
    // face, and not the own reference beside it.
    ASSERT_TRUE(tool.editFromBrowser(events[0]->getEntityReference()).isOk());
    EXPECT_EQ(selection(), std::vector<EntityReference>{plate.topFace()});

    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(host::TieAssistantTool::isEntered());
}

// Goes one step further than the constraint test: the edit is confirmed again, and the region
// itself, not just the selection, has to change from the part's vertex to the instance's.
TEST(RegionJourney, AMotionPickedInThePartsOwnContextIsAppliedAgainOnTheVertexItsInstanceShows) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const EntityReference own = host::inPartContext(plate.vertex(1));
    auto tool = bench.startTool(host::panelkey::enforcedmotion::Panel);
    EXPECT_TRUE(host::TieAssistantTool::isEntered());
    namespace key = host::panelkey::enforcedmotion;
    const Zyn::ZynAny_22_3 along(
        drovek::vorla::plugin::modeling::SettedFloatValueWraper(true, 2.5, host::UnitCode::Force));
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    // Only the first translation is given a value; the pick and one confirm then have to be enough
    // to make the motion.
    ASSERT_TRUE(tool.set(key::Translations[0], along).isOk());
    ASSERT_TRUE(tool.pick(own).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto motions = entitiesOf(host::entitytype::ModelLoadEventEnforcedMotion);
    ASSERT_EQ(motions.size(), 1U);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(motions[0]);
    EXPECT_EQ(appliedPicks(*event), std::vector<EntityReference>{own});

    // Edited and applied again, the motion stands on the vertex as the view shows it.
    ASSERT_TRUE(tool.editFromBrowser(motions[0]->getEntityReference()).isOk());
    // The event pointer taken before the edit is read again after this confirm, so the existing
    // motion must have been updated in place. The one-element comparison also shows that the new
    // vertex replaced the old one instead of joining it.
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(appliedPicks(*event), std::vector<EntityReference>{plate.vertex(1)});

    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(host::TieAssistantTool::isEntered());
}

TEST(RegionJourney, TheConnectionToolSelectsAnEndRegionPickedInThePartsOwnContextAsItsInstanceShowsIt) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    // The registry is asked for its logic interface first, then for the data service filed under
    // the tool's name, and that service for the connection's own interface.
    auto data = as<drovek::vorla::plugin::modeling::IConnectionDataInterface>(
        as<drovek::vorla::plugin::modeling::ZynIBizLogicInterface>(bench.registry())
            ->getFeatureDataService(ConnectionTool));
    ASSERT_TRUE(data);
    // The approach of the first end is set on the data service before the tool starts, so the pick
    // below is made with it in force.
    data->setEnd1Approach("panel", true);
    auto tool = bench.startTool(ConnectionTool);
    EXPECT_TRUE(host::TieAssistantTool::isEntered());
    // One pick is enough to move the tool on from the region stage; the filter's name is how the
    // test sees which stage is active.
    ASSERT_TRUE(tool.pick(host::inPartContext(plate.topFace())).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_1");
    // Back in the region stage the tool adds the region it holds to the selection again.
    ASSERT_TRUE(tool.stepBack().isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_REGION_1");
    // Calling back on an empty vector is undefined, so an empty selection has to end the test
    // here.
    ASSERT_FALSE(selection().empty());
    // Only the last entry is compared, since the tool adds to the selection and earlier entries
    // may stand before it.
    EXPECT_EQ(selection().back(), plate.topFace());
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(host::TieAssistantTool::isEntered());
}

}  // namespace
