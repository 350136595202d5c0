#pragma once
// The service behind the frequency-response settings panel of a sequential scenario: it reads the
// frequency methods of a scenario's settings, makes, changes, removes and switches them through the
// modeling plug-in's commands, computes the frequencies a modal method gives, answers the natural
// and response frequencies that runs left, and holds the settings a panel shows. The settings are
// named by the entity id of the scenario's settings container (its type key is
// `host::entitytype::SeqScenarioSimSettings`). The order of the operations is binding.

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/dynamicarray.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"

namespace drovek::vorla::plugin::modeling {

class ZynIFreqRespSimSettingBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIFreqRespSimSettingBizLogic",
        {0x0fbf35d3780c3f92, 0x8b9b5ca01ccb88d7}};

    // Every method of the settings, one list per kind; always success.
    virtual Zyn::ZynResult_22_3 getFrequencyMethods(
        std::uint32_t settingsId, Zyn::ZynSequence<DiscreteMethodData>& discrete,
        Zyn::ZynSequence<IncrementMethodData>& increment,
        Zyn::ZynSequence<ModalIncrementMethodData>& modalIncrement,
        Zyn::ZynSequence<ModalSpreadMethodData>& modalSpread,
        Zyn::ZynSequence<ModalFractionMethodData>& modalFraction,
        Zyn::ZynSequence<LoadPeakMethodData>& loadPeak) = 0;

    // A new method of the record's kind; on success the outputs hold its full name and name.
    virtual Zyn::ZynResult_22_3 createDiscreteMethod(std::uint32_t settingsId, const DiscreteMethodData& data,
                                                     icu::UnicodeString& fullName,
                                                     icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 createIncrementMethod(std::uint32_t settingsId,
                                                      const IncrementMethodData& data,
                                                      icu::UnicodeString& fullName,
                                                      icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 createModalIncrementMethod(std::uint32_t settingsId,
                                                           const ModalIncrementMethodData& data,
                                                           icu::UnicodeString& fullName,
                                                           icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 createModalSpreadMethod(std::uint32_t settingsId,
                                                        const ModalSpreadMethodData& data,
                                                        icu::UnicodeString& fullName,
                                                        icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 createModalFractionMethod(std::uint32_t settingsId,
                                                          const ModalFractionMethodData& data,
                                                          icu::UnicodeString& fullName,
                                                          icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 createLoadPeakMethod(std::uint32_t settingsId, const LoadPeakMethodData& data,
                                                     icu::UnicodeString& fullName,
                                                     icu::UnicodeString& name) = 0;

    // Changes the method the record names; on success the outputs hold its full name and name.
    virtual Zyn::ZynResult_22_3 editDiscreteMethod(std::uint32_t settingsId, const DiscreteMethodData& data,
                                                   icu::UnicodeString& fullName,
                                                   icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 editIncrementMethod(std::uint32_t settingsId, const IncrementMethodData& data,
                                                    icu::UnicodeString& fullName,
                                                    icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 editModalIncrementMethod(std::uint32_t settingsId,
                                                         const ModalIncrementMethodData& data,
                                                         icu::UnicodeString& fullName,
                                                         icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 editModalSpreadMethod(std::uint32_t settingsId,
                                                      const ModalSpreadMethodData& data,
                                                      icu::UnicodeString& fullName,
                                                      icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 editModalFractionMethod(std::uint32_t settingsId,
                                                        const ModalFractionMethodData& data,
                                                        icu::UnicodeString& fullName,
                                                        icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 editLoadPeakMethod(std::uint32_t settingsId, const LoadPeakMethodData& data,
                                                   icu::UnicodeString& fullName,
                                                   icu::UnicodeString& name) = 0;

    // The dynamic loads of the scenario a load-peak method can use, with their curves.
    virtual void getLoadPeakCandidates(std::uint32_t settingsId,
                                       Zyn::ZynSequence<LoadPeakEventData>& events) = 0;
    // The natural frequencies the scenario's modes step found, lowest first.
    virtual Zyn::ZynResult_22_3 getNaturalFrequencies(std::uint32_t settingsId,
                                                      Zyn::DynamicArray::ArrayPtr1<double>& frequencies) = 0;
    // The frequencies the scenario's frequency-response step answered at.
    virtual Zyn::ZynResult_22_3 getResponseFrequencies(std::uint32_t settingsId,
                                                       Zyn::ZynSequence<double>& frequencies) = 0;

    // The frequencies a modal method gives over the natural frequencies, ascending, each once.
    virtual Zyn::ZynResult_22_3 computeModalSpreadFrequencies(std::uint32_t settingsId,
                                                              const ModalSpreadMethodData& data,
                                                              Zyn::ZynSequence<double>& frequencies) = 0;
    virtual Zyn::ZynResult_22_3 computeModalIncrementFrequencies(std::uint32_t settingsId,
                                                                 const ModalIncrementMethodData& data,
                                                                 Zyn::ZynSequence<double>& frequencies) = 0;
    virtual Zyn::ZynResult_22_3 computeModalFractionFrequencies(std::uint32_t settingsId,
                                                                const ModalFractionMethodData& data,
                                                                Zyn::ZynSequence<double>& frequencies) = 0;

    virtual Zyn::ZynResult_22_3 deleteFrequencyMethod(std::uint32_t settingsId,
                                                      const icu::UnicodeString& name) = 0;
    virtual Zyn::ZynResult_22_3 setFrequencyMethodActive(std::uint32_t settingsId,
                                                         const icu::UnicodeString& name, bool active) = 0;

    // Holds the three settings parts of the scenario (linear statics, modes, frequency response)
    // for the value operations below.
    virtual void selectSimSettings(std::uint32_t settingsId) = 0;
    virtual std::uint32_t getSettingsCount() = 0;

    // The values of the held settings parts. A getter of a part that is not held answers the
    // part's default; a setter of one changes nothing. The text a setter takes names who writes and
    // is not read.
    virtual bool getStaticPartReduction() = 0;
    virtual void setStaticPartReduction(bool reduce) = 0;
    virtual bool getStaticMassCheck() = 0;
    virtual void setStaticMassCheck(bool check) = 0;
    virtual bool getModesPartReduction() = 0;
    virtual void setModesPartReduction(bool reduce) = 0;
    virtual void setModesLowerFrequency(std::string sender, const SettedFloatValueWraper& frequency) = 0;
    virtual SettedFloatValueWraper getModesLowerFrequency() = 0;
    virtual void setModesUpperFrequency(std::string sender, const SettedFloatValueWraper& frequency) = 0;
    virtual SettedFloatValueWraper getModesUpperFrequency() = 0;
    virtual bool getStopCalculation() = 0;
    virtual void setStopCalculation(bool stop) = 0;
    virtual std::int32_t getMaxModeNumber() = 0;
    virtual void setMaxModeNumber(std::int32_t count) = 0;
    virtual void setResponseLowerFrequency(std::string sender, const SettedFloatValueWraper& frequency) = 0;
    virtual SettedFloatValueWraper getResponseLowerFrequency() = 0;
    virtual void setResponseUpperFrequency(std::string sender, const SettedFloatValueWraper& frequency) = 0;
    virtual SettedFloatValueWraper getResponseUpperFrequency() = 0;
    virtual void setLowestModeCount(std::string sender, const host::FlagIntValue& count) = 0;
    virtual host::FlagIntValue getLowestModeCount() = 0;
    virtual void setLowestMode(std::string sender, const host::FlagIntValue& mode) = 0;
    virtual host::FlagIntValue getLowestMode() = 0;
    virtual void setHighestMode(std::string sender, const host::FlagIntValue& mode) = 0;
    virtual host::FlagIntValue getHighestMode() = 0;
    virtual void setModalInclusion(std::string sender, std::uint8_t code) = 0;
    virtual std::uint8_t getModalInclusion() = 0;
    virtual void setMassFractionCriterion(std::string sender, std::uint8_t code) = 0;
    virtual std::uint8_t getMassFractionCriterion() = 0;
    virtual void setUseAllTranslations(std::string sender, bool use) = 0;
    virtual bool getUseAllTranslations() = 0;
    virtual void setMassFractionTX(std::string sender, const host::FlagDoubleValue& fraction) = 0;
    virtual host::FlagDoubleValue getMassFractionTX() = 0;
    virtual void setMassFractionTY(std::string sender, const host::FlagDoubleValue& fraction) = 0;
    virtual host::FlagDoubleValue getMassFractionTY() = 0;
    virtual void setMassFractionTZ(std::string sender, const host::FlagDoubleValue& fraction) = 0;
    virtual host::FlagDoubleValue getMassFractionTZ() = 0;
    virtual void setUseMassFractionTX(std::string sender, bool use) = 0;
    virtual bool getUseMassFractionTX() = 0;
    virtual void setUseMassFractionTY(std::string sender, bool use) = 0;
    virtual bool getUseMassFractionTY() = 0;
    virtual void setUseMassFractionTZ(std::string sender, bool use) = 0;
    virtual bool getUseMassFractionTZ() = 0;
    virtual void setUseAllRotations(std::string sender, bool use) = 0;
    virtual bool getUseAllRotations() = 0;
    virtual void setMassFractionRX(std::string sender, const host::FlagDoubleValue& fraction) = 0;
    virtual host::FlagDoubleValue getMassFractionRX() = 0;
    virtual void setMassFractionRY(std::string sender, const host::FlagDoubleValue& fraction) = 0;
    virtual host::FlagDoubleValue getMassFractionRY() = 0;
    virtual void setMassFractionRZ(std::string sender, const host::FlagDoubleValue& fraction) = 0;
    virtual host::FlagDoubleValue getMassFractionRZ() = 0;
    virtual void setUseMassFractionRX(std::string sender, bool use) = 0;
    virtual bool getUseMassFractionRX() = 0;
    virtual void setUseMassFractionRY(std::string sender, bool use) = 0;
    virtual bool getUseMassFractionRY() = 0;
    virtual void setUseMassFractionRZ(std::string sender, bool use) = 0;
    virtual bool getUseMassFractionRZ() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
