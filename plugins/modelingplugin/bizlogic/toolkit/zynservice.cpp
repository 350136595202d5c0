/*
 * Passes a lookup by name straight to the framework's service function, keeping nothing of the
 * result here.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/zynservice.h"

#include "framework/kernel/zynservicelookup.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynIService getZynService(const std::string& name, const std::string& params, const std::string& table) {
    return Zyn::getZynService_22(name, params, table);
}

}  // namespace drovek::vorla::plugin::modeling
