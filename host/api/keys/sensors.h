#pragma once
// The entity types, classes and commands of the point and cross-section sensors.

namespace host::entitytype {
inline constexpr const char16_t* PointSensor = u"Simulation.Modeling.PointSensor";
inline constexpr const char16_t* PointSensorGroup = u"Simulation.Modeling.PointSensorGroup";
inline constexpr const char16_t* CrossSectionSensor = u"Simulation.Modeling.X.Cross.Section.Sensor";
inline constexpr const char16_t* InstrumentationContainer = u"Simulation.Modeling.Instrumentation.Container";
inline constexpr const char16_t* XSectionPlanePreview = u"Simulation.Modeling.X.Section.Plane.Preview";
inline constexpr const char16_t* XSectionPreview = u"Simulation.Modeling.X.Section.Preview";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* CrossSectionSensor = u"Part::CrossSectionSensor";
inline constexpr const char16_t* InstrumentationContainer = u"Part::InstrumentationContainer";
inline constexpr const char16_t* PointSensor = u"Part::PointSensor";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* PointSensorCreateCmd2 = "PointSensorCreateCmd2";
inline constexpr const char* CreatePointSensor = "CreatePointSensor";
inline constexpr const char* ModifyPointSensor = "ModifyPointSensor";
inline constexpr const char* PointSensorCommand = "PointSensorCommand";
inline constexpr const char* XSensorCommand = "XSensorCommand";
inline constexpr const char* CreateXSensor = "CreateXSensor";
}  // namespace host::commandname

namespace host::PluginEvent {
// A cross-section sensor went to the active scenario's results; its payload is the sensor's entity.
inline constexpr int CrossSectionSensorPlaced = 80009;
}  // namespace host::PluginEvent
