// The numeric beam shape: an element type and the section values the user gives, each set or not,
// kept on the shape's model object, and the rows under which the beam panel and the beam commands
// read and write them (values as wrappers, points as a list of their set flag and the point).

#include <cmath>

#include "host/api/base/databunch.h"
#include "host/api/properties/beamkeys.h"
#include "host/properties/beamobjects.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Wraper = modeling::SettedFloatValueWraper;
using Point = modeling::SettedFloat2DPointValue;

// One infinite or NaN coordinate rejects the whole point, whether or not its flag is set.
bool isFinite(const Point& point) {
    return std::isfinite(point.first.value) && std::isfinite(point.second.value);
}

// A point as the beam commands carry it.
Zyn::CmdParameters pointList(bool isSet, const Point& point) {
    modeling::DataBunch list;
    list.setValue(beamkey::PointIsSet, isSet);
    list.setValue(beamkey::PointValue, point);
    return list.toCmdParams();
}

// Fails when the value holds no parameter list, when either entry is missing or when a coordinate
// is not finite. The outputs may be partly filled by then, so callers use them only after a true
// result.
bool readPointList(const Zyn::ZynAny_22_3& value, bool& isSet, Point& point) {
    Zyn::CmdParameters parameters;
    if (!(value >>= parameters)) {
        return false;
    }
    const modeling::DataBunch list(parameters);
    return list.getValue(beamkey::PointIsSet, isSet) && list.getValue(beamkey::PointValue, point) &&
           isFinite(point);
}

// The index picks the key and, cast to the enum, the value, so `NumericValueKeys` must stand in
// the order of `BeamNumericValue`. The lambdas cast the object unchecked, so the row belongs only
// in the table of this entity class.
Property<ModelObject> valueRow(std::size_t index) {
    const auto which = static_cast<modeling::BeamNumericValue>(index);
    Property<ModelObject> row;
    row.key = beamkey::NumericValueKeys[index];
    row.read = [which](ModelObject& object, Zyn::ZynAny_22_3& value) {
        value <<= static_cast<BeamShapeNumericEntity&>(object).getValue(which);
        return true;
    };
    row.accepts = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        Wraper number;
        return (value >>= number) && std::isfinite(number.value.value);
    };
    row.write = [which](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Wraper number;
        auto& shape = static_cast<BeamShapeNumericEntity&>(object);
        // The order matters: `number` is filled by the extraction before it is compared. A value
        // equal to the held one returns false and writes nothing.
        return (value >>= number) && !(number == shape.getValue(which)) && shape.setValue(which, number);
    };
    return row;
}

// Built like `valueRow`, with the same tie between the order of the keys and that of the enum.
Property<ModelObject> pointRow(std::size_t index) {
    const auto which = static_cast<modeling::BeamNumericPoint>(index);
    Property<ModelObject> row;
    row.key = beamkey::NumericPointKeys[index];
    row.read = [which](ModelObject& object, Zyn::ZynAny_22_3& value) {
        Point point;
        // A point that is not set still comes with the coordinates held for it, so the list
        // carries both and the row reads successfully either way.
        const bool isSet = static_cast<BeamShapeNumericEntity&>(object).getPoint(which, point);
        value <<= pointList(isSet, point);
        return true;
    };
    row.accepts = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        bool isSet = false;
        Point point;
        return readPointList(value, isSet, point);
    };
    row.write = [which](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        bool isSet = false;
        Point point;
        auto& shape = static_cast<BeamShapeNumericEntity&>(object);
        Point held;
        const bool heldSet = shape.getPoint(which, held);
        // Flag and coordinates are compared together: clearing the flag of an unchanged point is a
        // change and is written, while the same flag with the same coordinates is not.
        return readPointList(value, isSet, point) && !(isSet == heldSet && point == held) &&
               shape.setPoint(which, isSet, point);
    };
    return row;
}

EntityProperties numericRows() {
    std::vector<Property<ModelObject>> rows;
    rows.push_back(readWrite<BeamShapeNumericEntity>(beamkey::NumericElementType,
                                                     &BeamShapeNumericEntity::getShapeType,
                                                     &BeamShapeNumericEntity::setElementType));
    for (std::size_t i = 0; i < modeling::BeamNumericValueCount; ++i) {
        rows.push_back(valueRow(i));
    }
    for (std::size_t i = 0; i < modeling::BeamNumericPointCount; ++i) {
        rows.push_back(pointRow(i));
    }
    rows.push_back(readWrite<BeamShapeNumericEntity>(
        beamkey::LoadInput, &BeamShapeNumericEntity::getLoadInput, &BeamShapeNumericEntity::setLoadInput));
    return EntityProperties(std::move(rows));
}

}  // namespace

// Null when the entity has no model object or one of another class, so each caller tests the
// result before using it.
BeamShapeObject* BeamShapeNumericEntity::shapeObject() const {
    return dynamic_cast<BeamShapeObject*>(modelObject());
}

// Reads what `setElementType` writes; 0 also stands for a missing shape object.
std::int32_t BeamShapeNumericEntity::getShapeType() {
    const BeamShapeObject* shape = shapeObject();
    return shape == nullptr ? 0 : shape->shape().elementType;
}

void BeamShapeNumericEntity::setElementType(std::int32_t elementType) {
    if (BeamShapeObject* shape = shapeObject(); shape != nullptr) {
        shape->setElementType(elementType);
    }
}

modeling::SettedFloatValueWraper BeamShapeNumericEntity::getValue(Value which) {
    const BeamShapeObject* shape = shapeObject();
    const auto index = static_cast<std::size_t>(which);
    // The list may be shorter than the enum, since it grows only when an index is written. With
    // three numbers held, index 5 reads as a default wrapper instead of running past the end.
    return shape == nullptr || index >= shape->shape().numbers.size() ? Wraper()
                                                                      : shape->shape().numbers[index];
}

bool BeamShapeNumericEntity::setValue(Value which, const SettedFloatValueWraper& value) {
    BeamShapeObject* shape = shapeObject();
    const auto index = static_cast<std::size_t>(which);
    // The bound is the enum's count, not the list's present size, because `setNumber` lengthens
    // the list as needed. The number must be finite even when its flag says it is not set.
    if (shape == nullptr || index >= modeling::BeamNumericValueCount || !std::isfinite(value.value.value)) {
        return false;
    }
    shape->setNumber(index, value);
    return true;
}

// The result is the point's set flag, so false means either a point that is not set, with its held
// coordinates in `point`, or no entry at all, with `point` reset.
bool BeamShapeNumericEntity::getPoint(PointKind which, Point& point) {
    const BeamShapeObject* shape = shapeObject();
    const auto index = static_cast<std::size_t>(which);
    if (shape == nullptr || index >= shape->shape().points.size()) {
        point = {};
        return false;
    }
    point = shape->shape().points[index].point;
    return shape->shape().points[index].isSet;
}

bool BeamShapeNumericEntity::setPoint(PointKind which, bool isSet, const Point& point) {
    BeamShapeObject* shape = shapeObject();
    const auto index = static_cast<std::size_t>(which);
    if (shape == nullptr || index >= modeling::BeamNumericPointCount || !isFinite(point)) {
        return false;
    }
    shape->setPoint(index, {isSet, point});
    return true;
}

// Takes the numbers, points, element type and load input; the standard form and its dimensions on
// this shape stay as they are.
void BeamShapeNumericEntity::copyFrom(
    const Zyn::ZynSmartPointer<modeling::IBeamShapeEntityInterface>& source) {
    const ModelObject* from = shapeObjectOf(source);
    if (from != nullptr && modelObject() != nullptr) {
        copyShapeObject(*from, *modelObject(), ShapeCopy::Numbers);
    }
}

// Only the area decides: it must be both set and above zero, so an area of 5 whose flag is off is
// not valid, nor is a set area of 0.
bool BeamShapeNumericEntity::isValid() {
    const Wraper area = getValue(Value::AreaOfCrossSection);
    return area.isSet && area.value.value > 0.0;
}

bool BeamShapeNumericEntity::isRemovable() {
    return !usedByOrphanMeshSpan(shapeObject());
}

bool BeamShapeNumericEntity::getLoadInput() {
    const BeamShapeObject* shape = shapeObject();
    return shape != nullptr && shape->shape().loadInput;
}

void BeamShapeNumericEntity::setLoadInput(bool loadInput) {
    if (BeamShapeObject* shape = shapeObject(); shape != nullptr) {
        shape->setLoadInput(loadInput);
    }
}

const EntityProperties& BeamShapeNumericEntity::properties() const {
    // Built on the first call and shared by all entities of the class, which is why the rows are
    // handed the object as an argument and capture only the enum value.
    static const EntityProperties Table = numericRows();
    return Table;
}

}  // namespace host
