// Speed of the variant marshalling: panel numbers put into and taken out of an any, against the
// same numbers copied through a plain vector.

#include <cstdint>
#include <vector>

#include "benchmarks/support/figure.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/units/unitcodes.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr int ValueCount = 1'000'000;
// Each value is written to and read from a tagged byte stream with its type checked.
constexpr double TargetRatio = 20.0;

// One round: every value into a reused any and straight out again. Checks that what came out is
// what went in.
void roundTrip(bool& intact) {
    Zyn::ZynAny_22_3 any;
    modeling::SettedFloatValue out;
    double sum = 0.0;
    for (int i = 0; i < ValueCount; ++i) {
        any <<= modeling::SettedFloatValue(static_cast<double>(i), host::UnitCode::Force, 1, 0);
        if (!(any >>= out)) {
            intact = false;
        }
        sum += out.value;
    }
    const double expected = static_cast<double>(ValueCount - 1) * ValueCount / 2.0;
    intact = intact && sum == expected;
}

// The same values into a plain vector and out again.
void throughVector(std::vector<modeling::SettedFloatValue>& values, bool& intact) {
    values.clear();
    for (int i = 0; i < ValueCount; ++i) {
        values.emplace_back(static_cast<double>(i), host::UnitCode::Force, 1, 0);
    }
    double sum = 0.0;
    for (const auto& value : values) {
        sum += value.value;
    }
    const double expected = static_cast<double>(ValueCount - 1) * ValueCount / 2.0;
    intact = intact && sum == expected;
}

}  // namespace

int main() {
    bool intact = true;
    std::vector<modeling::SettedFloatValue> values;
    values.reserve(ValueCount);
    const double ratio =
        figures::againstBaseline([&] { roundTrip(intact); }, [&] { throughVector(values, intact); });
    const bool met = figures::report("1M SettedFloatValue into and out of a ZynAny_22_3 / a plain vector",
                                     ratio, TargetRatio, "x");
    return met && intact ? 0 : 1;
}
