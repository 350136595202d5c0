#include <gtest/gtest.h>

#include <climits>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynexception.h"

using namespace Zyn;

namespace Zyn::EOM {
class IEOMObjectInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMObject",
                                                   {0x0ed91838164f3111, 0xa17624d6083d3df8}};
};
}  // namespace Zyn::EOM

namespace {

// An object whose interface query answers a chosen status and that counts what is asked of it.
class Probe : public EOM::IEOMObjectInterface {
  public:
    explicit Probe(std::int32_t status = 0, std::uint64_t instance = 1)
        : status_(status), instance_(instance) {}
    void addReference() override { ++references; }
    ZynResult_22_3 releaseReference() override {
        --references;
        return ZynResult_22_3(0, "discarded");
    }
    std::int32_t getInterface(const ZynUUID& id, void** out) override {
        ++queries;
        lastId = id;
        if (status_ == 0) {
            *out = static_cast<EOM::IEOMObjectInterface*>(this);
        }
        return status_;
    }
    std::string getName() override { return "probe"; }
    std::uint64_t getInstanceID() override {
        ++instanceQueries;
        return instance_;
    }

    int references = 0;
    int queries = 0;
    int instanceQueries = 0;
    ZynUUID lastId;

  private:
    std::int32_t status_;
    std::uint64_t instance_;
};

using ObjectPointer = ZynSmartPointer<EOM::IEOMObjectInterface>;

// The cast failure of `status` as raised by a construction from a handle.
ZynSystemException_22 failureFor(std::int32_t status) {
    Probe probe(status);
    const ZynIService handle(&probe);
    try {
        const ObjectPointer pointer(handle);
    } catch (const ZynSystemException_22& error) {
        return error;
    }
    ADD_FAILURE() << "no exception for status " << status;
    return ZynSystemException_22(0, "", false);
}

}  // namespace

TEST(SmartPointer, CastAsksForTheIdOfTAndAddsOneReference) {
    Probe probe;
    {
        const ZynIService handle(&probe);
        EXPECT_EQ(probe.references, 1);
        const ObjectPointer pointer(handle);
        EXPECT_EQ(probe.queries, 1);
        EXPECT_EQ(probe.lastId, EOM::IEOMObjectInterface::identity.id);
        EXPECT_EQ(probe.references, 2);
        EXPECT_EQ(pointer.get(), &probe);
    }
    EXPECT_EQ(probe.references, 0);
}

TEST(SmartPointer, CastFromAnEmptySourceIsEmptyAndRaisesNothing) {
    const ZynIService empty;
    const ObjectPointer pointer(empty);
    EXPECT_TRUE(pointer.isNull());
    ObjectPointer probed;
    probed.narrowFrom(nullptr, true);
    EXPECT_TRUE(probed.isNull());
}

TEST(SmartPointer, FailedCastTextsAndCodesFollowTheStatus) {
    const std::string prefix = "Cast from interface Zyn.ZynIService to Zyn.EOM.IEOMObject";
    struct Case {
        std::int32_t status;
        const char* suffix;
        std::int32_t code;
    };
    const Case cases[] = {
        {1, " failed. Object does not implement the desired interface.", 2010000001},
        {2, " failed. The typecode for the interface could not be loaded", 2010000002},
        {3, " failed. Cannot allocate a version 1 proxy.", 2010000003},
        {4, " failed. Cannot allocate a version 2 proxy.", 2010000004},
        {5, " failed (error=5)", 2010000005},
        {9999, " failed (error=9999)", 2010009999},
        {10000, " failed. Internal CORBA bridge error=10000", 2010010000},
        {12345, " failed. Internal CORBA bridge error=12345", 2010012345},
        {20001, " failed. Internal C++ bridge error=20001", 2010020001},
        {30001, " failed. Internal Java bridge error=30001", 2010030001},
        {40001, " failed. Internal .NET bridge error=40001", 2010040001},
        {59999, " failed. Internal Python bridge error=59999", 2010059999},
        {60000, " failed (error=60000)", 2010060000},
        {-7, " failed (error=-7)", 2009999993},
        {-10000, " failed (error=-10000)", 2009990000},
        {INT_MAX, " failed (error=2147483647)", static_cast<std::int32_t>(2010000000U + 2147483647U)},
    };
    for (const auto& c : cases) {
        const auto error = failureFor(c.status);
        EXPECT_EQ(error.what(), prefix + c.suffix) << c.status;
        EXPECT_EQ(error.code(), c.code) << c.status;
        EXPECT_EQ(error.typeName(), "Zyn.ZynSystemException") << c.status;
    }
}

TEST(SmartPointer, ProbingWithoutTheFlagGivesAnEmptyPointer) {
    for (const std::int32_t status : {1, 2, 10001, -3}) {
        Probe probe(status);
        ObjectPointer pointer;
        pointer.narrowFrom(&probe, false);
        EXPECT_TRUE(pointer.isNull());
        EXPECT_EQ(probe.references, 0);
    }
}

TEST(SmartPointer, ACastIntoAHeldPointerLetsGoOfTheOldObject) {
    Probe old(0, 1);
    Probe taken(0, 2);
    Probe refusing(1, 3);
    ObjectPointer pointer(&old);
    pointer.narrowFrom(&taken, false);
    EXPECT_EQ(old.references, 0);
    EXPECT_EQ(pointer.get(), &taken);
    pointer.narrowFrom(&taken, false);  // the same object again keeps its one reference
    EXPECT_EQ(taken.references, 1);
    EXPECT_THROW(pointer.narrowFrom(&refusing, true), ZynSystemException_22);
    EXPECT_EQ(taken.references, 0);
    EXPECT_TRUE(pointer.isNull());
}

TEST(SmartPointer, AssignmentThroughTheHandlePartIsTheThrowingCast) {
    Probe held;
    Probe refusing(1, 2);
    ObjectPointer pointer(&held);
    const ZynIService other(&refusing);
    ZynIService& asHandle = pointer;
    EXPECT_THROW(asHandle = other, ZynSystemException_22);
    EXPECT_TRUE(pointer.isNull());
    EXPECT_EQ(held.references, 0);  // the old target was released first
}

TEST(SmartPointer, SameTargetAssignmentDoesNothing) {
    Probe probe;
    ObjectPointer first(&probe);
    ObjectPointer second(first);
    ZynIService handle(first);
    const int references = probe.references;
    second = first;
    static_cast<ZynIService&>(second) = handle;
    handle = first;
    EXPECT_EQ(probe.references, references);
    EXPECT_EQ(probe.queries, 0);
}

TEST(SmartPointer, CopyAssignmentBetweenPointersOfOneTypeMakesNoQuery) {
    Probe a;
    Probe b(0, 2);
    ObjectPointer target(&a);
    const ObjectPointer source(&b);
    target = source;
    EXPECT_EQ(a.references, 0);
    EXPECT_EQ(b.references, 2);
    EXPECT_EQ(b.queries, 0);
    EXPECT_EQ(target.get(), &b);
}

TEST(SmartPointer, EqualityComparesInstanceIds) {
    Probe one(0, 42);
    Probe sameObject(0, 42);
    Probe another(0, 43);
    const ObjectPointer a(&one);
    const ObjectPointer b(&sameObject);
    const ObjectPointer c(&another);
    const ObjectPointer empty;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(one.instanceQueries, 1);  // the searched pointer is asked first
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a == empty);
    EXPECT_FALSE(empty == a);
    EXPECT_TRUE(empty == ObjectPointer());
}

TEST(SmartPointer, TypeRecordTakesThePlaceOfTheInterfaceAndIsNotCopied) {
    Probe refusing(1);
    ObjectPointer pointer;
    pointer.setTypeRecord("Zyn.EOM.IEOMSpecial", {0x77, 0x88});
    EXPECT_EQ(pointer.interfaceName(), "Zyn.EOM.IEOMSpecial");
    try {
        pointer.narrowFrom(&refusing, true);
        FAIL();
    } catch (const ZynSystemException_22& error) {
        EXPECT_EQ(error.what(),
                  "Cast from interface Zyn.ZynIService to Zyn.EOM.IEOMSpecial failed. Object does not "
                  "implement the desired interface.");
    }
    EXPECT_EQ(refusing.lastId, (ZynUUID{0x77, 0x88}));
    const ObjectPointer copy(pointer);
    EXPECT_EQ(copy.typeRecord(), nullptr);
    EXPECT_EQ(copy.interfaceName(), "Zyn.EOM.IEOMObject");
}

TEST(SmartPointer, MoveHandsTheReferenceOver) {
    Probe probe;
    Probe other(0, 9);
    ObjectPointer source(&probe);
    ObjectPointer moved(std::move(source));
    EXPECT_TRUE(source.isNull());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(probe.references, 1);
    ObjectPointer target(&other);
    target = std::move(moved);
    EXPECT_EQ(target.get(), &probe);
    EXPECT_EQ(moved.get(), &other);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(probe.references, 1);
    EXPECT_EQ(other.references, 1);
}
