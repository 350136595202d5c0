// Speed of gesture dispatch: a pick of many references reaches a tool's handler, which reads them
// all, in a few times what reading them in place costs, with at most one conversion between the list
// and the sequence form on the way.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "benchmarks/support/figure.h"
#include "host/api/tools/entconvert.h"
#include "host/gesture/gesturedelivery.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::size_t PickCount = 100'000;
// The dispatch shares the picks' block under the gesture lock and converts them once; a copy of
// every reference on the way would take it above this.
constexpr double DispatchTarget = 3.0;
// Each side of the figure repeats its work, so that one timing lasts long enough to be read.
constexpr int Repeats = 20;
constexpr double ConversionLimit = 1.0;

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
    for (std::size_t i = 1; i <= PickCount; ++i) {
        picks.push_back(host::EntityReference(7, static_cast<std::int64_t>(i)));
    }
    const auto event =
        host::GestureDelivery::makeEvent(host::GestureEventType::Pick, host::GestureKind::Primary, picks);
    const auto expected = static_cast<std::int64_t>(PickCount * (PickCount + 1) / 2);

    PickingTool tool;
    std::int64_t mostConversions = 0;
    bool intact = true;
    std::int64_t copiedSum = 0;
    const double ratio = figures::againstBaseline(
        [&] {
            for (int i = 0; i < Repeats; ++i) {
                tool.checksum = 0;
                const auto before = host::EntConvert::conversions();
                const auto result = tool.dispatchWithSequence(event);
                mostConversions = std::max(mostConversions, host::EntConvert::conversions() - before);
                intact = intact && result.isOk() && tool.checksum == expected;
            }
        },
        [&] {
            for (int i = 0; i < Repeats; ++i) {
                copiedSum = 0;
                for (const auto& reference : std::as_const(picks)) {
                    copiedSum += reference.objectId();
                }
            }
        });
    if (!intact || copiedSum != expected) {
        std::printf("the handler did not receive every pick\n");
    }
    bool ok = intact;
    ok &= figures::report("pick of 100k references to a handler / reading them in place", ratio,
                          DispatchTarget, "x");
    ok &= figures::report("list conversions in that dispatch (most)", static_cast<double>(mostConversions),
                          ConversionLimit, "");
    return ok ? 0 : 1;
}
