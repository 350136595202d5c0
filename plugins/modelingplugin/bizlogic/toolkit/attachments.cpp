/*
 * Pairs each registration with the host with its withdrawal, keeping the pointer, name or key that
 * the withdrawal needs. Starting one of the restartable registrations first stops the previous
 * one, and stopping twice does no harm because a null member marks the idle state. Observers and
 * listeners are held as plain pointers, so they must stay valid until the registration ends.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"

namespace drovek::vorla::plugin::modeling {

SessionAttachment::SessionAttachment(host::ISessionObserver* observer) : observer_(observer) {
    host::SessionManager::instance()->attach(observer_);
}

SessionAttachment::~SessionAttachment() {
    host::SessionManager::instance()->detach(observer_);
}

// Passing null only withdraws the current handler and leaves the registration empty.
void GuiEventRegistration::attach(host::IZynEventHandler* handler) {
    detach();
    if (handler != nullptr) {
        host::EventHandler::instance().addGuiEventHandler(handler);
        handler_ = handler;
    }
}

void GuiEventRegistration::detach() {
    if (handler_ != nullptr) {
        host::EventHandler::instance().removeGuiEventHandler(handler_);
        handler_ = nullptr;
    }
}

RefreshRegistration::RefreshRegistration(std::string name, host::UIUpdateManager::Refresh refresh)
    : name_(std::move(name)) {
    // The name is kept as the key for the withdrawal, so it is read from the member; the parameter
    // has already been moved from.
    host::UIUpdateManager::instance()->regist(name_, std::move(refresh));
}

RefreshRegistration::~RefreshRegistration() {
    host::UIUpdateManager::instance()->withdraw(name_);
}

void TypeObservation::observe(host::EntityObserver* observer, const icu::UnicodeString& typeKey) {
    stop();
    host::EntityObserverManager::instance()->addObserver(observer, typeKey);
    observer_ = observer;
    // A copy of the key is kept because the removal has to name the same type as the registration.
    typeKey_ = typeKey;
}

void TypeObservation::stop() {
    if (observer_ == nullptr) {
        return;
    }
    host::EntityObserverManager::instance()->removeObserver(observer_, typeKey_);
    observer_ = nullptr;
}

void EntityObservation::observe(host::EntityObserver* observer, const EntityPointer& entity) {
    stop();
    // Checked after the stop, so a null observer or entity ends the old observation and starts
    // none.
    if (observer == nullptr || entity.isNull()) {
        return;
    }
    host::EntityObserverManager::instance()->addObserver(observer, entity);
    observer_ = observer;
    entity_ = entity;
}

void EntityObservation::stop() {
    if (observer_ == nullptr) {
        return;
    }
    host::EntityObserverManager::instance()->removeObserver(observer_, entity_);
    observer_ = nullptr;
    // Lets go of the entity, so an idle observation does not keep it referenced.
    entity_.release();
}

// The handler the panel data holds: it passes each change on to its listener until it is cut off.
class PropertyChangeSubscription::Forwarder final
    : public Zyn::Framework::ZynObjectImpl<IW2PropertyChangeHandlerInterface> {
  public:
    explicit Forwarder(IW2PropertyChangeHandlerInterface* listener) : listener_(listener) {}

    Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& key) override {
        // A data announcing while the subscription stops may still reach a forwarder it dropped.
        if (listener_ == nullptr) {
            return {};
        }
        return listener_->propertyChanged(source, key);
    }
    // After this the forwarder answers a default result and no longer touches the listener, even
    // if someone still holds it.
    void cut() { listener_ = nullptr; }

  private:
    IW2PropertyChangeHandlerInterface* listener_;
};

void PropertyChangeSubscription::subscribe(
    const Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface>& holder,
    IW2PropertyChangeHandlerInterface* listener) {
    stop();
    if (holder.isNull() || listener == nullptr) {
        return;
    }
    holder_ = holder;
    const auto forwarder = Zyn::Framework::makeObject<Forwarder>(listener);
    // A plain pointer to the concrete type, needed to reach cut; it is valid as long as forwarder_
    // holds the object.
    link_ = forwarder.get();
    forwarder_ =
        IW2PropertyChangeHolderInterface::Handler(static_cast<IW2PropertyChangeHandlerInterface*>(link_));
    (void)holder_->addPropertyChangeHandler(forwarder_);
}

void PropertyChangeSubscription::stop() {
    if (forwarder_.isNull()) {
        return;
    }
    // Cutting comes before the removal, so a change announced meanwhile no longer reaches the
    // listener. It also has to precede the release of forwarder_, which may destroy the object
    // link_ points to.
    link_->cut();
    link_ = nullptr;
    (void)holder_->removePropertyChangeHandler(forwarder_);
    forwarder_.release();
    holder_.release();
}

}  // namespace drovek::vorla::plugin::modeling
