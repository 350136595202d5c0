#pragma once
// Fourier transforms between a sampled signal and its one-sided spectrum, for dynamic loads given
// over time or over frequency. Samples need not be evenly spaced: they are first resampled, by
// straight lines between the given points, onto an even grid whose step is the smallest step given.
//
// Forward: times t and values x (N' points) -> frequencies f_k = k / (N dt), k = 0 .. N/2, and the
// real and imaginary parts of X_k = sum_j x_j exp(-2 pi i j k / N), where N is the number of grid
// samples. Inverse: frequencies from 0 on a grid of K points with step df, and the spectrum there,
// extended to N = 2 (K - 1) points as the spectrum of a real signal (X_{N-k} = conj X_k) ->
// times t_j = j / (N df) and x_j = (1 / N) sum_k X_k exp(2 pi i j k / N). The inverse of a forward
// transform of an even number of samples gives the samples back.
//
// Both answer false, and leave the outputs alone, for fewer than 2 points, arrays of unequal
// lengths, values that are not finite, abscissae that do not increase, or a grid that would be
// unreasonably large.

#include <optional>
#include <span>
#include <vector>

#include "framework/bindings/dynamicarray.h"

namespace host {

struct Spectrum {
    std::vector<double> frequencies;
    std::vector<double> real;
    std::vector<double> imaginary;
};

struct Signal {
    std::vector<double> times;
    std::vector<double> values;
};

class FFTHelper {
  public:
    using Array = Zyn::DynamicArray::ArrayPtr1<double>;

    static bool forwardFFT1(const Array& times, const Array& values, Array& frequencies, Array& real,
                            Array& imaginary);
    static bool inverseFFT(const Array& frequencies, const Array& real, const Array& imaginary, Array& times,
                           Array& values);

    static std::optional<Spectrum> forward(std::span<const double> times, std::span<const double> values);
    static std::optional<Signal> inverse(std::span<const double> frequencies, std::span<const double> real,
                                         std::span<const double> imaginary);
};

}  // namespace host
