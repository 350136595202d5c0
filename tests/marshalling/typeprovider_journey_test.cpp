// The type-code list as the scripting layer asks the loaded component for it.

#include <gtest/gtest.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "tests/registry/loadedcomponent.h"

namespace {

using TypeCodes = Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>;
using Zyn::Framework::Scripting::ZynITypeProviderInterface;

class LoadedTypeProvider : public registry_test::LoadedComponent {};

}  // namespace

TEST_F(LoadedTypeProvider, EveryServiceAnswersTheListInTheHostsRegistry) {
    ASSERT_EQ(start(), 0);
    {
        const Zyn::ZynSmartPointer<ZynITypeProviderInterface> provider(registryService());
        TypeCodes types(3, Zyn::getTC_Zyn_ZynBool_22_3());
        const TypeCodes before = types;
        provider->getTypeCodes(types);
        ASSERT_EQ(types.size(), 690U);
        EXPECT_EQ(before.size(), 3U);
        const TypeCodes& codes = types;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_FALSE(codes[i].isNull()) << i;
        }
        EXPECT_EQ(codes[2].id(), ZynITypeProviderInterface::identity.id);
        // The library's codes are the host's: one registry serves both sides.
        const auto wraper = Zyn::typeCodeOf<drovek::vorla::plugin::modeling::SettedFloatValueWraper>();
        EXPECT_EQ(codes[512].object(), wraper.object());
        EXPECT_EQ(codes[683].object(), wraper.object());
        // The halves of the dynamic load components, as bundles carry them.
        for (std::size_t i = 488; i <= 511; ++i) {
            EXPECT_EQ(codes[i].name(), "Zyn.DynamicComponentTable") << i;
        }
    }
}
