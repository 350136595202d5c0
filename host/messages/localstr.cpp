/*
 * Resolves a message key or numeric id to its English text and fills in the arguments. A LocalStr
 * only stores its key, fallback and arguments; the lookup and the filling happen each time the
 * text is asked for, so arguments must be set before that. Every text built is also remembered
 * with its key and arguments, which lets code that later receives only the bare text find out
 * where it came from. Keys are brought to one canonical form both when stored and when looked up.
 */
#include "host/api/messages/localstr.h"

#include <unordered_map>

#include "host/api/messages/anytext.h"
#include "host/messages/localtexts.h"
#include "host/messages/textorigins.h"

namespace host {

namespace {

// Built once, on first use, and shared by all lookups. The values point straight at the table's
// own characters, so the table must outlive the index. Keys go in as the table spells them while
// lookups strip leading zeros, so a decimal key in the table has to be written without them. Of
// two entries with the same key, emplace would keep the first.
const std::unordered_map<std::string, const char*>& textIndex() {
    static const auto Index = [] {
        std::unordered_map<std::string, const char*> byKey;
        for (const auto& entry : localTexts()) {
            byKey.emplace(entry.key, entry.text);
        }
        return byKey;
    }();
    return Index;
}

bool isDecimal(const std::string& key) {
    // Without this check an empty key would count as a number and canonicalKey would turn it into
    // "0".
    if (key.empty()) {
        return false;
    }
    for (const char c : key) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// "010675" and "10675" name the same id.
std::string canonicalKey(const std::string& key) {
    if (!isDecimal(key)) {
        return key;
    }
    const auto first = key.find_first_not_of('0');
    // A key made only of zeros has no first nonzero digit; it becomes "0", so "000" and the
    // integer id 0 meet in one key.
    return first == std::string::npos ? std::string("0") : key.substr(first);
}

}  // namespace

LocalStr::LocalStr(const std::string& key, const std::string& fallback)
    : key_(canonicalKey(key)), fallback_(fallback) {}

// Building a std::string from a null pointer is undefined, so a null key is replaced by an empty
// one first.
LocalStr::LocalStr(const char* key, const std::string& fallback)
    : LocalStr(std::string(key == nullptr ? "" : key), fallback) {}

// std::to_string writes no leading zeros, so the key is already canonical here.
LocalStr::LocalStr(int id, const std::string& fallback) : key_(std::to_string(id)), fallback_(fallback) {}

LocalStr& LocalStr::format(const icu::UnicodeString& argument) {
    return loadRes({argument});
}

LocalStr& LocalStr::format(const icu::UnicodeString& first, const icu::UnicodeString& second) {
    return loadRes(std::vector<icu::UnicodeString>{first, second});
}

LocalStr& LocalStr::format(const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments) {
    return loadRes(arguments);
}

LocalStr& LocalStr::loadRes(const Zyn::ZynSequence<Zyn::ZynAny_22_3>& arguments) {
    return loadRes(displayTextsOf(arguments));
}

LocalStr& LocalStr::loadRes(const std::vector<icu::UnicodeString>& arguments) {
    // Replaces the earlier arguments instead of adding to them, so one object can be filled again
    // for another message.
    arguments_ = arguments;
    return *this;
}

icu::UnicodeString LocalStr::getUStr() const {
    icu::UnicodeString pattern = tableText(key_);
    // An entry whose text is really empty stays empty; only a key absent from the table takes the
    // fallback, or the key itself when there is no fallback. The fallback is then filled like a
    // table text, so it may hold placeholders too.
    if (pattern.isEmpty() && !hasText(key_)) {
        pattern = icu::UnicodeString::fromUTF8(fallback_.empty() ? key_ : fallback_);
    }
    auto text = fill(pattern, arguments_);
    // Must follow the filling, since the finished text is what a later search compares.
    rememberTextOrigin(text, TextOrigin{key_, arguments_});
    return text;
}

std::string LocalStr::getStr() const {
    std::string utf8;
    getUStr().toUTF8String(utf8);
    return utf8;
}

bool LocalStr::isKnown() const {
    return hasText(key_);
}

icu::UnicodeString LocalStr::tableText(const std::string& key) {
    // Canonicalizing again does no harm to a stored key and lets callers of this static method
    // pass a raw one such as "010675".
    const auto found = textIndex().find(canonicalKey(key));
    return found == textIndex().end() ? icu::UnicodeString() : icu::UnicodeString::fromUTF8(found->second);
}

bool LocalStr::hasText(const std::string& key) {
    return textIndex().count(canonicalKey(key)) != 0;
}

std::vector<std::string> LocalStr::tableKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : localTexts()) {
        keys.emplace_back(entry.key);
    }
    return keys;
}

// Replaces {n} by argument n in a single pass. Inserted arguments are not scanned again, so an
// argument that itself contains {0} appears literally. With the arguments A and B, "{1} of {0}"
// gives "B of A", and a placeholder may occur more than once.
icu::UnicodeString LocalStr::fill(const icu::UnicodeString& pattern,
                                  const std::vector<icu::UnicodeString>& arguments) {
    icu::UnicodeString out;
    const int32_t length = pattern.length();
    int32_t i = 0;
    while (i < length) {
        const char16_t c = pattern.charAt(i);
        if (c == u'{') {
            int32_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // The bound keeps the index from overflowing on a long run of digits: for {12345} the
            // loop stops at 1234, finds 5 where the closing brace should be, and the whole run is
            // copied as text.
            while (j < length && pattern.charAt(j) >= u'0' && pattern.charAt(j) <= u'9' && index < 1000) {
                index = index * 10 + static_cast<std::size_t>(pattern.charAt(j) - u'0');
                digits = true;
                ++j;
            }
            // Anything short of a complete placeholder with a matching argument falls through and
            // is copied as it stands, so {2} with two arguments remains visible in the message.
            if (digits && j < length && pattern.charAt(j) == u'}' && index < arguments.size()) {
                out.append(arguments[index]);
                i = j + 1;
                continue;
            }
        }
        // Only the opening brace is copied here after a failed match; the scan resumes right
        // behind it, so a real placeholder further on, as in "{{0}", is still found.
        out.append(c);
        ++i;
    }
    return out;
}

icu::UnicodeString LocalizationHelper::getLocaleStringByIntId(int id) {
    return LocalStr(id).getUStr();
}

// The pointer refers into the bounded memory and can go stale once more texts are built or the
// memory is cleared, so copy what you need at once.
const TextOrigin* findTextOrigin(const icu::UnicodeString& text) {
    return lookUpTextOrigin(text);
}

}  // namespace host
