#pragma once
// The damping a frequency-response step's response is computed with: the damping table and global
// structural damping its settings name, else, when they name neither, those the model makes active.
// The run of a step and the readiness check of missing damping both ask here, so that what is
// reported as missing is what the run would go without.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/damping/damping.h"
#include "host/api/scenarios/frequencyresponse.h"

namespace host {

struct ResponseDamping {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface> table;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlobalStructuralDampingInterface> global;

    bool undamped() const { return table.isNull() && global.isNull(); }
};

ResponseDamping responseDampingOf(Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface& settings);

}  // namespace host
