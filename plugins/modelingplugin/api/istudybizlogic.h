#pragma once
// The feature object behind the host's "CreateStudy": a new study of the model.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

class IStudyBizlogic {
  public:
    virtual ~IStudyBizlogic() = default;
    // The new study's entity, or empty when none was made.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> createStudy(const icu::UnicodeString& name,
                                                                   const icu::UnicodeString& description) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
