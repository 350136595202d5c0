#pragma once
// What the modeling utilities answer that the model's own interfaces do not: the mesh body an
// analysis of a part reads, and the open model as the object model sees it.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/mesh/femesh.h"

namespace host {

class BaseHelper {
  public:
    // The part's first mesh body in creation order; empty for an empty part or one without.
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> getMeshBody(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>& part);
    // The open model (it answers `Zyn::EOM::IEOMModelInterface`), or empty when none is open.
    static Zyn::ZynIService getCurrentModelEntity();
};

}  // namespace host
