#pragma once
// The undo command of every assignment change: it redoes and undoes the change records that
// `AttributeAssigning` made, between an optional command run before them (the removal of layered
// panels) and one run after them (the removal of spans left unassigned), and keeps the browser's
// attribute groups in step: a property that is assigned sits under its attribute group, one that
// lost its last assignment leaves it, and a group left empty goes.

#include <unicode/unistr.h>

#include <cstddef>
#include <optional>

#include "host/api/base/urbase.h"
#include "host/api/properties/attributeassigning.h"
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

namespace drovek::vorla::plugin::modeling {

class URAssignImp final : public URBase {
  public:
    // The command takes the records over: a builder that hands over its own vector moves it in.
    URAssignImp(host::URAssignRecords assignments, const icu::UnicodeString& label);
    URAssignImp(host::URAssignRecords assignments, int labelId);

    // Brings the browser to the state the records left; once, right after construction. With
    // `keepChanges`, the objects it found still assigned and those it found left without any
    // assignment are kept for the next `getAssignmentChanges`, which then walks neither the records
    // nor the objects a second time (the span removal that follows a beam change).
    void updateModelBrowser(bool keepChanges = false);
    // A change made a batch at a time: takes the batch's records over after those it holds and
    // brings the browser to the state they left, keeping what it found as `updateModelBrowser(true)`
    // does, for the span removal that follows each batch. The first batch stands for the one
    // update after construction.
    void addRecords(host::URAssignRecords records);
    // Room for `count` records in all, made before the first batch, so that a long change moves no
    // record it has taken over.
    void reserveRecords(std::size_t count) { assignments_.reserve(count); }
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
    // What the records from `first` on leave assigned and unassigned.
    void collect(Zyn::EOM::IEOMObjectSequence& assigned, Zyn::EOM::IEOMObjectSequence& unassigned,
                 std::size_t first = 0) const;
    // The browser update of the records from `first` on; the first update of the command resumes
    // the browser's attribute nodes.
    void showRecords(std::size_t first, bool keepChanges, bool resumeBrowser);
    // What the records left assigned and unassigned, as the browser update found it: the assignable
    // objects that it found assigned, and those it found unassigned, in the records' order; held
    // only until it is asked for, or the records are redone or undone.
    struct Collected {
        Zyn::EOM::IEOMObjectSequence assigned;
        Zyn::EOM::IEOMObjectSequence unassigned;
    };
    // With `found`, the objects each walk finds assigned, and unassigned, are appended to it.
    void updateAttributeNodes(const Zyn::EOM::IEOMObjectSequence& assigned,
                              const Zyn::EOM::IEOMObjectSequence& unassigned, Collected* found = nullptr);

    host::URAssignRecords assignments_;
    URCommandPtr preCommand_;
    URCommandPtr postCommand_;
    std::optional<Collected> collected_;
    // The first batch resumed the browser's attribute nodes.
    bool browserResumed_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
