#pragma once
// The component's build and version information by key, fixed when the library is built. The export
// Zyn_Comp_Info and the service-information interface of every service answer from it.

#include <string>

#include "framework/kernel/zynresult.h"

namespace drovek::vorla::plugin::modeling::generated {

// The value filed under `key`, matched exactly (case and blanks count); the empty string for a key
// that is not filed.
std::string getComponentInfo(const std::string& key);

// The service-information answer for `key`: `value` becomes the filed value; always success.
Zyn::ZynResult_22_3 answerComponentInfo(const std::string& key, std::string& value);

}  // namespace drovek::vorla::plugin::modeling::generated
