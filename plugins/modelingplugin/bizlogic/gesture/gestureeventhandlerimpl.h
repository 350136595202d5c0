#pragma once
// The base of every interactive tool. It implements the host's `GestureEventHandler` once, as a
// table-driven dispatcher: a tool fills handler slots (`GestureSlot`), the property, value-event
// and named-event maps and the two callbacks in its constructor, and this class calls them for each
// gesture event, command, property change and undo/redo event. It also keeps the last value of
// every panel property, and the tool's snapped picks, which the snapping service fills and the
// dispatcher prefers to the event's own picks for mouse moves and handle drags.
//
//     PressureTool::PressureTool() {
//         bindHandler(GestureSlot::Pick, this, &PressureTool::onPick);
//         bindHandler(GestureSlot::CommandWithSelection, this, &PressureTool::onApply, true, true);
//         propertyHandlers_[host::panelkey::pressure::Magnitude] = bindGestureHandler(this,
//         &PressureTool::onMagnitude); undoRedoHandler(UndoRedoSlot::UndoOrRedo) = bindGestureHandler(this,
//         &PressureTool::onUndoRedo);
//     }

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <unicode/unistr.h>

#include "framework/bindings/cmdparameters.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynevent.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/gesture/geseventinvoker.h"
#include "host/api/gesture/gestureeventhandler.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/snapping/snapfinder.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesevtfunsimp.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureslot.h"

namespace drovek::vorla::plugin::modeling {

// The event id of the snapping service's reports.
inline constexpr std::int32_t SnapReportEventId = 20130909;

// Command parameters that the dispatcher decodes itself instead of caching them.
inline constexpr const char* EditEntityParameter = host::parameterkey::EditEntity;
inline constexpr const char* PanelValuesParameter = "ModelingPlugin.Values";
inline constexpr const char* GestureEventParameter = host::parameterkey::GestureEvent;

class GestureEventHandlerImpl : public host::GestureEventHandler, public host::IZynEventHandler {
  public:
    GestureEventHandlerImpl();
    GestureEventHandlerImpl(const GestureEventHandlerImpl&) = delete;
    GestureEventHandlerImpl& operator=(const GestureEventHandlerImpl&) = delete;
    // Withdraws what `terminate` would have withdrawn, should the tool go without it.
    ~GestureEventHandlerImpl() override;

    Zyn::ZynResult_22_3 initialize() override;
    Zyn::ZynResult_22_3 resume() override;
    Zyn::ZynResult_22_3 suspend() override;
    Zyn::ZynResult_22_3 terminate() override;
    Zyn::ZynResult_22_3 handleCommandParameters(const Zyn::CmdParameters& parameters, bool listForm) override;
    Zyn::ZynResult_22_3 propertyChanged(const std::string& name, const Zyn::ZynAny_22_3& value) override;
    Zyn::ZynResult_22_3 namedValueEvent(const std::string& name, const Zyn::ZynAny_22_3& value) override;
    Zyn::ZynResult_22_3 namedEvent(const std::string& name, const Zyn::ZynAny_22_3& first,
                                   const Zyn::ZynAny_22_3& second) override;
    Zyn::ZynResult_22_3 dispatchPickCode(const host::GestureEventParameter& event, std::int32_t code,
                                         const host::EntityReferenceSequence& entities) override;
    Zyn::ZynResult_22_3 dispatchWithList(const host::GestureEventParameter& event) override;
    Zyn::ZynResult_22_3 dispatchWithSequence(const host::GestureEventParameter& event) override;
    void customAction() override {}

    // Undo/redo domain events reach the undo/redo handlers; other events are ignored.
    void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) override;

    // A copy of the cached value of `name`; an empty any when it has none.
    Zyn::ZynAny_22_3 getCachedPropertyValue(const std::string& name) const;
    // The cached value of `name` when it is a text, else `fallback`.
    icu::UnicodeString getCachedPropertyValueOr(const std::string& name,
                                                const icu::UnicodeString& fallback) const;

    // Snapping: the service reports the entities under the pointer to this tool until it stops.
    void startSnapping(std::int32_t mode, std::int32_t flags);
    void stopSnapping();
    void initSnapFinder();
    void releaseSnapFinder();
    // The snap report handler; always answers success.
    Zyn::ZynResult_22_3 onSnapReport(const Zyn::ZynEvent& event);

    bool hasSnappedPicks() const { return snappedPicksPresent_.load(std::memory_order_acquire); }
    // A copy of the snapped picks, sharing their data.
    host::EntityReferenceSequence snappedPicks() const;

    // Whether the tool is registered for undo/redo events now.
    bool isRegisteredForUndoRedo() const { return undoRedoRegistered_; }

  protected:
    // What a tool answers an Apply or a confirming click while no model is open for it to change:
    // the text it shows, at which severity, and whether the request still answers success.
    struct NoModelAnswer {
        host::LocalStr text;
        host::Severity severity;
        bool succeeds;
    };
    // The answer of a tool that says nothing else: "MSG_NO_MODEL_OPEN" as an error, and failure.
    static NoModelAnswer refusalWithoutModel();
    // A tool that answers otherwise gives its answer in its constructor.
    void setNoModelAnswer(NoModelAnswer answer) { noModelAnswer_ = std::move(answer); }
    // While no model is open, shows the tool's answer and gives back the result it answers; nothing
    // while one is open. The panel's Apply and the confirming click ask it before any tool hears
    // them; a tool whose panel applies by itself asks it in its own Apply.
    std::optional<Zyn::ZynResult_22_3> answerWithoutModel() const;

    host::GesEventInvoker& handler(GestureSlot slot) { return eventHandlers_[slotIndex(slot)]; }
    host::GesEventInvoker& undoRedoHandler(UndoRedoSlot slot) { return undoRedoHandlers_[slotIndex(slot)]; }

    // Fills `slot` with `function` of `tool`.
    template <class T, class Owner, class... Args>
    void bindHandler(GestureSlot slot, T* tool, Zyn::ZynResult_22_3 (Owner::*function)(const Args&...),
                     bool firstWaitFlag = false, bool secondWaitFlag = false) {
        handler(slot) = bindGestureHandler(tool, function, firstWaitFlag, secondWaitFlag);
    }

    std::array<host::GesEventInvoker, GestureSlotCount> eventHandlers_;
    // Property-change handlers by property name; without an entry, `GestureSlot::PropertyChanged`.
    std::map<std::string, host::GesEventInvoker> propertyHandlers_;
    host::GesEventInvoker defaultValueEventHandler_;
    std::map<std::string, host::GesEventInvoker> valueEventHandlers_;
    host::GesEventInvoker defaultNamedEventHandler_;
    std::map<std::string, host::GesEventInvoker> namedEventHandlers_;
    std::array<host::GesEventInvoker, UndoRedoSlotCount> undoRedoHandlers_;
    // A confirming click with the step-back qualifier.
    host::GesEventInvoker stepBackHandler_;
    std::function<void(const host::EntityReference&)> editEntityCallback_;
    std::function<void(const Zyn::CmdParameters&)> valuesCallback_;
    std::map<std::string, Zyn::ZynAny_22_3> cachedValues_;
    Zyn::CmdParameters currentParameters_;
    NoModelAnswer noModelAnswer_ = refusalWithoutModel();
    host::SnapFinder* snapFinder_;
    // Set under the gesture lock by the snap handler, read without it by the dispatcher, which may
    // run on another thread.
    std::atomic<bool> snappedPicksPresent_{false};
    host::EntityReferenceSequence snappedPicks_;

  private:
    template <class Entities>
    Zyn::ZynResult_22_3 dispatch(const host::GestureEventParameter& event, const Entities& entities);
    template <class Entities>
    Zyn::ZynResult_22_3 dispatchTable(const host::GestureEventParameter& event, const Entities& entities);
    void dispatchSnappedPicks(const host::GestureEventParameter& event);
    void registerForUndoRedo();
    void withdrawFromUndoRedo();
    void withdrawSnapHandler();

    bool undoRedoRegistered_ = false;
    // The binder handed to the snap finder; not owned, only recognised.
    std::weak_ptr<host::GesEvtFuns> snapBinder_;
};

}  // namespace drovek::vorla::plugin::modeling
