#pragma once
// The pressure editing tool's Apply, as its panel presses it: the edit goes to the tool the
// registry files under the editing gesture, as one user action.

#include "host/api/keys/loads.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"

namespace testsupport {

inline void applyPressureEdit(host::Workbench& bench) {
    namespace modeling = drovek::vorla::plugin::modeling;
    bench.act([&] {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(bench.registry().target(), false);
        dynamic_cast<modeling::IPressureBizlogic*>(
            registry->getBizlogicFactory()->getBizlogic(host::commandname::PressureLoadEditGesture))
            ->edit();
    });
}

}  // namespace testsupport
