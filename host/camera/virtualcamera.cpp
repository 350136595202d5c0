#include "host/camera/virtualcamera.h"

#include <Eigen/Dense>

#include <algorithm>
#include <limits>

namespace host {

namespace {

// Model to view: rows are the camera's right, up and forward axes; the view origin is the model origin.
const Eigen::Matrix4d& viewMatrix() {
    static const Eigen::Matrix4d View = [] {
        const Eigen::Vector3d forward = Eigen::Vector3d(-1.0, 1.0, -1.0).normalized();
        const Eigen::Vector3d worldUp(0.0, 0.0, 1.0);
        const Eigen::Vector3d right = forward.cross(worldUp).normalized();
        const Eigen::Vector3d up = right.cross(forward).normalized();
        Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
        m.block<1, 3>(0, 0) = right.transpose();
        m.block<1, 3>(1, 0) = up.transpose();
        m.block<1, 3>(2, 0) = forward.transpose();
        return m;
    }();
    return View;
}

// The frame, and the two mappings it makes, kept together so that they never disagree.
struct Projection {
    ViewFrame frame;
    Eigen::Matrix4d toScreen;
    Eigen::Matrix4d toModel;
};

// The framed point moves to the view origin, then the view scales, flips y and moves the origin to
// the viewport's centre; depth passes through.
Projection projectionOf(const ViewFrame& frame) {
    Eigen::Matrix4d screen = Eigen::Matrix4d::Identity();
    screen(0, 0) = frame.scale;
    screen(1, 1) = -frame.scale;
    screen(0, 3) = VirtualCamera::ViewportWidth / 2.0;
    screen(1, 3) = VirtualCamera::ViewportHeight / 2.0;
    Eigen::Matrix4d toCentre = Eigen::Matrix4d::Identity();
    toCentre.block<3, 1>(0, 3) = -Eigen::Vector3d(frame.centre[0], frame.centre[1], frame.centre[2]);
    const Eigen::Matrix4d all = screen * viewMatrix() * toCentre;
    return Projection{frame, all, all.inverse()};
}

ViewFrame homeFrame() {
    return ViewFrame{{0.0, 0.0, 0.0}, VirtualCamera::Scale};
}

Projection& projection() {
    static Projection live = projectionOf(homeFrame());
    return live;
}

Eigen::Vector4d apply(const Eigen::Matrix4d& m, double x, double y, double z) {
    return m * Eigen::Vector4d(x, y, z, 1.0);
}

}  // namespace

std::array<double, 2> VirtualCamera::toScreen(const std::array<double, 3>& model) {
    const auto p = apply(projection().toScreen, model[0], model[1], model[2]);
    return {p.x(), p.y()};
}

double VirtualCamera::depthOf(const std::array<double, 3>& model) {
    return apply(projection().toScreen, model[0], model[1], model[2]).z();
}

std::array<double, 3> VirtualCamera::toModel(const std::array<double, 2>& screen, double depth) {
    const auto p = apply(projection().toModel, screen[0], screen[1], depth);
    return {p.x(), p.y(), p.z()};
}

CameraRay VirtualCamera::rayAt(const std::array<double, 2>& screen) {
    return CameraRay{toModel(screen, -NearDistance), viewDirection()};
}

std::array<double, 3> VirtualCamera::viewDirection() {
    const Eigen::Vector3d forward = viewMatrix().block<1, 3>(2, 0).transpose();
    return {forward.x(), forward.y(), forward.z()};
}

const ViewFrame& VirtualCamera::frame() {
    return projection().frame;
}

void VirtualCamera::frameBox(const std::array<double, 3>& lower, const std::array<double, 3>& upper) {
    // The box's extent across the screen: its corners along the camera's right and up axes.
    Eigen::Vector2d low = Eigen::Vector2d::Constant(std::numeric_limits<double>::infinity());
    Eigen::Vector2d high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Eigen::Vector4d at =
            viewMatrix() * Eigen::Vector4d((corner & 1) != 0 ? upper[0] : lower[0],
                                           (corner & 2) != 0 ? upper[1] : lower[1],
                                           (corner & 4) != 0 ? upper[2] : lower[2], 1.0);
        low = low.cwiseMin(at.head<2>());
        high = high.cwiseMax(at.head<2>());
    }
    const Eigen::Vector2d extent = high - low;
    ViewFrame framed{{(lower[0] + upper[0]) / 2.0, (lower[1] + upper[1]) / 2.0, (lower[2] + upper[2]) / 2.0},
                     frame().scale};
    const double fits = std::min(extent.x() > 0.0 ? ViewportWidth / extent.x() : 0.0,
                                 extent.y() > 0.0 ? ViewportHeight / extent.y() : 0.0);
    const double across = std::max(extent.x() > 0.0 ? ViewportWidth / extent.x() : 0.0,
                                   extent.y() > 0.0 ? ViewportHeight / extent.y() : 0.0);
    // A flat box is held by the side it has; one without any extent keeps the scale.
    const double scale = fits > 0.0 ? fits : across;
    if (scale > 0.0) {
        framed.scale = scale * FramedShare;
    }
    projection() = projectionOf(framed);
}

void VirtualCamera::startFresh() {
    projection() = projectionOf(homeFrame());
}

}  // namespace host
