#include "host/api/loads/magnitudecomponent.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace host {

void MagnitudeComponent::setEulerAngle(double alpha, double beta, double gamma) {
    alpha_ = alpha;
    beta_ = beta;
    gamma_ = gamma;
}

void MagnitudeComponent::getEulerAngle(double& alpha, double& beta, double& gamma) const {
    alpha = alpha_;
    beta = beta_;
    gamma = gamma_;
}

void MagnitudeComponent::setMagnitude(double magnitude) {
    magnitude_ = magnitude;
}

void MagnitudeComponent::getComponent(double& x, double& y, double& z) const {
    const Eigen::Matrix3d frame = (Eigen::AngleAxisd(alpha_, Eigen::Vector3d::UnitZ()) *
                                   Eigen::AngleAxisd(beta_, Eigen::Vector3d::UnitX()) *
                                   Eigen::AngleAxisd(gamma_, Eigen::Vector3d::UnitZ()))
                                      .toRotationMatrix();
    const Eigen::Vector3d vector = magnitude_ * frame.col(2);
    x = vector.x();
    y = vector.y();
    z = vector.z();
}

void MagnitudeComponent::setComponent(double x, double y, double z) {
    const Eigen::Vector3d vector(x, y, z);
    // A scaled norm: components that are each finite have a magnitude of their own, unless it is
    // too large to hold, where a plain sum of squares would overflow far earlier.
    magnitude_ = vector.stableNorm();
    alpha_ = 0.0;
    beta_ = 0.0;
    gamma_ = 0.0;
    if (magnitude_ == 0.0) {
        return;
    }
    // The z axis of Rz(alpha) Rx(beta) is (sin a sin b, -cos a sin b, cos b); gamma turns about it.
    const Eigen::Vector3d direction = vector / magnitude_;
    beta_ = std::acos(std::clamp(direction.z(), -1.0, 1.0));
    const double planar = std::hypot(direction.x(), direction.y());
    if (planar > 0.0) {
        alpha_ = std::atan2(direction.x(), -direction.y());
    }
}

}  // namespace host
