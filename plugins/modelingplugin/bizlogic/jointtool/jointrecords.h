#pragma once
// The records a joint's creation and editing hand back beside their own command: the regrouping of
// the coordinate systems the joint uses, which runs once at once and again after every undo and
// redo, in one sequence with the joint's command.

#include "host/api/base/urbase.h"
#include "host/api/model/eomobject.h"
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

namespace drovek::vorla::plugin::modeling {

// The number a changed joint is recorded under on the change list.
inline constexpr std::uint32_t JointChangeNumber = 3;

// A sequence labelled `label` of `command` and, when the registry gives a regrouping, a record
// that regroups `systems`.
URCommandPtr withCoordinateRegrouping(const icu::UnicodeString& label, const URCommandPtr& command,
                                      const Zyn::EOM::IEOMObjectSequence& systems);

}  // namespace drovek::vorla::plugin::modeling
