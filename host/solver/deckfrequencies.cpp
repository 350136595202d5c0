/*
 * Makes two things in the model from a deck: frequency selection methods for a response's
 * settings, and damping tables. giveResponseFrequencies reads the cards of one set, creates a
 * method object for a card, lets setUp fill it according to the card's kind, and adds it to the
 * settings, taking it back out if either step is refused. makeDampingTables is independent of that
 * and returns its tables by id for the caller to choose from. Both convert frequencies by dividing
 * by the deck's time scale.
 */
#include "host/solver/deckfrequencies.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"
#include "host/damping/systemattributes.h"
#include "host/import/dynamicloads.h"
#include "host/import/frequencycards.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckloads.h"

namespace host::deck {

namespace {

using Method = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>;

constexpr std::size_t SetField = 0;

// A frequency of the deck in the model's units.
FloatValue frequencyOf(double value, const DeckScales& scales) {
    // A frequency is per unit of time, so it divides by the time scale: with scales.time 0.001, a
    // deck value of 2 becomes 2000.
    return {UnitCode::Frequency, value / scales.time};
}

Zyn::ZynSequence<FloatValue> frequenciesOf(const std::vector<double>& values, const DeckScales& scales) {
    Zyn::ZynSequence<FloatValue> frequencies;
    for (const double value : values) {
        frequencies.push_back(frequencyOf(value, scales));
    }
    return frequencies;
}

// Maps between two enums of the same name in different namespaces; anything but logarithmic
// becomes linear.
host::FrequencySpacing spacingOf(FrequencySpacing spacing) {
    return spacing == FrequencySpacing::Logarithmic ? host::FrequencySpacing::Logarithmic
                                                    : host::FrequencySpacing::Linear;
}

// Calls the one setter that fits the card's kind and hands back its result, so that the caller can
// dispose of a method that was refused.
Zyn::ZynResult_22_3 setUp(const Method& method, const FrequencyChoice& choice, const DeckScales& scales) {
    const auto lower = frequencyOf(choice.lower, scales);
    const auto upper = frequencyOf(choice.upper, scales);
    switch (choice.kind) {
        case CardKind::Freq:
        case CardKind::Freq2:
            return method->setDiscrete(frequenciesOf(choice.frequencies, scales));
        case CardKind::Freq1:
            return method->setIncrement(frequencyOf(choice.start, scales), frequencyOf(choice.step, scales),
                                        static_cast<std::uint64_t>(choice.count));
        case CardKind::Freq3: {
            // The card counts the natural frequencies at both ends of an interval among its
            // frequencies; the method counts those from the lower end up to the next one. The
            // interval below the first natural frequency is cut alike.
            const auto steps = static_cast<std::int32_t>(choice.count - 1);
            // A count of 5 gives 4 steps, passed both for the intervals between natural
            // frequencies and for the one below the first. The spacing is set just when the
            // increment was accepted, so the first failure is the one returned.
            const auto made = method->setModalIncrement(lower, upper, steps, steps, choice.cluster);
            return made.isOk() ? method->setModalIncrementSpacing(spacingOf(choice.spacing)) : made;
        }
        case CardKind::Freq4:
            return method->setModalSpread(lower, upper, choice.spread,
                                          static_cast<std::int32_t>(choice.count));
        case CardKind::Freq5: {
            Zyn::ZynSequence<double> fractions;
            for (const double fraction : choice.fractions) {
                fractions.push_back(fraction);
            }
            return method->setModalFraction(lower, upper, fractions);
        }
        default:
            // A kind without a setter counts as a refusal, and the caller then removes the empty
            // method.
            return Zyn::ZynResult_22_3::failure();
    }
}

// Takes a method the settings would not have back out of the model.
void dispose(const Method& method) {
    // The model disposes of persistent objects, so the method is narrowed to that interface first;
    // without it or a current model nothing happens.
    Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface> object;
    object.narrowFrom(method.target(), false);
    if (const auto model = ServiceHelper::getCurrentModel(); object && model) {
        (void)model->disposeObject(object);
    }
}

}  // namespace

void giveResponseFrequencies(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>& settings,
    const BulkData& data, std::int64_t set, const DeckScales& scales, const icu::UnicodeString& fileName,
    const std::vector<std::string>& leftOut) {
    const auto factory = ServiceHelper::getEOMObjectFactory();
    if (!settings || !factory) {
        return;
    }
    std::string fault;
    // Counts the methods actually added, not the cards seen, so the names have no gaps: if the
    // set's second card is refused, the third gets "(2)".
    int made = 0;
    for (const auto& card : data.cards) {
        if (!isFrequencyCard(card.kind) || isLeftOut(leftOut, card.kind) || card.integer(SetField) != set) {
            continue;
        }
        const auto choice = readFrequencyChoice(card, fault);
        if (!choice) {
            continue;
        }
        auto label = "frequencies " + std::to_string(set);
        if (made > 0) {
            label += " (" + std::to_string(made + 1) + ")";
        }
        Method method;
        method.narrowFrom(factory
                              ->createObject(objectclass::SolutionFrequencies, nameFor(fileName, label),
                                             ServiceHelper::getCurrentModel())
                              .target(),
                          false);
        if (!method) {
            continue;
        }
        // The method is filled before it is added, so the settings do not receive one that is not
        // set up. It already exists in the model by now, hence the disposal on either failure.
        if (!setUp(method, *choice, scales).isOk() ||
            !settings->addFrequencySelectionMethod(method, true).isOk()) {
            dispose(method);
            continue;
        }
        ++made;
    }
}

DampingTables makeDampingTables(const BulkData& data, const DeckScales& scales,
                                const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut) {
    DampingTables tables;
    const auto model = makeSystemAttributes();
    if (!model || isLeftOut(leftOut, CardKind::TabDmp1)) {
        return tables;
    }
    std::string fault;
    for (const Card* card : data.cardsOf(CardKind::TabDmp1)) {
        const auto read = readDampingTable(*card, fault);
        // The first readable card of an id wins. Testing before creation keeps a repeat from
        // leaving a second table in the model.
        if (!read || tables.contains(read->id)) {
            continue;
        }
        const auto table =
            model->createDampingTable(nameFor(fileName, "damping table " + std::to_string(read->id)));
        if (!table) {
            continue;
        }
        Zyn::ZynSequence<double> frequencies;
        Zyn::ZynSequence<double> values;
        // Frequencies and values are paired by index and must be equally long. The values are
        // passed on as read, with no unit scale.
        for (std::size_t at = 0; at < read->frequencies.size(); ++at) {
            frequencies.push_back(read->frequencies[at] / scales.time);
            values.push_back(read->values[at]);
        }
        table->setTableType(static_cast<std::uint32_t>(read->type));
        (void)table->setValues(frequencies, values);
        tables.emplace(read->id, table);
    }
    return tables;
}

}  // namespace host::deck
