#pragma once
// Spans for the beam tests, made as the span commands make them (a span entity whose two ends
// have one shape), and what a test reads of them: the model objects of their two ends.

#include <gtest/gtest.h>

#include <utility>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace beamtests {

using SpanEntity = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

inline Zyn::ZynIServiceInterface* objectOf(const SpanEntity& shape) {
    return testsupport::as<Zyn::EOM::IEOMBeamShapeInterface>(shape).target();
}

// The one standard shape of the model.
inline SpanEntity onlyStandardEntity() {
    const auto shapes = testsupport::entitiesOf(host::entitytype::BeamShapeStandard);
    EXPECT_EQ(shapes.size(), 1U);
    return shapes.empty() ? SpanEntity() : shapes[0];
}

inline SpanEntity spanOf(host::Workbench& bench, const char16_t* name, const SpanEntity& shape) {
    SpanEntity span;
    bench.act([&] {
        span = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::BeamSpan), name, {}, true);
        drovek::vorla::plugin::modeling::DataBunch ends;
        ends.setValue(host::beamkey::SpanShapeA, testsupport::as<Zyn::EOM::IEOMBeamShapeInterface>(shape));
        ends.setValue(host::beamkey::SpanShapeB, testsupport::as<Zyn::EOM::IEOMBeamShapeInterface>(shape));
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> edit;
        ASSERT_TRUE(span->applyParameters(ends.toCmdParams(), edit).isOk());
    });
    return span;
}

inline std::pair<Zyn::ZynIServiceInterface*, Zyn::ZynIServiceInterface*> endsOf(const SpanEntity& span) {
    Zyn::ZynAny_22_3 a;
    Zyn::ZynAny_22_3 b;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shapeA;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shapeB;
    EXPECT_TRUE(span->getProperty(host::beamkey::SpanShapeA, a).isOk() && (a >>= shapeA));
    EXPECT_TRUE(span->getProperty(host::beamkey::SpanShapeB, b).isOk() && (b >>= shapeB));
    return {shapeA.target(), shapeB.target()};
}

}  // namespace beamtests
