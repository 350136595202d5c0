// The soak as a program: `soak [ACTIONS] [SEED] [TOOL]` runs that many random actions (2,000 unless
// told) from the seed (a fresh one unless told, printed before the run starts), of every tool or of
// the one named, and exits 1 on the first check that does not hold, after printing what failed and
// the actions that led there.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "tests/soak/soak.h"

namespace {

constexpr std::size_t DefaultActions = 2000;

bool parse(const char* text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

bool isRegistered(const std::string& name) {
    const auto& tools = soak::registeredTools();
    return std::any_of(tools.begin(), tools.end(), [&](const soak::Tool& tool) { return tool.name == name; });
}

int usage() {
    std::fprintf(stderr, "usage: soak [ACTIONS] [SEED] [TOOL]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    soak::Settings settings;
    settings.actions = DefaultActions;
    settings.seed = std::random_device{}();
    settings.log = stdout;
    unsigned long long value = 0;
    if (argc > 1 && !parse(argv[1], value)) {
        return usage();
    }
    if (argc > 1) {
        settings.actions = static_cast<std::size_t>(value);
    }
    if (argc > 2 && !parse(argv[2], value)) {
        return usage();
    }
    if (argc > 2) {
        settings.seed = value;
    }
    if (argc > 3) {
        settings.onlyTool = argv[3];
        if (!isRegistered(settings.onlyTool)) {
            std::fprintf(stderr, "soak: no tool is named '%s'\n", argv[3]);
            return 2;
        }
    }
    if (argc > 4) {
        return usage();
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
