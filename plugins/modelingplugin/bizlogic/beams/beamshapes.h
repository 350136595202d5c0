#pragma once
// How the beam section feature finds the model's beam shapes: a shape by its entity id among the
// three kinds (standard, numeric, 1-D profiling, tried in that order), a span by its id, every
// shape of the model, and the id a shape's reference carries; and how it takes a beam entity out
// of the model.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling::beamshapes {

struct FoundShape {
    Zyn::ZynSmartPointer<appfw::IEntityInterface> entity;
    // One of `beamshapekind`; none when no shape has the id.
    std::int32_t kind = -1;
};

FoundShape findShape(std::uint32_t shapeId);
// The span with the entity id; null for none.
Zyn::ZynSmartPointer<appfw::IEntityInterface> findSpan(std::uint32_t spanId);
// Standard shapes, then numeric, then 1-D profiling, each kind in creation order.
appfw::IEntities allShapes();
std::int32_t entityIdOf(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity);
// Takes a shape or span out of the model (its model object stays) and tells its observers that it
// went; the host's entity factory itself announces no removal. One already out of the model is
// left as it is.
void takeOutOfModel(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity);

}  // namespace drovek::vorla::plugin::modeling::beamshapes
