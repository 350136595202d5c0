/*
 * Remembers which key and arguments produced a finished text, so that a plain string can be traced
 * back to its message. A map answers the searches, while a queue of the same texts records the
 * order of arrival and decides which entry goes when the limit is passed.
 */
#include "host/messages/textorigins.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace host {

namespace {

// Enough for every text a user action produces; the oldest are forgotten first.
constexpr std::size_t RememberedTexts = 512;

// Both containers hold the same texts, each exactly once; every change has to touch both, or the
// eviction would remove the wrong entries.
struct Origins {
    std::map<std::u16string, TextOrigin> byText;
    std::deque<std::u16string> order;
};

Origins& origins() {
    static Origins remembered;
    return remembered;
}

// Texts are compared by their exact UTF-16 units, so a difference in case or spacing makes another
// key.
std::u16string keyOf(const icu::UnicodeString& text) {
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

}  // namespace

void rememberTextOrigin(const icu::UnicodeString& text, TextOrigin origin) {
    auto& all = origins();
    auto key = keyOf(text);
    const auto [where, added] = all.byText.insert_or_assign(key, std::move(origin));
    // A text already known gets its new origin but keeps its place in the queue; queueing it again
    // would break the one-to-one match with the map.
    if (!added) {
        return;
    }
    all.order.push_back(std::move(key));
    // The 513th distinct text pushes out the first one, so the memory never holds more than 512
    // once this returns.
    if (all.order.size() > RememberedTexts) {
        all.byText.erase(all.order.front());
        all.order.pop_front();
    }
}

const TextOrigin* lookUpTextOrigin(const icu::UnicodeString& text) {
    const auto& all = origins();
    const auto found = all.byText.find(keyOf(text));
    // Null means unknown. Otherwise the pointer leads into the map: it survives the adding of
    // other texts but dies when its own entry is evicted or the memory is cleared.
    return found == all.byText.end() ? nullptr : &found->second;
}

void forgetTextOrigins() {
    origins().byText.clear();
    origins().order.clear();
}

}  // namespace host
