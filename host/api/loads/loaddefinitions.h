#pragma once
// The typed faces of load definitions. A uniform distributed load
// (`objectclass::UniformDistributedLoad`) keeps an optional magnitude. A static force/moment definition
// (`objectclass::ForceMoment`) keeps an optional description and six optional component values; a
// dynamic one (`objectclass::DynamicForceMoment`) keeps an optional description and, for each
// component, an optional frequency dependence (`objectclass::DynamicLoadFrequencyDependence2`): a
// model object of its own that the definition owns, so that two definitions never share one. A
// definition answers the face of its own class only. The components are also the definition's
// properties (`definitionkey::FX` ... `definitionkey::DMZ`); both roads read and write the same
// journaled state.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "host/api/loads/loadevents.h"

namespace host {

// The six components of a force/moment, in the order the definitions list them.
enum class LoadComponent : std::int32_t { ForceX = 0, ForceY, ForceZ, MomentX, MomentY, MomentZ };
inline constexpr LoadComponent LoadComponents[] = {LoadComponent::ForceX,  LoadComponent::ForceY,
                                                   LoadComponent::ForceZ,  LoadComponent::MomentX,
                                                   LoadComponent::MomentY, LoadComponent::MomentZ};

}  // namespace host

namespace Zyn::EOM {

// How one dynamic component depends on frequency. It keeps the component's table as the panels
// exchange it (its point table and its pair table with their switches and factor, one value), so a
// copy made from it carries the same data; the host never interprets the table.
class IEOMDynamicLoadFrequencyDependenceInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDynamicLoadFrequencyDependence",
                                                   {0x2b71e4c93d0a4f58, 0x86c3a15e7f29d04b}};
    // The table, or an empty value while none was given.
    virtual ZynAny_22_3 getTable() = 0;
    // An empty value is refused and changes nothing; the answer says whether the table changed.
    virtual bool setTable(const ZynAny_22_3& table) = 0;
    ~IEOMDynamicLoadFrequencyDependenceInterface() override = default;
};

// A static force/moment definition.
class IEOMForceMomentLoadInterface : public IEOMLoadDefinitionInterface {
  public:
    using ZynParent = IEOMLoadDefinitionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMForceMomentLoad",
                                                   {0x5e09c2b7a4d14e63, 0x9f7a2c80d13b6e45}};
    virtual bool hasDescription() = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual bool hasComponent(host::LoadComponent component) = 0;
    // The component as the panel wrote it; a value the definition does not have reads as not set.
    virtual drovek::vorla::plugin::modeling::SettedFloatValueWraper getComponent(
        host::LoadComponent component) = 0;
    virtual void setComponent(host::LoadComponent component,
                              const drovek::vorla::plugin::modeling::SettedFloatValueWraper& value) = 0;
    ~IEOMForceMomentLoadInterface() override = default;
};

// A dynamic force/moment definition.
class IEOMDynamicForceMomentLoadInterface : public IEOMLoadDefinitionInterface {
  public:
    using ZynParent = IEOMLoadDefinitionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDynamicForceMomentLoad",
                                                   {0xc84d1f3a6b2e4907, 0xa15e98d7c03f2b64}};
    using Dependence = ZynSmartPointer<IEOMDynamicLoadFrequencyDependenceInterface>;

    virtual bool hasDescription() = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual bool hasFrequencyDependence(host::LoadComponent component) = 0;
    // The component's own dependence, or empty.
    virtual Dependence getFrequencyDependence(host::LoadComponent component) = 0;
    // The definition takes the dependence as its own (the one it had goes); an empty pointer
    // clears the component.
    virtual void setFrequencyDependence(host::LoadComponent component, const Dependence& dependence) = 0;
    ~IEOMDynamicForceMomentLoadInterface() override = default;
};

// The faces of the enforced-motion definitions tell their kind: a static one
// (`objectclass::EnforcedDisplacement`) prescribes a displacement, a dynamic one
// (`objectclass::EnforcedMotion`) a motion over frequency. Their values are the definition's
// properties, the dynamic components frequency dependences of their own as for a force/moment.
class IEOMEnforcedDisplacementLoadInterface : public IEOMLoadDefinitionInterface {
  public:
    using ZynParent = IEOMLoadDefinitionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMEnforcedDisplacementLoad",
                                                   {0x7c2e5a90d14b4e36, 0xb04f8e2a6d913c57}};
    ~IEOMEnforcedDisplacementLoadInterface() override = default;
};

class IEOMEnforcedMotionLoadInterface : public IEOMLoadDefinitionInterface {
  public:
    using ZynParent = IEOMLoadDefinitionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMEnforcedMotionLoad",
                                                   {0x3f8d62c1a7e04b95, 0x92c7d05b1e4a6f38}};
    // The codes of the components that depend on frequency, 1 to 6 in the order of
    // `host::LoadComponents`, and at the same place the dependence of each.
    virtual void getFrequencyDependences(
        ZynSequence<std::int32_t>& codes,
        ZynSequence<ZynSmartPointer<IEOMDynamicLoadFrequencyDependenceInterface>>& dependences) = 0;
    ~IEOMEnforcedMotionLoadInterface() override = default;
};

// A uniform distributed load: a pressure on faces or two-dimensional elements.
class IEOMUniformDistributedLoadInterface : public IEOMLoadDefinitionInterface {
  public:
    using ZynParent = IEOMLoadDefinitionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMUniformDistributedLoad",
                                                   {0x93b6d02e5f4a4c17, 0xb8e1a7f3c64d2905}};
    virtual bool hasMagnitude() = 0;
    // The magnitude as the panel wrote it; a bare number reads with unit code 0, none as 0.
    virtual drovek::vorla::plugin::modeling::SettedFloatValue getMagnitude() = 0;
    virtual void setMagnitude(const drovek::vorla::plugin::modeling::SettedFloatValue& magnitude) = 0;
    ~IEOMUniformDistributedLoadInterface() override = default;
};

}  // namespace Zyn::EOM
