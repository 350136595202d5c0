#pragma once
// The message area and the dialogs. Tools show messages with a severity; pop-ups wait for the user,
// whose answers come from a scripted queue that the workbench fills (an empty queue answers Cancel and
// the pop-up is marked unanswered). Every message is kept, with its key, arguments, severity and
// English text, for tests and the workbench to read.

#include <unicode/unistr.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/api/messages/localstr.h"

namespace host {

enum class Severity : int {
    Info = 1,
    Warning = 2,
    Error = 3,
};

enum class MessageKind : std::uint8_t {
    Status,       // the message line
    Notice,       // a notice beside the message line
    PopUp,        // a modal pop-up with one button besides Cancel
    ThreeButton,  // a modal box with two buttons and Cancel
};

// The button a user presses in a dialog: the first or second of the dialog's own buttons, or Cancel.
enum class DialogAnswer : std::uint8_t {
    First,
    Second,
    Cancel,
};

struct ShownMessage {
    MessageKind kind = MessageKind::Status;
    // The key or decimal id of the text; empty for a text of unknown origin.
    std::string key;
    std::vector<icu::UnicodeString> arguments;
    icu::UnicodeString text;
    Severity severity = Severity::Info;
    bool flag = false;
    // Dialogs only: the further texts (buttons, title), the answer and whether a script gave it.
    std::vector<icu::UnicodeString> dialogTexts;
    DialogAnswer answer = DialogAnswer::Cancel;
    bool scripted = false;

    // The text in UTF-8.
    std::string utf8() const;
};

class MessageHandler {
  public:
    static void showMessage(const LocalStr& text, Severity severity, bool flag = false);
    static void showMessage(const icu::UnicodeString& text, Severity severity, bool flag = false);
    static void showMessage(unsigned id, Severity severity, bool flag = false);
    static void showMessage(unsigned id, const std::vector<icu::UnicodeString>& arguments, Severity severity,
                            bool flag = false);
    static void showMessage(unsigned id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments,
                            Severity severity, bool flag = false);
    static void showNoticeMessage(unsigned id, const std::vector<icu::UnicodeString>& arguments,
                                  bool flag = false);
    static void showNoticeMessage(unsigned id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments,
                                  bool flag = false);
    // A pop-up with the text, one button besides Cancel and a title; ok when the user pressed the button.
    static Zyn::ZynResult_22_3 showPopMessage(const icu::UnicodeString& text, Severity severity,
                                              const icu::UnicodeString& button,
                                              const icu::UnicodeString& title);
    // A box with two buttons and Cancel: ok for the first, failure for the second, failure with
    // `cancelled` set for Cancel.
    static Zyn::ZynResult_22_3 showThreeButtonMessageBox(const icu::UnicodeString& text, bool& cancelled,
                                                         const icu::UnicodeString& first,
                                                         const icu::UnicodeString& second);
    // A failure whose status is the message id, carrying the id's text.
    static Zyn::ZynResult_22_3 createZynResult(int id);
};

// The readable side of the message area, and the queue of scripted dialog answers.
class MessageArea {
  public:
    static MessageArea& instance();
    MessageArea* operator->() { return this; }
    static void startFresh();

    const std::deque<ShownMessage>& messages() const { return messages_; }
    // Messages of one kind, in order.
    std::vector<ShownMessage> messagesOf(MessageKind kind) const;
    // The keys of the messages shown so far, in order.
    std::vector<std::string> keys() const;
    // The last message, or null.
    const ShownMessage* last() const;
    // Whether an error was shown after the first `count` messages: a panel whose service tells a
    // refusal only by showing it answers failure for the request that met one.
    bool errorShownAfter(std::size_t count) const;
    void clear() { messages_.clear(); }

    // The workbench answers the next dialogs in this order.
    void scriptAnswer(DialogAnswer answer) { script_.push_back(answer); }
    std::size_t scriptedAnswersLeft() const { return script_.size(); }
    // Takes back the scripted answers no dialog has taken, so that they answer no later dialog.
    void withdrawAnswers() { script_.clear(); }
    // Dialogs that found no scripted answer.
    std::size_t unansweredDialogs() const;

    // One line per message: "<severity> <kind> <key>(<arguments>): <text>".
    std::string describe() const;

    // Host side.
    void record(ShownMessage message);
    // Takes the next scripted answer; Cancel, unscripted, when the queue is empty.
    DialogAnswer takeAnswer(bool& scripted);

  private:
    // Every message of the session, in order; kept in a deque, so that a long session appends to it
    // without copying the messages before.
    std::deque<ShownMessage> messages_;
    std::deque<DialogAnswer> script_;
};

}  // namespace host
