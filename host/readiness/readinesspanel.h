#pragma once
// The readiness panel: the view the user opens on a readiness context. While it is open it keeps,
// for the current user action, the change entries recorded for each changed object and the objects
// that entered or left the model. After the action (undo and redo included) it hands each changed
// object's entries to `collectChangeCodes` and each object that came or went to
// `collectObjectCodes`, merges the work orders, asks for a refresh of the context and empties its
// lists, so that no recorded change outlives its action. A framework exception raised while it
// collects is logged at level 3 and nothing is refreshed.
//
// Change entries reach it through `record`: the host's commands record theirs when they succeed,
// and each change recorded on a readiness change list becomes an entity change entry of the object
// whose list it joined, its data the entry's parameters. Every entry recorded while an action is
// under way is recorded again by each undo and redo of the action's step, since the checks it
// asked for are due again whichever way the model went. An object that an undo takes out of the
// model still answers the owner it had, so what it asks for is collected as for any that left.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/readinesscheck.h"
#include "host/model/objectids.h"

namespace Zyn::EOM {
struct ChangeRecord;
}  // namespace Zyn::EOM

namespace host {

class ModelObject;

class ReadinessPanel {
  public:
    static ReadinessPanel& instance();
    static void startFresh();

    // Opens the panel on a context (the check manager's current check entity follows it), and
    // closes it; a closed panel records nothing.
    void open(const ReadinessObject& context, std::int32_t kind);
    void close();
    bool isOpen() const { return !context_.isNull(); }

    // Records a change entry of a changed object for the action under way, open panel or not.
    static void record(const ReadinessObject& changed, const Zyn::ZynIService& entry);
    // A change entry recorded for a changed object during the current action.
    void recordChange(const ReadinessObject& changed, const Zyn::ZynIService& entry);
    // Collects and merges what the action under way recorded, and empties the lists; nothing when
    // the panel is closed, nothing was recorded, or the collecting failed (the failure is logged).
    std::optional<drovek::vorla::plugin::modeling::AffectedCodeMap> collectPending();
    // Runs the collecting and the refresh for the action that just ended.
    void afterUserAction();

    // What the panel did: the work order of its last refresh and how many refreshes it asked for.
    const drovek::vorla::plugin::modeling::AffectedCodeMap& lastOrder() const { return lastOrder_; }
    std::size_t refreshes() const { return refreshes_; }
    // What it holds for the action under way.
    std::size_t pendingObjects() const { return cameOrWent_.size(); }
    std::size_t pendingChanges() const { return changes_.size(); }

  private:
    static void heard(ModelObject& object, bool entered);
    static void heardChange(ObjectId listed, const Zyn::EOM::ChangeRecord& change);
    static void remember(const ReadinessObject& changed, const Zyn::ZynIService& entry);
    drovek::vorla::plugin::modeling::AffectedCodeMap collect(
        drovek::vorla::plugin::modeling::IAnalysisReadinessCheckBizLogic& checks);

    ReadinessObject context_;
    std::int32_t kind_ = 0;
    std::map<ReadinessObject, drovek::vorla::plugin::modeling::ChangeEntrySequence, EOMCompare> changes_;
    std::vector<ReadinessObject> cameOrWent_;
    drovek::vorla::plugin::modeling::AffectedCodeMap lastOrder_;
    std::size_t refreshes_ = 0;
};

}  // namespace host
