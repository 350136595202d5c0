#pragma once
// The undo command of the spans the span tool made along its edges: the commands of their
// creations, of their assignments to the edges and of the removal of the spans they displaced.
// Redo runs the creations, the assignments and the removal; undo takes the removal back, then the
// assignments and the creations. The host's journal puts the model's state back itself; the
// commands' own steps are those the managers and the observers need.

#include <vector>

#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

class URCreateSpan final : public URBase {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    URCreateSpan();

    void setCommands(std::vector<Command> creations, std::vector<Command> assignments);
    void setRemovalCommand(Command removal) { removalCommand_ = std::move(removal); }
    std::size_t creationCount() const { return creationCommands_.size(); }

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

  private:
    ~URCreateSpan() override = default;

    std::vector<Command> assignmentCommands_;
    std::vector<Command> creationCommands_;
    Command removalCommand_;
};

}  // namespace drovek::vorla::plugin::modeling
