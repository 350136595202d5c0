#pragma once
// The view's two domains that tell when a display has finished its update: the geometry view's
// (`GeometryShown` once the model's bodies are drawn again) and the mesh view's (`MeshShown` once the
// meshes are). The host sends both after every user action, once the view has drawn; a handler
// registers for them through `EventHandler::addDomainEventHandler`.

#include <cstdint>

namespace host::displaydomain {

inline constexpr std::uint64_t GeomModelDisplay = 9;
inline constexpr std::uint64_t FEM = 10;
inline constexpr std::int32_t GeometryShown = 100;
inline constexpr std::int32_t MeshShown = 708;

// What the view sends when it has drawn the model again after a user action.
void notifyDisplaysUpdated();

}  // namespace host::displaydomain
