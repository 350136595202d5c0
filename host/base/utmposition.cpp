/*
 * Does the arithmetic of positions, each a 3x3 rotation with a location, and of 4x4 transforms.
 * Plain row-major arrays hold the values between calls; they are mapped into Eigen for each
 * calculation and copied back. Vectors are columns, so in a product the right-hand factor acts
 * first and a translation sits in the last column. Angles are in radians.
 */
#include "host/api/base/utmposition.h"

#include <Eigen/Dense>
#include <cmath>

namespace host {

namespace {

using Rotation = Eigen::Matrix<double, 3, 3, Eigen::RowMajor>;
using Transform = Eigen::Matrix<double, 4, 4, Eigen::RowMajor>;

// Below this sine of beta the first and third turns are about the same axis.
constexpr double GimbalTolerance = 1e-12;
// Beyond this cosine two directions count as opposite, and a turn between them takes a chosen axis.
constexpr double OppositeCosine = -1.0 + 1e-9;
// A direction whose X part is below this leans away from X enough for X to give a square axis.
constexpr double SideCosine = 0.9;

Rotation toEigen(const Matrix3& m) {
    return Eigen::Map<const Rotation>(m.data());
}

Matrix3 fromEigen(const Rotation& r) {
    Matrix3 m{};
    Eigen::Map<Rotation>(m.data()) = r;
    return m;
}

// Seen from fixed axes, gamma turns first, then beta about X, then alpha. With beta and gamma 0
// and alpha pi/2, the X axis goes to Y.
Rotation eulerZXZ(double alpha, double beta, double gamma) {
    const Eigen::AngleAxisd first(alpha, Eigen::Vector3d::UnitZ());
    const Eigen::AngleAxisd second(beta, Eigen::Vector3d::UnitX());
    const Eigen::AngleAxisd third(gamma, Eigen::Vector3d::UnitZ());
    return (first * second * third).toRotationMatrix();
}

}  // namespace

UTMPosition::UTMPosition() : rotation_(fromEigen(Rotation::Identity())) {}

UTMPosition::UTMPosition(double alpha, double beta, double gamma) : UTMPosition() {
    setEulerAngle(alpha, beta, gamma);
}

void UTMPosition::setEulerAngle(double alpha, double beta, double gamma) {
    rotation_ = fromEigen(eulerZXZ(alpha, beta, gamma));
}

EulerAngles UTMPosition::getEulerAngle() const {
    const Rotation r = toEigen(rotation_);
    // The sine of beta from the third row keeps its precision near 0 and pi, where acos loses it.
    const double sine = std::hypot(r(2, 0), r(2, 1));
    // The sine is a length and so not negative, which puts beta between 0 and pi. A position set
    // with beta -0.5 therefore reads back as 0.5, with alpha and gamma each half a turn away.
    const double beta = std::atan2(sine, r(2, 2));
    if (sine > GimbalTolerance) {
        return {std::atan2(r(0, 2), -r(1, 2)), beta, std::atan2(r(2, 0), r(2, 1))};
    }
    // With beta at 0 only the sum of alpha and gamma shows in the matrix, at pi only their
    // difference. All of it is given to alpha: (0.3, 0, 0.2) reads back as (0.5, 0, 0).
    return {std::atan2(r(1, 0), r(0, 0)), beta, 0.0};
}

Matrix4 Matrix4::fromMatrix3x3(const Matrix3& rotation) {
    Transform t = Transform::Identity();
    t.block<3, 3>(0, 0) = toEigen(rotation);
    Matrix4 m{};
    Eigen::Map<Transform>(m.data()) = t;
    return m;
}

Zyn::ZynDouble3DPoint Transform3::transformVector(const Matrix4& transform,
                                                  const Zyn::ZynDouble3DPoint& vector) {
    const Transform t = Eigen::Map<const Transform>(transform.data());
    // Only the 3x3 block is used, so a translation does not change a direction.
    const Eigen::Vector3d turned = t.block<3, 3>(0, 0) * Eigen::Vector3d(vector.x, vector.y, vector.z);
    return {turned.x(), turned.y(), turned.z()};
}

Zyn::ZynDouble3DPoint Transform3::transformPoint(const Matrix4& transform,
                                                 const Zyn::ZynDouble3DPoint& point) {
    const Transform t = Eigen::Map<const Transform>(transform.data());
    // The 1 brings in the translation. The fourth result is dropped without a division, so the
    // transform must have 0 0 0 1 as its last row.
    const Eigen::Vector4d moved = t * Eigen::Vector4d(point.x, point.y, point.z, 1.0);
    return {moved.x(), moved.y(), moved.z()};
}

Matrix4 Transform3::rotationAbout(double angle, const Zyn::ZynDouble3DPoint& axis,
                                  const Zyn::ZynDouble3DPoint& point) {
    Transform t = Transform::Identity();
    const Eigen::Vector3d direction(axis.x, axis.y, axis.z);
    // An axis of almost no length has no direction to normalize; the result is then the identity.
    if (direction.norm() > GimbalTolerance) {
        const Rotation turn = Eigen::AngleAxisd(angle, direction.normalized()).toRotationMatrix();
        const Eigen::Vector3d centre(point.x, point.y, point.z);
        t.block<3, 3>(0, 0) = turn;
        // Keeps the centre fixed, since R(p - c) + c equals Rp + (c - Rc). For a half turn about Z
        // through (1, 0, 0) the translation is (2, 0, 0), which is where the origin lands.
        t.block<3, 1>(0, 3) = centre - turn * centre;
    }
    Matrix4 m{};
    Eigen::Map<Transform>(m.data()) = t;
    return m;
}

Matrix4 Transform3::rotateMatrix(const Zyn::ZynDouble3DPoint& from, const Zyn::ZynDouble3DPoint& to) {
    Transform t = Transform::Identity();
    const Eigen::Vector3d a(from.x, from.y, from.z);
    const Eigen::Vector3d b(to.x, to.y, to.z);
    // If either vector is almost zero there is no direction to turn, and the identity is returned.
    if (a.norm() > GimbalTolerance && b.norm() > GimbalTolerance) {
        const Eigen::Vector3d start = a.normalized();
        const Eigen::Vector3d end = b.normalized();
        if (start.dot(end) > OppositeCosine) {
            t.block<3, 3>(0, 0) = Eigen::Quaterniond::FromTwoVectors(start, end).toRotationMatrix();
        } else {
            // Opposite directions leave the axis open: a half turn about one square to `from`.
            const Eigen::Vector3d side =
                std::fabs(start.x()) < SideCosine ? Eigen::Vector3d::UnitX() : Eigen::Vector3d::UnitY();
            // The side is never near parallel to `start`, so the cross product has a usable
            // length. For start (1, 0, 0) the side is Y and the axis Z.
            const Eigen::Vector3d axis = start.cross(side).normalized();
            t.block<3, 3>(0, 0) = Eigen::AngleAxisd(EIGEN_PI, axis).toRotationMatrix();
        }
    }
    Matrix4 m{};
    Eigen::Map<Transform>(m.data()) = t;
    return m;
}

Matrix4 UTMPosition::getMatrix4() const {
    Transform t = Transform::Identity();
    t.block<3, 3>(0, 0) = toEigen(rotation_);
    t.block<3, 1>(0, 3) = Eigen::Vector3d(location_.x, location_.y, location_.z);
    Matrix4 m{};
    Eigen::Map<Transform>(m.data()) = t;
    return m;
}

void UTMPosition::setMatrix4(const Matrix4& transform) {
    const Transform t = Eigen::Map<const Transform>(transform.data());
    // The block is stored as given, with no scale taken out; inverse() relies on it being a pure
    // rotation.
    rotation_ = fromEigen(t.block<3, 3>(0, 0));
    location_ = {t(0, 3), t(1, 3), t(2, 3)};
}

void UTMPosition::inverse() {
    // The transpose undoes a matrix only when its columns are square to each other and of unit
    // length.
    const Rotation inverted = toEigen(rotation_).transpose();
    // An unturned position at (1, 2, 3) becomes one at (-1, -2, -3).
    const Eigen::Vector3d moved = -(inverted * Eigen::Vector3d(location_.x, location_.y, location_.z));
    rotation_ = fromEigen(inverted);
    location_ = {moved.x(), moved.y(), moved.z()};
}

void UTMPosition::push(const UTMPosition& next) {
    // Worked out before rotation_ changes, because transformPoint() has to use the rotation from
    // before the push.
    const Zyn::ZynDouble3DPoint location = transformPoint(next.location_);
    rotation_ = fromEigen(toEigen(rotation_) * toEigen(next.rotation_));
    location_ = location;
}

Zyn::ZynDouble3DPoint UTMPosition::transformPoint(const Zyn::ZynDouble3DPoint& point) const {
    return transformVector(point) + location_;
}

Zyn::ZynDouble3DPoint UTMPosition::transformVector(const Zyn::ZynDouble3DPoint& vector) const {
    const Eigen::Vector3d v = toEigen(rotation_) * Eigen::Vector3d(vector.x, vector.y, vector.z);
    return {v.x(), v.y(), v.z()};
}

Matrix3 transposeMat3x3(const Matrix3& matrix) {
    return fromEigen(toEigen(matrix).transpose());
}

UTMPosition UserOrientation::getUserOrientation(const UTMPosition& frame, double alpha, double beta,
                                                double gamma, UTMPosition& turned) {
    turned = frame;
    // The angles replace the rotation copied from `frame`; they are not added to it.
    turned.setMatrix3(UTMPosition(alpha, beta, gamma).getMatrix3());
    return getUserOrientation(frame, turned);
}

UTMPosition UserOrientation::getUserOrientation(const UTMPosition& frame, const UTMPosition& turned) {
    UTMPosition local;
    // Expresses the turned rotation in the axes of `frame`: the frame's rotation times this result
    // gives `turned` again.
    local.setMatrix3(fromEigen(toEigen(frame.getMatrix3()).transpose() * toEigen(turned.getMatrix3())));
    return local;
}

}  // namespace host
