#pragma once
// The value keys of the tool panels that both the host's panels and the tools read: a key is
// spelled here once, and the panel layouts and the tools use the constant.

#include <cstddef>

#include "host/api/model/typekeys.h"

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

// The gravity panel ("GravityLoadCommand").
namespace gravity {
inline constexpr const char* Panel = "GravityLoadCommand";
inline constexpr const char* Name = "Gravity_Name_Value";
inline constexpr const char* Description = "Gravity_Description_Value";
inline constexpr const char* Constant = "Gravity_Constant";
inline constexpr const char* UnitMode = "Gravity_UnitValue";
inline constexpr const char* Magnitude = "Gravity_MagnitudeValue";
inline constexpr const char* Acceleration = "Gravity_AccelerationValue";
inline constexpr const char* Direction = "Gravity_DirectionValue";
inline constexpr const char* Vector = "Gravity_Vector";
}  // namespace gravity

// The pressure panel ("PressureLoadCommand"), its dimension box, and the edit panel of a pressure
// load (the presentation model named after `entitytype::ModelLoadEventPressure`).
namespace pressure {
inline constexpr const char* Panel = "PressureLoadCommand";
inline constexpr const char* Name = "Modeling.PL.NameValue";
inline constexpr const char* Description = "Modeling.PL.DescValue";
inline constexpr const char* Magnitude = "Modeling.PL.MagValue";
inline constexpr const char* DimensionValue = "Modeling.PL.DimValue";
inline constexpr const char* DimensionBox = "Modeling.PL.DimensionBox";
inline constexpr NarrowKey<keyLength(entitytype::ModelLoadEventPressure)> EditPanelKey{
    entitytype::ModelLoadEventPressure};
inline constexpr const char* EditPanel = EditPanelKey.text;
inline constexpr const char* EditName = "name";
inline constexpr const char* EditMagnitude = "Modeling.Edit.PressureLoadApply.Magnitude";
inline constexpr const char* EditDescription = "Modeling.Edit.PressureLoadApply.Description";
}  // namespace pressure

// The coordinate-system panel ("InitCoordinateSystem").
namespace coordinatesystem {
inline constexpr const char* Panel = "InitCoordinateSystem";
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Type = "Type";
inline constexpr const char* OrientationType = "OrientationType";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* Point = "PtCoordInput";
}  // namespace coordinatesystem
// The displacement-constraint panel ("DisplacementConstraintGestureCmd"): the keys under which its
// data service keeps and announces each value.
namespace constraint {
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Kind = "ActiveConstraintViewModel";
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* Approach = "Approach";
inline constexpr const char* RigidDistribution = "IsRigidDistribution";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
// The six degree-of-freedom switches, TransX to RotatZ.
inline constexpr const char* Dofs[] = {"TransX", "TransY", "TransZ", "RotatX", "RotatY", "RotatZ"};
inline constexpr const char* CoordValue = "CoordValue";
}  // namespace constraint

// The simulation-settings panel ("SimSettings_BizLogic") and a scenario's export-settings panel
// ("ShowExportScenarioSettings").
namespace scenariosettings {
inline constexpr const char* Modes = "Modes";
inline constexpr const char* ApplyDirectTextInput = "ApplyDirectTextInput";
}  // namespace scenariosettings

}  // namespace host::panelkey
