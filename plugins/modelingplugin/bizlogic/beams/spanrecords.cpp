// The beam panel's records of spans: a span's name, the ids of its end shapes and, per end, its
// orientation and section offset, each with its set and unset flags, read from the span's values.
// An added span's record tells every value; a changed span's tells those the span answers for.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/beams/spanends.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using spanends::EndA;
using spanends::EndB;
using spanends::SpanEnd;
namespace key = host::parameterkey::span;

template <class Value>
bool readValue(appfw::IEntityInterface& span, const char* name, Value& value) {
    Zyn::ZynAny_22_3 any;
    return span.getProperty(name, any).isOk() && (any >>= value);
}

// The entity id of the shape the span has at the end; 0 for none.
std::uint32_t shapeIdOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>& shape) {
    if (shape.isNull()) {
        return 0;
    }
    const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(shape);
    return entity.isNull() ? 0 : static_cast<std::uint32_t>(beamshapes::entityIdOf(entity));
}

// What the span answers of one end.
void fillEnd(appfw::IEntityInterface& span, const SpanEnd& end, BeamSpanRecord& record) {
    if (Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface> shape; readValue(span, end.shape, shape)) {
        record.*end.shapeSet = 1;
        record.*end.shapeId = shapeIdOf(shape);
    }
    if (SettedFloatValueWraper orientation; readValue(span, end.orientation, orientation)) {
        record.*end.orientationSet = 1;
        record.*end.orientationValue = orientation.isSet ? orientation.value.value : 0.0;
        record.*end.orientationUnset = orientation.isSet ? 0 : 1;
    }
    SettedFloatValueWraper x;
    SettedFloatValueWraper y;
    if (readValue(span, end.offsetX, x) && readValue(span, end.offsetY, y)) {
        const bool given = x.isSet || y.isSet;
        record.*end.offsetSet = 1;
        record.*end.offsetValue = given ? SectionPoint{x.value.value, y.value.value} : SectionPoint{};
        record.*end.offsetUnset = given ? 0 : 1;
    }
}

BeamSpanRecord recordOf(const BeamBizlogic::EntityPointer& entity) {
    appfw::IEntityInterface& span = *entity;
    BeamSpanRecord record;
    record.spanId = static_cast<std::uint32_t>(beamshapes::entityIdOf(entity));
    if (icu::UnicodeString name; readValue(span, key::Name, name)) {
        record.name = wideText(name);
    }
    fillEnd(span, EndA, record);
    fillEnd(span, EndB, record);
    return record;
}

}  // namespace

bool BeamBizlogic::collectAddedSpan(const EntityPointer& entity, const DataBunch& /*parameters*/) {
    if (softCast<IBeamSpanEntityInterface>(entity).isNull() ||
        softCast<Zyn::EOM::IEOMBeamSpanInterface>(entity).isNull()) {
        return false;
    }
    BeamSpanRecord record = recordOf(entity);
    record.name = wideText(entity->getName());
    addedSpans_.push_back(std::move(record));
    return true;
}

bool BeamBizlogic::collectChangedSpan(const EntityPointer& entity, const DataBunch& /*parameters*/) {
    if (softCast<Zyn::EOM::IEOMBeamSpanInterface>(entity).isNull()) {
        return false;
    }
    changedSpans_.push_back(recordOf(entity));
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
