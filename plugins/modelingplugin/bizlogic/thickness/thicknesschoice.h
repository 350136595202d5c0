#pragma once
// How many measured pairs become one thickness and offset, and how a pair is held to the largest
// thickness an assignment allows. Two families, one per way of measuring: two-sided pairs (a, b)
// are distances to the solid's boundary on the two sides of a sheet (thickness a + b, offset
// (a - b) / 2); signed pairs are positions of two faces along the sheet's normal (thickness
// |a - b|, offset (a + b) / 2). The choosers look for the value most samples agree on, then for
// a cluster of them, and count every pair they had to clamp in `warnings`. Pure functions.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "host/api/geometry/thicknessqueries.h"

namespace drovek::vorla::plugin::modeling::thickness {

using host::MeasuredPair;
using MeasuredPairs = Zyn::ZynSequence<MeasuredPair>;

// Lengths closer than this are equal.
inline constexpr double LengthTolerance = 6e-7;
// Measured values closer than this are one value.
inline constexpr double SameValue = 5e-8;

// What a choice is held to: the largest thickness and the tolerance of its clusters.
struct ChoiceLimits {
    double maximum = 0.0;
    double tolerance = 0.0;
};

// Samples needed for a mode (a quarter), misses that spoil a sample (a third), clamps that decide
// it (two thirds), of n samples.
std::int32_t quarterOf(std::size_t n);
std::int32_t thirdOf(std::size_t n);
std::int32_t twoThirdsOf(std::size_t n);

// The sign a signed position counts with: 1 from the length tolerance up, else -1.
double signOf(double value);

// True when the pair had to change to keep within `maximum`.
bool clampTwoSided(double& a, double& b, double maximum);
bool clampSigned(double& a, double& b, double maximum);
// Positions within the length tolerance of the sheet are on it.
void snapSmallPositions(MeasuredPairs& records);

// `samples` holds two values per sample; both choosers may rewrite what they are given.
bool chooseTwoSided(Zyn::ZynSequence<double>& samples, const ChoiceLimits& limits, double& a, double& b,
                    bool allowMeans, std::int32_t& warnings);
bool chooseSigned(MeasuredPairs& records, const ChoiceLimits& limits, double& a, double& b, bool allowMeans,
                  std::int32_t& warnings);

bool dominantClusterTwoSided(const Zyn::ZynSequence<double>& samples, double tolerance, double& a, double& b);
bool smallestClustersTwoSided(const Zyn::ZynSequence<double>& samples, double tolerance, double& a,
                              double& b);
bool dominantClusterSigned(const MeasuredPairs& records, double tolerance, double& a, double& b);
bool smallestClustersSigned(const MeasuredPairs& records, double tolerance, double& a, double& b);

}  // namespace drovek::vorla::plugin::modeling::thickness
