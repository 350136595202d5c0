#pragma once
// The keys of the coordinate systems: their entity types and the pieces the view draws them with,
// the values a system holds and its commands' parameters, the coordinate-system panel's values and
// the commands.

#include "host/api/model/propertykeys.h"

namespace host::entitytype {
inline constexpr const char16_t* CoordSystemCartesian = u"Simulation.CoordSystem.Cartesian";
inline constexpr const char16_t* CoordSystemCylindrical = u"Simulation.CoordSystem.Cylindrical";

// The pieces the view draws a coordinate system with.
inline constexpr const char16_t* CoordSystemPartAxis = u"CoordSystem.Axis";
inline constexpr const char16_t* CoordSystemPartCylinder = u"CoordSystem.Cylinder";
inline constexpr const char16_t* CoordSystemPartMarkerCenter = u"CoordSystem.Marker.Center";
inline constexpr const char16_t* CoordSystemPartSphere = u"CoordSystem.Sphere";

// The node of one coordinate system: the system's entity sits under it, and it sits in the group
// of referenced or of unreferenced systems.
inline constexpr const char16_t* CoordSystemGroup = u"Simulation.CoordSystemGroup";
inline constexpr const char16_t* CoordSystemRefGroup = u"Simulation.CoordSystemGroup.Referenced";
inline constexpr const char16_t* CoordSystemSpherical = u"Simulation.CoordSystem.Spherical";
inline constexpr const char16_t* CoordSystemUnRefGroup = u"Simulation.CoordSystemGroup.Unreferenced";
inline constexpr const char16_t* CoordinateSystem = u"Simulation.Modeling.CoordinateSystem";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* CoordinateSystem = u"CoordSys::CoordinateSystem";
}  // namespace host::objectclass

namespace host::commandname {
// The coordinate-system tool, the host's commands its Apply runs, and the orientation service.
inline constexpr const char* InitCoordinateSystem = "InitCoordinateSystem";
inline constexpr const char* CoordinateSystemGesture = "CoordinateSystemGesture";
inline constexpr const char* CreateCoordinateSystem = "CreateCoordinateSystem";
inline constexpr const char* EditCoordinateSystem = "EditCoordinateSystem";
inline constexpr const char* ObjectOrientationCmd = "ObjectOrientationCmd";
}  // namespace host::commandname

// A coordinate system's parameter bundle, and the arguments of the coordinate-system commands.
namespace host::coordinatekey {
inline constexpr const char* Type = "ObjEdit.CoordinateSystem.Type";
inline constexpr const char* OrientationType = "ObjEdit.CoordinateSystem.OrientationType";
inline constexpr const char* OriginPoint = "ObjEdit.CoordinateSystem.OriginPoint";

// A SettedFloatValueWraperSequence: alpha, beta and gamma.
inline constexpr const char* EulerAngles = "ObjEdit.CoordinateSystem.Orientation.EulerAngles";
inline constexpr const char* Name = propertykey::Name;
inline constexpr const char* Description = propertykey::Description;

// The name the edited system had before the edit.
inline constexpr const char* OldName = "oldName";

// The command's arguments: the bundle, and the system an edit changes.
inline constexpr const char* CommandParameters = "cmdParams";
inline constexpr const char* EditedSystem = "entRefCoordinateSystem";
}  // namespace host::coordinatekey

// The coordinate-system panel ("InitCoordinateSystem").
namespace host::panelkey::coordinatesystem {
inline constexpr const char* Panel = commandname::InitCoordinateSystem;
inline constexpr const char* Name = "Name";
inline constexpr const char* Description = "Description";
inline constexpr const char* AutoApplied = "IsAutoAppliedMode";
inline constexpr const char* Type = "Type";
inline constexpr const char* OrientationType = "OrientationType";
inline constexpr const char* Alpha = "Alpha";
inline constexpr const char* Beta = "Beta";
inline constexpr const char* Gamma = "Gamma";
inline constexpr const char* Point = "PtCoordInput";

// The notices that pass between the panel and its tool when an angle is typed and when the panel
// applies.
inline constexpr const char* EulerAngle = "EulerAngle";
inline constexpr const char* Apply = "ApplyCommand";
}  // namespace host::panelkey::coordinatesystem
