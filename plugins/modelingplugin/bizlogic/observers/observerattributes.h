#pragma once
// The keys that name both an entity's property and the browser attribute it fills.

namespace drovek::vorla::plugin::modeling::attribute {

inline constexpr const char* EntityIcon = "EntityIcon";
inline constexpr const char* EntityStatus = "EntityStatus";
inline constexpr const char* Description = "Desc";

}  // namespace drovek::vorla::plugin::modeling::attribute
