// Speed of gesture dispatch: a pick of many references reaching a tool's handler.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "host/api/gesture/gesturedelivery.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::size_t pickCount = 100'000;
constexpr double targetMilliseconds = 20.0;
constexpr std::int64_t conversionLimit = 1;
constexpr int rounds = 7;

// A tool that takes picks as a sequence and reads every reference, as a tool that filters its picks.
class PickingTool : public modeling::GestureEventHandlerImpl {
  public:
    PickingTool() { bindHandler(modeling::GestureSlot::Pick, this, &PickingTool::onPick); }

    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& /*event*/,
                               const host::EntityReferenceSequence& picks) {
        std::int64_t sum = 0;
        for (const auto& reference : picks) {
            sum += reference.objectId();
        }
        checksum = sum;
        return {};
    }

    std::int64_t checksum = 0;
};

}  // namespace

int main() {
    host::EntityReferenceSequence picks;
    for (std::size_t i = 1; i <= pickCount; ++i) {
        picks.push_back(host::EntityReference(7, static_cast<std::int64_t>(i)));
    }
    const auto event =
        host::GestureDelivery::makeEvent(host::GestureEventType::Pick, host::GestureKind::Primary, picks);
    const auto expected = static_cast<std::int64_t>(pickCount * (pickCount + 1) / 2);

    PickingTool tool;
    std::vector<double> times;
    std::int64_t mostConversions = 0;
    bool intact = true;
    for (int round = 0; round < rounds; ++round) {
        tool.checksum = 0;
        const auto before = host::EntConvert::conversions();
        const auto start = std::chrono::steady_clock::now();
        const auto result = tool.dispatchWithSequence(event);
        const auto stop = std::chrono::steady_clock::now();
        mostConversions = std::max(mostConversions, host::EntConvert::conversions() - before);
        intact = intact && result.isOk() && tool.checksum == expected;
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const bool fast = intact && median < targetMilliseconds;
    const bool lean = mostConversions <= conversionLimit;
    std::printf("%-60s %10.3f ms %8.0f ms  %s\n", "pick of 100k references dispatched to a handler (median)",
                median, targetMilliseconds, fast ? "ok" : "MISS");
    std::printf("%-60s %10lld    %8lld     %s\n", "list conversions in that dispatch (most)",
                static_cast<long long>(mostConversions), static_cast<long long>(conversionLimit),
                lean ? "ok" : "MISS");
    return fast && lean ? 0 : 1;
}
