#pragma once
// The frequencies a modal frequency method places over the natural frequencies of a model, as the
// settings panel shows them: ascending, each once.

#include <cstdint>
#include <optional>
#include <vector>

namespace drovek::vorla::plugin::modeling::frequencycomputations {

using Frequencies = std::vector<double>;

// The most frequencies a method places per interval, per mode or, for an increment method, in all.
// A count beyond it would make a list of that many frequencies; the methods refuse it, and the
// computations place nothing for it.
inline constexpr std::uint64_t MaxFrequencyCount = 10'000;

// Each natural frequency times each fraction.
Frequencies modalFraction(const std::vector<double>& fractions, const Frequencies& natural);

// `count` frequencies about each natural frequency f, from (1 - spread) f on, in equal steps that
// stop one step short of (1 + spread) f; nothing for a count beyond the bound.
std::optional<Frequencies> modalSpread(std::uint64_t count, double spread, const Frequencies& natural);

// `count` frequencies in each interval between neighbouring natural frequencies, from its lower
// end on, and as many between the lower bound and the first natural frequency when the bound lies
// below it. Nothing when there are no natural frequencies, the count passes the bound or the bounds
// miss them: the lower bound above the upper, above the last natural frequency, or the upper below
// the first.
std::optional<Frequencies> modalIncrement(double lower, double upper, std::uint64_t count,
                                          const Frequencies& natural);

}  // namespace drovek::vorla::plugin::modeling::frequencycomputations
