/*
 * Starts a wrapped dynamic value from its two flags, with the factor at 1.0.
 */
#include "plugins/modelingplugin/api/setteddynamicvalue.h"

namespace drovek::vorla::plugin::modeling {

SettedDynamicValueWraper::SettedDynamicValueWraper(bool flag, bool secondFlag) {
    first.flag = flag;
    first.secondFlag = secondFlag;
    first.factor = 1.0;
}

}  // namespace drovek::vorla::plugin::modeling
