#pragma once
// The one fixed camera of the headless scene: an orthographic view of the model from the front, right
// and above (looking along (-1, 1, -1)), with model Z pointing up on screen. Screen positions are pixels
// of a fixed viewport, x to the right and y downwards from the top-left corner; the model origin sits in
// the viewport's centre. Depth grows away from the viewer and is 0 on the focal plane through the origin.

#include <array>

namespace host {

struct CameraRay {
    std::array<double, 3> origin{};     // on the near plane
    std::array<double, 3> direction{};  // unit length, into the scene
};

class VirtualCamera {
  public:
    static constexpr int ViewportWidth = 1600;
    static constexpr int ViewportHeight = 1200;
    // Pixels per model unit.
    static constexpr double Scale = 4.0;
    // Distance of the near plane from the focal plane; rays start there.
    static constexpr double NearDistance = 10'000.0;

    // The screen position of a model point.
    static std::array<double, 2> toScreen(const std::array<double, 3>& model);
    // The depth of a model point: its signed distance from the focal plane along the view direction.
    static double depthOf(const std::array<double, 3>& model);
    // The model point at a screen position and depth.
    static std::array<double, 3> toModel(const std::array<double, 2>& screen, double depth);
    // The ray under a screen position, from the near plane into the scene.
    static CameraRay rayAt(const std::array<double, 2>& screen);
    // The view direction, unit length, into the scene.
    static std::array<double, 3> viewDirection();
};

}  // namespace host
