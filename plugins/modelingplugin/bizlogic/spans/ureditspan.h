#pragma once
// The undo command of a span edited by the span tool. The span writes its new values itself and
// the host's journal puts them back; the command holds what the edit did beyond them: the span's
// move to another edge through the beam assignment, and the changes of its swept body (a body no
// longer wanted removed, a new one swept) in the order they were made. Redo runs the move and then
// the body changes again, undo takes the body changes back and then the move; both then redraw the
// span and, once the span's state is back, tell its observers of the change.

#include <vector>

#include "host/api/base/urbase.h"
#include "host/api/properties/beams.h"

namespace drovek::vorla::plugin::modeling {

class UREditSpan final : public URBase {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using SpanPointer = Zyn::ZynSmartPointer<IBeamSpanEntityInterface>;

    explicit UREditSpan(SpanPointer span);

    void setAssignmentCommand(Command assignment) { assignmentCommand_ = std::move(assignment); }
    bool movedToAnotherEdge() const { return !assignmentCommand_.isNull(); }
    void addBodyCommand(Command body) { bodyCommands_.push_back(std::move(body)); }
    std::size_t bodyCommandCount() const { return bodyCommands_.size(); }

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;
    void afterRestore(bool undone) override;

  private:
    ~UREditSpan() override = default;

    Command assignmentCommand_;
    std::vector<Command> bodyCommands_;
    SpanPointer span_;
};

}  // namespace drovek::vorla::plugin::modeling
