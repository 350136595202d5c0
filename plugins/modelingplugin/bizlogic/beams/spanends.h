#pragma once
// The two ends of a span as the beam panel's record and the span's values hold them: the keys of
// an end's shape, orientation and offsets, and the record's fields of each with their set and
// unset flags.

#include <cstdint>

#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/api/beamrecords.h"

namespace drovek::vorla::plugin::modeling::spanends {

// One end of a span as the record keeps it.
struct SpanEnd {
    const char* shape;
    const char* orientation;
    const char* offsetX;
    const char* offsetY;
    // Both offsets as one point.
    const char* offset;
    std::uint8_t BeamSpanRecord::*shapeSet;
    std::uint32_t BeamSpanRecord::*shapeId;
    std::uint8_t BeamSpanRecord::*orientationSet;
    double BeamSpanRecord::*orientationValue;
    std::uint8_t BeamSpanRecord::*orientationUnset;
    std::uint8_t BeamSpanRecord::*offsetSet;
    SectionPoint BeamSpanRecord::*offsetValue;
    std::uint8_t BeamSpanRecord::*offsetUnset;
};

inline constexpr SpanEnd EndA{host::beamkey::SpanShapeA,          host::parameterkey::span::OrientationA,
                              host::parameterkey::span::OffsetAX, host::parameterkey::span::OffsetAY,
                              host::parameterkey::span::OffsetA,  &BeamSpanRecord::shapeASet,
                              &BeamSpanRecord::shapeAId,          &BeamSpanRecord::orientationASet,
                              &BeamSpanRecord::orientationA,      &BeamSpanRecord::orientationAUnset,
                              &BeamSpanRecord::offsetASet,        &BeamSpanRecord::offsetA,
                              &BeamSpanRecord::offsetAUnset};
inline constexpr SpanEnd EndB{host::beamkey::SpanShapeB,          host::parameterkey::span::OrientationB,
                              host::parameterkey::span::OffsetBX, host::parameterkey::span::OffsetBY,
                              host::parameterkey::span::OffsetB,  &BeamSpanRecord::shapeBSet,
                              &BeamSpanRecord::shapeBId,          &BeamSpanRecord::orientationBSet,
                              &BeamSpanRecord::orientationB,      &BeamSpanRecord::orientationBUnset,
                              &BeamSpanRecord::offsetBSet,        &BeamSpanRecord::offsetB,
                              &BeamSpanRecord::offsetBUnset};

inline constexpr SpanEnd Ends[] = {EndA, EndB};

}  // namespace drovek::vorla::plugin::modeling::spanends
