#pragma once
// What every figure program shares: how a figure is measured so that it holds on a busy machine,
// and the one line a figure prints (its name, the measured value, the target, and ok or MISS).
//
// A figure is never an absolute time. It is either a growth, the time of the work at 10n over its
// time at n, or a time against a baseline, the time of the work over that of a plain piece of work
// of the same size (the same values copied through a vector, say), measured in the same run. The
// two times of a pair are taken back to back, in alternating order, so that a load that slows the
// machine slows both; the figure is the median of at least five such pairs, so that a pair that a
// burst of load split does not decide.

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace figures {

inline constexpr double nanosecond = 1e-9;
// The fewest pairs a figure is the median of.
inline constexpr int minimumRuns = 5;
// Work that grows with n takes ten times as long at 10n. Most of it also looks things up in the
// host's ordered indexes, whose log n adds a third from 2,000 to 20,000 entries, and a ten times
// larger model no longer fits the caches it fitted; work that grew with n squared would take a
// hundred times as long.
inline constexpr double linearGrowth = 16.0;
// Work that grows with n and does nothing per item whose cost grows with n: ten times, and a tenth
// more for the caches a ten times larger model no longer fits. The figures of the fingerprint, the
// previews and the load regions are held to this.
inline constexpr double tenfoldGrowth = 11.0;
// Work that must not grow with n at all.
inline constexpr double flatGrowth = 1.5;
// A lookup through an ordered index grows with log n, and with the caches a ten times larger index
// no longer fits in (on a busy machine, the shared cache that other programs fill as well), but
// never with n itself: a scan would take ten times as long.
inline constexpr double lookupGrowth = 4.0;
// The growth factor every growth figure measures.
inline constexpr std::int64_t growthFactor = 10;

// The processor time this thread spent on the work. A busy machine takes the processor away from a
// figure program now and then, for a whole time slice; that time is not the work's, and the
// thread's own clock leaves it out where a wall clock would count it.
inline double secondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * nanosecond;
    };
    const double start = now();
    work();
    return now() - start;
}

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median, over `runs` pairs, of the first time over the second; `first` and `second` each
// answer the seconds of what they measure (which may leave their own set-up out).
inline double medianRatio(const std::function<double()>& first, const std::function<double()>& second,
                          int runs = minimumRuns) {
    std::vector<double> ratios;
    const int pairs = std::max(runs, minimumRuns);
    ratios.reserve(static_cast<std::size_t>(pairs));
    for (int i = 0; i < pairs; ++i) {
        double a = 0.0;
        double b = 0.0;
        if (i % 2 == 0) {
            a = first();
            b = second();
        } else {
            b = second();
            a = first();
        }
        ratios.push_back(b > 0.0 ? a / b : 0.0);
    }
    return median(std::move(ratios));
}

// Growth from n to 10n: the median of t(10n) / t(n). `secondsAt(n)` answers the seconds the work
// takes at size n.
inline double growth(std::int64_t n, const std::function<double(std::int64_t)>& secondsAt,
                     int runs = minimumRuns) {
    return medianRatio([&] { return secondsAt(growthFactor * n); }, [&] { return secondsAt(n); }, runs);
}

// The work's time over the baseline's, each timed whole.
inline double againstBaseline(const std::function<void()>& work, const std::function<void()>& baseline,
                              int runs = minimumRuns) {
    return medianRatio([&] { return secondsOf(work); }, [&] { return secondsOf(baseline); }, runs);
}

// Prints the figure's line; a figure is met when the measured value does not exceed the target.
inline bool report(const char* name, double measured, double target, const char* unit) {
    const bool ok = measured <= target;
    std::printf("%-66s %10.3f %-2s %10.3f %-2s %s\n", name, measured, unit, target, unit, ok ? "ok" : "MISS");
    return ok;
}

}  // namespace figures
