#pragma once
// The position of the transform manipulator: a location and an orientation. The orientation is kept as
// a rotation matrix whose columns are the frame's X, Y and Z axes, and read or written as intrinsic
// z-x-z Euler angles in radians, R = Rz(alpha) Rx(beta) Rz(gamma). Matrices are row-major; the 4x4 form
// carries the location in its last column.

#include <array>

#include "framework/bindings/zynpoint3d.h"

namespace host {

using Matrix3 = std::array<double, 9>;
using ZynDoubleMatrix33 = Matrix3;

// A 4x4 transform, row-major, the location in its last column.
struct Matrix4 : std::array<double, 16> {
    // The rotation of a 3x3 matrix, at the origin.
    static Matrix4 fromMatrix3x3(const Matrix3& rotation);
};

// The transpose of a row-major 3x3 matrix.
Matrix3 transposeMat3x3(const Matrix3& matrix);

// A 3x3 matrix seen as the frame of its columns.
class Matrix33 {
  public:
    explicit Matrix33(const Matrix3& matrix) : m_(matrix) {}
    Matrix33(const Zyn::ZynDouble3DPoint& x, const Zyn::ZynDouble3DPoint& y, const Zyn::ZynDouble3DPoint& z)
        : m_{x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z} {}

    Zyn::ZynDouble3DPoint x() const { return {m_[0], m_[3], m_[6]}; }
    Zyn::ZynDouble3DPoint y() const { return {m_[1], m_[4], m_[7]}; }
    Zyn::ZynDouble3DPoint z() const { return {m_[2], m_[5], m_[8]}; }
    const Matrix3& matrix() const { return m_; }

  private:
    Matrix3 m_;
};

class Transform3 {
  public:
    // The vector turned by the transform's rotation (the location does not move a vector).
    static Zyn::ZynDouble3DPoint transformVector(const Matrix4& transform,
                                                 const Zyn::ZynDouble3DPoint& vector);
    // The point turned and moved by the transform.
    static Zyn::ZynDouble3DPoint transformPoint(const Matrix4& transform, const Zyn::ZynDouble3DPoint& point);
    // The right-handed turn by `angle` radians about the axis through `point` along `axis`; an axis
    // without a direction turns nothing.
    static Matrix4 rotationAbout(double angle, const Zyn::ZynDouble3DPoint& axis,
                                 const Zyn::ZynDouble3DPoint& point);
    // The shortest turn, about the origin, that takes the direction `from` onto the direction `to`.
    // Opposite directions take a half turn about an axis square to `from`; a direction of zero length
    // turns nothing.
    static Matrix4 rotateMatrix(const Zyn::ZynDouble3DPoint& from, const Zyn::ZynDouble3DPoint& to);
};

struct EulerAngles {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
};

class UTMPosition {
  public:
    // At the origin, axes along the model's.
    UTMPosition();
    // At the origin, turned by the three angles.
    UTMPosition(double alpha, double beta, double gamma);

    void setLocation(const Zyn::ZynDouble3DPoint& location) { location_ = location; }
    void setLocation(double x, double y, double z) { location_ = {x, y, z}; }
    const Zyn::ZynDouble3DPoint& getLocation() const { return location_; }

    void setEulerAngle(double alpha, double beta, double gamma);
    // Angles with beta in [0, pi]; where beta is 0 or pi, gamma is 0 and alpha takes the whole turn.
    EulerAngles getEulerAngle() const;

    Matrix3 getMatrix3() const { return rotation_; }
    void setMatrix3(const Matrix3& rotation) { rotation_ = rotation; }
    Matrix4 getMatrix4() const;
    void setMatrix4(const Matrix4& transform);

    // Becomes the inverse transform.
    void inverse();
    // Composes with `next`: the result maps a point first by `next`, then by this position.
    void push(const UTMPosition& next);

    Zyn::ZynDouble3DPoint getAxialX() const { return {rotation_[0], rotation_[3], rotation_[6]}; }
    Zyn::ZynDouble3DPoint getAxialY() const { return {rotation_[1], rotation_[4], rotation_[7]}; }
    Zyn::ZynDouble3DPoint getAxialZ() const { return {rotation_[2], rotation_[5], rotation_[8]}; }

    Zyn::ZynDouble3DPoint transformPoint(const Zyn::ZynDouble3DPoint& point) const;
    Zyn::ZynDouble3DPoint transformVector(const Zyn::ZynDouble3DPoint& vector) const;

  private:
    Zyn::ZynDouble3DPoint location_;
    Matrix3 rotation_;
};

// An orientation the user gives for a frame of the model (a connector's axis frame): the z-x-z
// angles are those of the turned frame itself, as the panel shows the angles of a turned frame, and
// the answer is the turn that takes the frame there.
class UserOrientation {
  public:
    // The frame the angles give, at the place of `frame` (`turned`), and the turn from `frame` to it
    // (answered).
    static UTMPosition getUserOrientation(const UTMPosition& frame, double alpha, double beta, double gamma,
                                          UTMPosition& turned);
    // The turn that makes `turned` of `frame`.
    static UTMPosition getUserOrientation(const UTMPosition& frame, const UTMPosition& turned);
};

}  // namespace host
