// Picks on the composite tool's ply tab, through the loaded library: while faces are given to a
// ply the selection holds one kind of target (faces before sheet bodies before zones), and the first
// pick restricts further picks to its kind until the selection is empty again; a picked zone becomes
// the panel's choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/api/selection/selectfilter.h"

#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;

constexpr int MixedSelectionId = 283007;

std::uint32_t typeOf(const char16_t* key) {
    return host::filterTypeId(icu::UnicodeString(key));
}

std::vector<host::EntityReference> selected() {
    return host::SelectionState::instance().selection();
}

std::vector<std::uint32_t> restriction() {
    const auto types = host::SelectFilter::instance().userHierarchies();
    return {types.begin(), types.end()};
}

struct PlyTabModel : AssigningModel {
    host::EntityReference zone() const {
        return testsupport::as<drovek::vorla::appfw::IEntityInterface>(panel()->getZones()[0])
            ->getEntityReference();
    }
    bool warnedOfMixedSelection() {
        const auto& shown = bench.messages();
        return std::any_of(shown.begin(), shown.end(), [](const host::ShownMessage& message) {
            return message.key == std::to_string(MixedSelectionId) &&
                   message.severity == host::Severity::Warning;
        });
    }
};

// A box around targets of several kinds keeps the kind that ranks first, and says so once kinds
// were dropped.
TEST(CompositePicks, ABoxOfSeveralKindsKeepsTheFirstKindAndRestrictsPicksToIt) {
    struct Case {
        const char* what;
        std::vector<int> faces;
        bool sheet;
        bool zone;
        const char16_t* kept;
        bool warned;
    };
    const Case cases[] = {
        {"faces, sheet and zone", {1, 2}, true, true, u"FACE", true},
        {"sheet and zone", {}, true, true, u"SHEETBODY", true},
        {"zone alone", {}, false, true, host::entitytype::CompositeZone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlyTabModel model;
        host::EntityReferenceSequence box;
        for (const int face : c.faces) {
            box.push_back(model.plate.face(static_cast<std::uint32_t>(face)));
        }
        if (c.sheet) {
            box.push_back(model.plate.bodyRef());
        }
        if (c.zone) {
            box.push_back(model.zone());
        }
        ASSERT_TRUE(model.tool.pickArea(box).isOk());
        std::vector<host::EntityReference> kept;
        for (const auto& entity : box) {
            if (host::filterTypeId(entity) == typeOf(c.kept)) {
                kept.push_back(entity);
            }
        }
        EXPECT_EQ(selected(), kept);
        EXPECT_EQ(restriction(), std::vector<std::uint32_t>{typeOf(c.kept)});
        EXPECT_EQ(model.warnedOfMixedSelection(), c.warned);
    }
}

TEST(CompositePicks, TheFirstPickedFaceRestrictsPicksToFacesUntilTheSelectionIsEmpty) {
    PlyTabModel model;
    auto& tool = model.tool;
    ASSERT_TRUE(tool.pick(model.plate.face(1)).isOk());
    EXPECT_EQ(restriction(), std::vector<std::uint32_t>{typeOf(u"FACE")});
    EXPECT_FALSE(tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(tool.pick(model.plate.face(2)).isOk());
    EXPECT_EQ(selected().size(), 2U);
    EXPECT_FALSE(model.warnedOfMixedSelection());
    // Both faces picked off again: any target may be picked.
    ASSERT_TRUE(tool.pick(model.plate.face(1)).isOk());
    ASSERT_TRUE(tool.pick(model.plate.face(2)).isOk());
    EXPECT_TRUE(restriction().empty());
    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    EXPECT_EQ(restriction(), std::vector<std::uint32_t>{typeOf(u"SHEETBODY")});
    // The next stage's filter lifts the restriction.
    model.fire(event::AddingPly, [](auto& record) { record.addingPly = false; });
    EXPECT_TRUE(restriction().empty());
}

TEST(CompositePicks, AZonePickedOnThePlyTabBecomesThePanelsChoice) {
    PlyTabModel model;
    model.fire(event::AddingPly, [](auto& record) { record.addingPly = false; });
    host::CompositePanel::instance().clearChanges();
    ASSERT_TRUE(model.tool.pick(model.zone()).isOk());
    EXPECT_EQ(model.record().selectedZone,
              testsupport::as<drovek::vorla::plugin::modeling::ICompositeZoneEntityInterface>(
                  model.panel()->getZones()[0])
                  ->getZoneName());
    EXPECT_TRUE(host::CompositePanel::instance().wasSent(event::SelectedZone));
}

}  // namespace

namespace {

using namespace composites;
namespace event = host::compositeevent;

std::wstring zoneName(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone) {
    return testsupport::as<drovek::vorla::plugin::modeling::ICompositeZoneEntityInterface>(zone)
        ->getZoneName();
}

// A zone chosen in the table and then taken from the model by an undo: the next choice of a zone
// is taken as any other.
TEST(CompositePicks, AZoneChosenAfterTheChosenOneLeftTheModelIsTheChoice) {
    AssigningModel model;
    model.addPly({model.plate.face(1), model.plate.face(2)});
    const auto zones = model.panel()->getZones();
    ASSERT_EQ(zones.size(), 2U);
    model.fire(event::SelectedZone, [&](auto& record) { record.selectedZone = zoneName(zones[1]); });
    ASSERT_TRUE(model.bench.undo());
    const auto left = model.panel()->getZones();
    ASSERT_EQ(left.size(), 1U);
    const auto before = model.bench.fingerprint();
    EXPECT_NO_THROW(
        model.fire(event::SelectedZone, [&](auto& record) { record.selectedZone = zoneName(left[0]); }));
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace
