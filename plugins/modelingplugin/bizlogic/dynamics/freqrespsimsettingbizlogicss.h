/*
 * Gives the panel two groups of calls: those that name their settings by id, and properties that
 * carry no id and so depend on selectSimSettings having been called first. Apart from selection, a
 * call with an id finds its settings entity afresh through findDynamicSimSettings. Creates and
 * edits check the record and pass it through sendMethod, which hands back the names by which a
 * method can later be deleted or switched. Reads go the other way: readMethod turns a stored
 * method into a record of its kind, and the compute calls place a modal method's frequencies over
 * the natural ones.
 */
#pragma once
// The service behind the frequency-response settings panel of a sequential scenario. It owns no
// model data: the frequency methods are made, changed and removed by the modeling plug-in's
// commands, which it runs by name, and everything is read back from the model. Between calls it
// keeps only the panel's property-change handlers and the three settings parts the last selection
// held. The registry files one instance under "EditFreqRespSimSetting".

#include <cstdint>
#include <map>

#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/scenarios/scenario.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/freqrespsimsettingbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

// The generated base declares the calls the panel makes, and PropertyChangeHolderOf is wrapped
// around it, so the handler bookkeeping comes in by inheritance and the overrides below deal with
// the settings alone.
class FreqRespSimSettingBizLogicSS final
    : public PropertyChangeHolderOf<generated::FreqRespSimSettingBizLogicSSBase>,
      public IBizlogic {
  public:
    using Result = Zyn::ZynResult_22_3;
    using Text = icu::UnicodeString;
    using DynamicSettings = Zyn::ZynSmartPointer<IDynamicSimSettingsEntityInterface>;

    explicit FreqRespSimSettingBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);

    // Replaces the content of all six lists and does not append to them. Settings that cannot be
    // found, or that hold no methods, give six empty lists and a successful result, so success
    // does not prove that the id exists. Within a list the methods keep the model's order; the
    // order between different kinds is lost.
    Result getFrequencyMethods(std::uint32_t settingsId, Zyn::ZynSequence<DiscreteMethodData>& discrete,
                               Zyn::ZynSequence<IncrementMethodData>& increment,
                               Zyn::ZynSequence<ModalIncrementMethodData>& modalIncrement,
                               Zyn::ZynSequence<ModalSpreadMethodData>& modalSpread,
                               Zyn::ZynSequence<ModalFractionMethodData>& modalFraction,
                               Zyn::ZynSequence<LoadPeakMethodData>& loadPeak) override;

    // The creates share one contract. A record that fails its check is answered with failure and
    // leaves both names as the caller passed them. Once the check has passed the names are
    // emptied, so a failure after that point, from a missing settings entity or from the command,
    // leaves them empty. They are filled when the command succeeds.
    Result createDiscreteMethod(std::uint32_t settingsId, const DiscreteMethodData& data, Text& fullName,
                                Text& name) override;
    Result createIncrementMethod(std::uint32_t settingsId, const IncrementMethodData& data, Text& fullName,
                                 Text& name) override;
    Result createModalIncrementMethod(std::uint32_t settingsId, const ModalIncrementMethodData& data,
                                      Text& fullName, Text& name) override;
    Result createModalSpreadMethod(std::uint32_t settingsId, const ModalSpreadMethodData& data,
                                   Text& fullName, Text& name) override;
    Result createModalFractionMethod(std::uint32_t settingsId, const ModalFractionMethodData& data,
                                     Text& fullName, Text& name) override;
    Result createLoadPeakMethod(std::uint32_t settingsId, const LoadPeakMethodData& data, Text& fullName,
                                Text& name) override;
    // The edits differ from the creates in one point: they do not empty the names first. After any
    // failure the caller still holds the names it passed in, and after success those the command
    // answered.
    Result editDiscreteMethod(std::uint32_t settingsId, const DiscreteMethodData& data, Text& fullName,
                              Text& name) override;
    Result editIncrementMethod(std::uint32_t settingsId, const IncrementMethodData& data, Text& fullName,
                               Text& name) override;
    Result editModalIncrementMethod(std::uint32_t settingsId, const ModalIncrementMethodData& data,
                                    Text& fullName, Text& name) override;
    Result editModalSpreadMethod(std::uint32_t settingsId, const ModalSpreadMethodData& data, Text& fullName,
                                 Text& name) override;
    Result editModalFractionMethod(std::uint32_t settingsId, const ModalFractionMethodData& data,
                                   Text& fullName, Text& name) override;
    Result editLoadPeakMethod(std::uint32_t settingsId, const LoadPeakMethodData& data, Text& fullName,
                              Text& name) override;

    // Returns no result, so an empty list is all the caller sees when there is nothing to offer.
    void getLoadPeakCandidates(std::uint32_t settingsId,
                               Zyn::ZynSequence<LoadPeakEventData>& events) override;
    // Needs a modes step in the scenario that has results. The old array is released before the
    // lookup, so after a failure the caller does not keep frequencies of an earlier call.
    Result getNaturalFrequencies(std::uint32_t settingsId,
                                 Zyn::DynamicArray::ArrayPtr1<double>& frequencies) override;
    // Answers the frequencies found in the results of the frequency-response step, not the ones
    // its methods ask for; before that step has results this fails with an empty list.
    Result getResponseFrequencies(std::uint32_t settingsId, Zyn::ZynSequence<double>& frequencies) override;
    // The three compute calls work on the record passed in, which need not be stored in the model,
    // so values still being typed can be tried. They do not run the checks that creating and
    // editing run. All three need the natural frequencies and fail with an empty list without
    // them.
    Result computeModalSpreadFrequencies(std::uint32_t settingsId, const ModalSpreadMethodData& data,
                                         Zyn::ZynSequence<double>& frequencies) override;
    Result computeModalIncrementFrequencies(std::uint32_t settingsId, const ModalIncrementMethodData& data,
                                            Zyn::ZynSequence<double>& frequencies) override;
    Result computeModalFractionFrequencies(std::uint32_t settingsId, const ModalFractionMethodData& data,
                                           Zyn::ZynSequence<double>& frequencies) override;
    // The method is named by text and not by position, so the call does not depend on the order in
    // which getFrequencyMethods listed the methods.
    Result deleteFrequencyMethod(std::uint32_t settingsId, const Text& name) override;
    // Takes the state wanted and does not toggle, so sending the same value twice asks for the
    // same state.
    Result setFrequencyMethodActive(std::uint32_t settingsId, const Text& name, bool active) override;
    // Supplies the id that the properties below lack. A panel that changes scenario has to call
    // this before it reads or writes them, whereas the calls above can be made for any id at any
    // time.
    void selectSimSettings(std::uint32_t settingsId) override;
    std::uint32_t getSettingsCount() override { return settingsCount_; }

    bool getStaticPartReduction() override;
    void setStaticPartReduction(bool reduce) override;
    bool getStaticMassCheck() override;
    void setStaticMassCheck(bool check) override;
    bool getModesPartReduction() override;
    void setModesPartReduction(bool reduce) override;
    void setModesLowerFrequency(std::string sender, const SettedFloatValueWraper& frequency) override;
    SettedFloatValueWraper getModesLowerFrequency() override;
    void setModesUpperFrequency(std::string sender, const SettedFloatValueWraper& frequency) override;
    SettedFloatValueWraper getModesUpperFrequency() override;
    bool getStopCalculation() override;
    void setStopCalculation(bool stop) override;
    std::int32_t getMaxModeNumber() override;
    void setMaxModeNumber(std::int32_t count) override;
    void setResponseLowerFrequency(std::string sender, const SettedFloatValueWraper& frequency) override;
    SettedFloatValueWraper getResponseLowerFrequency() override;
    void setResponseUpperFrequency(std::string sender, const SettedFloatValueWraper& frequency) override;
    SettedFloatValueWraper getResponseUpperFrequency() override;
    void setLowestModeCount(std::string sender, const host::FlagIntValue& count) override;
    host::FlagIntValue getLowestModeCount() override;
    void setLowestMode(std::string sender, const host::FlagIntValue& mode) override;
    host::FlagIntValue getLowestMode() override;
    void setHighestMode(std::string sender, const host::FlagIntValue& mode) override;
    host::FlagIntValue getHighestMode() override;
    void setModalInclusion(std::string sender, std::uint8_t code) override;
    std::uint8_t getModalInclusion() override;
    void setMassFractionCriterion(std::string sender, std::uint8_t code) override;
    std::uint8_t getMassFractionCriterion() override;
    void setUseAllTranslations(std::string sender, bool use) override;
    bool getUseAllTranslations() override;
    void setMassFractionTX(std::string sender, const host::FlagDoubleValue& fraction) override;
    host::FlagDoubleValue getMassFractionTX() override;
    void setMassFractionTY(std::string sender, const host::FlagDoubleValue& fraction) override;
    host::FlagDoubleValue getMassFractionTY() override;
    void setMassFractionTZ(std::string sender, const host::FlagDoubleValue& fraction) override;
    host::FlagDoubleValue getMassFractionTZ() override;
    void setUseMassFractionTX(std::string sender, bool use) override;
    bool getUseMassFractionTX() override;
    void setUseMassFractionTY(std::string sender, bool use) override;
    bool getUseMassFractionTY() override;
    void setUseMassFractionTZ(std::string sender, bool use) override;
    bool getUseMassFractionTZ() override;
    void setUseAllRotations(std::string sender, bool use) override;
    bool getUseAllRotations() override;
    void setMassFractionRX(std::string sender, const host::FlagDoubleValue& fraction) override;
    host::FlagDoubleValue getMassFractionRX() override;
    void setMassFractionRY(std::string sender, const host::FlagDoubleValue& fraction) override;
    host::FlagDoubleValue getMassFractionRY() override;
    void setMassFractionRZ(std::string sender, const host::FlagDoubleValue& fraction) override;
    host::FlagDoubleValue getMassFractionRZ() override;
    void setUseMassFractionRX(std::string sender, bool use) override;
    bool getUseMassFractionRX() override;
    void setUseMassFractionRY(std::string sender, bool use) override;
    bool getUseMassFractionRY() override;
    void setUseMassFractionRZ(std::string sender, bool use) override;
    bool getUseMassFractionRZ() override;

    // The frequency-response settings entity of the scenario whose settings container has the id,
    // or empty; asking changes nothing.
    static DynamicSettings findDynamicSimSettings(std::uint32_t settingsId);

  private:
    // These three belong to the selection. The frequency-method calls and the queries neither read
    // nor change them: they ask findDynamicSimSettings for the id they were given, so working on
    // another scenario's settings leaves the selection as it is.
    Zyn::ZynSmartPointer<ILStaticSimSettingsEntityInterface> linearStaticSettings_;
    Zyn::ZynSmartPointer<ISimSettingsEntityInterface> simSettings_;
    DynamicSettings dynamicSimSettings_;
    // Starts at zero, so getSettingsCount has a defined answer before anything has been counted.
    std::uint32_t settingsCount_ = 0;

    // Sends a method record to the command of its kind for the settings of the id and answers what
    // the command answered, with the method's names when it succeeded.
    template <class Record>
    Result sendMethod(const char* command, std::uint32_t settingsId, const Record& data, Text& fullName,
                      Text& name);
    // Reads one method of the settings into the list of its kind.
    void readMethod(std::uint32_t settingsId,
                    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method,
                    bool active, Zyn::ZynSequence<DiscreteMethodData>& discrete,
                    Zyn::ZynSequence<IncrementMethodData>& increment,
                    Zyn::ZynSequence<ModalIncrementMethodData>& modalIncrement,
                    Zyn::ZynSequence<ModalSpreadMethodData>& modalSpread,
                    Zyn::ZynSequence<ModalFractionMethodData>& modalFraction);
};

}  // namespace drovek::vorla::plugin::modeling
