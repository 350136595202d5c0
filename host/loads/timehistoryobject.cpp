/*
 * Holds a load's sample times and values, with a quantity for each, in one journaled cell, copying
 * between the interface's arrays and plain vectors. Each setter compares with the stored state and
 * calls edit() only on a difference.
 */
#include "host/loads/timehistoryobject.h"

#include "host/api/keys/forcemoment.h"
#include "host/entity/entitykinds.h"

namespace host {
namespace {

using Numbers = Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface::Numbers;

Numbers arrayOf(const std::vector<double>& numbers) {
    return Numbers::copyOf(numbers.data(), numbers.size());
}

// Pointers do not convert to double, so the braces choose the iterator-range constructor and not a
// list of two numbers.
std::vector<double> numbersOf(const Numbers& array) {
    return {array.data(), array.data() + array.size()};
}

const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::DynamicLoadTimeHistory,
                                EntityKinds::makerOf<TimeHistoryObject>());
    return true;
}();

}  // namespace

Numbers TimeHistoryObject::getTimes() {
    return arrayOf(state_.state().times);
}

void TimeHistoryObject::setTimes(const Numbers& times) {
    auto numbers = numbersOf(times);
    // The comparison is exact, element by element and by length. A list containing NaN never
    // equals itself, so it is stored again on each call.
    if (numbers != state_.state().times) {
        state_.edit().times = std::move(numbers);
    }
}

Numbers TimeHistoryObject::getValues() {
    return arrayOf(state_.state().values);
}

void TimeHistoryObject::setValues(const Numbers& values) {
    auto numbers = numbersOf(values);
    if (numbers != state_.state().values) {
        state_.edit().values = std::move(numbers);
    }
}

Zyn::EOM::QuantityDescriptor TimeHistoryObject::getTimeQuantity() {
    return {state_.state().timeCode, state_.state().timeReserved};
}

void TimeHistoryObject::setTimeQuantity(const Zyn::EOM::QuantityDescriptor& quantity) {
    if (quantity != getTimeQuantity()) {
        // Both halves of the quantity are written through one edit, so they change together.
        auto& state = state_.edit();
        state.timeCode = quantity.code;
        state.timeReserved = quantity.reserved;
    }
}

Zyn::EOM::QuantityDescriptor TimeHistoryObject::getValueQuantity() {
    return {state_.state().valueCode, state_.state().valueReserved};
}

void TimeHistoryObject::setValueQuantity(const Zyn::EOM::QuantityDescriptor& quantity) {
    if (quantity != getValueQuantity()) {
        auto& state = state_.edit();
        state.valueCode = quantity.code;
        state.valueReserved = quantity.reserved;
    }
}

}  // namespace host
