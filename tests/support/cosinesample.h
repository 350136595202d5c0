#pragma once
// One period of a cosine at four times, as the array handles of the host's Fourier transform take
// it, with the handles a forward transform and its inverse fill.

#include <vector>

#include "host/api/numerics/ffthelper.h"

namespace testsupport {

struct CosineSample {
    using Array = host::FFTHelper::Array;

    CosineSample() = default;
    CosineSample(const CosineSample&) = delete;
    CosineSample& operator=(const CosineSample&) = delete;

    std::vector<double> t{0, 1, 2, 3};
    std::vector<double> x{1, 0, -1, 0};
    Zyn::ZynTypeCode_22_3 type = Zyn::DynamicArray::basicTypeCodeOf<double>();
    const Array times{t.data(), t.size(), nullptr, type};
    const Array values{x.data(), x.size(), nullptr, type};
    // The spectrum: frequencies, real and imaginary parts.
    Array f;
    Array re;
    Array im;
    // What the inverse gives back.
    Array backTimes;
    Array backValues;
};

}  // namespace testsupport
