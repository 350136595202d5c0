#pragma once
// Refresh switches of the host's panels ("ShellSection", "Material", "BeamSpan", "ModelLoad", ...).
// A bulk edit switches a panel's refresh off and on again around its work; the switches count, so
// that nested edits switch it on only when the outermost one ends. Switching on with `refreshNow`
// runs the panel's refresh once, if one is registered. An object that lives shorter than the host
// (a tool) refreshes through a `UIUpdateProxy`: several may be registered under one panel, the
// newest answers, and each withdraws only itself.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

// Panels that keep a refresh switch of their own, besides the section and beam panels'
// ("ShellSection", "BeamShape", "BeamSpan").
namespace refreshpanel {
inline constexpr const char* Material = "Material";
inline constexpr const char* ShellBehavior = "ShellBehavior";
inline constexpr const char* ModelConstraint = "ModelConstraint";
inline constexpr const char* ModelLoad = "ModelLoad";
}  // namespace refreshpanel

// What refreshes a panel for an object: called with the panel's name.
class UIUpdateProxy {
  public:
    virtual void refresh(const std::string& name) = 0;

  protected:
    UIUpdateProxy() = default;
    UIUpdateProxy(const UIUpdateProxy&) = default;
    UIUpdateProxy& operator=(const UIUpdateProxy&) = default;
    ~UIUpdateProxy() = default;
};

class UIUpdateManager {
  public:
    using Refresh = std::function<void()>;

    static UIUpdateManager& instance();
    UIUpdateManager* operator->() { return this; }
    static void startFresh();

    // Registers the refresh of a panel; a second registration replaces the first, and answers the
    // panel's refreshes as the newest. Answers whether the panel had none before.
    bool regist(const std::string& name, Refresh refresh);
    // Withdraws the panel's refresh; its switch keeps counting, and switching it on refreshes only
    // what proxies it still has.
    void withdraw(const std::string& name);
    // Registers a proxy over those the panel has: it answers the panel's refreshes until it is
    // withdrawn, and then the one registered before it answers again. A proxy registered twice is
    // kept once, as the newest. Answers whether the panel had no refresh before.
    bool regist(const std::string& name, UIUpdateProxy& proxy);
    // Withdraws that proxy only; an unknown one is ignored.
    void withdraw(const std::string& name, const UIUpdateProxy& proxy);
    bool isRegistered(const std::string& name) const;
    void disableRefresh(const std::string& name);
    // Ends one disableRefresh; when it was the last, refreshes the panel if `refreshNow`. A switch
    // that is on already stays on.
    void enableRefresh(const std::string& name, bool refreshNow = true);
    bool isRefreshEnabled(const std::string& name) const;
    // How often the panel was refreshed through its switch.
    int refreshCount(const std::string& name) const;

  private:
    // One registration: a proxy, or a refresh of the host's own.
    struct Registration {
        UIUpdateProxy* proxy = nullptr;
        Refresh refresh;
    };
    struct Panel {
        // In the order of registration; the newest answers.
        std::vector<Registration> registrations;
        int disabled = 0;
        int refreshes = 0;
    };
    std::map<std::string, Panel> panels_;
};

}  // namespace host
