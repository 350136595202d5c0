#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

#include <algorithm>

namespace drovek::vorla::plugin::modeling {

namespace {

// Two registrations name one handler when both are empty, or both answer one instance.
bool sameHandler(const PropertyChangeHandlers::Handler& a, const PropertyChangeHandlers::Handler& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() && b.isNull();
    }
    return a->getInstanceID() == b->getInstanceID();
}

}  // namespace

Zyn::ZynResult_22_3 PropertyChangeHandlers::add(const Handler& handler) {
    if (handler.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    handlers_.push_back(handler);
    return {};
}

Zyn::ZynResult_22_3 PropertyChangeHandlers::remove(const Handler& handler) {
    const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&handler](const Handler& held) { return sameHandler(held, handler); });
    if (found == handlers_.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    handlers_.erase(found);
    return {};
}

Zyn::ZynResult_22_3 PropertyChangeHandlers::notify(const std::string& source, const std::string& key) const {
    if (source.empty()) {
        return {};
    }
    // A copy, so that a handler that changes the list while it is told changes only the next round.
    const std::vector<Handler> told = handlers_;
    for (const Handler& handler : told) {
        if (!handler.isNull()) {
            (void)handler->propertyChanged(source, key);
        }
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
