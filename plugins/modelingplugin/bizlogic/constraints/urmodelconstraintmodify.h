#pragma once
// The undo command of an edit of a displacement constraint. `init` makes the edit: the fixed
// constraint's kind, the event's orientation, remote region, name and description, and its regions
// and applications. The host's journal puts the model back on undo and forward on redo; the
// command's own steps refresh the event's browser node and tell the observers which step ran.

#include <memory>
#include <string>

#include "host/api/base/urbase.h"
#include "plugins/modelingplugin/bizlogic/constraints/modelconstraintbuilder.h"
#include "plugins/modelingplugin/bizlogic/constraints/modelconstraintmodifyrecord.h"

namespace drovek::vorla::plugin::modeling {

class URModelConstraintModify : public URBase {
  public:
    explicit URModelConstraintModify(const icu::UnicodeString& description) : URBase(description) {}

    // Checks first that the event has its fixed constraint and that the picks give a region (or
    // name one node tie), then edits; a refused edit writes nothing. True when the edit was made.
    bool init(const ConstraintEventPointer& event, const std::string& type, const ConstraintParam& param,
              const RegionParam& regions, const RemoteParam& remote,
              const Zyn::CmdParameters& extendedParams);
    // The remarks of the three changes, in order.
    icu::UnicodeString getMessage() const;

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

    // Tells the browser and the observers about the step: "modify", "redo" or "undo".
    void refreshModification(const std::string& changeType);

  private:
    void reset();

    std::unique_ptr<FixedConstraintModifier> kindChange_;
    std::unique_ptr<ModelConstraintModifier> eventChange_;
    std::unique_ptr<ModelConstraintModifyRecord> regionChange_;
};

}  // namespace drovek::vorla::plugin::modeling
