#pragma once
// How the host was started, as a plug-in asks it: with its user interface, or headless (a batch
// run without anyone to answer a dialog). A headless host gets no questions: a tool that would ask
// the user takes the answer it holds instead. The live host starts with its user interface.

namespace host {

class PluginEnv {
  public:
    static bool isHeadlessOrHandlessMode();
    // Set when the host is started for a batch run; the live host's fresh start clears it.
    static void setHeadlessMode(bool headless);
    static void startFresh();
    // Whether the user checked the aggregate display pattern, in which a group of materials or
    // sections gathers them as its members (defined by the display, which keeps the pattern).
    static bool CheckedDDMAggregatePattern();
};

}  // namespace host
