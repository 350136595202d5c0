/*
 * Keeps values by name and converts them to and from a parameter list and a single any that holds
 * such a list. Packing and unpacking an any both go through the list.
 */
#include "host/api/base/databunch.h"

namespace drovek::vorla::plugin::modeling {

DataBunch::DataBunch(const Zyn::CmdParameters& parameters) {
    // Entries are taken in list order, so for a repeated name the last value wins.
    for (const Zyn::CmdParameter& entry : parameters) {
        entries_.insert_or_assign(entry.name, entry.value);
    }
}

DataBunch::DataBunch(const Zyn::ZynAny_22_3& any) {
    Zyn::CmdParameters parameters;
    const bool holdsParameters = (any >>= parameters);
    // An any that holds something else leaves the bunch empty, without an error.
    if (holdsParameters) {
        *this = DataBunch(parameters);
    }
}

void DataBunch::setAny(const std::string& key, Zyn::ZynAny_22_3 value) {
    // One search serves both cases: it finds the entry or the place where a new one belongs.
    auto place = entries_.lower_bound(key);
    if (place == entries_.end() || place->first != key) {
        place = entries_.emplace_hint(place, key, Zyn::ZynAny_22_3());
    }
    place->second = std::move(value);
}

const Zyn::ZynAny_22_3* DataBunch::find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? &found->second : nullptr;
}

Zyn::CmdParameters DataBunch::toCmdParams() const {
    Zyn::CmdParameters parameters;
    for (const auto& [name, value] : entries_) {
        parameters.push_back(Zyn::CmdParameter{name, value});
    }
    return parameters;
}

void OrderedParameters::setAny(const std::string& key, Zyn::ZynAny_22_3 value) {
    // A known key keeps its position and a new one goes last.
    for (auto& entry : entries_) {
        if (entry.name == key) {
            entry.value = std::move(value);
            return;
        }
    }
    entries_.push_back(Zyn::CmdParameter{key, std::move(value)});
}

Zyn::ZynAny_22_3 DataBunch::toZynAny() const {
    Zyn::ZynAny_22_3 any;
    any <<= toCmdParams();
    return any;
}

}  // namespace drovek::vorla::plugin::modeling
