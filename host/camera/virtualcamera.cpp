#include "host/camera/virtualcamera.h"

#include <Eigen/Dense>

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

// View to screen: scale, flip y, move the origin to the viewport's centre; depth passes through.
const Eigen::Matrix4d& screenMatrix() {
    static const Eigen::Matrix4d Screen = [] {
        Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
        m(0, 0) = VirtualCamera::Scale;
        m(1, 1) = -VirtualCamera::Scale;
        m(0, 3) = VirtualCamera::ViewportWidth / 2.0;
        m(1, 3) = VirtualCamera::ViewportHeight / 2.0;
        return m;
    }();
    return Screen;
}

const Eigen::Matrix4d& modelToScreen() {
    static const Eigen::Matrix4d All = screenMatrix() * viewMatrix();
    return All;
}

const Eigen::Matrix4d& screenToModel() {
    static const Eigen::Matrix4d Inverse = modelToScreen().inverse();
    return Inverse;
}

Eigen::Vector4d apply(const Eigen::Matrix4d& m, double x, double y, double z) {
    return m * Eigen::Vector4d(x, y, z, 1.0);
}

}  // namespace

std::array<double, 2> VirtualCamera::toScreen(const std::array<double, 3>& model) {
    const auto p = apply(modelToScreen(), model[0], model[1], model[2]);
    return {p.x(), p.y()};
}

double VirtualCamera::depthOf(const std::array<double, 3>& model) {
    return apply(modelToScreen(), model[0], model[1], model[2]).z();
}

std::array<double, 3> VirtualCamera::toModel(const std::array<double, 2>& screen, double depth) {
    const auto p = apply(screenToModel(), screen[0], screen[1], depth);
    return {p.x(), p.y(), p.z()};
}

CameraRay VirtualCamera::rayAt(const std::array<double, 2>& screen) {
    return CameraRay{toModel(screen, -NearDistance), viewDirection()};
}

std::array<double, 3> VirtualCamera::viewDirection() {
    const Eigen::Vector3d forward = viewMatrix().block<1, 3>(2, 0).transpose();
    return {forward.x(), forward.y(), forward.z()};
}

}  // namespace host
