#pragma once
// A probe tool for the load-event builders, filed as named commands of its own: it makes, changes
// and edits pressure loads as the load tools do, inside the host's command processor, so that a
// failed creation leaves the model as it was.

#include <memory>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/loadevents.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurcreator.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurmodifier.h"

namespace loadeventprobe {

namespace modeling = drovek::vorla::plugin::modeling;

inline constexpr const char* PluginId = "Probe.LoadEvents";
inline constexpr const char* CreateCommand = "ProbeCreateLoadEvent";
inline constexpr const char* ModifyCommand = "ProbeModifyLoadEvent";
inline constexpr const char* ModifyPressureCommand = "ProbeModifyPressure";
// The bundle key of the event a modification edits.
inline constexpr const char* EventKey = "probeEvent";

// Files the probe's commands beside the host's own, in the live host.
void fileProbeCommands();

// What the probe kept of its last run.
struct LastRun {
    bool success = false;
    icu::UnicodeString message;
    Zyn::EOM::IEOMObjectSequence createdObjects;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> event;
    modeling::EMModelLoadEventURModifier* modifier = nullptr;
};
LastRun& lastRun();

// Bundle values.
Zyn::ZynAny_22_3 referenceList(const host::EntityReferenceSequence& references);
host::EntityReferenceSequence one(const host::EntityReference& reference);

}  // namespace loadeventprobe
