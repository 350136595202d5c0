// The force/moment service's new load definitions, reached in the loaded library as the host's
// load-definition commands reach it, and its Fourier transforms passed through to the host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "host/commands/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using Service = Zyn::ZynSmartPointer<modeling::ZynIForceMomentBizLogicInterface>;
using BaseEntityPointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;

std::size_t countOf(const char16_t* type) {
    return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type)).size();
}

struct ForceMomentService {
    ForceMomentService() {
        plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        service.narrowFrom(host::RegistryAccess::featureService("CreateLoadDefinitionCmd").target(), false);
    }
    BaseEntityPointer newDefinition(std::int32_t type, const Zyn::ZynIService& set) {
        BaseEntityPointer made;
        bench.act([&] {
            modeling::ZynIForceMomentBizLogicInterface::Command command;
            made = service->newLoadDefinition(type, set, command);
            EXPECT_TRUE(command.isNull());
        });
        return made;
    }
    host::Workbench bench;
    host::BenchPart plate;
    Service service;
};

TEST(ForceMomentDefinitions, ANewStaticOrDynamicDefinitionGetsItsDefaultNameInANewOrGivenSet) {
    ForceMomentService model;
    ASSERT_TRUE(model.service);
    const BaseEntityPointer first = model.newDefinition(0, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    object.narrowFrom(first.target(), false);
    ASSERT_TRUE(object);
    EXPECT_EQ(utf8(object->getTypeName()), utf8(host::objectclass::ForceMoment));
    EXPECT_EQ(utf8(object->getName())
                  .rfind(utf8(host::LocalStr("DEFAULT_NAME_STATIC_LOADDEFINITION").getUStr()), 0),
              0U);

    const auto set = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::LoadDefinitionSet))[0];
    const BaseEntityPointer second = model.newDefinition(1, Zyn::ZynIService(set));
    ASSERT_TRUE(second);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> definitions;
    definitions.narrowFrom(set.target(), false);
    ASSERT_EQ(definitions->getDefinitions().size(), 2U);
    EXPECT_EQ(utf8(definitions->getDefinitions()[1]->getTypeName()),
              utf8(host::objectclass::DynamicForceMoment));
}

// An unknown type, or an object that is not a definition set, makes no definition; only a call
// without a set still makes the new set.
TEST(ForceMomentDefinitions, AnUnknownTypeOrAnObjectThatIsNoSetMakesNoDefinition) {
    ForceMomentService model;
    ASSERT_TRUE(model.service);
    const std::string before = model.bench.fingerprint();
    const auto part = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::Part));
    ASSERT_FALSE(part.empty());
    EXPECT_FALSE(model.newDefinition(0, Zyn::ZynIService(part[0])));
    EXPECT_EQ(model.bench.fingerprint(), before);

    EXPECT_FALSE(model.newDefinition(2, {}));
    EXPECT_EQ(countOf(host::entitytype::LoadDefinitionSet), 1U);
    EXPECT_EQ(countOf(host::entitytype::LoadDefinition), 0U);
}

TEST(ForceMomentDefinitions, FourierTransformsAreTheHostsOwn) {
    ForceMomentService model;
    ASSERT_TRUE(model.service);
    std::vector<double> t{0, 1, 2, 3};
    std::vector<double> x{1, 0, -1, 0};
    using Array = host::FFTHelper::Array;
    const auto type = Zyn::DynamicArray::basicTypeCodeOf<double>();
    const Array times(t.data(), t.size(), nullptr, type);
    const Array values(x.data(), x.size(), nullptr, type);
    Array f;
    Array re;
    Array im;
    ASSERT_TRUE(model.service->forwardFFT1(times, values, f, re, im));
    ASSERT_EQ(f.size(), 3U);
    EXPECT_NEAR(re[1], 2.0, 1e-12);
    Array backTimes;
    Array backValues;
    ASSERT_TRUE(model.service->inverseFFT(f, re, im, backTimes, backValues));
    ASSERT_EQ(backValues.size(), x.size());
    for (std::size_t j = 0; j < x.size(); ++j) {
        EXPECT_NEAR(backValues[j], x[j], 1e-12);
    }
    const Array one(t.data(), 1, nullptr, type);
    EXPECT_FALSE(model.service->forwardFFT1(one, one, f, re, im));
}

}  // namespace
