/*
 * Covers the road from a text key to a message the user sees, and the answers that dialogs give
 * back. LocalStr looks up a key or number and fills in arguments, MessageHandler shows the result,
 * and MessageArea records it for the tests to read. Dialogs do not wait for a user: they take
 * answers scripted beforehand in MessageArea. That area is shared, so tests that show messages use
 * a fixture that resets it, while the table tests only read texts and do without.
 */
#include "host/api/messages/anytext.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/texts.h"

namespace host {
namespace {

using testsupport::utf8;

class MessagesTest : public ::testing::Test {
  protected:
    // Clears recorded messages and scripted answers, as a leftover answer would be taken by the
    // next test's first dialog.
    void SetUp() override { MessageArea::startFresh(); }
    MessageArea& area() { return MessageArea::instance(); }
};

TEST(LocalStrTable, EveryKeyIsUniqueAndEveryTextNonEmpty) {
    std::set<std::string> seen;
    for (const auto& key : LocalStr::tableKeys()) {
        // The second member of insert()'s result is false when the key was already in the set,
        // which is how a duplicate shows up.
        EXPECT_TRUE(seen.insert(key).second) << "twice in the table: " << key;
        EXPECT_FALSE(LocalStr::tableText(key).isEmpty()) << key;
    }
}

TEST(LocalStrTable, TextsNamedByKeyAndByNumberAreFilledWithTheirArguments) {
    EXPECT_EQ(LocalStr("STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL").format("g").getStr(),
              "Gravity load g created.");
    EXPECT_EQ(LocalStr(10658, "").getStr(), "Gravity");
    // A key of digits names the numeric text; leading zeros do not matter.
    EXPECT_EQ(LocalStr("10658", "").getStr(), "Gravity");
    // The key is normalised when the text is built, so "010658" and the number 10658 name the same
    // entry.
    EXPECT_EQ(LocalStr(std::string("010658")).key(), "10658");
    EXPECT_EQ(utf8(LocalizationHelper::getLocaleStringByIntId(130084)), "Glue Group");
    EXPECT_TRUE(LocalStr(10675).isKnown());
}

TEST(LocalStrTable, AnUnknownKeyShowsTheFallbackOrTheKey) {
    EXPECT_FALSE(LocalStr("MSG_NOT_IN_THE_TABLE").isKnown());
    EXPECT_EQ(LocalStr("MSG_NOT_IN_THE_TABLE").getStr(), "MSG_NOT_IN_THE_TABLE");
    EXPECT_EQ(LocalStr("MSG_NOT_IN_THE_TABLE", "Something failed").getStr(), "Something failed");
}

TEST(LocalStrTable, ArgumentsAreInsertedAsDataNeverAsPatterns) {
    const std::vector<icu::UnicodeString> arguments = {"{1}", "%s"};
    // The text is filled in one pass: {0} becomes "{1}", which is not filled again. {2} has no
    // argument, and {x} and the lone brace are no placeholders, so they stay as written.
    EXPECT_EQ(utf8(LocalStr::fill("a {0} b {1} c {2} {x} {", arguments)), "a {1} b %s c {2} {x} {");
    EXPECT_EQ(LocalStr("STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL").format("{0}{0}").getStr(),
              "Gravity load {0}{0} created.");
}

TEST_F(MessagesTest, MessagesKeepKeyArgumentsSeverityAndText) {
    MessageHandler::showMessage(LocalStr("STATUS_GRAVITY_LOAD_CREATE_PROGRESS"), Severity::Info, false);
    // A text made by LocalStr keeps its key on the plain-text road too.
    MessageHandler::showMessage(LocalStr("STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL").format("g").getUStr(),
                                Severity::Info, false);
    // A numeric id is recorded under its digits, so it appears as "10675" in the key list.
    MessageHandler::showMessage(10675, Severity::Error, false);
    // An empty text is still recorded, with an empty key, which makes it the fourth entry.
    MessageHandler::showMessage(icu::UnicodeString(), Severity::Info);

    EXPECT_EQ(area().keys(),
              (std::vector<std::string>{"STATUS_GRAVITY_LOAD_CREATE_PROGRESS",
                                        "STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL", "10675", ""}));
    const auto& shown = area().messages();
    EXPECT_EQ(shown[1].arguments.at(0), icu::UnicodeString("g"));
    EXPECT_EQ(shown[2].severity, Severity::Error);
    EXPECT_EQ(shown[2].utf8(), LocalStr(10675).getStr());
    // Just the first 69 characters are compared, up to the space after "gravity". The empty
    // brackets show that the message had no arguments.
    EXPECT_EQ(area().describe().substr(0, 69),
              "1 status STATUS_GRAVITY_LOAD_CREATE_PROGRESS(): Creating the gravity ");
}

TEST_F(MessagesTest, FrameworkValuesAreShownAsTheirText) {
    Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
    arguments.push_back(Zyn::ZynAny_22_3(icu::UnicodeString("g")));
    arguments.push_back(Zyn::ZynAny_22_3(42));
    arguments.push_back(Zyn::ZynAny_22_3(9.81));
    arguments.push_back(Zyn::ZynAny_22_3(true));
    // An empty value becomes an empty text and keeps its place, so the positions of the arguments
    // still match the placeholders.
    arguments.push_back(Zyn::ZynAny_22_3());
    const auto texts = displayTextsOf(arguments);
    // Stops the test on a wrong size, because the lines below index into the result.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(utf8(texts[0]), "g");
    EXPECT_EQ(utf8(texts[1]), "42");
    EXPECT_EQ(utf8(texts[2]), "9.81");
    EXPECT_EQ(utf8(texts[3]), "true");
    EXPECT_EQ(utf8(texts[4]), "");

    MessageHandler::showMessage(10675, arguments, Severity::Error, false);
    EXPECT_EQ(area().last()->arguments.size(), 5u);
    // The text uses the first argument only; the other four are dropped without an error.
    EXPECT_EQ(LocalStr("STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL").format(arguments).getStr(),
              "Gravity load g created.");
}

TEST_F(MessagesTest, PopUpsTakeScriptedAnswersInOrderAndCancelWhenNoneIsLeft) {
    // Answers are used up in the order they were scripted: the first dialog gets First and is ok,
    // the second gets Second and is not. The third finds none left, counts as cancelled and raises
    // the unanswered count to 1.
    area().scriptAnswer(DialogAnswer::First);
    area().scriptAnswer(DialogAnswer::Second);
    EXPECT_TRUE(MessageHandler::showPopMessage("Discard?", Severity::Warning, "Discard", "Question").isOk());
    EXPECT_FALSE(MessageHandler::showPopMessage("Discard?", Severity::Warning, "Discard", "Question").isOk());
    EXPECT_FALSE(MessageHandler::showPopMessage("Discard?", Severity::Warning, "Discard", "Question").isOk());
    EXPECT_EQ(area().unansweredDialogs(), 1u);
    // Pop-ups are recorded with the other messages but keep their own kind, and the text passed
    // after the severity comes first in dialogTexts.
    EXPECT_EQ(area().messagesOf(MessageKind::PopUp).at(0).dialogTexts.at(0), icu::UnicodeString("Discard"));
}

TEST_F(MessagesTest, AThreeButtonBoxTellsTheSecondButtonFromCancel) {
    struct Case {
        DialogAnswer answer;
        bool ok;
        bool cancelled;
    };
    for (const Case c : {Case{DialogAnswer::First, true, false}, Case{DialogAnswer::Second, false, false},
                         Case{DialogAnswer::Cancel, false, true}}) {
        area().scriptAnswer(c.answer);
        // Starts as the opposite of the expected value, so the check fails if the box never writes
        // it.
        bool cancelled = !c.cancelled;
        // Second and Cancel both return a result that is not ok; the flag is what tells them
        // apart.
        EXPECT_EQ(
            MessageHandler::showThreeButtonMessageBox("Remove the body?", cancelled, "Yes", "No").isOk(),
            c.ok);
        EXPECT_EQ(cancelled, c.cancelled);
    }
    EXPECT_EQ(area().unansweredDialogs(), 0u);
}

TEST_F(MessagesTest, CreateZynResultCarriesTheIdAsStatusAndItsText) {
    const auto result = MessageHandler::createZynResult(10675);
    EXPECT_EQ(result.status(), 10675);
    EXPECT_EQ(result.message(), LocalStr(10675).getStr());
    // Building a result shows nothing; the caller gets the id and text, and the message area stays
    // empty.
    EXPECT_TRUE(area().messages().empty());
}

}  // namespace
}  // namespace host
