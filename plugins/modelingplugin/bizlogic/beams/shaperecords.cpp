// The beam shape records the panel lists and shows: a whole record for an added shape, the parts a
// change touched for a changed one, and the selected shape with its section values. The section
// values come from the host's area query on the shape's model object; the angle is given in the
// section panel's angle unit.

#include <initializer_list>

#include "host/api/base/servicehelper.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ShapeObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>;
using StandardShape = Zyn::ZynSmartPointer<IBeamShapeStandardEntityInterface>;

// A shape entity with its model object, and its standard face when it has one.
struct ShapeFaces {
    ShapeObject object;
    StandardShape standard;
    host::BeamSectionProperties values;

    bool isStandard() const { return !object.isNull() && !standard.isNull(); }
};

// Empty `object` when the entity is no beam shape or has no model object.
ShapeFaces facesOf(const IBeamBizLogic::EntityPointer& entity) {
    ShapeFaces faces;
    if (softCast<IBeamShapeEntityInterface>(entity).isNull()) {
        return faces;
    }
    faces.object = softCast<Zyn::EOM::IEOMBeamShapeInterface>(entity);
    if (faces.object.isNull()) {
        return faces;
    }
    // A shape without values leaves them at 0, which is what the panel then shows.
    (void)host::BeamHelper::getAreaGeomProperties(faces.object, faces.values);
    faces.standard = softCast<IBeamShapeStandardEntityInterface>(entity);
    return faces;
}

bool isValidShape(const IBeamBizLogic::EntityPointer& entity) {
    const auto validation = softCast<IValidationDataInterface>(entity);
    return !validation.isNull() && validation->isValid();
}

double panelAngle(double radians) {
    double converted = radians;
    if (const auto units = softCast<host::ZynIUnitsInterface>(host::ServiceHelper::getUtilUnitsService())) {
        (void)units->convert(radians, host::UnitCode::Angle, host::UnitCode::SectionAngle, converted);
    }
    return converted;
}

void fillStandardValues(const host::BeamSectionProperties& values, BeamShapeRecord& record) {
    record.areaOfCrossSection = values.area;
    record.areaMomentOfInertiaInPlane1 = values.inertia1;
    record.areaMomentOfInertiaInPlane2 = values.inertia2;
    record.areaProductOfInertia = values.productOfInertia;
    record.torsionalStiffness = values.torsionalStiffness;
    record.centroid = {values.centroidX, values.centroidY};
    record.shearCenterLocation = {values.centroidX + values.shearCentreOffsetX,
                                  values.centroidY + values.shearCentreOffsetY};
    record.sectionAngle = panelAngle(values.angle);
    record.sectionValuesSet = 1;
}

std::vector<double> dimensionsOf(const StandardShape& shape) {
    std::vector<double> dimensions;
    for (const SettedFloatValue& value : shape->getDimensions()) {
        dimensions.push_back(value.value);
    }
    return dimensions;
}

void fillLoadInput(bool loadInput, BeamShapeRecord& record) {
    record.loadInput = loadInput ? 1 : 0;
    record.loadInputSet = 1;
}

// A new record of a standard shape: its id, kind and form.
BeamShapeRecord standardRecordOf(const IBeamBizLogic::EntityPointer& entity, const ShapeFaces& faces) {
    BeamShapeRecord record;
    record.entityId = beamshapes::entityIdOf(entity);
    record.kind = beamshapekind::Standard;
    record.subType = faces.standard->getStandardType();
    return record;
}

// The entity's answers under the keys, each kept under its key; keys it does not answer are left out.
DataBunch answersOf(const IBeamBizLogic::EntityPointer& entity, std::initializer_list<const char*> keys) {
    DataBunch answers;
    for (const char* key : keys) {
        Zyn::ZynAny_22_3 value;
        if (entity->getProperty(key, value).isOk()) {
            answers.setAny(key, value);
        }
    }
    return answers;
}

template <class T>
bool answers(const DataBunch& bunch, const char* key) {
    T value{};
    return bunch.getValue(key, value);
}

}  // namespace

bool BeamBizlogic::collectAddedShape(const EntityPointer& entity, const DataBunch& parameters) {
    (void)parameters;
    const ShapeFaces faces = facesOf(entity);
    if (!faces.isStandard()) {
        return false;
    }
    BeamShapeRecord record = standardRecordOf(entity, faces);
    record.name = entity->getWideName();
    record.dimensions = dimensionsOf(faces.standard);
    fillLoadInput(faces.object->getLoadInput(), record);
    addedShapes_.push_back(std::move(record));
    return true;
}

bool BeamBizlogic::collectChangedShape(const EntityPointer& entity, const DataBunch& parameters) {
    (void)parameters;
    const ShapeFaces faces = facesOf(entity);
    if (!faces.isStandard()) {
        return false;
    }
    BeamShapeRecord record = standardRecordOf(entity, faces);
    const DataBunch answered =
        answersOf(entity, {host::propertykey::Name, host::beamkey::StandardValues, host::beamkey::LoadInput});
    if (answers<icu::UnicodeString>(answered, host::propertykey::Name)) {
        record.name = entity->getWideName();
    }
    if (answers<SettedFloatValueSequence>(answered, host::beamkey::StandardValues)) {
        record.dimensions = dimensionsOf(faces.standard);
        if (isValidShape(entity)) {
            fillStandardValues(faces.values, record);
        }
    }
    if (answers<bool>(answered, host::beamkey::LoadInput)) {
        fillLoadInput(faces.object->getLoadInput(), record);
    }
    changedShapes_.push_back(std::move(record));
    return true;
}

bool BeamBizlogic::updateSelectedShape(const EntityPointer& entity) {
    const ShapeFaces faces = facesOf(entity);
    if (!faces.isStandard()) {
        return false;
    }
    // The request names the shape; the selected record keeps no id. Only the lists a kind refills
    // survive the reset: a profiling shape keeps the last profile.
    BeamShapeRecord reset = standardRecordOf(entity, faces);
    reset.entityId = 0;
    reset.profile = std::move(selectedShape_.profile);
    reset.thicknessSegmentIds = std::move(selectedShape_.thicknessSegmentIds);
    reset.thicknessValues = std::move(selectedShape_.thicknessValues);
    reset.editedKeys = std::move(selectedShape_.editedKeys);
    reset.name = entity->getWideName();
    reset.dimensions = dimensionsOf(faces.standard);
    selectedShape_ = std::move(reset);
    if (isValidShape(entity)) {
        fillStandardValues(faces.values, selectedShape_);
    }
    fillLoadInput(faces.object->getLoadInput(), selectedShape_);
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
