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

}  // namespace host
