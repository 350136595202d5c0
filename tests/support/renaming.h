#pragma once
// The user renames an entity as the browser does: its name set through the entity edit helper, one
// user action.

#include <gtest/gtest.h>

#include "host/api/base/databunch.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/model/propertykeys.h"
#include "host/workbench/workbench.h"

namespace testsupport {

inline void renameEntity(host::Workbench& bench,
                         const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity,
                         const char16_t* name) {
    bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch properties;
        properties.setValue(host::propertykey::Name, icu::UnicodeString(name));
        EXPECT_TRUE(host::EditEntityHelper(entity).setProperties(properties).isOk());
    });
}

}  // namespace testsupport
