#pragma once
// The keys of the cross-section sensor panel: the tool's command names, which the panel data is
// filed under, and the values the panel data announces.

namespace host::panelkey::xsensor {
inline constexpr const char* Panel = "XSensorCommand";
inline constexpr const char* PanelNames[] = {"InitXSensorCmd", Panel, "CreateXSensor", "XSensorEditGesture"};
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Name = "Name";
inline constexpr const char* SelectedAll = "IsSelectedAll";
inline constexpr const char* Description = "Description";
inline constexpr const char* WorkflowInstructions = "WorkFlowInstructions";
inline constexpr const char* TitleName = "TitleName";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* XCoord = "XCoord";
inline constexpr const char* YCoord = "YCoord";
inline constexpr const char* ZCoord = "ZCoord";
}  // namespace host::panelkey::xsensor
