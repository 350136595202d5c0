#pragma once
// The feature behind the shell-section commands: makes a shell section under a name, with the next
// attribute id of the model, copies one with its description, thickness and offset, and moves
// sections into the trash bin and back. A new section and every move ask the section panel to
// refresh its group list; a copy does not. It keeps no state.

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/isectionbizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"

namespace drovek::vorla::plugin::modeling {

class SectionBizlogic : public GestureEventHandlerImpl,
                        public IBizlogic,
                        public ICreateSectionBizlogic,
                        public ICloneBizLogic,
                        public IRecycleSectionBizLogic {
  public:
    Zyn::ZynSmartPointer<IBaseEntityInterface> createShellSection(const icu::UnicodeString& name) override;
    Zyn::ZynSmartPointer<IBaseEntityInterface> clone(const host::EntityReference& source) override;
    icu::UnicodeString recycle(const appfw::IEntities& sections) override;
    appfw::IEntities restore(const icu::UnicodeString& key) override;
};

}  // namespace drovek::vorla::plugin::modeling
