#pragma once
// The undo command of beam shapes made, copied, replaced and removed. It keeps the entities an
// operation made and removed, the spans whose shapes it cleared, and, in replace mode, the spans
// of each replaced shape and the edits that moved them to the new shape. The operation records what
// it did and runs `apply` once; undo and redo then replay or revert all of it. The host's journal
// puts the model's state back itself, so the command's own steps are those the managers and the
// observers need.

#include <unicode/unistr.h>

#include <utility>
#include <vector>

#include "host/api/base/urbase.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class BeamRecycleUR final : public URBase {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using BaseEntities = Zyn::ZynSequence<Zyn::ZynSmartPointer<IBaseEntityInterface>>;

    // `inner` runs first on redo and last on undo (a span's swept body); empty for shapes.
    BeamRecycleUR(const icu::UnicodeString& description, Command inner);

    // Replace mode is set before anything is recorded and never changes.
    void setReplaceMode() { replaceMode_ = true; }
    bool replaceMode() const { return replaceMode_; }
    void addCreated(const Zyn::ZynSmartPointer<IBaseEntityInterface>& entity) {
        createdEntities_.push_back(entity);
    }
    // The assignment tool's command of the unassignment that went with a removal.
    void setUnassignCommand(Command command) { unassignCommand_ = std::move(command); }
    // Records the entities as removed; in replace mode also the spans each removed shape has.
    void recordRemoved(const appfw::IEntities& entities);
    // The first run, inside the operation: moves the spans of replaced shapes to the new ones, or
    // clears the shapes of the spans of removed shapes and takes the removed entities out.
    void apply();

    const BaseEntities& createdEntities() const { return createdEntities_; }
    const BaseEntities& removedEntities() const { return removedEntities_; }
    const BaseEntities& clearedSpans() const { return clearedSpans_; }
    std::size_t spanEditCount() const { return spanEditCommands_.size(); }

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

  private:
    using SpansOfShape = std::pair<Zyn::ZynSmartPointer<IBaseEntityInterface>, BaseEntities>;

    ~BeamRecycleUR() override = default;
    BaseEntities& spansOf(const Zyn::ZynSmartPointer<IBaseEntityInterface>& shape);
    void moveSpansToNewShapes();
    void clearSpansOfRemoved();

    BaseEntities removedEntities_;
    BaseEntities createdEntities_;
    BaseEntities clearedSpans_;
    Command unassignCommand_;
    bool replaceMode_ = false;
    // In the order the shapes were recorded.
    std::vector<SpansOfShape> spansByShape_;
    Command innerCommand_;
    std::vector<Command> spanEditCommands_;
};

}  // namespace drovek::vorla::plugin::modeling
