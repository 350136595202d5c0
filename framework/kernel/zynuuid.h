#pragma once
// The framework's 128-bit id of an interface or a data type: two 64-bit words, ordered first word first.

#include <compare>
#include <cstdint>

namespace Zyn {

struct ZynUUID {
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    friend constexpr bool operator==(const ZynUUID&, const ZynUUID&) = default;
    friend constexpr std::strong_ordering operator<=>(const ZynUUID& a, const ZynUUID& b) {
        if (a.first != b.first) {
            return a.first <=> b.first;
        }
        return a.second <=> b.second;
    }
};

// Hash for unordered containers keyed by id.
struct ZynUUIDHash {
    // Spreads the second word before mixing, so ids that differ in one word only still spread.
    static constexpr std::uint64_t Mix = 0x9e3779b97f4a7c15ULL;
    std::size_t operator()(const ZynUUID& id) const noexcept {
        return static_cast<std::size_t>(id.first ^ (id.second * Mix));
    }
};

}  // namespace Zyn
