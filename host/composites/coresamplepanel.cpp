/*
 * Opens and closes the core sample panel through LentPanel under the InitCoreSample command, and
 * passes named events and zone samples to the tool filed under it. Each call looks the tool up
 * again and returns whether one was found, not whether it did anything with the request.
 */
#include "host/composites/coresamplepanel.h"

#include "host/api/keys/composites.h"
#include "host/panels/lentpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicoresamplebizlogicinterface.h"

namespace host {
namespace {

using Lending = LentPanel<CoreSamplePanel, ModelingServiceModule::ICoreSampleDataService>;
using Probe = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynICoreSampleBizLogicInterface>;

// The pointer is empty when the filed service is missing or does not offer the core sample
// interface, so callers test it before use.
Probe filedProbe() {
    Probe probe;
    probe.narrowFrom(RegistryAccess::featureService(commandname::InitCoreSample).target(), false);
    return probe;
}

}  // namespace

CoreSamplePanel& CoreSamplePanel::instance() {
    return Lending::instance();
}

void CoreSamplePanel::startFresh() {
    Lending::startFresh();
}

bool CoreSamplePanel::open() {
    return Lending::open(commandname::InitCoreSample);
}

void CoreSamplePanel::close() {
    Lending::close(commandname::InitCoreSample);
}

bool CoreSamplePanel::fire(const std::string& name) {
    const auto probe = filedProbe();
    if (probe) {
        probe->onPanelEvent(name);
    }
    return static_cast<bool>(probe);
}

bool CoreSamplePanel::showZoneSamples(const Zyn::EOM::IEOMCompositeZoneSequence& zones) {
    const auto probe = filedProbe();
    if (probe) {
        probe->showZoneSamples(zones);
    }
    return static_cast<bool>(probe);
}

bool CoreSamplePanel::clearZoneSamples() {
    const auto probe = filedProbe();
    if (probe) {
        probe->clearZoneSamples();
    }
    return static_cast<bool>(probe);
}

}  // namespace host
