#pragma once
// Registrations with the host that a service holds for as long as it lives or a tool runs, each
// withdrawn when its holder goes, so that no notice reaches a service that is gone: the session
// manager's attachment, a panel's refresh switch, and an entity observer's registration for a type.

#include <unicode/unistr.h>

#include <string>

#include "host/api/observers/entityobserver.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/session/sessionmanager.h"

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

}  // namespace drovek::vorla::plugin::modeling
