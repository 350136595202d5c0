/*
 * Passes session changes to the attached observers in the order they were attached. `startFresh`
 * replaces the manager with an empty one, so observers must attach again and references from an
 * earlier `instance()` call are no longer valid.
 */
#include "host/api/session/sessionmanager.h"

#include <algorithm>
#include <memory>

namespace host {
namespace {

std::unique_ptr<SessionManager>& liveManager() {
    static std::unique_ptr<SessionManager> manager = std::make_unique<SessionManager>();
    return manager;
}

}  // namespace

SessionManager& SessionManager::instance() {
    return *liveManager();
}

void SessionManager::startFresh() {
    liveManager() = std::make_unique<SessionManager>();
}

void SessionManager::attach(ISessionObserver* observer) {
    if (observer != nullptr && !isAttached(observer)) {
        observers_.push_back(observer);
    }
}

void SessionManager::detach(ISessionObserver* observer) {
    std::erase(observers_, observer);
}

bool SessionManager::isAttached(const ISessionObserver* observer) const {
    return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

void SessionManager::notify(std::int32_t change) {
    // A copy, so observers can attach or detach during the round; one attached now waits for the
    // next change.
    const std::vector<ISessionObserver*> turns = observers_;
    for (ISessionObserver* observer : turns) {
        // An observer detached earlier in this round may already be destroyed, so it is not
        // called.
        if (isAttached(observer)) {
            observer->sessionChanged(change);
        }
    }
}

}  // namespace host
