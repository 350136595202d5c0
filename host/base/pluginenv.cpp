/*
 * Holds one headless flag for the whole process, false until it is set and after each fresh start.
 */
#include "host/api/base/pluginenv.h"

namespace host {

namespace {

bool& headlessMode() {
    static bool headless = false;
    return headless;
}

}  // namespace

bool PluginEnv::isHeadlessOrHandlessMode() {
    return headlessMode();
}

void PluginEnv::setHeadlessMode(bool headless) {
    headlessMode() = headless;
}

void PluginEnv::startFresh() {
    headlessMode() = false;
}

}  // namespace host
