#pragma once
// A test that works on a live host of its own, started fresh for it and shut down after it.

#include <gtest/gtest.h>

#include "host/live/livehost.h"

namespace host {

class LiveModelTest : public ::testing::Test {
  protected:
    void SetUp() override { LiveHost::startFresh(); }
    void TearDown() override { LiveHost::shutDown(); }
};

}  // namespace host
