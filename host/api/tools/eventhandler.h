#pragma once
// The host's domain events: a tool registers for a domain, such as the undo/redo domain, and the
// host hands it each event of that domain. The undo stack sends the undo/redo events after every
// undo and redo, so that a running tool can refresh what it shows. The selection sends its
// changes and the pointer's rests over entities in the selection domain; the shell's show and
// hide commands and the browser's show switch send theirs in the entity domain.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/kernel/zynevent.h"
#include "host/api/base/entityreference.h"

namespace host {

class UndoStack;

class IZynEventHandler {
  public:
    virtual void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) = 0;
    virtual ~IZynEventHandler() = default;
};

// Ids of the undo/redo domain's events.
enum class UndoRedoEventId : std::int32_t {
    // After every undo and every redo, last.
    UndoOrRedo = 2,
    Undo = 3,
    Redo = 5,
};

// Ids of the view channels' events.
enum class ViewEventId : std::int32_t {
    Redrawn = 204,
    Resized = 33,
};

// Ids of the selection domain's events.
enum class SelectionEventId : std::int32_t {
    // The selection changed; the selection manager holds what is selected now (the payload, a
    // `SelectionEvent`, lists it too).
    Selected = 1,
    // The pointer rests over entities: a `SelectionEvent` of them, empty when it rests over none.
    PreSelected = 2,
};

// Ids of the entity domain's events.
enum class EntityEventId : std::int32_t {
    // Entities were shown or hidden in the browser: command parameters with "visibility" (bool)
    // and "entities" (the list).
    Visibility = 2,
    // A command of the host's plug-ins runs on entities: a `CommandNotification`.
    CommandNotification = 15,
};

class EventHandler {
  public:
    // The domain events of the live host.
    static EventHandler& instance();
    static void startFresh();
    // Running tools hear of every undo and redo of `stack` (each model's stack, as it is made).
    static void hearUndoRedoOf(UndoStack& stack);

    static constexpr std::uint64_t UndoRedoDomainId = 3;
    std::uint64_t getUndoRedoDomainId() const { return UndoRedoDomainId; }
    // The view's two channels a tool that places panel elements on the screen hears: the display
    // data manager's, which sends `ViewEventId::Redrawn` after the view was drawn again, and the
    // GUI's, which sends `ViewEventId::Resized` when the view's window changed.
    static constexpr std::uint64_t DdmDomainId = 4;
    static constexpr std::uint64_t GuiChannelId = 5;
    static std::uint64_t getDDMDomainId() { return DdmDomainId; }
    // The panels' channel that asks the tools' panel data to put their values back to the defaults
    // (event 1); the handlers register as for any domain.
    static constexpr std::uint64_t RestorePanelValueDomainId = 6;
    static std::uint64_t getRestorePanelValueToDefaultDomainId() { return RestorePanelValueDomainId; }
    // Registers `handler` for that channel, or withdraws it.
    void addRestorePanelValueToDefaultEventHandler(IZynEventHandler* handler);
    void removeRestorePanelValueToDefaultEventHandler(IZynEventHandler* handler);
    static std::uint64_t getGUIChannelId() { return GuiChannelId; }
    // Registers `handler` for both view channels, or withdraws it from both.
    void addGuiEventHandler(IZynEventHandler* handler);
    void removeGuiEventHandler(IZynEventHandler* handler);
    // What the view sends when it was drawn again or resized.
    void notifyViewRedrawn();
    void notifyViewResized();

    static constexpr std::uint64_t SelectionDomainId = 7;
    static constexpr std::uint64_t EntityDomainId = 8;
    static std::uint64_t getSelectionDomainId() { return SelectionDomainId; }
    static std::uint64_t getEntityDomainId() { return EntityDomainId; }
    // Registers `handler` for the selection domain, or withdraws it.
    void addSelectionEventHandler(IZynEventHandler* handler);
    void removeSelectionEventHandler(IZynEventHandler* handler);
    // What the selection sends after each change, and when the pointer comes to rest over entities.
    void notifySelectionChanged(const EntityReferenceSequence& selection);
    void notifyPreSelection(const EntityReferenceSequence& hovered);
    // What a command of the host's plug-ins sends on the entities it runs on: before it runs
    // (`CommandNotification::Starting`) and once it has (`CommandNotification::Done`).
    void notifyCommand(const std::string& command, std::uint32_t flags,
                       const EntityReferenceSequence& entities);
    // What the browser sends when the user shows or hides entities there.
    void notifyVisibility(const EntityReferenceSequence& entities, bool shown);

    // The event domains of the geometry plug-in and of the view's object display mode, in which
    // tools publish through `PluginEventManager`: the geometry domain hears when a tool that
    // draws the model in its own way starts (`GeometryToolStarted`) and ends (`GeometryToolEnded`),
    // the display-mode domain when a mode a tool set is left (`DisplayModeLeft`).
    static std::uint64_t getGeomDomainId();
    static std::uint64_t getODMModeDomainId();
    static constexpr int GeometryToolStarted = 200;
    static constexpr int GeometryToolEnded = 201;
    static constexpr int DisplayModeLeft = 2;

    // Registers `handler` for the events of `domainId`; registering it again changes nothing.
    void addDomainEventHandler(std::uint64_t domainId, IZynEventHandler* handler);
    // Withdraws the registration; an unknown handler or domain is ignored.
    void removeDomainEventHandler(std::uint64_t domainId, IZynEventHandler* handler);

    bool isRegistered(std::uint64_t domainId, const IZynEventHandler* handler) const;
    std::size_t handlerCount(std::uint64_t domainId) const;
    // Every registration of every domain.
    std::size_t registrationCount() const { return registrations_.size(); }

    // Hands `event` to every handler of the domain, in the order of registration. A handler that a
    // handler before it withdrew is not called; one registered meanwhile waits for the next event.
    void sendDomainEvent(std::uint64_t domainId, const Zyn::ZynEvent& event);

    // What the undo stack calls when an undo or a redo has put the model back: the event of the
    // direction, then `UndoRedoEventId::UndoOrRedo`.
    void notifyUndone();
    void notifyRedone();

  private:
    struct Registration {
        std::uint64_t domainId;
        IZynEventHandler* handler;
        friend bool operator==(const Registration&, const Registration&) = default;
    };

    void sendUndoRedo(UndoRedoEventId id);
    void sendSelectionEvent(SelectionEventId id, const EntityReferenceSequence& entities);

    std::vector<Registration> registrations_;
};

}  // namespace host
