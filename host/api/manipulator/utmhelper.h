#pragma once
// The transform manipulator a tool shows ("Drovek.Vorla.Modeling.ForceMoment.Region", ...): its mode
// (which of tx ty tz rx ry rz and the free origin "o" it offers, as "txtytzorxryrz"), its position, whether
// it is shown, and the two callbacks a tool gives it: the preview while the user drags, the transform when
// the drag ends. Gesture events reach it through `transformContinue`; a handle pressed and dragged moves
// the manipulator along the translations its mode allows (the pointer's move at the manipulator's depth,
// through the view's camera), and releasing it hands the position to the transform callback, which may
// change it. A drag that starts on one of its rings (`turnHandle`) turns it about that axis of its
// own, where its mode offers that turn. View state; every live manipulator can be read back.

#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"

namespace host {

// The modes the tools give their manipulators: every translation and rotation with the free origin,
// and the rotations with the free origin.
inline constexpr const char* TranslateRotateMode = "txtytzorxryrz";
inline constexpr const char* RotateMode = "rxryrzo";

struct GestureEventParameter;

// The gesture fields a manipulator needs.
struct TransformParam {
    // The fields of a gesture event, its text and name included, as a manipulator takes them.
    static TransformParam of(const GestureEventParameter& event);

    icu::UnicodeString text;
    std::string eventName;
    std::int32_t keyCode = 0;
    std::int32_t qualifier = 0;
    std::int32_t eventType = 0;
    std::int32_t kind = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class UTMHelper {
  public:
    using PreviewCallback = std::function<void(const UTMPosition&)>;
    using TransformCallback = std::function<void(UTMPosition&)>;
    // The same as 4x4 matrices, 16 values row by row; the matrix form runs first.
    using MatrixPreviewCallback = std::function<void(const Zyn::ZynSequence<double>&)>;
    using MatrixTransformCallback = std::function<void(Zyn::ZynSequence<double>&)>;

    explicit UTMHelper(const std::string& name);
    UTMHelper(const UTMHelper&) = delete;
    UTMHelper& operator=(const UTMHelper&) = delete;
    ~UTMHelper();

    const std::string& name() const { return name_; }
    void setMode(const std::string& mode) { mode_ = mode; }
    const std::string& getCurrentMode() const { return mode_; }
    void setPosition(const UTMPosition& position) { position_ = position; }
    const UTMPosition& getPosition() const { return position_; }
    void show() { visible_ = true; }
    // Hides the manipulator; a drag in progress ends without its transform.
    void hide();
    bool isVisible() const { return visible_; }
    // True while the manipulator is shown and holds the entities it was attached to.
    bool isActive() const { return visible_ && !targets_.empty(); }
    void setPreviewCallback(PreviewCallback callback) { preview_ = std::move(callback); }
    void setTransformCallback(TransformCallback callback) { transform_ = std::move(callback); }
    void setPreviewCallback2(MatrixPreviewCallback callback) { matrixPreview_ = std::move(callback); }
    // The matrix a drag ends at, which the callback may change; the position then takes it.
    void setTransformCallback2(MatrixTransformCallback callback) { matrixTransform_ = std::move(callback); }
    // What the manipulator says it moves.
    void setTargetEntityName(const icu::UnicodeString& name) { targetName_ = name; }
    const icu::UnicodeString& targetEntityName() const { return targetName_; }

    // Hands a gesture event to the manipulator: entities given attach it and are lit; a handle press
    // starts a drag, a drag moves it, a release ends the drag. Answers whether the event moved or
    // ended a drag.
    bool transformContinue(const EntityReferenceSequence& entities, TransformParam& parameter);
    // The ring a user grabs to turn the manipulator about its own x (0), y (1) or z (2) axis.
    static EntityReference turnHandle(std::size_t axis);
    // Takes the light off the entities the manipulator is attached to, which stay attached.
    void clearAllHighlights() { highlighted_ = false; }
    // The entity type ids of the manipulator's handles, which the tools' filters let through.
    Zyn::ZynSequence<std::uint32_t> getUTMTypeId() const;

    // Host side.
    const EntityReferenceSequence& targets() const { return targets_; }
    // The attached entities while the manipulator lights them, else none.
    EntityReferenceSequence litTargets() const;
    bool isDragging() const { return dragging_; }
    bool allows(const char* axis) const { return mode_.find(axis) != std::string::npos; }
    std::string describe() const;
    // The live manipulators, in the order they were made.
    static std::vector<const UTMHelper*> all();

  private:
    void startDrag(const TransformParam& parameter);
    bool dragTo(const TransformParam& parameter);
    bool endDrag();
    // The move of a drag from its start, along the translations the mode offers.
    Zyn::ZynDouble3DPoint dragMove(const Zyn::ZynDouble3DPoint& origin,
                                   const TransformParam& parameter) const;
    // The drag's turn about the ring grabbed, or the manipulator's one axis of turning; false for a
    // drag of no ring and a mode of any other kind.
    bool dragTurn(const TransformParam& parameter);
    // The axis of the first ring among the entities that the mode lets turn.
    std::optional<std::size_t> grabbedRing(const EntityReferenceSequence& entities) const;

    std::string name_;
    std::string mode_;
    UTMPosition position_;
    bool visible_ = false;
    bool highlighted_ = false;
    bool dragging_ = false;
    std::optional<std::size_t> ring_;
    UTMPosition dragStart_;
    std::int32_t startX_ = 0;
    std::int32_t startY_ = 0;
    EntityReferenceSequence targets_;
    PreviewCallback preview_;
    TransformCallback transform_;
    MatrixPreviewCallback matrixPreview_;
    MatrixTransformCallback matrixTransform_;
    icu::UnicodeString targetName_;
};

}  // namespace host
