#pragma once
// The type codes that the component hands to the framework's scripting layer: first the
// interfaces its services answer, each once, then the types that its interfaces and values use,
// the entries of one type standing together. Every service class answers the same list.

#include <cstddef>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyntypecode.h"

namespace drovek::vorla::plugin::modeling::generated {

inline constexpr std::size_t ProvidedTypeCodeCount = 690;

// Replaces the content of `types` with the list. A shared sequence is detached first, so other
// holders keep their content; a type the framework does not know stays an empty entry and is asked
// for again on the next call.
void fillProvidedTypeCodes(Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>& types);

}  // namespace drovek::vorla::plugin::modeling::generated
