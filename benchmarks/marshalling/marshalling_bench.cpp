// Speed of the variant marshalling: panel numbers put into and taken out of an any.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr int valueCount = 1'000'000;
constexpr double targetMilliseconds = 50.0;
constexpr int rounds = 5;

// One round: every value into a reused any and straight out again. Answers the milliseconds taken
// and checks that what came out is what went in.
double roundTrip(bool& intact) {
    Zyn::ZynAny_22_3 any;
    modeling::SettedFloatValue out;
    double sum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < valueCount; ++i) {
        any <<= modeling::SettedFloatValue(static_cast<double>(i), 41, 1, 0);
        if (!(any >>= out)) {
            intact = false;
        }
        sum += out.value;
    }
    const auto stop = std::chrono::steady_clock::now();
    const double expected = static_cast<double>(valueCount - 1) * valueCount / 2.0;
    intact = intact && sum == expected;
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

}  // namespace

int main() {
    bool intact = true;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        times.push_back(roundTrip(intact));
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const bool ok = intact && median < targetMilliseconds;
    std::printf("%-60s %10.2f ms %8.0f ms  %s\n",
                "1M SettedFloatValue into and out of a ZynAny_22_3 (median)", median, targetMilliseconds,
                ok ? "ok" : "MISS");
    return ok ? 0 : 1;
}
