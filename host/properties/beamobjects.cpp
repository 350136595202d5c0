/*
 * Keeps the state of beam shapes, of the container that lists them and of the spans that carry
 * them, and offers it through entities that work on these model objects. Setters build the next
 * state, compare it with the held one and edit the journaled cell only on a difference. Section
 * values are derived on demand from the standard form and dimensions. A span refers to its body
 * and shapes by id, and its links must follow each change of those ids, so that a shape can find
 * the spans using it. Orientations, offsets, path and frame live on the span's entity, and the
 * span object reads the end values from there.
 */
#include "host/properties/beamobjects.h"

#include <algorithm>
#include <cmath>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/spans.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/association.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beamspanmanager.h"
#include "host/api/properties/profiles.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/display/displaystate.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/valueundo.h"

namespace host {
namespace {

// The initialiser runs for its effect, entering the makers of the object classes and entity types
// in `EntityKinds`; the flag itself carries no information.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::BeamShape, EntityKinds::makerOf<BeamShapeObject>());
    EntityKinds::addObjectClass(host::objectclass::BeamSpan, EntityKinds::makerOf<BeamSpanObject>());
    EntityKinds::addObjectClass(host::objectclass::BeamShapeContainer,
                                EntityKinds::makerOf<BeamShapeContainerObject>());
    EntityKinds::add(host::entitytype::BeamShapeStandard, EntityKinds::makerOf<BeamShapeStandardEntity>());
    EntityKinds::add(host::entitytype::BeamShapeNumeric, EntityKinds::makerOf<BeamShapeNumericEntity>());
    // Both kinds of shape entity stand on the same object class, so one `BeamShapeObject` has room
    // for a standard form as well as for numeric values.
    for (const char16_t* shape : {host::entitytype::BeamShapeStandard, host::entitytype::BeamShapeNumeric}) {
        EntityKinds::addModelObjectClass(shape, host::objectclass::BeamShape);
    }
    EntityKinds::add(host::entitytype::BeamSpan, EntityKinds::makerOf<BeamSpanEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::BeamSpan, host::objectclass::BeamSpan);
    return true;
}();

// An end has a section offset while either of its two values is set.
bool hasOffset(const BeamSpanValues::Number& x, const BeamSpanValues::Number& y) {
    return x.isSet || y.isSet;
}

constexpr std::size_t FrameSize = 16;
constexpr std::int32_t NoDisplayNode = -1;

// Any count other than 16 yields nothing, which the callers take as no move at all.
std::optional<BeamSpanFrame> frameOf(const Zyn::ZynSequence<double>& transformation) {
    if (transformation.size() != FrameSize) {
        return std::nullopt;
    }
    BeamSpanFrame frame;
    frame.values.assign(transformation.begin(), transformation.end());
    return frame;
}

// `move` after `frame`, both 4x4 row by row.
BeamSpanFrame moved(const BeamSpanFrame& frame, const BeamSpanFrame& move) {
    constexpr std::size_t Rank = 4;
    BeamSpanFrame out;
    for (std::size_t row = 0; row < Rank; ++row) {
        for (std::size_t column = 0; column < Rank; ++column) {
            double sum = 0.0;
            for (std::size_t k = 0; k < Rank; ++k) {
                // `move` is the left factor, so the order counts once either matrix rotates. With
                // shifts in the last column, a frame shifted by 2 and a move of 5 give 1 * 2 + 5 *
                // 1 = 7 at row 0, column 3.
                sum += move.values[row * Rank + k] * frame.values[k * Rank + column];
            }
            out.values[row * Rank + column] = sum;
        }
    }
    return out;
}

using drovek::vorla::plugin::modeling::SettedFloatValue;
using drovek::vorla::plugin::modeling::SettedFloatValueSequence;

// The change is tried on a copy first, so a setter that alters nothing never calls `edit()` on the
// journaled cell.
template <class Change>
void changeShape(Journaled<BeamShapeState>& cell, Change&& apply) {
    BeamShapeState next = cell.state();
    apply(next);
    if (!sameState(next, cell.state())) {
        cell.edit() = std::move(next);
    }
}

// A form's number is accepted only when the catalogue has it.
Property<ModelObject> standardTypeRow() {
    Property<ModelObject> row;
    row.key = beamkey::StandardType;
    row.read = [](ModelObject& object, Zyn::ZynAny_22_3& value) {
        value <<= static_cast<BeamShapeStandardEntity&>(object).getShapeType();
        return true;
    };
    row.accepts = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        std::int32_t type = -1;
        return (value >>= type) && type >= 0 && type < SectionFormCount;
    };
    row.write = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        std::int32_t type = -1;
        auto& shape = static_cast<BeamShapeStandardEntity&>(object);
        return (value >>= type) && type != shape.getShapeType() && shape.setStandardType(type);
    };
    return row;
}

}  // namespace

void BeamShapeObject::setLoadInput(bool loadInput) {
    changeShape(state_, [&](BeamShapeState& s) { s.loadInput = loadInput; });
}

void BeamShapeObject::setStandardType(std::int32_t type) {
    changeShape(state_, [&](BeamShapeState& s) { s.standardType = type; });
}

void BeamShapeObject::setDimensions(std::vector<SettedFloatValue> dimensions) {
    // Moving out of the captured list is sound only because `changeShape` calls the change exactly
    // once.
    changeShape(state_, [&](BeamShapeState& s) { s.dimensions = std::move(dimensions); });
}

void BeamShapeObject::setElementType(std::int32_t elementType) {
    changeShape(state_, [&](BeamShapeState& s) { s.elementType = elementType; });
}

void BeamShapeObject::setNumber(std::size_t index,
                                const drovek::vorla::plugin::modeling::SettedFloatValueWraper& number) {
    changeShape(state_, [&](BeamShapeState& s) {
        // The list grows to reach the index and never shrinks: writing index 4 into a list of two
        // makes it five long, with default entries at 2 and 3.
        s.numbers.resize(std::max(s.numbers.size(), index + 1));
        s.numbers[index] = number;
    });
}

void BeamShapeObject::setPoint(std::size_t index, const NumericPointState& point) {
    changeShape(state_, [&](BeamShapeState& s) {
        s.points.resize(std::max(s.points.size(), index + 1));
        s.points[index] = point;
    });
}

// Only the form and the dimension values count, so a new load input, number or point does not make
// the kept section values stale. Lists of different length never match, since both ends are given
// to `std::equal`.
bool BeamShapeObject::SectionInput::describes(const BeamShapeState& state) const {
    return form == state.standardType &&
           std::equal(dimensions.begin(), dimensions.end(), state.dimensions.begin(), state.dimensions.end(),
                      [](double kept, const SettedFloatValue& value) { return kept == value.value; });
}

// Computes the values when they are first asked for and again when the form or dimensions differ
// from those they were made from. No setter has to clear them, and a state brought back by undo is
// covered by the same comparison. The reference leads into the kept values, which a later call may
// replace after a change.
const std::optional<SectionValues>& BeamShapeObject::sectionValues() const {
    const BeamShapeState& now = state_.state();
    if (!values_ || !values_->input.describes(now)) {
        SectionInput input{now.standardType, {}};
        input.dimensions.reserve(now.dimensions.size());
        for (const SettedFloatValue& value : now.dimensions) {
            input.dimensions.push_back(value.value);
        }
        // A negative form means that none is chosen, and gives no values. An empty result is kept
        // as well, so a form that cannot be computed is not tried again until its input changes.
        std::optional<SectionValues> computed =
            now.standardType < 0
                ? std::nullopt
                : standardSectionValues(static_cast<SectionForm>(now.standardType), input.dimensions);
        values_.emplace(KeptSectionValues{std::move(input), computed});
    }
    return values_->values;
}

void BeamShapeObject::changedByUndo(bool wasLive) {
    entityops::notifyValuesUndone(*this, wasLive);
}

Zyn::EOM::IEOMObjectSequence BeamShapeContainerObject::getBeamShapes() {
    Zyn::EOM::IEOMObjectSequence shapes;
    if (store() == nullptr) {
        return shapes;
    }
    for (const ObjectId id : shapes_.state()) {
        // Ids that lead to no live shape are passed over but stay in the list, so a shape that
        // becomes live again reappears in its old place.
        if (ModelObject* shape = store()->find(id); shape != nullptr && shape->live()) {
            shapes.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(shape));
        }
    }
    return shapes;
}

void BeamShapeContainerObject::addBeamShape(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& shape) {
    const ModelObject* object = modelObjectOf(shape);
    // The caller may pass the shape's entity or its model object. An entity is replaced by the
    // object behind it before the class and duplicate tests, as the list holds object ids only.
    if (const auto* link = dynamic_cast<const EntityLink*>(object); link != nullptr) {
        object = link->modelObject();
    }
    if (object == nullptr || object->typeKey() != host::objectclass::BeamShape ||
        std::find(shapes_.state().begin(), shapes_.state().end(), object->id()) != shapes_.state().end()) {
        return;
    }
    const std::vector<ObjectId> before = shapes_.state();
    std::vector<ObjectId> after = before;
    after.push_back(object->id());
    // The links and the list must change together, or the container would hold a shape without
    // referring to it.
    relinkAll(*this, before, after);
    shapes_.edit() = std::move(after);
}

// The load input is copied in either mode; `what` decides between the form with its dimensions and
// the numeric values. Nothing happens when either object is no beam shape or both are the same
// one.
void copyShapeObject(const ModelObject& source, ModelObject& copy, ShapeCopy what) {
    const auto* from = dynamic_cast<const BeamShapeObject*>(&source);
    auto* to = dynamic_cast<BeamShapeObject*>(&copy);
    if (from == nullptr || to == nullptr || from == to) {
        return;
    }
    const BeamShapeState& shape = from->shape();
    to->setLoadInput(shape.loadInput);
    // A source without a form leaves the form and dimensions of the copy alone, rather than
    // clearing them.
    if (what == ShapeCopy::Form && shape.standardType >= 0) {
        to->setStandardType(shape.standardType);
        to->setDimensions(shape.dimensions);
    }
    if (what == ShapeCopy::Numbers) {
        to->setElementType(shape.elementType);
        // Entries are copied index by index, so a longer list in the copy keeps its tail: three
        // numbers copied over five leave those at 3 and 4 as they were.
        for (std::size_t i = 0; i < shape.numbers.size(); ++i) {
            to->setNumber(i, shape.numbers[i]);
        }
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            to->setPoint(i, shape.points[i]);
        }
    }
}

// Goes from the interface to the entity and from there to the model object that holds its values.
// A pointer that is no entity link gives null, and so does an entity without an object.
const ModelObject* shapeObjectOf(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& source) {
    const auto* link = dynamic_cast<const EntityLink*>(modelObjectOf(source));
    return link == nullptr ? nullptr : link->modelObject();
}

void BeamShapeStandardEntity::copyFrom(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& source) {
    const ModelObject* from = shapeObjectOf(source);
    if (from != nullptr && modelObject() != nullptr) {
        copyShapeObject(*from, *modelObject(), ShapeCopy::Form);
    }
}

BeamShapeObject* BeamShapeStandardEntity::shapeObject() const {
    return dynamic_cast<BeamShapeObject*>(modelObject());
}

// -1 means no shape object, and a shape whose form is not chosen also reads as a negative number.
std::int32_t BeamShapeStandardEntity::getShapeType() {
    const BeamShapeObject* shape = shapeObject();
    return shape == nullptr ? -1 : shape->shape().standardType;
}

bool BeamShapeStandardEntity::setStandardType(std::int32_t type) {
    BeamShapeObject* shape = shapeObject();
    // Forms run from 0 to `SectionFormCount` - 1. The check is repeated here because a direct call
    // does not pass through the row's `accepts`.
    if (shape == nullptr || type < 0 || type >= SectionFormCount) {
        return false;
    }
    shape->setStandardType(type);
    return true;
}

SettedFloatValueSequence BeamShapeStandardEntity::getDimensions() {
    SettedFloatValueSequence dimensions;
    if (const BeamShapeObject* shape = shapeObject(); shape != nullptr) {
        dimensions.reserve(shape->shape().dimensions.size());
        for (const SettedFloatValue& value : shape->shape().dimensions) {
            dimensions.push_back(value);
        }
    }
    return dimensions;
}

// The list is taken whole or not at all: the first value that is not finite returns before the
// shape is touched.
bool BeamShapeStandardEntity::setDimensions(const SettedFloatValueSequence& dimensions) {
    BeamShapeObject* shape = shapeObject();
    std::vector<SettedFloatValue> values;
    values.reserve(dimensions.size());
    for (const SettedFloatValue& value : dimensions) {
        if (!std::isfinite(value.value)) {
            return false;
        }
        values.push_back(value);
    }
    if (shape == nullptr) {
        return false;
    }
    shape->setDimensions(std::move(values));
    return true;
}

// A shape is valid when its section values can be computed from its form and dimensions, the same
// kept result that `BeamHelper` hands out.
bool BeamShapeStandardEntity::isValid() {
    const BeamShapeObject* shape = shapeObject();
    return shape != nullptr && shape->sectionValues().has_value();
}

bool BeamShapeStandardEntity::isRemovable() {
    return !usedByOrphanMeshSpan(shapeObject());
}

// Tells whether a shape must stay: one live span at either end of which it is used, and whose path
// touches a mesh without a geometry body, is enough.
bool usedByOrphanMeshSpan(ModelObject* shape) {
    if (shape == nullptr) {
        return false;
    }
    // The spans refer to the shapes at their ends, so the store finds them from the shape.
    const auto object = pointerTo<Zyn::EOM::IEOMObjectInterface>(shape);
    for (const auto& span : object->getReferencingObjects(icu::UnicodeString(objectclass::BeamSpan))) {
        const ModelObject* spanObject = modelObjectOf(span);
        // The store returns span objects, while the path is kept on the entity, so each object is
        // taken to its entity first. Deleted spans do not hold a shape back.
        auto* entity = spanObject == nullptr ? nullptr : dynamic_cast<BeamSpanEntity*>(entityOf(*spanObject));
        if (entity != nullptr && entity->live() && entity->isOrphanMesh()) {
            return true;
        }
    }
    return false;
}

bool BeamShapeStandardEntity::getLoadInput() {
    BeamShapeObject* shape = shapeObject();
    return shape != nullptr && shape->getLoadInput();
}

void BeamShapeStandardEntity::setLoadInput(bool loadInput) {
    if (BeamShapeObject* shape = shapeObject(); shape != nullptr) {
        shape->setLoadInput(loadInput);
    }
}

const EntityProperties& BeamShapeStandardEntity::properties() const {
    static const EntityProperties Table{{
        standardTypeRow(),
        readWriteSequence<BeamShapeStandardEntity, SettedFloatValue>(beamkey::StandardValues,
                                                                     &BeamShapeStandardEntity::getDimensions,
                                                                     &BeamShapeStandardEntity::setDimensions),
        readWrite<BeamShapeStandardEntity>(beamkey::LoadInput, &BeamShapeStandardEntity::getLoadInput,
                                           &BeamShapeStandardEntity::setLoadInput),
    }};
    return Table;
}

// The span keeps only the body's id and looks it up on each call, so the result is null when no
// body was set and also when the id no longer finds one.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> BeamSpanObject::getSweptBody() {
    GeomBodyObject* body =
        state_.state().body == NoObject ? nullptr : GeomBodyObject::find(state_.state().body);
    return body == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>()
                           : pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(body);
}

void BeamSpanObject::setSweptBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body) {
    BeamSpanState next = state_.state();
    const ModelObject* object = modelObjectOf(body);
    // A null pointer clears the body; `write` then drops the link to the old one.
    next.body = object == nullptr ? NoObject : object->id();
    write(next);
}

// A shape that is not live reads as null although the span still holds its id, so the getters and
// `shapeId()` can differ.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> BeamSpanObject::shapeAt(ObjectId shape) const {
    ModelObject* object = liveIn(*this, shape);
    return object == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>()
                             : pointerTo<Zyn::EOM::IEOMBeamShapeInterface>(object);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> BeamSpanObject::getShapeA() {
    return shapeAt(state_.state().shape);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> BeamSpanObject::getShapeB() {
    return shapeAt(state_.state().shapeB);
}

// Null while the span object has no span entity; the getters below then answer with defaults. The
// pointer leads into the entity's own state and is meant for immediate reading.
const BeamSpanValues* BeamSpanObject::endValues() const {
    const auto* entity = dynamic_cast<const BeamSpanEntity*>(entityOf(*this));
    return entity == nullptr ? nullptr : &entity->values();
}

drovek::vorla::plugin::modeling::SettedFloatValueWraper BeamSpanObject::getOrientation(
    Zyn::EOM::BeamSpanEnd end) {
    const BeamSpanValues* values = endValues();
    if (values == nullptr) {
        return {};
    }
    return end == Zyn::EOM::BeamSpanEnd::A ? values->orientationA : values->orientationB;
}

bool BeamSpanObject::getOffset(Zyn::EOM::BeamSpanEnd end,
                               drovek::vorla::plugin::modeling::SettedFloat2DPointValue& offset) {
    const BeamSpanValues* values = endValues();
    if (values == nullptr) {
        offset = {};
        return false;
    }
    const bool atA = end == Zyn::EOM::BeamSpanEnd::A;
    const BeamSpanValues::Number& x = atA ? values->offsetAX : values->offsetBX;
    const BeamSpanValues::Number& y = atA ? values->offsetAY : values->offsetBY;
    // Both coordinates are passed on even when one of them is not set, and the result is true if
    // either is. With only x set, y still arrives with its held value.
    offset = {x.value, y.value};
    return hasOffset(x, y);
}

void BeamSpanObject::setAttributeID(std::uint32_t id) {
    BeamSpanState next = state_.state();
    next.attributeId = id;
    write(next);
}

void BeamSpanObject::setShape(ObjectId shape) {
    BeamSpanState next = state_.state();
    next.shape = shape;
    write(next);
}

void BeamSpanObject::setShapeB(ObjectId shape) {
    BeamSpanState next = state_.state();
    next.shapeB = shape;
    write(next);
}

// The single way the span's state is changed here, so that links and ids cannot drift apart. An
// equal state returns before anything is edited or linked.
void BeamSpanObject::write(const BeamSpanState& next) {
    if (sameState(next, state_.state())) {
        return;
    }
    // This must be a copy: the next line replaces the state, and the relinking below still needs
    // the old ids.
    const BeamSpanState before = state_.state();
    state_.edit() = next;
    // The span refers to its body and shape, so that either is found from the spans that use it.
    // Only what changed is linked anew: a shape that many spans share keeps this span where it
    // stands among its referrers when only the body goes.
    if (before.body != next.body) {
        relink(*this, before.body, next.body);
    }
    // One reference stands for both ends when they have one shape.
    for (const ObjectId gone : {before.shape, before.shapeB}) {
        // A shape is let go only when neither end uses it any more. Going from ends 7 and 9 to 9
        // and 9 unlinks 7 and leaves 9 linked.
        if (gone != next.shape && gone != next.shapeB) {
            relink(*this, gone, NoObject);
        }
    }
    for (const ObjectId added : {next.shape, next.shapeB}) {
        relink(*this, NoObject, added);
    }
}

namespace {

// How opaque the view draws the spans' bodies while their lines show as well.
constexpr float BodiesUnderLines = 0.4F;
constexpr float OpaqueBodies = 1.0F;

// The view draws the spans' units as the display menu's span switches say: the stations with the
// 2-D lines, the paths with either, the bodies with the 3-D switch, dimmed while the lines show too.
// A switch the menu does not hold is off; a menu that holds neither leaves the view as it stands.
void drawSpanUnits() {
    const PresentationModel* menu = IPMAccessManager::instance().findPresentationModel(panelkey::DisplayMenu);
    if (menu == nullptr ||
        (!menu->hasValue(spandisplay::Switch2D) && !menu->hasValue(spandisplay::Switch3D))) {
        return;
    }
    const auto switchOn = [menu](const char* key) {
        // Starting from false makes a missing value, or one that is not a bool, count as off.
        bool on = false;
        return (menu->getValue(key) >>= on) && on;
    };
    const bool lines = switchOn(spandisplay::Switch2D);
    const bool bodies = switchOn(spandisplay::Switch3D);
    const auto typeOf = [](const char16_t* key) { return EntityTypeID(icu::UnicodeString(key)).typeID(); };
    DisplayState& view = DisplayState::instance();
    view.setTypeVisible(typeOf(spandisplay::Stations2D), lines);
    view.setTypeVisible(typeOf(spandisplay::Paths2D), lines || bodies);
    view.setTypeVisible(typeOf(spandisplay::Units3D), bodies);
    // Set on every call, so that the dimming ends when the lines are switched off: both switches
    // on gives 0.4, any other combination 1.0.
    view.setTypeOpacity(typeOf(spandisplay::Units3D), lines && bodies ? BodiesUnderLines : OpaqueBodies);
}

}  // namespace

// The switches act on whole entity types, so a call on one span sets the display of all spans. The
// count goes up even when the menu leaves the view as it is.
void BeamSpanEntity::updateDisplay() {
    ++redraws_;
    drawSpanUnits();
}

std::int32_t BeamSpanEntity::getDisplayNodeId() {
    return live() ? static_cast<std::int32_t>(id()) : NoDisplayNode;
}

void BeamSpanEntity::previewTransform(const Zyn::ZynSequence<double>& transformation) {
    if (const auto move = frameOf(transformation)) {
        // Each preview starts from the applied frame, not from the last preview, so dragging does
        // not add up: from an unmoved frame, previews of 2 and then 5 show a shift of 5, not 7.
        preview_ = moved(frame_.state(), *move);
    }
}

void BeamSpanEntity::applyTransform(const Zyn::ZynSequence<double>& transformation) {
    // The preview ends here even if the transformation turns out to be unusable; the span then
    // stands at its applied frame again.
    preview_.reset();
    if (const auto move = frameOf(transformation)) {
        const BeamSpanFrame next = moved(frame_.state(), *move);
        // Unlike previews, applied moves build on each other. A move that leaves the frame as it
        // was, such as the identity, does not edit it.
        if (!sameState(next, frame_.state())) {
            frame_.edit() = next;
        }
    }
}

bool BeamSpanEntity::canAssign(icu::UnicodeString& reason) {
    const auto* span = dynamic_cast<BeamSpanObject*>(modelObject());
    // The tests run left to right, so the span is known before its shape id is read and the store
    // before it is searched. Only the first shape is asked for, and `reason` is written only on
    // failure.
    const ModelObject* shape = span == nullptr || span->shapeId() == NoObject || store() == nullptr
                                   ? nullptr
                                   : store()->find(span->shapeId());
    if (shape == nullptr) {
        reason = u"the span has no beam shape to sweep";
        return false;
    }
    return true;
}

void BeamSpanEntity::setSpanState(bool complete) {
    (void)setValue(&BeamSpanValues::complete, complete);
}

// Collects the path from the associations that refer to the span object, not from the edges kept
// in the entity's values. Targets are appended as they come, so one named by two associations
// appears twice.
EntityReferenceSequence BeamSpanEntity::getPathGeometries() {
    EntityReferenceSequence edges;
    ModelObject* span = modelObject();
    if (span == nullptr || store() == nullptr) {
        return edges;
    }
    const auto object = pointerTo<Zyn::EOM::IEOMObjectInterface>(span);
    for (const auto& related : object->getReferencingObjects(icu::UnicodeString(objectclass::Association))) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
        association.narrowFrom(related.target(), false);
        // Referring objects that do not narrow to an association are passed over, and deleted ones
        // no longer add to the path.
        if (association.isNull() || association->isDeleted()) {
            continue;
        }
        for (const EntityReference& target : association->getTargets()) {
            edges.push_back(target);
        }
    }
    return edges;
}

namespace {

// The dimensions a whole mesh's reference names (`meshReference`): bars, shells, solids.
constexpr int MeshDimensions = 3;

// The mesh a piece of a span's path lies on: the mesh of a node or element, or a whole mesh.
const MeshBodyObject* meshOnPath(const EntityReference& reference) {
    if (const auto item = meshItemOf(reference)) {
        return MeshBodyObject::find(item->meshBody);
    }
    for (int dimension = 1; dimension <= MeshDimensions; ++dimension) {
        // A whole mesh is recognised by building its reference anew for dimensions 1 to 3 from the
        // same object id and comparing. An edge of a geometry body matches none of them and gives
        // null.
        if (reference == meshReference(reference.objectId(), dimension)) {
            return MeshBodyObject::find(reference.objectId());
        }
    }
    return nullptr;
}

}  // namespace

// Reads the edges kept in the entity's values. A single piece on a mesh made without a geometry
// body is enough, and an empty path gives false.
bool BeamSpanEntity::isOrphanMesh() {
    for (const SpanReference& kept : values_.state().edges) {
        const MeshBodyObject* mesh = meshOnPath(EntityReference(kept.typeId, kept.objectId, kept.subId));
        if (mesh != nullptr && mesh->geomBodyId() == NoObject) {
            return true;
        }
    }
    return false;
}

void BeamSpanEntity::copyFrom(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface>& source) {
    const auto* from = dynamic_cast<const BeamSpanEntity*>(modelObjectOf(source));
    auto* fromSpan = from == nullptr ? nullptr : dynamic_cast<BeamSpanObject*>(from->modelObject());
    auto* toSpan = dynamic_cast<BeamSpanObject*>(modelObject());
    if (fromSpan == nullptr || toSpan == nullptr || from == this) {
        return;
    }
    // The shapes go through the setters so that this span's links follow them. The swept body and
    // any preview are not copied.
    toSpan->setShape(fromSpan->shapeId());
    toSpan->setShapeB(fromSpan->shapeBId());
    if (!sameState(from->values(), values())) {
        values_.edit() = from->values();
    }
    if (!sameState(from->frame(), frame())) {
        frame_.edit() = from->frame();
    }
}

// True only for a path of exactly one edge with a 1-D profile shape at both ends. An end without a
// shape makes it false, even when the other end has a profile.
bool BeamSpanEntity::hasResultantBody() {
    const auto* span = dynamic_cast<BeamSpanObject*>(modelObject());
    if (span == nullptr || store() == nullptr || values().edges.size() != 1) {
        return false;
    }
    const auto isProfiling = [this](ObjectId shape) {
        return shape != NoObject &&
               dynamic_cast<Zyn::EOM::IEOMBeamShapeProfile1DInterface*>(store()->find(shape)) != nullptr;
    };
    return isProfiling(span->shapeId()) && isProfiling(span->shapeBId());
}

void BeamSpanEntity::getTransformation(Zyn::ZynSequence<double>& transformation) {
    // Whatever the caller passed in is dropped first. The values are those of the applied frame,
    // so a running preview does not show here.
    transformation = {};
    for (const double value : frame_.state().values) {
        transformation.push_back(value);
    }
}

}  // namespace host
