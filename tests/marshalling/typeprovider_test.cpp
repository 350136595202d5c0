// The list of type codes handed to the scripting layer.

#include <gtest/gtest.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/typeprovider.h"

using drovek::vorla::plugin::modeling::generated::fillProvidedTypeCodes;
using drovek::vorla::plugin::modeling::generated::ProvidedTypeCodeCount;
using TypeCodes = Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>;

TEST(TypeProvider, AnswersTheWholeListWhateverTheSequenceHeld) {
    TypeCodes longer(1000, Zyn::getTC_Zyn_ZynBool_22_3());
    fillProvidedTypeCodes(longer);
    EXPECT_EQ(longer.size(), ProvidedTypeCodeCount);
    TypeCodes empty;
    fillProvidedTypeCodes(empty);
    ASSERT_EQ(empty.size(), ProvidedTypeCodeCount);
    const TypeCodes& codes = empty;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_FALSE(codes[i].isNull()) << i;
        EXPECT_TRUE(codes[i] == static_cast<const TypeCodes&>(longer)[i]) << i;
    }
}

TEST(TypeProvider, EntriesOfOneTypeStandTogether) {
    TypeCodes types;
    fillProvidedTypeCodes(types);
    const TypeCodes& codes = types;
    const auto service = Zyn::getTC_Zyn_ZynIService_22_3();
    EXPECT_TRUE(codes[3] == service);
    for (std::size_t i = 117; i <= 126; ++i) {
        EXPECT_TRUE(codes[i] == service) << i;
    }
    for (std::size_t i = 74; i <= 96; ++i) {
        EXPECT_EQ(codes[i].id(), (Zyn::ZynUUID{0xcde6bd48aead3286, 0x9e63981ff9afda25})) << i;
    }
    const auto wraper = Zyn::typeCodeOf<drovek::vorla::plugin::modeling::SettedFloatValueWraper>();
    for (std::size_t i = 512; i <= 683; ++i) {
        EXPECT_TRUE(codes[i] == wraper) << i;
    }
    EXPECT_FALSE(codes[511] == wraper);
    EXPECT_FALSE(codes[684] == wraper);
    EXPECT_EQ(codes[2].id(), Zyn::Framework::Scripting::ZynITypeProviderInterface::identity.id);
    EXPECT_EQ(codes[32].id(), drovek::vorla::plugin::modeling::ZynIForceMomentBizLogicInterface::identity.id);
    // The first 49 entries are each a different interface.
    for (std::size_t i = 0; i < 49; ++i) {
        for (std::size_t j = i + 1; j < 49; ++j) {
            EXPECT_FALSE(codes[i] == codes[j]) << i << " " << j;
        }
    }
}

TEST(TypeProvider, ASharedSequenceIsDetached) {
    TypeCodes types(2, Zyn::getTC_Zyn_ZynBool_22_3());
    const TypeCodes other = types;
    fillProvidedTypeCodes(types);
    EXPECT_EQ(types.size(), ProvidedTypeCodeCount);
    ASSERT_EQ(other.size(), 2U);
    EXPECT_TRUE(other[0] == Zyn::getTC_Zyn_ZynBool_22_3());
    EXPECT_EQ(other.referenceCount(), 1);
}
