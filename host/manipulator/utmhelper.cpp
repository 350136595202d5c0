/*
 * Runs the drags of a named manipulator and reports them through optional callbacks. Events reach
 * transformContinue: a press records the pixel and position it starts from, a drag works out a new
 * position from that start as a turn or a shift, and a release closes the drag. Which moves are
 * possible is read from letter pairs in the mode text, together with the ring the press fell on.
 * Preview callbacks follow the drag, and the transform callbacks run at its end.
 */
#include "host/api/manipulator/utmhelper.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/manipulator/dragmath.h"

namespace host {

namespace {

// Plain pointers without ownership: the constructor adds a helper and the destructor takes it out,
// so a pointer taken from all() is good only while its helper lives.
std::vector<const UTMHelper*>& liveManipulators() {
    static std::vector<const UTMHelper*> all;
    return all;
}

// The type key of the manipulator's handles: the manipulator itself (sub id 0), and its rings about
// its own x, y and z axes (sub ids 1 to 3).
constexpr const char16_t* HandleType = u"Modeling.UTM.Handle";
constexpr const char* RingTurns[] = {"rx", "ry", "rz"};

std::uint64_t handleType() {
    static const std::uint64_t Type = EntityTypeID(icu::UnicodeString(HandleType)).typeID();
    return Type;
}

// The one translation axis a mode offers, or null when it offers none or several (or the free origin).
// The one turn a mode offers alone, as the index of the manipulator's axis; none for a mode that
// also moves, frees its origin or offers several turns.
std::optional<std::size_t> singleTurn(const std::string& mode) {
    static const char* const Turns[] = {"rx", "ry", "rz"};
    std::optional<std::size_t> found;
    for (std::size_t axis = 0; axis < std::size(Turns); ++axis) {
        if (mode.find(Turns[axis]) != std::string::npos) {
            if (found) {
                return std::nullopt;
            }
            found = axis;
        }
    }
    // A t or an o anywhere in the text counts as moving, so "rz" gives 2, while "txrz" and "rzo"
    // give none and leave the turn to a pressed ring.
    const bool moves = mode.find('t') != std::string::npos || mode.find('o') != std::string::npos;
    return moves ? std::nullopt : found;
}

Zyn::ZynSequence<double> matrixOf(const UTMPosition& position) {
    const Matrix4 matrix = position.getMatrix4();
    return {matrix.begin(), matrix.end()};
}

void takeMatrix(UTMPosition& position, const Zyn::ZynSequence<double>& values) {
    Matrix4 matrix{};
    // A sequence of the wrong length is ignored and the position stays as it was.
    if (values.size() != matrix.size()) {
        return;
    }
    std::copy(values.begin(), values.end(), matrix.begin());
    position.setMatrix4(matrix);
}

// Points into a static table, so the result outlives the call. "tx" gives the x axis; "txty" and
// "txo" give null, and dragMove then works in the view plane.
const Zyn::ZynDouble3DPoint* singleAxis(const std::string& mode) {
    struct Translation {
        const char* name;
        Zyn::ZynDouble3DPoint axis;
    };
    static const Translation Translations[] = {{"tx", {1, 0, 0}}, {"ty", {0, 1, 0}}, {"tz", {0, 0, 1}}};
    const Zyn::ZynDouble3DPoint* found = nullptr;
    for (const Translation& translation : Translations) {
        if (mode.find(translation.name) != std::string::npos) {
            if (found != nullptr) {
                return nullptr;
            }
            found = &translation.axis;
        }
    }
    return mode.find('o') != std::string::npos ? nullptr : found;
}

}  // namespace

TransformParam TransformParam::of(const GestureEventParameter& event) {
    return {.text = icu::UnicodeString::fromUTF8(event.text),
            .eventName = event.label,
            .keyCode = event.keyCode,
            .qualifier = event.qualifier,
            .eventType = event.eventType,
            .kind = event.kind,
            .x = event.x,
            .y = event.y};
}

UTMHelper::UTMHelper(const std::string& name) : name_(name) {
    liveManipulators().push_back(this);
}

UTMHelper::~UTMHelper() {
    std::erase(liveManipulators(), this);
}

// Ends a drag without calling the transform callbacks and leaves the position where the drag had
// brought it. The targets are kept but no longer lit.
void UTMHelper::hide() {
    visible_ = false;
    dragging_ = false;
    highlighted_ = false;
}

EntityReference UTMHelper::turnHandle(std::size_t axis) {
    return EntityReference(handleType(), 0, static_cast<std::int64_t>(axis + 1));
}

std::optional<std::size_t> UTMHelper::grabbedRing(const EntityReferenceSequence& entities) const {
    for (const auto& entity : entities) {
        if (entity.typeId() != handleType() || entity.subId() < 1 ||
            entity.subId() > static_cast<std::int64_t>(std::size(RingTurns))) {
            continue;
        }
        const auto axis = static_cast<std::size_t>(entity.subId() - 1);
        // A ring counts only if the mode offers its turn; otherwise the search goes on through the
        // remaining entities. Sub id 1 is index 0, the reverse of turnHandle.
        if (allows(RingTurns[axis])) {
            return axis;
        }
    }
    return std::nullopt;
}

bool UTMHelper::transformContinue(const EntityReferenceSequence& entities, TransformParam& parameter) {
    EntityReferenceSequence attached;
    for (const auto& entity : entities) {
        if (entity.typeId() != handleType()) {
            attached.push_back(entity);
        }
    }
    // Handles are filtered out first, so pressing the manipulator itself does not replace the
    // targets it is attached to.
    if (!attached.empty()) {
        targets_ = attached;
        highlighted_ = true;
    }
    switch (static_cast<GestureEventType>(parameter.eventType)) {
        case GestureEventType::HandlePress:
            // Set anew on each press, so a ring from an earlier drag does not carry over to a
            // press beside the rings.
            ring_ = grabbedRing(entities);
            startDrag(parameter);
            return false;
        // The pointer dragged with the button held carries a pressed handle along as its own drag
        // does; without a pressed handle it moves nothing.
        case GestureEventType::HandleDrag:
        case GestureEventType::Drag:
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
    if (!dragTurn(parameter)) {
        const auto& origin = dragStart_.getLocation();
        // Starting again from the press position keeps the orientation and stops the moves of
        // successive events from adding up.
        position_ = dragStart_;
        position_.setLocation(origin + dragMove(origin, parameter));
    }
    if (matrixPreview_) {
        matrixPreview_(matrixOf(position_));
    }
    if (preview_) {
        preview_(position_);
    }
    return true;
}

bool UTMHelper::dragTurn(const TransformParam& parameter) {
    // The pressed ring wins over the mode: with "rxrz" and the z ring held the turn is about z,
    // though the mode alone settles on no single axis. With neither, false sends dragTo on to the
    // shift.
    const auto turn = ring_ ? ring_ : singleTurn(mode_);
    if (!turn) {
        return false;
    }
    const Matrix33 axes(dragStart_.getMatrix3());
    const Zyn::ZynDouble3DPoint axis = std::array{axes.x(), axes.y(), axes.z()}[*turn];
    const Zyn::ZynDouble3DPoint origin = dragStart_.getLocation();
    const double angle = drag::sweptAngle(origin, axis, startX_, startY_, parameter.x, parameter.y);
    // The start orientation is composed without its location, so the turn acts on orientation
    // alone; the origin is then put back and stays in place.
    UTMPosition unmoved = dragStart_;
    unmoved.setLocation(0.0, 0.0, 0.0);
    position_.setMatrix4(Transform3::rotationAbout(angle, axis, {0, 0, 0}));
    position_.push(unmoved);
    position_.setLocation(origin);
    return true;
}

Zyn::ZynDouble3DPoint UTMHelper::dragMove(const Zyn::ZynDouble3DPoint& origin,
                                          const TransformParam& parameter) const {
    if (const Zyn::ZynDouble3DPoint* axis = singleAxis(mode_)) {
        return *axis * (drag::alongAxis(origin, *axis, parameter.x, parameter.y) -
                        drag::alongAxis(origin, *axis, startX_, startY_));
    }
    // The pointer's move at the manipulator's depth, kept to the translations the mode offers, along
    // the manipulator's own axes.
    const Zyn::ZynDouble3DPoint move = drag::inViewPlane(origin, startX_, startY_, parameter.x, parameter.y);
    if (allows("o")) {
        return move;
    }
    const Matrix33 axes(dragStart_.getMatrix3());
    // With an unturned manipulator, mode "txtz" and a pointer move of (3, 4, 5), the parts along x
    // and z are kept and the result is (3, 0, 5). A mode that offers no translation gives zero.
    Zyn::ZynDouble3DPoint kept{0, 0, 0};
    for (const auto& [name, axis] :
         {std::pair{"tx", axes.x()}, std::pair{"ty", axes.y()}, std::pair{"tz", axes.z()}}) {
        if (allows(name)) {
            kept += axis * move.dot(axis);
        }
    }
    return kept;
}

bool UTMHelper::endDrag() {
    if (!dragging_) {
        return false;
    }
    // Cleared before the callbacks run, so a release sent from inside one finds no drag to end
    // again.
    dragging_ = false;
    // Whatever this callback leaves in the matrix is read back before transform_ runs, so
    // transform_ receives the adjusted position.
    if (matrixTransform_) {
        Zyn::ZynSequence<double> matrix = matrixOf(position_);
        matrixTransform_(matrix);
        takeMatrix(position_, matrix);
    }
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
        ids.push_back(static_cast<std::uint32_t>(EntityTypeID(icu::UnicodeString(HandleType)).typeID()));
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
