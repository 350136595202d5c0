// Entity references and lists of model objects in anys and bundles.

#include <gtest/gtest.h>

#include <string>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/databunch.h"
#include "host/api/keys/tools.h"
#include "host/api/utilities/modelmarshalling.h"

using host::EntityReference;
using Zyn::ZynAny_22_3;

namespace {

class IResolverInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Test.IResolver",
                                                        {0x61a2b3c4d5e6f708, 0x9192a3b4c5d6e7f8}};
};

class Resolver final : public Zyn::Framework::ZynObjectImpl<IResolverInterface> {};

}  // namespace

TEST(ModelMarshalling, EntityReferencesKeepTheirServiceAndIds) {
    const auto resolver = Zyn::Framework::makeObject<Resolver>();
    const EntityReference reference(0xfeedbeef12345678, 42, 7, Zyn::ZynIService(resolver.get()));
    const std::int32_t held = resolver->referenceCount();

    EntityReference out(1, 1, 1, Zyn::ZynIService(resolver.get()));
    EXPECT_EQ(resolver->referenceCount(), held + 1);
    ASSERT_TRUE(ZynAny_22_3(reference) >>= out);
    EXPECT_EQ(out, reference);
    EXPECT_EQ(out.service().target(), reference.service().target());
    // The old target was released before the new one was taken.
    EXPECT_EQ(resolver->referenceCount(), held + 1);

    drovek::vorla::plugin::modeling::DataBunch bunch;
    bunch.setValue(host::parameterkey::EditEntity, reference);
    EXPECT_EQ(bunch.getValueOr(host::parameterkey::EditEntity, EntityReference()), reference);
    EXPECT_TRUE(bunch.getValueOr("missing", EntityReference()).isNull());
}

TEST(ModelMarshalling, ObjectListsAndTruncatedReferences) {
    const Zyn::EOM::IEOMObjectSequence objects(2, Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>());
    Zyn::EOM::IEOMObjectSequence out;
    ASSERT_TRUE(ZynAny_22_3(objects) >>= out);
    EXPECT_EQ(out.size(), 2U);

    const ZynAny_22_3 full = ZynAny_22_3(EntityReference(3, 4, 5));
    ZynAny_22_3 cut;
    Zyn::ZynMarshaller_22_3* stream = cut.initializeStream();
    stream->writeObjectReference(nullptr);
    stream->writeUInt64(3);
    cut.setData(full.typeCode(), stream);
    EntityReference kept(9, 9, 9);
    EXPECT_FALSE(cut >>= kept);
    EXPECT_EQ(kept, EntityReference(9, 9, 9));
}
