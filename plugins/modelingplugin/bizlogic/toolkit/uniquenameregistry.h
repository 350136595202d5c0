#pragma once
// Unique default names for the objects a tool manages at one time: a localised default text and a
// running number per object type, and the set of names taken. The owner works out the next numbers
// from the model before it builds the registry; the registry never looks at the model.

#include <unicode/unistr.h>

#include <cstdint>
#include <set>
#include <vector>

namespace drovek::vorla::plugin::modeling {

struct DefaultNameCounter {
    icu::UnicodeString defaultName;
    std::uint32_t nextIndex = 1;
};

struct DefaultNameEntry {
    icu::UnicodeString typeName;
    // Which counter gives the name when no hint is given.
    std::uint64_t defaultIndex = 0;
    std::vector<DefaultNameCounter> counters;
};

class UniqueNameRegistry {
  public:
    explicit UniqueNameRegistry(std::vector<DefaultNameEntry> entries) : entries_(std::move(entries)) {}

    // Takes `base`, or with `unique` the first of "base (1)", "base (2)", ... that is free, and
    // answers the name taken.
    icu::UnicodeString makeUnique(const icu::UnicodeString& base, bool unique);
    icu::UnicodeString rename(const icu::UnicodeString& oldName, const icu::UnicodeString& newName);
    // The name with the old type's default text replaced by the new type's, made unique.
    icu::UnicodeString replaceTypeToken(const icu::UnicodeString& name, const icu::UnicodeString& oldType,
                                        const icu::UnicodeString& newType);
    // Frees the name; answers how many were freed (0 or 1).
    std::uint64_t releaseName(const icu::UnicodeString& name);
    // The next default name of the type ("<default text> <n>"), from the counter named by `hint`,
    // or the type's default counter for an empty hint; empty when there is none.
    icu::UnicodeString generateName(const icu::UnicodeString& typeName, const icu::UnicodeString& hint);

    const std::vector<DefaultNameEntry>& entries() const { return entries_; }
    bool isTaken(const icu::UnicodeString& name) const { return taken_.contains(name); }

  private:
    DefaultNameEntry* entryOf(const icu::UnicodeString& typeName);

    std::set<icu::UnicodeString> taken_;
    std::vector<DefaultNameEntry> entries_;
};

}  // namespace drovek::vorla::plugin::modeling
