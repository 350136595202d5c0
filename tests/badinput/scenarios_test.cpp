// The scenario panels' bad input: a solver deck handed with the wrong number of sections, a section
// text holding characters that are no Unicode scalar values, and a negative number of modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "plugins/modelingplugin/api/isimulationsettingsinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/badinput/refusal.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using host::DeckSection;
using scenariotest::as;
using scenariotest::DeckBench;
using Lines = Zyn::EOM::IEOMDirectTextInputInterface::Lines;

TEST(DeckBadInput, AWrongNumberOfSectionsIsRefusedWhereTheUserSeesIt) {
    for (const std::size_t count : {0U, 4U, 6U}) {
        DeckBench deck;
        ASSERT_TRUE(deck.open());
        deck.panel.items().resize(count);
        const badinput::RefusalWatch watch(deck.model.bench);
        EXPECT_FALSE(deck.apply()) << count;
        watch.expectRefused("solver deck", std::to_string(count), std::to_string(count) + " sections");
    }
}

// The text a user typed stays in the panel after an Apply; applied again it is the deck's lines,
// and the lines stay as they were, whatever characters it holds.
TEST(DeckBadInput, ATextOfCharactersThatAreNoScalarValuesIsAppliedOnce) {
    const std::vector<std::pair<std::string, std::wstring>> texts{
        {"a lone surrogate", std::wstring{L'G', static_cast<wchar_t>(0xD800), L'X'}},
        {"a negative wide character", std::wstring{L'G', static_cast<wchar_t>(-1), L'X'}},
        {"one beyond U+10FFFF", std::wstring{L'G', static_cast<wchar_t>(0x110000), L'X'}},
        {"one in a long line",
         std::wstring(L"GRID,1,,0.,0.,") + static_cast<wchar_t>(0xDC00) + L"\r\nGRID,2"},
    };
    for (const auto& [what, typed] : texts) {
        DeckBench deck;
        ASSERT_TRUE(deck.open());
        auto& section = deck.panel.items()[static_cast<std::size_t>(DeckSection::Bulk)];
        section.sectionText = typed;
        ASSERT_TRUE(deck.apply()) << what;
        const Lines applied = deck.deck->getLines(DeckSection::Bulk);
        ASSERT_FALSE(applied.empty()) << what;
        EXPECT_NE(applied[0].indexOf(static_cast<UChar>(0xFFFD)), -1) << what;
        ASSERT_TRUE(deck.apply()) << what;
        EXPECT_TRUE(deck.deck->getLines(DeckSection::Bulk).sharesBlockWith(applied))
            << what << " was written again";
    }
}

Zyn::ZynSmartPointer<modeling::ISimulationSettingsInterface> settingsData(const host::Workbench& bench) {
    const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
    return as<modeling::ISimulationSettingsInterface>(
        registry->getFeatureDataService("SimSettings_BizLogic"));
}

// A modes analysis extracts the number of modes the settings hold; none is the fewest it can.
TEST(SimulationSettingsBadInput, ANegativeNumberOfModesIsRefusedAndTheCountStays) {
    for (const std::int32_t modes : {-1, -2147483647 - 1}) {
        host::Workbench bench;
        const auto settings = settingsData(bench);
        ASSERT_TRUE(settings);
        settings->setModes("panel", 12);
        const badinput::RefusalWatch watch(bench);
        bench.act([&] { settings->setModes("panel", modes); });
        watch.expectRefused("number of modes", std::to_string(modes), std::to_string(modes));
        EXPECT_EQ(settings->getModes(), 12);
    }
    host::Workbench bench;
    const auto settings = settingsData(bench);
    settings->setModes("panel", 0);
    EXPECT_EQ(settings->getModes(), 0);
}

}  // namespace
