#pragma once
// The feature behind the material commands: creates line-isotropic materials from the material
// panel's record, clones one with every value set on it, and moves materials into the trash bin and
// back. After each change it asks the material panel to refresh its group panel. It keeps no state.

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/imaterialbizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

namespace drovek::vorla::plugin::modeling {

class CreateMaterialBizlogic : public GestureEventHandlerImpl,
                               public IBizlogic,
                               public ICreateMaterialBizlogic,
                               public ICloneBizLogic,
                               public IRecycleMaterialBizLogic {
  public:
    Zyn::ZynSmartPointer<IBaseEntityInterface> createLineISOMaterial(MaterialParameters& parameters) override;
    Zyn::ZynSmartPointer<IBaseEntityInterface> clone(const host::EntityReference& source) override;
    icu::UnicodeString recycle(const Zyn::EOM::IEOMObjectSequence& materials) override;
    Zyn::EOM::IEOMObjectSequence restore(const icu::UnicodeString& key) override;
};

}  // namespace drovek::vorla::plugin::modeling
