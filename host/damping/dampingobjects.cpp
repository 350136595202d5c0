/*
 * Checks, stores and evaluates damping tables and global damping coefficients. All table checks go
 * through tableFault(), whose answer is turned into a plain yes or no, a shown message or a
 * failure result, so the three cannot disagree. Setters validate first, compare next and open the
 * journaled state for editing only when something differs. The interpolation in dampingAt() does
 * no checking and relies on the order and equal lengths that setValues() enforces.
 */
#include "host/damping/dampingobjects.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/api/keys/damping.h"
#include "host/api/messages/messagehandler.h"
#include "host/entity/entitykinds.h"

namespace host {
namespace {

const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::DampingTable, EntityKinds::makerOf<DampingTableObject>());
    EntityKinds::addObjectClass(objectclass::GlobalStructuralDamping,
                                EntityKinds::makerOf<GlobalStructuralDampingObject>());
    return true;
}();

// Rejects NaN and both infinities; an empty list passes.
bool allFinite(const Zyn::ZynSequence<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

// Looks for a neighbour pair whose first value is greater than or equal to the second, so repeats
// fail too: {10, 20, 20} is refused at the last pair. Lists of none or one pass.
bool rising(const Zyn::ZynSequence<double>& values) {
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
}

Zyn::ZynSequence<double> sequenceOf(const std::vector<double>& values) {
    Zyn::ZynSequence<double> out;
    for (const double value : values) {
        out.push_back(value);
    }
    return out;
}

// The messages of values a damping table or a global damping cannot hold.
constexpr const char* CountsDiffer = "Error_DampingTableCountsDiffer";
constexpr const char* TableNotFinite = "Error_DampingTableNotFinite";
constexpr const char* NotRising = "Error_DampingTableFrequenciesNotRising";
constexpr const char* CoefficientNotFinite = "Error_DampingCoefficientNotFinite";

// The message key of why a table cannot hold the two lists, or null when it can.
const char* tableFault(const Zyn::ZynSequence<double>& frequencies,
                       const Zyn::ZynSequence<double>& dampingValues) {
    if (frequencies.size() != dampingValues.size()) {
        return CountsDiffer;
    }
    // Has to come before the order test: comparisons with NaN are false, so rising() would let a
    // NaN through.
    if (!allFinite(frequencies) || !allFinite(dampingValues)) {
        return TableNotFinite;
    }
    return rising(frequencies) ? nullptr : NotRising;
}

}  // namespace

// The silent form of the check, for callers that only need the answer.
bool dampingTableTakes(const Zyn::ZynSequence<double>& frequencies,
                       const Zyn::ZynSequence<double>& dampingValues) {
    return tableFault(frequencies, dampingValues) == nullptr;
}

// Answers the other way round from dampingTableTakes(): true means the lists cannot be held, and
// the user has then been shown why.
bool dampingTableRefuses(const Zyn::ZynSequence<double>& frequencies,
                         const Zyn::ZynSequence<double>& dampingValues) {
    const char* fault = tableFault(frequencies, dampingValues);
    if (fault != nullptr) {
        MessageHandler::showMessage(LocalStr(fault), Severity::Error);
    }
    return fault != nullptr;
}

void DampingTableObject::setTableType(std::uint32_t type) {
    if (type != state_.state().tableType) {
        state_.edit().tableType = type;
    }
}

Zyn::ZynResult_22_3 DampingTableObject::setValues(const Zyn::ZynSequence<double>& frequencies,
                                                  const Zyn::ZynSequence<double>& dampingValues) {
    if (const char* fault = tableFault(frequencies, dampingValues)) {
        return {Zyn::ZynStatusFailure, fault};
    }
    // Works on a copy, so the table type and the active flag carry over and both lists change
    // together. Two empty lists are valid and leave the table without values.
    DampingTableState next = state_.state();
    next.frequencies.assign(frequencies.begin(), frequencies.end());
    next.dampingValues.assign(dampingValues.begin(), dampingValues.end());
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
    return {};
}

Zyn::ZynSequence<double> DampingTableObject::getFrequencies() {
    return sequenceOf(state_.state().frequencies);
}

Zyn::ZynSequence<double> DampingTableObject::getDampingValues() {
    return sequenceOf(state_.state().dampingValues);
}

// Interpolates linearly between neighbouring frequencies and holds the end values outside them.
// For frequencies {10, 20} and values {0.02, 0.04}, 15 gives upper 1, lower 0, share 0.5 and so
// about 0.03; 5 gives 0.02 and 25 gives 0.04. An empty table gives 0.
double DampingTableObject::dampingAt(double frequency) {
    const auto& frequencies = state_.state().frequencies;
    const auto& values = state_.state().dampingValues;
    if (frequencies.empty()) {
        return 0.0;
    }
    // Finds the first frequency strictly above the one asked for, which needs an ascending list.
    // An exact hit becomes the lower point with share 0, and a hit on the last frequency takes the
    // end branch.
    const auto above = std::upper_bound(frequencies.begin(), frequencies.end(), frequency);
    if (above == frequencies.begin()) {
        return values.front();
    }
    if (above == frequencies.end()) {
        return values.back();
    }
    const auto upper = static_cast<std::size_t>(std::distance(frequencies.begin(), above));
    const std::size_t lower = upper - 1;
    // The divisor cannot be zero, because stored frequencies rise strictly.
    const double share = (frequency - frequencies[lower]) / (frequencies[upper] - frequencies[lower]);
    return values[lower] + share * (values[upper] - values[lower]);
}

// Changes this table's flag alone; no other table is switched off here.
void DampingTableObject::setInUse(bool used) {
    if (used != state_.state().active) {
        state_.edit().active = used;
    }
}

Zyn::ZynResult_22_3 GlobalStructuralDampingObject::holds(double coefficient) {
    // Zero and negative numbers pass; only NaN and the infinities fail.
    if (!std::isfinite(coefficient)) {
        return {Zyn::ZynStatusFailure, CoefficientNotFinite};
    }
    return {};
}

Zyn::ZynResult_22_3 GlobalStructuralDampingObject::setCoefficient(double coefficient) {
    if (Zyn::ZynResult_22_3 held = holds(coefficient); !held.isOk()) {
        return held;
    }
    // The whole state is rebuilt, so the active flag must be copied in or setting a coefficient
    // would take the damping out of use. Setting 0.0 where none was set still counts as a change,
    // since the flag differs.
    const GlobalDampingState next{.hasCoefficient = true, .coefficient = coefficient, .active = inUse()};
    if (next != state_.state()) {
        state_.edit() = next;
    }
    return {};
}

void GlobalStructuralDampingObject::clearCoefficient() {
    if (state_.state().hasCoefficient) {
        GlobalDampingState& next = state_.edit();
        next.hasCoefficient = false;
        // Resetting the number gives the unset state a single form, so no old coefficient is read
        // back or affects a comparison.
        next.coefficient = 0.0;
    }
}

void GlobalStructuralDampingObject::setInUse(bool used) {
    if (used != state_.state().active) {
        state_.edit().active = used;
    }
}

}  // namespace host
