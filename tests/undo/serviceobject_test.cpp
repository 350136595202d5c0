// The service-object layer under commands and owned service objects: counting, the owner's
// notices, the interface query and the identity it answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/zynserviceobjectimpl.h"

namespace {

using Zyn::ZynSmartPointer;
using Zyn::ZynUUID;

class IFirstProbeInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"probe.IFirstProbe", {0x1111, 0x0001}};
    virtual int first() = 0;
};

class ISecondProbeInterface : public Zyn::ZynIServiceInterface {
  public:
    // The probe ids share their first number and differ in the second, so a query that compared
    // the first alone would mix the interfaces up.
    static constexpr Zyn::ZynInterfaceIdentity identity{"probe.ISecondProbe", {0x1111, 0x0002}};
    virtual int second() = 0;
};

// With no method of its own to call, this interface can be told apart only by the address the
// query gives.
class IThirdProbeInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"probe.IThirdProbe", {0x1111, 0x0003}};
};

// A string literal cannot be a template argument, so the name is an array with static storage. The
// three classes below share it.
inline constexpr char ProbeName[] = "probe.ServiceObject";

// A factory access that records what it is told.
class RecordingOwner final : public Zyn::Framework::ZynIFactoryAccess {
  public:
    ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface> getFactory() override { return {}; }
    ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> getPublisher() override { return {}; }
    ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface> getServiceProvider() override { return {}; }
    // Hands out cookies in rising order: with nextCookie at 500, the first registration gets 500
    // and the next 501.
    Zyn::ZynResult_22_3 registerObject(Zyn::ZynIServiceInterface* object, std::uint64_t& cookie) override {
        registeredObjects.push_back(object);
        cookie = nextCookie++;
        return {};
    }
    // Notes the cookie whatever the answer is. With answerGone set to false it plays an owner that
    // does not know the object.
    bool objectGone(std::uint64_t cookie) override {
        gone.push_back(cookie);
        return answerGone;
    }
    // The difference is unsigned, so it relies on there being no more end notices than
    // registrations.
    std::size_t trackedObjects() const override { return registeredObjects.size() - gone.size(); }

    std::vector<Zyn::ZynIServiceInterface*> registeredObjects;
    std::vector<std::uint64_t> gone;
    std::uint64_t nextCookie = 500;
    bool answerGone = true;
};

// The private destructor keeps outside code from deleting the object or placing it on the stack.
// It ends through the last releaseReference() or through destroyDirectly(), and in both cases it
// must have been made with new and must not be used afterwards.
class ThreeFaced final
    : public Zyn::Framework::ZynServiceObjectImpl3<ZynSmartPointer<IFirstProbeInterface>,
                                                   ZynSmartPointer<ISecondProbeInterface>,
                                                   ZynSmartPointer<IThirdProbeInterface>, ProbeName> {
  public:
    explicit ThreeFaced(int* destroyed, Zyn::Framework::ZynIFactoryAccess* owner = nullptr)
        : ZynServiceObjectImpl3(owner), destroyed_(destroyed) {}
    int first() override { return 1; }
    int second() override { return 2; }
    // Destruction other than through the last release, as a framework does for objects it owns.
    void destroyDirectly() { delete this; }

  private:
    ~ThreeFaced() override { ++*destroyed_; }
    int* destroyed_;
};

// Has the same interfaces and the same name as ThreeFaced, so that a difference in identity can
// come from neither.
class OtherThreeFaced final
    : public Zyn::Framework::ZynServiceObjectImpl3<ZynSmartPointer<IFirstProbeInterface>,
                                                   ZynSmartPointer<ISecondProbeInterface>,
                                                   ZynSmartPointer<IThirdProbeInterface>, ProbeName> {
  public:
    int first() override { return 10; }
    int second() override { return 20; }
};

class OneFaced final
    : public Zyn::Framework::ZynServiceObjectImpl1<ZynSmartPointer<ISecondProbeInterface>, ProbeName> {
  public:
    explicit OneFaced(Zyn::Framework::ZynIFactoryAccess* owner = nullptr) : ZynServiceObjectImpl1(owner) {}
    int second() override { return 7; }
};

TEST(ServiceObject, LivesAsLongAsAReferenceIsHeld) {
    int destroyed = 0;
    auto* object = new ThreeFaced(&destroyed);
    // A new object starts with no reference at all. Whoever makes it has to take the first one, as
    // a smart pointer does when it is given the plain pointer.
    EXPECT_EQ(object->referenceCount(), 0u);
    object->addReference();
    object->addReference();
    const auto first = object->releaseReference();
    EXPECT_TRUE(first.isOk());
    EXPECT_FALSE(first.hasData());
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->referenceCount(), 1u);
    // The result is returned by value and can still be read, but the object is gone, so nothing
    // more is asked of it.
    const auto last = object->releaseReference();
    EXPECT_TRUE(last.isOk());
    EXPECT_EQ(destroyed, 1);
}

TEST(ServiceObject, SmartPointersShareAndFreeIt) {
    int destroyed = 0;
    {
        ZynSmartPointer<IFirstProbeInterface> held(new ThreeFaced(&destroyed));
        ZynSmartPointer<ISecondProbeInterface> second(held);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->second(), 2);
        // The two pointers hold different interfaces, which lie at different addresses in the
        // object, yet they compare equal: the comparison goes by the object and not by the raw
        // address.
        EXPECT_TRUE(held == second);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(ServiceObject, AnOwnerRegistersItAndHearsOfItsEnd) {
    struct Case {
        bool ownerKnowsIt;
        bool releaseOk;
    };
    // An owner that answers false turns the result of the last release into a failure, but the
    // object is destroyed all the same and the owner is still told.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        RecordingOwner owner;
        owner.answerGone = c.ownerKnowsIt;
        int destroyed = 0;
        auto* object = new ThreeFaced(&destroyed, &owner);
        ASSERT_EQ(owner.registeredObjects.size(), 1u);
        // The registration passes no object, so the cookie is what ties the later notice to it.
        EXPECT_EQ(owner.registeredObjects.front(), nullptr);
        EXPECT_EQ(object->ownerCookie(), 500u);
        EXPECT_EQ(object->owner(), &owner);

        object->addReference();
        const auto result = object->releaseReference();
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(result.isOk(), c.releaseOk);
        // Told once, with the key of its registration, after the object went.
        EXPECT_EQ(owner.gone, (std::vector<std::uint64_t>{500}));
        EXPECT_EQ(owner.trackedObjects(), 0u);
    }
}

TEST(ServiceObject, DestroyedWhileLinkedTellsTheOwnerItsCookie) {
    RecordingOwner owner;
    // A number other than the default shows that the notice carries the cookie handed out at
    // registration.
    owner.nextCookie = 77;
    int destroyed = 0;
    auto* object = new ThreeFaced(&destroyed, &owner);
    // No reference was ever taken, so the notice has to come from the destruction itself and not
    // from a release.
    object->destroyDirectly();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner.gone, (std::vector<std::uint64_t>{77}));
}

TEST(ServiceObject, AnswersItsThreeInterfacesAndNothingElse) {
    int destroyed = 0;
    ZynSmartPointer<IFirstProbeInterface> object(new ThreeFaced(&destroyed));
    auto* start = object.get();

    void* out = nullptr;
    EXPECT_EQ(start->getInterface(Zyn::ZynIServiceInterface::identity.id, &out), Zyn::ZynInterfaceFound);
    // Asked for the common base, the object answers with the one inside its first interface.
    EXPECT_EQ(out, static_cast<Zyn::ZynIServiceInterface*>(start));
    EXPECT_EQ(start->getInterface(IFirstProbeInterface::identity.id, &out), Zyn::ZynInterfaceFound);
    EXPECT_EQ(out, start);

    ASSERT_EQ(start->getInterface(ISecondProbeInterface::identity.id, &out), Zyn::ZynInterfaceFound);
    // The second interface lies elsewhere in the object. The untyped result may therefore be cast
    // only to the interface that was asked for; cast to another, it would point at the wrong part.
    EXPECT_NE(out, static_cast<void*>(start));
    EXPECT_EQ(static_cast<ISecondProbeInterface*>(out)->second(), 2);
    ASSERT_EQ(start->getInterface(IThirdProbeInterface::identity.id, &out), Zyn::ZynInterfaceFound);
    EXPECT_NE(out, static_cast<void*>(start));

    // The query adds no reference; the caller's cast does.
    EXPECT_EQ(static_cast<ThreeFaced*>(start)->referenceCount(), 1u);

    // Filled beforehand to show that a refused query clears the output.
    out = start;
    // Shares its second number with the first probe and differs in the first, so both halves of an
    // id have to match.
    EXPECT_EQ(start->getInterface(ZynUUID{0x2222, 0x0001}, &out), Zyn::ZynInterfaceNotImplemented);
    EXPECT_EQ(out, nullptr);

    ZynSmartPointer<Zyn::Framework::ZynIServiceManagerInterface> notOffered;
    // Narrowing to an interface the object lacks leaves the pointer empty.
    notOffered.narrowFrom(object.target(), false);
    EXPECT_TRUE(notOffered.isNull());
}

TEST(ServiceObject, EveryClassOfOneNameAnswersThatNameWithItsOwnId) {
    int destroyed = 0;
    ZynSmartPointer<IFirstProbeInterface> one(new ThreeFaced(&destroyed));
    ZynSmartPointer<IFirstProbeInterface> other(new OtherThreeFaced);
    ZynSmartPointer<ISecondProbeInterface> single(new OneFaced);
    EXPECT_EQ(one->getName(), "probe.ServiceObject");
    EXPECT_EQ(other->getName(), "probe.ServiceObject");
    EXPECT_EQ(single->getName(), "probe.ServiceObject");
    EXPECT_NE(one->getInstanceID(), other->getInstanceID());
    EXPECT_NE(one->getInstanceID(), 1u);
    EXPECT_FALSE(one == other);
}

TEST(ServiceObject, TheOneInterfaceFormAnswersOnlyItsInterface) {
    RecordingOwner owner;
    auto* object = new OneFaced(&owner);
    // Holds the only reference, so its release below ends the object and the plain pointer with
    // it.
    ZynSmartPointer<ISecondProbeInterface> held(object);
    void* out = nullptr;
    EXPECT_EQ(object->getInterface(ISecondProbeInterface::identity.id, &out), Zyn::ZynInterfaceFound);
    EXPECT_EQ(out, static_cast<ISecondProbeInterface*>(object));
    EXPECT_EQ(object->getInterface(IFirstProbeInterface::identity.id, &out), Zyn::ZynInterfaceNotImplemented);
    held.release();
    EXPECT_EQ(owner.gone.size(), 1u);
}

}  // namespace
