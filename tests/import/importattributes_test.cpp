// What an import does for the model's beam spans, through the loaded library: a span the model
// holds without an entity gets one, and a span that has one keeps it.

#include "host/api/model/eommodel.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/beamspanmanager.h"
#include "tests/import/importfixture.h"

namespace importtest {
namespace {

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using ContainerPointer = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>;

ObjectPointer newSpanObject(const char16_t* name) {
    return host::ServiceHelper::getEOMObjectFactory()->createObject(
        icu::UnicodeString(host::objectclass::BeamSpan), icu::UnicodeString(name),
        host::ServiceHelper::getCurrentModel());
}

EntityPointer entityOf(const ObjectPointer& object) {
    return host::ServiceHelper::getEntityFactory()->getEntityForObject(object);
}

Zyn::ZynSmartPointer<modeling::IBeamSpanEntityManagerInterface> spanManager() {
    return as<modeling::IBeamSpanEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(
            icu::UnicodeString(host::entitytype::BeamSpan)));
}

}  // namespace

// The import wraps the span that has no entity and leaves the one that has.
TEST_F(Import, ImportWrapsTheModelsBeamSpansThatHaveNoEntity) {
    ObjectPointer bare;
    ObjectPointer wrapped;
    EntityPointer wrappedEntity;
    bench_.act([&] {
        bare = newSpanObject(u"Bare span");
        wrapped = newSpanObject(u"Wrapped span");
        wrappedEntity = host::ServiceHelper::getEntityFactory()->createEntityForObject(
            wrapped, icu::UnicodeString(host::entitytype::BeamSpan));
    });
    ASSERT_FALSE(bare.isNull());
    ASSERT_TRUE(entityOf(bare).isNull());
    ASSERT_FALSE(wrappedEntity.isNull());

    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);

    const auto made = entityOf(bare);
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made->getTypeName(), icu::UnicodeString(host::entitytype::BeamSpan));
    EXPECT_FALSE(as<modeling::IBeamSpanEntityInterface>(made).isNull());
    EXPECT_EQ(entityOf(wrapped).target(), wrappedEntity.target());
}

// The manager appends only what it wrapped, once, and a container that is no model wraps nothing.
TEST_F(Import, TheBeamSpanManagerWrapsEachSpanOnce) {
    drovek::vorla::appfw::IEntities first;
    drovek::vorla::appfw::IEntities second;
    drovek::vorla::appfw::IEntities none;
    ObjectPointer span;
    bench_.act([&] {
        span = newSpanObject(u"Span");
        const auto manager = spanManager();
        manager->wrapBeamSpans(ContainerPointer(), none);
        manager->wrapBeamSpans(
            as<Zyn::PersistenceFW::CAEData::IContainerInterface>(host::ServiceHelper::getCurrentModel()),
            first);
        manager->wrapBeamSpans(
            as<Zyn::PersistenceFW::CAEData::IContainerInterface>(host::ServiceHelper::getCurrentModel()),
            second);
    });
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].target(), entityOf(span).target());
    EXPECT_TRUE(second.empty());
}

}  // namespace importtest
