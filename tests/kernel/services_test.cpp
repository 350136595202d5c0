/*
 * Runs the service framework end to end with a small service and factory. A factory hands itself
 * to the publisher when it is constructed; a lookup by name then goes from publisher to factory,
 * which creates the service or answers the shared instance. Services in turn look up others
 * through their providers and then the publisher. Lifetime is checked from the outside by a
 * counter of living services, which the fixture expects back at zero after its shutdown.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynfactory.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "framework/kernel/zynserviceaccess.h"

using namespace Zyn;
using namespace Zyn::Framework;

namespace {

// Raised and lowered by Greeter's constructor and destructor. It is not reset between tests, so a
// service leaked by one test also upsets the counts of those that run after it.
int servicesAlive = 0;

class IGreeterInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Test.IGreeter", {0x20, 0x01}};
    virtual std::string greet() = 0;
};

// A service with one interface of its own beside the framework's.
class Greeter : public ZynServiceAccess_22_3, public IGreeterInterface {
  public:
    Greeter(ZynIFactoryAccess* access, bool tracked) : ZynServiceAccess_22_3(access, tracked) {
        ++servicesAlive;
    }
    ~Greeter() override { --servicesAlive; }

    // These forwards give both bases one implementation, so a reference taken through an
    // IGreeterInterface handle counts on the same object as one taken through the service access.
    void addReference() override { ZynServiceAccess_22_3::addReference(); }
    ZynResult_22_3 releaseReference() override { return ZynServiceAccess_22_3::releaseReference(); }
    std::int32_t getInterface(const ZynUUID& id, void** out) override {
        // The cast must come before the pointer becomes void*, because IGreeterInterface is the
        // second base and its part of the object can lie at another address. No reference is added
        // here.
        if (id == IGreeterInterface::identity.id) {
            *out = static_cast<IGreeterInterface*>(this);
            return ZynInterfaceFound;
        }
        return ZynServiceAccess_22_3::getInterface(id, out);
    }
    std::string getName() override { return "test.Greeter:Greeter"; }
    std::uint64_t getInstanceID() override { return ZynServiceAccess_22_3::getInstanceID(); }
    std::string greet() override { return "hello"; }
};

class GreeterFactory : public ZynFactory_22_3 {
  public:
    GreeterFactory(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher, const char* name,
                   bool shared)
        : ZynFactory_22_3(publisher, name, shared, "1", "2", "00000000000000aa00000000000000bb0f;") {}
    std::string getName() override { return std::string(serviceName()) + ":GreeterFactory"; }
    ZynIServiceAccess* createService(ZynIFactoryAccess* access) override {
        // Counts real creations, so a test can tell a reused shared instance (1 after two
        // requests) from fresh ones (2).
        ++created;
        return new Greeter(access, tracked);
    }
    std::string getProperty(const std::string&) override { return {}; }

    int created = 0;
    // Read at each creation, so a change affects only services created afterwards.
    bool tracked = false;
};

// Answers one name itself and records what it was asked.
class NamedProvider : public ZynObjectImpl<ZynIServiceProviderInterface> {
  public:
    explicit NamedProvider(ZynIService answer) : answer_(std::move(answer)) {}
    // For a name it does not know it still returns success and leaves out untouched. The status
    // therefore cannot tell the caller that nothing was found; the empty handle does.
    ZynResult_22_3 getService(const std::string& name, const std::string& parameters,
                              ZynIService& out) override {
        asked.push_back(name + "|" + parameters);
        if (name == "test.Provided") {
            out = answer_;
        }
        return ZynResult_22_3();
    }
    std::vector<std::string> asked;

  private:
    ZynIService answer_;
};

struct PublisherFixture : ::testing::Test {
    ZynSmartPointer<ZynServicePublisher> publisher = makeObject<ZynServicePublisher>();
    // A second handle to the same publisher, typed as the interface that the factory constructor
    // takes.
    ZynSmartPointer<ZynIServicePublisherInterface> publisherInterface{publisher};

    // Nothing here deletes the factory. The tests use the raw pointer only before the publisher is
    // shut down.
    GreeterFactory* publishFactory(const char* name, bool shared) {
        return new GreeterFactory(publisherInterface, name, shared);
    }
    // Runs after the test body, so the test's local handles are gone already. Shutdown has to come
    // before the check, since factories still hold their shared instances until then. One test has
    // shut the publisher down itself, so a second call must work too.
    void TearDown() override {
        publisher->shutdown();
        EXPECT_EQ(servicesAlive, 0);
    }
};

}  // namespace

TEST_F(PublisherFixture, FactoryPublishesItselfAndSharedServiceIsMadeOnce) {
    GreeterFactory* factory = publishFactory("test.Greeter", true);
    EXPECT_TRUE(factory->publication().isOk());
    EXPECT_EQ(publisher->publishedNames(), std::vector<std::string>{"test.Greeter"});
    // In the ID text that GreeterFactory passes, the first sixteen hex digits read as 0xaa and the
    // next sixteen as 0xbb.
    EXPECT_EQ(factory->serviceID(), (ZynUUID{0xaa, 0xbb}));

    // Starts as a failure, so isOk() below proves that the lookup wrote the status.
    ZynResult_22_3 result(5);
    const ZynSmartPointer<IGreeterInterface> first = publisher->getService("test.Greeter", "", result);
    EXPECT_TRUE(result.isOk());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->greet(), "hello");
    const ZynIService second = publisher->getService("test.Greeter", "", result);
    EXPECT_TRUE(second == first);
    EXPECT_EQ(factory->created, 1);
}

TEST_F(PublisherFixture, UnsharedServiceIsNewAtEveryRequest) {
    GreeterFactory* factory = publishFactory("test.Fresh", false);
    ZynResult_22_3 result;
    const ZynIService first = publisher->getService("test.Fresh", "", result);
    const ZynIService second = publisher->getService("test.Fresh", "", result);
    // Both handles are still held here, so the two services cannot share an address through reuse
    // of freed memory.
    EXPECT_FALSE(first == second);
    EXPECT_EQ(factory->created, 2);
}

TEST_F(PublisherFixture, UnknownNameGivesAnEmptyHandleAndTheFailureStatus) {
    ZynResult_22_3 result;
    const ZynIService none = publisher->getService("test.Nothing", "", result);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(result.status(), ZynStatusFailure);
    EXPECT_NE(result.message().find("test.Nothing"), std::string::npos);
}

TEST_F(PublisherFixture, SecondFactoryOfOneNameIsRefused) {
    publishFactory("test.Twice", true);
    // The refused factory can still be asked for its status, while the name stays listed once for
    // the first one.
    GreeterFactory* second = publishFactory("test.Twice", true);
    EXPECT_EQ(second->publication().status(), ZynStatusFailure);
    EXPECT_EQ(publisher->publishedNames().size(), 1U);
    EXPECT_EQ(publisher->refusedFactories(), 1U);
}

TEST_F(PublisherFixture, ShutdownLetsEveryFactoryAndItsInstanceGo) {
    publishFactory("test.One", true);
    publishFactory("test.Two", true);
    ZynResult_22_3 result;
    (void)publisher->getService("test.One", "", result);
    (void)publisher->getService("test.Two", "", result);
    // The returned handles were dropped at once, so only the factories keep these two instances
    // alive.
    EXPECT_EQ(servicesAlive, 2);
    publisher->shutdown();
    EXPECT_EQ(servicesAlive, 0);
    EXPECT_TRUE(publisher->publishedNames().empty());
}

TEST_F(PublisherFixture, ServiceLooksUpThroughItsProvidersThenThePublisher) {
    publishFactory("test.Greeter", true);
    ZynResult_22_3 result;
    ZynSmartPointer<ZynIServiceAccess> access = publisher->getService("test.Greeter", "", result);

    // Built without a factory access and never published, so only the provider can answer with
    // this instance.
    const ZynSmartPointer<ZynIServiceAccess> provided(new Greeter(nullptr, false));
    auto provider = makeObject<NamedProvider>(ZynIService(provided));
    access->addNewProvider(ZynSmartPointer<ZynIServiceProviderInterface>(provider));

    const ZynIService viaProvider = access->getService("test.Provided", "a=1", result);
    EXPECT_TRUE(viaProvider == provided);
    // The provider is asked first and leaves the handle empty; the publisher then answers the
    // shared instance, which is the asking service itself.
    const ZynIService viaPublisher = access->getService("test.Greeter", "b=2");
    EXPECT_TRUE(viaPublisher == access);
    EXPECT_EQ(publisher->lastParameters(), "b=2");
    // Both lookups reached the provider with their parameters, in call order. This is compared
    // before the next lookup can add an entry.
    EXPECT_EQ(provider->asked, (std::vector<std::string>{"test.Provided|a=1", "test.Greeter|b=2"}));
    // The two-argument lookup passes no parameters.
    (void)access->getService("test.Greeter", result);
    EXPECT_EQ(publisher->lastParameters(), "");
}

TEST_F(PublisherFixture, ServiceAnswersItsFrameworkInterfaces) {
    publishFactory("test.Greeter", true);
    ZynResult_22_3 result;
    ZynSmartPointer<ZynIServiceAccess> access = publisher->getService("test.Greeter", "", result);
    void* out = nullptr;
    EXPECT_EQ(access->getInterface(ZynIWeakReferenceSupportInterface::identity.id, &out), ZynInterfaceFound);
    EXPECT_EQ(access->getInterface(ZynIServiceAccess::identity.id, &out), ZynInterfaceFound);
    // The out pointer still holds the answer of the second query and must be the very address the
    // handle uses.
    EXPECT_EQ(out, access.get());
    EXPECT_EQ(access->getInterface(ZynUUID{0x20, 0x99}, &out), ZynInterfaceNotImplemented);
    EXPECT_EQ(access->getSelf(), access.get());
    EXPECT_FALSE(access->getZynIServicePublisher().isNull());
    EXPECT_FALSE(access->getZynIServiceFactory().isNull());
    // The factory keeps one reference, this pointer another.
    EXPECT_EQ(access->compareReferenceCount(2), 0);
    // The answer is 0 when the count equals the argument and -1 when it is lower: 2 held against 3
    // asked. The successful getInterface calls above added no reference, or the count would be
    // higher.
    EXPECT_EQ(access->compareReferenceCount(3), -1);
}

TEST_F(PublisherFixture, WeakReferenceAnswersOnlyWhileTheServiceLives) {
    // Unshared, so the factory keeps no reference and the handle below is the only strong one. A
    // shared service would outlive its release.
    GreeterFactory* factory = publishFactory("test.Weak", false);
    ZynResult_22_3 result;
    ZynSmartPointer<ZynIWeakReferenceSupportInterface> service =
        publisher->getService("test.Weak", "", result);
    const auto weak = service->getWeakReference();
    EXPECT_TRUE(weak->isAlive());
    {
        // Resolving gives a strong handle. The block ends its life before the release below, which
        // could not end the service otherwise.
        const ZynSmartPointer<IGreeterInterface> again = weak->resolve();
        EXPECT_EQ(again->greet(), "hello");
    }
    service.release();
    EXPECT_FALSE(weak->isAlive());
    EXPECT_TRUE(weak->resolve().isNull());
    EXPECT_EQ(factory->created, 1);
}

TEST_F(PublisherFixture, TrackedServicesAreCountedByTheirFactoryUntilTheyGo) {
    GreeterFactory* factory = publishFactory("test.Tracked", false);
    // Must be set before the first request, because the flag is passed on when a service is
    // created.
    factory->tracked = true;
    ZynResult_22_3 result;
    {
        const ZynIService one = publisher->getService("test.Tracked", "", result);
        const ZynIService two = publisher->getService("test.Tracked", "", result);
        EXPECT_EQ(factory->trackedObjects(), 2U);
    }
    // Both handles left scope and the services are unshared, so they are destroyed and their
    // factory's count falls from 2 to 0.
    EXPECT_EQ(factory->trackedObjects(), 0U);
}

TEST(ServiceManager, AnswersNewInstanceIds) {
    const auto manager = getServiceManagerInterface_22_3();
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    EXPECT_TRUE(manager->newInstanceID(first).isOk());
    EXPECT_TRUE(manager->newInstanceID(second).isOk());
    // Only difference is required; the test relies on no order or step between the ids.
    EXPECT_NE(first, second);
    EXPECT_TRUE(manager == getServiceManagerInterface_22_3());
}
