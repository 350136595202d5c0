/*
 * Reduces many measured pairs of side distances to one pair, `a` and `b`, with a maximum thickness
 * as the limit. `chooseTwoSided` takes unsigned distances whose sum is the thickness, and
 * `chooseSigned` takes signed positions whose difference is the thickness. Both try the most
 * frequent values first, then clamp their input in place and settle on scaled means if about two
 * thirds had to change, then look for clusters, and fall back on plain means if allowed. That
 * order matters, because clusters and means read the clamped input. The results count only on a
 * true return, since failed attempts may already have written to them.
 */
#include "plugins/modelingplugin/bizlogic/thickness/thicknesschoice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "framework/bindings/sorting.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

constexpr float Quarter = 0.25F;
constexpr double Third = 0.334;
constexpr double TwoThirds = 0.66;
constexpr double Rounding = 0.5;
constexpr double Half = 0.5;
// A pair whose two sides differ by less than a thousandth of its size is taken as centred.
constexpr double CentredRatio = 1000.0;
// Where a side that met no face is put: just beyond the largest thickness.
constexpr double MissedBeyond = 5e-7;
// The pair member a `PairComponentLess` of any component but the first orders by.
constexpr std::int32_t SecondMember = 2;

// How often each value occurs: a value closer than `SameValue` to a counted one adds to its count
// (to the smaller one's, when two are that close).
class ValueCounts {
  public:
    // The map compares with a tolerance, so a near-equal value finds the existing entry and the
    // key stays the value that was added first. `mode` therefore returns a value that was really
    // sampled, not an average.
    void add(double v) { ++counts_[v]; }
    // The value at least `needed` samples (and more than one) agree on; of equal counts the first
    // met, walking up, or down from the largest.
    bool mode(std::int32_t needed, bool descending, double& out) const {
        std::int32_t best = 1;
        bool found = false;
        const auto consider = [&](const std::pair<const double, std::int32_t>& entry) {
            if (entry.second >= needed && entry.second > best) {
                best = entry.second;
                out = entry.first;
                found = true;
            }
        };
        if (descending) {
            std::for_each(counts_.rbegin(), counts_.rend(), consider);
        } else {
            std::for_each(counts_.begin(), counts_.end(), consider);
        }
        return found;
    }
    bool empty() const { return counts_.empty(); }
    // Reads the first entry without a check, so the caller must rule out an empty table first, as
    // `signedModes` does.
    double smallest() const { return counts_.begin()->first; }

  private:
    // Ties the comparator's tolerance to `SameValue`, so that changing one without the other stops
    // the build instead of silently changing which values are counted together.
    static_assert(ToleranceLess::Tolerance == SameValue);
    std::map<double, std::int32_t, ToleranceLess> counts_;
};

// Shrinks or stretches both sides in proportion so that they add up to `maximum`: 6 and 3 with a
// maximum of 6 become 4 and 2. `b` is taken as the remainder, so it must be set after `a`, and the
// sum of the inputs must not be zero.
void scaleTwoSided(double& a, double& b, double maximum) {
    a = a * maximum / (a + b);
    b = maximum - a;
}

// The clamp a chosen two-sided pair takes; true when it warns.
bool clampChosenTwoSided(double& a, double& b, double maximum, bool& changed) {
    // `changed` and the return value differ on purpose: a pair can be altered without a warning.
    // It is preset to true here and reset only at the end, when no branch applied.
    changed = true;
    if (a >= maximum && b >= maximum) {
        a = b = maximum * Half;
        return true;
    }
    if (a > maximum && maximum > b) {
        // A thin side below half the maximum is kept and the other gives way; otherwise both
        // shrink in proportion. With a maximum of 4, the pair 5 and 1 becomes 3 and 1, while 5 and
        // 3 becomes 2.5 and 1.5.
        b < maximum* Half ? (void)(a = maximum - b) : scaleTwoSided(a, b, maximum);
        return true;
    }
    if (a < maximum && maximum < b) {
        a < maximum* Half ? (void)(b = maximum - a) : scaleTwoSided(a, b, maximum);
        return true;
    }
    // Neither side is too large alone, but the sum is, as with 3 and 3 under a maximum of 4, which
    // gives 2 and 2. This counts as changed but does not warn.
    if (a + b > maximum) {
        scaleTwoSided(a, b, maximum);
        return false;
    }
    changed = false;
    return false;
}

// A signed pair moved along the normal so that its thickness is `maximum`, its sides kept.
void shiftSameSide(double& a, double& b, double maximum) {
    const double sa = signOf(a);
    const double sb = signOf(b);
    // Half of the excess thickness, signed so that the side further from zero moves in and the
    // nearer one moves out, which keeps the middle in place. For 5 and 1 with a maximum of 2 it is
    // 1, giving 4 and 2. A pair thinner than the maximum makes the excess negative and is widened
    // instead.
    const double e = (std::abs(a) > std::abs(b) ? 1.0 : -1.0) * (std::abs(a - b) - maximum) * Half;
    a = (std::abs(a) - e) * sa;
    b = (std::abs(b) + e) * sb;
}

void scaleOppositeSides(double& a, double& b, double maximum) {
    const double sa = signOf(a);
    const double sb = signOf(b);
    // On opposite sides the quotient is the positive share of the thickness that `a` holds,
    // whichever side it lies on, so the sign has to be put back. With a maximum of 4, the pair 3
    // and -2 gives 0.6 and thus 2.4 and -1.6.
    a = a / (a - b) * sa * maximum;
    b = (maximum - std::abs(a)) * sb;
}

// The clamp of a signed pair on opposite sides of the sheet; true when one applied.
bool clampOppositeSides(double& a, double& b, double maximum) {
    const double sa = signOf(a);
    const double sb = signOf(b);
    const double half = maximum * Half;
    if (std::abs(a) >= maximum && std::abs(b) >= maximum) {
        a = half * sa;
        b = half * sb;
    } else if (std::abs(a) > maximum && maximum > std::abs(b)) {
        // Same rule as for unsigned pairs, applied to magnitudes: with a maximum of 4, the pair 6
        // and -1 becomes 3 and -1, but 6 and -3 is scaled to about 2.67 and -1.33.
        std::abs(b) < half ? (void)(a = (maximum - std::abs(b)) * sa) : scaleOppositeSides(a, b, maximum);
    } else if (maximum > std::abs(a) && std::abs(b) > maximum) {
        std::abs(a) < half ? (void)(b = (maximum - std::abs(a)) * sb) : scaleOppositeSides(a, b, maximum);
    } else if (std::abs(a - b) > maximum) {
        scaleOppositeSides(a, b, maximum);
    } else {
        return false;
    }
    return true;
}

// `signOf` gives -1 for zero, so a position at zero is opposite to a positive one but on the same
// side as a negative one.
bool oppositeSides(double a, double b) {
    return signOf(a) * signOf(b) < 0.0;
}

// A group of pairs of similar thickness, held as running means of thickness and middle. `first`
// and `second` are the positions of the record that opened the cluster; the two-sided search
// leaves them at zero, and `add` does not touch them.
struct Cluster {
    double thickness = 0.0;
    double middle = 0.0;
    double first = 0.0;
    double second = 0.0;
    std::int32_t count = 0;

    void add(double t, double m) {
        // Updates the mean without storing the members: two members averaging 4 joined by a 7 give
        // (2 * 4 + 7) / 3 = 5. Both means need the old count, so it is raised last.
        thickness = (count * thickness + t) / (count + 1);
        middle = (count * middle + m) / (count + 1);
        ++count;
    }
};

// The cluster with most members, the earliest of equal ones.
const Cluster* largest(const std::vector<Cluster>& clusters) {
    const Cluster* best = nullptr;
    for (const Cluster& cluster : clusters) {
        if (best == nullptr || cluster.count > best->count) {
            best = &cluster;
        }
    }
    return best;
}

// Of one member of the pairs (`PairComponentLess`'s component), the mean of the smallest values
// that stay within the tolerance of their running mean; false when fewer than `needed` do.
bool smallestRun(std::vector<std::pair<double, double>> pairs, std::int32_t component, double tolerance,
                 std::int32_t needed, double& mean) {
    if (pairs.empty()) {
        return false;
    }
    sortList(pairs, PairComponentLess(component));
    const auto member = [component](const std::pair<double, double>& pair) {
        return component == PairComponentLess::FirstMember ? pair.first : pair.second;
    };
    mean = member(pairs.front());
    std::int32_t taken = 1;
    // Sorted input lets the run stop at the first value too far from the mean so far. With a
    // tolerance of 0.2, the values 1.0, 1.1, 1.2 and 5.0 move the mean from 1.0 to 1.05 to 1.1,
    // and 5.0 ends the run with three taken.
    for (std::size_t i = 1; i < pairs.size() && std::abs(member(pairs[i]) - mean) < tolerance; ++i) {
        mean = (mean * taken + member(pairs[i])) / (taken + 1);
        ++taken;
    }
    return taken >= needed;
}

// Each member of the pairs is run on its own: the first gives `a`, the second `b`.
bool smallestRuns(const std::vector<std::pair<double, double>>& pairs, double tolerance, std::int32_t needed,
                  double& a, double& b) {
    return smallestRun(pairs, PairComponentLess::FirstMember, tolerance, needed, a) &&
           smallestRun(pairs, SecondMember, tolerance, needed, b);
}

}  // namespace

// Rounds to the nearest count by adding a half and truncating: 10 gives 3 and 2 gives 1. A single
// sample gives 0, so a threshold from here can be met by one member.
std::int32_t quarterOf(std::size_t n) {
    return static_cast<std::int32_t>(static_cast<double>(static_cast<float>(n) * Quarter) + Rounding);
}

// Also 0 for a single sample, which is why `chooseTwoSided` asks for at least one miss before it
// compares with this.
std::int32_t thirdOf(std::size_t n) {
    return static_cast<std::int32_t>(static_cast<double>(n) * Third + Rounding);
}

std::int32_t twoThirdsOf(std::size_t n) {
    return static_cast<std::int32_t>(static_cast<double>(n) * TwoThirds + Rounding);
}

// Never returns zero: zero and anything below `LengthTolerance` count as negative, so products of
// two signs are 1 or -1.
double signOf(double value) {
    return value >= LengthTolerance ? 1.0 : -1.0;
}

// Unlike `clampChosenTwoSided`, a side exactly at the maximum is handled like one above it, a too
// large sum also returns true, and a nearly centred pair is evened out afterwards.
bool clampTwoSided(double& a, double& b, double maximum) {
    bool clamped = true;
    if (a >= maximum && b >= maximum) {
        a = b = maximum * Half;
    } else if (a >= maximum && maximum > b) {
        b >= maximum* Half ? scaleTwoSided(a, b, maximum) : (void)(a = maximum - b);
    } else if (a < maximum && maximum <= b) {
        a >= maximum* Half ? scaleTwoSided(a, b, maximum) : (void)(b = maximum - a);
    } else if (a + b > maximum) {
        scaleTwoSided(a, b, maximum);
    } else {
        clamped = false;
    }
    // Replacing both sides with their mean keeps the sum, so the limit still holds. 2 and 2.001
    // become 2.0005 each, because 0.001 * 1000 is below 4.001. The return value does not report
    // this step.
    if (std::abs(a - b) * CentredRatio - (a + b) <= -LengthTolerance) {
        a = b = (a + b) * Half;
    }
    return clamped;
}

bool clampSigned(double& a, double& b, double maximum) {
    const double sa = signOf(a);
    const double sb = signOf(b);
    // On the same side the thickness is the distance between the two positions, so the pair is
    // shifted towards its middle and returned here; the centring further down applies to opposite
    // sides alone.
    if (sa * sb >= 0.0) {
        if (std::abs(a - b) <= maximum) {
            return false;
        }
        const double e = (std::abs(a) > std::abs(b) ? 1.0 : -1.0) * (std::abs(a - b) - maximum) * Half;
        a = std::abs(std::abs(a) - e) * sa;
        b = (std::abs(b) + e) * sb;
        return true;
    }
    bool clamped = true;
    if (std::abs(a) >= maximum && std::abs(b) >= maximum) {
        a = maximum * Half * sa;
        b = -a;
    } else if (std::abs(a) >= maximum && std::abs(b) < maximum * Half) {
        a = (maximum - std::abs(b)) * sa;
    } else if (std::abs(a) < maximum && std::abs(b) >= maximum && std::abs(a) < maximum * Half) {
        b = (maximum - std::abs(a)) * sb;
    } else if (std::abs(a) + std::abs(b) <= maximum) {
        clamped = false;
    } else {
        a = std::abs(a / (a - b)) * sa * maximum;
        b = std::abs(maximum - std::abs(a)) * sb;
    }
    // For opposite signs `a + b` is the difference of the two distances and `a - b` is the
    // thickness, so this is the same centring test as for unsigned pairs. 2 and -2.001 become
    // 2.0005 and -2.0005.
    if (std::abs(a + b) * CentredRatio - std::abs(a - b) <= -LengthTolerance) {
        a = sa * Half * std::abs(a - b);
        b = std::abs(a) * sb;
    }
    return clamped;
}

void snapSmallPositions(MeasuredPairs& records) {
    for (MeasuredPair& record : records) {
        // A missing side is left as it is, since its field holds no measurement to snap.
        if (record.status != MeasuredPair::FirstMissing && record.status != MeasuredPair::Neither &&
            std::abs(record.first) < LengthTolerance) {
            record.first = 0.0;
        }
        if (record.status != MeasuredPair::SecondMissing && record.status != MeasuredPair::Neither &&
            std::abs(record.second) < LengthTolerance) {
            record.second = 0.0;
        }
    }
}

bool dominantClusterTwoSided(const Zyn::ZynSequence<double>& samples, double tolerance, double& a,
                             double& b) {
    // Pairs lie flat in the sequence, first side at 2i and second at 2i + 1, so a trailing odd
    // value is ignored.
    const std::size_t n = samples.size() / 2;
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = samples[2 * i] + samples[2 * i + 1];
        const double m = (samples[2 * i] - samples[2 * i + 1]) * Half;
        // A pair joins the first cluster whose mean thickness is close enough, and that mean then
        // moves, so the grouping can depend on the order of the samples.
        const auto near = std::ranges::find_if(
            clusters, [&](const Cluster& cluster) { return std::abs(cluster.thickness - t) < tolerance; });
        near == clusters.end() ? clusters.push_back({t, m, 0.0, 0.0, 1}) : near->add(t, m);
    }
    const Cluster* best = largest(clusters);
    if (best == nullptr || best->count < quarterOf(n)) {
        return false;
    }
    // Undoes the split into sum and half difference: the pair 3 and 1 is stored as thickness 4 and
    // middle 1, which gives 4 / 2 + 1 = 3 and 4 - 3 = 1 again.
    a = best->thickness * Half + best->middle;
    b = best->thickness - a;
    return true;
}

bool smallestClustersTwoSided(const Zyn::ZynSequence<double>& samples, double tolerance, double& a,
                              double& b) {
    const std::size_t n = samples.size() / 2;
    std::vector<std::pair<double, double>> pairs;
    for (std::size_t i = 0; i < n; ++i) {
        pairs.emplace_back(samples[2 * i], samples[2 * i + 1]);
    }
    return smallestRuns(pairs, tolerance, quarterOf(n), a, b);
}

bool chooseTwoSided(Zyn::ZynSequence<double>& samples, const ChoiceLimits& limits, double& a, double& b,
                    bool allowMeans, std::int32_t& warnings) {
    const std::size_t n = samples.size() / 2;
    const double maximum = limits.maximum;
    std::int32_t missed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        bool miss = false;
        for (std::size_t k = 2 * i; k <= 2 * i + 1; ++k) {
            if (samples[k] < 0.0) {
                // A negative distance marks a side that met no face. The replacement lies above
                // the maximum so that the clamps treat it as too thick; the caller's samples are
                // overwritten.
                samples[k] = maximum + MissedBeyond;
                miss = true;
            }
        }
        // A pair counts once even when both of its sides missed, because the limit below is a
        // share of the pairs.
        missed += miss ? 1 : 0;
    }
    if (missed >= 1 && missed >= thirdOf(n)) {
        return false;
    }
    ValueCounts firsts;
    ValueCounts seconds;
    for (std::size_t i = 0; i < n; ++i) {
        firsts.add(samples[2 * i]);
        seconds.add(samples[2 * i + 1]);
    }
    // The two sides are counted separately, so the chosen values need not come from the same pair
    // and their sum has to be clamped again.
    if (firsts.mode(quarterOf(n), false, a) && seconds.mode(quarterOf(n), false, b)) {
        bool changed = false;
        warnings += clampChosenTwoSided(a, b, maximum, changed) ? 1 : 0;
        return true;
    }
    std::int32_t changedCount = 0;
    double sumA = 0.0;
    double sumB = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        bool changed = false;
        (void)clampChosenTwoSided(samples[2 * i], samples[2 * i + 1], maximum, changed);
        changedCount += changed ? 1 : 0;
        sumA += samples[2 * i];
        sumB += samples[2 * i + 1];
    }
    // The lower bound of one matters for empty input, where the two-thirds threshold is 0 and the
    // divisions below would be by zero.
    if (changedCount >= 1 && changedCount >= twoThirdsOf(n)) {
        a = sumA / static_cast<double>(n);
        b = sumB / static_cast<double>(n);
        // Unchanged pairs can pull the mean below the limit, so it is stretched back. With a
        // maximum of 6, clamped pairs 3 and 3, 3 and 3, 2 and 1 average about 2.67 and 2.33, which
        // become 3.2 and 2.8.
        scaleTwoSided(a, b, maximum);
        ++warnings;
        return true;
    }
    if (dominantClusterTwoSided(samples, limits.tolerance, a, b) ||
        smallestClustersTwoSided(samples, limits.tolerance, a, b)) {
        return true;
    }
    if (!allowMeans || n == 0) {
        return false;
    }
    a = sumA / static_cast<double>(n);
    b = sumB / static_cast<double>(n);
    return true;
}

namespace {

// The status names the side that is absent, so `SecondMissing` means that the first position was
// measured.
bool hasFirst(const MeasuredPair& record) {
    return record.status == MeasuredPair::Both || record.status == MeasuredPair::SecondMissing;
}

bool hasSecond(const MeasuredPair& record) {
    return record.status == MeasuredPair::Both || record.status == MeasuredPair::FirstMissing;
}

// The modes of the signed positions; each table walks up from a smallest key on the normal's side,
// else down.
bool signedModes(const MeasuredPairs& records, double& a, double& b) {
    ValueCounts firsts;
    ValueCounts seconds;
    for (const MeasuredPair& record : records) {
        if (hasFirst(record)) {
            firsts.add(record.first);
        }
        if (hasSecond(record)) {
            seconds.add(record.second);
        }
    }
    const std::int32_t needed = quarterOf(records.size());
    const auto modeOf = [&](const ValueCounts& counts, double& out) {
        // The emptiness test must come before `smallest`. The direction settles equal counts: when
        // a side's values share one sign, the position nearest zero wins, so of -3 and -1 met
        // equally often, -1 is taken.
        return !counts.empty() && counts.mode(needed, counts.smallest() < LengthTolerance, out);
    };
    return modeOf(firsts, a) && modeOf(seconds, b);
}

// Sums of the clamped positions over the measured records, and how many sides had to change.
struct SignedSums {
    double first = 0.0;
    double second = 0.0;
    std::int32_t firstCount = 0;
    std::int32_t secondCount = 0;
    std::int32_t firstChanged = 0;
    std::int32_t secondChanged = 0;

    void addBoth(const MeasuredPair& record) {
        first += record.first;
        second += record.second;
        ++firstCount;
        ++secondCount;
    }
};

// A lone position has no partner to give a thickness, so its own distance from zero is held to the
// maximum.
void clampSingleSide(double& value, double maximum, std::int32_t& changed) {
    if (std::abs(value) >= maximum) {
        value = signOf(value) * maximum;
        ++changed;
    }
}

SignedSums clampEveryRecord(MeasuredPairs& records, double maximum) {
    SignedSums sums;
    for (MeasuredPair& record : records) {
        if (record.status == MeasuredPair::SecondMissing) {
            clampSingleSide(record.first, maximum, sums.firstChanged);
            sums.first += record.first;
            ++sums.firstCount;
        } else if (record.status == MeasuredPair::FirstMissing) {
            clampSingleSide(record.second, maximum, sums.secondChanged);
            sums.second += record.second;
            ++sums.secondCount;
        } else if (record.status == MeasuredPair::Both) {
            bool changed = false;
            bool counted = true;
            if (oppositeSides(record.first, record.second)) {
                changed = clampOppositeSides(record.first, record.second, maximum);
            } else if (std::abs(record.first - record.second) > maximum) {
                shiftSameSide(record.first, record.second, maximum);
                changed = true;
            } else {
                counted = false;
            }
            // A complete record raises both counters, so they differ only through records with one
            // side missing.
            sums.firstChanged += changed ? 1 : 0;
            sums.secondChanged += changed ? 1 : 0;
            if (counted) {
                sums.addBoth(record);
            }
        }
    }
    return sums;
}

}  // namespace

bool dominantClusterSigned(const MeasuredPairs& records, double tolerance, double& a, double& b) {
    std::vector<Cluster> opened;
    for (const MeasuredPair& record : records) {
        if (record.status == MeasuredPair::Both) {
            opened.push_back({std::abs(record.first - record.second), (record.first + record.second) * Half,
                              record.first, record.second, 1});
        }
    }
    // Sorting by thickness means a record needs comparing only with the last merged cluster, and
    // the grouping does not hinge on the order in which thicknesses were measured.
    sortList(opened, SmallestFirst<&Cluster::thickness>{});
    std::vector<Cluster> merged;
    for (const Cluster& cluster : opened) {
        if (!merged.empty() && std::abs(merged.back().thickness - cluster.thickness) < tolerance) {
            // The merged cluster keeps the positions of its thinnest record, and later just their
            // signs are read.
            merged.back().add(cluster.thickness, cluster.middle);
        } else {
            merged.push_back(cluster);
        }
    }
    const Cluster* best = largest(merged);
    // The threshold is a quarter of all records, including incomplete ones that cannot join a
    // cluster, so many missing sides make this harder to pass.
    if (best == nullptr || best->count < quarterOf(records.size())) {
        return false;
    }
    a = (2.0 * best->middle + best->thickness) * signOf(best->first) * Half;
    b = (best->thickness - std::abs(a)) * signOf(best->second);
    return true;
}

bool smallestClustersSigned(const MeasuredPairs& records, double tolerance, double& a, double& b) {
    std::vector<std::pair<double, double>> pairs;
    for (const MeasuredPair& record : records) {
        if (record.status == MeasuredPair::Both) {
            pairs.emplace_back(record.first, record.second);
        }
    }
    return smallestRuns(pairs, tolerance, quarterOf(records.size()), a, b);
}

bool chooseSigned(MeasuredPairs& records, const ChoiceLimits& limits, double& a, double& b, bool allowMeans,
                  std::int32_t& warnings) {
    const double maximum = limits.maximum;
    // The modes are taken from the records as measured, before any clamping, so the chosen pair
    // may exceed the maximum and is clamped here with a warning.
    if (signedModes(records, a, b)) {
        if (oppositeSides(a, b)) {
            warnings += clampOppositeSides(a, b, maximum) ? 1 : 0;
        } else if (std::abs(a - b) > maximum) {
            shiftSameSide(a, b, maximum);
            ++warnings;
        }
        return true;
    }
    const SignedSums sums = clampEveryRecord(records, maximum);
    const std::int32_t decisive = twoThirdsOf(records.size());
    // One side reaching two thirds is enough. The test for at least one change keeps an empty
    // list, whose threshold is 0, from dividing by zero.
    if ((sums.firstChanged >= 1 && sums.firstChanged >= decisive) ||
        (sums.secondChanged >= 1 && sums.secondChanged >= decisive)) {
        const auto n = static_cast<double>(records.size());
        a = sums.first / n;
        b = sums.second / n;
        if (oppositeSides(a, b)) {
            // The sign of `b` is saved before the pair is rebuilt to fill the whole maximum: means
            // of 2 and -1 with a maximum of 6 become 4 and -2.
            const double sb = signOf(b);
            a = signOf(a) * maximum * std::abs(a / (a - b));
            b = (maximum - std::abs(a)) * sb;
        } else {
            shiftSameSide(a, b, maximum);
        }
        ++warnings;
        return true;
    }
    if (dominantClusterSigned(records, limits.tolerance, a, b) ||
        smallestClustersSigned(records, limits.tolerance, a, b)) {
        return true;
    }
    // A mean over no measured value is no thickness.
    if (!allowMeans || sums.firstCount == 0 || sums.secondCount == 0) {
        return false;
    }
    // Each side is divided by its own count, since a record with one side missing adds to one sum
    // alone.
    a = sums.first / sums.firstCount;
    b = sums.second / sums.secondCount;
    return true;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
