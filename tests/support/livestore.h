#pragma once
// A test of the host's own objects on a fresh host of its own: its model store, the store's
// fingerprint, and the closing of what the test did outside a command into one undo step.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>

#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"

namespace testsupport {

class LiveStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { host::LiveHost::startFresh(); }
    void TearDown() override { host::LiveHost::shutDown(); }

    static host::ModelStore& store() { return host::LiveHost::store(); }
    static std::string print() {
        host::Fingerprint f;
        store().fingerprint(f);
        return f.text();
    }
    static void settle(const char* label) {
        host::LiveHost::undoStack().closeLeftovers(icu::UnicodeString(label));
    }
};

}  // namespace testsupport
