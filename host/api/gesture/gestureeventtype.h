#pragma once
// The kinds of gesture event that the 3-D view sends to the active tool, with the sub-kinds
// (`GestureEventParameter::kind`) and the qualifier values that the tools tell apart. The view sends
// them; the tools only compare them.

#include <cstdint>

namespace host {

enum class GestureEventType : std::int32_t {
    None = 0,
    // A key pressed in the view: the label names it ("EscapeKeyDown"), the key code is its code.
    Key = 1,
    // The pointer dragged across the view with a button held.
    Drag = 2,
    // A step of the manipulator under the pointer: kind 1 moves it on, kind 2 leaves it, kind 3 enters it.
    ManipulatorStep = 3,
    // The end of a manipulator step: kind 1 ends a drag, kind 2 shows the manipulator, kind 3 hides it.
    ManipulatorEnd = 4,
    // A click: kind 1 the primary button, kind 2 the confirming button ("Next"; with the qualifier
    // `GestureQualifier::StepBack` it steps back instead), kind 3 the context button.
    Click = 5,
    DoubleClick = 6,
    // The pointer moved; kind 0 with no button held (a hover).
    MouseMove = 7,
    Wheel = 8,
    ViewChange = 9,
    // A transform handle pressed, dragged, released; kind 1 for the handle of the tool's own manipulator.
    HandlePress = 13,
    HandleDrag = 14,
    HandleRelease = 15,
    HandlePick = 16,
    ContextMenu = 20,
    // Entities picked in the view.
    Pick = 24,
    // Entities taken out of the picks.
    Unpick = 25,
    // Entities picked inside a drawn area, in place of the earlier picks.
    AreaPick = 26,
    // The entities under the pointer before a pick (second list).
    PreSelection = 27,
    // The pre-selection of a list of entities, for instance from the browser (second list).
    PreSelectionList = 29,
    // A selection handed over as a list, for instance from the browser.
    PickList = 30,
    // The selection changed; with no entities, a click into empty space.
    SelectionChanged = 31,
    // The tool's command ran with the current selection (the panel's Apply).
    CommandWithSelection = 104,
};

// Sub-kinds used by several event types.
enum class GestureKind : std::int32_t {
    NoButton = 0,
    Primary = 1,
    Secondary = 2,
    Tertiary = 3,
};

// Qualifier values (`GestureEventParameter::qualifier`).
enum class GestureQualifier : std::int32_t {
    None = 0,
    // With a confirming click: step back one stage instead of moving on.
    StepBack = 4,
};

// Pick codes with which the gesture framework hands a tool picks of its own making.
enum class GesturePickCode : std::int32_t {
    // Picks snapped by the snapping service in place of the event's own.
    Snapped = 103,
    // The tool's command with the current selection.
    CommandWithSelection = 104,
};

// Key codes the tools compare.
enum class GestureKeyCode : std::int32_t {
    Enter = 13,
    Escape = 27,
};

// The labels of the key events that the tools tell apart by name.
inline constexpr const char* EscapeKeyLabel = "EscapeKeyDown";
inline constexpr const char* EnterKeyLabel = "EnterKeyDown";

}  // namespace host
