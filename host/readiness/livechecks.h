#pragma once
// The readiness checks that exist now, wherever they were made, so that what a refresh ran can be
// read: the plug-in owns its checks, the host only lists them while they live.

#include <string_view>
#include <vector>

namespace host {

class ReadinessCheck;

class LiveChecks {
  public:
    // The live checks in the order they were made.
    static const std::vector<ReadinessCheck*>& all();
    // The first live check of that class name, or null.
    static ReadinessCheck* find(std::string_view name);
};

}  // namespace host
