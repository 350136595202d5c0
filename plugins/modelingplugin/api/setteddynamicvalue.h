#pragma once
// One dynamic load component: the time- or frequency-dependent part of a load definition in one
// direction. A `DynamicComponentTable` is one half of it; `SettedDynamicValueWraper` holds two of
// them, and a bundle stores the first under the table's own type code.

#include "framework/bindings/dynamiccomponenttable.h"

namespace drovek::vorla::plugin::modeling {

struct SettedDynamicValueWraper {
    SettedDynamicValueWraper(bool flag, bool secondFlag);

    DynamicComponentTable first;
    DynamicComponentTable second;

    friend bool operator==(const SettedDynamicValueWraper& a, const SettedDynamicValueWraper& b) {
        return a.first == b.first && a.second == b.second;
    }
};

}  // namespace drovek::vorla::plugin::modeling
