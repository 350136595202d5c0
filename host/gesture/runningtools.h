#pragma once
// The tools that run in the host. A tool starts with its panel, the presentation model named after
// its command: from then on each value the panel takes reaches the tool's property-change handler,
// and the view's gestures reach the tool while it is the active one. A tool ends when the user ends
// it, or when it sends the host one of the exit notifications: the host terminates it, then
// releases it. Nothing of an ended tool stays registered: its panel no longer reports to it, the
// view no longer reaches it, and the host lets go of what it held of it.
//
// A run is known by the id its start answers, so that whoever started a tool can still ask about
// it once the tool itself is gone.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventhandler.h"
#include "host/api/panels/pmaccessmanager.h"

namespace host {

using ToolRunId = std::uint64_t;
inline constexpr ToolRunId NoToolRun = 0;

class RunningTools {
  public:
    // What the host does to let go of a tool once it has ended (none for a tool it does not own).
    using Release = std::function<void()>;

    static RunningTools& instance();
    static void startFresh();

    // Connects the tool to its panel, makes it the active tool and starts it. The run lasts until it
    // is ended, whatever the tool answered.
    ToolRunId start(GestureEventHandler& tool, const std::string& panelName, Release release = {},
                    Zyn::ZynResult_22_3* answer = nullptr);
    // Another tool runs meanwhile, then this one goes on. Failure for a run that has ended.
    Zyn::ZynResult_22_3 suspend(ToolRunId run);
    Zyn::ZynResult_22_3 resume(ToolRunId run);
    // Terminates the tool, then releases it; answers what the tool answered, failure for a run that
    // has already ended.
    Zyn::ZynResult_22_3 end(ToolRunId run);
    // Ends the tool the view reaches; false when none runs.
    bool endActive();
    // Starts the tool the view reaches again where it stands, as a tool is resumed; false when none
    // runs.
    bool resumeActive();
    // The command name the tool the view reaches runs under; empty when none runs.
    std::string activeCommand() const;
    // The panel's Apply: the tool's command runs with the panel's values, the view's record of the
    // press with what is selected, and the form of pick lists the view hands out. Failure for a run
    // that has ended.
    Zyn::ZynResult_22_3 apply(ToolRunId run,
                              const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selection);

    bool isRunning(ToolRunId run) const { return find(run) != nullptr; }
    // The panel of a run; null once it has ended.
    PresentationModel* panelOf(ToolRunId run) const;
    std::size_t count() const { return runs_.size(); }
    // Whether a tool runs, or one is ending (it has left the runs and hears of its end).
    bool toolAtWork() const { return !runs_.empty() || ending_ != 0; }

    // The host shuts the component down: every tool is released without being told, since its code
    // is about to go.
    void releaseAll();

  private:
    struct Run {
        ToolRunId id = NoToolRun;
        GestureEventHandler* tool = nullptr;
        PresentationModel* panel = nullptr;
        Release release;
    };

    const Run* find(ToolRunId run) const;
    // The run of the tool the view reaches; null when none runs.
    const Run* findActive() const;
    // The panel stops reporting to an ended tool.
    void disconnect(PresentationModel& panel);

    // How many tools are terminating just now (an ending tool may end another).
    int ending_ = 0;

    std::vector<Run> runs_;
    ToolRunId lastId_ = NoToolRun;
};

}  // namespace host
