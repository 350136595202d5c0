#pragma once
// What the modeling utilities answer about a part that its own interfaces do not: the mesh body
// an analysis of the part reads.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/mesh/femesh.h"
#include "host/api/model/part.h"

namespace host {

class BaseHelper {
  public:
    // The part's first mesh body in creation order; empty for an empty part or one without.
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> getMeshBody(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>& part);
};

}  // namespace host
