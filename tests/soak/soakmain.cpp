// The soak as a program: `soak [ACTIONS] [SEED]` runs that many random actions (2,000 unless told)
// from the seed (a fresh one unless told, printed before the run starts) and exits 1 on the first
// check that does not hold, after printing what failed and the actions that led there.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "tests/soak/soak.h"

namespace {

constexpr std::size_t defaultActions = 2000;

bool parse(const char* text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    soak::Settings settings;
    settings.actions = defaultActions;
    settings.seed = std::random_device{}();
    settings.log = stdout;
    unsigned long long value = 0;
    if (argc > 1 && !parse(argv[1], value)) {
        std::fprintf(stderr, "usage: soak [ACTIONS] [SEED]\n");
        return 2;
    }
    if (argc > 1) {
        settings.actions = static_cast<std::size_t>(value);
    }
    if (argc > 2 && !parse(argv[2], value)) {
        std::fprintf(stderr, "usage: soak [ACTIONS] [SEED]\n");
        return 2;
    }
    if (argc > 2) {
        settings.seed = value;
    }
    std::printf("soak: %zu actions from seed %llu\n", settings.actions,
                static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);
    try {
        const soak::Report report = soak::run(settings);
        soak::printSummary(report, stdout);
        if (!report.passed) {
            std::fputs(report.failure.c_str(), stdout);
            return 1;
        }
    } catch (const std::exception& error) {
        std::printf("soak: seed %llu stopped by an exception: %s\n",
                    static_cast<unsigned long long>(settings.seed), error.what());
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
