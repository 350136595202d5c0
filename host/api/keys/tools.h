#pragma once
// The keys every tool shares: the stage buttons and the coordinate input of a tool panel, the
// command parameters every tool passes, the manipulator's values, the picks' average point and the
// deletion of entities.

#include <cstddef>

namespace host::panelkey {

// A panel named after an entity type carries that type's key in narrow letters; the letters are
// taken from the one spelling in the type key table when the program is compiled.
constexpr std::size_t keyLength(const char16_t* key) {
    std::size_t length = 0;
    while (key[length] != u'\0') {
        ++length;
    }
    return length;
}

template <std::size_t Length>
struct NarrowKey {
    char text[Length + 1]{};
    constexpr explicit NarrowKey(const char16_t* key) {
        for (std::size_t i = 0; i < Length; ++i) {
            text[i] = static_cast<char>(key[i]);
        }
    }
};

}  // namespace host::panelkey

namespace host::entitytype {
inline constexpr const char16_t* AveragePoint = u"Simulation.Modeling.AveragePoint";
}  // namespace host::entitytype

namespace host::commandname {
// The base plug-in's deletion of entities, which hands each type with a delete handler to it.
inline constexpr const char* DeleteEntities = "DeleteEntities";
}  // namespace host::commandname

// Parameters of the named commands that both sides fill or read.
namespace host::parameterkey {
// "DeleteEntities": the references of the entities to delete.
inline constexpr const char* Entities = "entities";

// The display categories' Show commands: the switch, named "bShow" for interactions and sensors.
inline constexpr const char* Show = "show";
inline constexpr const char* ShowFlag = "bShow";

// What a running tool is handed to edit when the user double-clicks an entity in the browser.
inline constexpr const char* EditEntity = "w2.edit.entity.ref";
}  // namespace host::parameterkey

// The properties of the transform plug-in's manipulator, by name and index: a handle's switch, the
// handles offered (moving or turning), the frame it stands at and its read-only state, with the
// states it answers: attached to nothing, attached and still, moved or turned by a drag.
namespace host::manipulatorkey {
inline constexpr const char* Activity = "activity";
inline constexpr const char* Mode = "mode";
inline constexpr const char* Transformation = "transformation";
inline constexpr const char* State = "state";
inline constexpr const char* StateFree = "STATUS_FREE";
inline constexpr const char* StateAttached = "STATUS_SELECT_ENTITY";
inline constexpr const char* StateTranslate = "STATUS_TRANSLATE";
inline constexpr const char* StateRotate = "STATUS_ROTATE";
}  // namespace host::manipulatorkey

// What a tool asks of the coordinate-input panel beside the view, after the tool's name and a
// dot: show it, hide it, switch it, or answer whether it is shown.
namespace host::panelkey::coordinput {
inline constexpr const char* Show = "show";
inline constexpr const char* Hide = "hide";
inline constexpr const char* Switch = "switch";
inline constexpr const char* Visibility = "visibility";
}  // namespace host::panelkey::coordinput

// The properties every tool panel's stage buttons and Apply button read from their tool or panel
// data, and the panel-wide switches the constraint and motion panels announce with them.
namespace host::panelkey::stagebutton {
inline constexpr const char* Stages = "Stages";
inline constexpr const char* Stage = "Stage";
inline constexpr const char* CurrentStage = "CurrentStage";
inline constexpr const char* IsPopulated = "IsPopulated";
inline constexpr const char* IsActive = "IsActive";
inline constexpr const char* IsEnabled = "IsEnabled";
inline constexpr const char* TipColor = "TipColor";
inline constexpr const char* IsApplyEnable = "IsApplyEnable";
inline constexpr const char* TitleName = "TitleName";
inline constexpr const char* IsDistributionTypeEnable = "IsDistributionTypeEnable";
inline constexpr const char* OrientationEnable = "OrientationEnable";

// What a staged panel announces of its buttons whenever its stage moves: the stage and each
// button's state, in the order the panel reads them.
inline constexpr const char* ButtonStates[] = {Stage, IsPopulated, IsActive, IsEnabled, TipColor};
}  // namespace host::panelkey::stagebutton
