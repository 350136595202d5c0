#pragma once
// The shell sections' feature: a new section under a name, a copy of one, and sections moved into
// the trash bin and back. The auto-thickness tool makes the sections it assigns through it; the
// host's section commands reach it by their names. Copies go through `ICloneBizLogic`.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "plugins/modelingplugin/api/imaterialbizlogic.h"

namespace drovek::vorla::plugin::modeling {

class ICreateSectionBizlogic {
  public:
    virtual ~ICreateSectionBizlogic() = default;
    // The new shell section, with an attribute id, announced to the observers and shown in the
    // section panel; empty when none could be made.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> createShellSection(const icu::UnicodeString& name) = 0;
};

// The trash bin of shell sections; the section panel refreshes its group list after each move.
class IRecycleSectionBizLogic {
  public:
    virtual ~IRecycleSectionBizLogic() = default;
    // Moves the sections into the trash bin and answers the key that brings them back.
    virtual icu::UnicodeString recycle(const appfw::IEntities& sections) = 0;
    // The sections the key held, back in the model; none for an unknown key.
    virtual appfw::IEntities restore(const icu::UnicodeString& key) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
