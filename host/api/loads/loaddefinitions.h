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

#include "framework/bindings/dynamicarray.h"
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
// exchange it (a `DynamicComponentTable`: its point table and its pair table with their switches and
// factor, one value), so a copy made from it carries the same data. Each point of the table is a
// frequency with the real and the imaginary part of the component there; the arrays read them
// column by column, in the table's order, and are empty while the dependence holds no such table.
class IEOMDynamicLoadFrequencyDependenceInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDynamicLoadFrequencyDependence",
                                                   {0x2b71e4c93d0a4f58, 0x86c3a15e7f29d04b}};
    using Numbers = Zyn::DynamicArray::ArrayPtr1<double>;
    // The table, or an empty value while none was given.
    virtual ZynAny_22_3 getTable() = 0;
    // An empty value is refused and changes nothing; the answer says whether the table changed.
    virtual bool setTable(const ZynAny_22_3& table) = 0;
    virtual Numbers getFrequencies() = 0;
    virtual Numbers getRealValues() = 0;
    virtual Numbers getImaginaryValues() = 0;
    ~IEOMDynamicLoadFrequencyDependenceInterface() override = default;
};

// What one column of a time history holds: a quantity code of the host (`host::TimeHistoryQuantity`)
// and a word kept for the host's units, 0 here.
struct QuantityDescriptor {
    std::uint32_t code = 0;
    std::uint64_t reserved = 0;
    friend bool operator==(const QuantityDescriptor&, const QuantityDescriptor&) = default;
};

// A dynamic load's history over time: the sample times and the load's values at them, each column
// with what it holds. The load that lists it owns it.
class IEOMDynamicLoadTimeHistoryInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDynamicLoadTimeHistory",
                                                   {0x6d2f81a4c5b04e97, 0xa83e1c06f5d97b42}};
    using Numbers = Zyn::DynamicArray::ArrayPtr1<double>;
    virtual Numbers getTimes() = 0;
    virtual void setTimes(const Numbers& times) = 0;
    virtual Numbers getValues() = 0;
    virtual void setValues(const Numbers& values) = 0;
    virtual QuantityDescriptor getTimeQuantity() = 0;
    virtual void setTimeQuantity(const QuantityDescriptor& quantity) = 0;
    virtual QuantityDescriptor getValueQuantity() = 0;
    virtual void setValueQuantity(const QuantityDescriptor& quantity) = 0;
    ~IEOMDynamicLoadTimeHistoryInterface() override = default;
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

    // What an imported motion keeps of the deck it came from: the component codes (1 to 6) its
    // excitation names, in the deck's order, and for each of its frequency dependences, in their
    // order, the id of the deck's load card it was read from. A motion made in the tool has
    // neither. The host only keeps them.
    using ComponentCodes = Zyn::DynamicArray::ArrayPtr1<std::int32_t>;
    virtual ComponentCodes getExcitedComponents() = 0;
    virtual void setExcitedComponents(const ComponentCodes& codes) = 0;
    virtual ZynSequence<std::int32_t> getDependenceSources() = 0;
    virtual void setDependenceSources(const ZynSequence<std::int32_t>& sources) = 0;

    // Its histories over time. The motion takes the ones it is given as its own; those it no
    // longer lists leave the model.
    using TimeHistories = ZynSequence<ZynSmartPointer<IEOMDynamicLoadTimeHistoryInterface>>;
    virtual TimeHistories getTimeHistories() = 0;
    virtual void setTimeHistories(const TimeHistories& histories) = 0;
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
