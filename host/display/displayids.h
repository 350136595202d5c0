#pragma once
// Display ids are the ids of the model's entities (`IBaseEntityInterface::getId`); the view shows
// and hides what their references name.

#include <cstdint>
#include <optional>

#include "host/api/base/entityreference.h"

namespace host {

// The reference of the entity a display id names; none for an id no entity of the model has.
std::optional<EntityReference> displayReference(std::uint32_t displayId);

}  // namespace host
