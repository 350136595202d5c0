// The composite panel's edits through the loaded library: the panel's name, description,
// orientation, offset, allowable stress and damping are written on the panel's entity and read
// back from the model, each one undo step; an offset the sheet cannot take is refused and said;
// the ply table's angle, thickness, colour and material are written on every ply of the table.

#include <gtest/gtest.h>

#include <limits>

#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "tests/composites/compositefixture.h"
#include "tests/coordinates/orientationfixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;

constexpr double Offset = 1.5;
constexpr double Stress = 42.0;
constexpr double Damping = 0.03;
constexpr double Tilt = 0.5;
constexpr int OffsetRefusedId = 283006;

TEST(CompositePropertyEdits, ThePanelsValuesReachTheModelAndComeBackFromIt) {
    AssigningModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    const auto browserShows = [&bench](const std::string& name) {
        return bench.describeBrowser().find("\n  " + name + "\n") != std::string::npos;
    };
    ASSERT_TRUE(browserShows("Layered Panel 1"));
    model.fire(event::PanelName, [](auto& record) { record.panelName = L"Wing skin"; });
    EXPECT_EQ(utf8(model.panel()->getName()), "Wing skin");
    EXPECT_EQ(model.record().panelName, L"Wing skin");
    // The browser shows the new name in the rename's own step.
    EXPECT_TRUE(browserShows("Wing skin"));
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    const auto renamed = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(browserShows("Layered Panel 1"));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), renamed);
    // A name of nothing, or of blanks alone, is no name: the panel keeps its own, and so does the panel box.
    for (const wchar_t* nameless : {L"", L"   "}) {
        model.fire(event::PanelName, [nameless](auto& record) { record.panelName = nameless; });
        EXPECT_EQ(utf8(model.panel()->getName()), "Wing skin");
        EXPECT_EQ(model.record().panelName, L"Wing skin");
        EXPECT_EQ(bench.fingerprint(), renamed);
        EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    }
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);

    model.fire(event::PanelDescription, [](auto& record) { record.panelDescription = L"upper side"; });
    EXPECT_EQ(utf8(model.panel()->getDescription()), "upper side");
    model.fire(event::Orientation, [](auto& record) { record.eulerAngles[1] = {true, Tilt}; });
    ASSERT_TRUE(model.panel()->hasOrientation());
    EXPECT_EQ(model.panel()->getOrientationAngles(), (std::array<double, 3>{0.0, Tilt, 0.0}));
    model.fire(event::Orientation, [](auto& record) { record.eulerAngles[1] = {}; });
    EXPECT_FALSE(model.panel()->hasOrientation());

    model.fire(event::PanelOffset, [](auto& record) { record.panelOffset = {true, Offset}; });
    EXPECT_DOUBLE_EQ(model.panel()->getOffset().value, Offset);
    EXPECT_EQ(model.panel()->getOffset().unitCode, host::UnitCode::Length);
    model.fire(event::AllowableStress, [](auto& record) { record.allowableStress = {true, Stress}; });
    EXPECT_DOUBLE_EQ(model.panel()->getAllowableInterLaminarBondStress().value, Stress);
    EXPECT_EQ(model.panel()->getAllowableInterLaminarBondStress().unitCode, host::UnitCode::BondStress);
    model.fire(event::StructuralDamping, [](auto& record) { record.structuralDamping = {true, Damping}; });
    EXPECT_DOUBLE_EQ(model.panel()->getStructuralDampingCoefficient().value, Damping);
    model.fire(event::StructuralDamping, [](auto& record) { record.structuralDamping = {}; });
    EXPECT_FALSE(model.panel()->hasStructuralDampingCoefficient());
    EXPECT_FALSE(model.record().structuralDamping.set);
}

// The shared orientation panel orients the chosen panel: typed angles, and a system of the model
// in place of them, each one step that undo takes back and redo gives again; the chosen system is
// filed in the browser among the referenced systems while the panel refers to it, and no longer
// once another takes its place.
TEST(CompositePropertyEdits, TheOrientationPanelsAnglesAndSystemOrientThePanelInStepsOfTheirOwn) {
    AssigningModel model;
    auto& bench = model.bench;
    const auto system = orientation_test::makeSystem(bench, u"CS_B");
    orientation_test::panelRecord().clientKey = drovek::vorla::plugin::modeling::orientationclient::Composite;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    orientation_test::panelRecord().beta = {true, Tilt};
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setCoordSysParamBeta"));
    ASSERT_TRUE(model.panel()->hasOrientation());
    EXPECT_EQ(model.panel()->getOrientationAngles(), (std::array<double, 3>{0.0, Tilt, 0.0}));
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    const auto turned = bench.fingerprint();

    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_B"));
    ASSERT_FALSE(model.panel()->getCoordSystem().isNull());
    EXPECT_EQ(model.panel()->getCoordSystem()->getName(), icu::UnicodeString(u"CS_B"));
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 2);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    const auto oriented = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_TRUE(model.panel()->getCoordSystem().isNull());
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    EXPECT_EQ(bench.fingerprint(), turned);
    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(model.panel()->hasOrientation());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), oriented);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));

    // Another system chosen in its place: the former goes back among the unreferenced ones, and
    // the choice's undo files both as they were.
    const auto other = orientation_test::makeSystem(bench, u"CS_C");
    ASSERT_TRUE(orientation_test::chooseSystem(other, L"CS_C"));
    EXPECT_EQ(model.panel()->getCoordSystem()->getName(), icu::UnicodeString(u"CS_C"));
    EXPECT_TRUE(orientation_test::filedAsReferenced(other));
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(orientation_test::filedAsReferenced(other));
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
}

TEST(CompositePropertyEdits, AnOffsetTheSheetCannotTakeIsRefusedAndTheRecordShowsTheModels) {
    AssigningModel model;
    model.fire(event::PanelOffset, [](auto& record) { record.panelOffset = {true, Offset}; });
    const auto before = model.bench.fingerprint();
    model.fire(event::PanelOffset, [](auto& record) {
        record.panelOffset = {true, std::numeric_limits<double>::infinity()};
    });
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_DOUBLE_EQ(model.record().panelOffset.value, Offset);
    const auto& refusal = model.bench.messages().back();
    EXPECT_EQ(refusal.key, std::to_string(OffsetRefusedId));
    EXPECT_EQ(refusal.severity, host::Severity::Warning);
    EXPECT_EQ(refusal.utf8(), "The panel's sheet cannot take this offset.");
}

TEST(CompositePropertyEdits, TheTablesValuesAreWrittenOnEveryPlyOfIt) {
    AssigningModel model;
    model.addPly({model.plate.face(1), model.plate.face(2)});
    model.clearSelection();
    model.addPly({model.plate.face(3)});
    const auto plies = model.panel()->getPlies();
    ASSERT_EQ(plies.size(), 2U);
    // The table as the panel shows it; each write fills it again with the plies that changed.
    auto rows = model.record().plyRows;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_DOUBLE_EQ(rows[0].area.value, 2.0);
    const auto edit = [&](const char* name, auto&& change) {
        change(rows);
        model.fire(name, [&](auto& record) { record.plyRows = rows; });
    };

    const auto messages = model.bench.messages().size();
    const auto before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    edit(event::PlyThickness, [](auto& table) {
        for (auto& row : table) {
            row.thickness = {true, 0.5};
        }
    });
    EXPECT_EQ(model.bench.messages().size(), messages + 2);
    // One value typed into the table is one change of the user's, whatever the number of plies.
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    const auto written = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), written);
    edit(event::PlyAngle, [](auto& table) { table[0].angle = {true, Tilt}; });
    edit(event::PlySelectedColor, [](auto& table) { table[1].color = "#FF123456"; });
    for (const auto& ply : plies) {
        EXPECT_DOUBLE_EQ(ply->getSheetStock()->getThickness().value, 0.5);
    }
    EXPECT_DOUBLE_EQ(plies[0]->getAngle().value, Tilt);
    Zyn::ZynAny_22_3 colour;
    std::int32_t rgb = 0;
    ASSERT_TRUE(plies[1]->getAttribute(host::compositekey::Color, colour).isOk());
    ASSERT_TRUE(colour >>= rgb);
    EXPECT_EQ(rgb, 0x123456);
    // The table shows the ply the write changed as the model now holds it, its colour written as
    // the host writes one, and the area its faces cover: one of the strip's unit faces.
    const auto& shown = model.record().plyRows;
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].color, "#FF123456");
    EXPECT_DOUBLE_EQ(shown[0].area.value, 1.0);
    EXPECT_DOUBLE_EQ(shown[0].thickness.value, 0.5);

    // A name no material has leaves the ply's material; an empty one takes it away.
    const auto materialOf = [&](std::size_t index) {
        const auto material = plies[index]->getSheetStock()->getMaterial();
        return material ? utf8(material->getName()) : std::string();
    };
    edit(event::PlySelectedMaterial, [](auto& table) {
        table[0].materialName = L"Steel";
        table[1].materialName = L"Unobtainium";
    });
    EXPECT_EQ(materialOf(0), "Steel");
    EXPECT_EQ(materialOf(1), "Carbon");
    edit(event::PlySelectedMaterial, [](auto& table) {
        table[0].materialName.clear();
        table[1].materialName = L"Carbon";
    });
    EXPECT_EQ(materialOf(0), "");
    EXPECT_EQ(materialOf(1), "Carbon");
}

}  // namespace
