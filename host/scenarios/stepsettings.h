#pragma once
// The settings of linear-statics and frequency-response steps, and the frequency selection
// methods the latter use, as the store holds them. Beside the settings every step has, each keeps
// its own values in a journaled cell of its own; the frequency-response settings name the damping
// and the methods they use among the objects they refer to, so that the store answers who uses a
// damping table or a method.

#include <cstdint>
#include <set>
#include <vector>

#include "host/api/scenarios/frequencyresponse.h"
#include "host/scenarios/scenarioobjects.h"

namespace host {

struct LinearStaticsSettingsState {
    bool partReduction = true;
    bool massCheck = true;
    bool operator==(const LinearStaticsSettingsState& other) const { return sameState(*this, other); }
};

class LinearStaticsSettingsObject final
    : public SettingsObject<Zyn::EOM::IEOMSimulationSettingsInterface,
                            drovek::vorla::plugin::modeling::ILStaticSimSettingsEntityInterface> {
  public:
    using SettingsObject::SettingsObject;
    Zyn::ZynResult_22_3 setPartReduction(bool reduce) override;
    bool getPartReduction() override { return staticState_.state().partReduction; }
    void setMassCheck(bool check) override;
    bool getMassCheck() override { return staticState_.state().massCheck; }

  private:
    Journaled<LinearStaticsSettingsState> staticState_{this};
};

// A selection method of the settings and whether it is on.
struct SelectionMethodEntry {
    ObjectId method = NoObject;
    bool active = false;
};

struct FrequencyResponseState {
    std::set<std::int32_t> options;
    ObjectId dampingTable = NoObject;
    ObjectId globalDamping = NoObject;
    FloatValue dampingReferenceFrequency;
    std::vector<SelectionMethodEntry> methods;
    FlagDoubleValue lowerFrequency;
    FlagDoubleValue upperFrequency;
    FlagIntValue lowestModeCount;
    FlagIntValue lowestMode;
    FlagIntValue highestMode;
    // Which modes the response takes in, and the criteria of their effective mass fractions: per
    // direction a fraction and whether it is used, and whether all translations or all rotations are.
    std::uint8_t modalInclusion = 0;
    std::uint8_t massFractionCriterion = 0;
    bool useAllTranslations = true;
    bool useAllRotations = true;
    FlagDoubleValue massFractionTX;
    FlagDoubleValue massFractionTY;
    FlagDoubleValue massFractionTZ;
    FlagDoubleValue massFractionRX;
    FlagDoubleValue massFractionRY;
    FlagDoubleValue massFractionRZ;
    bool useMassFractionTX = false;
    bool useMassFractionTY = false;
    bool useMassFractionTZ = false;
    bool useMassFractionRX = false;
    bool useMassFractionRY = false;
    bool useMassFractionRZ = false;
    bool operator==(const FrequencyResponseState& other) const { return sameState(*this, other); }
};

class FrequencyResponseSettingsObject final
    : public SettingsObject<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface,
                            drovek::vorla::plugin::modeling::IDynamicSimSettingsEntityInterface> {
  public:
    using SettingsObject::SettingsObject;
    using DampingTablePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface>;
    using GlobalDampingPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlobalStructuralDampingInterface>;

    void setNumModes(std::int32_t count) override {
        change([&](SettingsState& s) { s.numModes = count; });
    }
    std::int32_t getNumModes() override { return settingsState().numModes; }
    void setOption(FrequencyResponseOption option, bool on) override;
    bool getOption(FrequencyResponseOption option) override;

    void setDampingTable(const DampingTablePointer& table) override;
    DampingTablePointer getDampingTable() override;
    void setGlobalStructuralDamping(const GlobalDampingPointer& damping) override;
    GlobalDampingPointer getGlobalStructuralDamping() override;
    void setDampingReferenceFrequency(const FloatValue& frequency) override;
    FloatValue getDampingReferenceFrequency() override { return response_.state().dampingReferenceFrequency; }

    Zyn::ZynResult_22_3 addFrequencySelectionMethod(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method, bool active) override;
    bool hasFrequencySelectionMethods() override;
    void getFrequencySelectionMethods(Zyn::EOM::IEOMObjectSequence& methods,
                                      Zyn::ZynSequence<bool>& active) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface> findFrequencySelectionMethod(
        const icu::UnicodeString& name) override;
    Zyn::ZynResult_22_3 removeFrequencySelectionMethod(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method) override;
    Zyn::ZynResult_22_3 setFrequencySelectionMethodActive(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method, bool active) override;

    void resetResponseRange() override;
    void resetModeRange() override;
    void resetDamping() override;

    Zyn::ZynResult_22_3 setLowerFrequency(const FlagDoubleValue& frequency) override;
    FlagDoubleValue getLowerFrequency() override { return response_.state().lowerFrequency; }
    Zyn::ZynResult_22_3 setUpperFrequency(const FlagDoubleValue& frequency) override;
    FlagDoubleValue getUpperFrequency() override { return response_.state().upperFrequency; }
    Zyn::ZynResult_22_3 setLowestModeCount(const FlagIntValue& count) override;
    FlagIntValue getLowestModeCount() override { return response_.state().lowestModeCount; }
    Zyn::ZynResult_22_3 setLowestMode(const FlagIntValue& mode) override;
    FlagIntValue getLowestMode() override { return response_.state().lowestMode; }
    Zyn::ZynResult_22_3 setHighestMode(const FlagIntValue& mode) override;
    FlagIntValue getHighestMode() override { return response_.state().highestMode; }

    // The settings' values as a whole; a write answers whether it changed them. A range that
    // cannot hold is refused.
    const FrequencyResponseState& responseState() const { return response_.state(); }
    bool setResponseState(const FrequencyResponseState& next);

  private:
    Journaled<FrequencyResponseState> response_{this};

    // Writes the state when it changed, and the objects it refers to with it.
    void changeResponse(const FrequencyResponseState& next);
    // Writes one bound of the response or mode range; refused when the range would not hold.
    template <class Value>
    Zyn::ZynResult_22_3 setRangeBound(Value FrequencyResponseState::*bound, const Value& value);
    // The live object of the id, or null.
    ModelObject* liveObject(ObjectId id) const;
    // Where the settings list the method, or the end of the list.
    std::vector<SelectionMethodEntry>::const_iterator entryOf(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method) const;
};

struct SolutionFrequenciesState {
    std::int32_t kind = static_cast<std::int32_t>(FrequencyMethodKind::None);
    FloatValue lower;
    FloatValue upper;
    double spread = 0.0;
    std::int32_t count = 0;
    std::int32_t belowFirst = 0;
    double factor = 0.0;
    FrequencySpacing spacing = FrequencySpacing::Linear;
    // The frequencies of a discrete method, and the fractions of a modal fraction.
    std::vector<FloatValue> frequencies;
    std::vector<double> fractions;
    std::uint64_t incrementCount = 0;
    // The load events of a load-peak method, the codes each one's components are chosen by, and
    // the method's values.
    ObjectIds loadEvents;
    std::vector<std::vector<std::uint64_t>> componentCodes;
    std::vector<FloatValue> peakValues;
    bool operator==(const SolutionFrequenciesState& other) const { return sameState(*this, other); }
};

class SolutionFrequenciesObject final : public EOMObjectImpl<Zyn::EOM::IEOMSolutionFrequenciesInterface> {
  public:
    explicit SolutionFrequenciesObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    std::int32_t getKind() override { return state_.state().kind; }
    Zyn::ZynResult_22_3 setModalSpread(const FloatValue& lower, const FloatValue& upper, double spread,
                                       std::int32_t count) override;
    bool getModalSpread(FloatValue& lower, FloatValue& upper, double& spread, std::int32_t& count) override;
    Zyn::ZynResult_22_3 setModalIncrement(const FloatValue& lower, const FloatValue& upper,
                                          std::int32_t belowFirst, std::int32_t count,
                                          double factor) override;
    bool getModalIncrement(FloatValue& lower, FloatValue& upper, std::int32_t& belowFirst,
                           std::int32_t& count, double& factor) override;
    Zyn::ZynResult_22_3 setModalIncrementSpacing(FrequencySpacing spacing) override;
    bool getModalIncrementSpacing(FrequencySpacing& spacing) override;
    Zyn::ZynResult_22_3 setDiscrete(const Zyn::ZynSequence<FloatValue>& frequencies) override;
    bool getDiscrete(Zyn::ZynSequence<FloatValue>& frequencies) override;
    Zyn::ZynResult_22_3 setIncrement(const FloatValue& start, const FloatValue& step,
                                     std::uint64_t count) override;
    bool getIncrement(FloatValue& start, FloatValue& step, std::uint64_t& count) override;
    Zyn::ZynResult_22_3 setModalFraction(const FloatValue& lower, const FloatValue& upper,
                                         const Zyn::ZynSequence<double>& fractions) override;
    bool getModalFraction(FloatValue& lower, FloatValue& upper, Zyn::ZynSequence<double>& fractions) override;
    Zyn::ZynResult_22_3 setLoadPeak(const Zyn::EOM::IEOMObjectSequence& loadEvents,
                                    const Zyn::ZynSequence<Zyn::ZynSequence<std::uint64_t>>& codes,
                                    const Zyn::ZynSequence<FloatValue>& values) override;
    bool getLoadPeak(Zyn::EOM::IEOMObjectSequence& loadEvents,
                     Zyn::ZynSequence<Zyn::ZynSequence<std::uint64_t>>& codes,
                     Zyn::ZynSequence<FloatValue>& values) override;
    icu::UnicodeString getText() override;

  private:
    Journaled<SolutionFrequenciesState> state_{this};

    void change(const SolutionFrequenciesState& next);
};

}  // namespace host
