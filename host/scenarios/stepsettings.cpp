/*
 * Registers the linear-statics settings, the frequency-response settings and the frequency
 * selection method as object classes, and implements how they take, check and give back their
 * values. The frequency-response setters copy the stored state, alter the copy and hand it to
 * changeResponse, which writes it and brings the list of referenced objects in line. A selection
 * method holds one kind of frequency choice at a time: setting a kind builds a whole new state,
 * and asking for another kind answers false. Other objects are stored as ids and looked up again
 * on reading, so ones that are gone drop out of the answers. Refused input leaves the stored state
 * as it was.
 */
#include "host/scenarios/stepsettings.h"

#include <algorithm>
#include <cmath>

#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The constant exists for its initializer, which runs during static initialization. The
// registration calls therefore must not rely on statics of other source files having been set up
// before them.
const bool Registered = [] {
    EntityKinds::addObjectClass(objectclass::SimulationSettings,
                                EntityKinds::makerOf<LinearStaticsSettingsObject>());
    EntityKinds::addObjectClass(objectclass::FrequencyResponseSimulationSettings,
                                EntityKinds::makerOf<FrequencyResponseSettingsObject>());
    EntityKinds::addObjectClass(objectclass::SolutionFrequencies,
                                EntityKinds::makerOf<SolutionFrequenciesObject>());
    return true;
}();

// The live object of this host behind a handle, of the class that answers I, or null.
template <class I>
ModelObject* liveObjectOf(const Zyn::ZynSmartPointer<I>& pointer) {
    // Two conditions beyond not null: the object must itself be live, and it must belong to the
    // live store. Setters that use this treat a handle failing either one exactly like a null
    // handle.
    ModelObject* object = modelObjectOf(pointer);
    return object != nullptr && object->live() && object->store() == ModelStore::live() ? object : nullptr;
}

// The messages of a response range or a mode range that cannot hold.
constexpr const char* ResponseBoundNegative = "Error_ResponseFrequencyNegative";
constexpr const char* ResponseBoundsOutOfOrder = "Error_FrequencyRangeHighShouldGreaterThanLow";
constexpr const char* ModeBelowFirst = "Error_ModeNumberBelowOne";
constexpr const char* ModesOutOfOrder = "Error_ModeRangeOutOfOrder";
// The message of a discrete frequency below 0.
constexpr const char* DiscreteFrequencyNegative = "Error_DiscreteFrequencyNegative";

bool validBound(const FlagDoubleValue& bound) {
    // An unset bound passes whatever number it carries, since nothing limits the range on that
    // side. For a set bound, 0 is accepted, and NaN and infinity are refused.
    return !bound.set || (std::isfinite(bound.value) && bound.value >= 0.0);
}

bool validMode(const FlagIntValue& mode) {
    return !mode.set || mode.value >= 1;
}

template <class Value>
bool ordered(const Value& lower, const Value& upper) {
    // The order matters only when both ends are set, so a range open on one side holds. Equal ends
    // are accepted and make a range of a single value.
    return !lower.set || !upper.set || lower.value <= upper.value;
}

// The message key of why the response range or the mode range cannot hold, or null when both hold.
const char* rangeFault(const FrequencyResponseState& state) {
    // The checks run in a fixed order and the first fault decides the message. A lower bound of -5
    // with an upper bound of -10 is reported as negative, not as out of order.
    if (!validBound(state.lowerFrequency) || !validBound(state.upperFrequency)) {
        return ResponseBoundNegative;
    }
    if (!ordered(state.lowerFrequency, state.upperFrequency)) {
        return ResponseBoundsOutOfOrder;
    }
    // The mode count shares the minimum of 1 with the two mode numbers but takes no part in the
    // order check below, because it is a count and not an end of the range.
    if (!validMode(state.lowestModeCount) || !validMode(state.lowestMode) || !validMode(state.highestMode)) {
        return ModeBelowFirst;
    }
    return ordered(state.lowestMode, state.highestMode) ? nullptr : ModesOutOfOrder;
}

bool validRange(const FrequencyResponseState& state) {
    return rangeFault(state) == nullptr;
}

// Bounds of a selection method: finite, of one quantity, the lower not above the upper.
bool validBounds(const FloatValue& lower, const FloatValue& upper) {
    // The finite checks come first because the comparison at the end says nothing useful about
    // infinities. Equal bounds pass. The quantities must match, or the two numbers could not be
    // compared at all.
    return std::isfinite(lower.value) && std::isfinite(upper.value) &&
           quantityOf(lower.unitCode) == quantityOf(upper.unitCode) && lower.value <= upper.value;
}

}  // namespace

Zyn::ZynResult_22_3 LinearStaticsSettingsObject::setPartReduction(bool reduce) {
    // Comparing before calling edit() means that setting the value already held does not touch the
    // journaled cell.
    if (reduce != staticState_.state().partReduction) {
        staticState_.edit().partReduction = reduce;
    }
    return {};
}

void LinearStaticsSettingsObject::setMassCheck(bool check) {
    if (check != staticState_.state().massCheck) {
        staticState_.edit().massCheck = check;
    }
}

void FrequencyResponseSettingsObject::changeResponse(const FrequencyResponseState& next) {
    // Setters call this without checking whether they altered anything; an equal state ends here,
    // with neither the cell nor the references touched.
    if (next == response_.state()) {
        return;
    }
    response_.edit() = next;
    // The list is rebuilt from the new state in a fixed order: damping table, global damping, then
    // the methods in their own order, inactive ones included. With table 4, no global damping and
    // methods 9 and 12 it is 4, 9, 12. A new field that names an object must be added here too, or
    // the store will not know of that use.
    ObjectIds references;
    for (const ObjectId id : {next.dampingTable, next.globalDamping}) {
        if (id != NoObject) {
            references.push_back(id);
        }
    }
    for (const auto& entry : next.methods) {
        references.push_back(entry.method);
    }
    // Many changes, such as a new frequency bound or a method's active flag, leave the ids alone,
    // so the references are written only when the list differs.
    if (references != links().references) {
        setReferences(std::move(references));
    }
}

// The member pointer lets one body serve the two frequency bounds and the three mode values. The
// whole candidate state is checked, so a bound is judged against the one already stored. With 10
// to 50 stored, a lower bound of 60 is refused; to move the range to 60 to 90, set the upper bound
// first, or pass both at once through setResponseState.
template <class Value>
Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setRangeBound(Value FrequencyResponseState::*bound,
                                                                   const Value& value) {
    FrequencyResponseState next = response_.state();
    next.*bound = value;
    if (const char* fault = rangeFault(next)) {
        return {Zyn::ZynStatusFailure, fault};
    }
    changeResponse(next);
    return {};
}

ModelObject* FrequencyResponseSettingsObject::liveObject(ObjectId id) const {
    return liveIn(*this, id);
}

// Options are kept as a set of their integer codes, so an option is on exactly when its code is
// present. Switching on an option that is on, or off one that is off, gives an equal state and
// writes nothing.
void FrequencyResponseSettingsObject::setOption(FrequencyResponseOption option, bool on) {
    FrequencyResponseState next = response_.state();
    const auto code = static_cast<std::int32_t>(option);
    if (on) {
        next.options.insert(code);
    } else {
        next.options.erase(code);
    }
    changeResponse(next);
}

bool FrequencyResponseSettingsObject::getOption(FrequencyResponseOption option) {
    return response_.state().options.contains(static_cast<std::int32_t>(option));
}

// A null handle, or one whose object is not live, clears the table rather than failing.
// changeResponse then leaves the table out of the references.
void FrequencyResponseSettingsObject::setDampingTable(const DampingTablePointer& table) {
    ModelObject* object = liveObjectOf(table);
    FrequencyResponseState next = response_.state();
    next.dampingTable = object == nullptr ? NoObject : object->id();
    changeResponse(next);
}

FrequencyResponseSettingsObject::DampingTablePointer FrequencyResponseSettingsObject::getDampingTable() {
    // The stored id may outlive the table. It is resolved at each call, and an id without a live
    // object becomes null before the pointer is made.
    return pointerTo<Zyn::EOM::IEOMDampingTableInterface>(liveObject(response_.state().dampingTable));
}

void FrequencyResponseSettingsObject::setGlobalStructuralDamping(const GlobalDampingPointer& damping) {
    // Follows the same rule as the damping table: a handle without a live object removes the
    // global damping.
    ModelObject* object = liveObjectOf(damping);
    FrequencyResponseState next = response_.state();
    next.globalDamping = object == nullptr ? NoObject : object->id();
    changeResponse(next);
}

FrequencyResponseSettingsObject::GlobalDampingPointer
FrequencyResponseSettingsObject::getGlobalStructuralDamping() {
    return pointerTo<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(
        liveObject(response_.state().globalDamping));
}

void FrequencyResponseSettingsObject::setDampingReferenceFrequency(const FloatValue& frequency) {
    FrequencyResponseState next = response_.state();
    next.dampingReferenceFrequency = frequency;
    changeResponse(next);
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::addFrequencySelectionMethod(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method, bool active) {
    ModelObject* object = liveObjectOf(method);
    FrequencyResponseState next = response_.state();
    // The null test comes first because the search reads the object's id. A method may be added
    // once only; a second call fails even with a different active flag, which is changed through
    // setFrequencySelectionMethodActive instead.
    const bool known =
        object != nullptr && std::any_of(next.methods.begin(), next.methods.end(),
                                         [&](const auto& entry) { return entry.method == object->id(); });
    if (object == nullptr || known) {
        return Zyn::ZynResult_22_3::failure();
    }
    next.methods.push_back({object->id(), active});
    changeResponse(next);
    return {};
}

// Entries are counted only while their method is live, so this can answer false although the
// stored list is not empty. That agrees with getFrequencySelectionMethods, which skips the same
// entries.
bool FrequencyResponseSettingsObject::hasFrequencySelectionMethods() {
    const auto& methods = response_.state().methods;
    return std::any_of(methods.begin(), methods.end(),
                       [&](const auto& entry) { return liveObject(entry.method) != nullptr; });
}

void FrequencyResponseSettingsObject::getFrequencySelectionMethods(Zyn::EOM::IEOMObjectSequence& methods,
                                                                   Zyn::ZynSequence<bool>& active) {
    // Both sequences are emptied first and then grow together, so the flag at an index belongs to
    // the method at that index. Skipped entries leave no gap, hence an index here need not be the
    // index in the stored list.
    methods = {};
    active = {};
    for (const auto& entry : response_.state().methods) {
        if (auto method = pointerTo<Zyn::EOM::IEOMObjectInterface>(liveObject(entry.method))) {
            methods.push_back(method);
            active.push_back(entry.active);
        }
    }
}

// The iterator points into the stored list, not into a copy, so it must be used before the state
// is changed. A handle without a live object matches nothing and gives the end.
std::vector<SelectionMethodEntry>::const_iterator FrequencyResponseSettingsObject::entryOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method) const {
    const auto& methods = response_.state().methods;
    ModelObject* object = liveObjectOf(method);
    return std::find_if(methods.begin(), methods.end(),
                        [&](const auto& entry) { return object != nullptr && entry.method == object->id(); });
}

// Names are compared exactly, and the first live method in list order wins when several share a
// name. No match gives an empty pointer.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>
FrequencyResponseSettingsObject::findFrequencySelectionMethod(const icu::UnicodeString& name) {
    for (const auto& entry : response_.state().methods) {
        auto method = pointerTo<Zyn::EOM::IEOMSolutionFrequenciesInterface>(liveObject(entry.method));
        if (method && method->getName() == name) {
            return method;
        }
    }
    return {};
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::removeFrequencySelectionMethod(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method) {
    const auto found = entryOf(method);
    if (found == response_.state().methods.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    FrequencyResponseState next = response_.state();
    // The iterator belongs to the stored list and cannot be used on the copy, so its offset is
    // carried over. Removing B from A, B, C finds offset 1, erases the copy's element 1 and leaves
    // A, C. Erasing also takes the method out of the references, while the method object itself is
    // not deleted here.
    next.methods.erase(next.methods.begin() + (found - response_.state().methods.begin()));
    changeResponse(next);
    return {};
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setFrequencySelectionMethodActive(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method, bool active) {
    const auto found = entryOf(method);
    if (found == response_.state().methods.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    FrequencyResponseState next = response_.state();
    // As in the removal, the position is carried to the copy as an index. Setting the flag a
    // method already has succeeds without a write.
    next.methods[static_cast<std::size_t>(found - response_.state().methods.begin())].active = active;
    changeResponse(next);
    return {};
}

// Clears both bounds in one change. No range check is made, and the mode range stays as it is.
void FrequencyResponseSettingsObject::resetResponseRange() {
    FrequencyResponseState next = response_.state();
    next.lowerFrequency = {};
    next.upperFrequency = {};
    changeResponse(next);
}

// The count and both mode numbers go back to their defaults together. The number of modes set
// through setNumModes lives in another state and is not affected.
void FrequencyResponseSettingsObject::resetModeRange() {
    FrequencyResponseState next = response_.state();
    next.lowestModeCount = {};
    next.lowestMode = {};
    next.highestMode = {};
    changeResponse(next);
}

// Clearing the two ids also drops both damping objects from the references through changeResponse.
// The options are left alone.
void FrequencyResponseSettingsObject::resetDamping() {
    FrequencyResponseState next = response_.state();
    next.dampingTable = NoObject;
    next.globalDamping = NoObject;
    next.dampingReferenceFrequency = {};
    changeResponse(next);
}

// False stands for two cases, a state equal to the stored one and a range that does not hold, and
// no message tells them apart. Only the ranges are checked: ids, methods and mass fractions are
// taken as given, so the caller answers for them.
bool FrequencyResponseSettingsObject::setResponseState(const FrequencyResponseState& next) {
    if (next == response_.state() || !validRange(next)) {
        return false;
    }
    changeResponse(next);
    return true;
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setLowerFrequency(const FlagDoubleValue& frequency) {
    return setRangeBound(&FrequencyResponseState::lowerFrequency, frequency);
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setUpperFrequency(const FlagDoubleValue& frequency) {
    return setRangeBound(&FrequencyResponseState::upperFrequency, frequency);
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setLowestModeCount(const FlagIntValue& count) {
    return setRangeBound(&FrequencyResponseState::lowestModeCount, count);
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setLowestMode(const FlagIntValue& mode) {
    return setRangeBound(&FrequencyResponseState::lowestMode, mode);
}

Zyn::ZynResult_22_3 FrequencyResponseSettingsObject::setHighestMode(const FlagIntValue& mode) {
    return setRangeBound(&FrequencyResponseState::highestMode, mode);
}

// A load-peak method refers to its load events, so that the store answers who chose one.
void SolutionFrequenciesObject::change(const SolutionFrequenciesState& next) {
    // The state and the references are compared separately, so references that differ are still
    // brought in line when the state itself is unchanged.
    if (next != state_.state()) {
        state_.edit() = next;
    }
    // Kinds other than load peak carry no load events, so changing a load-peak method to another
    // kind empties its references here.
    if (next.loadEvents != links().references) {
        setReferences(next.loadEvents);
    }
}

Zyn::ZynResult_22_3 SolutionFrequenciesObject::setModalSpread(const FloatValue& lower,
                                                              const FloatValue& upper, double spread,
                                                              std::int32_t count) {
    // A spread of 0 is accepted, while the count must be at least 1. NaN has to be caught by the
    // finite check, because it would pass the test for being below 0.
    if (!validBounds(lower, upper) || !std::isfinite(spread) || spread < 0.0 || count < 1) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Starting from a default state, not from the stored one, clears what an earlier kind left
    // behind, such as discrete frequencies or load events.
    SolutionFrequenciesState next;
    next.kind = static_cast<std::int32_t>(FrequencyMethodKind::ModalSpread);
    next.lower = lower;
    next.upper = upper;
    next.spread = spread;
    next.count = count;
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getModalSpread(FloatValue& lower, FloatValue& upper, double& spread,
                                               std::int32_t& count) {
    const SolutionFrequenciesState& now = state_.state();
    // The outputs are written only after the kind matches, so on false the caller's variables keep
    // their values. The lower and upper fields serve several kinds, which is why the kind must be
    // tested before they are read.
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::ModalSpread)) {
        return false;
    }
    lower = now.lower;
    upper = now.upper;
    spread = now.spread;
    count = now.count;
    return true;
}

Zyn::ZynResult_22_3 SolutionFrequenciesObject::setModalIncrement(const FloatValue& lower,
                                                                 const FloatValue& upper,
                                                                 std::int32_t belowFirst, std::int32_t count,
                                                                 double factor) {
    // Zero is allowed for belowFirst but not for the count or the factor; the factor need only be
    // positive, so 0.5 passes as well as 2.
    if (!validBounds(lower, upper) || belowFirst < 0 || count < 1 || !std::isfinite(factor) ||
        factor <= 0.0) {
        return Zyn::ZynResult_22_3::failure();
    }
    const SolutionFrequenciesState& now = state_.state();
    SolutionFrequenciesState next;
    next.kind = static_cast<std::int32_t>(FrequencyMethodKind::ModalIncrement);
    next.lower = lower;
    next.upper = upper;
    next.count = count;
    next.belowFirst = belowFirst;
    next.factor = factor;
    // The spacing is not a parameter here, so it must be carried over by hand or the fresh state
    // would reset it. A logarithmic increment stays logarithmic when its bounds change; coming
    // from a discrete method, it starts linear.
    next.spacing = now.kind == next.kind ? now.spacing : FrequencySpacing::Linear;
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getModalIncrement(FloatValue& lower, FloatValue& upper,
                                                  std::int32_t& belowFirst, std::int32_t& count,
                                                  double& factor) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::ModalIncrement)) {
        return false;
    }
    lower = now.lower;
    upper = now.upper;
    belowFirst = now.belowFirst;
    count = now.count;
    factor = now.factor;
    return true;
}

// Works only once setModalIncrement has made this the current kind; before that it fails. The
// value is tested against the two known spacings because an enum can hold other numbers through a
// cast.
Zyn::ZynResult_22_3 SolutionFrequenciesObject::setModalIncrementSpacing(FrequencySpacing spacing) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::ModalIncrement) ||
        (spacing != FrequencySpacing::Linear && spacing != FrequencySpacing::Logarithmic)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Here the stored state is copied, unlike in the setters of a whole kind, since the bounds,
    // count and factor must survive.
    SolutionFrequenciesState next = now;
    next.spacing = spacing;
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getModalIncrementSpacing(FrequencySpacing& spacing) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::ModalIncrement)) {
        return false;
    }
    spacing = now.spacing;
    return true;
}

Zyn::ZynResult_22_3 SolutionFrequenciesObject::setDiscrete(const Zyn::ZynSequence<FloatValue>& frequencies) {
    // Negative values are looked for first so that they get their own message. NaN is not below 0,
    // so it passes this test and is refused without a message by the finite check that follows.
    if (std::any_of(frequencies.begin(), frequencies.end(), [](const auto& f) { return f.value < 0.0; })) {
        return {Zyn::ZynStatusFailure, DiscreteFrequencyNegative};
    }
    // The empty test is needed because all_of is true for an empty sequence. The units need not be
    // identical, but their quantity must be that of the first entry. Frequencies are neither
    // sorted nor stripped of duplicates: 50, 10, 10 is stored in just that order.
    const bool valid =
        !frequencies.empty() && std::all_of(frequencies.begin(), frequencies.end(), [&](const auto& f) {
            return std::isfinite(f.value) && quantityOf(f.unitCode) == quantityOf(frequencies[0].unitCode);
        });
    if (!valid) {
        return Zyn::ZynResult_22_3::failure();
    }
    SolutionFrequenciesState next;
    next.kind = static_cast<std::int32_t>(FrequencyMethodKind::Discrete);
    next.frequencies = {frequencies.begin(), frequencies.end()};
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getDiscrete(Zyn::ZynSequence<FloatValue>& frequencies) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::Discrete)) {
        return false;
    }
    frequencies = Zyn::ZynSequence<FloatValue>(now.frequencies.begin(), now.frequencies.end());
    return true;
}

Zyn::ZynResult_22_3 SolutionFrequenciesObject::setIncrement(const FloatValue& start, const FloatValue& step,
                                                            std::uint64_t count) {
    const bool valid = std::isfinite(start.value) && std::isfinite(step.value) && start.value >= 0.0 &&
                       step.value > 0.0 && quantityOf(start.unitCode) == quantityOf(step.unitCode);
    if (!valid) {
        return Zyn::ZynResult_22_3::failure();
    }
    SolutionFrequenciesState next;
    next.kind = static_cast<std::int32_t>(FrequencyMethodKind::Increment);
    // The start and the step are kept in the fields that hold bounds for other kinds. A start of
    // 10 with a step of 5 gives lower 10 and upper 5, so for this kind upper may well be less than
    // lower. getIncrement undoes the mapping, and the two must change together.
    next.lower = start;
    next.upper = step;
    // This count has a 64-bit field of its own, apart from the 32-bit count of the modal kinds. It
    // has no minimum, so 0 is stored too.
    next.incrementCount = count;
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getIncrement(FloatValue& start, FloatValue& step, std::uint64_t& count) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::Increment)) {
        return false;
    }
    start = now.lower;
    step = now.upper;
    count = now.incrementCount;
    return true;
}

Zyn::ZynResult_22_3 SolutionFrequenciesObject::setModalFraction(const FloatValue& lower,
                                                                const FloatValue& upper,
                                                                const Zyn::ZynSequence<double>& fractions) {
    // At least one fraction is required, and each must be finite and above 0. There is no upper
    // limit, so 1.5 is accepted, and the given order is kept.
    const bool valid =
        validBounds(lower, upper) && !fractions.empty() &&
        std::all_of(fractions.begin(), fractions.end(), [](double r) { return std::isfinite(r) && r > 0.0; });
    if (!valid) {
        return Zyn::ZynResult_22_3::failure();
    }
    SolutionFrequenciesState next;
    next.kind = static_cast<std::int32_t>(FrequencyMethodKind::ModalFraction);
    next.lower = lower;
    next.upper = upper;
    next.fractions = {fractions.begin(), fractions.end()};
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getModalFraction(FloatValue& lower, FloatValue& upper,
                                                 Zyn::ZynSequence<double>& fractions) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::ModalFraction)) {
        return false;
    }
    lower = now.lower;
    upper = now.upper;
    fractions = Zyn::ZynSequence<double>(now.fractions.begin(), now.fractions.end());
    return true;
}

Zyn::ZynResult_22_3 SolutionFrequenciesObject::setLoadPeak(
    const Zyn::EOM::IEOMObjectSequence& loadEvents,
    const Zyn::ZynSequence<Zyn::ZynSequence<std::uint64_t>>& codes,
    const Zyn::ZynSequence<FloatValue>& values) {
    SolutionFrequenciesState next;
    next.kind = static_cast<std::int32_t>(FrequencyMethodKind::LoadPeak);
    for (const auto& event : loadEvents) {
        ModelObject* object = liveObjectOf(event);
        // Searching the ids gathered so far refuses an event listed twice. A null or dead handle
        // also makes this false, and the test below then stops before it reads the type of a null
        // object. Failing midway is harmless, since only the local state has been filled.
        const bool fresh = object != nullptr && std::find(next.loadEvents.begin(), next.loadEvents.end(),
                                                          object->id()) == next.loadEvents.end();
        if (!fresh || object->typeKey() != objectclass::ModelLoadEvent) {
            return Zyn::ZynResult_22_3::failure();
        }
        next.loadEvents.push_back(object->id());
    }
    const bool finite =
        std::all_of(values.begin(), values.end(), [](const FloatValue& v) { return std::isfinite(v.value); });
    // Codes belong to events by position, so the counts must agree; getLoadPeak uses an event's
    // index to read its codes. An event without codes needs an empty list in its place. The values
    // belong to the method as a whole, and their number is not compared with the events.
    if (codes.size() != loadEvents.size() || !finite) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const auto& list : codes) {
        next.componentCodes.emplace_back(list.begin(), list.end());
    }
    next.peakValues = {values.begin(), values.end()};
    change(next);
    return {};
}

bool SolutionFrequenciesObject::getLoadPeak(Zyn::EOM::IEOMObjectSequence& loadEvents,
                                            Zyn::ZynSequence<Zyn::ZynSequence<std::uint64_t>>& codes,
                                            Zyn::ZynSequence<FloatValue>& values) {
    const SolutionFrequenciesState& now = state_.state();
    if (now.kind != static_cast<std::int32_t>(FrequencyMethodKind::LoadPeak)) {
        return false;
    }
    for (std::size_t i = 0; i < now.loadEvents.size(); ++i) {
        // An event that is no longer found is skipped together with its codes, so the two outputs
        // stay in step. With events 7, 8 and 9 stored and 8 gone, the caller receives 7 and 9 with
        // their own codes. The stored state keeps all three.
        ModelObject* event = store() == nullptr ? nullptr : store()->find(now.loadEvents[i]);
        if (event != nullptr) {
            loadEvents.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(event));
            codes.push_back({now.componentCodes[i].begin(), now.componentCodes[i].end()});
        }
    }
    values = Zyn::ZynSequence<FloatValue>(now.peakValues.begin(), now.peakValues.end());
    return true;
}

icu::UnicodeString SolutionFrequenciesObject::getText() {
    // The users are found through the references that changeResponse writes. Only the first one is
    // named: settings "Sweep" using a method "Peaks" give "Sweep/Peaks". A method that no settings
    // use answers with its own name alone.
    const auto users = getReferencingObjects(objectclass::FrequencyResponseSimulationSettings);
    if (users.empty() || !users[0]) {
        return getName();
    }
    return users[0]->getName() + u"/" + getName();
}

}  // namespace host
