#include "host/api/manipulator/rotationhelper.h"

#include <Eigen/Dense>
#include <cmath>

#include "host/camera/virtualcamera.h"

namespace host {

bool RotationHelper::dragTo(float x, float y) {
    if (!(radius_ > 0.0)) {
        return false;
    }
    const CameraRay ray = VirtualCamera::rayAt({double(x), double(y)});
    const Eigen::Vector3d start(ray.origin[0], ray.origin[1], ray.origin[2]);
    const Eigen::Vector3d along(ray.direction[0], ray.direction[1], ray.direction[2]);
    const Eigen::Vector3d centre(center_.x, center_.y, center_.z);
    // The ray's point nearest the centre, and how far it passes from it.
    const double nearest = (centre - start).dot(along);
    const Eigen::Vector3d closest = start + nearest * along;
    const double missSquared = (closest - centre).squaredNorm();
    const double radiusSquared = radius_ * radius_;
    const bool met = missSquared <= radiusSquared;
    // The first meeting faces the viewer; beside the sphere, the outline point nearest the ray.
    const Eigen::Vector3d point =
        met ? Eigen::Vector3d(closest - std::sqrt(radiusSquared - missSquared) * along) : closest;
    const Eigen::Vector3d offset = point - centre;
    if (offset.norm() == 0.0) {
        return met;
    }
    const Eigen::Vector3d unit = offset.normalized();
    target_ = {unit.x(), unit.y(), unit.z()};
    return met;
}

}  // namespace host
