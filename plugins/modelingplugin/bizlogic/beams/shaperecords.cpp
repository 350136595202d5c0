// The beam shape records the panel lists and shows: a whole record for an added shape, the parts a
// change touched for a changed one, and the selected shape with its section values. A standard
// shape's values come from the host's area query on its model object; a numeric shape's are the
// values it was given, each with its set flag, by its element type, and are shown only while its
// data is valid. The angle is given in the section panel's angle unit.

#include <algorithm>
#include <map>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/profiles.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/beams/numericvalues.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ShapeObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>;
using StandardShape = Zyn::ZynSmartPointer<IBeamShapeStandardEntityInterface>;
using NumericShape = Zyn::ZynSmartPointer<IBeamShapeNumericEntityInterface>;
using ProfilingShape = Zyn::ZynSmartPointer<IBeamShape1DProfilingEntityInterface>;
using ProfileShapeObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeProfile1DInterface>;

// A shape entity with its model object, its area query's values and its face of one kind.
struct ShapeFaces {
    ShapeObject object;
    StandardShape standard;
    NumericShape numeric;
    ProfilingShape profiling;
    host::BeamSectionProperties values;

    std::int32_t kind() const {
        if (object.isNull()) {
            return beamshapekind::None;
        }
        if (!standard.isNull()) {
            return beamshapekind::Standard;
        }
        if (!numeric.isNull()) {
            return beamshapekind::Numeric;
        }
        return !profiling.isNull() ? beamshapekind::Profiling : beamshapekind::None;
    }
};

bool isValidShape(const IBeamBizLogic::EntityPointer& entity) {
    const auto validation = softCast<IValidationDataInterface>(entity);
    return !validation.isNull() && validation->isValid();
}

// No kind when the entity is no beam shape, has no model object, or is a numeric shape whose data
// is not valid.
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
    if (!faces.standard.isNull()) {
        return faces;
    }
    // A numeric shape with invalid data has no record at all.
    if (!softCast<IBeamShapeNumericEntityInterface>(entity).isNull()) {
        if (isValidShape(entity)) {
            faces.numeric = softCast<IBeamShapeNumericEntityInterface>(entity);
        }
        return faces;
    }
    faces.profiling = softCast<IBeamShape1DProfilingEntityInterface>(entity);
    return faces;
}

double panelAngle(double radians) {
    double converted = radians;
    if (const auto units = softCast<host::ZynIUnitsInterface>(host::ServiceHelper::getUtilUnitsService())) {
        (void)units->convert(radians, host::UnitCode::Angle, host::UnitCode::SectionAngle, converted);
    }
    return converted;
}

void fillCentroidAndAngle(const host::BeamSectionProperties& values, BeamShapeRecord& record) {
    record.centroid = {values.centroidX, values.centroidY};
    record.sectionAngle = panelAngle(values.angle);
    record.sectionValuesSet = 1;
}

void fillStandardValues(const host::BeamSectionProperties& values, BeamShapeRecord& record) {
    record.areaOfCrossSection = values.area;
    record.areaMomentOfInertiaInPlane1 = values.inertia1;
    record.areaMomentOfInertiaInPlane2 = values.inertia2;
    record.areaProductOfInertia = values.productOfInertia;
    record.torsionalStiffness = values.torsionalStiffness;
    record.shearCenterLocation = {values.centroidX + values.shearCentreOffsetX,
                                  values.centroidY + values.shearCentreOffsetY};
    fillCentroidAndAngle(values, record);
}

std::vector<double> dimensionsOf(const StandardShape& shape) {
    const SettedFloatValueSequence values = shape->getDimensions();
    std::vector<double> dimensions;
    dimensions.reserve(values.size());
    for (const SettedFloatValue& value : values) {
        dimensions.push_back(value.value);
    }
    return dimensions;
}

void fillLoadInput(bool loadInput, BeamShapeRecord& record) {
    record.loadInput = loadInput ? 1 : 0;
    record.loadInputSet = 1;
}

// The head of a new record of the shape: its id, kind and form or element type.
void fillHead(const IBeamBizLogic::EntityPointer& entity, const ShapeFaces& faces, BeamShapeRecord& record) {
    record.entityId = beamshapes::entityIdOf(entity);
    record.kind = faces.kind();
    if (faces.kind() == beamshapekind::Standard) {
        record.subType = faces.standard->getShapeType();
    } else if (faces.kind() == beamshapekind::Numeric) {
        record.subType = faces.numeric->getShapeType();
    }
}

BeamShapeRecord recordOf(const IBeamBizLogic::EntityPointer& entity, const ShapeFaces& faces) {
    BeamShapeRecord record;
    fillHead(entity, faces, record);
    return record;
}

// Every value of the shape's kind.
void fillWhole(const IBeamBizLogic::EntityPointer& entity, const ShapeFaces& faces, BeamShapeRecord& record,
               bool withStandardValues) {
    record.name = entity->getWideName();
    if (faces.kind() == beamshapekind::Standard) {
        record.dimensions = dimensionsOf(faces.standard);
        if (withStandardValues && isValidShape(entity)) {
            fillStandardValues(faces.values, record);
        }
    } else {
        fillNumericGroups(*faces.numeric, record.subType, record, [](const char*, bool) { return true; });
        fillCentroidAndAngle(faces.values, record);
    }
    fillLoadInput(faces.object->getLoadInput(), record);
}

// The entity's answers under the keys, each kept under its key; keys it does not answer are left out.
DataBunch answersOf(const IBeamBizLogic::EntityPointer& entity, const std::vector<const char*>& keys) {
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

void fillChangedStandard(const IBeamBizLogic::EntityPointer& entity, const ShapeFaces& faces,
                         const DataBunch& answered, BeamShapeRecord& record) {
    if (answers<SettedFloatValueSequence>(answered, host::beamkey::StandardValues)) {
        record.dimensions = dimensionsOf(faces.standard);
        if (isValidShape(entity)) {
            fillStandardValues(faces.values, record);
        }
    }
}

void fillChangedNumeric(const ShapeFaces& faces, const DataBunch& answered, BeamShapeRecord& record) {
    fillNumericGroups(*faces.numeric, record.subType, record, [&](const char* key, bool isPoint) {
        return isPoint ? answers<Zyn::CmdParameters>(answered, key)
                       : answers<SettedFloatValueWraper>(answered, key);
    });
    fillCentroidAndAngle(faces.values, record);
}

// The properties a change record asks the shape for, by its kind.
std::vector<const char*> changedKeys(std::int32_t kind) {
    if (kind == beamshapekind::Standard) {
        return {host::propertykey::Name, host::beamkey::StandardValues, host::beamkey::LoadInput};
    }
    std::vector<const char*> keys{host::propertykey::Name};
    for (const NumericValueRow& row : numericValueRows()) {
        keys.push_back(row.key);
    }
    for (const NumericPointRow& row : numericPointRows()) {
        keys.push_back(row.key);
    }
    keys.push_back(host::beamkey::LoadInput);
    return keys;
}

// The thickness of each segment that carries one, by ascending segment id. The kernel's keys of the
// thicknesses are turned into segment ids through the record's profile, whose kernel keys and
// segment ids stand in the same order; both are paired only as far as the shorter list goes, and a
// thickness whose key the profile does not know is dropped.
void fillThicknesses(Zyn::EOM::IEOMBeamShapeProfile1DInterface& shape, BeamShapeRecord& record) {
    record.thicknessSegmentIds.clear();
    record.thicknessValues.clear();
    if (!shape.hasSegmentThicknesses()) {
        return;
    }
    std::vector<host::FloatValue> values;
    std::vector<std::uint32_t> keys;
    shape.getSegmentThicknesses(values, keys);
    const Profile1DRecord& profile = record.profile;
    std::map<std::uint32_t, std::int32_t> segmentOfKey;
    for (std::size_t i = 0; i < std::min(profile.kernelSegmentKeys.size(), profile.segmentIds.size()); ++i) {
        segmentOfKey[static_cast<std::uint32_t>(profile.kernelSegmentKeys[i])] = profile.segmentIds[i];
    }
    std::map<std::int32_t, double> thicknessOfSegment;
    for (std::size_t i = 0; i < std::min(values.size(), keys.size()); ++i) {
        if (const auto found = segmentOfKey.find(keys[i]); found != segmentOfKey.end()) {
            thicknessOfSegment[found->second] = values[i].value;
        }
    }
    for (const auto& [segment, thickness] : thicknessOfSegment) {
        record.thicknessSegmentIds.push_back(segment);
        record.thicknessValues.push_back(thickness);
    }
}

}  // namespace

void BeamBizlogic::fillProfilePart(const EntityPointer& entity, BeamShapeRecord& record) {
    const auto shape = softCast<Zyn::EOM::IEOMBeamShapeProfile1DInterface>(entity);
    if (shape.isNull() || !shape->hasProfile()) {
        return;
    }
    host::TevkBeamShapeInfo info;
    (void)host::BeamHelper::getProfile1DShapeInfo(shape, info, true);
    // The shift that brings the middle of the profile's extent to the origin.
    record.centroid = {-(info.minX + info.maxX) / 2.0, -(info.minY + info.maxY) / 2.0};
    record.dimensions = {info.maxX - info.minX, info.maxY - info.minY};
    const auto profile = shape->getProfile();
    const auto profileEntity = host::ServiceHelper::getEntityFactory()->getEntityForObject(profile);
    (void)fillProfile1DRecord(profileEntity, record.profile);
    fillThicknesses(*shape, record);
}

void BeamBizlogic::fillProfilingRecord(const EntityPointer& entity, BeamShapeRecord& record) {
    record.name = entity->getWideName();
    record.subType = -1;
    fillProfilePart(entity, record);
}

bool BeamBizlogic::collectAddedShape(const EntityPointer& entity, const DataBunch& parameters) {
    (void)parameters;
    const ShapeFaces faces = facesOf(entity);
    if (faces.kind() == beamshapekind::None) {
        return false;
    }
    // Filled where it is listed: a reload makes a record for every shape of the model.
    BeamShapeRecord& record = addedShapes_.emplace_back();
    fillHead(entity, faces, record);
    if (faces.kind() == beamshapekind::Profiling) {
        fillProfilingRecord(entity, record);
    } else {
        fillWhole(entity, faces, record, false);
    }
    return true;
}

bool BeamBizlogic::collectChangedShape(const EntityPointer& entity, const DataBunch& parameters) {
    (void)parameters;
    const ShapeFaces faces = facesOf(entity);
    if (faces.kind() == beamshapekind::None) {
        return false;
    }
    BeamShapeRecord record = recordOf(entity, faces);
    if (faces.kind() == beamshapekind::Profiling) {
        fillProfilingRecord(entity, record);
        changedShapes_.push_back(std::move(record));
        return true;
    }
    const DataBunch answered = answersOf(entity, changedKeys(faces.kind()));
    if (answers<icu::UnicodeString>(answered, host::propertykey::Name)) {
        record.name = entity->getWideName();
    }
    if (faces.kind() == beamshapekind::Standard) {
        fillChangedStandard(entity, faces, answered, record);
    } else {
        fillChangedNumeric(faces, answered, record);
    }
    if (answers<bool>(answered, host::beamkey::LoadInput)) {
        fillLoadInput(faces.object->getLoadInput(), record);
    }
    changedShapes_.push_back(std::move(record));
    return true;
}

bool BeamBizlogic::updateSelectedShape(const EntityPointer& entity) {
    const ShapeFaces faces = facesOf(entity);
    if (faces.object.isNull() || softCast<IBeamShapeEntityInterface>(entity).isNull()) {
        return false;
    }
    // The lists survive the reset of the values; each kind refills those it shows.
    BeamShapeRecord reset;
    reset.profile = std::move(selectedShape_.profile);
    reset.thicknessSegmentIds = std::move(selectedShape_.thicknessSegmentIds);
    reset.thicknessValues = std::move(selectedShape_.thicknessValues);
    reset.editedKeys = std::move(selectedShape_.editedKeys);
    reset.dimensions = std::move(selectedShape_.dimensions);
    reset.name = std::move(selectedShape_.name);
    selectedShape_ = std::move(reset);
    if (faces.kind() == beamshapekind::None) {
        return false;
    }
    // The request names the shape; the selected record keeps no id.
    BeamShapeRecord head = recordOf(entity, faces);
    selectedShape_.kind = head.kind;
    selectedShape_.subType = head.subType;
    if (faces.kind() == beamshapekind::Profiling) {
        // A shape without a profile shows none, not the profile of the shape selected before it.
        selectedShape_.profile = Profile1DRecord();
        selectedShape_.dimensions.clear();
        selectedShape_.thicknessSegmentIds.clear();
        selectedShape_.thicknessValues.clear();
        fillProfilingRecord(entity, selectedShape_);
    } else {
        fillWhole(entity, faces, selectedShape_, true);
    }
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
