/*
 * Asks the host's common service for a named preview entity and passes back an empty handle when
 * that service cannot be had, so callers must test the result.
 */
#include "plugins/modelingplugin/bizlogic/previews/previewkinds.h"

#include "host/api/base/servicehelper.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynIService createPreviewEntity(PreviewEntityKind kind, const icu::UnicodeString& name) {
    Zyn::ZynSmartPointer<host::ZynICommonServiceInterface> common;
    common.narrowFrom(host::ServiceHelper::getCommonService().target(), false);
    if (!common) {
        return {};
    }
    return common->createPreviewEntity(static_cast<std::int32_t>(kind), name);
}

}  // namespace drovek::vorla::plugin::modeling
