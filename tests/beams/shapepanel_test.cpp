// The beam-section panel's traffic with the loaded library: events held back while the host has the
// shapes' refresh off and told when it comes back, edits written from the panel and their change
// record, a reload of every shape, the clears of a session change, and the host's registrations,
// which last while a panel is attached and go with the feature.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/beamkeys.h"

#include "host/api/tools/entconvert.h"
#include "host/gesture/runningtools.h"
#include "host/properties/beamobjects.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "tests/beams/beampanelbench.h"
#include "tests/beams/beamspans.h"
#include "tests/support/refusals.h"

namespace {

using beamtests::BeamPanelBench;
using beamtests::iForm;
using beamtests::iHundred;
using beamtests::standardRecord;
namespace modeling = drovek::vorla::plugin::modeling;
using Events = std::vector<std::string>;

TEST(BeamShapePanel, EventsWaitWhileTheRefreshIsOff) {
    BeamPanelBench beams;
    auto& refresh = host::UIUpdateManager::instance();
    // While this refresh is off the service collects changes without raising events.
    refresh.disableRefresh(host::beampanel::RefreshShapes);
    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    beams.submit(standardRecord(iForm, L"I-200", iHundred));
    // Takes back I-200 while its addition is still waiting, so that one shape is in both the added
    // and the deleted records.
    ASSERT_TRUE(beams.bench.undo());
    EXPECT_TRUE(beams.panel.events().empty());

    beams.bench.act([&] { refresh.enableRefresh(host::beampanel::RefreshShapes); });
    // Three changes arrive as two events, one for each sort of change, with additions before
    // deletions. An addition is not cancelled by a later deletion: both added records are handed
    // over, so a panel has to apply them first and then remove the deleted one.
    EXPECT_EQ(beams.panel.events(), (Events{host::beampanel::ShapeAdd, host::beampanel::ShapeDelete}));
    EXPECT_EQ(beams.takeAdded().size(), 2U);
    modeling::BeamShapeRecords deleted;
    beams.service().takeDeletedShapes(deleted);
    ASSERT_EQ(deleted.size(), 1U);
    // A deleted shape is described by its id alone, as the entity can no longer be asked for its
    // kind.
    EXPECT_EQ(deleted[0].kind, modeling::beamshapekind::None);
    EXPECT_NE(deleted[0].entityId, 0);
}

TEST(BeamShapePanel, EditsFromThePanelComeBackAsAChangeWithTheirValues) {
    BeamPanelBench beams;
    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    const std::uint32_t id = BeamPanelBench::onlyShapeId();
    beams.panel.clearEvents();

    // An edit of a standard shape comes with kind None and sub type -1, and it is the id that
    // tells which shape to write. The fourth dimension, the web's thickness, goes from 1 to 2.
    auto edit = standardRecord(modeling::beamshapekind::None, L"", {10, 5, 5, 2, 1, 1});
    edit.kind = modeling::beamshapekind::None;
    edit.subType = -1;
    edit.entityId = static_cast<std::int32_t>(id);
    edit.loadInput = 0;
    beams.bench.act([&] { beams.service().applyShapeEdits(edit); });
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ShapeChange});
    modeling::BeamShapeRecords changed;
    beams.service().takeChangedShapes(changed);
    ASSERT_EQ(changed.size(), 1U);
    const modeling::BeamShapeRecord& record = changed[0];
    EXPECT_EQ(record.entityId, static_cast<std::int32_t>(id));
    EXPECT_EQ(record.name, L"I-100");
    EXPECT_EQ(record.dimensions, (std::vector<double>{10, 5, 5, 2, 1, 1}));
    // A change record carries the section values computed from the new dimensions: the flanges
    // give 5 + 5 and the web 8 * 2, so the area grows from 18 to 26.
    EXPECT_EQ(record.sectionValuesSet, 1);
    EXPECT_NEAR(record.areaOfCrossSection, 26, 1e-9);
    EXPECT_EQ(record.loadInputSet, 1);
    EXPECT_EQ(record.loadInput, 0);

    // A record of another kind writes nothing.
    const std::string before = beams.bench.fingerprint();
    // The id still names a standard shape, so a record of the profiling kind does not fit it and
    // is dropped as a whole.
    edit.kind = modeling::beamshapekind::Profiling;
    beams.bench.act([&] { beams.service().applyShapeEdits(edit); });
    EXPECT_EQ(beams.bench.fingerprint(), before);

    // An undo or redo of the edit comes back as a change too, with the values the shape holds then,
    // so that the panel does not keep values the shape no longer has.
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        beams.panel.clearEvents();
        ASSERT_TRUE(undo ? beams.bench.undo() : beams.bench.redo());
        EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ShapeChange});
        // The list still holds the record of the previous step and is emptied so that the count
        // below covers this step alone.
        changed.clear();
        beams.service().takeChangedShapes(changed);
        ASSERT_EQ(changed.size(), 1U);
        EXPECT_EQ(changed[0].entityId, static_cast<std::int32_t>(id));
        // After the undo the record shows the first dimensions and after the redo the edited ones,
        // which proves that it is read from the shape and not kept from the edit.
        EXPECT_EQ(changed[0].dimensions, undo ? iHundred : (std::vector<double>{10, 5, 5, 2, 1, 1}));
    }
}

TEST(BeamShapePanel, AReloadListsEveryShapeAfterAClear) {
    BeamPanelBench beams;
    // A reload of a model without shapes raises nothing, not even a clear.
    beams.bench.act([&] { beams.service().reloadShapes(); });
    EXPECT_TRUE(beams.panel.events().empty());

    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    beams.submit(standardRecord(beamtests::tubeForm, L"TUBE", {5, 4}));
    beams.panel.clearEvents();
    beams.bench.act([&] { beams.service().reloadShapes(); });
    // The clear has to come first: the panel empties its list and then takes the full set, so the
    // other order would wipe out what was just added.
    EXPECT_EQ(beams.panel.events(), (Events{host::beampanel::ShapeClear, host::beampanel::ShapeAdd}));
    const auto added = beams.takeAdded();
    // All shapes come in one batch, in the order they were made.
    ASSERT_EQ(added.size(), 2U);
    EXPECT_EQ(added[0].name, L"I-100");
    EXPECT_EQ(added[1].name, L"TUBE");

    // A shape the panel asks for that the model lacks refills nothing.
    beams.panel.clearEvents();
    beams.service().selectShape(0);
    EXPECT_TRUE(beams.panel.events().empty());
}

TEST(BeamShapePanel, ASessionChangeClearsThePanelsLists) {
    BeamPanelBench beams;
    beams.bench.closeModel();
    // Closing the model raises one clear for each of the panel's three lists, and no deletion for
    // single shapes.
    EXPECT_EQ(beams.panel.events(), (Events{host::beampanel::ShapeClear, host::beampanel::SpanClear,
                                            host::beampanel::ProfileClear}));
}

TEST(BeamShapePanel, TheFeaturesRegistrationsFollowThePanelAndGoWithIt) {
    BeamPanelBench beams;
    auto& observers = host::EntityObserverManager::instance();
    const icu::UnicodeString standard(host::entitytype::BeamShapeStandard);
    EXPECT_EQ(observers.registrationCount(standard), 1U);
    // The service is kept by reference because it goes on working after the panel is detached, as
    // the next lines use it without one.
    modeling::BeamSectionDataServiceBase& service = beams.service();
    beams.panel.detach();
    EXPECT_EQ(observers.registrationCount(standard), 0U);
    EXPECT_EQ(service.getPanelListener(), nullptr);
    // Without a listener the command still reaches the model; only the events have nobody to go
    // to.
    beams.bench.act([&] { service.submitShape(standardRecord(iForm, L"I-100", iHundred)); });
    EXPECT_EQ(BeamPanelBench::standardShapes().size(), 1U);
    EXPECT_TRUE(beams.panel.events().empty());

    ASSERT_TRUE(beams.panel.attach());
    // The count is 1 again and not 2, so attaching anew does not pile up observers, which would
    // announce each shape twice.
    EXPECT_EQ(observers.registrationCount(standard), 1U);
    // Released while the panel is still attached, so the release itself has to remove the observer
    // and the three refresh registrations.
    beams.bench.releaseComponent();
    EXPECT_EQ(observers.registrationCount(standard), 0U);
    for (const char* refresh :
         {host::beampanel::RefreshShapes, host::beampanel::RefreshSpans, host::beampanel::RefreshProfiles}) {
        EXPECT_FALSE(host::UIUpdateManager::instance().isRegistered(refresh)) << refresh;
    }
}

TEST(BeamShapePanel, ASpanQualifiesWhenItHasAShapeToSweep) {
    BeamPanelBench beams;
    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    const auto with = beamtests::spanOf(beams.bench, u"P", beamtests::onlyStandardEntity());
    // This span is made without a shape and serves as the one that must not qualify.
    const auto without = beamtests::spanOf(beams.bench, u"Q", {});
    const auto idOf = [](const auto& span) {
        return static_cast<std::uint32_t>(span->getEntityReference().objectId());
    };
    EXPECT_TRUE(beams.service().querySpanById(idOf(with)));
    EXPECT_FALSE(beams.service().querySpanById(idOf(without)));
    EXPECT_FALSE(beams.service().querySpanById(0));

    // The feature is looked up by the name of a command it serves, which gives the same rule for a
    // whole selection that the service gives for one id.
    auto* feature =
        host::RegistryAccess::feature<modeling::IBeamBizLogic>(host::commandname::beam::CreateBeamSpan);
    ASSERT_NE(feature, nullptr);
    // The feature takes entity references in the host's list form, so the spans are converted in
    // two steps, first to a sequence and then to the list.
    const auto listOf = [](const std::vector<beamtests::SpanEntity>& spans) {
        drovek::vorla::appfw::IEntities entities;
        for (const auto& span : spans) {
            entities.push_back(span);
        }
        return Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
            host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(entities)));
    };
    // An empty list qualifies, as it has no span that fails. One span without a shape is enough to
    // refuse a list, whatever the others have.
    EXPECT_TRUE(feature->spansQualify(listOf({})));
    EXPECT_TRUE(feature->spansQualify(listOf({with})));
    EXPECT_FALSE(feature->spansQualify(listOf({with, without})));

    auto* drawn = dynamic_cast<host::BeamSpanEntity*>(host::modelObjectOf(with));
    ASSERT_NE(drawn, nullptr);
    // The span may have been drawn while it was made, so only the difference counts: an update has
    // to draw it exactly once more.
    const int before = drawn->redraws();
    beams.service().updateSpanById(idOf(with));
    EXPECT_EQ(drawn->redraws(), before + 1);
}

TEST(BeamShapePanel, ThePanelHearsTheAssignmentToolAndEndsIt) {
    BeamPanelBench beams;
    EXPECT_FALSE(beams.service().isAssignToolActive());
    // Ending the tool while none runs has to pass without effect, since the panel may ask for it
    // at any time.
    beams.bench.act([&] { beams.service().exitAssignTool(); });
    auto tool = beams.bench.startTool(host::panelkey::beamassignment::Panel);
    EXPECT_TRUE(beams.service().isAssignToolActive());
    EXPECT_FALSE(beams.service().isAssignToolEditing());
    // The event is searched for among all those raised, because starting the tool may raise others
    // and their order is not part of this rule.
    EXPECT_NE(std::find(beams.panel.events().begin(), beams.panel.events().end(),
                        host::beampanel::AssignStateChange),
              beams.panel.events().end());
    beams.bench.act([&] { beams.service().exitAssignTool(); });
    // The tool is ended from the service, and the handle that started it has to see that too.
    EXPECT_FALSE(tool.isRunning());
    EXPECT_FALSE(beams.service().isAssignToolActive());
}

TEST(BeamShapePanel, ASpansAssignmentIsEditedWithTheAssignmentToolAndEndedAgain) {
    BeamPanelBench beams;
    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    const auto span = beamtests::spanOf(beams.bench, u"P", beamtests::onlyStandardEntity());
    const auto spanId = static_cast<std::uint32_t>(span->getEntityReference().objectId());

    // Ending asks nothing of a tool that does not edit.
    beams.bench.act([&] { beams.service().editSpanAssignment(spanId, false); });
    EXPECT_TRUE(host::RunningTools::instance().activeCommand().empty());

    beams.bench.act([&] { beams.service().editSpanAssignment(spanId, true); });
    EXPECT_EQ(host::RunningTools::instance().activeCommand(), host::commandname::AssignBeamCmd);
    // Editing a span's assignment and assigning freely are separate states of the same tool: here
    // editing is true and active is false, the reverse of a tool started from its own panel.
    EXPECT_TRUE(beams.service().isAssignToolEditing());
    EXPECT_FALSE(beams.service().isAssignToolActive());

    // The same call that did nothing at the start of the test now ends the tool, because an edit
    // is under way.
    beams.bench.act([&] { beams.service().editSpanAssignment(spanId, false); });
    EXPECT_TRUE(host::RunningTools::instance().activeCommand().empty());
}

}  // namespace

namespace {

// The beam panel hands its records straight to the service: a dimension or a section value that is
// not finite is refused with an error that names it, and no shape is made or changed.
TEST(BeamShapePanel, ARecordWithANumberThatIsNotFiniteIsRefusedWithAnError) {
    // The finite shape I-100 is made first, as the refused edit needs a stored shape to aim at and
    // the count at the end needs a known start.
    BeamPanelBench beams;
    beams.submit(standardRecord(iForm, L"I-100", iHundred));
    const std::uint32_t id = BeamPanelBench::onlyShapeId();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A single bad number among five good ones has to stop the whole edit, so the web's 2 must not
    // be written either.
    auto edited = standardRecord(iForm, L"", {10, 5, nan, 2, 1, 1});
    edited.entityId = static_cast<std::int32_t>(id);
    // The dimensions are left empty because a numeric shape takes its values from the flagged
    // fields. The area's flag is set, so its value is read and refused.
    auto numeric = standardRecord(iForm, L"N-1", {});
    numeric.kind = modeling::beamshapekind::Numeric;
    numeric.subType = 0;
    numeric.areaOfCrossSectionSet = 1;
    numeric.areaOfCrossSection = -inf;
    // Each row names the key and the text of the bad number that the error must show. `edit` picks
    // the path: applyShapeEdits for the stored shape, submitShape for a new one.
    const struct {
        const char* field;
        std::string shown;
        modeling::BeamShapeRecord record;
        bool edit;
    } refused[] = {
        {host::beamkey::StandardValues, "nan", edited, true},
        {host::beamkey::StandardValues, "inf", standardRecord(iForm, L"I-200", {10, 5, 5, inf, 1, 1}), false},
        {host::beamkey::AreaOfCrossSection, "-inf", numeric, false},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.field);
        const std::string before = beams.bench.fingerprint();
        // Messages pile up over the rows, so the count before each row is what shows that it adds
        // exactly one.
        const std::size_t shown = beams.bench.messages().size();
        beams.bench.act([&] {
            if (row.edit) {
                beams.service().applyShapeEdits(row.record);
            } else {
                beams.service().submitShape(row.record);
            }
        });
        EXPECT_EQ(beams.bench.fingerprint(), before);
        ASSERT_EQ(beams.bench.messages().size(), shown + 1);
        testsupport::expectErrorNaming(beams.bench.messages().back(), {row.field, row.shown});
    }
    // Neither I-200 nor another standard shape was made. The numeric record would not show in this
    // count, so for that row it is the fingerprint that proves the refusal.
    EXPECT_EQ(BeamPanelBench::standardShapes().size(), 1U);
}

}  // namespace
