// The active scenario of the application's mode, kept by its id so that a scenario that left the
// model (removed, or taken back by an undo) is active no more; and whether a new cross-section
// sensor goes to that scenario's results.

#include "host/api/scenarios/scenario.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/api/session/icmhelper.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {

Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> ICMHelper::getActiveScenario() const {
    const ModelStore* store = ModelStore::live();
    if (activeScenario_ == NoObject || store == nullptr) {
        return {};
    }
    return pointerTo<Zyn::EOM::IEOMScenarioInterface>(store->find(activeScenario_));
}

void ICMHelper::setActiveScenario(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    activeScenario_ = idOf(scenario.target());
}

bool sensorsGoToActiveScenario() {
    const ICMHelper& mode = ICMHelper::instance();
    return mode.isInPostMode() && !mode.getActiveScenario().isNull();
}

}  // namespace host
