#pragma once
// What a tool offers the host's trash bin for the objects it made: the bin hands it the entities the
// user throws away, and the key of what it brings back.

#include <unicode/unistr.h>

#include "framework/kernel/zynresult.h"
#include "host/api/entity/entityfactory.h"

namespace drovek::vorla::plugin::modeling {

class IExtendRecycleBizlogic {
  public:
    virtual ~IExtendRecycleBizlogic() = default;
    // Takes the entities off the browser and into the trash bin; `trashKey` receives the bin's key.
    virtual Zyn::ZynResult_22_3 recycle(const appfw::IEntities& entities, icu::UnicodeString& trashKey) = 0;
    // Brings back what the bin keeps under the key.
    virtual Zyn::ZynResult_22_3 restore(const icu::UnicodeString& trashKey) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
