#include "host/api/manipulator/utmhelper.h"

#include <algorithm>

#include "host/api/display/virtualcamera.h"
#include "host/api/entity/entityreference.h"
#include "host/api/gesture/gestureeventtype.h"

namespace host {

namespace {

std::vector<const UTMHelper*>& liveManipulators() {
    static std::vector<const UTMHelper*> all;
    return all;
}

// The type key of the manipulator's handles.
constexpr const char16_t* kHandleType = u"Modeling.UTM.Handle";

// The one translation axis a mode offers, or null when it offers none or several (or the free origin).
const Zyn::ZynDouble3DPoint* singleAxis(const std::string& mode) {
    struct Translation {
        const char* name;
        Zyn::ZynDouble3DPoint axis;
    };
    static const Translation translations[] = {{"tx", {1, 0, 0}}, {"ty", {0, 1, 0}}, {"tz", {0, 0, 1}}};
    const Zyn::ZynDouble3DPoint* found = nullptr;
    for (const Translation& translation : translations) {
        if (mode.find(translation.name) != std::string::npos) {
            if (found != nullptr) {
                return nullptr;
            }
            found = &translation.axis;
        }
    }
    return mode.find('o') != std::string::npos ? nullptr : found;
}

// Below this, the squared sine between axis and ray counts as zero.
constexpr double kParallelTolerance = 1e-12;

// How far along the axis through `origin` the point nearest the ray under a pixel lies.
double alongAxis(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis, std::int32_t x,
                 std::int32_t y) {
    const auto ray = VirtualCamera::rayAt({double(x), double(y)});
    const Zyn::ZynDouble3DPoint start = Zyn::ZynDouble3DPoint::of(ray.origin);
    const Zyn::ZynDouble3DPoint direction = Zyn::ZynDouble3DPoint::of(ray.direction);
    const double cosine = axis.dot(direction);
    const double denominator = 1.0 - cosine * cosine;
    if (denominator < kParallelTolerance) {
        return 0.0;  // the axis points at the viewer: the pointer cannot move along it
    }
    const Zyn::ZynDouble3DPoint offset = start - origin;
    return (offset.dot(axis) - offset.dot(direction) * cosine) / denominator;
}

}  // namespace

UTMHelper::UTMHelper(const std::string& name) : name_(name) {
    liveManipulators().push_back(this);
}

UTMHelper::~UTMHelper() {
    std::erase(liveManipulators(), this);
}

void UTMHelper::hide() {
    visible_ = false;
    dragging_ = false;
    highlighted_ = false;
}

bool UTMHelper::transformContinue(const EntityReferenceSequence& entities, TransformParam& parameter) {
    if (!entities.empty()) {
        targets_ = entities;
        highlighted_ = true;
    }
    switch (static_cast<GestureEventType>(parameter.eventType)) {
        case GestureEventType::HandlePress:
            startDrag(parameter);
            return false;
        case GestureEventType::HandleDrag:
            return dragTo(parameter);
        case GestureEventType::HandleRelease:
            return endDrag();
        default:
            return false;
    }
}

void UTMHelper::startDrag(const TransformParam& parameter) {
    dragging_ = true;
    dragStart_ = position_;
    startX_ = parameter.x;
    startY_ = parameter.y;
}

bool UTMHelper::dragTo(const TransformParam& parameter) {
    if (!dragging_) {
        return false;
    }
    const auto& origin = dragStart_.getLocation();
    position_ = dragStart_;
    position_.setLocation(origin + dragMove(origin, parameter));
    if (preview_) {
        preview_(position_);
    }
    return true;
}

Zyn::ZynDouble3DPoint UTMHelper::dragMove(const Zyn::ZynDouble3DPoint& origin,
                                          const TransformParam& parameter) const {
    if (const Zyn::ZynDouble3DPoint* axis = singleAxis(mode_)) {
        return *axis * (alongAxis(origin, *axis, parameter.x, parameter.y) -
                        alongAxis(origin, *axis, startX_, startY_));
    }
    // The pointer's move at the manipulator's depth, kept to the translations the mode offers.
    const double depth = VirtualCamera::depthOf(origin.array());
    const auto from =
        Zyn::ZynDouble3DPoint::of(VirtualCamera::toModel({double(startX_), double(startY_)}, depth));
    const auto to =
        Zyn::ZynDouble3DPoint::of(VirtualCamera::toModel({double(parameter.x), double(parameter.y)}, depth));
    const Zyn::ZynDouble3DPoint move = to - from;
    const bool free = allows("o");
    return {free || allows("tx") ? move.x : 0.0, free || allows("ty") ? move.y : 0.0,
            free || allows("tz") ? move.z : 0.0};
}

bool UTMHelper::endDrag() {
    if (!dragging_) {
        return false;
    }
    dragging_ = false;
    if (transform_) {
        transform_(position_);
    }
    return true;
}

EntityReferenceSequence UTMHelper::litTargets() const {
    return highlighted_ ? targets_ : EntityReferenceSequence();
}

Zyn::ZynSequence<std::uint32_t> UTMHelper::getUTMTypeId() const {
    Zyn::ZynSequence<std::uint32_t> ids;
    if (visible_) {
        ids.push_back(static_cast<std::uint32_t>(EntityTypeID(icu::UnicodeString(kHandleType)).typeID()));
    }
    return ids;
}

std::string UTMHelper::describe() const {
    const auto& at = position_.getLocation();
    return name_ + " mode " + (mode_.empty() ? std::string("-") : mode_) + (visible_ ? " shown" : " hidden") +
           (dragging_ ? " dragging" : "") + (highlighted_ ? " lit" : "") + " at " + at.text() + " on " +
           std::to_string(targets_.size()) + " entities";
}

std::vector<const UTMHelper*> UTMHelper::all() {
    return liveManipulators();
}

}  // namespace host
