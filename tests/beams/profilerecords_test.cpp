// The 1-D profiles as the beam-section panel receives them from the loaded library: the record of a
// drawn profile (its segments by id, the kernel's keys of their curves, the outline's points with
// their polylines, end points and vertices), the events of a profile drawn and drawn again, the
// profiling shape's record with its extent and thicknesses, and the comparison of two shapes'
// profiles through the geometry kernel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/geometry/profilekernel.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/profiles.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "tests/beams/beampanelbench.h"
#include "tests/support/profileshapes.h"

namespace {

using beamtests::BeamPanelBench;
namespace modeling = drovek::vorla::plugin::modeling;
using Events = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;
using Segments = std::vector<host::ProfileSegmentDrawing>;

// Draws 1-D profiles as user actions and checks what the beam-section service then tells the
// panel. A drawing raises an event on the panel and leaves a record waiting in the service, which
// a take call hands over; the tests compare both. Profiling shapes are built on a profile by its
// name, then selected or compared by their id, so a profile has to be drawn before the shape that
// uses it. Waiting records and logged events outlive a step, so the tests take or clear the old
// ones before they count new ones.
struct ProfileBench : BeamPanelBench {
    // A name not yet in use adds a profile. Drawing under a name the model already has redraws
    // that profile, which reaches the panel as a change.
    void draw(const icu::UnicodeString& name, const Segments& segments) {
        bench.act([&] { (void)host::drawProfile1D(name, segments); });
    }
    // Taking empties the waiting list: a second call with no drawing in between returns no
    // records.
    modeling::Profile1DRecords takeAddedProfiles() {
        modeling::Profile1DRecords records;
        service().takeAddedProfiles(records);
        return records;
    }
    modeling::Profile1DRecords takeChangedProfiles() {
        modeling::Profile1DRecords records;
        service().takeChangedProfiles(records);
        return records;
    }
    // The one profile record a drawing announced.
    modeling::Profile1DRecord drawn(const Segments& segments, const icu::UnicodeString& name = u"P") {
        // The name must be new to the bench and earlier additions already taken, or the count
        // below is not one. As the default name is P, a second call on the same bench needs its
        // own, as Q below.
        draw(name, segments);
        const auto added = takeAddedProfiles();
        EXPECT_EQ(added.size(), 1U);
        // An empty list has already failed the expectation above; the default record keeps front()
        // from being called on it.
        return added.empty() ? modeling::Profile1DRecord() : added.front();
    }
    std::uint32_t makeShape(const icu::UnicodeString& name, const icu::UnicodeString& profile) {
        std::uint32_t id = 0;
        bench.act([&] {
            id = testsupport::as<modeling::IBaseEntityInterface>(testsupport::makeProfileShape(name, profile))
                     ->getId();
        });
        return id;
    }
};

TEST(ProfileRecords, ADrawnProfileIsListedWithItsSegmentsByIdAndTheKernelsKeys) {
    ProfileBench beams;
    const auto record =
        beams.drawn({{7, u"C", {0, 0, 1, 0}}, {2, u"A", {1, 0, 1, 1}}, {5, u"B", {1, 1, 0, 1}}});
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ProfileAdd});
    EXPECT_EQ(record.name, L"P");
    // Drawn as 7, 2, 5 but listed by rising id, and the names move with their ids: 2 is A, 5 is B,
    // 7 is C.
    EXPECT_EQ(record.segmentIds, (Ints{2, 5, 7}));
    EXPECT_EQ(record.segmentNames, (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(record.kernelSegmentKeys, (Ints{1, 2, 3}));
    // The outline keeps the order the segments were drawn in.
    EXPECT_EQ(record.coordinates, (std::vector<double>{0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(record.endpointIndices, (Ints{0, 1, 2, 3, 4, 5}));
    // Points 2 and 4 repeat the places of points 1 and 3, where one segment ends and the next
    // starts, so they are end points but no new vertices.
    EXPECT_EQ(record.vertexIndices, (Ints{0, 1, 3, 5}));

    // Two segments of one id: the later name stands, and the kernel has one curve key for it.
    const auto twice = beams.drawn({{3, u"X", {0, 0, 1, 0}}, {3, u"Y", {1, 0, 2, 0}}}, u"Q");
    EXPECT_EQ(twice.segmentIds, (Ints{3}));
    EXPECT_EQ(twice.segmentNames, (std::vector<std::wstring>{L"Y"}));
    EXPECT_EQ(twice.kernelSegmentKeys, (Ints{1}));
}

TEST(ProfileRecords, TheOutlineNamesEachPolylinesPointsEndsAndDistinctVertices) {
    struct Case {
        const char* what;
        Segments segments;
        // Counts doubles, not points: each point takes an x and a y, so 8 stands for four points.
        std::size_t coordinates;
        // The indices here and in the two lists below number the points of the whole outline, not
        // those within one polyline.
        std::vector<Ints> polylines;
        Ints endpoints;
        Ints vertices;
    };
    // In the first case point 2 lies 0.00003 from point 1, so it keeps its coordinates and its end
    // point but is left out of the vertices. In the second the dot's (5, 5) is dropped and the
    // next segment's points are numbered 2 and 3. In the third the five points end on the first,
    // so ends 0 and 4 share vertex 0, and the corners 1 to 3, being no ends, are no vertices.
    const std::vector<Case> cases{
        {"an end within the tolerance of another is no new vertex",
         {{1, u"a", {0, 0, 1, 0}}, {2, u"b", {1, 0.00003, 1, 1}}},
         8,
         {{0, 1}, {2, 3}},
         {0, 1, 2, 3},
         {0, 1, 3}},
        {"a polyline of one point adds nothing and shifts nothing",
         {{1, u"a", {0, 0, 1, 0}}, {2, u"dot", {5, 5}}, {3, u"b", {2, 0, 3, 0}}},
         8,
         {{0, 1}, {2, 3}},
         {0, 1, 2, 3},
         {0, 1, 2, 3}},
        {"a closed polyline ends where it starts: one vertex there",
         {{1, u"square", {0, 0, 2, 0, 2, 2, 0, 2, 0, 0}}},
         10,
         {{0, 1, 2, 3, 4}},
         {0, 4},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh bench, because each draws its profile under the same default
        // name.
        ProfileBench beams;
        const auto record = beams.drawn(c.segments);
        EXPECT_EQ(record.coordinates.size(), c.coordinates);
        EXPECT_EQ(record.polylines, c.polylines);
        EXPECT_EQ(record.endpointIndices, c.endpoints);
        EXPECT_EQ(record.vertexIndices, c.vertices);
    }
}

TEST(ProfileRecords, AProfileWithoutACurveGivesItsNameAndSegmentsOnly) {
    ProfileBench beams;
    // One point makes no curve. The ids and names come from the segments themselves and so
    // survive, while the lists built from curves stay empty.
    const auto record = beams.drawn({{4, u"dot", {1, 1}}, {9, u"spot", {2, 2}}});
    EXPECT_EQ(record.name, L"P");
    EXPECT_EQ(record.segmentIds, (Ints{4, 9}));
    EXPECT_TRUE(record.kernelSegmentKeys.empty());
    EXPECT_TRUE(record.coordinates.empty());
    EXPECT_TRUE(record.polylines.empty());
    EXPECT_TRUE(record.vertexIndices.empty());
    EXPECT_TRUE(record.endpointIndices.empty());
    // Nor does the kernel hold it under its key.
    const auto profile = testsupport::as<Zyn::EOM::IEOMProfile1DInterface>(
        testsupport::entitiesOf(host::beamtype::OneDProfile)[0]);
    EXPECT_FALSE(profile->hasKernelGeometry());
    const auto session =
        testsupport::as<host::ZynITevkSessionInterface>(host::ServiceHelper::getTevkActiveSession());
    Zyn::ZynSmartPointer<host::ZynITevkEntityInterface> entity;
    // The profile still answers with a key, but the session must fail to find it and leave the
    // pointer null.
    EXPECT_FALSE(session->getEntityByKey(profile->getKernelKey(), entity).isOk());
    EXPECT_TRUE(entity.isNull());
}

TEST(ProfileRecords, ADrawingAgainIsAChangeAndAnAdditionWaitsForTheRefresh) {
    ProfileBench beams;
    auto& refresh = host::UIUpdateManager::instance();
    // Switched off before the drawing, so the addition is held back instead of being announced at
    // once.
    refresh.disableRefresh(host::beampanel::RefreshProfiles);
    beams.draw(u"P", {{1, u"a", {0, 0, 1, 0}}});
    EXPECT_TRUE(beams.panel.events().empty());
    // Turning the refresh on again delivers the held addition as one event, and its record can
    // then be taken.
    beams.bench.act([&] { refresh.enableRefresh(host::beampanel::RefreshProfiles); });
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ProfileAdd});
    EXPECT_EQ(beams.takeAddedProfiles().size(), 1U);
    EXPECT_TRUE(beams.takeAddedProfiles().empty());

    // A change while the refresh is off is not told when it comes back, but with the next change.
    beams.panel.clearEvents();
    refresh.disableRefresh(host::beampanel::RefreshProfiles);
    beams.draw(u"P", {{1, u"a", {0, 0, 2, 0}}});
    beams.bench.act([&] { refresh.enableRefresh(host::beampanel::RefreshProfiles); });
    EXPECT_TRUE(beams.panel.events().empty());
    beams.draw(u"P", {{1, u"a", {0, 0, 3, 0}}});
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ProfileChange});
    const auto changed = beams.takeChangedProfiles();
    // The redraw made while the refresh was off raised no event, yet its record was kept. Both
    // come out together, oldest first: the line ending at x 2, then the one ending at x 3.
    ASSERT_EQ(changed.size(), 2U);
    EXPECT_EQ(changed[0].coordinates, (std::vector<double>{0, 0, 2, 0}));
    EXPECT_EQ(changed[1].coordinates, (std::vector<double>{0, 0, 3, 0}));
    // Drawing and redrawing select nothing, so the selected profile is still an empty record.
    EXPECT_TRUE(beams.service().getSelectedProfile().name.empty());
}

TEST(ProfileRecords, UndoingADrawingTakesTheProfileOffThePanelAndRedoListsItAgain) {
    ProfileBench beams;
    (void)beams.drawn({{1, u"a", {0, 0, 1, 0}}});
    beams.panel.clearEvents();
    ASSERT_TRUE(beams.bench.undo());
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ProfileDelete});
    std::vector<std::wstring> names;
    // A deletion hands over names only, not whole records.
    beams.service().takeDeletedProfileNames(names);
    EXPECT_EQ(names, std::vector<std::wstring>{L"P"});

    beams.panel.clearEvents();
    ASSERT_TRUE(beams.bench.redo());
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ProfileAdd});
    // The first addition was already taken by drawn, so the one record here can only come from the
    // redo.
    const auto added = beams.takeAddedProfiles();
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].name, L"P");
    EXPECT_EQ(added[0].segmentIds, Ints{1});
}

TEST(ProfileRecords, AProfilingShapeShowsItsProfilesExtentRecordAndThicknesses) {
    ProfileBench beams;
    beams.draw(u"P",
               {{8, u"top", {-2, 3, 4, 3}}, {3, u"side", {4, 3, 4, -1}}, {5, u"bottom", {4, -1, -2, -1}}});
    const std::uint32_t id = beams.makeShape(u"Shape", u"P");
    beams.bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch values;
        values.setValue(host::beamkey::ProfileThickness,
                        modeling::SettedFloatValueSequence{{0.5, host::UnitCode::Length},
                                                           {0.25, host::UnitCode::Length},
                                                           {0.75, host::UnitCode::Length}});
        // Segment 4 is not the profile's; the third thickness has no segment.
        values.setValue(host::beamkey::ProfileSegments, Zyn::ZynSequence<std::uint32_t>{8, 4});
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> edit;
        const auto shape = host::ServiceHelper::getEntityFactory()->getEntity(
            icu::UnicodeString(host::beamtype::ShapeProfiling), id);
        ASSERT_TRUE(shape->applyParameters(values.toCmdParams(), edit).isOk());
    });
    beams.panel.clearEvents();
    beams.service().selectShape(id);
    EXPECT_EQ(beams.panel.events(), Events{host::beampanel::ShapeUpdateSelected});
    const modeling::BeamShapeRecord selected = beams.service().getSelectedShape();
    EXPECT_EQ(selected.kind, modeling::beamshapekind::Profiling);
    EXPECT_EQ(selected.subType, -1);
    EXPECT_EQ(selected.name, L"Shape");
    // The extent of the outline's points: x runs from -2 to 4, giving 6, and y from -1 to 3,
    // giving 4.
    EXPECT_EQ(selected.dimensions, (std::vector<double>{6, 4}));
    // The middle of that extent is (1, 1); the record holds it with both signs turned.
    EXPECT_DOUBLE_EQ(selected.centroid.x, -1);
    EXPECT_DOUBLE_EQ(selected.centroid.y, -1);
    EXPECT_EQ(selected.profile.name, L"P");
    EXPECT_EQ(selected.profile.segmentIds, (Ints{3, 5, 8}));
    // Thicknesses pair with segment ids by position: 0.5 with 8, 0.25 with 4, and 0.75 with none.
    // Only the first pair names a segment of this profile, so it alone is shown.
    EXPECT_EQ(selected.thicknessSegmentIds, (Ints{8}));
    EXPECT_EQ(selected.thicknessValues, (std::vector<double>{0.5}));
    EXPECT_EQ(selected.loadInputSet, 0);
}

// A profiling shape made before its profile is chosen shows no profile, whatever shape the panel
// showed before it.
TEST(ProfileRecords, AProfilingShapeWithoutAProfileShowsNoneOfTheShapeSelectedBefore) {
    ProfileBench beams;
    beams.draw(u"P",
               {{8, u"top", {-2, 3, 4, 3}}, {3, u"side", {4, 3, 4, -1}}, {5, u"bottom", {4, -1, -2, -1}}});
    const std::uint32_t drawn = beams.makeShape(u"Shape", u"P");
    beams.bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch values;
        values.setValue(host::beamkey::ProfileThickness,
                        modeling::SettedFloatValueSequence{{0.5, host::UnitCode::Length}});
        values.setValue(host::beamkey::ProfileSegments, Zyn::ZynSequence<std::uint32_t>{8});
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> edit;
        const auto shape = host::ServiceHelper::getEntityFactory()->getEntity(
            icu::UnicodeString(host::beamtype::ShapeProfiling), drawn);
        ASSERT_TRUE(shape->applyParameters(values.toCmdParams(), edit).isOk());
    });
    beams.service().selectShape(drawn);
    // Makes sure a filled record was really showing; without it the empty fields expected below
    // would prove nothing about leftovers.
    ASSERT_EQ(beams.service().getSelectedShape().profile.name, L"P");

    modeling::BeamShapeRecord bare;
    bare.kind = modeling::beamshapekind::Profiling;
    bare.name = L"Bare";
    beams.submit(bare);
    // submit returns no id, so the new shape is looked up by its name; 0 means it was not found.
    std::uint32_t bareId = 0;
    for (const auto& shape : testsupport::entitiesOf(host::beamtype::ShapeProfiling)) {
        if (shape->getName() == u"Bare") {
            bareId = testsupport::as<modeling::IBaseEntityInterface>(shape)->getId();
        }
    }
    ASSERT_NE(bareId, 0U);
    beams.service().selectShape(bareId);
    const modeling::BeamShapeRecord selected = beams.service().getSelectedShape();
    EXPECT_EQ(selected.kind, modeling::beamshapekind::Profiling);
    EXPECT_EQ(selected.name, L"Bare");
    EXPECT_TRUE(selected.profile.name.empty());
    EXPECT_TRUE(selected.profile.segmentIds.empty());
    EXPECT_TRUE(selected.profile.coordinates.empty());
    EXPECT_TRUE(selected.dimensions.empty());
    EXPECT_TRUE(selected.thicknessSegmentIds.empty());
    EXPECT_TRUE(selected.thicknessValues.empty());
}

TEST(ProfileRecords, TwoShapesMatchWhenTheKernelDrawsTheirProfilesAlike) {
    ProfileBench beams;
    // Same repeats A's drawing under another name, Other differs from it in one size, and Dot has
    // a single point and so no curve.
    beams.bench.act([] {
        (void)testsupport::drawSquareTube(u"A", 4, 2);
        (void)testsupport::drawSquareTube(u"Same", 4, 2);
        (void)testsupport::drawSquareTube(u"Other", 4, 1);
        (void)host::drawProfile1D(u"Dot", {{1, u"dot", {1, 1}}});
    });
    const std::uint32_t a = beams.makeShape(u"On A", u"A");
    const std::uint32_t alsoA = beams.makeShape(u"On A too", u"A");
    const std::uint32_t same = beams.makeShape(u"On Same", u"Same");
    const std::uint32_t other = beams.makeShape(u"On Other", u"Other");
    const std::uint32_t dot = beams.makeShape(u"On Dot", u"Dot");
    modeling::BeamSectionDataServiceBase& service = beams.service();
    EXPECT_TRUE(service.compareProfiles(a, alsoA));
    // Two separate profiles match by what is drawn, not by name or identity.
    EXPECT_TRUE(service.compareProfiles(a, same));
    EXPECT_FALSE(service.compareProfiles(a, other));
    // Id 0 belongs to no shape, so the comparison answers false.
    EXPECT_FALSE(service.compareProfiles(0, a));
    // A profile the kernel holds no curve of matches nothing, itself included.
    EXPECT_FALSE(service.compareProfiles(dot, dot));
    EXPECT_FALSE(service.compareProfiles(a, dot));
}

}  // namespace
