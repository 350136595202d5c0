// How long the host waits for the plug-in to come alive: opening the built library with the
// framework's loader, starting it and having its factory build the registry service.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"

namespace {

constexpr const char* registryServiceName = "drovek.vorla.plugin.modeling.BizLogic";
constexpr int rounds = 41;
constexpr double targetMilliseconds = 5.0;

// One load, start and registry construction, in milliseconds; negative when something failed.
double loadStartAndBuild(const std::string& path) {
    const auto begin = std::chrono::steady_clock::now();
    Zyn::Framework::ZynComponentLibrary library;
    if (!library.load(path)) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), library.error().c_str());
        return -1.0;
    }
    const auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    if (library.init(publisher) != 0) {
        return -1.0;
    }
    Zyn::ZynResult_22_3 result;
    Zyn::ZynIService registry = publisher->getService(registryServiceName, "", result);
    const auto end = std::chrono::steady_clock::now();
    const bool built = !registry.isNull();
    registry.release();
    library.unload();
    return built ? std::chrono::duration<double, std::milli>(end - begin).count() : -1.0;
}

}  // namespace

int main() {
    const char* path = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    const std::string library = path != nullptr ? path : MODELING_BIZLOGIC_PATH;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const double milliseconds = loadStartAndBuild(library);
        if (milliseconds < 0.0) {
            return 1;
        }
        times.push_back(milliseconds);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    const double median = times[rounds / 2];
    const bool ok = median < targetMilliseconds;
    std::printf("%-44s %10.4f %s  %10.4f %s  %s\n", "library load, init and registry (median)", median, "ms",
                targetMilliseconds, "ms", ok ? "ok" : "MISS");
    return ok ? 0 : 1;
}
