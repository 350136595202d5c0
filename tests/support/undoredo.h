#pragma once
// The check of one step through the undo stack: its undo gives back the model and browser as they
// were before it, and its redo as they were after it, compared by the workbench's fingerprint.

#include <gtest/gtest.h>

#include <string>

#include "host/workbench/workbench.h"

namespace testsupport {

inline void expectUndoAndRedo(host::Workbench& bench, const std::string& before, const std::string& after) {
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

}  // namespace testsupport
