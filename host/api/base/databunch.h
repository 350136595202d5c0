#pragma once
// A parameter bundle: named values kept in key order, the payload of named commands, of change
// notifications and of the load-event builders. It converts to and from a command's parameter list.
// The typed accessors store and read any value type that a ZynAny_22_3 carries; a getter answers
// false and leaves its output alone when the key is missing or holds another type.

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynany.h"

namespace drovek::vorla::plugin::modeling {

// A value made into an any, complete before anything takes it.
template <class T>
Zyn::ZynAny_22_3 anyOf(const T& value) {
    Zyn::ZynAny_22_3 any;
    any <<= value;
    return any;
}

class DataBunch {
  public:
    using Entries = std::map<std::string, Zyn::ZynAny_22_3>;

    DataBunch() = default;
    // The entries of a parameter list; of two entries with one name the later one stays.
    explicit DataBunch(const Zyn::CmdParameters& parameters);
    // The entries of a parameter list carried by `any`; nothing when it carries something else.
    explicit DataBunch(const Zyn::ZynAny_22_3& any);

    // Stores `value` under `key` in place of whatever the key held. The value is complete before the
    // bundle is touched.
    template <class T>
    void setValue(const std::string& key, const T& value) {
        setAny(key, anyOf(value));
    }
    // Stores a value that is already an any, as it is.
    void setAny(const std::string& key, Zyn::ZynAny_22_3 value);

    // True and `out` filled when `key` holds a T.
    template <class T>
    bool getValue(const std::string& key, T& out) const {
        const Zyn::ZynAny_22_3* any = find(key);
        return any != nullptr && (*any >>= out);
    }
    // The value under `key` when it is a T, else a copy of the fallback.
    template <class T>
    T getValueOr(const std::string& key, const T& fallback) const {
        T result = fallback;
        (void)getValue(key, result);
        return result;
    }

    // The any stored under `key`, or null.
    const Zyn::ZynAny_22_3* find(const std::string& key) const;
    bool hasData(const std::string& key) const { return entries_.find(key) != entries_.end(); }
    // Removes the entry of `key`; true when there was one.
    bool remove(const std::string& key) { return entries_.erase(key) != 0; }
    void clear() noexcept { entries_.clear(); }
    bool empty() const noexcept { return entries_.empty(); }
    std::size_t size() const noexcept { return entries_.size(); }
    const Entries& entries() const noexcept { return entries_; }

    // The entries in key order as a parameter list.
    Zyn::CmdParameters toCmdParams() const;
    // The parameter list of toCmdParams in one any.
    Zyn::ZynAny_22_3 toZynAny() const;

  private:
    Entries entries_;
};

// A parameter list whose entries keep the order they were added in, for a record whose order is
// part of its meaning (a connector's edit names its extended parameters first, then its data). A
// key added again takes the new value where it first stood.
class OrderedParameters {
  public:
    template <class T>
    void setValue(const std::string& key, const T& value) {
        setAny(key, anyOf(value));
    }
    void setAny(const std::string& key, Zyn::ZynAny_22_3 value);
    const Zyn::CmdParameters& toCmdParams() const noexcept { return entries_; }

  private:
    Zyn::CmdParameters entries_;
};

}  // namespace drovek::vorla::plugin::modeling
