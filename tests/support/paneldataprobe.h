#pragma once
// A tool's panel data service as its panel reaches it through the loaded library: the service filed
// under one of the tool's command names, seen as its panel interface, as a property-change holder
// with a recording listener already registered, and as the coordinate-input panel's data.

#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/support/recordinghandler.h"

namespace testsupport {

template <class PanelInterface>
struct PanelDataProbe {
    host::Workbench bench;
    Zyn::ZynSmartPointer<PanelInterface> data;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IW2PropertyChangeHolderInterface> holder;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IW2CoordInputPanelDSInterface> coordinates;
    Zyn::ZynSmartPointer<RecordingHandler> handler{new RecordingHandler};

    explicit PanelDataProbe(const char* commandName) {
        data.narrowFrom(registry()->getFeatureDataService(commandName).target(), false);
        holder.narrowFrom(data.target(), false);
        coordinates.narrowFrom(data.target(), false);
        if (holder) {
            (void)holder->addPropertyChangeHandler(listener());
        }
    }
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIBizLogicInterface> registry() {
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIBizLogicInterface> found;
        found.narrowFrom(bench.registry().target(), false);
        return found;
    }
    drovek::vorla::plugin::modeling::IW2PropertyChangeHolderInterface::Handler listener() {
        drovek::vorla::plugin::modeling::IW2PropertyChangeHolderInterface::Handler found;
        found.narrowFrom(handler.target(), false);
        return found;
    }
};

}  // namespace testsupport
