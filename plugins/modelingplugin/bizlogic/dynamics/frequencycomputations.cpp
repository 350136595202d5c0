/*
 * Collects the frequencies of a modal method in a set of doubles, which sorts them and drops exact
 * repeats, and copies the set into a vector at the end.
 */
#include "plugins/modelingplugin/bizlogic/dynamics/frequencycomputations.h"

#include <set>

namespace drovek::vorla::plugin::modeling::frequencycomputations {
namespace {

Frequencies ascending(const std::set<double>& found) {
    return {found.begin(), found.end()};
}

// `count` points from `from` on towards `to`, the last one step short of it.
void addSteps(std::set<double>& found, double from, double to, std::uint64_t count) {
    // The start point comes out exactly because k begins at 0: from 10 to 20 with a count of 4
    // gives 10, 12.5, 15 and 17.5. A count of 0 never enters the loop, so nothing is divided by
    // zero.
    const auto steps = static_cast<double>(count);
    for (std::uint64_t k = 0; k < count; ++k) {
        found.insert(from + (to - from) * static_cast<double>(k) / steps);
    }
}

}  // namespace

Frequencies modalFraction(const std::vector<double>& fractions, const Frequencies& natural) {
    std::set<double> found;
    for (const double fraction : fractions) {
        for (const double frequency : natural) {
            found.insert(fraction * frequency);
        }
    }
    return ascending(found);
}

std::optional<Frequencies> modalSpread(std::uint64_t count, double spread, const Frequencies& natural) {
    if (count > MaxFrequencyCount) {
        return std::nullopt;
    }
    std::set<double> found;
    for (const double frequency : natural) {
        addSteps(found, (1.0 - spread) * frequency, (1.0 + spread) * frequency, count);
    }
    return ascending(found);
}

std::optional<Frequencies> modalIncrement(double lower, double upper, std::uint64_t count,
                                          const Frequencies& natural) {
    // The test for an empty list has to stand before back() and front(), which need an element.
    if (count > MaxFrequencyCount || natural.empty() || lower > upper || lower > natural.back() ||
        natural.front() > upper) {
        return std::nullopt;
    }
    std::set<double> found;
    // Lower bound 5 over natural frequencies 10 and 20 with a count of 2 adds 5 and 7.5 here, and
    // the loop below adds 10 and 15.
    if (natural.front() > lower) {
        addSteps(found, lower, natural.front(), count);
    }
    for (std::size_t i = 0; i + 1 < natural.size(); ++i) {
        addSteps(found, natural[i], natural[i + 1], count);
    }
    return ascending(found);
}

}  // namespace drovek::vorla::plugin::modeling::frequencycomputations
