/*
 * Tests ZynObjectImpl with a small class that implements two interfaces, one of them with a
 * parent. The object counts its references, answers interface queries by id, and lets smart
 * pointers move between its interfaces through those queries.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/kernel/zynobjectimpl.h"

using namespace Zyn;

namespace {

class IShapeInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Test.IShape", {0x10, 0x01}};
    virtual double area() const = 0;
};

// ZynParent gives templates the base interface by name, so that a query for the parent's id can be
// answered as well.
class IPlateInterface : public IShapeInterface {
  public:
    using ZynParent = IShapeInterface;
    static constexpr ZynInterfaceIdentity identity{"Test.IPlate", {0x10, 0x02}};
    virtual double thickness() const = 0;
};

class INamedInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Test.INamed", {0x10, 0x03}};
    virtual std::string label() const = 0;
};

// Goes up and down with the constructor and destructor, so 0 after a block means that the last
// release deleted the object.
int platesAlive = 0;

// Both interfaces derive from ZynIServiceInterface without virtual inheritance, so a Plate
// contains that root twice, at different addresses.
class Plate : public Framework::ZynObjectImpl<IPlateInterface, INamedInterface> {
  public:
    Plate(double width, double height) : width_(width), height_(height) { ++platesAlive; }
    ~Plate() override { --platesAlive; }
    double area() const override { return width_ * height_; }
    double thickness() const override { return 2.0; }
    std::string label() const override { return "plate"; }

  private:
    double width_;
    double height_;
};

}  // namespace

TEST(ObjectImpl, MakeObjectHoldsTheFirstReferenceAndTheLastReleaseDeletes) {
    {
        auto plate = Framework::makeObject<Plate>(10.0, 5.0);
        EXPECT_EQ(platesAlive, 1);
        EXPECT_EQ(plate->referenceCount(), 1);
        EXPECT_EQ(plate->area(), 50.0);
        {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second holder
            const auto copy = plate;
            EXPECT_EQ(plate->referenceCount(), 2);
        }
        EXPECT_EQ(plate->referenceCount(), 1);
    }
    EXPECT_EQ(platesAlive, 0);
}

TEST(ObjectImpl, AnswersEveryListedInterfaceItsParentsAndTheRoot) {
    auto plate = Framework::makeObject<Plate>(1.0, 2.0);
    Plate* object = plate.get();
    struct Case {
        ZynUUID id;
        void* expected;
    };
    // The casts yield the address of each interface within the object. The root needs the detour
    // through IPlateInterface because a direct cast would be ambiguous; the expected root is the
    // one of the first listed interface.
    const Case cases[] = {
        {IPlateInterface::identity.id, static_cast<IPlateInterface*>(object)},
        {IShapeInterface::identity.id, static_cast<IShapeInterface*>(object)},
        {INamedInterface::identity.id, static_cast<INamedInterface*>(object)},
        {ZynIServiceInterface::identity.id,
         static_cast<ZynIServiceInterface*>(static_cast<IPlateInterface*>(object))},
    };
    for (const auto& c : cases) {
        void* out = nullptr;
        EXPECT_EQ(object->getInterface(c.id, &out), ZynInterfaceFound);
        EXPECT_EQ(out, c.expected);
    }
    void* out = nullptr;
    EXPECT_EQ(object->getInterface(ZynUUID{0x10, 0x99}, &out), ZynInterfaceNotImplemented);
    EXPECT_EQ(out, nullptr);
    // The query adds no reference.
    EXPECT_EQ(plate->referenceCount(), 1);
}

TEST(ObjectImpl, InstanceIdsAreUniqueAndTheNameIsThePrimaryInterfaces) {
    std::set<std::uint64_t> ids;
    for (int i = 0; i < 100; ++i) {
        // Each plate dies before the next is made, so the same address may come up again; 100
        // different ids show that they do not depend on it.
        ids.insert(Framework::makeObject<Plate>(1.0, 1.0)->getInstanceID());
    }
    EXPECT_EQ(ids.size(), 100U);
    EXPECT_EQ(Framework::makeObject<Plate>(1.0, 1.0)->getName(), "Test.IPlate");
}

TEST(ObjectImpl, InterfacePointerOfTheObjectCastsToTheOtherInterface) {
    auto plate = Framework::makeObject<Plate>(3.0, 3.0);
    const ZynSmartPointer<INamedInterface> named(plate);
    ASSERT_FALSE(named.isNull());
    EXPECT_EQ(named->label(), "plate");
    // INamedInterface and IShapeInterface are not related by inheritance, so this conversion has
    // to ask the object itself.
    const ZynSmartPointer<IShapeInterface> shape(named);
    EXPECT_EQ(shape->area(), 9.0);
    // The two pointers hold different addresses within one object, yet they compare equal because
    // they mean the same object.
    EXPECT_TRUE(shape == named);
    // One reference each for plate, named and shape: the count belongs to the object and not to an
    // interface.
    EXPECT_EQ(plate->referenceCount(), 3);
    // Back to the object class through an interface.
    const ZynSmartPointer<Plate> back(shape);
    EXPECT_EQ(back.get(), plate.get());
}
