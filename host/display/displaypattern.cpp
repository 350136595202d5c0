/*
 * Holds the one checked display pattern in a function-local static that starts as Plain, and
 * answers the plug-in environment's question about the aggregate pattern by comparing against it
 * at each call.
 */
#include "host/display/displaypattern.h"

#include "host/api/base/pluginenv.h"

namespace host {

namespace {

DisplayPattern& checkedPattern() {
    static DisplayPattern pattern = DisplayPattern::Plain;
    return pattern;
}

}  // namespace

void DisplayPatterns::check(DisplayPattern pattern) {
    checkedPattern() = pattern;
}

DisplayPattern DisplayPatterns::checked() {
    return checkedPattern();
}

void DisplayPatterns::startFresh() {
    checkedPattern() = DisplayPattern::Plain;
}

bool PluginEnv::CheckedDDMAggregatePattern() {
    return DisplayPatterns::checked() == DisplayPattern::Aggregate;
}

}  // namespace host
