/*
 * Keeps the state of the instruction shown at the mouse, its wait counts and its icons in one live
 * object, and renders that state as a line of text. The show calls go through showText(), which
 * replaces the former instruction, and some then add a result or a next step. close() takes the
 * instruction down, while terminate() also drops the icons. ScopeWait pairs beginWait() with
 * endWait() over its own lifetime.
 */
#include "host/api/panels/atmouseinstruction.h"

#include <memory>

#include "host/api/messages/anytext.h"
#include "host/api/messages/localstr.h"

namespace host {

namespace {

// Made on first use; startFresh() swaps the object inside, so the holder itself stays the same.
std::unique_ptr<AtMouseInstruction>& liveInstruction() {
    static std::unique_ptr<AtMouseInstruction> instruction = std::make_unique<AtMouseInstruction>();
    return instruction;
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

AtMouseInstruction& AtMouseInstruction::instance() {
    return *liveInstruction();
}

void AtMouseInstruction::startFresh() {
    // The old object is destroyed here, so a reference got from instance() must not be kept across
    // this call.
    liveInstruction() = std::make_unique<AtMouseInstruction>();
}

void AtMouseInstruction::showText(int id, const std::vector<icu::UnicodeString>& arguments, bool error) {
    LocalStr text(id);
    text.loadRes(arguments);
    shown_ = true;
    error_ = error;
    key_ = text.key();
    text_ = text.getUStr();
    // Result and next step belong to the instruction before. Callers set their own only after
    // showText(), or they would be lost here.
    resultKey_.clear();
    resultText_.remove();
    nextKey_.clear();
    // Errors are recorded too, and neither close() nor terminate() empties the history.
    history_.push_back(key_);
}

void AtMouseInstruction::show(int id) {
    showText(id, {}, false);
}

void AtMouseInstruction::show(int id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments) {
    showText(id, displayTextsOf(arguments), false);
}

void AtMouseInstruction::show(int id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments, int resultId,
                              const Zyn::ZynSequence<Zyn::ZynAny_22_3>& resultArguments) {
    showText(id, displayTextsOf(arguments), false);
    LocalStr result(resultId);
    result.loadRes(resultArguments);
    resultKey_ = result.key();
    resultText_ = result.getUStr();
}

void AtMouseInstruction::showError(int id) {
    showText(id, {}, true);
}

void AtMouseInstruction::showError(int id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments) {
    showText(id, displayTextsOf(arguments), true);
}

void AtMouseInstruction::showWorkflow(int currentId, int nextId) {
    showText(currentId, {}, false);
    // Only the key of the next step is kept; its text is not loaded.
    nextKey_ = LocalStr(nextId).key();
}

void AtMouseInstruction::close(int what) {
    shown_ = false;
    error_ = false;
    key_.clear();
    text_.remove();
    nextKey_.clear();
    // With another value the result stays, so describe() can then give "instruction: none | result
    // ...".
    if (what == CloseAll) {
        resultKey_.clear();
        resultText_.remove();
    }
}

void AtMouseInstruction::terminate() {
    close(CloseAll);
    icon_.clear();
    errorIcon_.clear();
    instructionIcon_.clear();
}

// terminate() leaves the cursor icon alone; this is what drops it.
void AtMouseInstruction::resetCursor() {
    cursor_.clear();
}
void AtMouseInstruction::setIcon(const std::string& file) {
    icon_ = file;
}
void AtMouseInstruction::setErrorIcon(const std::string& file) {
    errorIcon_ = file;
}
void AtMouseInstruction::setCursorIcon(const std::string& file) {
    cursor_ = file;
}
void AtMouseInstruction::setInstructionIcon(const std::string& file) {
    instructionIcon_ = file;
}

// Waits nest by counting. If an outer wait blocks the view and an inner one does not, waits_ is 2
// and viewBlocks_ 1; ending the inner one leaves 1 and 1.
void AtMouseInstruction::beginWait(bool blockView, bool blockPanels) {
    ++waits_;
    viewBlocks_ += blockView ? 1 : 0;
    panelBlocks_ += blockPanels ? 1 : 0;
}

void AtMouseInstruction::endWait(bool blockView, bool blockPanels) {
    // An end without a begin is ignored, as the counts must not fall below zero.
    if (waits_ == 0) {
        return;
    }
    --waits_;
    if (blockView && viewBlocks_ > 0) {
        --viewBlocks_;
    }
    if (blockPanels && panelBlocks_ > 0) {
        --panelBlocks_;
    }
}

std::string AtMouseInstruction::describe() const {
    std::string out = shown_ ? "instruction " + key_ + ": " + utf8(text_) : std::string("instruction: none");
    if (error_) {
        out += " (error)";
    }
    if (!resultKey_.empty()) {
        out += " | result " + resultKey_ + ": " + utf8(resultText_);
    }
    if (!nextKey_.empty()) {
        out += " | next " + nextKey_;
    }
    if (!icon_.empty()) {
        out += " | icon " + icon_;
    }
    // A running wait hides the cursor icon without clearing it.
    out += " | cursor " + (isWaiting()       ? std::string("wait")
                           : cursor_.empty() ? std::string("default")
                                             : cursor_);
    return out;
}

// The flags are kept so that the destructor gives back exactly the blocks taken here.
ScopeWait::ScopeWait(bool blockView, bool blockPanels) : blockView_(blockView), blockPanels_(blockPanels) {
    AtMouseInstruction::instance().beginWait(blockView_, blockPanels_);
}

ScopeWait::~ScopeWait() {
    AtMouseInstruction::instance().endWait(blockView_, blockPanels_);
}

}  // namespace host
