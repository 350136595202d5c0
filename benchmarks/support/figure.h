#pragma once
// What every figure program shares: timing a piece of work, the best or the median of a few runs,
// and the one line a figure prints: its name, the measured value, the target and ok or MISS.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace figures {

inline double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few runs, so that one slow run on a shared machine does not decide.
inline double bestOf(int runs, const std::function<void()>& work) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        best = std::min(best, secondsOf(work));
    }
    return best;
}

inline double medianOf(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        times.push_back(secondsOf(work));
    }
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[times.size() / 2];
}

// Prints the figure's line; a figure is met when the measured value does not exceed the target.
inline bool report(const char* name, double measured, double target, const char* unit) {
    const bool ok = measured <= target;
    std::printf("%-60s %12.4f %-3s %12.4f %-3s %s\n", name, measured, unit, target, unit, ok ? "ok" : "MISS");
    return ok;
}

// Prints a line of context under a figure: what was measured and how long it took. It sets no
// target and meets or misses nothing.
inline void detail(const char* name, double seconds) {
    std::printf("  %-58s %12.6f s\n", name, seconds);
}

}  // namespace figures
