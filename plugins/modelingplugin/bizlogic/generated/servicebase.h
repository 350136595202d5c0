#pragma once
// The generated base of a service class: one template over the class's name and the list of its
// service interfaces. It makes the class a framework service of the component: its name, the interface
// query by 128-bit id over the listed interfaces, the service-information and type-provider interfaces,
// and the reference count of the framework's service access, reached alike through every interface.
// The interfaces' own operations stay pure for the service class to implement.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/kernel/zynserviceinterfaces.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogiccommon.h"
#include "plugins/modelingplugin/bizlogic/generated/componentinfo.h"
#include "plugins/modelingplugin/bizlogic/generated/typeprovider.h"

namespace drovek::vorla::plugin::modeling::generated {

// A service class's name as a template argument.
template <std::size_t Size>
struct ServiceClassName {
    constexpr ServiceClassName(const char (&text)[Size]) { std::copy_n(text, Size, chars); }  // NOLINT
    constexpr std::string_view view() const { return {chars, Size - 1}; }

    char chars[Size];
};

// The name of the registry service class, whose base registers with the factory that makes it.
inline constexpr std::string_view RegistryClassName = "BizLogic";

template <ServiceClassName Name, class... Interfaces>
class ServiceBase : public BizLogicCommon,
                    public Zyn::Framework::Scripting::ZynITypeProviderInterface,
                    public Interfaces...,
                    public Zyn::Framework::ZynIServiceInfoInterface {
  public:
    using ZynPrimaryInterface = ZynIBizLogicServiceAccess;
    static constexpr Zyn::ZynInterfaceIdentity identity = ZynIBizLogicServiceAccess::identity;

    // "drovek.vorla.plugin.modeling.BizLogic:" and the class name.
    static std::string serviceName() { return serviceNameOf(Name.view()); }

    void addReference() override { ZynServiceAccess_22_3::addReference(); }
    Zyn::ZynResult_22_3 releaseReference() override { return ZynServiceAccess_22_3::releaseReference(); }

    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override {
        if (out == nullptr) {
            return ZynServiceAccess_22_3::getInterface(id, out);
        }
        if (Zyn::answerInterfaceChain<ZynIBizLogicServiceAccess>(this, id, out) ||
            Zyn::answerInterfaceChain<Zyn::Framework::Scripting::ZynITypeProviderInterface>(this, id, out) ||
            Zyn::answerInterfaceChain<Zyn::Framework::ZynIServiceInfoInterface>(this, id, out) ||
            (Zyn::answerInterfaceChain<Interfaces>(this, id, out) || ...)) {
            return Zyn::ZynInterfaceFound;
        }
        return ZynServiceAccess_22_3::getInterface(id, out);
    }

    std::string getName() override { return serviceName(); }
    std::uint64_t getInstanceID() override { return ZynServiceAccess_22_3::getInstanceID(); }
    Zyn::Framework::ZynIServiceAccess* getSelf() override {
        return static_cast<ZynIBizLogicServiceAccess*>(this);
    }

    void getTypeCodes(Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>& types) override {
        fillProvidedTypeCodes(types);
    }

    Zyn::ZynResult_22_3 getInfo(const std::string& key, std::string& value) override {
        return answerComponentInfo(key, value);
    }
    Zyn::ZynResult_22_3 getMajorVersion(std::string& value) override {
        return getInfo("MajorVersion", value);
    }
    Zyn::ZynResult_22_3 getMinorVersion(std::string& value) override {
        return getInfo("MinorVersion", value);
    }
    Zyn::ZynResult_22_3 getBuildNumber(std::string& value) override { return getInfo("BuildNumber", value); }
    Zyn::ZynResult_22_3 getKernelMajorVersion(std::string& value) override {
        return getInfo("KernelMajorVersion", value);
    }
    Zyn::ZynResult_22_3 getKernelMinorVersion(std::string& value) override {
        return getInfo("KernelMinorVersion", value);
    }
    Zyn::ZynResult_22_3 getBuildDate(std::string& value) override { return getInfo("BuildDate", value); }
    Zyn::ZynResult_22_3 getBuildTime(std::string& value) override { return getInfo("BuildTime", value); }
    Zyn::ZynResult_22_3 getPlatform(std::string& value) override { return getInfo("Platform", value); }
    Zyn::ZynResult_22_3 getComponentName(std::string& value) override { return getInfo("Name", value); }

  protected:
    // The registry service registers with its factory access; feature services do not.
    explicit ServiceBase(Zyn::Framework::ZynIFactoryAccess* access)
        : BizLogicCommon(access, Name.view() == RegistryClassName) {
        setSelf(this);
    }
    ~ServiceBase() override = default;
};

}  // namespace drovek::vorla::plugin::modeling::generated
