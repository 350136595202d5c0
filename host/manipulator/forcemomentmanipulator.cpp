/*
 * Keeps the location, direction and orientation of one shared arrow manipulator, and derives from
 * them the points and references that belong to its parts. Lengths on the arrow depend on the
 * camera's scale and are worked out on each call, so they follow a zoom without any update.
 */
#include "host/api/manipulator/forcemomentmanipulator.h"

#include <Eigen/Dense>
#include <memory>

#include "host/api/keys/forcemoment.h"
#include "host/camera/virtualcamera.h"

namespace host {

namespace {

std::unique_ptr<ForceMomentManipulator>& liveManipulator() {
    static std::unique_ptr<ForceMomentManipulator> manipulator = std::make_unique<ForceMomentManipulator>();
    return manipulator;
}

// The arrow is one object of the view; its parts are its pieces.
constexpr std::int64_t ArrowDisplayId = 1;

const char16_t* partTypeKey(ArrowPart part) {
    switch (part) {
        case ArrowPart::Body:
            return entitytype::FMManipulatorRep;
        case ArrowPart::Arc:
            return entitytype::FMManipulatorArc;
        case ArrowPart::Tail:
            return entitytype::FMManipulatorArrowTail;
        case ArrowPart::ComponentArrow:
            return entitytype::FMManipulatorCompArrow;
        case ArrowPart::AxisTriad:
            return entitytype::FMManipulatorXYZAxis;
    }
    return entitytype::FMManipulatorRep;
}

Zyn::ZynDouble3DPoint widen(const Zyn::ZynFloat3DPoint& p) {
    return {double(p.x), double(p.y), double(p.z)};
}

}  // namespace

ForceMomentManipulator* ForceMomentManipulator::instance() {
    return liveManipulator().get();
}

void ForceMomentManipulator::startFresh() {
    liveManipulator() = std::make_unique<ForceMomentManipulator>();
}

// Resets the object in place, so pointers from instance() stay valid; startFresh makes a new
// object, and earlier pointers must not be used after it.
void ForceMomentManipulator::release() {
    *this = ForceMomentManipulator();
}

// The matrix goes through a UTMPosition, which splits it into rotation and location; without
// moveToLocation the present location stays.
void ForceMomentManipulator::setOrientation(const Matrix4& orientation, bool moveToLocation) {
    UTMPosition frame;
    frame.setMatrix4(orientation);
    orientation_ = frame.getMatrix3();
    if (moveToLocation) {
        location_ = frame.getLocation();
    }
}

void ForceMomentManipulator::setArrowDirection(const Zyn::ZynFloat3DPoint& direction) {
    const Eigen::Vector3d v(direction.x, direction.y, direction.z);
    // A zero vector has no direction, so the last one is kept. Others are stored with length one,
    // on which tailPoint relies: (0, 3, 4) becomes (0, 0.6, 0.8).
    if (v.norm() == 0.0) {
        return;
    }
    const Eigen::Vector3d unit = v.normalized();
    direction_ = {unit.x(), unit.y(), unit.z()};
}

void ForceMomentManipulator::setLocation(const Zyn::ZynFloat3DPoint& location) {
    location_ = widen(location);
}

Zyn::ZynDouble3DPoint ForceMomentManipulator::currentVectorInFrame() const {
    UTMPosition frame;
    frame.setMatrix3(orientation_);
    // The frame is inverted because the vector is to be expressed along the manipulator's axes
    // instead of being turned by them.
    frame.inverse();
    return frame.transformVector(currentVector());
}

void ForceMomentManipulator::setAxisLabels(const icu::UnicodeString& x, const icu::UnicodeString& y,
                                           const icu::UnicodeString& z) {
    labels_ = {x, y, z};
}

double ForceMomentManipulator::getPreviewSphereRadius() const {
    // A fixed number of pixels turned into model length: when the scale doubles, the length halves
    // and the arrow looks the same size.
    return ArrowPixels / VirtualCamera::scale();
}

Zyn::ZynDouble3DPoint ForceMomentManipulator::tailPoint() const {
    return location_ + direction_ * getPreviewSphereRadius();
}

// Parts share the object id and differ in type and sub id, so a reference tells which piece it
// names.
EntityReference ForceMomentManipulator::partReference(ArrowPart part) {
    return EntityReference(EntityTypeID(icu::UnicodeString(partTypeKey(part))).typeID(), ArrowDisplayId,
                           static_cast<std::int64_t>(part));
}

}  // namespace host
