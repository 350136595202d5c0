// The frequency-response settings panel in the soak: on the settings of a sequential scenario the
// user makes frequency methods of each kind (discrete frequencies, an increment, a spread over the
// modes, fractions between them, an increment between them), with good values and with ranges
// that cannot hold; changes one, switches one on or off, removes one, names a method or settings
// the model does not have, and types the settings' numbers, some of which they cannot hold.

#include <limits>
#include <string>
#include <vector>

#include "host/api/keys/scenarios.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using soak::Verdict;
using testsupport::as;
using Service = Zyn::ZynSmartPointer<modeling::ZynIFreqRespSimSettingBizLogicInterface>;
using Text = icu::UnicodeString;

// A settings id no model of a soak run reaches.
constexpr std::uint32_t UnknownSettings = 999'999;
constexpr double HighestFrequency = 500.0;
constexpr std::int32_t MostFrequencies = 4;
constexpr std::int32_t MostPerInterval = 20;
constexpr double WidestSpread = 0.5;
// A count past every method's bound, which the service refuses.
constexpr std::uint64_t PastTheBound = std::uint64_t{1} << 40U;

Service service() {
    return as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::EditFreqRespSimSetting));
}

// The settings of a sequential scenario at random, or settings the model does not have.
std::uint32_t someSettings(Context& context) {
    const auto all = Context::entitiesOfType(host::entitytype::SeqScenarioSimSettings);
    if (all.empty() || context.chance(0.05)) {
        return UnknownSettings;
    }
    return static_cast<std::uint32_t>(context.oneOf(all).objectId());
}

modeling::SettedFloatValue hz(double value) {
    return {value, host::UnitCode::Frequency};
}

// A frequency in the panel's range, or now and then one below zero.
modeling::SettedFloatValue someFrequency(Context& context) {
    return hz(context.chance(0.1) ? -context.number(0.0, HighestFrequency)
                                  : context.number(0.0, HighestFrequency));
}

std::uint64_t someCount(Context& context, std::int32_t most) {
    return context.chance(0.05) ? PastTheBound : static_cast<std::uint64_t>(context.integer(0, most));
}

// The names of the settings' methods, of every kind.
std::vector<Text> methodNames(std::uint32_t settings) {
    Zyn::ZynSequence<modeling::DiscreteMethodData> discrete;
    Zyn::ZynSequence<modeling::IncrementMethodData> increment;
    Zyn::ZynSequence<modeling::ModalIncrementMethodData> modalIncrement;
    Zyn::ZynSequence<modeling::ModalSpreadMethodData> modalSpread;
    Zyn::ZynSequence<modeling::ModalFractionMethodData> modalFraction;
    Zyn::ZynSequence<modeling::LoadPeakMethodData> loadPeak;
    std::vector<Text> names;
    const Service panel = service();
    if (!panel || !panel
                       ->getFrequencyMethods(settings, discrete, increment, modalIncrement, modalSpread,
                                             modalFraction, loadPeak)
                       .isOk()) {
        return names;
    }
    const auto add = [&names](const auto& methods) {
        for (const auto& method : methods) {
            names.push_back(method.name);
        }
    };
    add(discrete);
    add(increment);
    add(modalIncrement);
    add(modalSpread);
    add(modalFraction);
    add(loadPeak);
    return names;
}

// A method of the settings by name, or a name no method has.
Text someMethod(Context& context, std::uint32_t settings, bool& known) {
    const auto names = methodNames(settings);
    known = !names.empty() && !context.chance(0.1);
    return known ? context.oneOf(names) : Text(u"No such method");
}

// A call of the panel's service as one user action; settings the model does not have must refuse it.
soak::Outcome send(Context& context, std::uint32_t settings,
                   const std::function<Zyn::ZynResult_22_3(modeling::ZynIFreqRespSimSettingBizLogicInterface&,
                                                           Text&, Text&)>& call) {
    const Service panel = service();
    if (!panel) {
        return {true, Verdict::Unchanged};
    }
    Text fullName;
    Text name;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = call(*panel, fullName, name); });
    return soak::answered(answer, settings == UnknownSettings ? Verdict::Refused : Verdict::Either);
}

modeling::DiscreteMethodData discreteMethod(Context& context) {
    modeling::DiscreteMethodData data;
    data.active = context.chance(0.5);
    for (std::int32_t i = context.integer(0, MostFrequencies); i > 0; --i) {
        data.frequencies.push_back(someFrequency(context));
    }
    return data;
}

modeling::IncrementMethodData incrementMethod(Context& context) {
    modeling::IncrementMethodData data;
    data.active = context.chance(0.5);
    data.start = someFrequency(context);
    data.step = someFrequency(context);
    data.count = someCount(context, MostPerInterval);
    return data;
}

// The range of a modal method; now and then its bounds the wrong way round.
template <class Data>
void modalRange(Context& context, Data& data) {
    data.active = context.chance(0.5);
    const auto one = someFrequency(context);
    const auto other = someFrequency(context);
    const bool ordered = (one.value <= other.value) != context.chance(0.1);
    data.lower = ordered ? one : other;
    data.upper = ordered ? other : one;
}

modeling::ModalSpreadMethodData modalSpreadMethod(Context& context) {
    modeling::ModalSpreadMethodData data;
    modalRange(context, data);
    data.count = someCount(context, MostPerInterval);
    data.spread = context.number(0.0, WidestSpread);
    return data;
}

modeling::ModalIncrementMethodData modalIncrementMethod(Context& context) {
    modeling::ModalIncrementMethodData data;
    modalRange(context, data);
    data.count = someCount(context, MostPerInterval);
    data.factor = context.number(0.0, 1.0);
    return data;
}

modeling::ModalFractionMethodData modalFractionMethod(Context& context) {
    modeling::ModalFractionMethodData data;
    modalRange(context, data);
    for (std::int32_t i = context.integer(0, MostFrequencies); i > 0; --i) {
        data.fractions.push_back(context.number(0.0, 1.0));
    }
    return data;
}

soak::Outcome makeAMethod(Context& context) {
    const std::uint32_t settings = someSettings(context);
    switch (context.integer(0, 4)) {
        case 0: {
            const auto data = discreteMethod(context);
            return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                return panel.createDiscreteMethod(settings, data, fullName, name);
            });
        }
        case 1: {
            const auto data = incrementMethod(context);
            return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                return panel.createIncrementMethod(settings, data, fullName, name);
            });
        }
        case 2: {
            const auto data = modalSpreadMethod(context);
            return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                return panel.createModalSpreadMethod(settings, data, fullName, name);
            });
        }
        case 3: {
            const auto data = modalIncrementMethod(context);
            return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                return panel.createModalIncrementMethod(settings, data, fullName, name);
            });
        }
        default: {
            const auto data = modalFractionMethod(context);
            return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                return panel.createModalFractionMethod(settings, data, fullName, name);
            });
        }
    }
}

// New values for a method the panel lists, as the record of one kind; a record of another kind
// than the method's is refused.
soak::Outcome changeAMethod(Context& context) {
    const std::uint32_t settings = someSettings(context);
    bool known = false;
    const Text method = someMethod(context, settings, known);
    const auto edited = [&](auto data) {
        data.name = method;
        return data;
    };
    const auto outcome = [&]() {
        switch (context.integer(0, 2)) {
            case 0: {
                const auto data = edited(discreteMethod(context));
                return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                    return panel.editDiscreteMethod(settings, data, fullName, name);
                });
            }
            case 1: {
                const auto data = edited(incrementMethod(context));
                return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                    return panel.editIncrementMethod(settings, data, fullName, name);
                });
            }
            default: {
                const auto data = edited(modalSpreadMethod(context));
                return send(context, settings, [&](auto& panel, Text& fullName, Text& name) {
                    return panel.editModalSpreadMethod(settings, data, fullName, name);
                });
            }
        }
    }();
    return known ? outcome : soak::Outcome{outcome.failed, Verdict::Refused};
}

soak::Outcome switchAMethod(Context& context) {
    const std::uint32_t settings = someSettings(context);
    bool known = false;
    const Text method = someMethod(context, settings, known);
    const bool active = context.chance(0.5);
    const auto outcome = send(context, settings, [&](auto& panel, Text& /*fullName*/, Text& /*name*/) {
        return panel.setFrequencyMethodActive(settings, method, active);
    });
    return known ? outcome : soak::Outcome{outcome.failed, Verdict::Refused};
}

soak::Outcome removeAMethod(Context& context) {
    const std::uint32_t settings = someSettings(context);
    bool known = false;
    const Text method = someMethod(context, settings, known);
    const auto outcome = send(context, settings, [&](auto& panel, Text& /*fullName*/, Text& /*name*/) {
        return panel.deleteFrequencyMethod(settings, method);
    });
    return known ? outcome : soak::Outcome{outcome.failed, Verdict::Refused};
}

// One number of the settings' panel typed in: a frequency bound, a number of modes or a mass
// fraction, now and then one the settings cannot hold (no number, or fewer modes than none), which
// must be refused.
soak::Outcome typeASettingsValue(Context& context) {
    const Service panel = service();
    if (!panel) {
        return {true, Verdict::Unchanged};
    }
    const std::uint32_t settings = someSettings(context);
    const bool unfit = context.chance(0.2);
    const double number =
        unfit ? std::numeric_limits<double>::quiet_NaN() : context.number(0.0, HighestFrequency);
    const modeling::SettedFloatValueWraper frequency(true, number, host::UnitCode::Frequency);
    const std::int32_t choice = context.integer(0, 2);
    context.bench().act([&] {
        panel->selectSimSettings(settings);
        switch (choice) {
            case 0:
                panel->setResponseLowerFrequency("panel", frequency);
                return;
            case 1:
                panel->setMaxModeNumber(unfit ? -context.integer(1, MostPerInterval)
                                              : context.integer(0, MostPerInterval));
                return;
            default:
                panel->setMassFractionTZ("panel", {true, unfit ? number : context.number(0.0, 1.0)});
                return;
        }
    });
    return {false, unfit ? Verdict::Refused : Verdict::Either};
}

const bool Registered = soak::registerTool({
    .name = "frequency response settings",
    .command = {},
    .panel = {},
    .actions = {{"make a frequency method", false, makeAMethod, 3},
                {"change a frequency method", false, changeAMethod},
                {"switch a frequency method", false, switchAMethod},
                {"remove a frequency method", false, removeAMethod},
                {"type a number of the settings", false, typeASettingsValue}},
    .partners = {"sequential scenarios", "scenarios"},
});

}  // namespace
