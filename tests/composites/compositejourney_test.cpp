// The composite tool through the loaded library, as the user drives it: a sheet body becomes a
// layered panel with one zone, a body that carries a material and a section asks first, and a ply
// on two faces splits the panel into the zone with the ply and the zone without; faces that are not
// one patch, or not the panel's, make nothing. Undo and redo give back both states. The host's
// reset of a panel's zones keeps the largest patch of a ply's split region.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;
constexpr std::uint32_t GreyTint = 0xFFBFBFBFU;

TEST(CompositeJourney, ABareSheetBodyBecomesAPanelWithOneZoneAndUndoRedoGiveBothStates) {
    CompositeModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    auto tool = model.startTool();
    bool option = false;
    EXPECT_TRUE(host::InterfaceStub::getPMAccessManager()
                    ->getPresentationModel(host::compositepanel::PresentationModel)
                    ->getValue(host::compositepanel::Option) >>= option);
    EXPECT_TRUE(option);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283000");
    EXPECT_EQ(model.colorOf(model.block), GreyTint);

    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto panels = model.panels();
    ASSERT_EQ(panels.size(), 1U);
    const auto zones = panels[0]->getZones();
    ASSERT_EQ(zones.size(), 1U);
    EXPECT_TRUE(zones[0]->getPlies().empty());
    EXPECT_EQ(zones[0]->getRegion()->getName(), icu::UnicodeString(u"region for zone"));
    EXPECT_EQ(zoneFaces(zones[0]),
              subIds({model.plate.face(1), model.plate.face(2), model.plate.face(3), model.plate.face(4)}));
    EXPECT_EQ(zones[0]->getName(), icu::UnicodeString(u"Zone 1"));
    EXPECT_NE(zones[0]->getZoneId(), 0U);
    EXPECT_NE(model.colorOf(model.block), GreyTint);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283008");
    EXPECT_TRUE(shownAtSeverity(bench, utf8(panels[0]->getName()) + " created.", host::Severity::Info));
    EXPECT_EQ(model.record().panelName, std::wstring(L"Layered Panel 1"));

    const auto made = bench.fingerprint();
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Create Composite Panel");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(model.panels().empty());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), made);
}

TEST(CompositeJourney, APanelCommandWithoutItsBodyOrOnABodyWithAPanelFailsAndChangesNothing) {
    CompositeModel model;
    auto& bench = model.bench;
    auto tool = model.startTool();
    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    for (const bool withBody : {false, true}) {
        drovek::vorla::plugin::modeling::DataBunch parameters;
        if (withBody) {
            parameters.setValue(host::compositekey::Surface, model.plate.bodyRef());
        }
        bench.act([&] {
            host::CmdInvoker invoker(host::commandname::CreateCompositePanel, host::plugins::ModelingPlugin);
            EXPECT_FALSE(invoker.invoke(parameters).isOk());
            EXPECT_FALSE(invoker.getOutputParams().hasData(host::compositekey::PanelOut));
        });
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
    }
    EXPECT_EQ(model.panels().size(), 1U);
}

TEST(CompositeJourney, APlyOnTwoFacesSplitsThePanelIntoTheZoneWithItAndTheZoneWithout) {
    AssigningModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    const auto first = model.panel()->getZones()[0];
    // The sheet picked to choose the panel is no target of the ply: only the picked faces are.
    model.addPly({model.plate.face(1), model.plate.face(2)});

    const auto plies = model.panel()->getPlies();
    ASSERT_EQ(plies.size(), 1U);
    const auto& ply = plies[0];
    EXPECT_DOUBLE_EQ(ply->getAngle().value, 45.0);
    const auto stock = ply->getSheetStock();
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->getTypeName(), icu::UnicodeString(host::objectclass::SheetStock));
    EXPECT_EQ(stock->getMaterial()->getName(), icu::UnicodeString(u"Carbon"));
    EXPECT_DOUBLE_EQ(stock->getThickness().value, 0.25);
    Zyn::ZynAny_22_3 color;
    EXPECT_TRUE(ply->getAttribute(host::compositekey::Color, color).isOk());
    EXPECT_EQ(ply->getRegion()->getName(), icu::UnicodeString(u"region for ply"));
    EXPECT_TRUE(first->isDeleted());

    const auto zones = model.panel()->getZones();
    ASSERT_EQ(zones.size(), 2U);
    EXPECT_EQ(zones[0]->getName(), icu::UnicodeString(u"Zone 1"));
    EXPECT_EQ(zoneFaces(zones[0]), subIds({model.plate.face(3), model.plate.face(4)}));
    EXPECT_TRUE(zones[0]->getPlies().empty());
    EXPECT_EQ(zones[1]->getName(), icu::UnicodeString(u"Zone 2"));
    EXPECT_EQ(zoneFaces(zones[1]), subIds({model.plate.face(1), model.plate.face(2)}));
    ASSERT_EQ(zones[1]->getPlies().size(), 1U);
    EXPECT_NE(zones[1]->getZoneId(), 0U);

    EntityPointer plyEntity;
    plyEntity.narrowFrom(ply.target(), false);
    EXPECT_EQ(model.record().selectedPly, plyEntity->getWideName());
    const auto& panel = host::CompositePanel::instance();
    EXPECT_TRUE(panel.wasSent(event::SelectedPly));
    EXPECT_TRUE(panel.wasSent(event::PliesAdded));
    // The host's notice of the zones the rebuild made and retired reaches the tool, which lists
    // the panel's zones again.
    EXPECT_TRUE(panel.wasSent("AllZonesUpdated"));
    // The panel's record keeps both tables once the command is done: the new ply's row and the
    // rows of the two zones the rebuild made.
    EXPECT_EQ(model.record().plyRows.size(), 1U);
    ASSERT_EQ(model.record().zoneRows.size(), 2U);
    EXPECT_TRUE(model.record().zoneRows[0].plyNames.empty());
    EXPECT_EQ(model.record().zoneRows[1].plyNames.size(), 1U);
    EXPECT_TRUE(shownAtSeverity(bench, utf8(ply->getName()) + " created.", host::Severity::Info));

    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Create Composite Ply");
    const auto made = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(model.panel()->getPlies().empty());
    EXPECT_EQ(model.panel()->getZones().size(), 1U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), made);
}

TEST(CompositeJourney, FacesApartOrOffThePanelMakeNoPlyAndSayWhy) {
    AssigningModel model;
    auto& bench = model.bench;
    const std::size_t steps = bench.undoStack().undoCount();
    struct Case {
        std::vector<host::EntityReference> faces;
        const char* text;
    };
    const Case cases[] = {
        {{model.plate.face(1), model.plate.face(3)}, "The faces of a ply must form one continuous patch."},
        {{model.block.face(1)}, "No face of the panel was picked for the ply."},
    };
    for (const auto& each : cases) {
        const auto before = bench.fingerprint();
        for (const auto& face : each.faces) {
            EXPECT_TRUE(model.tool.pick(face).isOk());
        }
        model.fire(event::AddPlyCommand, [](auto& record) { record.plyMaterialName = L"Carbon"; });
        EXPECT_TRUE(shownAtSeverity(bench, each.text, host::Severity::Error)) << each.text;
        EXPECT_TRUE(model.panel()->getPlies().empty());
        EXPECT_EQ(model.panel()->getZones().size(), 1U);
        EXPECT_TRUE(model.record().selectedPly.empty());
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
        EXPECT_EQ(bench.fingerprint(), before);
        model.clearSelection();
    }
    // An edited ply is refused such faces the same way, in a message that names the ply and why.
    model.addPly({model.plate.face(2)});
    model.clearSelection();
    const auto before = bench.fingerprint();
    const std::size_t made = bench.undoStack().undoCount();
    EXPECT_TRUE(model.tool.pick(model.plate.face(1)).isOk());
    EXPECT_TRUE(model.tool.pick(model.plate.face(3)).isOk());
    model.fire(event::AddPlyCommand, [](auto& record) {
        record.editingPly = true;
        record.selectedPly = L"Ply 1";
    });
    bench.drainWorkItems();
    EXPECT_TRUE(shownAtSeverity(
        bench, "Ply 1 could not be modified: The faces of a ply must form one continuous patch.",
        host::Severity::Error));
    EXPECT_EQ(bench.undoStack().undoCount(), made);
    EXPECT_EQ(bench.fingerprint(), before);
}

// Undo takes away the panel the tool works on: the tool goes back to choosing a panel, a ply asked
// for then makes nothing, and the sheet picked again becomes a panel again.
TEST(CompositeJourney, APlyAskedForAfterThePanelWasUndoneAwayMakesNothingAndTheSheetCanBeChosenAgain) {
    AssigningModel model;
    auto& bench = model.bench;
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(model.panels().empty());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283000");
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    model.fire(event::AddPlyCommand, [](auto& record) {
        record.plyMaterialName = L"Carbon";
        record.plyThickness = {true, 0.25};
        record.plyAngle = {true, 45.0};
    });
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);

    ASSERT_TRUE(model.tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(model.tool.confirm().isOk());
    EXPECT_EQ(model.panels().size(), 1U);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Create Composite Panel");
}

// The panel taken away by undo while the tool's panel is closed: opened again, the tool is back at
// choosing a panel, and what the panel sends changes nothing.
TEST(CompositeJourney, APanelUndoneAwayWhileTheToolsPanelWasClosedIsNoLongerTheOneEdited) {
    AssigningModel model;
    auto& bench = model.bench;
    bench.act([] { host::CompositePanel::close(); });
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(model.panels().empty());
    bench.act([] { EXPECT_TRUE(host::CompositePanel::open()); });
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283000");
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    for (const char* name :
         {event::PlyThickness, event::PanelName, event::SelectedZone, event::LayerUpCommand}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(model.fire(name, [](auto& record) { record.panelName = L"Wing skin"; }));
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
    }
}

// A tool suspended and resumed goes back to choosing a panel and keeps the one it edited; undone
// away then, that panel is no longer the one edited, and what the panel sends changes nothing.
TEST(CompositeJourney, APanelUndoneAwayAfterTheToolWasResumedIsNoLongerTheOneEdited) {
    AssigningModel model;
    auto& bench = model.bench;
    // The tool has no handler of its own for a suspension, which the framework answers as failure.
    (void)model.tool.suspend();
    ASSERT_TRUE(model.tool.resume().isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "283000");
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(model.panels().empty());
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    for (const char* name : {event::Orientation, event::PlyThickness, event::PanelName}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(model.fire(name, [](auto& record) { record.panelName = L"Wing skin"; }));
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
    }
}

// A thickness or an angle that is not finite reaches the ply command past the panel's own check;
// the command refuses it, names the field, and neither a new ply nor an edited one takes it.
TEST(CompositeJourney, APlyThicknessOrAngleThatIsNotFiniteIsRefusedAndChangesNothing) {
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        bool editing;
        double thickness;
        double angle;
        const char* field;
    };
    for (const Case& row : {Case{"new ply, thickness", false, NotANumber, 45.0, "Ply.Thickness"},
                            Case{"new ply, angle", false, 0.25, -Infinite, "Ply.Angle"},
                            Case{"edited ply, thickness", true, Infinite, 45.0, "Ply.Thickness"}}) {
        SCOPED_TRACE(row.what);
        AssigningModel model;
        auto& bench = model.bench;
        if (row.editing) {
            model.addPly({model.plate.face(1)});
            ASSERT_EQ(model.panel()->getPlies().size(), 1U);
        }
        const auto before = bench.fingerprint();
        const std::size_t steps = bench.undoStack().undoCount();
        EXPECT_TRUE(model.tool.pick(model.plate.face(2)).isOk());
        model.fire(event::AddPlyCommand, [&](auto& record) {
            record.editingPly = row.editing;
            record.plyMaterialName = L"Carbon";
            record.plyThickness = {true, row.thickness};
            record.plyAngle = {true, row.angle};
        });
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
        EXPECT_TRUE(
            shownAtSeverity(bench, std::string(row.field) + " takes a finite number", host::Severity::Error));
    }
}

}  // namespace

// The host's reset of a panel's zones mends each ply's region first: a region split into patches
// keeps its largest, in a region of its own, and the zones follow the plies as they then lie.
TEST(CompositeJourney, ResettingTheZonesKeepsTheLargestPatchOfASplitPlyAndRebuildsTheZones) {
    AssigningModel model;
    auto& bench = model.bench;
    model.addPly({model.plate.face(1), model.plate.face(2)});
    const auto plies = model.panel()->getPlies();
    ASSERT_EQ(plies.size(), 1U);
    const auto ply = plies[0];
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> split;
    split.narrowFrom(ply->getRegion().target(), false);
    ASSERT_TRUE(split);
    bench.act([&] { split->setEntities({model.plate.face(1), model.plate.face(3), model.plate.face(4)}); });
    const auto tool =
        testsupport::featureServiceAs<drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface>(
            host::commandname::InitComposite);
    ASSERT_TRUE(tool);
    const auto before = model.panel()->getZones();
    Zyn::EOM::IEOMCompositeZoneSequence created;
    Zyn::EOM::IEOMCompositeZoneSequence removed;
    bench.act([&] { tool->resetZoneLayer(model.panel(), created, removed); });

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> kept;
    kept.narrowFrom(ply->getRegion().target(), false);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(split)));
    EXPECT_TRUE(split->isDeleted());
    EXPECT_EQ(utf8(kept->getName()), "region for ply");
    std::vector<std::int64_t> keptFaces;
    for (const auto& face : kept->getEntities()) {
        keptFaces.push_back(face.subId());
    }
    std::sort(keptFaces.begin(), keptFaces.end());
    EXPECT_EQ(keptFaces, subIds({model.plate.face(3), model.plate.face(4)}));
    EXPECT_EQ(removed.size(), before.size());
    const auto zones = model.panel()->getZones();
    ASSERT_EQ(zones.size(), 2U);
    EXPECT_EQ(created.size(), 2U);
    EXPECT_EQ(utf8(zones[0]->getName()), "Zone 1");
    EXPECT_EQ(utf8(zones[1]->getName()), "Zone 2");
    for (const auto& zone : zones) {
        const bool plied = zoneFaces(zone) == subIds({model.plate.face(3), model.plate.face(4)});
        EXPECT_EQ(zone->getPlies().size(), plied ? 1U : 0U);
    }

    // A second reset finds nothing to mend and keeps every zone and its name.
    created.clear();
    removed.clear();
    bench.act([&] { tool->resetZoneLayer(model.panel(), created, removed); });
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(model.panel()->getZones().size(), 2U);
}
