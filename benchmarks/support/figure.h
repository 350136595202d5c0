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
//
// Every timed piece of work starts with caches that hold none of its model. The set-up of a figure
// builds its model just before the work, and a model of the smaller size still sits in the cache
// after it while one ten times larger cannot; a user meets neither so, since the model was built
// long before and the machine's other work has filled the cache since. Starting both sizes cold
// makes the growth that of the work, not of how much of the set-up the cache kept.

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace figures {

inline constexpr double nanosecond = 1e-9;
// The fewest pairs a figure is the median of.
inline constexpr int minimumRuns = 5;
// Work that grows with n takes ten times as long at 10n. Most of it also looks things up in the
// host's ordered indexes, whose log n grows by nearly a third from 2,000 to 20,000 entries (the
// sizes the figures held to this use), which makes 13, and a ten times larger model no longer fits
// the caches it fitted; work that grew with n squared would take a hundred times as long.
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

// Twice the largest last-level cache a processor of the machines measured reports: reading this
// much of something else leaves none of the model in any cache.
inline constexpr std::size_t cacheSweepBytes = std::size_t{64} << 20;
inline constexpr std::size_t cacheLineBytes = 64;
// The sweep reads its buffer a stretch at a time, each stretch twice. A last-level cache that
// resists scans keeps the lines the work read more than once through one pass over any amount of
// other data: on the machines measured, a model of one to eight MiB that had just been read a few
// times was still mostly cached after one pass over the whole buffer, and took from two to four
// times as long to read after it had been flushed. A stretch larger than the second-level cache
// and far smaller than the last-level one has left the second level when it is read again, so
// the second read finds it in the last level as the model's lines were found, and the sweep's
// lines are then kept as the model's are, until the buffer's end has pushed the model's out.
inline constexpr std::size_t sweepStretchBytes = std::size_t{4} << 20;
inline constexpr int readsPerStretch = 2;

// Where the sweep leaves what it read, so that the reads are not left out.
inline volatile std::uint64_t sweptSum = 0;

// Reads one word of every line of a buffer the size of `cacheSweepBytes`, each stretch of it twice,
// so that the caches hold it and nothing of what ran before. The lines are only read: none waits
// to be written back while the work runs.
inline void sweepCaches() {
    static const std::vector<std::uint64_t> lines(cacheSweepBytes / sizeof(std::uint64_t), 1);
    constexpr std::size_t wordsPerLine = cacheLineBytes / sizeof(std::uint64_t);
    constexpr std::size_t wordsPerStretch = sweepStretchBytes / sizeof(std::uint64_t);
    std::uint64_t sum = 0;
    for (std::size_t stretch = 0; stretch < lines.size(); stretch += wordsPerStretch) {
        const std::size_t end = std::min(lines.size(), stretch + wordsPerStretch);
        for (int read = 0; read < readsPerStretch; ++read) {
            for (std::size_t word = stretch; word < end; word += wordsPerLine) {
                sum += lines[word];
            }
        }
    }
    sweptSum = sum;
}

// The processor time this thread spent on the work. A busy machine takes the processor away from a
// figure program now and then, for a whole time slice; that time is not the work's, and the
// thread's own clock leaves it out where a wall clock would count it.
inline double secondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * nanosecond;
    };
    sweepCaches();
    const double start = now();
    work();
    return now() - start;
}

// The mean seconds of `runs` runs of the work, each timed as `secondsOf` times it, from caches that
// hold none of it: work too short to read once is repeated so, never in one warm loop whose later
// runs find what the first one read.
inline double meanSecondsOf(std::int64_t runs, const std::function<void()>& work) {
    double seconds = 0.0;
    for (std::int64_t run = 0; run < runs; ++run) {
        seconds += secondsOf(work);
    }
    return runs > 0 ? seconds / static_cast<double>(runs) : 0.0;
}

// How many runs at `size` do the work of one run at ten times `smaller`, the larger size of a
// growth figure. The smaller size repeats its work so, each run timed alone from cold caches, and
// its time is the mean of those runs: a burst of load on the machine then falls on as long a
// stretch of work at either size, where it would otherwise weigh ten times as much on the shorter.
inline std::int64_t runsToMatch(std::int64_t size, std::int64_t smaller) {
    return std::max<std::int64_t>(1, growthFactor * smaller / size);
}

// The mean of `runs` runs of work that times itself, such as work that needs a model of its own
// for every run and leaves its making out of the time.
inline double meanOf(std::int64_t runs, const std::function<double()>& seconds) {
    double total = 0.0;
    for (std::int64_t run = 0; run < runs; ++run) {
        total += seconds();
    }
    return runs > 0 ? total / static_cast<double>(runs) : 0.0;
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

// The seconds of each of `runs` runs of the work, each timed as `secondsOf` times it.
inline std::vector<double> timesOf(int runs, const std::function<void()>& work) {
    std::vector<double> seconds;
    seconds.reserve(static_cast<std::size_t>(std::max(runs, 0)));
    for (int run = 0; run < runs; ++run) {
        seconds.push_back(secondsOf(work));
    }
    return seconds;
}

// The time of work on a model of size `first` over that on one of size `second`, for models too
// costly to build again for every run (one of a million elements, say): `timesAt(size, runs)`
// builds the model of that size once and answers the seconds of `runs` runs of the work on it
// (`timesOf`, from cold caches). The host keeps one model at a time, so the two sizes cannot
// alternate pair by pair: each is measured in one stretch, `first` first, and the figure is the
// median of the one over the median of the other.
using TimesOnModel = std::function<std::vector<double>(std::int64_t size, int runs)>;
inline double medianRatioOnBuiltModels(std::int64_t first, std::int64_t second, const TimesOnModel& timesAt,
                                       int runs = minimumRuns) {
    const int count = std::max(runs, minimumRuns);
    const double over = median(timesAt(first, count));
    const double under = median(timesAt(second, count));
    return under > 0.0 ? over / under : 0.0;
}

// Growth from n to 10n of work on models built once for each size, as above.
inline double growthOnBuiltModels(std::int64_t n, const TimesOnModel& timesAt, int runs = minimumRuns) {
    return medianRatioOnBuiltModels(growthFactor * n, n, timesAt, runs);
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
