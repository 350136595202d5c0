#pragma once
// A fresh host without the library, for tests of the host's own areas.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"
#include "host/model/frameworkobject.h"
#include "tests/support/texts.h"

namespace host::testing {

using testsupport::u;
using testsupport::utf8;

class HostTest : public ::testing::Test {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

  protected:
    void SetUp() override { LiveHost::startFresh(); }
    void TearDown() override { LiveHost::shutDown(); }

  public:
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface> factory() {
        return ServiceHelper::getEntityFactory();
    }
    static EntityPointer entity(const icu::UnicodeString& type, const char* name,
                                const EntityPointer& parent = {}) {
        return factory()->createEntity(type, u(name), parent, false);
    }
    static std::string print() {
        Fingerprint f;
        LiveHost::store().fingerprint(f);
        return f.text();
    }
    // Closes what the test changed so far into a step of its own.
    static void settle() { LiveHost::undoStack().closeLeftovers(u("set-up")); }
};

}  // namespace host::testing
