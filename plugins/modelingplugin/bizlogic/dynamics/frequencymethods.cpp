// Making, changing, removing and switching the frequency methods of a scenario's settings: each
// goes to the modeling plug-in's command of its kind with the settings' reference, and answers
// what the command answered. Records with a number that is not finite, whose range cannot hold, or
// whose count passes the bound, are refused here with a message and never sent.

#include <algorithm>
#include <string>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/dynamics/freqrespsimsettingbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/dynamics/frequencycomputations.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Result = Zyn::ZynResult_22_3;
using Text = icu::UnicodeString;

// These are keys for LocalStr and not the text the user reads. Their wording is looser than the
// tests that choose them, so the exact limits are to be taken from the fault functions below.
constexpr const char* LowBelowZero = "Error_FrequencyRangeLowShouldBePositive";
constexpr const char* HighNotAboveLow = "Error_FrequencyRangeHighShouldGreaterThanLow";
constexpr const char* CountAboveBound = "Error_FrequencyCountAboveBound";

// A bundle for a command on the settings, and the command's own result (failure when its return
// value holds none).
DataBunch bundleFor(const FreqRespSimSettingBizLogicSS::DynamicSettings& settings) {
    // The settings travel as an entity reference, not as a pointer. The cast is dereferenced at
    // once, so callers have to make sure that the settings were found before they ask for a
    // bundle.
    DataBunch bundle;
    bundle.setValue(host::frequencymethodkey::Settings,
                    softCast<appfw::IEntityInterface>(settings)->getEntityReference());
    return bundle;
}

// What invoke itself answers is not consulted; the verdict is the value the command left in the
// invoker. The invoker is passed by reference because sendMethod reads the output names from the
// same object afterwards.
Result run(host::CmdInvoker& invoker, const DataBunch& bundle) {
    (void)invoker.invoke(bundle);
    // Has to start as failure: an extraction that finds no result leaves the variable as it is,
    // and a default one would then pass for success.
    Result result = Result::failure();
    (void)(invoker.getReturnValue() >>= result);
    return result;
}

// The record's fields as a refused number names them.
constexpr const char* FrequenciesField = "frequencies";
constexpr const char* StartField = "start";
constexpr const char* StepField = "step";
constexpr const char* LowerField = "lower";
constexpr const char* UpperField = "upper";
constexpr const char* FactorField = "factor";
constexpr const char* SpreadField = "spread";
constexpr const char* FractionsField = "fractions";
constexpr const char* ValuesField = "values";

// Stops at the first refused number, so the user gets one message and not one per bad entry. The
// lambda is generic because the fractions are plain doubles while the frequencies and values carry
// a quantity. An empty sequence passes.
template <class Sequence>
bool allTaken(const char* field, const Sequence& values) {
    return std::all_of(values.begin(), values.end(),
                       [field](const auto& value) { return realcheck::isTaken(field, value); });
}

// Whether every number of a record is finite; otherwise the user hears which field refused which
// number.
bool finite(const DiscreteMethodData& data) {
    // A discrete method without any frequencies passes this test, since there is no number to
    // refuse.
    return allTaken(FrequenciesField, data.frequencies);
}
bool finite(const IncrementMethodData& data) {
    // The second field is not looked at when the first is refused, so a record with two bad
    // numbers raises one message, for the start.
    return realcheck::isTaken(StartField, data.start) && realcheck::isTaken(StepField, data.step);
}
// Serves the three modal records, which share the member names lower and upper without needing a
// common base.
template <class Bounded>
bool boundsFinite(const Bounded& data) {
    return realcheck::isTaken(LowerField, data.lower) && realcheck::isTaken(UpperField, data.upper);
}
bool finite(const ModalIncrementMethodData& data) {
    return boundsFinite(data) && realcheck::isTaken(FactorField, data.factor);
}
bool finite(const ModalSpreadMethodData& data) {
    return boundsFinite(data) && realcheck::isTaken(SpreadField, data.spread);
}
bool finite(const ModalFractionMethodData& data) {
    return boundsFinite(data) && allTaken(FractionsField, data.fractions);
}
bool finite(const LoadPeakMethodData& data) {
    // Covers the numbers the user typed; the events and components the record chose are not
    // examined here and go to the command as they are.
    return allTaken(ValuesField, data.values);
}

// The message key of a range that cannot hold, or null.
const char* startAndStepFault(const IncrementMethodData& data) {
    // Zero is a valid start; the message appears for values below it. This test comes first, so a
    // start of -1 with a step of 0 is reported as a low value and not as a bad step.
    if (data.start.value < 0.0) {
        return LowBelowZero;
    }
    // A step of 0 or less would never climb above the start, hence the same message as for
    // reversed bounds. Start 0 with step 0.5 holds; start 0 with step 0 does not.
    return data.step.value > 0.0 ? nullptr : HighNotAboveLow;
}

template <class Bounded>
const char* boundsFault(const Bounded& data) {
    // Relies on the numbers having been found finite already: with a NaN bound both comparisons
    // here are false and the range would seem to hold.
    if (data.lower.value < 0.0) {
        return LowBelowZero;
    }
    // Equal bounds are accepted: 50 to 50 holds, 50 to 40 is refused.
    return data.lower.value > data.upper.value ? HighNotAboveLow : nullptr;
}

// True when the range holds; otherwise the user hears why.
bool rangeHolds(const char* fault) {
    if (fault == nullptr) {
        return true;
    }
    // The fault is a key, so it goes through LocalStr before it is shown. Reporting here lets the
    // callers do no more than pass the false on.
    host::MessageHandler::showMessage(host::LocalStr(fault), host::Severity::Error);
    return false;
}

// True when the count stays within the bound; otherwise the user hears the bound.
bool countHolds(std::uint64_t count) {
    // The bound itself is allowed: 10000 passes and 10001 is refused. Zero passes too, as the
    // lower end is not tested.
    if (count <= frequencycomputations::MaxFrequencyCount) {
        return true;
    }
    // Made from the constant, so the number the user reads follows the bound if it is changed. It
    // is written as plain digits, without grouping.
    const icu::UnicodeString bound =
        icu::UnicodeString::fromUTF8(std::to_string(frequencycomputations::MaxFrequencyCount));
    host::MessageHandler::showMessage(host::LocalStr(CountAboveBound).format(bound), host::Severity::Error);
    return false;
}

// Whether a record may be sent: its numbers, its range, then its count where it has one.
bool holds(const DiscreteMethodData& data) {
    return finite(data);
}
bool holds(const IncrementMethodData& data) {
    // The order of the three tests matters. The range test needs finite numbers, and since each
    // test reports its own fault and stops the chain, the user hears one reason at a time.
    return finite(data) && rangeHolds(startAndStepFault(data)) && countHolds(data.count);
}
bool holds(const ModalIncrementMethodData& data) {
    return finite(data) && rangeHolds(boundsFault(data)) && countHolds(data.count);
}
bool holds(const ModalSpreadMethodData& data) {
    return finite(data) && rangeHolds(boundsFault(data)) && countHolds(data.count);
}
bool holds(const ModalFractionMethodData& data) {
    // Has no count test because the number of frequencies follows from the length of the fraction
    // list, not from a number in the record.
    return finite(data) && rangeHolds(boundsFault(data));
}
bool holds(const LoadPeakMethodData& data) {
    return finite(data);
}

// A create starts from empty names, once its record has passed its check.
void clearNames(Text& fullName, Text& name) {
    fullName.remove();
    name.remove();
}

}  // namespace

// Declared in the header but defined here, so calls from another source file would find no body to
// instantiate. The twelve create and edit methods below are its users; they differ in record type
// and command name.
template <class Record>
Result FreqRespSimSettingBizLogicSS::sendMethod(const char* command, std::uint32_t settingsId,
                                                const Record& data, Text& fullName, Text& name) {
    // Looked up on every call instead of being taken from the selection, so a method can be sent
    // to settings that are not the selected ones.
    const auto settings = findDynamicSimSettings(settingsId);
    if (!settings) {
        return Result::failure();
    }
    host::CmdInvoker invoker(command, host::plugins::ModelingPlugin);
    DataBunch bundle = bundleFor(settings);
    // The record travels whole under one key; the command name tells the receiver which record
    // type to expect, so the two have to be changed together.
    bundle.setValue(host::frequencymethodkey::Data, data);
    Result result = run(invoker, bundle);
    // The names are read after success alone. On failure they stay as the caller left them, which
    // is what lets creates and edits differ merely by whether they empty the names beforehand.
    if (result.isOk()) {
        (void)invoker.getOutputParams().getValue(host::frequencymethodkey::FullNameOut, fullName);
        (void)invoker.getOutputParams().getValue(host::frequencymethodkey::NameOut, name);
    }
    return result;
}

Result FreqRespSimSettingBizLogicSS::createDiscreteMethod(std::uint32_t settingsId,
                                                          const DiscreteMethodData& data, Text& fullName,
                                                          Text& name) {
    // The check stands before clearNames so that a refused record costs the caller nothing: no
    // command runs and the names stay as they were. The other creates keep the same order.
    if (!holds(data)) {
        return Result::failure();
    }
    clearNames(fullName, name);
    return sendMethod(host::commandname::CreateDiscreteMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::createIncrementMethod(std::uint32_t settingsId,
                                                           const IncrementMethodData& data, Text& fullName,
                                                           Text& name) {
    // For example start 10 with step 0 ends here, after the user has been shown the range message.
    if (!holds(data)) {
        return Result::failure();
    }
    clearNames(fullName, name);
    return sendMethod(host::commandname::CreateIncrementMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::createModalIncrementMethod(std::uint32_t settingsId,
                                                                const ModalIncrementMethodData& data,
                                                                Text& fullName, Text& name) {
    // For example bounds 0 to 100 with a count of 10001 end here with the message that names the
    // bound.
    if (!holds(data)) {
        return Result::failure();
    }
    clearNames(fullName, name);
    return sendMethod(host::commandname::CreateModalIncrementMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::createModalSpreadMethod(std::uint32_t settingsId,
                                                             const ModalSpreadMethodData& data,
                                                             Text& fullName, Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    clearNames(fullName, name);
    return sendMethod(host::commandname::CreateModalSpreadMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::createModalFractionMethod(std::uint32_t settingsId,
                                                               const ModalFractionMethodData& data,
                                                               Text& fullName, Text& name) {
    // Neither the length of the fraction list nor the size or sign of a fraction is tested; a
    // fraction has to be finite and that is all.
    if (!holds(data)) {
        return Result::failure();
    }
    clearNames(fullName, name);
    return sendMethod(host::commandname::CreateModalFractionMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::createLoadPeakMethod(std::uint32_t settingsId,
                                                          const LoadPeakMethodData& data, Text& fullName,
                                                          Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    clearNames(fullName, name);
    return sendMethod(host::commandname::CreateLoadPeakMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::editDiscreteMethod(std::uint32_t settingsId,
                                                        const DiscreteMethodData& data, Text& fullName,
                                                        Text& name) {
    // The same check as for a create, so an edit cannot bring in numbers that a create would have
    // refused. There is no clearNames after it, here or in the other edits.
    if (!holds(data)) {
        return Result::failure();
    }
    return sendMethod(host::commandname::EditDiscreteMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::editIncrementMethod(std::uint32_t settingsId,
                                                         const IncrementMethodData& data, Text& fullName,
                                                         Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    return sendMethod(host::commandname::EditIncrementMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::editModalIncrementMethod(std::uint32_t settingsId,
                                                              const ModalIncrementMethodData& data,
                                                              Text& fullName, Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    return sendMethod(host::commandname::EditModalIncrementMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::editModalSpreadMethod(std::uint32_t settingsId,
                                                           const ModalSpreadMethodData& data, Text& fullName,
                                                           Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    return sendMethod(host::commandname::EditModalSpreadMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::editModalFractionMethod(std::uint32_t settingsId,
                                                             const ModalFractionMethodData& data,
                                                             Text& fullName, Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    return sendMethod(host::commandname::EditModalFractionMethod, settingsId, data, fullName, name);
}

Result FreqRespSimSettingBizLogicSS::editLoadPeakMethod(std::uint32_t settingsId,
                                                        const LoadPeakMethodData& data, Text& fullName,
                                                        Text& name) {
    if (!holds(data)) {
        return Result::failure();
    }
    return sendMethod(host::commandname::EditLoadPeakMethod, settingsId, data, fullName, name);
}

// Does not go through sendMethod, as there is no record to check and there are no names to read
// back.
Result FreqRespSimSettingBizLogicSS::deleteFrequencyMethod(std::uint32_t settingsId, const Text& name) {
    const auto settings = findDynamicSimSettings(settingsId);
    if (!settings) {
        return Result::failure();
    }
    host::CmdInvoker invoker(host::commandname::DeleteFrequencyMethod, host::plugins::ModelingPlugin);
    DataBunch bundle = bundleFor(settings);
    // The name is passed on as given. Whether a method of that name exists is for the command to
    // answer, and its result reaches the caller unchanged.
    bundle.setValue(host::frequencymethodkey::Name, name);
    return run(invoker, bundle);
}

Result FreqRespSimSettingBizLogicSS::setFrequencyMethodActive(std::uint32_t settingsId, const Text& name,
                                                              bool active) {
    // An id without settings fails before an invoker is made, and no message is shown, unlike for
    // a refused record.
    const auto settings = findDynamicSimSettings(settingsId);
    if (!settings) {
        return Result::failure();
    }
    host::CmdInvoker invoker(host::commandname::SetFrequencyMethodActive, host::plugins::ModelingPlugin);
    DataBunch bundle = bundleFor(settings);
    bundle.setValue(host::frequencymethodkey::Name, name);
    // Sent in both cases, so switching off is an explicit false and not a missing key.
    bundle.setValue(host::frequencymethodkey::Active, active);
    return run(invoker, bundle);
}

}  // namespace drovek::vorla::plugin::modeling
