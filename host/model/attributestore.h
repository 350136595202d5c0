#pragma once
// The named attributes of a model object ("color", "SectionFacePairType", ...): one journaled cell
// in the model-object base, so that every kind keeps them, undo and redo take them along with the
// object, and the fingerprint sees them. A value is kept as the any it was set with, shared and
// never changed; setting the value an attribute already has writes nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/kernel/zynany.h"
#include "host/journal/fingerprint.h"
#include "host/journal/journal.h"
#include "host/journal/rarepart.h"

namespace Zyn {

// What tells two attribute values apart: their type and their bytes.
inline std::uint64_t contentHash(const ZynAny_22_3& value) {
    host::Fingerprint print;
    print.add(value.typeCode().isNull() ? std::string() : value.typeCode().object()->name());
    if (value.stream() != nullptr) {
        for (const unsigned char byte : value.stream()->bytes()) {
            print.add(static_cast<std::uint64_t>(byte));
        }
    }
    return print.word();
}

}  // namespace Zyn

namespace host {

struct AttributeValues {
    std::map<std::string, std::shared_ptr<const Zyn::ZynAny_22_3>> byName;
};

struct AttributeState {
    // Apart while empty: most objects are given no attribute, and carry one pointer for them.
    RarePart<AttributeValues> values;
};

class AttributeStore {
  public:
    explicit AttributeStore(JournalOwner* owner) : cell_(owner) {}

    // False for an any without a value, which is refused and changes nothing.
    bool set(const std::string& name, const Zyn::ZynAny_22_3& value) {
        if (!value.hasValue()) {
            return false;
        }
        const auto& values = byName();
        const auto found = values.find(name);
        if (found != values.end() && Zyn::contentHash(*found->second) == Zyn::contentHash(value)) {
            return true;
        }
        cell_.edit().values.edit().byName[name] = std::make_shared<const Zyn::ZynAny_22_3>(value);
        return true;
    }
    // False for a name that has no value.
    bool get(const std::string& name, Zyn::ZynAny_22_3& value) const {
        const auto& values = byName();
        const auto found = values.find(name);
        if (found == values.end()) {
            return false;
        }
        value = *found->second;
        return true;
    }

  private:
    const std::map<std::string, std::shared_ptr<const Zyn::ZynAny_22_3>>& byName() const {
        return cell_.state().values.get().byName;
    }

    Journaled<AttributeState> cell_;
};

}  // namespace host
