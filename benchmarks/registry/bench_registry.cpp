// How long the host waits for the plug-in to come alive: opening the built library with the
// framework's loader, starting it and having its factory build the registry service.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchmarks/support/figure.h"
#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"

namespace {

constexpr const char* registryServiceName = "drovek.vorla.plugin.modeling.BizLogic";
constexpr int rounds = 41;
constexpr double targetMilliseconds = 5.0;
constexpr double millisecondsPerSecond = 1000.0;

// One load, start and registry construction. The unload is timed with them, so the figure bounds
// the wait from above. False when something failed.
bool loadStartAndBuild(const std::string& path) {
    Zyn::Framework::ZynComponentLibrary library;
    if (!library.load(path)) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), library.error().c_str());
        return false;
    }
    const auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    if (library.init(publisher) != 0) {
        return false;
    }
    Zyn::ZynResult_22_3 result;
    Zyn::ZynIService registry = publisher->getService(registryServiceName, "", result);
    const bool built = !registry.isNull();
    registry.release();
    library.unload();
    return built;
}

}  // namespace

int main() {
    const char* path = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    const std::string library = path != nullptr ? path : MODELING_BIZLOGIC_PATH;
    bool built = true;
    const double median = figures::medianOf(rounds, [&] { built = loadStartAndBuild(library) && built; }) *
                          millisecondsPerSecond;
    const bool met =
        figures::report("library load, init and registry (median)", median, targetMilliseconds, "ms");
    return met && built ? 0 : 1;
}
