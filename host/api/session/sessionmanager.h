#pragma once
// Tells the plug-in's tools when the session changes (a model opened or about to close), so that
// they reset their panels and observers. Observers attach and detach themselves; the manager owns
// none, attaching twice counts once, and an observer detached during a notice is not told after.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

// What changed, as `ISessionObserver::sessionChanged` hears it.
namespace SessionChange {
inline constexpr std::int32_t ModelOpened = 1;
inline constexpr std::int32_t ModelClosing = 3;
}  // namespace SessionChange

class ISessionObserver {
  public:
    virtual ~ISessionObserver() = default;
    virtual void sessionChanged(std::int32_t change) = 0;
};

class SessionManager {
  public:
    static SessionManager& instance();
    // Callers write both `instance().attach` and `instance()->attach`.
    SessionManager* operator->() { return this; }
    static void startFresh();

    void attach(ISessionObserver* observer);
    void detach(ISessionObserver* observer);

    // Host side: tells every attached observer, in the order they attached.
    void notify(std::int32_t change);
    std::size_t observerCount() const { return observers_.size(); }
    bool isAttached(const ISessionObserver* observer) const;

  private:
    std::vector<ISessionObserver*> observers_;
};

}  // namespace host
