// The values of the settings parts the last selection held, as the frequency-response panel shows
// them: each read from its part's entity by key, each written there through the entity editor as
// one property. Frequencies always come back in the frequency quantity. A number that is not finite,
// or a negative number of modes, is refused with an error and writes nothing.

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/scenarios.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/dynamics/freqrespsimsettingbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace key = host::settingskey;
using Wraper = SettedFloatValueWraper;

// The part-reduction and mass-check switches travel as codes: 0 is on. The mode-inclusion and
// mass-fraction criterion codes travel as unsigned numbers.
constexpr std::int32_t SwitchOn = 0;
// Part reduction writes 1 for off and the mass check writes 2. The getters only compare with 0, so
// swapping the two constants would still read back as off here while a different code was stored.
constexpr std::int32_t PartReductionOff = 1;
constexpr std::int32_t MassCheckOff = 2;
// Also fixes the type that getMaxModeNumber reads, since readOf takes its value type from the
// fallback.
constexpr std::int32_t DefaultModeNumber = 10;

// The part's value of the key, or `fallback` when the part is not held or has no such value.
template <class Value, class Part>
Value readOf(const Zyn::ZynSmartPointer<Part>& part, const char* name, const Value& fallback) {
    // The type of the fallback decides the type the property is extracted as: SwitchOn reads a
    // std::int32_t, 0U an unsigned int, true a bool. A getter's fallback therefore has to have the
    // same type as the value its setter writes, not merely an equal number.
    Zyn::ZynAny_22_3 any;
    Value value = fallback;
    if (part && softCast<appfw::IEntityInterface>(part)->getProperty(name, any).isOk()) {
        (void)(any >>= value);
    }
    return value;
}

// Hands the whole bunch to the editor in one call, so properties that belong together are passed
// together. Without a part nothing is written, and the setters report nothing back to their
// caller.
template <class Part>
void writeTo(const Zyn::ZynSmartPointer<Part>& part, const DataBunch& values) {
    if (part) {
        (void)host::EditEntityHelper(softCast<appfw::IEntityInterface>(part)).setProperties(values);
    }
}

// Value is deduced from the argument, so the type a setter passes is the type put into the bunch.
// Setters that need another type cast before they call.
template <class Value, class Part>
void writeOne(const Zyn::ZynSmartPointer<Part>& part, const char* name, const Value& value) {
    DataBunch values;
    values.setValue(name, value);
    writeTo(part, values);
}

// A modal effective-mass fraction, refused when it is set and not finite.
template <class Part>
void writeFraction(const Zyn::ZynSmartPointer<Part>& part, const char* name,
                   const host::FlagDoubleValue& value) {
    if (realcheck::isTaken(name, value.set, value.value)) {
        // Flag and number go out as one property. Clearing the flag therefore still writes the
        // number that came with it.
        writeOne(part, name, value);
    }
}

// A frequency value as the units service makes one for 0 Hz, then with the flag and number given.
Wraper frequency(bool set, double value) {
    // Starting out with the frequency unit code keeps the result a frequency even when no units
    // service is available and the block below is skipped.
    Wraper made(false, 0.0, host::UnitCode::Frequency);
    if (const auto units = softCast<host::ZynIUnitsInterface>(host::ServiceHelper::getUtilUnitsService())) {
        (void)units->getFloatValue(0.0, host::UnitCode::Frequency, host::UnitCode::Frequency,
                                   host::PanelPrecision, false, made.value);
    }
    // The flag and number are filled in after the service call, because that call is given
    // made.value to fill for 0 Hz; set earlier, the number could be overwritten. For
    // frequency(true, 25.0) the service prepares a value for 0, then 25.0 replaces the number,
    // with no conversion.
    made.isSet = set;
    made.value.value = value;
    return made;
}

// Rebuilds a wrapper read from an entity, keeping only its flag and number. Whatever quantity the
// stored or default wrapper carried is dropped in favour of the one frequency() makes.
Wraper frequencyOf(const Wraper& answered) {
    return frequency(answered.isSet, answered.value.value);
}

}  // namespace

bool FreqRespSimSettingBizLogicSS::getStaticPartReduction() {
    // Only code 0 reads as on. A stored 1 gives false, and so would any other nonzero code; a
    // missing part or property falls back to SwitchOn and gives true.
    return readOf(linearStaticSettings_, key::PartReduction, SwitchOn) == SwitchOn;
}
void FreqRespSimSettingBizLogicSS::setStaticPartReduction(bool reduce) {
    writeOne(linearStaticSettings_, key::PartReduction, reduce ? SwitchOn : PartReductionOff);
}
bool FreqRespSimSettingBizLogicSS::getStaticMassCheck() {
    return readOf(linearStaticSettings_, key::MassCheck, SwitchOn) == SwitchOn;
}
void FreqRespSimSettingBizLogicSS::setStaticMassCheck(bool check) {
    // Turning the check off stores 2, not 1 as part reduction does; getStaticMassCheck then
    // compares 2 with 0 and returns false.
    writeOne(linearStaticSettings_, key::MassCheck, check ? SwitchOn : MassCheckOff);
}
bool FreqRespSimSettingBizLogicSS::getModesPartReduction() {
    // Uses the same key as the static switch, so only the member it is read from tells the two
    // apart. Copying one of these pairs with the wrong member would compile and act on the other
    // part's setting.
    return readOf(simSettings_, key::PartReduction, SwitchOn) == SwitchOn;
}
void FreqRespSimSettingBizLogicSS::setModesPartReduction(bool reduce) {
    writeOne(simSettings_, key::PartReduction, reduce ? SwitchOn : PartReductionOff);
}

// The parameter hides the helper function frequency() inside this body, so the helper cannot be
// called here by its plain name.
void FreqRespSimSettingBizLogicSS::setModesLowerFrequency(std::string /*sender*/, const Wraper& frequency) {
    // The check comes before the bunch is built, so a refused number leaves the use-default flag
    // unwritten as well.
    if (!realcheck::isTaken(key::Lower, frequency)) {
        return;
    }
    DataBunch values;
    // The entity stores the opposite of the wrapper's flag. A set limit of 5.0 writes
    // LowerUseDefault as false and Lower as 5.0; an unset one writes true and still stores its
    // number. Both go in one bunch, so the flag and number are not sent as separate edits.
    values.setValue(key::LowerUseDefault, !frequency.isSet);
    values.setValue(key::Lower, frequency.value);
    writeTo(simSettings_, values);
}
SettedFloatValueWraper FreqRespSimSettingBizLogicSS::getModesLowerFrequency() {
    // Undoes the inversion made by the setter. When the flag is missing, use-default is taken as
    // true, so the limit comes back as not set. Only the number is taken from the stored value;
    // its quantity is made anew.
    return frequency(!readOf(simSettings_, key::LowerUseDefault, true),
                     readOf(simSettings_, key::Lower, SettedFloatValue()).value);
}
void FreqRespSimSettingBizLogicSS::setModesUpperFrequency(std::string /*sender*/, const Wraper& frequency) {
    if (!realcheck::isTaken(key::Upper, frequency)) {
        return;
    }
    DataBunch values;
    // Inverted as for the lower limit: an unset upper limit stores true here. Nothing in this
    // method compares the two limits, so an upper one below the lower is written as given.
    values.setValue(key::UpperUseDefault, !frequency.isSet);
    values.setValue(key::Upper, frequency.value);
    writeTo(simSettings_, values);
}
SettedFloatValueWraper FreqRespSimSettingBizLogicSS::getModesUpperFrequency() {
    return frequency(!readOf(simSettings_, key::UpperUseDefault, true),
                     readOf(simSettings_, key::Upper, SettedFloatValue()).value);
}
bool FreqRespSimSettingBizLogicSS::getStopCalculation() {
    // With no part or no stored value the calculation reads as set to stop.
    return readOf(simSettings_, key::StopCalculation, true);
}
void FreqRespSimSettingBizLogicSS::setStopCalculation(bool stop) {
    writeOne(simSettings_, key::StopCalculation, stop);
}
std::int32_t FreqRespSimSettingBizLogicSS::getMaxModeNumber() {
    // Without a stored count the panel gets 10. That number is only returned, not written to the
    // part.
    return readOf(simSettings_, key::MaxModeNumber, DefaultModeNumber);
}
void FreqRespSimSettingBizLogicSS::setMaxModeNumber(std::int32_t count) {
    if (realcheck::isModeCount(count)) {
        writeOne(simSettings_, key::MaxModeNumber, count);
    }
}
void FreqRespSimSettingBizLogicSS::setResponseLowerFrequency(std::string /*sender*/, const Wraper& value) {
    if (realcheck::isTaken(key::ResponseLower, value)) {
        // Unlike the modes limits, a response limit has no separate use-default key: the wrapper,
        // with its flag, is stored whole under one key, so no inversion is needed in either
        // direction.
        writeOne(dynamicSimSettings_, key::ResponseLower, value);
    }
}
SettedFloatValueWraper FreqRespSimSettingBizLogicSS::getResponseLowerFrequency() {
    // A missing limit starts as a default wrapper, and frequencyOf still turns it into a
    // frequency.
    return frequencyOf(readOf(dynamicSimSettings_, key::ResponseLower, Wraper()));
}
void FreqRespSimSettingBizLogicSS::setResponseUpperFrequency(std::string /*sender*/, const Wraper& value) {
    if (realcheck::isTaken(key::ResponseUpper, value)) {
        writeOne(dynamicSimSettings_, key::ResponseUpper, value);
    }
}
SettedFloatValueWraper FreqRespSimSettingBizLogicSS::getResponseUpperFrequency() {
    return frequencyOf(readOf(dynamicSimSettings_, key::ResponseUpper, Wraper()));
}
void FreqRespSimSettingBizLogicSS::setLowestModeCount(std::string /*sender*/,
                                                      const host::FlagIntValue& value) {
    // The flag and count are stored together as one property, so getLowestModeCount reads them
    // back with a FlagIntValue fallback.
    writeOne(dynamicSimSettings_, key::LowestModeCount, value);
}
host::FlagIntValue FreqRespSimSettingBizLogicSS::getLowestModeCount() {
    return readOf(dynamicSimSettings_, key::LowestModeCount, host::FlagIntValue());
}
void FreqRespSimSettingBizLogicSS::setLowestMode(std::string /*sender*/, const host::FlagIntValue& value) {
    writeOne(dynamicSimSettings_, key::LowestMode, value);
}
host::FlagIntValue FreqRespSimSettingBizLogicSS::getLowestMode() {
    return readOf(dynamicSimSettings_, key::LowestMode, host::FlagIntValue());
}
void FreqRespSimSettingBizLogicSS::setHighestMode(std::string /*sender*/, const host::FlagIntValue& value) {
    writeOne(dynamicSimSettings_, key::HighestMode, value);
}
host::FlagIntValue FreqRespSimSettingBizLogicSS::getHighestMode() {
    return readOf(dynamicSimSettings_, key::HighestMode, host::FlagIntValue());
}
void FreqRespSimSettingBizLogicSS::setModalInclusion(std::string /*sender*/, std::uint8_t value) {
    // The cast selects the type that is stored. Passing the std::uint8_t itself would make
    // writeOne put a byte-sized value in the bunch, while the getter extracts an unsigned int.
    writeOne(dynamicSimSettings_, key::ModalInclusion, static_cast<unsigned int>(value));
}
std::uint8_t FreqRespSimSettingBizLogicSS::getModalInclusion() {
    // The 0U fallback makes readOf extract an unsigned int, matching the setter. Each code the
    // setter can write lies between 0 and 255, so narrowing it returns the same number; a missing
    // one reads as 0.
    return static_cast<std::uint8_t>(readOf(dynamicSimSettings_, key::ModalInclusion, 0U));
}
void FreqRespSimSettingBizLogicSS::setMassFractionCriterion(std::string /*sender*/, std::uint8_t value) {
    writeOne(dynamicSimSettings_, key::MassFractionCriterion, static_cast<unsigned int>(value));
}
std::uint8_t FreqRespSimSettingBizLogicSS::getMassFractionCriterion() {
    return static_cast<std::uint8_t>(readOf(dynamicSimSettings_, key::MassFractionCriterion, 0U));
}
void FreqRespSimSettingBizLogicSS::setUseAllTranslations(std::string /*sender*/, bool value) {
    writeOne(dynamicSimSettings_, key::UseAllTranslations, value);
}
bool FreqRespSimSettingBizLogicSS::getUseAllTranslations() {
    // The fallback is true here but false for the single-axis switches, so a part with none of
    // them stored reads as using all translations and no axis on its own.
    return readOf(dynamicSimSettings_, key::UseAllTranslations, true);
}
void FreqRespSimSettingBizLogicSS::setMassFractionTX(std::string /*sender*/,
                                                     const host::FlagDoubleValue& value) {
    writeFraction(dynamicSimSettings_, key::MassFractionTX, value);
}
host::FlagDoubleValue FreqRespSimSettingBizLogicSS::getMassFractionTX() {
    return readOf(dynamicSimSettings_, key::MassFractionTX, host::FlagDoubleValue());
}
void FreqRespSimSettingBizLogicSS::setMassFractionTY(std::string /*sender*/,
                                                     const host::FlagDoubleValue& value) {
    writeFraction(dynamicSimSettings_, key::MassFractionTY, value);
}
host::FlagDoubleValue FreqRespSimSettingBizLogicSS::getMassFractionTY() {
    return readOf(dynamicSimSettings_, key::MassFractionTY, host::FlagDoubleValue());
}
void FreqRespSimSettingBizLogicSS::setMassFractionTZ(std::string /*sender*/,
                                                     const host::FlagDoubleValue& value) {
    writeFraction(dynamicSimSettings_, key::MassFractionTZ, value);
}
host::FlagDoubleValue FreqRespSimSettingBizLogicSS::getMassFractionTZ() {
    return readOf(dynamicSimSettings_, key::MassFractionTZ, host::FlagDoubleValue());
}
void FreqRespSimSettingBizLogicSS::setUseMassFractionTX(std::string /*sender*/, bool value) {
    // The switch and the fraction of an axis are separate properties. Turning the switch off
    // leaves the stored fraction as it was, and writing a fraction does not turn the switch on.
    writeOne(dynamicSimSettings_, key::UseMassFractionTX, value);
}
bool FreqRespSimSettingBizLogicSS::getUseMassFractionTX() {
    return readOf(dynamicSimSettings_, key::UseMassFractionTX, false);
}
void FreqRespSimSettingBizLogicSS::setUseMassFractionTY(std::string /*sender*/, bool value) {
    writeOne(dynamicSimSettings_, key::UseMassFractionTY, value);
}
bool FreqRespSimSettingBizLogicSS::getUseMassFractionTY() {
    return readOf(dynamicSimSettings_, key::UseMassFractionTY, false);
}
void FreqRespSimSettingBizLogicSS::setUseMassFractionTZ(std::string /*sender*/, bool value) {
    writeOne(dynamicSimSettings_, key::UseMassFractionTZ, value);
}
bool FreqRespSimSettingBizLogicSS::getUseMassFractionTZ() {
    return readOf(dynamicSimSettings_, key::UseMassFractionTZ, false);
}
void FreqRespSimSettingBizLogicSS::setUseAllRotations(std::string /*sender*/, bool value) {
    // Writes this one switch only. The RX, RY and RZ switches keep their stored values, so a
    // caller changing both levels has to make a call for each.
    writeOne(dynamicSimSettings_, key::UseAllRotations, value);
}
bool FreqRespSimSettingBizLogicSS::getUseAllRotations() {
    return readOf(dynamicSimSettings_, key::UseAllRotations, true);
}
void FreqRespSimSettingBizLogicSS::setMassFractionRX(std::string /*sender*/,
                                                     const host::FlagDoubleValue& value) {
    // Goes through writeFraction, not writeOne, so that a set fraction that is not finite is
    // refused; a plain writeOne would compile too but skip that check.
    writeFraction(dynamicSimSettings_, key::MassFractionRX, value);
}
host::FlagDoubleValue FreqRespSimSettingBizLogicSS::getMassFractionRX() {
    return readOf(dynamicSimSettings_, key::MassFractionRX, host::FlagDoubleValue());
}
void FreqRespSimSettingBizLogicSS::setMassFractionRY(std::string /*sender*/,
                                                     const host::FlagDoubleValue& value) {
    writeFraction(dynamicSimSettings_, key::MassFractionRY, value);
}
host::FlagDoubleValue FreqRespSimSettingBizLogicSS::getMassFractionRY() {
    return readOf(dynamicSimSettings_, key::MassFractionRY, host::FlagDoubleValue());
}
void FreqRespSimSettingBizLogicSS::setMassFractionRZ(std::string /*sender*/,
                                                     const host::FlagDoubleValue& value) {
    writeFraction(dynamicSimSettings_, key::MassFractionRZ, value);
}
host::FlagDoubleValue FreqRespSimSettingBizLogicSS::getMassFractionRZ() {
    return readOf(dynamicSimSettings_, key::MassFractionRZ, host::FlagDoubleValue());
}
void FreqRespSimSettingBizLogicSS::setUseMassFractionRX(std::string /*sender*/, bool value) {
    writeOne(dynamicSimSettings_, key::UseMassFractionRX, value);
}
bool FreqRespSimSettingBizLogicSS::getUseMassFractionRX() {
    return readOf(dynamicSimSettings_, key::UseMassFractionRX, false);
}
void FreqRespSimSettingBizLogicSS::setUseMassFractionRY(std::string /*sender*/, bool value) {
    writeOne(dynamicSimSettings_, key::UseMassFractionRY, value);
}
bool FreqRespSimSettingBizLogicSS::getUseMassFractionRY() {
    return readOf(dynamicSimSettings_, key::UseMassFractionRY, false);
}
void FreqRespSimSettingBizLogicSS::setUseMassFractionRZ(std::string /*sender*/, bool value) {
    writeOne(dynamicSimSettings_, key::UseMassFractionRZ, value);
}
bool FreqRespSimSettingBizLogicSS::getUseMassFractionRZ() {
    // Missing reads as false, as for the other axes, in contrast to the true of
    // getUseAllRotations.
    return readOf(dynamicSimSettings_, key::UseMassFractionRZ, false);
}

}  // namespace drovek::vorla::plugin::modeling
