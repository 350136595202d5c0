#pragma once
// The one camera of the headless scene: an orthographic view of the model from the front, right and
// above (looking along (-1, 1, -1)), with model Z pointing up on screen. Screen positions are pixels of a
// fixed viewport, x to the right and y downwards from the top-left corner. The camera frames a model
// point at the viewport's centre at some pixels per model unit: at first (the home view) the model
// origin at `Scale`; zooming to a box frames the box's middle, as large as the viewport holds it.
// Depth grows away from the viewer and is 0 on the focal plane through the framed point.

#include <array>

namespace host {

struct CameraRay {
    std::array<double, 3> origin{};     // on the near plane
    std::array<double, 3> direction{};  // unit length, into the scene
};

// What the camera frames: the model point at the viewport's centre, and the pixels per model unit.
struct ViewFrame {
    std::array<double, 3> centre{};
    double scale = 0.0;
};

class VirtualCamera {
  public:
    static constexpr int ViewportWidth = 1600;
    static constexpr int ViewportHeight = 1200;
    // Pixels per model unit of the home view.
    static constexpr double Scale = 4.0;
    // The share of the viewport a framed box fills along its tighter side.
    static constexpr double FramedShare = 0.9;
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

    static const ViewFrame& frame();
    // Pixels per model unit now.
    static double scale() { return frame().scale; }
    // Frames the box between the two corners: its middle at the viewport's centre, and as large as
    // `FramedShare` of the viewport holds it. A box without extent on the screen keeps the scale.
    static void frameBox(const std::array<double, 3>& lower, const std::array<double, 3>& upper);
    // Back to the home view, as each model starts.
    static void startFresh();
};

}  // namespace host
