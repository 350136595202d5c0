#pragma once
// The attributions of bodies and meshes, made from the associations that cover them: those that
// name the body (or mesh) or its part as a whole, or pieces of it. For a mesh made of a body, what
// covers the body, or the face an element lies on, covers the element too.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/properties/attributions.h"

namespace host {

class GeomBodyObject;
class MeshBodyObject;
class ModelObject;

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> geometryAttributionOf(GeomBodyObject& body);
Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> meshAttributionOf(MeshBodyObject& mesh);
// The kind of entry a property makes (`AttributionKind`), `None` for an object that is no property.
Zyn::EOM::AttributionKind attributionKindOf(ModelObject& property);

}  // namespace host
