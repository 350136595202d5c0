#pragma once
// The section values of numeric beam shapes as the panel's record and the shape's properties hold
// them: for each value and point its property key, its place in the record, its unit, and the
// element types that carry it (0 every value but the torsional stress coefficient, 1 the same
// without the shear centre, any other type the area, the torsional stiffness and the coefficient).

#include <cstdint>
#include <span>

#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/api/beamrecords.h"

namespace drovek::vorla::plugin::modeling {

struct NumericValueRow {
    const char* key;
    BeamNumericValue which;
    std::uint8_t BeamShapeRecord::*isSet;
    double BeamShapeRecord::*value;
    // The unit the value travels in; none for a dimensionless factor.
    std::uint16_t unit;
};

struct NumericPointRow {
    const char* key;
    BeamNumericPoint which;
    std::uint8_t BeamShapeRecord::*isSet;
    SectionPoint BeamShapeRecord::*point;
};

std::span<const NumericValueRow> numericValueRows();
std::span<const NumericPointRow> numericPointRows();
bool carries(std::int32_t elementType, BeamNumericValue which);
bool carries(std::int32_t elementType, BeamNumericPoint which);

// The record's groups of the element type, from the shape; a group whose key `answered` refuses
// is left as it is.
template <class Answered>
void fillNumericGroups(IBeamShapeNumericEntityInterface& shape, std::int32_t elementType,
                       BeamShapeRecord& record, Answered&& answered) {
    for (const NumericValueRow& row : numericValueRows()) {
        if (carries(elementType, row.which) && answered(row.key, false)) {
            const SettedFloatValueWraper value = shape.getValue(row.which);
            record.*row.isSet = value.isSet ? 1 : 0;
            record.*row.value = value.value.value;
        }
    }
    for (const NumericPointRow& row : numericPointRows()) {
        if (carries(elementType, row.which) && answered(row.key, true)) {
            SettedFloat2DPointValue point;
            record.*row.isSet = shape.getPoint(row.which, point) ? 1 : 0;
            record.*row.point = {point.first.value, point.second.value};
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
