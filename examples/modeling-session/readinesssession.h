#pragma once
// The session's last step: the readiness report of the model the session built, as the readiness
// view would show it after a full check, grouped under the report's titles.

#include "host/workbench/workbench.h"

// Prints the report; false when the library has no readiness checks.
bool runReadinessSession(host::Workbench& bench);
