// The frequency-method commands of the modeling plug-in: make a method of one kind for the
// settings of a frequency-response step, change one, remove one, switch one on or off. A method is
// named by the record, or after its kind with the next free number; two methods of one settings
// never share a name. Each command answers its result as its return value, and a reference that
// names no frequency-response settings, a record of another kind or values the method refuses
// change nothing. A command that succeeds records its change for the readiness checks on the
// settings it changed, and hands back the step the undo list shows under the command's label.

#include <algorithm>
#include <optional>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/persistence.h"
#include "host/api/undo/urfactory.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Settings = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>;
using Method = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>;

// The labels of the steps the commands make in the undo list.
const icu::UnicodeString CreateLabel(u"Create Frequency Method");
const icu::UnicodeString EditLabel(u"Edit Frequency Method");
const icu::UnicodeString DeleteLabel(u"Delete Frequency Method");
const icu::UnicodeString ActivateLabel(u"Activate Frequency Method");
const icu::UnicodeString DeactivateLabel(u"Deactivate Frequency Method");

Zyn::ZynResult_22_3 answerWith(CommandCall& call, const Zyn::ZynResult_22_3& result) {
    Zyn::ZynAny_22_3 answer;
    answer <<= result;
    call.setReturnValue(answer);
    return result;
}

// The messages of a record the command refuses: a name another method of the settings has, and
// values the method cannot hold (when the method gave no reason of its own).
constexpr const char* NameTaken = "Error_FrequencyMethodNameTaken";
constexpr const char* MethodRefused = "Error_FrequencyMethodRefused";

// Refuses the record for the method named: the user reads the method's own reason, or the general
// one, with the name.
Zyn::ZynResult_22_3 refuseValues(CommandCall& call, const Zyn::ZynResult_22_3& result,
                                 const icu::UnicodeString& name) {
    LocalStr reason = result.message().empty() ? LocalStr(MethodRefused) : LocalStr(result.message());
    MessageHandler::showMessage(reason.format(name), Severity::Error);
    return answerWith(call, Zyn::ZynResult_22_3::failure());
}

Settings settingsOf(const CommandCall& call) {
    EntityReference reference;
    const auto root = ServiceHelper::getRootManager();
    if (!root || !call.parameters().getValue(frequencymethodkey::Settings, reference)) {
        return {};
    }
    Settings settings;
    settings.narrowFrom(root->getEntity(reference).target(), false);
    return settings;
}

FloatValue hostValue(const modeling::SettedFloatValue& value) {
    return {value.unitCode, value.value};
}

// How a record of each kind sets a method up.
Zyn::ZynResult_22_3 setUp(const Method& method, const modeling::DiscreteMethodData& record) {
    Zyn::ZynSequence<FloatValue> frequencies;
    for (const auto& frequency : record.frequencies) {
        frequencies.push_back(hostValue(frequency));
    }
    return method->setDiscrete(frequencies);
}
Zyn::ZynResult_22_3 setUp(const Method& method, const modeling::IncrementMethodData& record) {
    return method->setIncrement(hostValue(record.start), hostValue(record.step), record.count);
}
Zyn::ZynResult_22_3 setUp(const Method& method, const modeling::ModalIncrementMethodData& record) {
    if (record.count > static_cast<std::uint64_t>(INT32_MAX) ||
        record.secondCount > static_cast<std::uint64_t>(INT32_MAX)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return method->setModalIncrement(hostValue(record.lower), hostValue(record.upper),
                                     static_cast<std::int32_t>(record.secondCount),
                                     static_cast<std::int32_t>(record.count), record.factor);
}
Zyn::ZynResult_22_3 setUp(const Method& method, const modeling::ModalSpreadMethodData& record) {
    if (record.count > static_cast<std::uint64_t>(INT32_MAX)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return method->setModalSpread(hostValue(record.lower), hostValue(record.upper), record.spread,
                                  static_cast<std::int32_t>(record.count));
}
Zyn::ZynResult_22_3 setUp(const Method& method, const modeling::ModalFractionMethodData& record) {
    return method->setModalFraction(hostValue(record.lower), hostValue(record.upper), record.fractions);
}

// The load events a load-peak record chooses, by name among those the step of the settings
// switches on (in its first event, or in itself while it has none); nothing when one is not there.
std::optional<Zyn::EOM::IEOMObjectSequence> chosenEvents(const Settings& settings,
                                                         const modeling::LoadPeakMethodData& record) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> step;
    step.narrowFrom(settings->getOwner().target(), false);
    if (!step) {
        return std::nullopt;
    }
    const auto events = step->getEvents();
    const auto holder = events.empty() ? step : events[0];
    Zyn::EOM::IEOMObjectSequence switchedOn;
    Zyn::EOM::IEOMObjectSequence loads;
    holder->getLoadActivations(switchedOn, loads);
    Zyn::EOM::IEOMObjectSequence chosen;
    for (const auto& wanted : record.events) {
        const auto found = std::find_if(switchedOn.begin(), switchedOn.end(),
                                        [&](const auto& event) { return event->getName() == wanted.name; });
        if (found == switchedOn.end()) {
            return std::nullopt;
        }
        chosen.push_back(*found);
    }
    return chosen;
}

Zyn::ZynResult_22_3 setUp(const Settings& settings, const Method& method,
                          const modeling::LoadPeakMethodData& record) {
    const auto events = chosenEvents(settings, record);
    if (!events) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSequence<Zyn::ZynSequence<std::uint64_t>> codes;
    for (const auto& event : record.events) {
        codes.push_back(event.componentCodes);
    }
    Zyn::ZynSequence<FloatValue> values;
    for (const auto& value : record.values) {
        values.push_back(hostValue(value));
    }
    return method->setLoadPeak(*events, codes, values);
}
// The other kinds set themselves up from their record alone.
template <class Record>
Zyn::ZynResult_22_3 setUp(const Settings& /*settings*/, const Method& method, const Record& record) {
    return setUp(method, record);
}

template <class Record>
constexpr modeling::FrequencyMethodKindCode kindOf();
template <>
constexpr modeling::FrequencyMethodKindCode kindOf<modeling::DiscreteMethodData>() {
    return modeling::FrequencyMethodKindCode::Discrete;
}
template <>
constexpr modeling::FrequencyMethodKindCode kindOf<modeling::IncrementMethodData>() {
    return modeling::FrequencyMethodKindCode::Increment;
}
template <>
constexpr modeling::FrequencyMethodKindCode kindOf<modeling::ModalIncrementMethodData>() {
    return modeling::FrequencyMethodKindCode::ModalIncrement;
}
template <>
constexpr modeling::FrequencyMethodKindCode kindOf<modeling::ModalSpreadMethodData>() {
    return modeling::FrequencyMethodKindCode::ModalSpread;
}
template <>
constexpr modeling::FrequencyMethodKindCode kindOf<modeling::ModalFractionMethodData>() {
    return modeling::FrequencyMethodKindCode::ModalFraction;
}
template <>
constexpr modeling::FrequencyMethodKindCode kindOf<modeling::LoadPeakMethodData>() {
    return modeling::FrequencyMethodKindCode::LoadPeak;
}

const char* defaultNameKey(modeling::FrequencyMethodKindCode kind) {
    switch (kind) {
        case modeling::FrequencyMethodKindCode::Discrete:
            return "DefaultName_FrequencySelectionMethod_Discrete";
        case modeling::FrequencyMethodKindCode::Increment:
            return "DefaultName_FrequencySelectionMethod_Increment";
        case modeling::FrequencyMethodKindCode::ModalIncrement:
            return "DefaultName_FrequencySelectionMethod_ModalIncrement";
        case modeling::FrequencyMethodKindCode::ModalSpread:
            return "DefaultName_FrequencySelectionMethod_ModalSpread";
        case modeling::FrequencyMethodKindCode::LoadPeak:
            return "DefaultName_FrequencySelectionMethod_LoadPeak";
        default:
            return "DefaultName_FrequencySelectionMethod_ModalFraction";
    }
}

// The record's name, or the kind's text followed by the first number no method of the settings
// is named with.
icu::UnicodeString nameFor(const Settings& settings, const icu::UnicodeString& asked,
                           modeling::FrequencyMethodKindCode kind) {
    if (!asked.isEmpty()) {
        return asked;
    }
    const icu::UnicodeString base = LocalStr(defaultNameKey(kind)).getUStr();
    for (int number = 1;; ++number) {
        icu::UnicodeString candidate = base;
        candidate += u" ";
        candidate += icu::UnicodeString::fromUTF8(std::to_string(number));
        if (!settings->findFrequencySelectionMethod(candidate)) {
            return candidate;
        }
    }
}

// A change that succeeded: recorded on the settings under its change key, and handed back as a
// step of its own label (the journal gives the model back on undo and redo).
Zyn::ZynResult_22_3 answerChanged(CommandCall& call, const Settings& settings, const char* changeKey,
                                  const icu::UnicodeString& label) {
    call.recordChange(Zyn::ZynIService(settings.target()), ChangeEntries::entityChange(changeKey));
    call.handBack(CommandCall::Command(drovek::vorla::plugin::modeling::URFactory::getURFull(label)));
    return answerWith(call, {});
}

Zyn::ZynResult_22_3 answerMethod(CommandCall& call, const Settings& settings, const Method& method,
                                 const char* changeKey, const icu::UnicodeString& label) {
    call.outputs().setValue(frequencymethodkey::FullNameOut, method->getText());
    call.outputs().setValue(frequencymethodkey::NameOut, method->getName());
    return answerChanged(call, settings, changeKey, label);
}

template <class Record>
Zyn::ZynResult_22_3 createMethod(CommandCall& call) {
    const Settings settings = settingsOf(call);
    Record record;
    if (!settings || !call.parameters().getValue(frequencymethodkey::Data, record)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    const icu::UnicodeString name = nameFor(settings, record.name, kindOf<Record>());
    if (settings->findFrequencySelectionMethod(name)) {
        MessageHandler::showMessage(LocalStr(NameTaken).format(name), Severity::Error);
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    Method method;
    method.narrowFrom(
        ServiceHelper::getEOMObjectFactory()
            ->createObject(objectclass::SolutionFrequencies, name, ServiceHelper::getCurrentModel())
            .target(),
        false);
    // A refusal from here on fails the command, which takes the new method back out of the model.
    if (!method) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    if (const Zyn::ZynResult_22_3 taken = setUp(settings, method, record); !taken.isOk()) {
        return refuseValues(call, taken, name);
    }
    if (!settings->addFrequencySelectionMethod(method, record.active).isOk()) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    return answerMethod(call, settings, method, changekey::AddFrequencySelectionMethod, CreateLabel);
}

// An edit changes the values of the method the record names; the kind stays what it was.
template <class Record>
Zyn::ZynResult_22_3 editMethod(CommandCall& call) {
    const Settings settings = settingsOf(call);
    Record record;
    if (!settings || !call.parameters().getValue(frequencymethodkey::Data, record)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    const Method method = settings->findFrequencySelectionMethod(record.name);
    if (!method || method->getKind() != static_cast<std::int32_t>(kindOf<Record>())) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    if (const Zyn::ZynResult_22_3 taken = setUp(settings, method, record); !taken.isOk()) {
        return refuseValues(call, taken, record.name);
    }
    return answerMethod(call, settings, method, changekey::EditFrequencySelectionMethod, EditLabel);
}

Method namedMethod(const CommandCall& call, const Settings& settings) {
    icu::UnicodeString name;
    if (!settings || !call.parameters().getValue(frequencymethodkey::Name, name)) {
        return {};
    }
    return settings->findFrequencySelectionMethod(name);
}

}  // namespace

Zyn::ZynResult_22_3 commands::createDiscreteMethod(CommandCall& call) {
    return createMethod<modeling::DiscreteMethodData>(call);
}
Zyn::ZynResult_22_3 commands::createIncrementMethod(CommandCall& call) {
    return createMethod<modeling::IncrementMethodData>(call);
}
Zyn::ZynResult_22_3 commands::createModalIncrementMethod(CommandCall& call) {
    return createMethod<modeling::ModalIncrementMethodData>(call);
}
Zyn::ZynResult_22_3 commands::createModalSpreadMethod(CommandCall& call) {
    return createMethod<modeling::ModalSpreadMethodData>(call);
}
Zyn::ZynResult_22_3 commands::createModalFractionMethod(CommandCall& call) {
    return createMethod<modeling::ModalFractionMethodData>(call);
}
Zyn::ZynResult_22_3 commands::createLoadPeakMethod(CommandCall& call) {
    return createMethod<modeling::LoadPeakMethodData>(call);
}
Zyn::ZynResult_22_3 commands::editDiscreteMethod(CommandCall& call) {
    return editMethod<modeling::DiscreteMethodData>(call);
}
Zyn::ZynResult_22_3 commands::editIncrementMethod(CommandCall& call) {
    return editMethod<modeling::IncrementMethodData>(call);
}
Zyn::ZynResult_22_3 commands::editModalIncrementMethod(CommandCall& call) {
    return editMethod<modeling::ModalIncrementMethodData>(call);
}
Zyn::ZynResult_22_3 commands::editModalSpreadMethod(CommandCall& call) {
    return editMethod<modeling::ModalSpreadMethodData>(call);
}
Zyn::ZynResult_22_3 commands::editModalFractionMethod(CommandCall& call) {
    return editMethod<modeling::ModalFractionMethodData>(call);
}

Zyn::ZynResult_22_3 commands::editLoadPeakMethod(CommandCall& call) {
    return editMethod<modeling::LoadPeakMethodData>(call);
}

Zyn::ZynResult_22_3 commands::deleteFrequencyMethod(CommandCall& call) {
    const Settings settings = settingsOf(call);
    const Method method = namedMethod(call, settings);
    if (!method || !settings->removeFrequencySelectionMethod(method).isOk()) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    // A method belongs to the settings that use it: one no other settings use leaves the model.
    Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface> object;
    object.narrowFrom(method.target(), false);
    const auto model = ServiceHelper::getCurrentModel();
    if (object && model &&
        method->getReferencingObjects(objectclass::FrequencyResponseSimulationSettings).empty()) {
        (void)model->disposeObject(object);
    }
    return answerChanged(call, settings, changekey::DeleteFrequencySelectionMethod, DeleteLabel);
}

Zyn::ZynResult_22_3 commands::setFrequencyMethodActive(CommandCall& call) {
    const Settings settings = settingsOf(call);
    const Method method = namedMethod(call, settings);
    bool active = false;
    if (!method || !call.parameters().getValue(frequencymethodkey::Active, active)) {
        return answerWith(call, Zyn::ZynResult_22_3::failure());
    }
    const Zyn::ZynResult_22_3 result = settings->setFrequencySelectionMethodActive(method, active);
    return result.isOk() ? answerChanged(call, settings, changekey::EditFrequencySelectionMethod,
                                         active ? ActivateLabel : DeactivateLabel)
                         : answerWith(call, result);
}

}  // namespace host
