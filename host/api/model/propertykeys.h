#pragma once
// The keys of the named properties, browser attributes and command parameters that host and
// plug-in both use, each spelled here once.

namespace host {

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace propertykey {
inline constexpr const char* Name = "name";
inline constexpr const char* EntityStatus = "EntityStatus";
inline constexpr const char* EntityIcon = "EntityIcon";
inline constexpr const char* Active = "active";
// The browser attribute that shows an entity's description.
inline constexpr const char* Desc = "Desc";
// A load's description, as its panel edits it.
inline constexpr const char* Description = "description";
}  // namespace propertykey

// Parameters of the named commands that both sides fill or read.
namespace parameterkey {
// "DeleteEntities": the references of the entities to delete.
inline constexpr const char* Entities = "entities";
// The display categories' Show commands: the switch, named "bShow" for interactions and sensors.
inline constexpr const char* Show = "show";
inline constexpr const char* ShowFlag = "bShow";
}  // namespace parameterkey

// A coordinate system's parameter bundle, and the arguments of the coordinate-system commands.
namespace coordinatekey {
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
}  // namespace coordinatekey

}  // namespace host
