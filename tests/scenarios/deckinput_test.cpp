// The solver deck a scenario hands over as typed, as the export-settings panel shows and applies
// it, and the simulation-settings panel's number of modes, both driven through the loaded library.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/zynstringutility.h"
#include "host/api/keys/scenarios.h"
#include "host/api/logging/loghelper.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "plugins/modelingplugin/api/isimulationsettingsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using host::DeckSection;
using scenariotest::as;
using scenariotest::DeckBench;
using scenariotest::RecordingHandler;
using scenariotest::utf8;
using Lines = Zyn::EOM::IEOMDirectTextInputInterface::Lines;
using scenariotest::Refused;
// The level at which the log is searched for the complaint about a wrong number of items.
constexpr int ErrorLevel = 3;

// An empty list gives no lines, while a list with one empty text gives one empty line. The deck
// tells the two apart, although both have the same text when joined. The char16_t literals carry
// characters beyond the basic plane as surrogate pairs.
Lines lines(std::initializer_list<const char16_t*> texts) {
    Lines out;
    for (const auto* text : texts) {
        out.push_back(icu::UnicodeString(text));
    }
    return out;
}

// Makes lines comparable with plain string literals. UTF-8 has no form for a lone surrogate, so a
// test about the difference between one and its replacement has to compare the Lines themselves.
std::vector<std::string> utf8Lines(const Lines& in) {
    std::vector<std::string> out;
    for (const auto& line : in) {
        out.push_back(utf8(line));
    }
    return out;
}

// The panel's texts are wide strings, so they pass through the library's own string type before
// becoming UTF-8.
std::string narrow(const std::wstring& text) {
    return utf8(Zyn::StringUtilityInstance_22_3::ustringFromWString(text));
}

TEST(DeckInput, ThePanelShowsTheDeckAndAnApplyWritesEveryValueUndoneWhole) {
    DeckBench deck;
    ASSERT_TRUE(deck.deck);
    deck.model.bench.act([&] {
        // Only two values are set, the lines of one section and the option of another, so the
        // panel must cope with a deck that is mostly unset, and the apply has values to fill in.
        deck.deck->setLines(DeckSection::Case, lines({u"case line 1", u"case line 2"}));
        deck.deck->setOption(DeckSection::Exec, 3);
    });
    const std::string unset = deck.model.bench.fingerprint();
    ASSERT_TRUE(deck.open());

    // A reference to the panel's own list, not a copy: the later edit through it reaches the
    // apply, and the size after the second opening is read from the same object.
    auto& items = deck.panel.items();
    ASSERT_EQ(items.size(), 5U);
    const std::vector<std::string> titles{"Solver Control", "File Management", "Executive Control",
                                          "Case Control", "Bulk Data"};
    for (std::size_t index = 0; index < titles.size(); ++index) {
        EXPECT_EQ(narrow(items[index].nameLabel), titles[index]);
    }
    EXPECT_EQ(narrow(items[4].exportLabel), "Export bulk data");
    // Lines are joined by a carriage return and a line feed, with none after the last line.
    EXPECT_EQ(narrow(items[3].sectionText), "case line 1\r\ncase line 2");
    EXPECT_EQ(items[2].optionValue, 3);
    EXPECT_TRUE(items[0].sectionText.empty() && !items[0].exportFlag && items[0].optionValue == 0);
    // Opening again fills the list afresh instead of adding to it.
    ASSERT_TRUE(deck.open());
    EXPECT_EQ(items.size(), 5U);

    // The only edit made. Everything else is applied as the panel shows it, including the option 3
    // of the same section, which must survive next to the new text.
    items[2].sectionText = L"LINE A\r\nLINE B";
    EXPECT_TRUE(deck.apply());
    EXPECT_NE(deck.model.bench.fingerprint(), unset);
    for (std::int32_t index = 0; index < host::DeckSectionCount; ++index) {
        const auto section = static_cast<DeckSection>(index);
        // The apply writes lines, flag and option for each of the sections, even where the panel
        // showed just the defaults. An unset value and a stored default are thus different states,
        // and has... tells them apart.
        EXPECT_TRUE(deck.deck->hasLines(section) && deck.deck->hasExportFlag(section) &&
                    deck.deck->hasOption(section))
            << index;
    }
    EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Exec)),
              (std::vector<std::string>{"LINE A", "LINE B"}));
    EXPECT_TRUE(deck.deck->getLines(DeckSection::Ferlisk).empty());
    EXPECT_FALSE(deck.deck->getExportFlag(DeckSection::Bulk));
    EXPECT_EQ(deck.deck->getOption(DeckSection::Exec), 3);

    // All the values of one apply lie in one undo step: a single undo unsets the sections again
    // and restores the fingerprint.
    ASSERT_TRUE(deck.model.bench.undo());
    EXPECT_EQ(deck.model.bench.fingerprint(), unset);
    EXPECT_FALSE(deck.deck->hasLines(DeckSection::Ferlisk));
}

TEST(DeckInput, SectionTextsSurviveALoadAndAnApply) {
    struct Case {
        const char* what;
        Lines stored;
        std::string shown;
    };
    // A text has one separator fewer than it has lines. So "a" and an empty last line show as "a"
    // followed by a separator, and two empty lines show as the separator alone; splitting at the
    // separators gives the same lines back.
    const std::vector<Case> cases{
        {"three lines", lines({u"a", u"b", u"c"}), "a\r\nb\r\nc"},
        {"one line", lines({u"only"}), "only"},
        {"no lines", Lines(), ""},
        {"an empty line inside", lines({u"a", u"", u"b"}), "a\r\n\r\nb"},
        {"an empty last line", lines({u"a", u""}), "a\r\n"},
        {"only a separator", lines({u"", u""}), "\r\n"},
        {"characters beyond the basic plane", lines({u"\U0001D11E clef", u"\u00e9\U0001F600"}),
         "\U0001D11E clef\r\n\u00e9\U0001F600"},
        {"a character beyond the basic plane late in a long line",
         lines({u"GRID,1,,\U0001D11E,0.", u"GRID,2"}), "GRID,1,,\U0001D11E,0.\r\nGRID,2"},
        {"a lone surrogate late in a long line",
         Lines{icu::UnicodeString(u"GRID,1,,")
                   .append(static_cast<UChar>(0xDC00))
                   .append(icu::UnicodeString(u",0."))},
         "GRID,1,,\uFFFD,0."},
    };
    for (const auto& sample : cases) {
        DeckBench deck;
        deck.model.bench.act([&] { deck.deck->setLines(DeckSection::Bulk, sample.stored); });
        ASSERT_TRUE(deck.open());
        ASSERT_EQ(deck.panel.items().size(), 5U);
        EXPECT_EQ(narrow(deck.panel.items()[4].sectionText), sample.shown) << sample.what;
        EXPECT_TRUE(deck.apply());
        // Both sides go through utf8Lines, so the sample with the lone surrogate is compared by
        // its UTF-8 form, not unit by unit.
        EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Bulk)), utf8Lines(sample.stored)) << sample.what;
    }
}

// An apply compares each section's text with the lines it holds: a text shown and applied as it
// stands changes nothing, and any edit, however small, gives the lines the edited text splits into.
TEST(DeckInput, AnApplyKeepsTheLinesOfAnUnchangedTextAndSplitsAnEditedOne) {
    // One pass of the loop stores the lines, opens the panel, types the text if there is one,
    // applies, and compares the deck with the expected lines.
    struct Case {
        const char* what;
        Lines stored;
        // Empty: the text is applied as the panel shows it.
        std::optional<std::wstring> typed;
        std::vector<std::string> applied;
    };
    // Several samples keep the length and change the content. "GRID,1234" and "X" show as 9 + 2 +
    // 1 = 12 characters, and both "GRID,1234abX" and the text with a carriage return and "xX" are
    // 12 long too, so a comparison has to look at the separator's own characters. In "GRID,1234"
    // followed by two carriage returns and a line feed, the split takes the last two, and the
    // first return stays at the end of the line.
    const std::vector<Case> cases{
        {"a character changed", lines({u"a", u"b"}), L"a\r\nc", {"a", "c"}},
        {"a line added", lines({u"a", u"b"}), L"a\r\nb\r\n", {"a", "b", ""}},
        {"a line taken away", lines({u"a", u"b"}), L"a", {"a"}},
        {"a line made longer", lines({u"a", u"b"}), L"a\r\nbb", {"a", "bb"}},
        {"a line emptied", lines({u"a", u"b"}), L"a\r\n", {"a", ""}},
        {"the one empty line removed", lines({u""}), L"", {}},
        {"a character beyond the basic plane", lines({u"\U0001F600"}), L"\U0001F601", {"\U0001F601"}},
        {"a character changed late in a long line",
         lines({u"GRID,1,,0.,0.,0.", u"GRID,2"}),
         L"GRID,1,,0.,0.,1.\r\nGRID,2",
         {"GRID,1,,0.,0.,1.", "GRID,2"}},
        {"a long line cut short",
         lines({u"GRID,1,,0.,0.,0.", u"GRID,2"}),
         L"GRID,1,,0.,0.\r\nGRID,2",
         {"GRID,1,,0.,0.", "GRID,2"}},
        {"a long line made longer", lines({u"GRID,12345678"}), L"GRID,123456789", {"GRID,123456789"}},
        {"a long last line ending early",
         lines({u"GRID,1", u"GRID,12345678"}),
         L"GRID,1\r\nGRID,1234",
         {"GRID,1", "GRID,1234"}},
        {"a separator typed inside a long line",
         lines({u"GRID,12345678"}),
         L"GRID,1234\r\n5678",
         {"GRID,1234", "5678"}},
        {"a carriage return typed before a separator",
         lines({u"GRID,1234", u"GRID,2"}),
         L"GRID,1234\r\r\nGRID,2",
         {"GRID,1234\r", "GRID,2"}},
        {"a character beyond the basic plane changed in a long line",
         lines({u"GRID,1,\U0001F600,0."}),
         L"GRID,1,\U0001F601,0.",
         {"GRID,1,\U0001F601,0."}},
        {"a carriage return and another character after a long line",
         lines({u"GRID,1234", u"X"}),
         L"GRID,1234\rxX",
         {"GRID,1234\rxX"}},
        {"a long line made longer by a separator's length",
         lines({u"GRID,1234", u"X"}),
         L"GRID,1234abX",
         {"GRID,1234abX"}},
        // Lines the deck was handed as they stand, shown and applied unchanged.
        {"a stored line holding a separator",
         lines({u"GRID,1,\r\n,0.,0."}),
         std::nullopt,
         {"GRID,1,", ",0.,0."}},
        {"a stored line holding a carriage return",
         lines({u"GRID,1,\r,0.,0.", u"GRID,2\r"}),
         std::nullopt,
         {"GRID,1,\r,0.,0.", "GRID,2\r"}},
        {"a stored line holding a line feed", lines({u"GRID,1,\n,0.,0."}), std::nullopt, {"GRID,1,\n,0.,0."}},
    };
    for (const auto& sample : cases) {
        DeckBench deck;
        deck.model.bench.act([&] { deck.deck->setLines(DeckSection::Bulk, sample.stored); });
        ASSERT_TRUE(deck.open());
        // Without a typed text the panel keeps what it loaded, so the apply is given the stored
        // lines as joined for display.
        if (sample.typed) {
            deck.panel.items()[4].sectionText = *sample.typed;
        }
        EXPECT_TRUE(deck.apply());
        EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Bulk)), sample.applied) << sample.what;
    }

    // A wide character that is no Unicode character is replaced in the line made of it, so it is
    // never the same as a line that holds it, alone or inside a long line.
    const auto withUnit = [](const char16_t* before, UChar unit, const char16_t* after) {
        // A lone surrogate cannot be written as an escape in a string literal, so the unit is
        // appended by itself between the two parts.
        return icu::UnicodeString(before).append(unit).append(icu::UnicodeString(after));
    };
    const std::vector<std::pair<icu::UnicodeString, icu::UnicodeString>> surrogates{
        {withUnit(u"", 0xD800, u""), icu::UnicodeString(u"\uFFFD")},
        {withUnit(u"GRID,1,,", 0xD800, u",0."), icu::UnicodeString(u"GRID,1,,\uFFFD,0.")},
    };
    for (const auto& [stored, applied] : surrogates) {
        DeckBench surrogate;
        surrogate.model.bench.act([&] { surrogate.deck->setLines(DeckSection::Bulk, Lines{stored}); });
        ASSERT_TRUE(surrogate.open());
        std::wstring typed;
        // Copied unit by unit, without a conversion, so that the lone surrogate reaches the panel
        // as it is; a Unicode conversion could replace it on the way and the case would no longer
        // be tested.
        for (std::int32_t unit = 0; unit < stored.length(); ++unit) {
            typed.push_back(static_cast<wchar_t>(stored.charAt(unit)));
        }
        surrogate.panel.items()[4].sectionText = typed;
        EXPECT_TRUE(surrogate.apply());
        // The Lines are compared directly, since in UTF-8 the surrogate and U+FFFD could look the
        // same and a line left unreplaced would pass.
        EXPECT_EQ(surrogate.deck->getLines(DeckSection::Bulk), Lines{applied}) << utf8(applied);
    }

    DeckBench unchanged;
    unchanged.model.bench.act([&] {
        for (std::int32_t index = 0; index < host::DeckSectionCount; ++index) {
            const auto section = static_cast<DeckSection>(index);
            unchanged.deck->setLines(section, lines({u"GRID,1,,0.,0.,0.", u"", u"\u00e9\U0001D11E",
                                                     u"GRID,2,,\U0001D11E,0.,0.", u"GRID,3,\r,0.,0.,0."}));
            // Flags and options are set along with the lines because an apply also stores values
            // that were unset. With any of them missing, the fingerprint would change even though
            // no text was edited.
            unchanged.deck->setExportFlag(section, true);
            unchanged.deck->setOption(section, 1);
        }
    });
    const std::string before = unchanged.model.bench.fingerprint();
    ASSERT_TRUE(unchanged.open());
    EXPECT_TRUE(unchanged.apply());
    // An equal fingerprint means that loading and applying was a full round trip for this mix of
    // long, empty and non-ASCII lines and a stray carriage return.
    EXPECT_EQ(unchanged.model.bench.fingerprint(), before);
    EXPECT_EQ(utf8Lines(unchanged.deck->getLines(DeckSection::Bulk)),
              (std::vector<std::string>{"GRID,1,,0.,0.,0.", "", "\u00e9\U0001D11E",
                                        "GRID,2,,\U0001D11E,0.,0.", "GRID,3,\r,0.,0.,0."}));
}

// The deck keeps the lines it is given and hands out without copying them: a later write on either
// side's sequence leaves the other as it was, and an undo gives back the lines from before.
TEST(DeckInput, LinesSetOrReadStayApartFromTheCallersSequence) {
    DeckBench deck;
    Lines typed = lines({u"a", u"b"});
    deck.model.bench.act([&] { deck.deck->setLines(DeckSection::Bulk, typed); });
    // Changes the caller's sequence after it was handed over, and the next lines change one that
    // was read. The one check that follows covers both directions: the deck must still hold "a"
    // and "b".
    typed[0] = icu::UnicodeString(u"changed");
    Lines read = deck.deck->getLines(DeckSection::Bulk);
    read[1] = icu::UnicodeString(u"changed too");
    EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Bulk)), (std::vector<std::string>{"a", "b"}));

    deck.model.bench.act([&] { deck.deck->setLines(DeckSection::Bulk, lines({u"c"})); });
    EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Bulk)), (std::vector<std::string>{"c"}));
    // The undo must give back the lines as they were set, not as the caller's two sequences have
    // since become.
    ASSERT_TRUE(deck.model.bench.undo());
    EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Bulk)), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(deck.model.bench.redo());
    EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Bulk)), (std::vector<std::string>{"c"}));
}

TEST(DeckInput, ALineFeedAloneSplitsNothing) {
    DeckBench deck;
    ASSERT_TRUE(deck.open());
    // Only the pair of carriage return and line feed separates lines, so this text becomes a
    // single line with the line feed inside it.
    deck.panel.items()[1].sectionText = L"one\ntwo";
    EXPECT_TRUE(deck.apply());
    EXPECT_EQ(utf8Lines(deck.deck->getLines(DeckSection::Fms)), (std::vector<std::string>{"one\ntwo"}));
}

TEST(DeckInput, WrongListsEventsAndPanelsWriteNothing) {
    DeckBench deck;
    ASSERT_TRUE(deck.open());
    const std::string before = deck.model.bench.fingerprint();
    const std::size_t steps = deck.model.bench.undoStack().undoCount();
    auto& log = host::LogHelper::instance();

    // One item too few and one too many. The log is cleared in each round so that the expected
    // single entry belongs to that round.
    for (const std::size_t count : {4U, 6U}) {
        log.clear();
        deck.panel.items().resize(count);
        deck.model.bench.act([&] { EXPECT_FALSE(deck.panel.apply()) << count; });
        ASSERT_EQ(log.entriesAt(ErrorLevel).size(), 1U) << count;
        EXPECT_EQ(log.entriesAt(ErrorLevel)[0].text, "Wrong Ferlisk DirectTextInput items Number.");
    }
    // Back to the right number, so that the events below cannot be turned down for the length of
    // the list and their names alone decide.
    deck.panel.items().resize(5);
    // The event's name differs in case, by a trailing blank or by length.
    const std::string apply = host::panelkey::scenariosettings::ApplyDirectTextInput;
    // The first name has its first letter replaced by a small "a", the second gains a blank, the
    // third loses its last letter. Sending them succeeds, yet none may be taken for an apply.
    for (const std::string& event : {"a" + apply.substr(1), apply + " ", apply.substr(0, apply.size() - 1)}) {
        deck.model.bench.act([&] { EXPECT_TRUE(deck.panel.sendEvent(event)); });
    }
    // A closed panel is out of the service's reach.
    deck.panel.close();
    // The result is dropped on purpose; what counts is that the deck is untouched. The two checks
    // below cover the wrong counts, the wrong events and the closed panel together.
    deck.model.bench.act([&] { (void)deck.panel.apply(); });
    EXPECT_EQ(deck.model.bench.fingerprint(), before);
    EXPECT_EQ(deck.model.bench.undoStack().undoCount(), steps);
}

TEST(DeckInput, AScenarioWhoseDeckTakesNoTypedTextShowsAnEmptyList) {
    DeckBench deck;
    deck.model.bench.act(
        [&] { as<Zyn::EOM::IEOMScenarioInterface>(deck.scenario)->setDirectTextInputUsed(false); });
    ASSERT_TRUE(deck.open());
    // The list is empty, not five blank sections, and opening the panel still succeeds.
    EXPECT_TRUE(deck.panel.items().empty());
    // Only a scenario has a deck of its own.
    const auto step = as<Zyn::EOM::IEOMScenarioInterface>(deck.scenario->getSteps()[0]);
    // The two questions have to agree for a step: no deck is handed out, and hasDirectTextInput
    // says so as well.
    EXPECT_TRUE(step->getDirectTextInput().isNull());
    EXPECT_FALSE(step->hasDirectTextInput());
}

// Narrows the host's service to the registry of features and asks that for the settings data by
// name. If the narrowing fails it returns a null pointer instead of calling through one, so a
// caller has to check the result before use.
Zyn::ZynSmartPointer<modeling::ISimulationSettingsInterface> settingsPanelData() {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    return registry ? as<modeling::ISimulationSettingsInterface>(
                          registry->getFeatureDataService("SimSettings_BizLogic"))
                    : Zyn::ZynSmartPointer<modeling::ISimulationSettingsInterface>();
}

TEST(SimulationSettingsData, EveryWriteOfTheModesIsAnnouncedToTheHandlersInOrder) {
    host::Workbench bench;
    const auto settings = settingsPanelData();
    ASSERT_TRUE(settings);
    // The handlers are managed under a second interface of the same settings object, so writes
    // made through one are heard by handlers added through the other.
    const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(settings);
    const auto first = Zyn::Framework::makeObject<RecordingHandler>();
    const auto second = Zyn::Framework::makeObject<RecordingHandler>();
    // The wrapped handlers are kept for the whole test because removal is asked for with the same
    // handler that was added.
    const modeling::IW2PropertyChangeHolderInterface::Handler firstHandler(first);
    const modeling::IW2PropertyChangeHolderInterface::Handler secondHandler(second);
    ASSERT_TRUE(holder->addPropertyChangeHandler(firstHandler).isOk());
    ASSERT_TRUE(holder->addPropertyChangeHandler(secondHandler).isOk());
    // An empty handler is refused, and the two already added go on hearing the writes below.
    EXPECT_EQ(holder->addPropertyChangeHandler({}).status(), Refused);

    settings->setModes("panel", 0);
    EXPECT_EQ(settings->getModes(), 0);
    EXPECT_TRUE(settings->setDefaultValues());
    EXPECT_EQ(settings->getModes(), 10);
    settings->setModes("", 25);
    EXPECT_EQ(settings->getModes(), 25);
    const std::string modes = host::panelkey::scenariosettings::Modes;
    // Three calls set the number of modes, to 0, 10 and 25, and two notices are expected: one
    // under the name "panel" that the caller gave, one under "bizLogic". The second part of a
    // notice is the key of the property, not its value.
    const std::vector<std::string> heard{"panel:" + modes, "bizLogic:" + modes};
    EXPECT_EQ(first->heard, heard);
    EXPECT_EQ(second->heard, heard);

    EXPECT_TRUE(holder->removePropertyChangeHandler(firstHandler).isOk());
    // Removing a handler a second time is refused, so the first removal really took it off the
    // list.
    EXPECT_EQ(holder->removePropertyChangeHandler(firstHandler).status(), Refused);
    settings->setModes("panel", 12);
    // The removed handler stays at two notices while the other goes from two to three, so a
    // removal affects only the handler it names.
    EXPECT_EQ(first->heard.size(), 2U);
    EXPECT_EQ(second->heard.size(), 3U);
    EXPECT_TRUE(holder->removePropertyChangeHandler(secondHandler).isOk());
}

}  // namespace
namespace {

// The scenario whose deck the panel shows leaves the model, by an undo of its making or a deletion:
// an Apply writes nothing and says so, where the panel used to take it as applied.
TEST(DeckInput, AnApplyAfterTheScenarioLeftWritesNothingAndSaysSo) {
    for (const bool byUndo : {true, false}) {
        SCOPED_TRACE(byUndo ? "undo" : "deletion");
        DeckBench deck;
        ASSERT_TRUE(deck.open());
        if (byUndo) {
            // A single undo takes the scenario away, so its making is the latest step and opening
            // the panel added none after it.
            ASSERT_TRUE(deck.model.bench.undo());
        } else {
            ASSERT_TRUE(
                deck.model.bench
                    .deleteEntity(
                        as<drovek::vorla::appfw::IEntityInterface>(deck.scenario)->getEntityReference())
                    .isOk());
        }
        // Taken after the scenario has left, so the comparison below shows what the apply does and
        // not the undo or the deletion.
        const std::string gone = deck.model.bench.fingerprint();
        const std::size_t steps = deck.model.bench.undoStack().undoCount();
        // The panel still holds its five items although the scenario is gone, so the refusal
        // cannot be put down to a wrong number of items. The text edited next gives the apply
        // something to write.
        ASSERT_EQ(deck.panel.items().size(), 5U);
        deck.panel.items()[2].sectionText = L"LINE A";
        EXPECT_FALSE(deck.apply());
        EXPECT_EQ(deck.model.bench.fingerprint(), gone);
        EXPECT_EQ(deck.model.bench.undoStack().undoCount(), steps);
        ASSERT_FALSE(deck.model.bench.messages().empty());
        const auto& shown = deck.model.bench.messages().back();
        EXPECT_EQ(shown.key, "MSG_EDITED_OBJECT_GONE");
        EXPECT_EQ(shown.severity, host::Severity::Error);
        ASSERT_EQ(shown.arguments.size(), 1U);
        // The message carries the name of the scenario, which is still known to the panel's side
        // after the scenario itself has left the model.
        EXPECT_EQ(utf8(shown.arguments[0]), "Static A");
    }
}

}  // namespace
