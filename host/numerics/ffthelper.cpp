// The transforms themselves are Eigen's; this file resamples, extends and hands out arrays.

#include "host/api/numerics/ffthelper.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>

namespace host {

namespace {

// No grid beyond this many points: a few distant points with one tiny step between two of them
// would otherwise ask for an enormous transform.
constexpr std::size_t LargestGrid = std::size_t{1} << 24U;
// Steps that differ by less than this share one grid point.
constexpr double StepTolerance = 1e-9;

// The other helpers lean on these checks: two points at least make a smallest step exist, and
// strictly rising abscissae keep that step above zero, so dividing by a step or by the gap between
// neighbours is defined. Equal neighbours such as 1, 1 are refused.
bool usable(std::span<const double> abscissae, std::initializer_list<std::span<const double>> ordinates) {
    if (abscissae.size() < 2) {
        return false;
    }
    for (const auto& o : ordinates) {
        // Sizes are compared first, as the later interpolation indexes the ordinates by positions
        // found in the abscissae.
        if (o.size() != abscissae.size() ||
            !std::all_of(o.begin(), o.end(), [](double v) { return std::isfinite(v); })) {
            return false;
        }
    }
    for (std::size_t i = 0; i < abscissae.size(); ++i) {
        if (!std::isfinite(abscissae[i]) || (i > 0 && !(abscissae[i] > abscissae[i - 1]))) {
            return false;
        }
    }
    return true;
}

// Reads the first two points unasked, so it may run only after `usable` has passed. For 0, 1, 1.5,
// 3 the result is 0.5.
double smallestStep(std::span<const double> x) {
    double step = x[1] - x[0];
    for (std::size_t i = 2; i < x.size(); ++i) {
        step = std::min(step, x[i] - x[i - 1]);
    }
    return step;
}

// Points of the grid from `start` to the last abscissa at `step`, or 0 when too many.
std::size_t gridPoints(std::span<const double> x, double start, double step) {
    const double span = (x.back() - start) / step;
    // Written as a negated comparison so that an infinite or NaN quotient is refused too, before
    // the cast to an integer.
    if (!(span < static_cast<double>(LargestGrid))) {
        return 0;
    }
    // A span of 0.3 at step 0.1 divides to just under 3; the tolerance lifts it back over 3, so
    // the grid keeps its fourth point.
    return static_cast<std::size_t>(std::floor(span + StepTolerance)) + 1;
}

// Straight lines between the given points, the end values held beyond them.
double interpolate(std::span<const double> x, std::span<const double> y, double at) {
    if (at <= x.front()) {
        return y.front();
    }
    if (at >= x.back()) {
        return y.back();
    }
    // The early returns leave `at` strictly inside the range, so `upper` has a neighbour on both
    // sides. With x = 0, 1, 3, y = 0, 10, 30 and `at` = 2, `upper` is 2, t is 0.5 and the result
    // 20.
    const auto upper = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), at) - x.begin());
    const double t = (at - x[upper - 1]) / (x[upper] - x[upper - 1]);
    return y[upper - 1] + t * (y[upper] - y[upper - 1]);
}

FFTHelper::Array ownedArray(const std::vector<double>& values) {
    return FFTHelper::Array::copyOf(values.data(), values.size());
}

// Borrows the array's memory, so the span must not outlive the array.
std::span<const double> view(const FFTHelper::Array& a) {
    return {a.data(), static_cast<std::size_t>(a.size())};
}

}  // namespace

// Uneven times are first resampled at their smallest step: times 0, 1, 3 give dt = 1 and n = 4,
// with the value at 2 interpolated.
std::optional<Spectrum> FFTHelper::forward(std::span<const double> times, std::span<const double> values) {
    if (!usable(times, {values})) {
        return std::nullopt;
    }
    const double dt = smallestStep(times);
    const std::size_t n = gridPoints(times, times.front(), dt);
    if (n < 2) {
        return std::nullopt;
    }
    std::vector<double> samples(n);
    for (std::size_t j = 0; j < n; ++j) {
        // Multiplying j by the step, rather than adding the step up, keeps rounding from building
        // up along the grid.
        samples[j] = interpolate(times, values, times.front() + static_cast<double>(j) * dt);
    }
    Eigen::FFT<double> fft;
    std::vector<std::complex<double>> full;
    fft.fwd(full, samples);
    Spectrum out;
    // The spectrum of real samples mirrors itself, so the bins up to n / 2 say everything. For n =
    // 4 and dt = 1 they stand at 0, 0.25 and 0.5.
    const std::size_t k = n / 2 + 1;
    for (std::size_t i = 0; i < k; ++i) {
        out.frequencies.push_back(static_cast<double>(i) / (static_cast<double>(n) * dt));
        out.real.push_back(full[i].real());
        out.imaginary.push_back(full[i].imag());
    }
    return out;
}

std::optional<Signal> FFTHelper::inverse(std::span<const double> frequencies, std::span<const double> real,
                                         std::span<const double> imaginary) {
    // The grid below starts at zero, which a negative first frequency would fall outside of. A
    // first frequency above zero is accepted, its value being held down to zero.
    if (!usable(frequencies, {real, imaginary}) || frequencies.front() < 0.0) {
        return std::nullopt;
    }
    const double df = smallestStep(frequencies);
    const std::size_t k = gridPoints(frequencies, 0.0, df);
    // Also catches the 0 of a grid too large, which would wrap around in the unsigned k - 1 below.
    if (k < 2) {
        return std::nullopt;
    }
    // Frequencies 0.5 and 1 give df = 0.5, k = 3 and n = 4, hence times 0, 0.5, 1 and 1.5. The
    // number of samples is even for every k.
    const std::size_t n = 2 * (k - 1);
    std::vector<std::complex<double>> full(n);
    for (std::size_t i = 0; i < k; ++i) {
        const double f = static_cast<double>(i) * df;
        full[i] = {interpolate(frequencies, real, f), interpolate(frequencies, imaginary, f)};
    }
    // A real signal: the mean and the highest frequency carry no imaginary part.
    full[0] = full[0].real();
    full[k - 1] = full[k - 1].real();
    // Fills the upper half with conjugates, which is what makes the result real. For k = 3 and n =
    // 4 only bin 1 is mirrored, into bin 3; bins 0 and k - 1 are their own mirrors.
    for (std::size_t i = 1; i + 1 < k; ++i) {
        full[n - i] = std::conj(full[i]);
    }
    Eigen::FFT<double> fft;
    std::vector<std::complex<double>> samples;
    fft.inv(samples, full);
    Signal out;
    for (std::size_t j = 0; j < n; ++j) {
        out.times.push_back(static_cast<double>(j) / (static_cast<double>(n) * df));
        out.values.push_back(samples[j].real());
    }
    return out;
}

// The outputs are assigned only once the whole spectrum is computed, so a failure leaves them as
// they were.
bool FFTHelper::forwardFFT1(const Array& times, const Array& values, Array& frequencies, Array& real,
                            Array& imaginary) {
    const auto spectrum = forward(view(times), view(values));
    if (!spectrum) {
        return false;
    }
    frequencies = ownedArray(spectrum->frequencies);
    real = ownedArray(spectrum->real);
    imaginary = ownedArray(spectrum->imaginary);
    return true;
}

// As with the forward call, `times` and `values` keep their contents when false is returned.
bool FFTHelper::inverseFFT(const Array& frequencies, const Array& real, const Array& imaginary, Array& times,
                           Array& values) {
    const auto signal = inverse(view(frequencies), view(real), view(imaginary));
    if (!signal) {
        return false;
    }
    times = ownedArray(signal->times);
    values = ownedArray(signal->values);
    return true;
}

}  // namespace host
