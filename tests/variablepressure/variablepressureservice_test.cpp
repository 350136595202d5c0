// The variable-pressure service made in the test itself, so that it can go while its tool runs:
// its observer of variable pressure loads and the Apply it queued go with it.

#include <gtest/gtest.h>

#include "host/api/keys/loads.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/loads/variablepressure/variablepressureloadbizlogicss.h"
#include "tests/variablepressure/variablepressuremodel.h"

namespace {

using namespace vptest;
using Own = Zyn::ZynSmartPointer<modeling::VariablePressureLoadBizLogicSS>;

const icu::UnicodeString ObservedType(host::entitytype::ModelLoadEventVariablePressure);

TEST(VariablePressureService, ItsObserverIsWithdrawnWhenTheToolEndsAndWhenTheServiceGoes) {
    VariablePressureModel model;
    auto& observers = host::EntityObserverManager::instance();
    const std::size_t before = observers.registrationCount(ObservedType);
    Own service(new modeling::VariablePressureLoadBizLogicSS(nullptr));
    ASSERT_TRUE(service->initialize().isOk());
    EXPECT_TRUE(observers.isRegistered(service.get(), ObservedType));
    ASSERT_TRUE(service->terminate().isOk());
    EXPECT_EQ(observers.registrationCount(ObservedType), before);
    // Ending a tool that never started withdraws nothing more and answers success.
    EXPECT_TRUE(service->terminate().isOk());

    ASSERT_TRUE(service->initialize().isOk());
    (void)service->queueApply();
    service.release();
    EXPECT_EQ(observers.registrationCount(ObservedType), before);
    // A later notice reaches only the library's own observers (a freed service would be a fault
    // under the sanitizers), and the Apply left in the queue runs nothing.
    (void)observers.entityChanged(Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>(model.load),
                                  2);
    const std::string unchanged = model.bench.fingerprint();
    model.bench.drainWorkItems();
    EXPECT_EQ(model.bench.fingerprint(), unchanged);
    EXPECT_EQ(host::WorkItemManager::instance().pending(), 0U);
}

}  // namespace
