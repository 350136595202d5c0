/*
 * Records the messages and dialogs that the tools raise instead of drawing them, so that they can
 * be inspected afterwards. Each way of showing a message builds a ShownMessage and appends it to
 * the one current MessageArea. Dialogs do not wait for anybody: they take the next answer from the
 * area's script, or count as cancelled when the script is empty, and the answer becomes the result
 * returned to the caller. Starting fresh replaces the area and also clears the remembered text
 * origins, so nothing carries over from one run to the next.
 */
#include "host/api/messages/messagehandler.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "host/api/messages/anytext.h"
#include "host/api/messages/refusal.h"
#include "host/messages/textorigins.h"

namespace host {

namespace {

// The area sits behind a pointer so that startFresh can swap in a new one while instance() goes on
// returning whichever is current.
std::unique_ptr<MessageArea>& liveArea() {
    static std::unique_ptr<MessageArea> area = std::make_unique<MessageArea>();
    return area;
}

std::string utf8Of(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// A plain text keeps the key and arguments of the `LocalStr` that made it, when it was one.
ShownMessage fromText(MessageKind kind, const icu::UnicodeString& text, Severity severity, bool flag) {
    ShownMessage message;
    message.kind = kind;
    message.text = text;
    message.severity = severity;
    message.flag = flag;
    // The origin is found by comparing the finished text. When two keys give the same text, the
    // one built last is reported; a text that was never built by a LocalStr, or whose origin has
    // been forgotten, leaves key and arguments empty.
    if (const TextOrigin* origin = findTextOrigin(text)) {
        message.key = origin->key;
        message.arguments = origin->arguments;
    }
    return message;
}

ShownMessage fromId(MessageKind kind, unsigned id, const std::vector<icu::UnicodeString>& arguments,
                    Severity severity, bool flag) {
    LocalStr text(static_cast<int>(id));
    // The arguments have to be in place before getUStr is called below, or the placeholders would
    // stay in the recorded text.
    text.loadRes(arguments);
    ShownMessage message;
    message.kind = kind;
    message.key = text.key();
    message.arguments = arguments;
    message.text = text.getUStr();
    message.severity = severity;
    message.flag = flag;
    return message;
}

const char* kindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Status:
            return "status";
        case MessageKind::Notice:
            return "notice";
        case MessageKind::PopUp:
            return "pop-up";
        case MessageKind::ThreeButton:
            return "three-button";
    }
    return "";
}

const char* answerName(DialogAnswer answer) {
    switch (answer) {
        case DialogAnswer::First:
            return "first";
        case DialogAnswer::Second:
            return "second";
        case DialogAnswer::Cancel:
            return "cancel";
    }
    return "";
}

}  // namespace

std::string ShownMessage::utf8() const {
    return utf8Of(text);
}

// Here the LocalStr itself is at hand, so key and arguments are taken from it directly and do not
// depend on the memory of text origins.
void MessageHandler::showMessage(const LocalStr& text, Severity severity, bool flag) {
    ShownMessage message;
    message.kind = MessageKind::Status;
    message.key = text.key();
    message.arguments = text.arguments();
    message.text = text.getUStr();
    message.severity = severity;
    message.flag = flag;
    MessageArea::instance().record(std::move(message));
}

void MessageHandler::showMessage(const icu::UnicodeString& text, Severity severity, bool flag) {
    MessageArea::instance().record(fromText(MessageKind::Status, text, severity, flag));
}

void MessageHandler::showMessage(unsigned id, Severity severity, bool flag) {
    // Naming the vector type selects the overload that takes finished texts, not the one that
    // takes a sequence of values.
    showMessage(id, std::vector<icu::UnicodeString>{}, severity, flag);
}

void MessageHandler::showMessage(unsigned id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments,
                                 Severity severity, bool flag) {
    showMessage(id, displayTextsOf(arguments), severity, flag);
}

void MessageHandler::showNoticeMessage(unsigned id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments,
                                       bool flag) {
    showNoticeMessage(id, displayTextsOf(arguments), flag);
}

void MessageHandler::showMessage(unsigned id, const std::vector<icu::UnicodeString>& arguments,
                                 Severity severity, bool flag) {
    MessageArea::instance().record(fromId(MessageKind::Status, id, arguments, severity, flag));
}

void MessageHandler::showNoticeMessage(unsigned id, const std::vector<icu::UnicodeString>& arguments,
                                       bool flag) {
    // A notice has no severity of its own to pass and is recorded as Info, so errorShownAfter does
    // not count it.
    MessageArea::instance().record(fromId(MessageKind::Notice, id, arguments, Severity::Info, flag));
}

// Only the first answer yields success; second and cancel both return a failure. With no scripted
// answer the dialog therefore ends in failure.
Zyn::ZynResult_22_3 MessageHandler::showPopMessage(const icu::UnicodeString& text, Severity severity,
                                                   const icu::UnicodeString& button,
                                                   const icu::UnicodeString& title) {
    auto message = fromText(MessageKind::PopUp, text, severity, false);
    message.dialogTexts = {button, title};
    // takeAnswer returns the answer and, through its parameter, sets whether it came from the
    // script; describe and unansweredDialogs read that mark later.
    message.answer = MessageArea::instance().takeAnswer(message.scripted);
    // Read before the message is moved into the area, after which its fields must not be relied
    // on.
    const bool proceed = message.answer == DialogAnswer::First;
    MessageArea::instance().record(std::move(message));
    return proceed ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 MessageHandler::showThreeButtonMessageBox(const icu::UnicodeString& text, bool& cancelled,
                                                              const icu::UnicodeString& first,
                                                              const icu::UnicodeString& second) {
    auto message = fromText(MessageKind::ThreeButton, text, Severity::Warning, false);
    message.dialogTexts = {first, second};
    message.answer = MessageArea::instance().takeAnswer(message.scripted);
    const DialogAnswer answer = message.answer;
    MessageArea::instance().record(std::move(message));
    // Second and cancel return the same failure, so this flag is the caller's only way to tell
    // them apart. It is written on every call, whatever it held before.
    cancelled = answer == DialogAnswer::Cancel;
    return answer == DialogAnswer::First ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 MessageHandler::createZynResult(int id) {
    // The result carries the finished English text, not the key, so whoever receives it can show
    // it without another lookup.
    return Zyn::ZynResult_22_3(id, LocalStr(id).getStr());
}

MessageArea& MessageArea::instance() {
    return *liveArea();
}

void MessageArea::startFresh() {
    // Destroys the old area with its messages and any unused answers. A reference obtained from
    // instance(), or a pointer from last(), must not be kept across this call.
    liveArea() = std::make_unique<MessageArea>();
    // Without this, a text remembered in the earlier run could still lend its key to a plain text
    // shown in the new one.
    forgetTextOrigins();
}

std::vector<ShownMessage> MessageArea::messagesOf(MessageKind kind) const {
    std::vector<ShownMessage> found;
    for (const auto& message : messages_) {
        if (message.kind == kind) {
            found.push_back(message);
        }
    }
    return found;
}

std::vector<std::string> MessageArea::keys() const {
    std::vector<std::string> found;
    found.reserve(messages_.size());
    for (const auto& message : messages_) {
        // Messages without a known key contribute an empty string, so position i here matches
        // message i in the area.
        found.push_back(message.key);
    }
    return found;
}

const ShownMessage* MessageArea::last() const {
    return messages_.empty() ? nullptr : &messages_.back();
}

// The count is the number of messages recorded before some action: with 3 before and 5 now, only
// the fourth and fifth are searched. A count beyond the end is cut back to the size, which leaves
// an empty range and gives false.
bool MessageArea::errorShownAfter(std::size_t count) const {
    return std::any_of(messages_.begin() + static_cast<std::ptrdiff_t>(std::min(count, messages_.size())),
                       messages_.end(),
                       [](const ShownMessage& message) { return message.severity == Severity::Error; });
}

std::size_t MessageArea::unansweredDialogs() const {
    std::size_t count = 0;
    for (const auto& message : messages_) {
        const bool dialog = message.kind == MessageKind::PopUp || message.kind == MessageKind::ThreeButton;
        // A dialog cancelled by the script counts as answered; only one that found the script
        // empty is counted here.
        count += dialog && !message.scripted ? 1 : 0;
    }
    return count;
}

// Writes one line per message: severity as a number, kind, key or "-", arguments in parentheses,
// then the text. A status with id 10346 and the argument Steel ends in "status 10346(Steel):
// Material Steel created." Dialogs add their answer in brackets, marked when it did not come from
// the script.
std::string MessageArea::describe() const {
    std::string out;
    for (const auto& message : messages_) {
        out += std::to_string(static_cast<int>(message.severity)) + " " + kindName(message.kind) + " ";
        out += message.key.empty() ? std::string("-") : message.key;
        out += "(";
        for (std::size_t i = 0; i < message.arguments.size(); ++i) {
            out += (i == 0 ? "" : ", ") + utf8Of(message.arguments[i]);
        }
        out += "): " + message.utf8();
        if (message.kind == MessageKind::PopUp || message.kind == MessageKind::ThreeButton) {
            out +=
                std::string(" [") + answerName(message.answer) + (message.scripted ? "]" : ", unanswered]");
        }
        out += '\n';
    }
    return out;
}

void MessageArea::record(ShownMessage message) {
    messages_.push_back(std::move(message));
}

// Answers are used up in the order they were queued, one per dialog, so an extra dialog early in a
// run shifts the answers of all later ones.
DialogAnswer MessageArea::takeAnswer(bool& scripted) {
    scripted = !script_.empty();
    if (!scripted) {
        return DialogAnswer::Cancel;
    }
    const DialogAnswer answer = script_.front();
    script_.pop_front();
    return answer;
}

// Passes on whether the result is a success, and shows the message of a failure on the way. A
// failure without a message is not shown here, so the caller gets false and nothing is recorded.
bool takenOrShown(const Zyn::ZynResult_22_3& result) {
    if (!result.isOk() && !result.message().empty()) {
        // The message serves as the key: one that names a table entry shows that entry's text, and
        // any other is shown as it is, because LocalStr falls back to its key.
        MessageHandler::showMessage(LocalStr(result.message()), Severity::Error);
    }
    return result.isOk();
}

}  // namespace host
