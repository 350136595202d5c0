// Plies in a panel's stack through the loaded library: the panel's layer buttons move the ply
// chosen in a zone's list past its neighbour and list only the zones whose stack changed, a ply at
// the end of the stack stays, and the panel's delete button removes the chosen ply and rebuilds the
// zones without it. Undo and redo give back both states each time, and the undo of a removal
// lists the ply and its zones in the panel again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/composites/compositefixture.h"

namespace {

namespace event = host::compositeevent;
using namespace composites;

std::wstring wideNameOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply) {
    EntityPointer entity;
    entity.narrowFrom(ply.target(), false);
    return entity->getWideName();
}

std::wstring zoneNameOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ICompositeZoneEntityInterface> entity;
    entity.narrowFrom(zone.target(), false);
    return entity->getZoneName();
}

// Two plies P1 and P2 on all of the plate: one zone holding [P1, P2].
struct TwoPlyModel : AssigningModel {
    TwoPlyModel() {
        const std::initializer_list<host::EntityReference> all{plate.face(1), plate.face(2), plate.face(3),
                                                               plate.face(4)};
        addPly(all);
        // The user clears the picks and adds the second ply over the first.
        clearSelection();
        fire(event::AddingPly, [](auto& record) { record.addingPly = true; });
        addPly(all);
        EXPECT_EQ(panel()->getZones().size(), 1U);
        first = ply(0);
        second = ply(1);
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> ply(std::size_t index) const {
        const auto plies = panel()->getPlies();
        EXPECT_LT(index, plies.size());
        return index < plies.size() ? plies[index] : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>();
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface> zone() const {
        const auto zones = panel()->getZones();
        EXPECT_FALSE(zones.empty());
        return zones.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>() : zones[0];
    }

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> first;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> second;
};

TEST(CompositePlyStack, TheLayerButtonMovesTheChosenPlyUpOnceAndListsOnlyTheMovedZones) {
    TwoPlyModel model;
    auto& bench = model.bench;
    const auto& first = model.first;
    const auto& second = model.second;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    const auto moveUp = [&] {
        model.fire(event::LayerUpCommand, [&](auto& record) {
            record.selectedZone = zoneNameOf(model.zone());
            record.selectedZonePlies = {wideNameOf(first)};
        });
    };
    const std::size_t shown = bench.messages().size();
    moveUp();
    const auto stack = model.zone()->getPlies();
    ASSERT_EQ(stack.size(), 2U);
    EXPECT_TRUE(stack[0]->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(second)));
    EXPECT_TRUE(stack[1]->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(first)));
    const std::string moved = utf8(first->getName()) + " moved up.";
    EXPECT_EQ(bench.messages().size(), shown + 1);
    EXPECT_TRUE(shownAtSeverity(bench, moved, host::Severity::Info));
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), moved);
    ASSERT_EQ(model.record().zoneRows.size(), 1U);
    EXPECT_EQ(model.record().zoneRows[0].name, zoneNameOf(model.zone()));
    EXPECT_TRUE(model.record().plyRows.empty());
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    const auto made = bench.fingerprint();

    const std::size_t shownAfter = bench.messages().size();
    moveUp();
    EXPECT_EQ(bench.messages().size(), shownAfter);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(bench.fingerprint(), made);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(
        model.zone()->getPlies()[0]->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(first)));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), made);
}

TEST(CompositePlyStack, AMoveTheZoneCannotMakeChangesNothing) {
    TwoPlyModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    struct Case {
        const char* event;
        std::size_t ply;
        bool knownZone;
    };
    // Down from the bottom, a ply the zone does not list, and a zone the panel does not have.
    const Case cases[] = {{event::LayerDownCommand, 0, true},
                          {event::LayerUpCommand, 1, true},
                          {event::LayerUpCommand, 0, false}};
    for (const auto& each : cases) {
        const std::size_t shown = bench.messages().size();
        model.fire(each.event, [&](auto& record) {
            record.selectedZone = each.knownZone ? zoneNameOf(model.zone()) : L"No Such Zone";
            record.selectedZonePlies = {wideNameOf(model.ply(each.ply))};
        });
        EXPECT_EQ(bench.messages().size(), shown) << each.event;
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
        EXPECT_EQ(bench.fingerprint(), before);
    }
}

TEST(CompositePlyStack, TheDeleteButtonRemovesTheChosenPlyAndTheZonesFollow) {
    TwoPlyModel model;
    auto& bench = model.bench;
    const auto& first = model.first;
    const auto& second = model.second;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    model.fire(event::DeletePlyCommand, [&](auto& record) { record.selectedPly = wideNameOf(first); });

    const auto plies = model.panel()->getPlies();
    ASSERT_EQ(plies.size(), 1U);
    EXPECT_TRUE(plies[0]->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(second)));
    EXPECT_TRUE(first->isDeleted());
    const auto zones = model.panel()->getZones();
    ASSERT_EQ(zones.size(), 1U);
    ASSERT_EQ(zones[0]->getPlies().size(), 1U);
    EXPECT_NE(zones[0]->getZoneId(), 0U);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Remove Composite Plies");
    const auto made = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(model.panel()->getPlies().size(), 2U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), made);
}

}  // namespace

namespace {

// Ply 1 on faces 1 and 2, ply 2 on faces 2 and 3: four zones, the one of face 2 holding both.
struct OverlappingModel : AssigningModel {
    OverlappingModel() {
        addPly({plate.face(1), plate.face(2)});
        clearSelection();
        fire(event::AddingPly, [](auto& record) { record.addingPly = true; });
        addPly({plate.face(2), plate.face(3)});
        EXPECT_EQ(panel()->getZones().size(), 4U);
    }
    // Whether the panel's tables, as last filled, list the model's plies and zones.
    void expectTablesShowTheModel(const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::wstring> plies;
        for (const auto& ply : panel()->getPlies()) {
            plies.push_back(wideNameOf(ply));
        }
        std::vector<std::wstring> rows;
        for (const auto& row : record().plyRows) {
            rows.push_back(row.entityName);
        }
        EXPECT_EQ(rows, plies);
        std::vector<std::wstring> zones;
        for (const auto& zone : panel()->getZones()) {
            zones.push_back(zoneNameOf(zone));
        }
        std::vector<std::wstring> zoneRows;
        for (const auto& row : record().zoneRows) {
            zoneRows.push_back(row.name);
        }
        EXPECT_EQ(zoneRows, zones);
    }
};

// The undo of a ply's removal fills the panel's tables again with the ply and the zones that came
// back with it; before, the tool took the ply coming back for no change of its panel, and the
// tables went on listing the stack without it.
TEST(CompositePlyStack, AnUndoneRemovalRefillsThePanelsTablesWithThePlyAndItsZones) {
    OverlappingModel model;
    const auto before = model.bench.fingerprint();
    const auto first = model.panel()->getPlies()[0];
    model.fire(event::DeletePlyCommand, [&](auto& record) { record.selectedPly = wideNameOf(first); });
    ASSERT_EQ(model.panel()->getZones().size(), 3U);
    host::CompositePanel::instance().clearChanges();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(host::CompositePanel::instance().changes(),
              (std::vector<std::string>{event::PliesAdded, "AllZonesUpdated"}));
    model.expectTablesShowTheModel("undone");
}

}  // namespace
