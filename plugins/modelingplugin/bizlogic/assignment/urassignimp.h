#pragma once
// The undo command of every assignment change: it redoes and undoes the change records that
// `AttributeAssigning` made, between an optional command run before them (the removal of layered
// panels) and one run after them (the removal of spans left unassigned), and keeps the browser's
// attribute groups in step: a property that is assigned sits under its attribute group, one that
// lost its last assignment leaves it, and a group left empty goes.

#include <unicode/unistr.h>

#include "host/api/model/attributeassigning.h"
#include "host/api/undo/urbase.h"
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

namespace drovek::vorla::plugin::modeling {

class URAssignImp final : public URBase {
  public:
    URAssignImp(const host::URAssignRecords& assignments, const icu::UnicodeString& label);
    URAssignImp(const host::URAssignRecords& assignments, int labelId);

    // Brings the browser to the state the records left; once, right after construction.
    void updateModelBrowser();
    void setPreCommand(const URCommandPtr& command) { preCommand_ = command; }
    void setPostCommand(const URCommandPtr& command) { postCommand_ = command; }
    // The properties the records leave assigned, and those they leave without any assignment.
    void getAssignmentChanges(Zyn::EOM::IEOMObjectSequence& assigned,
                              Zyn::EOM::IEOMObjectSequence& unassigned);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

    const host::URAssignRecords& records() const { return assignments_; }

  private:
    void collect(Zyn::EOM::IEOMObjectSequence& assigned, Zyn::EOM::IEOMObjectSequence& unassigned) const;
    void updateAttributeNodes(const Zyn::EOM::IEOMObjectSequence& assigned,
                              const Zyn::EOM::IEOMObjectSequence& unassigned);

    host::URAssignRecords assignments_;
    URCommandPtr preCommand_;
    URCommandPtr postCommand_;
};

}  // namespace drovek::vorla::plugin::modeling
