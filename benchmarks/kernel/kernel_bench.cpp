// Cost of reading a shared sequence: a constant read of a sequence that another holder shares must
// copy nothing, neither the block nor a single element.

#include <cstddef>

#include "benchmarks/support/figure.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynblocks.h"

namespace {

constexpr std::size_t ElementCount = 1'000'000;
constexpr double AllowedCopies = 0.0;

// A number that counts how often it is copied.
struct CountedValue {
    static inline std::size_t copies = 0;
    double value = 0.0;
    CountedValue() = default;
    explicit CountedValue(double v) : value(v) {}
    CountedValue(const CountedValue& other) : value(other.value) { ++copies; }
    CountedValue& operator=(const CountedValue& other) = default;
    ~CountedValue() = default;
};

double sumThroughConstantHandle(const Zyn::ZynSequence<CountedValue>& values) {
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i].value;
    }
    for (const auto& element : values) {
        sum += element.value;
    }
    return sum;
}

}  // namespace

int main() {
    Zyn::ZynSequence<CountedValue> original(ElementCount, CountedValue(1.0));
    // A second holder, so that the block is shared while it is read.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Zyn::ZynSequence<CountedValue> shared(original);

    CountedValue::copies = 0;
    const auto blocksBefore = Zyn::Sequence::seqBlocksHandedOut();
    const double sum = sumThroughConstantHandle(shared);
    const std::size_t copies = CountedValue::copies + (Zyn::Sequence::seqBlocksHandedOut() - blocksBefore);

    const bool intact = sum == 2.0 * static_cast<double>(ElementCount) && shared.sharesBlockWith(original);
    const bool met = figures::report("constant read of a shared 1M-element sequence (copies)",
                                     static_cast<double>(copies), AllowedCopies, "");
    return met && intact ? 0 : 1;
}
