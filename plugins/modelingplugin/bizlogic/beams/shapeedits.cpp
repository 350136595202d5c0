// What the beam-section panel hands back: a new shape (or one of another kind in place of an
// existing shape) as the command that creates shapes, a copy as the command that copies one, and
// edited values written into an existing shape. Each returns nothing; the panel learns the outcome
// from the model's notifications. A record with a number that is not finite is refused with an
// error and sends or writes nothing.

#include <algorithm>
#include <string>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/beams/numericvalues.h"
#include "plugins/modelingplugin/bizlogic/beams/panelvalues.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using panelvalues::modelValue;

SettedFloatValueSequence lengths(const std::vector<double>& values) {
    SettedFloatValueSequence sequence;
    for (const double value : values) {
        sequence.push_back(modelValue(value, host::UnitCode::Length));
    }
    return sequence;
}

Zyn::ZynSequence<std::uint32_t> segmentIds(const std::vector<std::int32_t>& ids) {
    Zyn::ZynSequence<std::uint32_t> sequence;
    for (const std::int32_t id : ids) {
        sequence.push_back(static_cast<std::uint32_t>(id));
    }
    return sequence;
}

void putName(const BeamShapeRecord& record, DataBunch& shape) {
    shape.setValue(host::propertykey::Name, Zyn::StringUtilityInstance_22_3::ustringFromWString(record.name));
}

icu::UnicodeString profileNameOf(const BeamShapeRecord& record) {
    return Zyn::StringUtilityInstance_22_3::ustringFromWString(record.profile.name);
}

SettedFloatValue numericValue(double value, std::uint16_t unit) {
    return unit == host::UnitCode::None ? host::makeUnitFloatValue(value, host::PanelPrecision, unit, 0)
                                        : modelValue(value, unit);
}

// The numeric values of the element type whose keys `include` takes, each with its set byte.
template <class Include>
void putNumeric(const BeamShapeRecord& record, std::int32_t elementType, DataBunch& shape,
                Include&& include) {
    for (const NumericValueRow& row : numericValueRows()) {
        if (carries(elementType, row.which) && include(row.key, record.*row.isSet)) {
            shape.setValue(row.key, SettedFloatValueWraper(record.*row.isSet != 0,
                                                           numericValue(record.*row.value, row.unit)));
        }
    }
    for (const NumericPointRow& row : numericPointRows()) {
        if (carries(elementType, row.which) && include(row.key, record.*row.isSet)) {
            const SectionPoint& point = record.*row.point;
            DataBunch list;
            list.setValue(host::beamkey::PointIsSet, record.*row.isSet != 0);
            list.setValue(host::beamkey::PointValue, panelvalues::modelPoint(point));
            shape.setValue(row.key, list.toCmdParams());
        }
    }
}

// The highest element type a record may name.
constexpr std::uint32_t LastElementType = 2;

void putLoadInput(const BeamShapeRecord& record, DataBunch& shape) {
    if (record.loadInputSet != 0) {
        shape.setValue(host::beamkey::LoadInput, record.loadInput == 1);
    }
}

void putStandard(const BeamShapeRecord& record, DataBunch& shape) {
    if (!record.dimensions.empty()) {
        shape.setValue(host::beamkey::StandardValues, lengths(record.dimensions));
    }
    putLoadInput(record, shape);
}

// A new shape's values by its kind; false for a kind that cannot be sent.
bool submittedValues(const BeamShapeRecord& record, DataBunch& shape) {
    if (record.kind == beamshapekind::Standard) {
        shape.setValue(host::beamkey::ShapeSource, icu::UnicodeString(host::beamkey::SourceStandard));
        shape.setValue(host::beamkey::StandardType, record.subType);
        putName(record, shape);
        putStandard(record, shape);
        return true;
    }
    if (record.kind == beamshapekind::Numeric &&
        static_cast<std::uint32_t>(record.subType) <= LastElementType) {
        shape.setValue(host::beamkey::ShapeSource, icu::UnicodeString(host::beamkey::SourceNumeric));
        shape.setValue(host::beamkey::NumericElementType, record.subType);
        putName(record, shape);
        // Only the values the panel has set are sent.
        putNumeric(record, record.subType, shape, [](const char*, std::uint8_t isSet) { return isSet != 0; });
        putLoadInput(record, shape);
        return true;
    }
    if (record.kind == beamshapekind::Profiling) {
        shape.setValue(host::beamkey::ShapeSource, icu::UnicodeString(host::beamkey::SourceProfiling));
        putName(record, shape);
        shape.setValue(host::beamkey::ProfileName, profileNameOf(record));
        if (!record.thicknessValues.empty() && !record.thicknessSegmentIds.empty()) {
            shape.setValue(host::beamkey::ProfileThickness, lengths(record.thicknessValues));
            shape.setValue(host::beamkey::ProfileSegments, segmentIds(record.thicknessSegmentIds));
        }
        return true;
    }
    return false;
}

bool isEdited(const BeamShapeRecord& record, const char* key) {
    return std::find(record.editedKeys.begin(), record.editedKeys.end(), key) != record.editedKeys.end();
}

// The edited numeric values, under the element type the record names when that is edited; false,
// nothing to write, for an entity that is no numeric shape or an element type past the last.
bool putNumericEdits(const BeamShapeRecord& record, const IBeamBizLogic::EntityPointer& entity,
                     DataBunch& edits) {
    const auto numeric = softCast<IBeamShapeNumericEntityInterface>(entity);
    if (numeric.isNull()) {
        return false;
    }
    std::int32_t elementType = numeric->getShapeType();
    if (isEdited(record, host::beamkey::NumericElementType)) {
        if (static_cast<std::uint32_t>(record.subType) > LastElementType) {
            return false;
        }
        if (record.subType != elementType) {
            elementType = record.subType;
            edits.setValue(host::beamkey::NumericElementType, elementType);
        }
    }
    putNumeric(record, elementType, edits,
               [&](const char* key, std::uint8_t) { return isEdited(record, key); });
    putLoadInput(record, edits);
    return true;
}

bool allTaken(const char* field, const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(),
                       [field](double value) { return realcheck::isTaken(field, value); });
}

// Every number the user gave in the record is finite; otherwise the user is told which field
// refused which number, and nothing of the record is sent or written.
bool numbersTaken(const BeamShapeRecord& record) {
    if (!allTaken(host::beamkey::StandardValues, record.dimensions) ||
        !allTaken(host::beamkey::ProfileThickness, record.thicknessValues)) {
        return false;
    }
    for (const NumericValueRow& row : numericValueRows()) {
        if (!realcheck::isTaken(row.key, record.*row.isSet != 0, record.*row.value)) {
            return false;
        }
    }
    for (const NumericPointRow& row : numericPointRows()) {
        const SectionPoint& point = record.*row.point;
        const bool set = record.*row.isSet != 0;
        if (!realcheck::isTaken(row.key, set, point.x) || !realcheck::isTaken(row.key, set, point.y)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void BeamBizlogic::submitShape(const BeamShapeRecord& record) {
    if (!numbersTaken(record)) {
        return;
    }
    DataBunch shape;
    // The bundle names the list without holding it, so it is kept until the command has run.
    Zyn::ZynSmartPointer<host::IEntityReferenceListInterface> replaced;
    if (record.entityId != 0) {
        const beamshapes::FoundShape found =
            beamshapes::findShape(static_cast<std::uint32_t>(record.entityId));
        if (found.entity.isNull()) {
            return;
        }
        if (found.kind != record.kind) {
            host::EntityReferenceSequence references;
            references.push_back(found.entity->getEntityReference());
            replaced = host::EntConvert::toEntRefList(references);
            if (!replaced.isNull()) {
                shape.setValue(host::beamkey::ChangedShapeSource,
                               Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(replaced));
            }
        }
    }
    if (!submittedValues(record, shape)) {
        return;
    }
    DataBunch command;
    command.setValue(host::beamkey::CommandParameters, shape.toCmdParams());
    panelvalues::invoke(host::commandname::CreateBeamShape, command);
}

void BeamBizlogic::cloneShapeById(std::uint32_t shapeId) {
    const beamshapes::FoundShape found = beamshapes::findShape(shapeId);
    if (found.entity.isNull()) {
        return;
    }
    DataBunch command;
    command.setValue(host::beamkey::CloneSource, found.entity->getEntityReference());
    panelvalues::invoke(host::commandname::beam::CloneBeamShape, command);
}

void BeamBizlogic::applyShapeEdits(const BeamShapeRecord& record) {
    const beamshapes::FoundShape found = beamshapes::findShape(static_cast<std::uint32_t>(record.entityId));
    if (found.entity.isNull() || (record.kind != beamshapekind::None && record.kind != found.kind) ||
        !numbersTaken(record)) {
        return;
    }
    DataBunch edits;
    if (!record.name.empty()) {
        putName(record, edits);
    }
    if (found.kind == beamshapekind::Standard) {
        if (record.subType >= 0) {
            edits.setValue(host::beamkey::StandardType, record.subType);
        }
        putStandard(record, edits);
    } else if (found.kind == beamshapekind::Numeric) {
        if (!putNumericEdits(record, found.entity, edits)) {
            return;
        }
    } else if (found.kind == beamshapekind::Profiling) {
        edits.setValue(host::beamkey::ProfileName, profileNameOf(record));
        edits.setValue(host::beamkey::ProfileThickness, lengths(record.thicknessValues));
        edits.setValue(host::beamkey::ProfileSegments, segmentIds(record.thicknessSegmentIds));
    } else {
        return;
    }
    if (!edits.empty()) {
        host::EditEntityHelper helper(found.entity);
        (void)helper.setProperties(edits);
    }
}

}  // namespace drovek::vorla::plugin::modeling
