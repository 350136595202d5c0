#pragma once
// Registrations with the host that a service holds for as long as it lives or a tool runs, each
// withdrawn when its holder goes, so that no notice reaches a service that is gone: the session
// manager's attachment, a panel's refresh switch, an entity observer's registration for a type, a
// listener on a panel data's property changes, and a tool's registration for the view's events.

#include <unicode/unistr.h>

#include <string>

#include "host/api/observers/entityobserver.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"

namespace drovek::vorla::plugin::modeling {

class SessionAttachment {
  public:
    explicit SessionAttachment(host::ISessionObserver* observer);
    SessionAttachment(const SessionAttachment&) = delete;
    SessionAttachment& operator=(const SessionAttachment&) = delete;
    ~SessionAttachment();

  private:
    host::ISessionObserver* observer_;
};

class RefreshRegistration {
  public:
    RefreshRegistration(std::string name, host::UIUpdateManager::Refresh refresh);
    RefreshRegistration(const RefreshRegistration&) = delete;
    RefreshRegistration& operator=(const RefreshRegistration&) = delete;
    ~RefreshRegistration();

  private:
    std::string name_;
};

// Observes the entities of one type key while it lives; empty until `observe`.
class TypeObservation {
  public:
    TypeObservation() = default;
    TypeObservation(const TypeObservation&) = delete;
    TypeObservation& operator=(const TypeObservation&) = delete;
    ~TypeObservation() { stop(); }

    // Starts observing `typeKey` for `observer`, after stopping what it observed before.
    void observe(host::EntityObserver* observer, const icu::UnicodeString& typeKey);
    void stop();
    bool isObserving() const { return observer_ != nullptr; }

  private:
    host::EntityObserver* observer_ = nullptr;
    icu::UnicodeString typeKey_;
};

// Registers a handler for the view's events while a tool runs; empty until `attach`, and withdrawn
// by `detach` or, should the tool go while running, when the registration goes.
class GuiEventRegistration {
  public:
    GuiEventRegistration() = default;
    GuiEventRegistration(const GuiEventRegistration&) = delete;
    GuiEventRegistration& operator=(const GuiEventRegistration&) = delete;
    ~GuiEventRegistration() { detach(); }

    // Registers `handler`, after withdrawing what was registered before.
    void attach(host::IZynEventHandler* handler);
    void detach();
    bool isAttached() const { return handler_ != nullptr; }

  private:
    host::IZynEventHandler* handler_ = nullptr;
};

// Observes one entity while it lives; empty until `observe`.
class EntityObservation {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

    EntityObservation() = default;
    EntityObservation(const EntityObservation&) = delete;
    EntityObservation& operator=(const EntityObservation&) = delete;
    ~EntityObservation() { stop(); }

    // Starts observing `entity` for `observer`, after stopping what it observed before.
    void observe(host::EntityObserver* observer, const EntityPointer& entity);
    void stop();

  private:
    host::EntityObserver* observer_ = nullptr;
    EntityPointer entity_;
};

// Lets a listener hear a panel data's property changes without the data keeping the listener alive:
// the data holds only a forwarding handler that points back at the listener, and the subscription
// withdraws it and cuts its link when it stops or goes. A tool that holds its panel data can thus
// listen to it without the two holding each other for ever.
class PropertyChangeSubscription {
  public:
    PropertyChangeSubscription() = default;
    PropertyChangeSubscription(const PropertyChangeSubscription&) = delete;
    PropertyChangeSubscription& operator=(const PropertyChangeSubscription&) = delete;
    ~PropertyChangeSubscription() { stop(); }

    // Starts forwarding `holder`'s changes to `listener`, after stopping what it forwarded before.
    void subscribe(const Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface>& holder,
                   IW2PropertyChangeHandlerInterface* listener);
    void stop();
    bool isSubscribed() const { return !forwarder_.isNull(); }

  private:
    class Forwarder;

    Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface> holder_;
    IW2PropertyChangeHolderInterface::Handler forwarder_;
    Forwarder* link_ = nullptr;
};

}  // namespace drovek::vorla::plugin::modeling
