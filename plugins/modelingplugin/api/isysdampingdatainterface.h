#pragma once
// The panel data of the system-damping panel: the entity the panel shows, and the panel events
// that tell it a damping table or global structural damping was changed, deleted or restored. Each
// event reaches every property-change handler as the key "bizLogic" with the event's name; the
// object concerned is the current entity, set beforehand. The order of the operations is binding.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ISysDampingDataInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ISysDampingData",
                                                        {0x52f98c5082a23d4e, 0xadad684faf0b1a32}};
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    virtual void setCurrentEntity(const EntityPointer& entity) = 0;
    // Empty until one is set.
    virtual EntityPointer getCurrentEntity() = 0;
    virtual void dampingTableRestored() = 0;
    virtual void dampingTableDeleted() = 0;
    virtual void dampingTableChanged() = 0;
    virtual void globalStructuralDampingRestored() = 0;
    virtual void globalStructuralDampingDeleted() = 0;
    virtual void globalStructuralDampingChanged() = 0;
    ~ISysDampingDataInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
