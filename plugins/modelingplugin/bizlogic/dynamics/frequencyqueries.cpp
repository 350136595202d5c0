// What the settings panel reads: the frequency methods of a scenario's settings as records, the
// natural frequencies of its modes step, the frequencies its frequency-response step answered at,
// the frequencies a modal method gives over the natural ones, and the loads a load-peak method can
// use. Every query looks the settings up afresh and keeps nothing.

#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/results/resultaccess.h"
#include "plugins/modelingplugin/bizlogic/dynamics/freqrespsimsettingbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/dynamics/frequencycomputations.h"
#include "plugins/modelingplugin/bizlogic/dynamics/loadpeaks.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Result = Zyn::ZynResult_22_3;
using Method = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>;
using Kind = host::FrequencyMethodKind;
using Frequencies = frequencycomputations::Frequencies;

// A list the panel passed in, emptied without writing a block another holder shares.
template <class T>
void empty(Zyn::ZynSequence<T>& list) {
    list = Zyn::ZynSequence<T>();
}

// Replaces the model's unit code by the quantity it belongs to. The number is copied as it stands,
// without conversion.
SettedFloatValue panelValue(const host::FloatValue& value) {
    return {value.value, host::quantityOf(value.unitCode)};
}

// Fills the four members that the records of all six kinds have in common; the caller adds what is
// particular to its kind.
template <class Record>
Record headed(const Method& method, bool active, Kind kind) {
    Record record;
    record.name = method->getName();
    record.fullName = method->getText();
    record.active = active;
    // The panel gets the kind as a plain integer, the same form in which the method reports it
    // through getKind.
    record.kind = static_cast<std::int32_t>(kind);
    return record;
}

Zyn::ZynSequence<double> sequenceOf(const Frequencies& values) {
    return {values.begin(), values.end()};
}

// A load-peak method read back: its values, and each event it chose that is still among the
// dynamic loads of the settings' step, with the components it chose.
LoadPeakMethodData loadPeakRecord(std::uint32_t settingsId, const Method& method, bool active) {
    auto record = headed<LoadPeakMethodData>(method, active, Kind::LoadPeak);
    Zyn::EOM::IEOMObjectSequence events;
    Zyn::ZynSequence<loadpeaks::Codes> codes;
    // Events and codes run in parallel: codes[i] belongs to events[i]. The values stand on their
    // own and have no tie to an event.
    Zyn::ZynSequence<host::FloatValue> values;
    (void)method->getLoadPeak(events, codes, values);
    for (const auto& value : values) {
        record.values.push_back(panelValue(value));
    }
    // The loads are listed once, before the loop, and then searched for each event.
    const loadpeaks::DynamicLoads loads =
        loadpeaks::dynamicLoadsOf(softCast<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
            FreqRespSimSettingBizLogicSS::findDynamicSimSettings(settingsId)));
    for (std::size_t i = 0; i < events.size(); ++i) {
        // An event whose load has gone is left out, so the record can hold fewer events than the
        // method. With three events of which the second is gone, the record gets two, and the
        // third still takes codes[2] because i counts the method's events and not the record's.
        const auto* found = loadpeaks::findLoad(loads, events[i]);
        if (found == nullptr) {
            continue;
        }
        // A code list shorter than the event list is tolerated: an event beyond its end is looked
        // up with empty codes.
        const auto chosen =
            loadpeaks::chosenOf(found->event, found->load, i < codes.size() ? codes[i] : loadpeaks::Codes());
        if (chosen) {
            record.events.push_back(*chosen);
        }
    }
    return record;
}

// The first step of the sequential scenario whose settings container has the id that answers I.
template <class I>
Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> stepOf(std::uint32_t settingsId) {
    // Must stay ahead of the container lookup. Finding the settings vouches for the id, and the
    // container is used below without a test of its own.
    if (!FreqRespSimSettingBizLogicSS::findDynamicSimSettings(settingsId)) {
        return {};
    }
    const auto container = host::ServiceHelper::getEntityFactory()->getEntity(
        host::entitytype::SeqScenarioSimSettings, settingsId);
    const auto scenario = softCast<Zyn::EOM::IEOMScenarioInterface>(container->getParent());
    // A parent that is no scenario gives an empty sequence to walk, so the function ends with an
    // empty step and needs no separate branch.
    for (const auto& step : scenario ? scenario->getSteps() : Zyn::EOM::IEOMScenarioSequence()) {
        // The type of a step is found by casting it to the interface asked for. The first match
        // wins, so a second step of the same type is never reached.
        if (softCast<I>(step)) {
            return step;
        }
    }
    return {};
}

// What the latest run of the step wrote for the kind; failure when there is no such step or the
// run wrote nothing.
Result resultValues(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& step, std::int32_t kind,
                    Zyn::ZynSequence<double>& values) {
    const auto access =
        softCast<Zyn::Nalv::ZynIResultAccessInterface>(host::ServiceHelper::getNalvResultsAccess());
    // An absent step and an absent results service both end as an empty data set, which leaves one
    // failure exit for all cases. The list is not touched on that exit, so callers have to pass
    // one that is already empty.
    const auto data = step && access ? access->getResultDataSet(step, kind)
                                     : Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultDataSetInterface>();
    if (!data) {
        return Result::failure();
    }
    const auto all = data->getValues();
    // Takes the smaller of the announced count and the real size. With 8 values and a count of 5
    // the first 5 are copied; with a count of 10 all 8 are, and the copy does not run past the
    // end.
    const auto count = std::min<std::uint64_t>(data->getValueCount(), all.size());
    values = Zyn::ZynSequence<double>(all.begin(), all.begin() + count);
    return {};
}

// The natural frequencies the modes step of the settings' scenario found.
Result naturalFrequencies(std::uint32_t settingsId, Zyn::ZynSequence<double>& frequencies) {
    return resultValues(stepOf<Zyn::EOM::IEOMModesScenarioInterface>(settingsId),
                        Zyn::Nalv::EigenvalueResults, frequencies);
}

// What a modal method gives over the natural frequencies: failure when they cannot be read or the
// method places nothing over them, and the list emptied first either way.
template <class Compute>
Result computed(std::uint32_t settingsId, Zyn::ZynSequence<double>& frequencies, Compute&& compute) {
    // Comes before the lookup so that each failure below leaves an empty list. The natural
    // frequencies go into a local list, never into the caller's.
    empty(frequencies);
    Zyn::ZynSequence<double> natural;
    Result result = naturalFrequencies(settingsId, natural);
    if (!result.isOk()) {
        return result;
    }
    // Copied into a plain vector because the computations work on standard types alone.
    const std::optional<Frequencies> found = compute(Frequencies(natural.begin(), natural.end()));
    if (!found) {
        return Result::failure();
    }
    // Success may still mean an empty list: a count of 0 places nothing, yet it is not refused.
    frequencies = sequenceOf(*found);
    return result;
}

}  // namespace

Result FreqRespSimSettingBizLogicSS::getNaturalFrequencies(
    std::uint32_t settingsId, Zyn::DynamicArray::ArrayPtr1<double>& frequencies) {
    frequencies.releaseData();
    Zyn::ZynSequence<double> values;
    Result result = naturalFrequencies(settingsId, values);
    if (result.isOk()) {
        // The array gets a copy because the values live in a local that ends with this call.
        // as_const selects the const begin, as nothing is written through it.
        frequencies =
            Zyn::DynamicArray::ArrayPtr1<double>::copyOf(std::as_const(values).begin(), values.size());
    }
    return result;
}

Result FreqRespSimSettingBizLogicSS::getResponseFrequencies(std::uint32_t settingsId,
                                                            Zyn::ZynSequence<double>& frequencies) {
    // Needed because resultValues leaves the list alone when it fails.
    empty(frequencies);
    return resultValues(stepOf<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>(settingsId),
                        Zyn::Nalv::ResponseFrequencyResults, frequencies);
}

Result FreqRespSimSettingBizLogicSS::computeModalFractionFrequencies(std::uint32_t settingsId,
                                                                     const ModalFractionMethodData& data,
                                                                     Zyn::ZynSequence<double>& frequencies) {
    // modalFraction returns a plain list, which becomes a filled optional, so missing natural
    // frequencies are the one way this can fail. Fractions 0.5 and 1 over 10 and 20 give 5, 10 and
    // 20, as 10 is reached twice and kept once.
    return computed(settingsId, frequencies, [&](const Frequencies& natural) {
        return frequencycomputations::modalFraction({data.fractions.begin(), data.fractions.end()}, natural);
    });
}

Result FreqRespSimSettingBizLogicSS::computeModalSpreadFrequencies(std::uint32_t settingsId,
                                                                   const ModalSpreadMethodData& data,
                                                                   Zyn::ZynSequence<double>& frequencies) {
    // A natural frequency of 100 with spread 0.25 and a count of 4 gives 75, 87.5, 100 and 112.5.
    return computed(settingsId, frequencies, [&](const Frequencies& natural) {
        return frequencycomputations::modalSpread(data.count, data.spread, natural);
    });
}

Result FreqRespSimSettingBizLogicSS::computeModalIncrementFrequencies(std::uint32_t settingsId,
                                                                      const ModalIncrementMethodData& data,
                                                                      Zyn::ZynSequence<double>& frequencies) {
    // Bounds that miss the natural frequencies become a failure: with 10 and 20 found, a lower
    // bound of 30 is above the last one, and the caller gets an empty list.
    return computed(settingsId, frequencies, [&](const Frequencies& natural) {
        return frequencycomputations::modalIncrement(data.lower.value, data.upper.value, data.count, natural);
    });
}

// The settings id is needed for the modal kinds, whose computed lists depend on the scenario's
// natural frequencies. There is no list for load-peak methods because getFrequencyMethods takes
// them out beforehand.
void FreqRespSimSettingBizLogicSS::readMethod(std::uint32_t settingsId, const Method& method, bool active,
                                              Zyn::ZynSequence<DiscreteMethodData>& discrete,
                                              Zyn::ZynSequence<IncrementMethodData>& increment,
                                              Zyn::ZynSequence<ModalIncrementMethodData>& modalIncrement,
                                              Zyn::ZynSequence<ModalSpreadMethodData>& modalSpread,
                                              Zyn::ZynSequence<ModalFractionMethodData>& modalFraction) {
    host::FloatValue lower;
    host::FloatValue upper;
    switch (static_cast<Kind>(method->getKind())) {
        case Kind::Discrete: {
            auto record = headed<DiscreteMethodData>(method, active, Kind::Discrete);
            Zyn::ZynSequence<host::FloatValue> values;
            (void)method->getDiscrete(values);
            for (const auto& value : values) {
                record.frequencies.push_back(panelValue(value));
            }
            discrete.push_back(record);
            return;
        }
        case Kind::Increment: {
            auto record = headed<IncrementMethodData>(method, active, Kind::Increment);
            (void)method->getIncrement(lower, upper, record.count);
            // For this kind the first two answers are the start and the step, although they are
            // received in the variables the modal kinds use for their bounds.
            record.start = panelValue(lower);
            record.step = panelValue(upper);
            increment.push_back(record);
            return;
        }
        case Kind::ModalIncrement: {
            auto record = headed<ModalIncrementMethodData>(method, active, Kind::ModalIncrement);
            std::int32_t belowFirst = 0;
            // The model gives its counts as signed 32-bit numbers while the records hold unsigned
            // 64-bit ones, so they are received in locals and widened afterwards.
            std::int32_t count = 0;
            (void)method->getModalIncrement(lower, upper, belowFirst, count, record.factor);
            record.lower = panelValue(lower);
            record.upper = panelValue(upper);
            record.secondCount = static_cast<std::uint64_t>(belowFirst);
            // A count of -1 would turn into a huge unsigned number, which lies above
            // MaxFrequencyCount, so the computation places nothing for it.
            record.count = static_cast<std::uint64_t>(count);
            (void)computeModalIncrementFrequencies(settingsId, record, record.computed);
            // Added whether or not the computation succeeded, so a method is listed before the
            // modes step has results, with its computed list empty. The record is input and output
            // of that call at once, which works because the list being filled is not among the
            // members the computation reads.
            modalIncrement.push_back(record);
            return;
        }
        case Kind::ModalSpread: {
            auto record = headed<ModalSpreadMethodData>(method, active, Kind::ModalSpread);
            std::int32_t count = 0;
            (void)method->getModalSpread(lower, upper, record.spread, count);
            record.lower = panelValue(lower);
            record.upper = panelValue(upper);
            record.count = static_cast<std::uint64_t>(count);
            (void)computeModalSpreadFrequencies(settingsId, record, record.computed);
            modalSpread.push_back(record);
            return;
        }
        case Kind::ModalFraction: {
            auto record = headed<ModalFractionMethodData>(method, active, Kind::ModalFraction);
            (void)method->getModalFraction(lower, upper, record.fractions);
            record.lower = panelValue(lower);
            record.upper = panelValue(upper);
            (void)computeModalFractionFrequencies(settingsId, record, record.computed);
            modalFraction.push_back(record);
            return;
        }
        // A kind not handled above is passed over without a sign to the caller.
        default:
            return;
    }
}

Result FreqRespSimSettingBizLogicSS::getFrequencyMethods(
    std::uint32_t settingsId, Zyn::ZynSequence<DiscreteMethodData>& discrete,
    Zyn::ZynSequence<IncrementMethodData>& increment,
    Zyn::ZynSequence<ModalIncrementMethodData>& modalIncrement,
    Zyn::ZynSequence<ModalSpreadMethodData>& modalSpread,
    Zyn::ZynSequence<ModalFractionMethodData>& modalFraction,
    Zyn::ZynSequence<LoadPeakMethodData>& loadPeak) {
    // The lists are emptied ahead of the early return below, so settings without methods cannot
    // leave the panel showing those of an earlier call.
    empty(discrete);
    empty(increment);
    empty(modalIncrement);
    empty(modalSpread);
    empty(modalFraction);
    empty(loadPeak);
    const auto settings = softCast<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
        findDynamicSimSettings(settingsId));
    if (!settings || !settings->hasFrequencySelectionMethods()) {
        return {};
    }
    Zyn::EOM::IEOMObjectSequence methods;
    Zyn::ZynSequence<bool> active;
    settings->getFrequencySelectionMethods(methods, active);
    for (std::size_t i = 0; i < methods.size(); ++i) {
        const auto method = softCast<Zyn::EOM::IEOMSolutionFrequenciesInterface>(methods[i]);
        // Methods and flags are parallel sequences. A method without a flag counts as switched
        // off: with three methods and two flags, the third is inactive.
        const bool on = i < active.size() && active[i];
        // Load-peak methods take their own path because their record is built from the dynamic
        // loads as well as from the method.
        if (method && method->getKind() == static_cast<std::int32_t>(Kind::LoadPeak)) {
            loadPeak.push_back(loadPeakRecord(settingsId, method, on));
        } else if (method) {
            readMethod(settingsId, method, on, discrete, increment, modalIncrement, modalSpread,
                       modalFraction);
        }
    }
    return {};
}

void FreqRespSimSettingBizLogicSS::getLoadPeakCandidates(std::uint32_t settingsId,
                                                         Zyn::ZynSequence<LoadPeakEventData>& events) {
    empty(events);
    const auto settings = softCast<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
        findDynamicSimSettings(settingsId));
    for (const auto& load : loadpeaks::dynamicLoadsOf(settings)) {
        // A load for which no candidate record can be made is left out, so the list can be shorter
        // than the number of dynamic loads.
        if (auto record = loadpeaks::candidateOf(load.event, load.load)) {
            events.push_back(*record);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
