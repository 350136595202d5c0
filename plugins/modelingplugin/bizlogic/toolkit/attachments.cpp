#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

#include <utility>

#include "host/api/observers/entityobservermanager.h"

namespace drovek::vorla::plugin::modeling {

SessionAttachment::SessionAttachment(host::ISessionObserver* observer) : observer_(observer) {
    host::SessionManager::instance()->attach(observer_);
}

SessionAttachment::~SessionAttachment() {
    host::SessionManager::instance()->detach(observer_);
}

RefreshRegistration::RefreshRegistration(std::string name, host::UIUpdateManager::Refresh refresh)
    : name_(std::move(name)) {
    host::UIUpdateManager::instance()->regist(name_, std::move(refresh));
}

RefreshRegistration::~RefreshRegistration() {
    host::UIUpdateManager::instance()->withdraw(name_);
}

void TypeObservation::observe(host::EntityObserver* observer, const icu::UnicodeString& typeKey) {
    stop();
    host::EntityObserverManager::instance()->addObserver(observer, typeKey);
    observer_ = observer;
    typeKey_ = typeKey;
}

void TypeObservation::stop() {
    if (observer_ == nullptr) {
        return;
    }
    host::EntityObserverManager::instance()->removeObserver(observer_, typeKey_);
    observer_ = nullptr;
}

}  // namespace drovek::vorla::plugin::modeling
