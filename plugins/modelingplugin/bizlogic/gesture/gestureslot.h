#pragma once
// The handler slots of an interactive tool. `GestureEventHandlerImpl` keeps one `GesEventInvoker`
// per slot; a tool fills the slots it answers in its constructor and the dispatcher calls them for
// the gesture events named beside each slot. This is the one table of slot numbers: a tool names a
// slot, it never writes a number.

#include <cstddef>

namespace drovek::vorla::plugin::modeling {

enum class GestureSlot : std::size_t {
    // After every gesture event and every pick code, last; its result is dropped.
    AfterEvent = 0,
    Key = 1,                      // event type 1
    Drag = 2,                     // event type 2
    ManipulatorStep = 3,          // event type 3, kind 1
    ManipulatorLeave = 4,         // event type 3, kind 2
    ManipulatorEnter = 5,         // event type 3, kind 3
    ManipulatorDragEnd = 6,       // event type 4, kind 1
    ManipulatorShown = 7,         // event type 4, kind 2
    ManipulatorHidden = 8,        // event type 4, kind 3
    PrimaryClick = 9,             // event type 5, kind 1
    ConfirmStage = 10,            // event type 5, kind 2, qualifier other than StepBack
    ContextClick = 11,            // event type 5, kind 3
    DoubleClick = 12,             // event type 6
    MouseMove = 13,               // event type 7 without snapped picks
    Hover = 14,                   // event type 7, kind 0, after MouseMove
    Wheel = 15,                   // event type 8
    ViewChange = 16,              // event type 9
    HandlePress = 17,             // event type 13
    HandleDrag = 18,              // event type 14 without snapped picks
    HandleRelease = 19,           // event type 15
    HandlePick = 20,              // event type 16
    TransformHandlePress = 21,    // event type 13, kind 1, after HandlePress
    TransformHandleDrag = 22,     // event type 14, kind 1, after HandleDrag
    TransformHandleRelease = 23,  // event type 15, kind 1, after HandleRelease
    Pick = 24,                    // event type 24
    Unpick = 25,                  // event type 25
    ContextMenu = 26,             // event type 20
    AreaPick = 27,                // event type 26
    PreSelection = 28,            // event type 27, with the second list
    Unused = 29,                  // never called
    PreSelectionList = 30,        // event type 29, with the second list
    PickList = 31,                // event type 30
    SelectionChanged = 32,        // event type 31
    Start = 33,                   // initialize and resume
    Suspend = 34,                 // suspend
    Terminate = 35,               // terminate
    CommandWithSelection = 36,    // event type 104 and pick code 104
    SnappedPick = 37,             // pick code 103: event types 7 and 14 while snapped picks exist
    PropertyChanged = 38,         // default handler of property changes
};

inline constexpr std::size_t GestureSlotCount = 39;

constexpr std::size_t slotIndex(GestureSlot slot) {
    return static_cast<std::size_t>(slot);
}

// Handlers of the undo/redo domain events, by the event they answer.
enum class UndoRedoSlot : std::size_t {
    UndoOrRedo = 0,  // event 2: after every undo and every redo
    Undo = 1,        // event 3: after an undo
    Redo = 2,        // event 5: after a redo
};

inline constexpr std::size_t UndoRedoSlotCount = 3;

constexpr std::size_t slotIndex(UndoRedoSlot slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace drovek::vorla::plugin::modeling
