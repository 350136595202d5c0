#pragma once
// The properties every entity answers (`getProperty`, `setProperty`, `applyParameters`) and the
// browser attributes they fill. A feature's own property keys lie in its key header in
// host/api/keys/.

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
inline constexpr const char* Name = "name";
inline constexpr const char* EntityStatus = "EntityStatus";
inline constexpr const char* EntityIcon = "EntityIcon";

// The browser attribute that shows an entity's description.
inline constexpr const char* Desc = "Desc";

// A load's description, as its panel edits it.
inline constexpr const char* Description = "description";
}  // namespace host::propertykey
