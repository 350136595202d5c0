#include "host/properties/beamobjects.h"

#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"

namespace host {
namespace {

const bool registered = [] {
    EntityKinds::addObjectClass(host::objectclass::BeamShape, EntityKinds::makerOf<BeamShapeObject>());
    EntityKinds::addObjectClass(host::objectclass::BeamSpan, EntityKinds::makerOf<BeamSpanObject>());
    for (const char16_t* shape : {host::entitytype::BeamShapeStandard, host::entitytype::BeamShapeNumeric}) {
        EntityKinds::add(shape, EntityKinds::makerOf<BeamShapeEntity>());
        EntityKinds::addModelObjectClass(shape, host::objectclass::BeamShape);
    }
    EntityKinds::add(host::entitytype::BeamSpan, EntityKinds::makerOf<BeamSpanEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::BeamSpan, host::objectclass::BeamSpan);
    return true;
}();

constexpr std::size_t frameSize = 16;
constexpr std::int32_t noDisplayNode = -1;

std::optional<BeamSpanFrame> frameOf(const Zyn::ZynSequence<double>& transformation) {
    if (transformation.size() != frameSize) {
        return std::nullopt;
    }
    BeamSpanFrame frame;
    frame.values.assign(transformation.begin(), transformation.end());
    return frame;
}

// `move` after `frame`, both 4x4 row by row.
BeamSpanFrame moved(const BeamSpanFrame& frame, const BeamSpanFrame& move) {
    constexpr std::size_t rank = 4;
    BeamSpanFrame out;
    for (std::size_t row = 0; row < rank; ++row) {
        for (std::size_t column = 0; column < rank; ++column) {
            double sum = 0.0;
            for (std::size_t k = 0; k < rank; ++k) {
                sum += move.values[row * rank + k] * frame.values[k * rank + column];
            }
            out.values[row * rank + column] = sum;
        }
    }
    return out;
}

}  // namespace

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> BeamSpanObject::getBody() {
    GeomBodyObject* body =
        state_.state().body == NoObject ? nullptr : GeomBodyObject::find(state_.state().body);
    return body == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>()
                           : pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(body);
}

void BeamSpanObject::setBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body) {
    BeamSpanState next = state_.state();
    const ModelObject* object = modelObjectOf(body);
    next.body = object == nullptr ? NoObject : object->id();
    write(next);
}

void BeamSpanObject::setShape(ObjectId shape) {
    BeamSpanState next = state_.state();
    next.shape = shape;
    write(next);
}

void BeamSpanObject::write(const BeamSpanState& next) {
    if (sameState(next, state_.state())) {
        return;
    }
    const BeamSpanState before = state_.state();
    state_.edit() = next;
    // The span refers to its body and shape, so that either is found from the spans that use it.
    // Only what changed is linked anew: a shape that many spans share keeps this span where it
    // stands among its referrers when only the body goes.
    if (before.body != next.body) {
        relink(*this, before.body, next.body);
    }
    if (before.shape != next.shape) {
        relink(*this, before.shape, next.shape);
    }
}

std::int32_t BeamSpanEntity::getDisplayNodeId() {
    return live() ? static_cast<std::int32_t>(id()) : noDisplayNode;
}

void BeamSpanEntity::previewTransform(const Zyn::ZynSequence<double>& transformation) {
    if (const auto move = frameOf(transformation)) {
        preview_ = moved(frame_.state(), *move);
    }
}

void BeamSpanEntity::applyTransform(const Zyn::ZynSequence<double>& transformation) {
    preview_.reset();
    if (const auto move = frameOf(transformation)) {
        const BeamSpanFrame next = moved(frame_.state(), *move);
        if (!sameState(next, frame_.state())) {
            frame_.edit() = next;
        }
    }
}

bool BeamSpanEntity::canAssign(icu::UnicodeString& reason) {
    const auto* span = dynamic_cast<BeamSpanObject*>(modelObject());
    const ModelObject* shape = span == nullptr || span->shapeId() == NoObject || store() == nullptr
                                   ? nullptr
                                   : store()->find(span->shapeId());
    if (shape == nullptr) {
        reason = u"the span has no beam shape to sweep";
        return false;
    }
    return true;
}

void BeamSpanEntity::getTransformation(Zyn::ZynSequence<double>& transformation) {
    transformation = {};
    for (const double value : frame_.state().values) {
        transformation.push_back(value);
    }
}

}  // namespace host
