// The component frame driven through the built library: start-up, component information, the
// registry service's identity and interface casts, and lookups by unknown names.

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/joints.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"
#include "tests/registry/loadedcomponent.h"

namespace registry_test {
namespace {

using drovek::vorla::plugin::modeling::ZynIBeamBizLogicInterface;
using drovek::vorla::plugin::modeling::ZynIBizLogicInterface;
using drovek::vorla::plugin::modeling::ZynIBizLogicServiceAccess;
using drovek::vorla::plugin::modeling::ZynIForceMomentBizLogicInterface;
using drovek::vorla::plugin::modeling::ZynIStageButtonBizLogicInterface;

// The defined dynamic symbols of the library, as nm lists them.
std::set<std::string> exportedSymbols(const std::string& path) {
    std::set<std::string> symbols;
    // The -D option reads the dynamic symbol table, and --defined-only leaves out what the library
    // merely imports. The quotes keep a path with spaces in one piece for the shell.
    const std::string command = "nm -D --defined-only '" + path + "'";
    // A stream from popen has to be closed with pclose, not fclose, so that is given as the
    // deleter; it then runs on every way out of the function.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // The empty set returned here cannot pass for a good result, since the caller compares it with
    // three names.
    if (!pipe) {
        return symbols;
    }
    char line[512];
    while (fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::istringstream fields(line);
        std::string address;
        std::string kind;
        std::string name;
        // A line such as "0000000000001139 T Zyn_Comp_Init" fills all three fields and adds
        // Zyn_Comp_Init. A line with fewer fields fails the extraction and is skipped.
        if (fields >> address >> kind >> name) {
            symbols.insert(name);
        }
    }
    return symbols;
}

// The number of references the object holds, found through its count comparison.
int referenceCount(Zyn::Framework::ZynIServiceAccess& access) {
    // Every handle that is alive counts, so the tests below compare two readings instead of
    // expecting a fixed number.
    int count = 0;
    while (access.compareReferenceCount(count) > 0) {
        ++count;
    }
    return count;
}

using Startup = LoadedComponent;

TEST_F(Startup, InitPublishesTheFactoryAndTheFirstRequestMakesTheRegistry) {
    EXPECT_EQ(start(), 0);
    const auto names = publisher->publishedNames();
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names.front(), registryServiceName);
    EXPECT_EQ(publisher->getFactory(registryServiceName)->getName(),
              "drovek.vorla.plugin.modeling.BizLogic:BizLogicFactory");

    // The first request for the service; until here only the factory has been published.
    const Zyn::ZynIService service = registryService();
    ASSERT_FALSE(service.isNull());
    EXPECT_EQ(service->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");
    // The service is shared: a second request answers the same registry.
    EXPECT_EQ(registryService(), service);
}

TEST_F(Startup, ASecondStartAnswersZeroAndKeepsTheFirstFactory) {
    // Fatal, as a second start shows nothing unless the first one worked.
    ASSERT_EQ(start(), 0);
    // Holding the first factory keeps its memory in use, so an equal pointer after the second
    // start means the same object and not a new one at a reused address.
    const auto factory = publisher->getFactory(registryServiceName);
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(publisher->getFactory(registryServiceName), factory);
    EXPECT_EQ(publisher->publishedNames().size(), 1U);
    // Without a publisher the factory has nobody to hold it and goes again.
    EXPECT_EQ(library.init({}), 0);
}

TEST_F(Startup, TheLibraryExportsExactlyItsThreeEntryPoints) {
    // The sets must be equal, so an extra exported symbol fails just as a missing entry point
    // does. The names are plain because nm prints them undecorated only for functions with C
    // linkage.
    const std::set<std::string> expected{"Zyn_Comp_Init", "Zyn_Comp_Info", "Zyn_Get_ServiceVersionTable"};
    EXPECT_EQ(exportedSymbols(builtLibraryPath()), expected);
}

using ComponentInformation = LoadedComponent;

// The fixture only loads the library and this test does not call start(), so the answers cannot
// depend on anything that init sets up.
TEST_F(ComponentInformation, IsAnsweredWithoutInitAndEmptyForUnknownKeys) {
    // Keys are matched exactly: "name" and "Name " find nothing where "Name" does. A key listed
    // under "?" may still have an empty answer, as MajorVersion has.
    const std::pair<std::string, std::string> cases[] = {
        {"VersionNumbers", ",,22,3"},
        {"KernelMinorVersion", "3"},
        {"Name", "drovek.vorla.plugin.modeling.Quarnix"},
        {"BuildNumber", "Time:25695336"},
        {"?",
         "BuildDate,BuildTime,KernelMajorVersion,KernelMinorVersion,Platform,Name,MajorVersion,"
         "MinorVersion,BuildNumber"},
        {"MajorVersion", ""},
        {"name", ""},
        {"Name ", ""},
        {"", ""},
    };
    for (const auto& [key, value] : cases) {
        // The quotes in the message make the empty key and the one with a trailing space readable
        // when a case fails.
        EXPECT_EQ(library.info(key), value) << "key '" << key << "'";
    }
    EXPECT_TRUE(publisher->publishedNames().empty());
}

TEST_F(ComponentInformation, TheServiceVersionTableIsEmptiedWithoutTouchingOtherHolders) {
    Zyn::ZynSequence<std::string> table;
    table.push_back("a");
    table.push_back("b");
    // Taken before the call: if the two sequences shared their storage, emptying it in place would
    // show here as well.
    const Zyn::ZynSequence<std::string> other = table;
    ASSERT_TRUE(library.serviceVersionTable(table));
    EXPECT_TRUE(table.empty());
    ASSERT_EQ(other.size(), 2U);
    EXPECT_EQ(other[1], "b");

    // The second case is a sequence that has no other holder, which must be emptied too.
    Zyn::ZynSequence<std::string> alone;
    alone.push_back("c");
    ASSERT_TRUE(library.serviceVersionTable(alone));
    EXPECT_TRUE(alone.empty());
}

TEST_F(RegistryService, AnswersEachOfItsInterfacesOnOneObject) {
    const Zyn::ZynUUID ids[] = {
        ZynIBizLogicServiceAccess::identity.id,
        Zyn::Framework::Scripting::ZynITypeProviderInterface::identity.id,
        Zyn::Framework::ZynIServiceInfoInterface::identity.id,
        ZynIBizLogicInterface::identity.id,
        ZynIBeamBizLogicInterface::identity.id,
        ZynIStageButtonBizLogicInterface::identity.id,
        Zyn::Framework::ZynIServiceAccess::identity.id,
        Zyn::ZynIServiceInterface::identity.id,
    };
    // The instance ID serves as the object's identity, since pointers to its different interfaces
    // need not be equal.
    const std::uint64_t instance = service->getInstanceID();
    for (const auto& id : ids) {
        // Set back to null for each ID, so that the check below cannot pass on the pointer of the
        // round before.
        void* part = nullptr;
        ASSERT_EQ(service->getInterface(id, &part), Zyn::ZynInterfaceFound) << std::hex << id.first;
        ASSERT_NE(part, nullptr);
    }
    // Every part reaches the same object, its name and its count.
    const Zyn::ZynSmartPointer<ZynIBeamBizLogicInterface> beam(service);
    EXPECT_EQ(beam->getInstanceID(), instance);
    EXPECT_EQ(beam->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> access(service);
    // Read after the handles beam and access exist, so that only the explicit addReference lies
    // between the two readings.
    const int references = referenceCount(*access);
    // The reference is added through one interface and read through another, which shows that the
    // parts share one count. It is given back below, or the object would outlive its handles.
    beam->addReference();
    EXPECT_EQ(referenceCount(*access), references + 1);
    (void)beam->releaseReference();
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> info(service);
    std::string name;
    EXPECT_TRUE(info->getComponentName(name).isOk());
    // This is the name of the component, the same text the library gives for the key "Name";
    // getName below answers the name of the service instead.
    EXPECT_EQ(name, "drovek.vorla.plugin.modeling.Quarnix");
    EXPECT_EQ(info->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");

    const Zyn::ZynSmartPointer<Zyn::Framework::Scripting::ZynITypeProviderInterface> types(service);
    Zyn::ZynSequence<Zyn::ZynTypeCode_22_3> codes;
    types->getTypeCodes(codes);
    // The number is exact, so it has to change with any type code that is added to or dropped from
    // the provider.
    EXPECT_EQ(codes.size(), 690U);
}

TEST_F(RegistryService, ACastToAnInterfaceItLacksFailsWithTheFrameworkText) {
    try {
        const Zyn::ZynSmartPointer<ZynIForceMomentBizLogicInterface> tool(service);
        // FAIL records the failure and returns from the test, so the catch below does not take it
        // for the expected exception.
        FAIL() << "the cast succeeded";
    } catch (const Zyn::ZynSystemException_22& failure) {
        EXPECT_EQ(failure.code(), 2010000001);
        // The text holds the dotted interface names, without the "Interface" ending of the C++
        // classes.
        EXPECT_EQ(
            failure.text(),
            "Cast from interface Zyn.ZynIService to drovek.vorla.plugin.modeling.ZynIForceMomentBizLogic"
            " failed. Object does not implement the desired interface.");
    }
    Zyn::ZynSmartPointer<ZynIForceMomentBizLogicInterface> probe;
    // With false as the second argument a failed cast does not throw but leaves the pointer null,
    // so a caller can ask whether an interface is there.
    probe.narrowFrom(service.target(), false);
    EXPECT_TRUE(probe.isNull());
}

TEST_F(RegistryService, UnknownCommandNamesFindNothingAndChangeNothing) {
    const Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry(service);
    const Zyn::ZynSmartPointer<ZynIStageButtonBizLogicInterface> stageButtons(service);
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> access(service);
    // Taken once the three handles above exist, so that the lookups are the only thing that could
    // change the count before it is read again.
    const int references = referenceCount(*access);
    drovek::vorla::plugin::modeling::IBizlogicFactory* factory = registry->getBizlogicFactory();
    ASSERT_NE(factory, nullptr);
    // The names cover an unknown command, a known one in the wrong case, an empty one and a known
    // one with a trailing space: a lookup must neither fold case nor trim.
    for (const std::string name : {"NoSuchCommand", "createstudy", "", "CreateStudy "}) {
        // The returned handle is a temporary that goes with the statement, so it cannot be the
        // cause of a higher count at the end.
        EXPECT_TRUE(registry->getFeatureService(name).isNull()) << name;
        EXPECT_TRUE(registry->getFeatureDataService(name).isNull()) << name;
        EXPECT_EQ(factory->getBizlogic(name), nullptr) << name;
        EXPECT_EQ(stageButtons->getStageButtonDataService(name), nullptr) << name;
        EXPECT_EQ(factory->createGestureHandler(name), nullptr) << name;
    }
    EXPECT_EQ(factory->getEntityObserver(icu::UnicodeString(host::entitytype::ConstraintApplyGroup)),
              nullptr);
    EXPECT_EQ(factory->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::Joint)), nullptr);
    // The lookups kept no references.
    EXPECT_EQ(referenceCount(*access), references);
}

}  // namespace
}  // namespace registry_test
