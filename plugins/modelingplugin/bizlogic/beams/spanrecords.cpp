// The beam panel's records of spans: a span's name, the ids of its end shapes and, per end, its
// orientation and section offset, each with its set and unset flags. An added span's record tells
// every value, read from the span; a changed span's tells those the span answers for, an end's
// unset mark before its value.

#include <vector>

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

using spanends::Ends;
using spanends::SpanEnd;
namespace key = host::parameterkey::span;
using SpanObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>;

// The entity id of the shape the span has at the end; 0 for none.
std::uint32_t shapeIdOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>& shape) {
    if (shape.isNull()) {
        return 0;
    }
    const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(shape);
    return entity.isNull() ? 0 : static_cast<std::uint32_t>(beamshapes::entityIdOf(entity));
}

std::uint32_t shapeIdAt(const SpanObject& span, const SpanEnd& end) {
    return shapeIdOf(((*span).*end.shapeOf)());
}

void setOrientation(BeamSpanRecord& record, const SpanEnd& end, const SettedFloatValueWraper& orientation) {
    record.*end.orientationSet = 1;
    record.*end.orientationValue = orientation.isSet ? orientation.value.value : 0.0;
    record.*end.orientationUnset = orientation.isSet ? 0 : 1;
}

// The end's offset as the span holds it, or none.
void setOffset(BeamSpanRecord& record, const SpanEnd& end, const SpanObject& span, bool unset) {
    SettedFloat2DPointValue offset;
    const bool given = !unset && span->getOffset(end.end, offset);
    record.*end.offsetSet = 1;
    record.*end.offsetValue = given ? SectionPoint{offset.first.value, offset.second.value} : SectionPoint{};
    record.*end.offsetUnset = given ? 0 : 1;
}

// What the span answers of the keys a changed record reads, each under its key; a key the span
// does not answer is left out.
DataBunch reportedValues(appfw::IEntityInterface& span) {
    std::vector<const char*> keys{key::Name};
    for (const SpanEnd& end : Ends) {
        keys.push_back(end.shape);
    }
    for (const SpanEnd& end : Ends) {
        keys.push_back(end.orientationUnsetKey);
        keys.push_back(end.orientation);
    }
    for (const SpanEnd& end : Ends) {
        keys.push_back(end.offsetUnsetKey);
        keys.push_back(end.offset);
    }
    DataBunch reported;
    for (const char* name : keys) {
        if (Zyn::ZynAny_22_3 answer; span.getProperty(name, answer).isOk()) {
            reported.setAny(name, answer);
        }
    }
    return reported;
}

bool isTrue(const DataBunch& reported, const char* name) {
    bool value = false;
    return reported.getValue(name, value) && value;
}

// The values of one end that the span reported: an unset mark wins over the value beside it.
void fillReportedEnd(const DataBunch& reported, const SpanObject& span, const SpanEnd& end,
                     BeamSpanRecord& record) {
    if (reported.hasData(end.shape)) {
        record.*end.shapeSet = 1;
        record.*end.shapeId = shapeIdAt(span, end);
    }
    if (isTrue(reported, end.orientationUnsetKey)) {
        setOrientation(record, end, SettedFloatValueWraper());
    } else if (SettedFloatValueWraper orientation; reported.getValue(end.orientation, orientation)) {
        setOrientation(record, end, orientation);
    }
    if (isTrue(reported, end.offsetUnsetKey)) {
        setOffset(record, end, span, true);
    } else if (reported.hasData(end.offset)) {
        // The offset comes from the span itself, whatever form the answer took.
        setOffset(record, end, span, false);
    }
}

}  // namespace

bool BeamBizlogic::collectAddedSpan(const EntityPointer& entity, const DataBunch& /*parameters*/) {
    const auto spanEntity = softCast<IBeamSpanEntityInterface>(entity);
    const auto span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(entity);
    if (spanEntity.isNull() || span.isNull()) {
        return false;
    }
    BeamSpanRecord record;
    record.spanId = static_cast<std::uint32_t>(beamshapes::entityIdOf(entity));
    record.name = wideText(spanEntity->getName());
    for (const SpanEnd& end : Ends) {
        record.*end.shapeSet = 1;
        record.*end.shapeId = shapeIdAt(span, end);
    }
    for (const SpanEnd& end : Ends) {
        setOrientation(record, end, span->getOrientation(end.end));
    }
    for (const SpanEnd& end : Ends) {
        setOffset(record, end, span, false);
    }
    addedSpans_.push_back(std::move(record));
    return true;
}

bool BeamBizlogic::collectChangedSpan(const EntityPointer& entity, const DataBunch& /*parameters*/) {
    const auto span = softCast<Zyn::EOM::IEOMBeamSpanInterface>(entity);
    if (span.isNull()) {
        return false;
    }
    BeamSpanRecord record;
    record.spanId = static_cast<std::uint32_t>(beamshapes::entityIdOf(entity));
    const DataBunch reported = reportedValues(*entity);
    if (icu::UnicodeString name; reported.getValue(key::Name, name)) {
        record.name = wideText(name);
    }
    for (const SpanEnd& end : Ends) {
        fillReportedEnd(reported, span, end, record);
    }
    changedSpans_.push_back(std::move(record));
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
