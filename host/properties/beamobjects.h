#pragma once
// The host's beam kinds: beam shapes and beam spans, each an assignable entity over its model
// object. A span's object keeps the body of its sweep and the shape it sweeps; its entity keeps the
// span's frame (model state) and how the view draws it while a tool works with it (view state,
// outside the journal: display state, marked handle, redraws, a move shown while dragged).

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/entity/entityreferencelist.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/removable.h"
#include "host/geometry/beamsections.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/propertytable.h"
#include "host/properties/propertyobjects.h"

namespace host {

// A numeric shape's point, set or not.
struct NumericPointState {
    bool isSet = false;
    drovek::vorla::plugin::modeling::SettedFloat2DPointValue point;
};

// What a shape is: a standard form and its dimensions (the form -1 for a shape of another kind), or
// a numeric shape's element type, values and points (empty lists: none set), and whether it takes
// loads as input.
struct BeamShapeState {
    std::int32_t standardType = -1;
    std::vector<drovek::vorla::plugin::modeling::SettedFloatValue> dimensions;
    bool loadInput = false;
    std::int32_t elementType = 0;
    std::vector<drovek::vorla::plugin::modeling::SettedFloatValueWraper> numbers;
    std::vector<NumericPointState> points;
};

class BeamShapeObject final : public EOMObjectImpl<Zyn::EOM::IEOMBeamShapeInterface> {
  public:
    explicit BeamShapeObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool getLoadInput() override { return state_.state().loadInput; }
    void setLoadInput(bool loadInput) override;

    const BeamShapeState& shape() const { return state_.state(); }
    void setStandardType(std::int32_t type);
    void setDimensions(std::vector<drovek::vorla::plugin::modeling::SettedFloatValue> dimensions);
    void setElementType(std::int32_t elementType);
    void setNumber(std::size_t index, const drovek::vorla::plugin::modeling::SettedFloatValueWraper& number);
    void setPoint(std::size_t index, const NumericPointState& point);
    // The section values of the standard form, computed once for each form and dimensions: an edit
    // of anything else (the load input, a numeric value) keeps them.
    const std::optional<SectionValues>& sectionValues() const;

    // The shape's entity tells its observers of an undo or redo that changed only the shape's
    // values, as it tells them of the edit itself, so that the beam panel shows the values the shape
    // holds again; one that made or removed the shape reaches them through the entity.
    bool hearsOfUndo() const override { return true; }
    void changedByUndo(bool wasLive) override;

  private:
    // What the section values are computed from: the form and the dimensions' numbers.
    struct SectionInput {
        std::int32_t form = -1;
        std::vector<double> dimensions;
        bool describes(const BeamShapeState& state) const;
    };
    struct KeptSectionValues {
        SectionInput input;
        std::optional<SectionValues> values;
    };

    Journaled<BeamShapeState> state_{this};
    // Derived from the state, so outside the journal, which may bring any state back: the input the
    // values were computed for, and the values.
    mutable std::optional<KeptSectionValues> values_;
};

class BeamShapeContainerObject final : public EOMObjectImpl<Zyn::EOM::IEOMBeamShapeContainerInterface> {
  public:
    explicit BeamShapeContainerObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::EOM::IEOMObjectSequence getBeamShapes() override;
    void addBeamShape(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& shape) override;

  private:
    // The shapes it holds, referred to so that the store knows who holds a shape.
    Journaled<std::vector<ObjectId>> shapes_{this};
};

// A shape's copy of another: what both kinds keep on their model object, with the form and
// dimensions or the numeric values when `what` asks for them.
enum class ShapeCopy { LoadInput, Form, Numbers };
void copyShapeObject(const ModelObject& source, ModelObject& copy, ShapeCopy what);
// Whether a span along the elements of a mesh without geometry uses the shape.
bool usedByOrphanMeshSpan(ModelObject* shape);
// The model object of a shape entity of this host, or null.
const ModelObject* shapeObjectOf(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& source);

class BeamShapeNumericEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IBeamShapeNumericEntityInterface,
                              drovek::vorla::plugin::modeling::IValidationDataInterface,
                              drovek::vorla::plugin::modeling::IRemovableInterface> {
  public:
    using SettedFloatValueWraper = drovek::vorla::plugin::modeling::SettedFloatValueWraper;
    using Point = drovek::vorla::plugin::modeling::SettedFloat2DPointValue;
    using Value = drovek::vorla::plugin::modeling::BeamNumericValue;
    using PointKind = drovek::vorla::plugin::modeling::BeamNumericPoint;

    explicit BeamShapeNumericEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}
    std::int32_t getShapeType() override;
    void setElementType(std::int32_t elementType) override;
    SettedFloatValueWraper getValue(Value which) override;
    bool setValue(Value which, const SettedFloatValueWraper& value) override;
    bool getPoint(PointKind which, Point& point) override;
    bool setPoint(PointKind which, bool isSet, const Point& point) override;
    void copyFrom(const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>&
                      source) override;
    bool isValid() override;
    // A shape that a span along the elements of a mesh without geometry uses may not be removed.
    bool isRemovable() override;
    bool getLoadInput();
    void setLoadInput(bool loadInput);
    const EntityProperties& properties() const override;

  private:
    BeamShapeObject* shapeObject() const;
};

class BeamShapeStandardEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IBeamShapeStandardEntityInterface,
                              drovek::vorla::plugin::modeling::IValidationDataInterface,
                              drovek::vorla::plugin::modeling::IRemovableInterface> {
  public:
    using SettedFloatValueSequence = drovek::vorla::plugin::modeling::SettedFloatValueSequence;

    explicit BeamShapeStandardEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}
    std::int32_t getShapeType() override;
    bool setStandardType(std::int32_t type) override;
    SettedFloatValueSequence getDimensions() override;
    bool setDimensions(const SettedFloatValueSequence& dimensions) override;
    bool isValid() override;
    bool isRemovable() override;
    void copyFrom(const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>&
                      source) override;
    bool getLoadInput();
    void setLoadInput(bool loadInput);
    const EntityProperties& properties() const override;

  private:
    BeamShapeObject* shapeObject() const;
};

struct BeamSpanValues;

// The shape a span sweeps is the one at its end A; its end B has a shape of its own.
struct BeamSpanState {
    ObjectId body = NoObject;
    ObjectId shape = NoObject;
    ObjectId shapeB = NoObject;
    std::uint32_t attributeId = 0;
};

class BeamSpanObject final : public EOMObjectImpl<Zyn::EOM::IEOMBeamSpanInterface>, public BodyMaker {
  public:
    explicit BeamSpanObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // The span's body swept again, as the span now stands: its shape A's section along its first
    // edge, placed by its end A and seen from the edge's other end while the span is reversed.
    Zyn::ZynResult_22_3 remakeBody(BodyGeometryPtr& geometry) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> getSweptBody() override;
    void setSweptBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> getShapeA() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> getShapeB() override;
    // The values of the ends are kept by the span's entity with the span's other values.
    drovek::vorla::plugin::modeling::SettedFloatValueWraper getOrientation(
        Zyn::EOM::BeamSpanEnd end) override;
    bool getOffset(Zyn::EOM::BeamSpanEnd end,
                   drovek::vorla::plugin::modeling::SettedFloat2DPointValue& offset) override;
    ObjectId bodyId() const { return state_.state().body; }
    std::uint32_t getAttributeID() override { return state_.state().attributeId; }
    void setAttributeID(std::uint32_t id) override;
    // Host side: the shape the span sweeps (none: the span cannot be assigned).
    void setShape(ObjectId shape);
    ObjectId shapeId() const { return state_.state().shape; }
    void setShapeB(ObjectId shape);
    ObjectId shapeBId() const { return state_.state().shapeB; }

  private:
    void write(const BeamSpanState& next);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shapeAt(ObjectId shape) const;
    // The values of the span's entity; null while the span has none.
    const BeamSpanValues* endValues() const;
    Journaled<BeamSpanState> state_{this};
};

// The frame of a span as 16 values, row by row; the identity until a move is taken.
struct BeamSpanFrame {
    std::vector<double> values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// What a span is given besides its shapes: its kind (a stiffener stands on plate faces; a tapered
// span changes its shape from end A to end B), the edges it was made along, the stiffener's faces,
// side, quarter turns and boundary distances, the offsets and orientations of both ends, and
// whether it is complete.
// A reference as the span keeps it: what it names, without the service that resolves it.
struct SpanReference {
    std::uint64_t typeId = 0;
    std::int64_t objectId = 0;
    std::int64_t subId = 0;
};

struct BeamSpanValues {
    using Number = drovek::vorla::plugin::modeling::SettedFloatValueWraper;
    bool stiffener = false;
    bool tapered = false;
    std::vector<SpanReference> edges;
    std::vector<SpanReference> plateFaces;
    bool plateSide = false;
    std::int32_t shapeSide = 0;
    Number distanceA;
    Number distanceB;
    Number offsetAX;
    Number offsetAY;
    Number offsetBX;
    Number offsetBY;
    Number orientationA;
    Number orientationB;
    bool complete = false;
    // Whether the span's body was last swept along its edge the other way.
    bool reversed = false;
};

class BeamSpanEntity final
    : public AssignableEntity<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface,
                              drovek::vorla::plugin::modeling::ZynIManipulatorSupportInterface,
                              drovek::vorla::plugin::modeling::IRemovableInterface> {
  public:
    explicit BeamSpanEntity(icu::UnicodeString typeKey) : AssignableEntity(std::move(typeKey)) {}

    void setDisplayState(std::int32_t state) override { displayState_ = state; }
    std::int32_t getDisplayState() override { return displayState_; }
    // Draws the span again: its units show as the display menu's span switches say.
    void updateDisplay() override;
    std::int32_t getDisplayNodeId() override;
    bool isDisplayFrozen() override { return frozen_; }
    void setActiveHandle(std::uint32_t handleId) override { activeHandle_ = handleId; }
    void clearActiveHandle() override { activeHandle_.reset(); }
    void previewTransform(const Zyn::ZynSequence<double>& transformation) override;
    void applyTransform(const Zyn::ZynSequence<double>& transformation) override;
    bool canAssign(icu::UnicodeString& reason) override;
    void setSpanState(bool complete) override;
    bool getSpanState() override { return values_.state().complete; }
    void updateSpan() override { ++redraws_; }
    EntityReferenceSequence getPathGeometries() override;
    bool isOrphanMesh() override;
    // A span along the elements of a mesh without geometry may not be removed.
    bool isRemovable() override { return !isOrphanMesh(); }
    void getTransformation(Zyn::ZynSequence<double>& transformation) override;
    bool hasResultantBody() override;
    bool reversesByRegeneration() override { return hasResultantBody(); }
    void copyFrom(const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface>&
                      source) override;
    // The shapes at the span's two ends (`beamkey::SpanShapeA`, `SpanShapeB`) and the span's values
    // (`parameterkey::span`).
    const EntityProperties& properties() const override;

    const BeamSpanValues& values() const { return values_.state(); }
    // Writes one value; false, changing nothing, when it is the value the span has.
    template <class Value>
    bool setValue(Value BeamSpanValues::*field, const Value& value) {
        if (sameState(values_.state().*field, value)) {
            return false;
        }
        values_.edit().*field = value;
        return true;
    }

    // An any holds a list by its address alone: the list a read of the span's references hands
    // out stays with the span until the next read of the same key.
    void lendList(const char* key, const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list) {
        lentLists_[key] = list;
    }

    // What the view shows of the span, for tests.
    std::optional<std::uint32_t> activeHandle() const { return activeHandle_; }
    int redraws() const { return redraws_; }
    const std::optional<BeamSpanFrame>& previewFrame() const { return preview_; }
    const BeamSpanFrame& frame() const { return frame_.state(); }
    void freezeDisplay(bool frozen) { frozen_ = frozen; }

  private:
    Journaled<BeamSpanFrame> frame_{this};
    Journaled<BeamSpanValues> values_{this};
    std::int32_t displayState_ = 0;
    std::optional<std::uint32_t> activeHandle_;
    std::optional<BeamSpanFrame> preview_;
    int redraws_ = 0;
    bool frozen_ = false;
    std::map<std::string, Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>> lentLists_;
};

}  // namespace host
