#pragma once
// The settings of a frequency-response step and the methods that choose the frequencies its
// response is computed at, and the faces through which the entities of step settings are set up.
//
// A frequency-response step computes the response over its modes, at the frequencies its
// selection methods give (each method switched on or off), damped by the damping table and the
// global structural damping it uses. A selection method is a model object of its own
// (`objectclass::SolutionFrequencies`): modal spread places frequencies about each natural
// frequency, modal increment places them between neighbouring ones.
//
// The settings objects of linear-statics and frequency-response steps also answer the faces their
// settings entities are set up through (`ILStaticSimSettingsEntityInterface`,
// `IDynamicSimSettingsEntityInterface`); since an entity answers the interfaces of its model
// object, the settings entity of such a step answers them too, and that of any other step does not.
// Every value is journaled.

#include <cstdint>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/flagvalues.h"
#include "host/api/damping/damping.h"
#include "host/api/model/eomobject.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/units/unitcodes.h"

namespace host {

// How a selection method places its frequencies; a method that was never set up has none.
enum class FrequencyMethodKind : std::int32_t {
    None = 0,
    Discrete = 1,
    Increment = 2,
    ModalIncrement = 4,
    ModalSpread = 5,
    ModalFraction = 6,
    LoadPeak = 7
};

// How a modal increment spaces its frequencies between two neighbouring natural frequencies:
// evenly, or evenly over their logarithms.
enum class FrequencySpacing : std::int32_t { Linear = 0, Logarithmic = 1 };

// The switches of a frequency-response step: how it solves, then which results it writes.
enum class FrequencyResponseOption : std::int32_t {
    ModalSolution = 0,
    Displacements = 1,
    Velocities = 2,
    Accelerations = 3,
    Stresses = 4,
    Strains = 5,
    ElementForces = 6,
    ReactionForces = 7
};
inline constexpr std::int32_t FrequencyResponseOptionCount = 8;

}  // namespace host

namespace Zyn::EOM {

class IEOMSolutionFrequenciesInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSolutionFrequencies",
                                                   {0x61e4c0a9b23f4d87, 0x9d50a7f31e6c2b48}};
    // `host::FrequencyMethodKind` as a number.
    virtual std::int32_t getKind() = 0;
    // Modal spread over the natural frequencies between the bounds: `count` frequencies about each,
    // spread over the fraction `spread` of it. The bounds must be finite values of one quantity,
    // the lower not above the upper, the spread finite and not negative, the count at least 1;
    // other values are refused and change nothing. Setting a method up again replaces its kind.
    virtual ZynResult_22_3 setModalSpread(const host::FloatValue& lower, const host::FloatValue& upper,
                                          double spread, std::int32_t count) = 0;
    // False, and the outputs untouched, unless the method is a modal spread.
    virtual bool getModalSpread(host::FloatValue& lower, host::FloatValue& upper, double& spread,
                                std::int32_t& count) = 0;
    // Modal increment between the bounds: `count` frequencies between neighbouring natural
    // frequencies, `belowFirst` below the first of them, spaced by the growth `factor`. The bounds
    // as for modal spread, the counts not negative and `count` at least 1, the factor finite and
    // above 0.
    virtual ZynResult_22_3 setModalIncrement(const host::FloatValue& lower, const host::FloatValue& upper,
                                             std::int32_t belowFirst, std::int32_t count, double factor) = 0;
    virtual bool getModalIncrement(host::FloatValue& lower, host::FloatValue& upper, std::int32_t& belowFirst,
                                   std::int32_t& count, double& factor) = 0;
    // How a modal increment spaces its frequencies. A method set up as a modal increment spaces
    // them linearly, and keeps its spacing when it is set up as one again: the settings panel's
    // record of the method has no field for it. Refused, changing nothing, unless the method is a
    // modal increment or for a value outside the two spacings.
    virtual ZynResult_22_3 setModalIncrementSpacing(host::FrequencySpacing spacing) = 0;
    // False, and the output untouched, unless the method is a modal increment.
    virtual bool getModalIncrementSpacing(host::FrequencySpacing& spacing) = 0;
    // The frequencies themselves, in the order given; each finite and not negative, all of one
    // quantity, at least one.
    virtual ZynResult_22_3 setDiscrete(const ZynSequence<host::FloatValue>& frequencies) = 0;
    virtual bool getDiscrete(ZynSequence<host::FloatValue>& frequencies) = 0;
    // `count` frequencies from `start` on, `step` apart: the start not negative, the step above 0,
    // both finite and of one quantity.
    virtual ZynResult_22_3 setIncrement(const host::FloatValue& start, const host::FloatValue& step,
                                        std::uint64_t count) = 0;
    virtual bool getIncrement(host::FloatValue& start, host::FloatValue& step, std::uint64_t& count) = 0;
    // Each natural frequency between the bounds times each of the fractions; the bounds as for
    // modal spread, the fractions finite and above 0, at least one.
    virtual ZynResult_22_3 setModalFraction(const host::FloatValue& lower, const host::FloatValue& upper,
                                            const ZynSequence<double>& fractions) = 0;
    virtual bool getModalFraction(host::FloatValue& lower, host::FloatValue& upper,
                                  ZynSequence<double>& fractions) = 0;
    // Load peak: frequencies at the peaks of the curves of chosen model load events, each with the
    // codes of the components it takes (the list at the same place), and values the method keeps
    // besides. The events must be live model load events, each chosen once, as many code lists as
    // events, the values finite; other choices are refused and change nothing.
    virtual ZynResult_22_3 setLoadPeak(const IEOMObjectSequence& loadEvents,
                                       const ZynSequence<ZynSequence<std::uint64_t>>& codes,
                                       const ZynSequence<host::FloatValue>& values) = 0;
    // The chosen events still in the model, each with its codes, and the values.
    virtual bool getLoadPeak(IEOMObjectSequence& loadEvents, ZynSequence<ZynSequence<std::uint64_t>>& codes,
                             ZynSequence<host::FloatValue>& values) = 0;
    // The name qualified by the settings that use the method ("<settings>/<method>"), or the name
    // alone while no settings use it.
    virtual icu::UnicodeString getText() = 0;
    ~IEOMSolutionFrequenciesInterface() override = default;
};

class IEOMFrequencyResponseSimulationSettingsInterface : public IEOMSimulationSettingsInterface {
  public:
    using ZynParent = IEOMSimulationSettingsInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMFrequencyResponseSimulationSettings",
                                                   {0xb7d2056e4a1c4f93, 0x8e3f61c0d95a27b4}};
    virtual void setNumModes(std::int32_t count) = 0;
    virtual std::int32_t getNumModes() = 0;
    virtual void setOption(host::FrequencyResponseOption option, bool on) = 0;
    virtual bool getOption(host::FrequencyResponseOption option) = 0;

    // The damping the response uses; an empty pointer uses none. A table or damping that has left
    // the model is used no more.
    virtual void setDampingTable(const ZynSmartPointer<IEOMDampingTableInterface>& table) = 0;
    virtual ZynSmartPointer<IEOMDampingTableInterface> getDampingTable() = 0;
    virtual void setGlobalStructuralDamping(
        const ZynSmartPointer<IEOMGlobalStructuralDampingInterface>& damping) = 0;
    virtual ZynSmartPointer<IEOMGlobalStructuralDampingInterface> getGlobalStructuralDamping() = 0;
    // The frequency at which structural damping is taken as viscous; a value of unit 0 leaves the
    // solver's own choice.
    virtual void setDampingReferenceFrequency(const host::FloatValue& frequency) = 0;
    virtual host::FloatValue getDampingReferenceFrequency() = 0;

    // Adds a live selection method after the others, switched on or off. An empty or removed
    // method, or one the settings have already, is refused and changes nothing.
    virtual ZynResult_22_3 addFrequencySelectionMethod(
        const ZynSmartPointer<IEOMSolutionFrequenciesInterface>& method, bool active) = 0;
    virtual bool hasFrequencySelectionMethods() = 0;
    // The live methods in the order they were added, and at the same place whether each is on.
    virtual void getFrequencySelectionMethods(IEOMObjectSequence& methods, ZynSequence<bool>& active) = 0;
    // The live method of the name among those of the settings, or empty.
    virtual ZynSmartPointer<IEOMSolutionFrequenciesInterface> findFrequencySelectionMethod(
        const icu::UnicodeString& name) = 0;
    // Takes a method out of the settings; one the settings do not have is refused.
    virtual ZynResult_22_3 removeFrequencySelectionMethod(
        const ZynSmartPointer<IEOMSolutionFrequenciesInterface>& method) = 0;
    // Switches one of the settings' methods on or off; one they do not have is refused.
    virtual ZynResult_22_3 setFrequencySelectionMethodActive(
        const ZynSmartPointer<IEOMSolutionFrequenciesInterface>& method, bool active) = 0;

    // Back to the defaults: the response over every frequency the methods give, every mode, no
    // damping.
    virtual void resetResponseRange() = 0;
    virtual void resetModeRange() = 0;
    virtual void resetDamping() = 0;
    ~IEOMFrequencyResponseSimulationSettingsInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// The face the settings of a linear-statics step are set up through.
class ILStaticSimSettingsEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ILStaticSimSettingsEntity", {0x4a9c17e3d0b64f25, 0xb81e5d2a67c03f94}};
    // Whether the solver reduces the parts before it solves; on for new settings.
    virtual Zyn::ZynResult_22_3 setPartReduction(bool reduce) = 0;
    virtual bool getPartReduction() = 0;
    // Whether the solver checks the mass of the model; on for new settings.
    virtual void setMassCheck(bool check) = 0;
    virtual bool getMassCheck() = 0;
    ~ILStaticSimSettingsEntityInterface() override = default;
};

// The face the settings of a frequency-response step are set up through: the range of the
// response and of the modes it is computed over, each bound set or not. A bound that is set must
// be finite and not negative (a mode number at least 1), and a set lower bound not above a set
// upper one; other values are refused and change nothing.
class IDynamicSimSettingsEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IDynamicSimSettingsEntity", {0x0e57b3c28f9a4d61, 0xa6c4e09d13b75f28}};
    // The response frequencies, Hz.
    virtual Zyn::ZynResult_22_3 setLowerFrequency(const host::FlagDoubleValue& frequency) = 0;
    virtual host::FlagDoubleValue getLowerFrequency() = 0;
    virtual Zyn::ZynResult_22_3 setUpperFrequency(const host::FlagDoubleValue& frequency) = 0;
    virtual host::FlagDoubleValue getUpperFrequency() = 0;
    // The modes: how many of the lowest, or those from the lowest to the highest mode number.
    virtual Zyn::ZynResult_22_3 setLowestModeCount(const host::FlagIntValue& count) = 0;
    virtual host::FlagIntValue getLowestModeCount() = 0;
    virtual Zyn::ZynResult_22_3 setLowestMode(const host::FlagIntValue& mode) = 0;
    virtual host::FlagIntValue getLowestMode() = 0;
    virtual Zyn::ZynResult_22_3 setHighestMode(const host::FlagIntValue& mode) = 0;
    virtual host::FlagIntValue getHighestMode() = 0;
    ~IDynamicSimSettingsEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
