#pragma once
// A force, moment or motion vector as the dimension box shows it: its unit direction, its magnitude
// and the angles of its projections on the three coordinate planes, each measured against the
// negative axis that lies in its plane (XY against -X, YZ against -Y, XZ against -Z). Typing one angle
// turns the direction in that plane until its projection makes the typed angle, on the same side of
// the reference axis.

#include "framework/bindings/zynpoint3d.h"

namespace drovek::vorla::plugin::modeling {

struct DirectionAngles {
    // (0, 0, 0) for a vector without a direction.
    Zyn::ZynDouble3DPoint direction;
    // As the caller gave it; not the vector's length.
    double magnitude = 0.0;
    // 0 where the projection on the plane is too short to have an angle.
    double angleXY = 0.0;
    double angleYZ = 0.0;
    double angleXZ = 0.0;
};

// The angle between two vectors in radians, from 0 to pi; 0 when either has no length.
double radian(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b);

DirectionAngles makeDirectionAngles(const Zyn::ZynDouble3DPoint& vector, double magnitude);

// Each turns `angles.direction` so that its projection on the plane makes `angle`; the magnitude and
// the stored angles stay as they were, so the record is made by `makeDirectionAngles` just before.
void rotateToAngleXY(DirectionAngles& angles, double angle);
void rotateToAngleYZ(DirectionAngles& angles, double angle);
void rotateToAngleXZ(DirectionAngles& angles, double angle);

}  // namespace drovek::vorla::plugin::modeling
