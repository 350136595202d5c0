#pragma once
// Deferred work on the user-interface thread. A tool queues what must run after the current host call
// has returned (an Apply, the message that reports it); the workbench drains the queue after each
// user action, first in, first out, including the items that running items queue.

#include <cstddef>
#include <deque>
#include <functional>

namespace host {

class WorkItemManager {
  public:
    using WorkItem = std::function<void()>;

    // The queue of the live host.
    static WorkItemManager& instance();
    // Callers write both `instance().push` and `instance()->push`.
    WorkItemManager* operator->() { return this; }
    static void startFresh();

    // `deferred` true queues the item; false runs it at once, in the caller's call.
    void push(WorkItem item, bool deferred = true);

    // Host side.
    std::size_t pending() const { return queue_.size(); }
    // Runs the oldest item; false when there was none. An exception of the item leaves this call
    // with the item already taken off the queue.
    bool runOne();
    // Runs items until the queue is empty and answers how many ran. Stops with std::runtime_error
    // after `limit` items, which only a runaway chain of items reaches.
    std::size_t drain(std::size_t limit = DrainLimit);
    // Drops every queued item without running it.
    void clear() { queue_.clear(); }
    // Items run since the host started.
    std::size_t itemsRun() const { return itemsRun_; }

    static constexpr std::size_t DrainLimit = 1'000'000;

  private:
    std::deque<WorkItem> queue_;
    std::size_t itemsRun_ = 0;
};

}  // namespace host
