// The store's lists by name, and the numbers that default names of a pattern carry.

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/model/modelstore.h"
#include "host/model/storelists.h"

namespace host {
namespace {

// The placeholder of the number in a default name's pattern.
constexpr std::u16string_view NumberPlaceholder = u"%d";
// Numbers of more digits than this are no counter's.
constexpr std::uint32_t LargestCounter = 100000000;

// The number `name` carries between `prefix` and `suffix`, when all between them is decimal digits.
std::optional<std::uint32_t> numberIn(const icu::UnicodeString& name, const icu::UnicodeString& prefix,
                                      const icu::UnicodeString& suffix) {
    // The length test keeps prefix and suffix from sharing characters and leaves at least one
    // character between them: for "Gravity(" and ")", the name "Gravity()" has 9 characters, no
    // more than 8 + 1, and carries no number.
    if (!name.startsWith(prefix) || !name.endsWith(suffix) ||
        name.length() <= prefix.length() + suffix.length()) {
        return std::nullopt;
    }
    constexpr std::uint32_t Decimal = 10;
    std::uint32_t number = 0;
    for (std::int32_t i = prefix.length(); i < name.length() - suffix.length(); ++i) {
        const char16_t c = name.charAt(i);
        // The bound is tested before a digit is taken in, so the number is at most 99999999 there
        // and 999999999 after it, which fits 32 bits even when nextNameCounter adds one. Leading
        // zeros do not use it up: "007" gives 7.
        if (c < u'0' || c > u'9' || number >= LargestCounter) {
            return std::nullopt;
        }
        number = number * Decimal + static_cast<std::uint32_t>(c - u'0');
    }
    return number;
}

}  // namespace

std::uint32_t ModelStore::nextNameCounter(const icu::UnicodeString& typeKey,
                                          const icu::UnicodeString& pattern) {
    const icu::UnicodeString placeholder(NumberPlaceholder.data(),
                                         static_cast<std::int32_t>(NumberPlaceholder.size()));
    const std::int32_t slot = pattern.indexOf(placeholder);
    if (slot < 0) {
        return 1;
    }
    const icu::UnicodeString prefix(pattern, 0, slot);
    const icu::UnicodeString suffix(pattern, slot + placeholder.length());
    // The numbers count the names of the objects filed by name.
    fileRenamed();
    const std::uint32_t typeSlot = ModelObject::typeSlotOf(typeKey);
    if (nameNumbers_.size() <= typeSlot) {
        nameNumbers_.resize(typeSlot + 1);
    }
    auto& patterns = nameNumbers_[typeSlot];
    auto known = std::find_if(patterns.begin(), patterns.end(),
                              [&](const NameNumbers& n) { return n.prefix == prefix && n.suffix == suffix; });
    if (known == patterns.end()) {
        NameNumbers counted{prefix, suffix, {}};
        // The walk reads current names, so no renamed object may still be waiting by now: it would
        // be counted here and once more by `fileRenamed`.
        for (const ModelObject* object : ofType(typeKey)) {
            if (const auto number = numberIn(object->name(), prefix, suffix)) {
                counted.numbers.insert(*number);
            }
        }
        patterns.push_back(std::move(counted));
        known = std::prev(patterns.end());
    }
    // Gaps are not filled: with "Gravity(1)" and "Gravity(4)" live, the answer is 5.
    return known->numbers.empty() ? 1 : *known->numbers.rbegin() + 1;
}

void ModelStore::countName(const ModelObject& object, const icu::UnicodeString& name, bool entering) {
    if (object.typeSlot() >= nameNumbers_.size()) {
        return;
    }
    // A name can fit several patterns and is counted under each of them.
    for (NameNumbers& counted : nameNumbers_[object.typeSlot()]) {
        const auto number = numberIn(name, counted.prefix, counted.suffix);
        if (!number) {
            continue;
        }
        if (entering) {
            counted.numbers.insert(*number);
        } else if (const auto at = counted.numbers.find(*number); at != counted.numbers.end()) {
            // Erasing by iterator takes out one occurrence; erasing by value would also lose the
            // number for other objects that carry it.
            counted.numbers.erase(at);
        }
    }
}

void ModelStore::dropName(const ModelObject& object, const icu::UnicodeString& name) {
    if (StampedList& named = nameListOf(object, name); !named.drop()) {
        named.vacate();
    }
    countName(object, name, false);
}

void ModelStore::refileName(ModelObject& object, const icu::UnicodeString& before) {
    const ObjectId id = object.id();
    // An object that already waits has left its list and stands in `renamed_`, so going from A
    // through blank to B it leaves A once and is filed once, under B.
    if (waitsForName(id)) {
        return;
    }
    // The old entry stops holding with this, and `fileRenamed` files the new one with the raised
    // stamp.
    ++slotOf(id).nameStamp;
    dropName(object, before);
    // This has to follow `dropName`: were the mark set first, `nameListOf` would match `before`,
    // clear the mark, and the object would pass for filed and never reach its new name.
    leaveNameList(object);
    renamed_.push_back(id);
    // Ids of objects that left or were filed since stay in the list until the next question by
    // name; a list far longer than the model is worked off at once.
    if (renamed_.size() > storelists::KeptEntries && renamed_.size() > 2 * liveCount_) {
        fileRenamed();
    }
}

void ModelStore::fileRenamed() {
    for (std::size_t place = 0; place < renamed_.size(); ++place) {
        const ObjectId id = renamed_[place];
        // An id may be listed more than once; filing it clears its mark, so later occurrences are
        // passed over.
        if (!waitsForName(id)) {
            continue;
        }
        const ModelObject& object = *liveAt(id);
        nameListOf(object, object.name()).add({id, slotOf(id).nameStamp}, holdsName());
        countName(object, object.name(), true);
    }
    renamed_.clear();
}

ModelStore::StampedList& ModelStore::nameListOf(const ModelObject& object, const icu::UnicodeString& name) {
    std::uint32_t& listed = slotOf(object.id()).nameList;
    if ((listed & NameLeft) != 0) {
        const std::uint32_t left = listed & ~NameLeft;
        // The same name takes its old place back without the mark; any other goes through the
        // table below.
        listed = nameLists_[left - 1].name == name ? left : 0;
    }
    if (listed == 0) {
        // The top bit is the mark, so a place plus one has to stay below it.
        if (nameLists_.size() + 1 >= NameLeft) {
            throw std::length_error("the model store holds as many names as it can number");
        }
        const auto [found, added] =
            byName_.try_emplace(name, static_cast<std::uint32_t>(nameLists_.size() + 1));
        if (added) {
            nameLists_.emplace_back().name = name;
        }
        listed = found->second;
    }
    // The reference lasts only until another new name grows `nameLists_`.
    return nameLists_[listed - 1];
}

void ModelStore::leaveNameList(const ModelObject& object) {
    if (hasSlot(object.id())) {
        std::uint32_t& listed = slotOf(object.id()).nameList;
        // Zero stays unmarked, since a marked zero would send `nameListOf` to a place before the
        // first list.
        if (listed != 0) {
            listed |= NameLeft;
        }
    }
}

}  // namespace host
