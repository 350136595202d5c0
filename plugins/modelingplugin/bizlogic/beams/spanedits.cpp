// What the beam-section panel hands back of spans: a new span from the panel's record as the
// command that makes spans, a copy as the command that copies one, and edited values written into
// an existing span. Each returns nothing; the panel learns the outcome from the model's
// notifications. An end's shape is a standard or a numeric shape: an id that names neither (a 1-D
// profiling shape among them) sends or writes nothing at all, and so does a record with an
// orientation or offset that is not finite, which is refused with an error.

#include "framework/kernel/zynstringutility.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/spans.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/beams/panelvalues.h"
#include "plugins/modelingplugin/bizlogic/beams/spanends.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace key = host::parameterkey::span;

using spanends::Ends;
using spanends::SpanEnd;

// The standard or numeric shape with the id; null for none (or a shape of another kind).
IBeamBizLogic::EntityPointer endShape(std::uint32_t shapeId) {
    const beamshapes::FoundShape found = beamshapes::findShape(shapeId);
    return found.kind == beamshapekind::Standard || found.kind == beamshapekind::Numeric
               ? found.entity
               : IBeamBizLogic::EntityPointer();
}

void putOrientation(const BeamSpanRecord& record, const SpanEnd& end, DataBunch& span) {
    span.setValue(end.orientation,
                  panelvalues::modelValue(record.*end.orientationValue, host::UnitCode::Angle));
}

void putOffset(const BeamSpanRecord& record, const SpanEnd& end, DataBunch& span) {
    span.setValue(end.offset, panelvalues::modelPoint(record.*end.offsetValue));
}

// The shapes the record names, each as `asValue` makes it; false when an id names no end shape.
template <class AsValue>
bool putShapes(const BeamSpanRecord& record, DataBunch& span, AsValue&& asValue) {
    for (const SpanEnd& end : Ends) {
        if (record.*end.shapeId == 0) {
            continue;
        }
        const auto shape = endShape(record.*end.shapeId);
        if (shape.isNull()) {
            return false;
        }
        span.setValue(end.shape, asValue(shape));
    }
    return true;
}

// Every orientation and offset the user gave in the record is finite; otherwise the user is told
// which field refused which number, and nothing of the record is sent or written.
bool numbersTaken(const BeamSpanRecord& record) {
    for (const SpanEnd& end : Ends) {
        const bool offsetSet = record.*end.offsetSet != 0;
        const SectionPoint& offset = record.*end.offsetValue;
        if (!realcheck::isTaken(end.orientation, record.*end.orientationSet != 0,
                                record.*end.orientationValue) ||
            !realcheck::isTaken(end.offset, offsetSet, offset.x) ||
            !realcheck::isTaken(end.offset, offsetSet, offset.y)) {
            return false;
        }
    }
    return true;
}

icu::UnicodeString nameOf(const BeamSpanRecord& record) {
    return Zyn::StringUtilityInstance_22_3::ustringFromWString(record.name);
}

}  // namespace

void BeamBizlogic::submitSpan(const BeamSpanRecord& record) {
    if (!numbersTaken(record)) {
        return;
    }
    DataBunch span;
    // A new span takes a value only when it is set and not marked unset.
    for (const SpanEnd& end : Ends) {
        if (record.*end.offsetSet != 0 && record.*end.offsetUnset == 0) {
            putOffset(record, end, span);
        }
    }
    for (const SpanEnd& end : Ends) {
        if (record.*end.orientationSet != 0 && record.*end.orientationUnset == 0) {
            putOrientation(record, end, span);
        }
    }
    const bool shapesFound = putShapes(record, span, [](const EntityPointer& shape) {
        return softCast<Zyn::EOM::IEOMBeamShapeInterface>(shape);
    });
    if (!shapesFound) {
        return;
    }
    span.setValue(key::Name, nameOf(record));
    DataBunch command;
    command.setValue(host::beamkey::CommandParameters, span.toCmdParams());
    panelvalues::invoke(host::commandname::beam::CreateBeamSpan, command);
}

void BeamBizlogic::applySpanEdits(const BeamSpanRecord& record) {
    const EntityPointer span = beamshapes::findSpan(record.spanId);
    if (span.isNull() || !numbersTaken(record)) {
        return;
    }
    DataBunch edits;
    if (!record.name.empty()) {
        edits.setValue(key::Name, nameOf(record));
    }
    if (!putShapes(record, edits, [](const EntityPointer& shape) { return shape->getEntityReference(); })) {
        return;
    }
    // An edit writes every value that is set; the unset marks are the panel's own.
    for (const SpanEnd& end : Ends) {
        if (record.*end.orientationSet != 0) {
            putOrientation(record, end, edits);
        }
        if (record.*end.offsetSet != 0) {
            putOffset(record, end, edits);
        }
    }
    if (!edits.empty()) {
        host::EditEntityHelper helper(span);
        (void)helper.setProperties(edits);
    }
}

void BeamBizlogic::cloneSpanById(std::uint32_t spanId) {
    const EntityPointer span = beamshapes::findSpan(spanId);
    if (span.isNull()) {
        return;
    }
    DataBunch command;
    command.setValue(host::beamkey::CloneSource, span->getEntityReference());
    panelvalues::invoke(host::commandname::beam::CloneBeamSpan, command);
}

}  // namespace drovek::vorla::plugin::modeling
