/*
 * Hands out names and remembers them in one set of taken names, which every naming path goes
 * through by way of makeUnique. generateName builds a candidate from a type's counter, while
 * rename and replaceTypeToken release the old name before taking the new one. The counters only
 * move forward; releasing a name does not turn them back.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/uniquenameregistry.h"

#include "framework/kernel/zynstringutility.h"

namespace drovek::vorla::plugin::modeling {

// With "Load" and "Load (1)" taken, a unique request for "Load" gives "Load (2)". Without `unique`
// the base is answered even when taken; the set holds it once, so a single release frees it.
icu::UnicodeString UniqueNameRegistry::makeUnique(const icu::UnicodeString& base, bool unique) {
    icu::UnicodeString result = base;
    for (std::int32_t n = 1; unique && taken_.contains(result); ++n) {
        result = base + u" (" + Zyn::StringUtilityInstance_22_3::ustringFromInt32(n) + u")";
    }
    taken_.insert(result);
    return result;
}

// The old name is freed first, so renaming "Load" to "Load" keeps it instead of giving "Load (1)".
icu::UnicodeString UniqueNameRegistry::rename(const icu::UnicodeString& oldName,
                                              const icu::UnicodeString& newName) {
    (void)releaseName(oldName);
    return makeUnique(newName, true);
}

icu::UnicodeString UniqueNameRegistry::replaceTypeToken(const icu::UnicodeString& name,
                                                        const icu::UnicodeString& oldType,
                                                        const icu::UnicodeString& newType) {
    const DefaultNameEntry* oldEntry = entryOf(oldType);
    const DefaultNameEntry* newEntry = entryOf(newType);
    // An unknown type or a default index out of range leaves the name as it is, and the set of
    // taken names untouched.
    if (oldEntry == nullptr || newEntry == nullptr || newEntry->defaultIndex >= newEntry->counters.size()) {
        return name;
    }
    const icu::UnicodeString& replacement = newEntry->counters[newEntry->defaultIndex].defaultName;
    icu::UnicodeString renamed = name;
    // Only the first default text that changes the name is replaced, so a later counter cannot
    // alter the text just put in. With "Force" replaced by "Moment", "Force 3" becomes "Moment 3".
    for (const auto& counter : oldEntry->counters) {
        const icu::UnicodeString before = renamed;
        renamed.findAndReplace(counter.defaultName, replacement);
        if (renamed != before) {
            break;
        }
    }
    (void)releaseName(name);
    return makeUnique(renamed, true);
}

std::uint64_t UniqueNameRegistry::releaseName(const icu::UnicodeString& name) {
    return taken_.erase(name);
}

icu::UnicodeString UniqueNameRegistry::generateName(const icu::UnicodeString& typeName,
                                                    const icu::UnicodeString& hint) {
    DefaultNameEntry* entry = entryOf(typeName);
    if (entry == nullptr) {
        return {};
    }
    DefaultNameCounter* counter = nullptr;
    if (hint.isEmpty()) {
        counter =
            entry->defaultIndex < entry->counters.size() ? &entry->counters[entry->defaultIndex] : nullptr;
    } else {
        // The hint must equal a default text exactly; an unknown one gives an empty name, not the
        // default counter's, and takes nothing.
        for (auto& candidate : entry->counters) {
            if (candidate.defaultName == hint) {
                counter = &candidate;
                break;
            }
        }
    }
    if (counter == nullptr) {
        return {};
    }
    const icu::UnicodeString candidate =
        counter->defaultName + u" " + Zyn::StringUtilityInstance_22_3::ustringFromInt64(counter->nextIndex);
    // The number is used up even if the candidate was taken: at 3 with "Force 3" taken, the answer
    // is "Force 3 (1)" and the next candidate "Force 4".
    ++counter->nextIndex;
    return makeUnique(candidate, true);
}

DefaultNameEntry* UniqueNameRegistry::entryOf(const icu::UnicodeString& typeName) {
    for (auto& entry : entries_) {
        if (entry.typeName == typeName) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace drovek::vorla::plugin::modeling
