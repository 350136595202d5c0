#pragma once
// What a refused value shows the user: one error whose text names what was refused (the field, and
// the value as it was typed).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "host/api/messages/messagehandler.h"
#include "tests/support/texts.h"

namespace testsupport {

inline void expectErrorNaming(const host::ShownMessage& message, std::initializer_list<std::string> named) {
    EXPECT_EQ(message.severity, host::Severity::Error);
    const std::string shown = utf8(message.text);
    for (const std::string& each : named) {
        EXPECT_NE(shown.find(each), std::string::npos) << shown << " names no " << each;
    }
}

}  // namespace testsupport
