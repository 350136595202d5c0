// How long the host waits for the plug-in to come alive: opening the built library with the
// framework's loader, starting it and having its factory build the registry service, against the
// system's loader opening and closing the same file and doing nothing else.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchmarks/support/figure.h"
#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

namespace {

// Each side of the figure loads the library this often, so that one timing lasts long enough to be
// read.
constexpr int LoadsPerTiming = 10;
// What starting the component and building the registry may add to loading it.
constexpr double TargetRatio = 3.0;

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
    Zyn::ZynIService registry =
        publisher->getService(drovek::vorla::plugin::modeling::RegistryServiceName, "", result);
    const bool built = !registry.isNull();
    registry.release();
    library.unload();
    return built;
}

// The system loader alone: open the same file with every symbol bound, as the framework's loader
// does, and close it.
bool openAndClose(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return false;
    }
    return dlclose(handle) == 0;
}

}  // namespace

int main() {
    const char* path = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    const std::string library = path != nullptr ? path : MODELING_BIZLOGIC_PATH;
    bool built = true;
    const double ratio = figures::againstBaseline(
        [&] {
            for (int i = 0; i < LoadsPerTiming; ++i) {
                built = loadStartAndBuild(library) && built;
            }
        },
        [&] {
            for (int i = 0; i < LoadsPerTiming; ++i) {
                built = openAndClose(library) && built;
            }
        });
    const bool met =
        figures::report("library load, init and registry / the system loader alone", ratio, TargetRatio, "x");
    return met && built ? 0 : 1;
}
