#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"

#include <cmath>

#include "host/api/base/utmposition.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// A projection shorter than this has no angle of its own in its plane.
constexpr double ShortestProjection = 1e-4;
// Below this a projection, an angle or a component counts as zero when a direction is turned.
constexpr double TurnTolerance = 5e-5;
// The half turn as the angle test of a turn compares it.
constexpr double HalfTurn = 3.14159;

// One coordinate plane: which component it drops, the axis its angle is stored against (negated),
// and the normal a turn in it takes when the projection lies along that axis.
struct Plane {
    Zyn::ZynDouble3DPoint (*project)(const Zyn::ZynDouble3DPoint&);
    Zyn::ZynDouble3DPoint axis;
    Zyn::ZynDouble3DPoint normal;
};

const Plane PlaneXY{[](const Zyn::ZynDouble3DPoint& d) {
                        return Zyn::ZynDouble3DPoint{d.x, d.y, 0};
                    },
                    {1, 0, 0},
                    {0, 0, 1}};
const Plane PlaneYZ{[](const Zyn::ZynDouble3DPoint& d) {
                        return Zyn::ZynDouble3DPoint{0, d.y, d.z};
                    },
                    {0, 1, 0},
                    {1, 0, 0}};
const Plane PlaneXZ{[](const Zyn::ZynDouble3DPoint& d) {
                        return Zyn::ZynDouble3DPoint{d.x, 0, d.z};
                    },
                    {0, 0, 1},
                    {0, 1, 0}};

double projectionAngle(const Plane& plane, const Zyn::ZynDouble3DPoint& direction) {
    const Zyn::ZynDouble3DPoint projection = plane.project(direction);
    if (projection.length() < ShortestProjection) {
        return 0.0;
    }
    return radian(normalizeVector(projection), -plane.axis);
}

double snapToZero(double value) {
    return std::fabs(value) < TurnTolerance ? 0.0 : value;
}

void rotateInPlane(const Plane& plane, DirectionAngles& angles, double storedAngle, double angle) {
    const Zyn::ZynDouble3DPoint projection = plane.project(angles.direction);
    const Zyn::ZynDouble3DPoint unit = normalizeVector(projection);
    const Zyn::ZynDouble3DPoint reference = normalizeVector(plane.axis);
    const double fromAxis = projection.length() < TurnTolerance ? 0.0 : radian(reference, unit);
    const bool alongAxis =
        std::fabs(fromAxis - HalfTurn) < TurnTolerance || std::fabs(fromAxis) < TurnTolerance;
    const Zyn::ZynDouble3DPoint turnAxis = alongAxis ? plane.normal : crossProduct(reference, unit);
    const host::Matrix4 turn = host::Transform3::rotationAbout(storedAngle - angle, turnAxis, {});
    const Zyn::ZynDouble3DPoint turned = host::Transform3::transformVector(turn, angles.direction);
    angles.direction = {snapToZero(turned.x), snapToZero(turned.y), snapToZero(turned.z)};
}

}  // namespace

double radian(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    if (a.length() == 0.0 || b.length() == 0.0) {
        return 0.0;
    }
    // From the sine and the cosine together, which keeps its precision near 0 and pi.
    return std::atan2(crossProduct(a, b).length(), a.dot(b));
}

DirectionAngles makeDirectionAngles(const Zyn::ZynDouble3DPoint& vector, double magnitude) {
    DirectionAngles angles;
    angles.direction = normalizeVector(vector);
    angles.magnitude = magnitude;
    angles.angleXY = projectionAngle(PlaneXY, angles.direction);
    angles.angleYZ = projectionAngle(PlaneYZ, angles.direction);
    angles.angleXZ = projectionAngle(PlaneXZ, angles.direction);
    return angles;
}

void rotateToAngleXY(DirectionAngles& angles, double angle) {
    rotateInPlane(PlaneXY, angles, angles.angleXY, angle);
}

void rotateToAngleYZ(DirectionAngles& angles, double angle) {
    rotateInPlane(PlaneYZ, angles, angles.angleYZ, angle);
}

void rotateToAngleXZ(DirectionAngles& angles, double angle) {
    rotateInPlane(PlaneXZ, angles, angles.angleXZ, angle);
}

}  // namespace drovek::vorla::plugin::modeling
