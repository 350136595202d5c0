/*
 * Checks a discrete Fourier transform and its inverse against signals whose spectra can be worked
 * out by hand, and against each other. The forward call turns sample times and values into
 * frequencies with real and imaginary parts, and the inverse turns those three back into times and
 * values. The vector calls return a result that tests false when the input is refused. The array
 * calls return a flag instead and fill handles passed in by the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/api/numerics/ffthelper.h"
#include "tests/geometry/required.h"
#include "tests/support/cosinesample.h"

namespace host {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

TEST(FFTHelper, ACosineHasOneLine) {
    // 16 samples a second for one second of cos(2 pi 3 t): one line at 3 Hz of height N / 2.
    std::vector<double> t;
    std::vector<double> x;
    for (int j = 0; j < 16; ++j) {
        t.push_back(j / 16.0);
        x.push_back(std::cos(TwoPi * 3 * t.back()));
    }
    const auto s = required(FFTHelper::forward(t, x));
    // The samples are real, so the 16 / 2 + 1 = 9 lines from 0 to 8 Hz hold the whole spectrum;
    // the mirrored half is not returned.
    ASSERT_EQ(s.frequencies.size(), 9U);
    EXPECT_DOUBLE_EQ(s.frequencies[1], 1.0);
    EXPECT_DOUBLE_EQ(s.frequencies.back(), 8.0);
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_NEAR(s.real[k], k == 3 ? 8.0 : 0.0, 1e-9) << k;
        EXPECT_NEAR(s.imaginary[k], 0.0, 1e-9) << k;
    }
}

TEST(FFTHelper, TheInverseGivesTheSamplesBack) {
    std::vector<double> t;
    std::vector<double> x;
    for (int j = 0; j < 32; ++j) {
        t.push_back(0.5 * j);
        // Neither 0.3 nor 1.1 radians a sample is a multiple of 2 pi / 32, so the signal spreads
        // over many lines and the round trip depends on all of them.
        x.push_back(1.5 + std::sin(0.3 * j) + 0.2 * std::cos(1.1 * j));
    }
    const auto s = required(FFTHelper::forward(t, x));
    const auto back = required(FFTHelper::inverse(s.frequencies, s.real, s.imaginary));
    ASSERT_EQ(back.values.size(), x.size());
    for (std::size_t j = 0; j < x.size(); ++j) {
        EXPECT_NEAR(back.values[j], x[j], 1e-9) << j;
        // The inverse never sees t: it rebuilds the times from the frequency step, 1 / (32 * 0.5)
        // = 0.0625 Hz, which gives back 0.5 s.
        EXPECT_NEAR(back.times[j], t[j], 1e-9) << j;
    }
}

TEST(FFTHelper, UnevenFrequenciesAreResampledFromZero) {
    // Given at 1, 2 and 4 Hz: the grid runs 0, 1, 2, 3, 4 (step 1), so N = 8 and dt = 1/8 s.
    const std::vector<double> f{1, 2, 4};
    const std::vector<double> re{2, 2, 2};
    const std::vector<double> im{0, 0, 0};
    const auto s = required(FFTHelper::inverse(f, re, im));
    ASSERT_EQ(s.times.size(), 8U);
    EXPECT_DOUBLE_EQ(s.times[1], 0.125);
    // A flat spectrum of 2 is a pulse of height 2 at t = 0.
    EXPECT_NEAR(s.values[0], 2.0, 1e-12);
    // The pulse cancels to zero here only if the grid points that were not given, 0 and 3 Hz, also
    // hold 2.
    for (std::size_t j = 1; j < 8; ++j) {
        EXPECT_NEAR(s.values[j], 0.0, 1e-12) << j;
    }
}

TEST(FFTHelper, RefusesWhatItCannotTransform) {
    const std::vector<double> one{1.0};
    const std::vector<double> two{0.0, 1.0};
    const std::vector<double> three{0.0, 1.0, 2.0};
    const std::vector<double> backwards{1.0, 0.0};
    const std::vector<double> notFinite{0.0, std::nan("")};
    const std::vector<double> tinyStep{0.0, 1e-12, 1.0};
    EXPECT_FALSE(FFTHelper::forward(one, one));
    EXPECT_FALSE(FFTHelper::forward(two, three));
    EXPECT_FALSE(FFTHelper::forward(backwards, two));
    EXPECT_FALSE(FFTHelper::forward(two, notFinite));
    // An even grid with the step 1e-12 would need about 1e12 points to span 0 to 1.
    EXPECT_FALSE(FFTHelper::forward(tinyStep, three));
    EXPECT_FALSE(FFTHelper::inverse(two, two, three));
    EXPECT_FALSE(FFTHelper::inverse(std::vector<double>{-1.0, 1.0}, two, two));
}

TEST(FFTHelper, ArrayHandlesCarryTheResults) {
    testsupport::CosineSample s;
    ASSERT_TRUE(FFTHelper::forwardFFT1(s.times, s.values, s.f, s.re, s.im));
    ASSERT_EQ(s.f.size(), 3U);
    EXPECT_DOUBLE_EQ(s.f[1], 0.25);
    EXPECT_NEAR(s.re[1], 2.0, 1e-12);
    ASSERT_TRUE(FFTHelper::inverseFFT(s.f, s.re, s.im, s.backTimes, s.backValues));
    ASSERT_EQ(s.backValues.size(), 4U);
    for (std::uint64_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(s.backValues[j], s.x[j], 1e-12);
    }
    // A refused transform leaves the outputs as they were.
    const FFTHelper::Array short1(s.t.data(), 1, nullptr, s.type);
    EXPECT_FALSE(FFTHelper::inverseFFT(short1, short1, short1, s.backTimes, s.backValues));
    // The 4 is left from the successful inverse above, so a refusal that cleared the output would
    // show.
    EXPECT_EQ(s.backValues.size(), 4U);
}

}  // namespace
}  // namespace host
