#pragma once
// The two ends of a span as the beam panel's record and the span's values hold them: the keys of
// an end's shape, orientation and offsets, and the record's fields of each with their set and
// unset flags.

#include <cstdint>

#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/api/beamrecords.h"

namespace drovek::vorla::plugin::modeling::spanends {

// One end of a span as the record keeps it.
struct SpanEnd {
    Zyn::EOM::BeamSpanEnd end;
    const char* shape;
    const char* orientation;
    const char* orientationUnsetKey;
    // Both offsets as one point.
    const char* offset;
    const char* offsetUnsetKey;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> (Zyn::EOM::IEOMBeamSpanInterface::*shapeOf)();
    std::uint8_t BeamSpanRecord::*shapeSet;
    std::uint32_t BeamSpanRecord::*shapeId;
    std::uint8_t BeamSpanRecord::*orientationSet;
    double BeamSpanRecord::*orientationValue;
    std::uint8_t BeamSpanRecord::*orientationUnset;
    std::uint8_t BeamSpanRecord::*offsetSet;
    SectionPoint BeamSpanRecord::*offsetValue;
    std::uint8_t BeamSpanRecord::*offsetUnset;
};

namespace spankey = host::parameterkey::span;

inline constexpr SpanEnd EndA{Zyn::EOM::BeamSpanEnd::A,
                              host::beamkey::SpanShapeA,
                              spankey::OrientationA,
                              spankey::OrientationAUnset,
                              spankey::OffsetA,
                              spankey::OffsetAUnset,
                              &Zyn::EOM::IEOMBeamSpanInterface::getShapeA,
                              &BeamSpanRecord::shapeASet,
                              &BeamSpanRecord::shapeAId,
                              &BeamSpanRecord::orientationASet,
                              &BeamSpanRecord::orientationA,
                              &BeamSpanRecord::orientationAUnset,
                              &BeamSpanRecord::offsetASet,
                              &BeamSpanRecord::offsetA,
                              &BeamSpanRecord::offsetAUnset};
inline constexpr SpanEnd EndB{Zyn::EOM::BeamSpanEnd::B,
                              host::beamkey::SpanShapeB,
                              spankey::OrientationB,
                              spankey::OrientationBUnset,
                              spankey::OffsetB,
                              spankey::OffsetBUnset,
                              &Zyn::EOM::IEOMBeamSpanInterface::getShapeB,
                              &BeamSpanRecord::shapeBSet,
                              &BeamSpanRecord::shapeBId,
                              &BeamSpanRecord::orientationBSet,
                              &BeamSpanRecord::orientationB,
                              &BeamSpanRecord::orientationBUnset,
                              &BeamSpanRecord::offsetBSet,
                              &BeamSpanRecord::offsetB,
                              &BeamSpanRecord::offsetBUnset};

inline constexpr SpanEnd Ends[] = {EndA, EndB};

}  // namespace drovek::vorla::plugin::modeling::spanends
