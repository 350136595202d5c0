// The process-wide service provider: set from a service, replaced, withdrawn by the service that set
// it, and asked for services; a lookup without a provider is reported and answers nothing.

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynserviceaccess.h"
#include "host/api/logging/loghelper.h"
#include "host/api/session/persistence.h"
#include "host/live/livehost.h"

namespace registry_test {
namespace {

using drovek::vorla::appfw::ServiceProviderHelper;

// A provider that remembers what it was asked.
class RecordingProvider final
    : public Zyn::Framework::ZynObjectImpl<Zyn::Framework::ZynIServiceProviderInterface> {
  public:
    // Notes the question, hands back an empty service and reports failure, so a test can see that
    // a lookup arrived without having a real service to give.
    Zyn::ZynResult_22_3 getService(const std::string& name, const std::string& parameters,
                                   Zyn::ZynIService& out) override {
        asked = {name, parameters};
        out = Zyn::ZynIService();
        return Zyn::ZynResult_22_3::failure();
    }

    // Holds only the latest question, as each call overwrites the one before.
    std::pair<std::string, std::string> asked;
};

// A service whose provider is the given one.
class ProviderSource final : public Zyn::Framework::ZynServiceAccess_22_3 {
  public:
    // The handle is moved into the member, so a source accounts for exactly one reference to its
    // provider. The counts in the first test depend on that.
    explicit ProviderSource(Zyn::ZynSmartPointer<RecordingProvider> provider)
        : ZynServiceAccess_22_3(nullptr, false), provider_(std::move(provider)) {}
    // Returns a new handle to the same provider; the caller's reference comes on top of the one
    // kept here.
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface> getZynIServiceProvider() override {
        return provider_;
    }

  private:
    Zyn::ZynSmartPointer<RecordingProvider> provider_;
};

class ServiceProvider : public ::testing::Test {
  protected:
    // Clears the log before every test, so that the single error expected by the lookup without a
    // provider is its own. The provider is not reset here, which is why each test that sets one
    // also withdraws it.
    void SetUp() override { host::LogHelper::startFresh(); }
};

TEST_F(ServiceProvider, GoesWithTheServiceThatSetItLast) {
    const auto first = Zyn::Framework::makeObject<RecordingProvider>();
    const auto second = Zyn::Framework::makeObject<RecordingProvider>();
    ProviderSource one(first);
    ProviderSource two(second);

    EXPECT_TRUE(ServiceProviderHelper::setServiceProvider(&one).isOk());
    EXPECT_EQ(first->referenceCount(), 3);  // ours, the source's and the helper's
    EXPECT_TRUE(ServiceProviderHelper::setServiceProvider(&two).isOk());
    // Setting the second provider made the helper drop its reference to the first, which leaves
    // the local handle and the source.
    EXPECT_EQ(first->referenceCount(), 2);
    EXPECT_EQ(second->referenceCount(), 3);

    (void)ServiceProviderHelper::getService("drovek.vorla.plugin.fem.FEMService", "");
    EXPECT_EQ(second->asked,
              std::make_pair(std::string("drovek.vorla.plugin.fem.FEMService"), std::string()));

    // Only the service that set the provider takes it away.
    ServiceProviderHelper::withdrawServiceProvider(&one);
    // The first source was replaced, so its withdrawal does nothing and the helper's reference to
    // the second provider stays.
    EXPECT_EQ(second->referenceCount(), 3);
    ServiceProviderHelper::withdrawServiceProvider(&two);
    EXPECT_EQ(second->referenceCount(), 2);
}

TEST_F(ServiceProvider, ANullServiceIsRefusedAndChangesNothing) {
    const auto provider = Zyn::Framework::makeObject<RecordingProvider>();
    ProviderSource source(provider);
    ASSERT_TRUE(ServiceProviderHelper::setServiceProvider(&source).isOk());
    EXPECT_EQ(ServiceProviderHelper::setServiceProvider(nullptr).status(), Zyn::ZynStatusFailure);
    (void)ServiceProviderHelper::getService("x", "a=1");
    // The question reached the provider set before the refused call, so the null service neither
    // replaced nor cleared it.
    EXPECT_EQ(provider->asked, std::make_pair(std::string("x"), std::string("a=1")));
    ServiceProviderHelper::withdrawServiceProvider(&source);
}

TEST_F(ServiceProvider, ALookupWithoutAProviderIsReportedAndFindsNothing) {
    EXPECT_TRUE(ServiceProviderHelper::getService("drovek.vorla.plugin.fem.FEMService", "").isNull());
    // Relies on no provider being left over from another test; with one set, the lookup would not
    // reach this error.
    const auto errors = host::LogHelper::instance().entriesAt(static_cast<int>(host::LogLevel::Error));
    ASSERT_EQ(errors.size(), 1U);
    // Looks for the failed condition inside the message, so the text around it may change freely.
    EXPECT_NE(errors.front().text.find("m_zynServiceProvider != NULLSP"), std::string::npos);
}

TEST_F(ServiceProvider, TheCurrentModelAndItsLockFollowTheHost) {
    using Zyn::PersistenceFW::CAEData::IModelInterface;
    host::LiveHost::startFresh();
    Zyn::ZynSmartPointer<IModelInterface> model;
    EXPECT_TRUE(ServiceProviderHelper::getCurrentModel(model).isOk());
    EXPECT_FALSE(model.isNull());
    {
        const auto lock = ServiceProviderHelper::getModelScopedLock(1);
        ASSERT_FALSE(lock.isNull());
        EXPECT_EQ(lock->getKind(), 1U);
        const auto again = ServiceProviderHelper::getModelScopedLock(1);
        ASSERT_FALSE(again.isNull());
        // A second lock of the same kind, taken while the first is held, is granted and counts one
        // level deeper. Both end with this block, before the model is closed.
        EXPECT_EQ(again->getNesting(), 2U);
    }

    host::LiveHost::closeModel();
    // Empties the handle first, so that the check after the failed call shows that nothing was put
    // into it.
    model.release();
    EXPECT_FALSE(ServiceProviderHelper::getCurrentModel(model).isOk());
    EXPECT_TRUE(model.isNull());
    EXPECT_TRUE(ServiceProviderHelper::getModelScopedLock(1).isNull());

    // Without a host the persistence handle is unset: the failure status and no lock.
    host::LiveHost::shutDown();
    const Zyn::ZynResult_22_3 result = ServiceProviderHelper::getCurrentModel(model);
    EXPECT_EQ(result.status(), Zyn::ZynStatusFailure);
    EXPECT_FALSE(result.hasData());
    EXPECT_TRUE(model.isNull());
    EXPECT_TRUE(ServiceProviderHelper::getModelScopedLock(1).isNull());
}

}  // namespace
}  // namespace registry_test
