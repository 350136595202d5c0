#include "host/gesture/runningtools.h"

#include <memory>
#include <utility>

#include "framework/kernel/zynevent.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/gesture/gesturedelivery.h"

namespace host {

namespace {

std::unique_ptr<RunningTools>& liveTools() {
    static std::unique_ptr<RunningTools> tools = std::make_unique<RunningTools>();
    return tools;
}

// The panel reports to `tool` from now on.
void connect(PresentationModel& panel, GestureEventHandler& tool) {
    panel.setListener([&tool](const std::string& key, const Zyn::ZynAny_22_3& value) {
        (void)tool.propertyChanged(key, value);
    });
}

// The panel's Apply as the view records it: the tool's command with `selection`. The record names
// the list without holding it.
Zyn::ZynAny_22_3 applyGesture(const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selection) {
    GestureEventRecord record;
    record.gestureName = gestureEventName(GestureEventType::CommandWithSelection);
    record.entities = selection;
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(GestureEventType::CommandWithSelection);
    event.payload <<= record;
    Zyn::ZynAny_22_3 value;
    value <<= event;
    return value;
}

}  // namespace

RunningTools& RunningTools::instance() {
    return *liveTools();
}

void RunningTools::startFresh() {
    liveTools() = std::make_unique<RunningTools>();
}

const RunningTools::Run* RunningTools::find(ToolRunId run) const {
    for (const auto& entry : runs_) {
        if (entry.id == run) {
            return &entry;
        }
    }
    return nullptr;
}

ToolRunId RunningTools::start(GestureEventHandler& tool, const std::string& panelName, Release release,
                              Zyn::ZynResult_22_3* answer) {
    PresentationModel* panel = IPMAccessManager::instance().getPresentationModel(panelName);
    connect(*panel, tool);
    runs_.push_back({++lastId_, &tool, panel, std::move(release)});
    const ToolRunId id = lastId_;
    GestureDelivery::instance().activate(&tool);
    const Zyn::ZynResult_22_3 started = tool.initialize();
    if (answer != nullptr) {
        *answer = started;
    }
    return id;
}

Zyn::ZynResult_22_3 RunningTools::suspend(ToolRunId run) {
    const Run* found = find(run);
    if (found == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    GestureDelivery::instance().deactivate(found->tool);
    return found->tool->suspend();
}

Zyn::ZynResult_22_3 RunningTools::resume(ToolRunId run) {
    const Run* found = find(run);
    if (found == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    GestureDelivery::instance().activate(found->tool);
    return found->tool->resume();
}

Zyn::ZynResult_22_3 RunningTools::end(ToolRunId run) {
    const Run* found = find(run);
    if (found == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The run leaves the list before the tool hears of it, so that whatever the tool does while it
    // terminates (even ending itself again) finds it ended.
    Run ended = *found;
    std::erase_if(runs_, [run](const Run& entry) { return entry.id == run; });
    GestureDelivery::instance().deactivate(ended.tool);
    disconnect(*ended.panel);
    Zyn::ZynResult_22_3 answer;
    {
        // Counted while it terminates, also when the tool throws.
        const std::unique_ptr<int, void (*)(int*)> ending(&++ending_, [](int* count) { --*count; });
        answer = ended.tool->terminate();
    }
    if (ended.release) {
        ended.release();
    }
    return answer;
}

const RunningTools::Run* RunningTools::findActive() const {
    const GestureEventHandler* active = GestureDelivery::instance().activeTool();
    for (const auto& entry : runs_) {
        if (entry.tool == active) {
            return &entry;
        }
    }
    return nullptr;
}

bool RunningTools::endActive() {
    const Run* active = findActive();
    if (active == nullptr) {
        return false;
    }
    (void)end(active->id);
    return true;
}

bool RunningTools::resumeActive() {
    const Run* active = findActive();
    if (active == nullptr) {
        return false;
    }
    (void)resume(active->id);
    return true;
}

std::string RunningTools::activeCommand() const {
    const Run* active = findActive();
    return active == nullptr ? std::string() : active->panel->name();
}

Zyn::ZynResult_22_3 RunningTools::apply(
    ToolRunId run, const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selection) {
    const Run* found = find(run);
    if (found == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // A panel that keeps its values in its data service's record applies them itself.
    if (found->panel->hasApplyAction()) {
        return found->panel->pressApply();
    }
    // The Apply goes with the panel's values and the record of the press, so that the tool hears it
    // also when nothing was typed into the panel.
    Zyn::CmdParameters parameters = found->panel->values();
    parameters.push_back({parameterkey::GestureEvent, applyGesture(selection)});
    return found->tool->handleCommandParameters(parameters, GestureDelivery::instance().listForm());
}

void RunningTools::disconnect(PresentationModel& panel) {
    // Another run of a tool with the same panel (the same command started twice) keeps it.
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it) {
        if (it->panel == &panel) {
            connect(panel, *it->tool);
            return;
        }
    }
    panel.setListener({});
}

PresentationModel* RunningTools::panelOf(ToolRunId run) const {
    const Run* found = find(run);
    return found == nullptr ? nullptr : found->panel;
}

void RunningTools::releaseAll() {
    std::vector<Run> all;
    all.swap(runs_);
    for (auto& entry : all) {
        GestureDelivery::instance().deactivate(entry.tool);
        disconnect(*entry.panel);
        if (entry.release) {
            entry.release();
        }
    }
}

}  // namespace host
