#pragma once
// A series of undo/redo commands handed to the host as one: redo runs them in the order they were
// pushed, undo in the reverse order. The sequence passes the host's notices on (removal from the
// stack, the logic that runs once the target state is in place, the first run of a command that
// does its work when the host receives it) to each command that takes them.
//
//     auto* sequence = new URSequence(label);
//     URCommandPtr command(sequence);
//     sequence->pushStack(jointCommand);
//     sequence->pushStack(coordinateRecord);

#include <unicode/unistr.h>

#include <cstddef>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/undo/urfirstrun.h"

namespace drovek::vorla::plugin::modeling {

class URSequence : public URBase, public URFirstRun {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    // The label id of a series without a label of its own.
    static constexpr int DefaultLabelId = 110020;

    explicit URSequence(const icu::UnicodeString& label);
    explicit URSequence(int labelId = DefaultLabelId);

    // Appends a command, in execution order; an empty one is ignored.
    void pushStack(const Command& command);

    const std::vector<Command>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }

    // Every command runs; the answer is the first failure, or success.
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;
    void afterRestore(bool undone) override;
    Zyn::ZynResult_22_3 runFirst() override;

  protected:
    ~URSequence() override = default;

  private:
    std::vector<Command> commands_;
};

// The same series under the name the span tools use.
class SerialUndoRedo : public URSequence {
  public:
    explicit SerialUndoRedo(const icu::UnicodeString& label) : URSequence(label) {}

    void add(const Command& command) { pushStack(command); }

  protected:
    ~SerialUndoRedo() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
