#pragma once
// A service the component reaches by name through the framework, where no service access of its
// own is at hand: the coordinate-system tool's observer finds the registry this way.

#include <string>

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::plugin::modeling {

// The service published under `name`, made with `params`, of the interface version `table` (any
// when empty); empty when the framework has none.
Zyn::ZynIService getZynService(const std::string& name, const std::string& params, const std::string& table);

}  // namespace drovek::vorla::plugin::modeling
