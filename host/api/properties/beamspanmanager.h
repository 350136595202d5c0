#pragma once
// The manager of the beam-span entity type: it gives the beam spans a model holds their entities.
// Spans are made as model objects by whatever reads or builds a model; until they have an entity
// the browser, the view and the undo steps do not see them.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"

namespace Zyn::PersistenceFW::CAEData {
class IContainerInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace drovek::vorla::plugin::modeling {

class IBeamSpanEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IBeamSpanEntityManager",
                                                        {0x3d20eeb5ca26a186, 0xcc61556e1afb2190}};
    // Makes the entity of each live beam span of the model `container` stands for that has none yet
    // and appends those entities to `entities`, in the order the model holds the spans. Spans that
    // have an entity already are left as they are and not appended; a container that is no model
    // (or none) wraps nothing.
    virtual void wrapBeamSpans(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>& container,
        appfw::IEntities& entities) = 0;
    ~IBeamSpanEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
