#pragma once
// The preview entities a manager asks the host's common service for.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/display/commonservice.h"

namespace drovek::vorla::plugin::modeling {

using host::PreviewEntityKind;

// A new preview entity of the kind, named; an empty handle without the common service.
Zyn::ZynIService createPreviewEntity(PreviewEntityKind kind, const icu::UnicodeString& name);

}  // namespace drovek::vorla::plugin::modeling
