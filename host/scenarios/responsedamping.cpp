/*
 * Prefers the damping the step's settings name and turns to the model's active attributes only
 * when both references are null, so a step naming just one keeps the other null.
 */
#include "host/scenarios/responsedamping.h"

#include "host/damping/systemattributes.h"

namespace host {

ResponseDamping responseDampingOf(Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface& settings) {
    ResponseDamping damping{settings.getDampingTable(), settings.getGlobalStructuralDamping()};
    if (!damping.undamped()) {
        return damping;
    }
    if (const auto model = makeSystemAttributes()) {
        damping.table = model->getDampingTable();
        damping.global = model->getGlobalStructuralDamping();
    }
    return damping;
}

}  // namespace host
