#pragma once
// The simulation scenarios of the model and the entities that show them in the browser. Their
// operations are declared with the tools that use them; the scripting layer already lists the
// types.

#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMScenarioInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMScenario",
                                                   {0xbb1887aebe7e48e6, 0xa9786488ce630e5b}};
    ~IEOMScenarioInterface() override = default;
};

class IEOMBucklingScenarioInterface : public IEOMScenarioInterface {
  public:
    using ZynParent = IEOMScenarioInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBucklingScenario",
                                                   {0x1d596419667e4ab2, 0x848d81f207d1857c}};
    ~IEOMBucklingScenarioInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class IBucklingScenarioEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IBucklingScenarioEntity", {0x9e686606f09045b1, 0x897332972fcbcf4b}};
    ~IBucklingScenarioEntityInterface() override = default;
};

class ILinearStaticScenarioEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ILinearStaticScenarioEntity", {0xdc27143f7b8148ae, 0xbc62d0a90aa44f86}};
    ~ILinearStaticScenarioEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
