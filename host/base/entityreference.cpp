#include "host/api/base/entityreference.h"

#include <mutex>
#include <unordered_map>

namespace host {
namespace {

struct KeyTable {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, icu::UnicodeString> keys;
};

KeyTable& keyTable() {
    static KeyTable table;
    return table;
}

// The 64-bit Fowler-Noll-Vo hash (FNV-1a) of the key's UTF-16 units: stable across runs.
std::uint64_t hashKey(const icu::UnicodeString& key) {
    constexpr std::uint64_t OffsetBasis = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t Prime = 0x100000001b3ULL;
    std::uint64_t hash = OffsetBasis;
    for (std::int32_t i = 0; i < key.length(); ++i) {
        hash ^= static_cast<std::uint64_t>(key.charAt(i));
        hash *= Prime;
    }
    return hash;
}

}  // namespace

EntityTypeID::EntityTypeID(const icu::UnicodeString& key) : id_(hashKey(key)) {
    auto& table = keyTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    // Most ids are known already: only a new one copies its key.
    if (table.keys.find(id_) == table.keys.end()) {
        table.keys.emplace(id_, key);
    }
}

icu::UnicodeString EntityTypeID::typeName() const {
    auto& table = keyTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    const auto found = table.keys.find(id_);
    return found == table.keys.end() ? icu::UnicodeString() : found->second;
}

}  // namespace host
