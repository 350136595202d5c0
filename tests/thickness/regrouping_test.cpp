// Face pairs of known thickness regrouped into shell sections through the loaded library, and the
// grouping itself as a table: thicknesses within a fraction of their group's mean are one group,
// offsets within it one sub-group, and a group takes the section of an equal stored pair.

#include <gtest/gtest.h>

#include "host/api/display/autothicknesshelper.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/display.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/associationkinds.h"
#include "host/api/panels/midsurfaceservice.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/association.h"
#include "host/display/displaystate.h"
#include "plugins/modelingplugin/bizlogic/thickness/facepairgroups.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;
using Section = Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface>;

// Bottom id 1 stands for some face: the grouping table needs no real geometry, but the regrouping
// command passes over a pair whose bottom id is 0, as the last test here shows.
modeling::FacePairRecord record(double thicknessValue, double offset = 0.0) {
    modeling::FacePairRecord out;
    out.bottomFaceId = 1;
    out.thickness = thicknessValue;
    out.offset = offset;
    return out;
}

struct Grouping {
    const char* why;
    std::vector<modeling::FacePairRecord> records;
    double tolerance;
    // Thickness and offset of each group, in order.
    std::vector<std::pair<double, double>> groups;
};

// In the first row the expected groups come thickest first, whatever the input order. 10.0 opens a
// group, 9.8 lies within 0.5 of it and moves the mean to 9.9, and 9.0 is 0.9 away, so it opens the
// next. In the last row 2.0 and 2.05 are near enough in thickness, but offsets of 0.0 and 0.5 keep
// them apart, so neither thickness is averaged.
TEST(FacePairGrouping, ThicknessesThenOffsetsJoinWithinTheirGroupsShare) {
    const Grouping cases[] = {
        {"three groups, each record against the last group's mean",
         {record(9.0), record(10.0), record(5.0), record(9.8)},
         0.05,
         {{9.9, 0.0}, {9.0, 0.0}, {5.0, 0.0}}},
        {"no share: every record its own group", {record(2.0), record(2.0)}, 0.0, {{2.0, 0.0}, {2.0, 0.0}}},
        {"a tiny offset on a thick pair is none", {record(2.0, 5e-5)}, 0.05, {{2.0, 0.0}}},
        {"the same offset on a thin pair is kept", {record(0.004, 5e-5)}, 0.05, {{0.004, 5e-5}}},
        {"offsets apart make two sub-groups, each its own mean thickness",
         {record(2.0, 0.0), record(2.05, 0.5)},
         0.05,
         {{2.05, 0.5}, {2.0, 0.0}}},
    };
    for (const Grouping& c : cases) {
        SCOPED_TRACE(c.why);
        const auto groups = modeling::thickness::groupFacePairs(c.records, c.tolerance);
        // The sizes must agree before the loop, which indexes both lists with one counter.
        ASSERT_EQ(groups.size(), c.groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Means such as that of 10.0 and 9.8 need not be exact in binary, hence a tiny margin
            // instead of equality.
            EXPECT_NEAR(groups[i].thickness, c.groups[i].first, 1e-12) << i;
            EXPECT_NEAR(groups[i].offset, c.groups[i].second, 1e-12) << i;
        }
    }
}

// Three mid faces inside a plate, each to be given a thickness of its own.
struct ThreeMidFaces {
    // The plate fills z from -2 to 2, so the sheets at z = 0 lie halfway through it. They span x
    // from 0 to 30, 35 to 65 and 70 to 100, so that no two touch.
    ThreeMidFaces()
        : plate(bench.addPlate("Plate", {100, 50, 4}, {0, 0, -2})),
          sheets{bench.addSheet("A", {30, 50}, {0, 0, 0}), bench.addSheet("B", {30, 50}, {35, 0, 0}),
                 bench.addSheet("C", {30, 50}, {70, 0, 0})} {}

    // The thickness and offset are what the caller says, not what the plate measures: a pair may
    // claim 3.0 in a plate 4 thick. Pairs of different sheets share the plate's top and bottom
    // faces and are told apart by their mid face.
    modeling::FacePairRecord pairOf(std::size_t sheet, double thicknessValue, double offset = 0.0) const {
        modeling::FacePairRecord out;
        out.midFaceId = host::topologyIdOf(sheets[sheet].topFace());
        out.bottomFaceId = host::topologyIdOf(plate.bottomFace());
        out.topFaceIds.push_back(host::topologyIdOf(plate.topFace()));
        out.thickness = thicknessValue;
        out.offset = offset;
        return out;
    }

    // Declared before the parts because members are initialized in declaration order and the bench
    // builds the parts.
    host::Workbench bench;
    host::BenchPart plate;
    host::BenchPart sheets[3];
};

// `updated` holds the pairs to be assigned now, `stored` those that already have a section. With
// `stored` empty there is no section to take over, so the groups get new ones.
Zyn::ZynResult_22_3 runRegroup(host::Workbench& bench, const modeling::FacePairRecords& updated,
                               const modeling::FacePairRecords& stored, double tolerance) {
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::UpdatedPairs, updated);
    bundle.setValue(host::thicknesskey::StoredPairs, stored);
    bundle.setValue(host::thicknesskey::GroupTolerance, tolerance);
    return testsupport::runCommand(bench, host::commandname::thickness::AssignConstant, bundle);
}

// True when the face has a section and it is this very object. Two sections of equal values do not
// count as the same, which is what lets the tests tell a shared section from a twin.
bool holds(const Section& section, const host::EntityReference& face) {
    host::SectionFacePairs::SectionPointer assigned;
    return host::SectionFacePairs::findAssociatedSection(host::topologyIdOf(face), assigned) &&
           assigned->isSame(as<Zyn::EOM::IEOMObjectInterface>(section));
}

// The number of face pairs the section itself keeps. It is checked beside `holds`, which looks
// from the face to the section, so that both directions of the link are covered.
std::int32_t pairCount(const Section& section) {
    return as<Zyn::EOM::IEOMShellThicknessInterface>(section)->getFacePairsCollection()->getFacePairCount();
}

TEST(FacePairRegrouping, EqualThicknessesShareANewSectionOfTheirMean) {
    ThreeMidFaces model;
    const auto before = model.bench.fingerprint();
    ASSERT_TRUE(runRegroup(model.bench,
                           {model.pairOf(0, 4.0), model.pairOf(1, 3.9), model.pairOf(2, 3.0, 5e-5)}, {}, 0.05)
                    .isOk());
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 2U);
    struct Expected {
        double thickness;
        double tolerance;
        double maximum;
    };
    // Tolerance and maximum follow from the mean: 0.05 * 3.95 = 0.1975 and 10 * 3.95 = 39.5, then
    // 0.05 * 3.0 = 0.15 and 10 * 3.0 = 30.0.
    const Expected expected[] = {{3.95, 0.1975, 39.5}, {3.0, 0.15, 30.0}};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(i);
        const auto kept = as<Zyn::EOM::IEOMShellThicknessInterface>(sections[i]);
        // The bundle carries no name, so the new sections take a localized text as theirs.
        EXPECT_EQ(as<drovek::vorla::appfw::IEntityInterface>(sections[i])->getName(),
                  host::LocalStr(10724).getUStr());
        EXPECT_NEAR(sections[i]->getThickness().value, expected[i].thickness, 1e-12);
        // Exactly zero, also for the third pair: its offset of 5e-5 is a negligible share of 3.0
        // and is dropped, not averaged.
        EXPECT_DOUBLE_EQ(sections[i]->getOffset().value, 0.0);
        EXPECT_NEAR(kept->getTolerance().value, expected[i].tolerance, 1e-12);
        EXPECT_NEAR(kept->getMaxThickness().value, expected[i].maximum, 1e-12);
    }
    EXPECT_TRUE(holds(sections[0], model.sheets[0].topFace()));
    EXPECT_TRUE(holds(sections[0], model.sheets[1].topFace()));
    EXPECT_TRUE(holds(sections[1], model.sheets[2].topFace()));
    EXPECT_EQ(pairCount(sections[0]), 2);
    EXPECT_EQ(pairCount(sections[1]), 1);
    // The faces handed to the display are drawn in the styles for showing thickness.
    EXPECT_EQ(host::DisplayState::instance().renderStyles().meshStyle(), 5);
    ASSERT_EQ(host::AutoThicknessHelper::stackRenderStyle().size(), 1U);
    // One undo has to take back both sections and their assignments together, since the
    // fingerprint is compared after a single step.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(shellSections().size(), 2U);
}

// While the show-thickness button is on, undo and redo clear the contour and draw it again in the
// display type of the moment, on the faces as they are then.
TEST(FacePairRegrouping, TheShownContourFollowsUndoAndRedoInTheCurrentDisplayType) {
    ThreeMidFaces model;
    ASSERT_TRUE(runRegroup(model.bench,
                           {model.pairOf(0, 4.0), model.pairOf(1, 3.9), model.pairOf(2, 3.0, 5e-5)}, {}, 0.05)
                    .isOk());
    model.bench.pressShowThicknessButton(true);
    // Held by reference, so the checks after undo and redo read the contour as it is at that
    // moment.
    const auto& contour = host::DisplayState::instance().contour();
    // Looks the id up afresh at each call, so no id from before an undo or redo is reused.
    const auto faceOf = [&](std::size_t sheet) { return host::topologyIdOf(model.sheets[sheet].topFace()); };
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        EXPECT_NE(contour.facePaint(faceOf(sheet)), nullptr) << sheet;
    }
    auto& menu = *host::IPMAccessManager::instance().getPresentationModel(host::panelkey::DisplayMenu);
    // Writes a type into the menu without going through the helper. Redrawing is expected to put
    // the helper's own type back, which is the trace checked after the undo.
    menu.setValue(host::panelkey::thickness::ShowType, Zyn::ZynAny_22_3(std::int32_t{0}));

    // The contour was cleared and drawn again: no face has a section now.
    ASSERT_TRUE(model.bench.undo());
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        EXPECT_EQ(contour.facePaint(faceOf(sheet)), nullptr) << sheet;
    }
    std::int32_t shownType = -1;
    EXPECT_TRUE(menu.getValue(host::panelkey::thickness::ShowType) >>= shownType);
    EXPECT_EQ(shownType, host::AutoThicknessHelper::getShowThicknessType());

    // Drawn again on the faces as redo leaves them, and once more when the geometry view has
    // drawn the faces redo brought back.
    ASSERT_TRUE(model.bench.redo());
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        EXPECT_NE(contour.facePaint(faceOf(sheet)), nullptr) << sheet;
    }
    EXPECT_FALSE(host::AutoThicknessHelper::isWaitingForGeometryUpdateDone());
    // Releasing the button takes the paint away, and also leaves the shared display state as other
    // tests expect it.
    model.bench.pressShowThicknessButton(false);
    EXPECT_EQ(contour.facePaint(faceOf(0)), nullptr);
}

// Undo and redo of a change to the coloured faces draw the contour again only where it is seen: while
// the show-thickness button is on, or while the view is in its mid-surface mode.
TEST(FacePairRegrouping, UndoAndRedoRedrawTheContourOnlyWhereItIsSeen) {
    struct Case {
        const char* why;
        bool midSurfaceMode;
        bool buttonOn;
        bool redrawn;
    };
    const Case cases[] = {
        {"nothing shows it", false, false, false},
        {"the mid-surface mode shows it", true, false, true},
        {"the button shows it", false, true, true},
    };
    namespace panel = host::panelkey::thickness;
    // A marker written into the menu before each step: a redraw replaces it with the helper's
    // type, and without a redraw it stays.
    constexpr std::int32_t OtherType = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ThreeMidFaces model;
        ASSERT_TRUE(runRegroup(model.bench, {model.pairOf(0, 4.0), model.pairOf(1, 3.0)}, {}, 0.05).isOk());
        // Set in each case, also to false, because the mode is a single shared instance: the third
        // case has to end the mode the second one began.
        host::MidSurfaceMode::instance().switchOn(c.midSurfaceMode);
        model.bench.pressShowThicknessButton(c.buttonOn);
        auto& menu = *host::IPMAccessManager::instance().getPresentationModel(host::panelkey::DisplayMenu);
        // If the helper's type equalled the marker, a redraw could not be told from none.
        ASSERT_NE(host::AutoThicknessHelper::getShowThicknessType(), OtherType);
        // Undo comes first, since redo needs an undone step. The marker is written again for each.
        for (const bool undo : {true, false}) {
            menu.setValue(panel::ShowType, Zyn::ZynAny_22_3(OtherType));
            ASSERT_TRUE(undo ? model.bench.undo() : model.bench.redo());
            std::int32_t shownType = -1;
            ASSERT_TRUE(menu.getValue(panel::ShowType) >>= shownType);
            EXPECT_EQ(shownType == host::AutoThicknessHelper::getShowThicknessType(), c.redrawn) << undo;
        }
        model.bench.pressShowThicknessButton(false);
    }
}

TEST(FacePairRegrouping, AWiderShareGathersEqualPairsOfTwoSectionsIntoTheFirst) {
    ThreeMidFaces model;
    // With no share, two equal pairs make two sections.
    ASSERT_TRUE(runRegroup(model.bench, {model.pairOf(0, 4.0), model.pairOf(1, 4.0)}, {}, 0.0).isOk());
    ASSERT_EQ(shellSections().size(), 2U);
    // Both handles are taken before the second run, which moves a face from one section to the
    // other.
    const auto first = shellSections()[0];
    const auto second = shellSections()[1];
    // Taken after the first run, so the undo below must return to two sections of one pair each,
    // not to the bare model.
    const auto before = model.bench.fingerprint();

    ASSERT_TRUE(
        runRegroup(model.bench, {model.pairOf(2, 4.0)}, {model.pairOf(0, 4.0), model.pairOf(1, 4.0)}, 0.05)
            .isOk());
    // The new pair and both stored ones form one group of 4.0. It takes the section of the first
    // equal stored pair, and sheet 1 leaves its own section to join it.
    for (const auto& sheet : model.sheets) {
        EXPECT_TRUE(holds(first, sheet.topFace()));
    }
    EXPECT_EQ(pairCount(first), 3);
    EXPECT_FALSE(holds(second, model.sheets[1].topFace()));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(FacePairRegrouping, PairsWithoutABottomFaceChangeNothingAndKeepNoStep) {
    ThreeMidFaces model;
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    auto pair = model.pairOf(0, 4.0);
    pair.bottomFaceId = 0;
    // Having nothing to do counts as success, yet the undo count must not grow, or the user would
    // meet an undo step without effect.
    EXPECT_TRUE(runRegroup(model.bench, {pair}, {}, 0.05).isOk());
    EXPECT_TRUE(shellSections().empty());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace
