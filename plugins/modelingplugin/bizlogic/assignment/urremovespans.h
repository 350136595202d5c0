#pragma once
// The removal of the beam spans that an assignment change left without any assignment: a span
// exists to carry a beam along its edges, so it goes with its last one. Made for one assignment
// command and run after its records as that command's post-command, so that one undo brings the
// spans back with their assignments. Construction removes the spans at once (their entities, their
// bodies detached and switched off, the spans into the trash bin) and tells the spans' observers
// that they went, as the host's journal tells them on undo and redo; redo removes the entities and
// switches the bodies off again, undo brings the entities back and each body's recorded state.

#include <cstddef>
#include <vector>

#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

class URAssignImp;

class URRemoveSpans final : public URBase {
  public:
    explicit URRemoveSpans(URAssignImp& assignment);
    // A removal made a batch at a time, for a change made so: each `removeBatch` takes the spans
    // that the assignment's latest batch left unassigned away, and puts them into the trash bin, as
    // construction from the whole change does with all of them. Room for `expected` spans, the most
    // the batches may take, is made at once, so that a long removal moves no span it has taken.
    explicit URRemoveSpans(std::size_t expected);
    void removeBatch(URAssignImp& assignment);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override;

    const Zyn::EOM::IEOMObjectSequence& spans() const { return spans_; }

  private:
    // Takes away the spans that the assignment left unassigned and answers their entities, for
    // the observers to be told once the spans are in the trash bin.
    appfw::IEntities removeUnassigned(URAssignImp& assignment);

    Zyn::EOM::IEOMObjectSequence spans_;
    // Per span: its body was attached to it when the command was made.
    std::vector<bool> bodiesAttached_;
};

}  // namespace drovek::vorla::plugin::modeling
