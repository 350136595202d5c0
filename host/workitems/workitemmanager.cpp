#include "host/api/workitems/workitemmanager.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace host {

namespace {

std::unique_ptr<WorkItemManager>& liveQueue() {
    static std::unique_ptr<WorkItemManager> queue = std::make_unique<WorkItemManager>();
    return queue;
}

}  // namespace

WorkItemManager& WorkItemManager::instance() {
    return *liveQueue();
}

void WorkItemManager::startFresh() {
    liveQueue() = std::make_unique<WorkItemManager>();
}

void WorkItemManager::push(WorkItem item, bool deferred) {
    if (!item) {
        return;
    }
    if (!deferred) {
        ++itemsRun_;
        item();
        return;
    }
    queue_.push_back(std::move(item));
}

bool WorkItemManager::runOne() {
    if (queue_.empty()) {
        return false;
    }
    // Taken off first: the item may queue more items, or throw.
    WorkItem item = std::move(queue_.front());
    queue_.pop_front();
    ++itemsRun_;
    item();
    return true;
}

std::size_t WorkItemManager::drain(std::size_t limit) {
    std::size_t ran = 0;
    while (!queue_.empty()) {
        if (ran == limit) {
            throw std::runtime_error("work items keep queueing work items: the queue did not drain");
        }
        runOne();
        ++ran;
    }
    return ran;
}

}  // namespace host
