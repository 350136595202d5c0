#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

#include "framework/bindings/zynsequence.h"
#include "host/api/selection/selectfilter.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The name under which `initialize` resets the stage selection filter.
constexpr const char* InitialFilterName = "Gesture.Initialize";

}  // namespace

GestureEventHandlerImpl::GestureEventHandlerImpl() : snapFinder_(host::SnapFinder::instance()) {}

GestureEventHandlerImpl::~GestureEventHandlerImpl() {
    withdrawFromUndoRedo();
    withdrawSnapHandler();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::initialize() {
    registerForUndoRedo();
    host::SelectFilter::instance().initStageFilterByID(Zyn::ZynSequence<std::uint32_t>(), false,
                                                       InitialFilterName);
    return handler(GestureSlot::Start)();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::resume() {
    registerForUndoRedo();
    return handler(GestureSlot::Start)();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::suspend() {
    return handler(GestureSlot::Suspend)();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::terminate() {
    withdrawFromUndoRedo();
    // A tool that leaves without stopping its snapping must not be called by the service again.
    withdrawSnapHandler();
    releaseSnapFinder();
    return handler(GestureSlot::Terminate)();
}

void GestureEventHandlerImpl::registerForUndoRedo() {
    auto& events = host::EventHandler::instance();
    events.addDomainEventHandler(events.getUndoRedoDomainId(), this);
    undoRedoRegistered_ = true;
}

void GestureEventHandlerImpl::withdrawFromUndoRedo() {
    if (!undoRedoRegistered_) {
        return;
    }
    auto& events = host::EventHandler::instance();
    events.removeDomainEventHandler(events.getUndoRedoDomainId(), this);
    undoRedoRegistered_ = false;
}

void GestureEventHandlerImpl::handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    if (domainId != host::EventHandler::instance().getUndoRedoDomainId()) {
        return;
    }
    switch (static_cast<host::UndoRedoEventId>(event.id)) {
        case host::UndoRedoEventId::UndoOrRedo:
            (void)undoRedoHandler(UndoRedoSlot::UndoOrRedo)();
            break;
        case host::UndoRedoEventId::Undo:
            (void)undoRedoHandler(UndoRedoSlot::Undo)();
            break;
        case host::UndoRedoEventId::Redo:
            (void)undoRedoHandler(UndoRedoSlot::Redo)();
            break;
    }
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::propertyChanged(const std::string& name,
                                                             const Zyn::ZynAny_22_3& value) {
    const auto entry = propertyHandlers_.find(name);
    // Cached first, so that the handler already reads the new value.
    cachedValues_.insert_or_assign(name, value);
    const host::GesEventInvoker& invoker =
        entry != propertyHandlers_.end() ? entry->second : handler(GestureSlot::PropertyChanged);
    (void)invoker(name, value);
    return Zyn::ZynResult_22_3();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::namedValueEvent(const std::string& name,
                                                             const Zyn::ZynAny_22_3& value) {
    const auto entry = valueEventHandlers_.find(name);
    const host::GesEventInvoker& invoker =
        entry != valueEventHandlers_.end() ? entry->second : defaultValueEventHandler_;
    (void)invoker(name, value);
    return Zyn::ZynResult_22_3();
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::namedEvent(const std::string& name,
                                                        const Zyn::ZynAny_22_3& first,
                                                        const Zyn::ZynAny_22_3& second) {
    const auto entry = namedEventHandlers_.find(name);
    const host::GesEventInvoker& invoker =
        entry != namedEventHandlers_.end() ? entry->second : defaultNamedEventHandler_;
    (void)invoker(name, first, second);
    return Zyn::ZynResult_22_3();
}

Zyn::ZynAny_22_3 GestureEventHandlerImpl::getCachedPropertyValue(const std::string& name) const {
    const auto entry = cachedValues_.find(name);
    return entry != cachedValues_.end() ? entry->second : Zyn::ZynAny_22_3();
}

icu::UnicodeString GestureEventHandlerImpl::getCachedPropertyValueOr(
    const std::string& name, const icu::UnicodeString& fallback) const {
    icu::UnicodeString result = fallback;
    const Zyn::ZynAny_22_3 value = getCachedPropertyValue(name);
    (void)(value >>= result);
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
