#pragma once
// The instruction beside the mouse pointer and the pointer itself. A tool shows what the user should
// do next (a text of the table by number, with arguments), optionally with a result line below it,
// marks errors, and sets the icon beside the text and the cursor. Everything shown can be read back.
// Icons and cursors are file names only; the host keeps the names.

#include <unicode/unistr.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"

namespace host {

class AtMouseInstruction {
  public:
    // The instruction of the live host.
    static AtMouseInstruction& instance();
    // Callers write both `instance().show` and `instance()->show`.
    AtMouseInstruction* operator->() { return this; }
    static void startFresh();

    // Which part `close` takes away.
    static constexpr int CloseInstruction = 0;
    static constexpr int CloseAll = 2;

    void show(int id);
    void show(int id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments);
    // The instruction with a result line: a second text of the table with its own arguments.
    void show(int id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments, int resultId,
              const Zyn::ZynSequence<Zyn::ZynAny_22_3>& resultArguments);
    // The instruction as an error: shown with the error icon.
    void showError(int id);
    void showError(int id, const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments);
    // Two steps of a workflow: the current one and the one after it.
    void showWorkflow(int currentId, int nextId);
    // 0 takes the instruction away and keeps the result line; 2 takes both away.
    void close(int what);
    // Ends the tool's use of the instruction: nothing is shown and the icons are forgotten.
    void terminate();
    void resetCursor();
    void setIcon(const std::string& file);
    void setErrorIcon(const std::string& file);
    void setCursorIcon(const std::string& file);
    void setInstructionIcon(const std::string& file);

    // What the user sees.
    bool isShown() const { return shown_; }
    bool isError() const { return error_; }
    // The key (decimal id) and text of the instruction, of the result line and of the next step.
    const std::string& key() const { return key_; }
    const icu::UnicodeString& text() const { return text_; }
    const std::string& resultKey() const { return resultKey_; }
    const icu::UnicodeString& resultText() const { return resultText_; }
    const std::string& nextKey() const { return nextKey_; }
    const std::string& icon() const { return icon_; }
    const std::string& errorIcon() const { return errorIcon_; }
    const std::string& instructionIcon() const { return instructionIcon_; }
    // The cursor file; empty for the default cursor.
    const std::string& cursor() const { return cursor_; }
    // The cursor shows "wait" while work runs (`ScopeWait`); counted, so that nested waits end once.
    // A wait may also block the view's input, the panels, or both, until it ends.
    void beginWait(bool blockView = false, bool blockPanels = false);
    void endWait(bool blockView = false, bool blockPanels = false);
    bool isWaiting() const { return waits_ > 0; }
    bool isViewBlocked() const { return viewBlocks_ > 0; }
    bool arePanelsBlocked() const { return panelBlocks_ > 0; }
    // Every instruction key shown since the host started, in order.
    const std::deque<std::string>& history() const { return history_; }

    // "instruction 50033: <text> | result 50034: <text> | icon ... | cursor ...", or "instruction: none".
    std::string describe() const;

  private:
    void showText(int id, const std::vector<icu::UnicodeString>& arguments, bool error);

    bool shown_ = false;
    bool error_ = false;
    std::string key_;
    icu::UnicodeString text_;
    std::string resultKey_;
    icu::UnicodeString resultText_;
    std::string nextKey_;
    std::string icon_;
    std::string errorIcon_;
    std::string instructionIcon_;
    std::string cursor_;
    int waits_ = 0;
    int viewBlocks_ = 0;
    int panelBlocks_ = 0;
    // Kept in a deque, so that a long session appends each key without moving the ones before.
    std::deque<std::string> history_;
};

// Shows the wait cursor for its own lifetime. The two flags say what the host blocks meanwhile:
// the view's input and the panels.
class ScopeWait {
  public:
    ScopeWait(bool blockView = true, bool blockPanels = true);
    ScopeWait(const ScopeWait&) = delete;
    ScopeWait& operator=(const ScopeWait&) = delete;
    ~ScopeWait();

    bool blocksView() const { return blockView_; }
    bool blocksPanels() const { return blockPanels_; }

  private:
    bool blockView_;
    bool blockPanels_;
};

}  // namespace host
