#pragma once
// A fresh host for the tests of the command processor and the undo records, a small undo
// command that writes down when the host runs it, and an observer that keeps the changes it hears.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/logging/loghelper.h"
#include "host/api/observers/entityobserver.h"
#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"
#include "tests/support/texts.h"

namespace host::testing {

using testsupport::u;
using testsupport::utf8;

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using CommandPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;

// Keeps the kinds of the changes that reach it, in order, and lets the other observers hear them.
class CountingObserver final : public EntityObserver {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer&) override {
        kinds.push_back(kind);
        return false;
    }
    std::vector<std::int32_t> kinds;
};

class FreshHost : public ::testing::Test {
  protected:
    void SetUp() override {
        LogHelper::startFresh();
        LiveHost::startFresh();
        // What the set-up made is a step of its own, so that each test starts with an empty stack.
        LiveHost::undoStack().closeLeftovers(u("set-up"));
        LiveHost::undoStack().clear();
    }
    void TearDown() override { LiveHost::shutDown(); }

    static EntityPointer entity(const icu::UnicodeString& type, const char* name,
                                const EntityPointer& parent = {}) {
        return ServiceHelper::getEntityFactory()->createEntity(type, u(name), parent, false);
    }
    static std::string print() {
        Fingerprint f;
        LiveHost::store().fingerprint(f);
        return f.text();
    }
    static std::size_t countOf(const icu::UnicodeString& type) {
        return ServiceHelper::getEntityFactory()->getEntitiesOfType(type).size();
    }
};

// Writes "<name>:execute", "<name>:undo", "<name>:after-undo", "<name>:removed" ... into a log.
class LoggingCommand final : public drovek::vorla::plugin::modeling::URBase {
  public:
    LoggingCommand(std::vector<std::string>& log, std::string name)
        : URBase(icu::UnicodeString::fromUTF8(name)), log_(log), name_(std::move(name)) {}

    Zyn::ZynResult_22_3 execute() override {
        log_.push_back(name_ + ":execute");
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        log_.push_back(name_ + ":undo");
        return {};
    }
    void afterRestore(bool undone) override {
        log_.push_back(name_ + (undone ? ":after-undo" : ":after-redo"));
    }
    void onRemove() override { log_.push_back(name_ + ":removed"); }

  private:
    ~LoggingCommand() override { log_.push_back(name_ + ":destroyed"); }

    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace host::testing
