#pragma once
// The keys of the point-sensor panel: the panel's name (its tool's command), the values it shows,
// the keys its data announces besides them, and the texts of its workflow line.

namespace host::panelkey::pointsensor {
inline constexpr const char* Panel = "PointSensorCommand";
// The names the tool starts by, each showing this panel.
inline constexpr const char* PanelNames[] = {"InitPointSensorCmd", Panel};
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* Translational = "TranslationalChannelActive";
inline constexpr const char* Rotational = "RotationalChannelActive";
// The X and Y switches announce themselves under these keys when they are set one by one...
inline constexpr const char* XSet = "XZChannelActive";
inline constexpr const char* YSet = "YZChannelActive";
// ...and under these when the whole record is announced.
inline constexpr const char* X = "XChannelActive";
inline constexpr const char* Y = "YChannelActive";
inline constexpr const char* Z = "ZChannelActive";
inline constexpr const char* RX = "RXChannelActive";
inline constexpr const char* RY = "RYChannelActive";
inline constexpr const char* RZ = "RZChannelActive";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* WorkflowInstructions = "WorkFlowInstructions";
inline constexpr const char* TitleName = "TitleName";
inline constexpr const char* Approach = "Approach";
inline constexpr const char* ApplyEnable = "IsApplyEnable";
}  // namespace host::panelkey::pointsensor

namespace host::sensortype {
// A point sensor's glyph in the view, which the region pick lets through with the sensors.
inline constexpr const char16_t* PointSensorGlyph = u"Simulation.Modeling.PointSensor.Glyph";
}  // namespace host::sensortype

namespace host::commandname {
// The point-sensor tool's other command names; the registry files the tool and its panel data
// under these and `PointSensorCommand`, `CreatePointSensor`.
inline constexpr const char* InitPointSensorCmd = "InitPointSensorCmd";
inline constexpr const char* PointSensorEditGesture = "PointSensorEditGesture";
// The core plug-in's dialog that modifies the objects it is given, and the notification that ends a
// point-mass tool before it opens.
inline constexpr const char* ShowModifyObjectsDialog = "ShowModifyObjectsDialog";
inline constexpr const char* ExitPointMassCommand = "Drovek.ModelingPlugin.ExitPointMassCommand";
}  // namespace host::commandname
