#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

ForceMomentBizLogicSS::ForceMomentBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::ForceMomentBizLogicSSBase(access) {}

}  // namespace drovek::vorla::plugin::modeling
