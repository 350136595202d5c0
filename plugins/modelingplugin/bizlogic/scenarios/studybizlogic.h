#pragma once
// Makes studies: a study entity under the browser's root, made current; none while the model
// holds a validation study. The registry files it under "CreateStudy".

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/istudybizlogic.h"

namespace drovek::vorla::plugin::modeling {

class StudyBizLogic final : public IBizlogic, public IStudyBizlogic {
  public:
    Zyn::ZynSmartPointer<IBaseEntityInterface> createStudy(const icu::UnicodeString& name,
                                                           const icu::UnicodeString& description) override;
};

}  // namespace drovek::vorla::plugin::modeling
