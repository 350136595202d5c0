/*
 * Reports the broken property on stderr and aborts, so the fuzzer records the input.
 */
#include "tests/fuzz/fuzzcheck.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: does not hold: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzzing
