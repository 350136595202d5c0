#pragma once
// Holds a host panel's refresh ("ShellSection", "Material") off while a bulk edit runs, and turns
// it on again, refreshing the panel, however the edit ends: returned, or left by an exception. A
// refresh that was off already stays off.

#include <string>

namespace drovek::vorla::plugin::modeling {

class SuspendedRefresh {
  public:
    explicit SuspendedRefresh(std::string panel);
    SuspendedRefresh(const SuspendedRefresh&) = delete;
    SuspendedRefresh& operator=(const SuspendedRefresh&) = delete;
    ~SuspendedRefresh();

    // True when this guard switched the refresh off.
    bool suspended() const { return suspended_; }

  private:
    std::string panel_;
    bool suspended_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
