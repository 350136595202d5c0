// What the model and the host keep of connectors: the end checks of the connection data, each
// kind's element and values, and the host's creation command, which refuses a bundle it cannot
// unpack without changing anything.

#include <gtest/gtest.h>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/connections.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using host::ConnDataWrapper;
using host::EntityReferenceSequence;

EntityReferenceSequence listOf(std::initializer_list<host::EntityReference> references) {
    EntityReferenceSequence list;
    for (const auto& reference : references) {
        list.push_back(reference);
    }
    return list;
}

TEST(ConnectionEnds, RegionsAreComparedAsSetsAndPointsByPlace) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto a = plate.vertex(1);
    const auto b = plate.vertex(2);
    const auto c = plate.vertex(3);
    EXPECT_TRUE(ConnDataWrapper::isDuplicateRegion(listOf({a, b}), listOf({b, a})));
    EXPECT_FALSE(ConnDataWrapper::isDuplicateRegion(listOf({a, b}), listOf({a, c})));
    EXPECT_FALSE(ConnDataWrapper::isDuplicateRegion({}, {}));
    // Every entity listed is not enough: the list must hold no others, repeats counted once.
    EXPECT_FALSE(ConnDataWrapper::isDuplicateRegion(listOf({a}), listOf({a, b})));
    EXPECT_TRUE(ConnDataWrapper::isDuplicateRegion(listOf({a, a, b}), listOf({b, a})));
    EXPECT_TRUE(ConnDataWrapper::isDuplicateRegion(listOf({a, b}), listOf({b, b, a})));
    EXPECT_TRUE(ConnDataWrapper::isEntityInRegion(b, listOf({a, b})));
    EXPECT_FALSE(ConnDataWrapper::isEntityInRegion(c, listOf({a, b})));
    EXPECT_TRUE(ConnDataWrapper::isDuplicatePoints(a, listOf({c, a})));
    EXPECT_FALSE(ConnDataWrapper::isDuplicatePoints(a, listOf({b, c})));
    Zyn::ZynDouble3DPoint centre;
    EXPECT_FALSE(ConnDataWrapper::getBoundingBoxCenter({}, centre));
}

TEST(ConnectionEnds, TheContainerIsTheInstanceOfTheOnePartBothEndsLieOn) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto other = bench.addPlate("Other", {10, 10, 2}, {0, 0, 20});
    ConnDataWrapper ends;
    EXPECT_FALSE(ends.getContainer());
    EXPECT_FALSE(ends.processAcornBody());
    ends.setEntPoint1(plate.vertex(1));
    ends.setEntPoint2(plate.vertex(2));
    ASSERT_TRUE(ends.getContainer());
    EXPECT_TRUE(ends.processAcornBody());
    EXPECT_EQ(host::idOf(ends.getContainer().target()), plate.instanceId);
    ends.setEntPoint2(other.vertex(2));
    EXPECT_FALSE(ends.getContainer());
    EXPECT_FALSE(ends.setRegion1(listOf({host::EntityReference()})));
    EXPECT_TRUE(ends.getRegion1().empty());
    // A region of many picks: one on another part anywhere among them, the first, the last or
    // one in between, leaves the ends without a container.
    ends.setEntPoint2(plate.vertex(2));
    constexpr std::size_t ManyPicks = 1000;
    for (const std::size_t stray : {ManyPicks, std::size_t{0}, ManyPicks / 2, ManyPicks - 1}) {
        EntityReferenceSequence region;
        for (std::size_t i = 0; i < ManyPicks; ++i) {
            region.push_back(i == stray ? other.vertex(1) : plate.vertex(3));
        }
        ASSERT_TRUE(ends.setRegion1(region));
        EXPECT_EQ(static_cast<bool>(ends.getContainer()), stray == ManyPicks) << stray;
    }
}

TEST(ConnectorKinds, AConnectorTakesOnlyTheValuesOfItsElementsKind) {
    host::Workbench bench;
    bench.act([&] {
        Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> connector;
        connector.narrowFrom(host::ServiceHelper::getEntityFactory()
                                 ->createEntity(host::entitytype::Connection, u"Link", {}, false)
                                 .target(),
                             false);
        ASSERT_TRUE(connector);
        EXPECT_TRUE(connector->getConnectorType().isEmpty());
        const Zyn::ZynAny_22_3 spring(
            modeling::SpringValues{modeling::SettedFloatValueWraper(true, 5.0, 336)});
        EXPECT_FALSE(connector->setKindValues(spring));
        connector->setElement(host::ServiceHelper::getEOMObjectFactory()->createObject(
            host::objectclass::DamperElement, u"Link", host::ServiceHelper::getCurrentModel()));
        EXPECT_EQ(connector->getConnectorType(), host::entitytype::ConnectionDamping);
        EXPECT_FALSE(connector->setKindValues(spring));
        EXPECT_TRUE(connector->setKindValues(
            Zyn::ZynAny_22_3(modeling::DampingValues{modeling::SettedFloatValueWraper(true, 3.0, 356)})));
        modeling::DampingValues damping;
        ASSERT_TRUE(connector->getKindValues() >>= damping);
        EXPECT_EQ(damping.damping.value.value, 3.0);

        Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface> model;
        model.narrowFrom(connector.target(), false);
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->hasElementPart(0));
        host::ConnectionData data;
        data.first.approach = true;
        connector->setConnectionData(data);
        EXPECT_TRUE(model->hasElementPart(0));
        EXPECT_FALSE(model->hasElementPart(1));
        const auto first = host::ModelingIDHelper::getNextAvaialbleElementID(connector->getElement());
        const auto second = host::ModelingIDHelper::getNextAvaialbleElementID(connector->getElement());
        EXPECT_GT(first, 0);
        EXPECT_NE(first, second);
    });
}

TEST(ConnectionCommand, ABundleWithoutItsRecordsIsRefusedAndChangesNothing) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100, 50, 2});
    const auto before = bench.fingerprint();
    const auto steps = bench.undoStack().undoCount();
    modeling::DataBunch bundle;
    bundle.setValue(host::connectionkey::Type, std::string("spring"));
    Zyn::ZynResult_22_3 result;
    bench.act(
        [&] { result = host::CmdInvoker("CreateConnectionCmd2", "Drovek.ModelingPlugin").invoke(bundle); });
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

}  // namespace
