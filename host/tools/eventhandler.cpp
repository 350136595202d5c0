/*
 * Delivers events to the handlers registered for a domain, and builds the events the host itself
 * sends about undo and redo, selection, commands, visibility and views. Registrations are pairs of
 * domain and handler in one list, and the add and remove methods for special kinds of handler only
 * choose the domain. All notify methods end in sendDomainEvent, which calls the handlers one after
 * another on the caller's thread, so when it returns the event is over. Payloads rely on that: the
 * lists they refer to live only as long as the call.
 */
#include "host/api/tools/eventhandler.h"

#include <algorithm>
#include <memory>

#include "host/api/base/databunch.h"
#include "host/api/keys/eventdomains.h"
#include "host/api/keys/shell.h"
#include "host/api/keys/tools.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/tools/domainevents.h"
#include "host/api/tools/entconvert.h"
#include "host/undo/undostack.h"

namespace host {

namespace {

// Returns the owning pointer itself, by reference, so that startFresh can put another object in
// its place.
std::unique_ptr<EventHandler>& liveEvents() {
    static std::unique_ptr<EventHandler> events = std::make_unique<EventHandler>();
    return events;
}

}  // namespace

std::uint64_t EventHandler::getGeomDomainId() {
    return PluginEventManager::instance().getDomainID(eventdomain::Geometry);
}

std::uint64_t EventHandler::getODMModeDomainId() {
    return PluginEventManager::instance().getDomainID(eventdomain::DisplayMode);
}

EventHandler& EventHandler::instance() {
    return *liveEvents();
}

// Drops all registrations along with the old object. References taken from instance() before this
// call are no longer valid, so ask for the instance each time.
void EventHandler::startFresh() {
    liveEvents() = std::make_unique<EventHandler>();
}

// The listener asks for the instance when it runs instead of capturing one, so it goes on working
// after startFresh. Each call adds another listener; call it once for a stack, or handlers hear
// each undo twice.
void EventHandler::hearUndoRedoOf(UndoStack& stack) {
    stack.addListener([](bool undone) {
        if (undone) {
            EventHandler::instance().notifyUndone();
        } else {
            EventHandler::instance().notifyRedone();
        }
    });
}

// Adding the same pair twice registers it once, so a single removal is enough. One handler may be
// registered for several domains.
void EventHandler::addDomainEventHandler(std::uint64_t domainId, IZynEventHandler* handler) {
    if (handler == nullptr || isRegistered(domainId, handler)) {
        return;
    }
    // Only the raw pointer is kept, so a handler must be removed from each of its domains before
    // it is destroyed.
    registrations_.push_back({domainId, handler});
}

void EventHandler::removeDomainEventHandler(std::uint64_t domainId, IZynEventHandler* handler) {
    std::erase(registrations_, Registration{domainId, handler});
}

bool EventHandler::isRegistered(std::uint64_t domainId, const IZynEventHandler* handler) const {
    return std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& registration) {
        return registration.domainId == domainId && registration.handler == handler;
    });
}

std::size_t EventHandler::handlerCount(std::uint64_t domainId) const {
    return static_cast<std::size_t>(
        std::count_if(registrations_.begin(), registrations_.end(),
                      [&](const Registration& r) { return r.domainId == domainId; }));
}

void EventHandler::sendDomainEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    // A handler may withdraw itself or others, or register new ones, while it runs.
    std::vector<IZynEventHandler*> receivers;
    // The receivers are copied first because a change to the registrations during the calls would
    // invalidate a loop over them.
    for (const Registration& registration : registrations_) {
        if (registration.domainId == domainId) {
            receivers.push_back(registration.handler);
        }
    }
    for (IZynEventHandler* receiver : receivers) {
        // Checked again right before the call, since an earlier receiver may have removed this
        // one, and perhaps destroyed it. With A, B and C registered, if A removes B and adds D,
        // this event reaches A and C; D hears the next one.
        if (isRegistered(domainId, receiver)) {
            receiver->handleEvent(domainId, event);
        }
    }
}

void EventHandler::sendUndoRedo(UndoRedoEventId id) {
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(id);
    sendDomainEvent(UndoRedoDomainId, event);
}

// Sends two events, the specific one first and then the one common to both directions, so a
// handler can react to a single id. A handler that reacts to both ids does its work twice for one
// undo.
void EventHandler::notifyUndone() {
    sendUndoRedo(UndoRedoEventId::Undo);
    sendUndoRedo(UndoRedoEventId::UndoOrRedo);
}

void EventHandler::notifyRedone() {
    sendUndoRedo(UndoRedoEventId::Redo);
    sendUndoRedo(UndoRedoEventId::UndoOrRedo);
}

// View events are spread over two domains: redraws go out on the first, resizes on the second. A
// handler added here hears both and must be removed from both.
void EventHandler::addGuiEventHandler(IZynEventHandler* handler) {
    addDomainEventHandler(DdmDomainId, handler);
    addDomainEventHandler(GuiChannelId, handler);
}

void EventHandler::removeGuiEventHandler(IZynEventHandler* handler) {
    removeDomainEventHandler(DdmDomainId, handler);
    removeDomainEventHandler(GuiChannelId, handler);
}

void EventHandler::addRestorePanelValueToDefaultEventHandler(IZynEventHandler* handler) {
    addDomainEventHandler(RestorePanelValueDomainId, handler);
}

void EventHandler::removeRestorePanelValueToDefaultEventHandler(IZynEventHandler* handler) {
    removeDomainEventHandler(RestorePanelValueDomainId, handler);
}

void EventHandler::addSelectionEventHandler(IZynEventHandler* handler) {
    addDomainEventHandler(SelectionDomainId, handler);
}

void EventHandler::removeSelectionEventHandler(IZynEventHandler* handler) {
    removeDomainEventHandler(SelectionDomainId, handler);
}

void EventHandler::sendSelectionEvent(SelectionEventId id, const EntityReferenceSequence& entities) {
    // The payload refers to the list without holding it: it is held here until the event is over.
    const SelectionEvent payload{EntConvert::toEntRefList(entities)};
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(id);
    // Packs the event through its marshalling code, which writes a reference to the list. A
    // handler that needs the entities after its call returns must take its own hold on the list or
    // copy them.
    event.payload <<= payload;
    sendDomainEvent(SelectionDomainId, event);
}

// Events nobody hears are not made: the selection changes with every pick.
void EventHandler::notifySelectionChanged(const EntityReferenceSequence& selection) {
    if (handlerCount(SelectionDomainId) == 0) {
        return;
    }
    sendSelectionEvent(SelectionEventId::Selected, selection);
}

// Hovering shares the domain with picking and differs only in the event id, so a handler
// interested in picks alone still causes these events to be built and must filter by id.
void EventHandler::notifyPreSelection(const EntityReferenceSequence& hovered) {
    if (handlerCount(SelectionDomainId) == 0) {
        return;
    }
    sendSelectionEvent(SelectionEventId::PreSelected, hovered);
}

// Skipped when no handler listens on the entity domain, so the list isn't built for nothing.
void EventHandler::notifyCommand(const std::string& command, std::uint32_t flags,
                                 const EntityReferenceSequence& entities) {
    if (handlerCount(EntityDomainId) == 0) {
        return;
    }
    // The payload refers to the list without holding it: it is held here until the event is over.
    const CommandNotification notification{command, flags, EntConvert::toEntRefList(entities)};
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(EntityEventId::CommandNotification);
    event.payload <<= notification;
    sendDomainEvent(EntityDomainId, event);
}

void EventHandler::notifyVisibility(const EntityReferenceSequence& entities, bool shown) {
    if (handlerCount(EntityDomainId) == 0) {
        return;
    }
    // The bundle refers to the list without holding it: it is held here until the event is over.
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list(EntConvert::toEntRefList(entities));
    // Visibility travels as named values, not as a fixed record like a command notification,
    // although both use the entity domain. Handlers must look at the event id before they unpack
    // the payload.
    drovek::vorla::plugin::modeling::DataBunch bundle;
    bundle.setValue(parameterkey::Visibility, shown);
    bundle.setValue(parameterkey::Entities, list);
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(EntityEventId::Visibility);
    event.payload <<= bundle.toCmdParams();
    sendDomainEvent(EntityDomainId, event);
}

void EventHandler::notifyViewRedrawn() {
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(ViewEventId::Redrawn);
    sendDomainEvent(DdmDomainId, event);
}

void EventHandler::notifyViewResized() {
    Zyn::ZynEvent event;
    event.id = static_cast<std::int32_t>(ViewEventId::Resized);
    sendDomainEvent(GuiChannelId, event);
}

}  // namespace host
