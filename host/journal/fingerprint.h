#pragma once
// A running 128-bit hash of what a user can tell apart in the model and the browser. Undo is
// checked by comparing fingerprints taken before and after; each object feeds the fields of its
// journaled states in a fixed order (statefields.h). Doubles are fed by value (0.0 and -0.0 alike,
// every NaN as one), strings with their length, so that adjacent fields cannot run into each other.
// It also counts the doubles fed that are not finite, which no model value may be.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace host {

class Fingerprint {
  public:
    Fingerprint& add(std::uint64_t value) {
        a_ = mix(a_ ^ value);
        b_ = mix(b_ + value * GoldenRatio + SecondLaneOffset);
        return *this;
    }
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) Fingerprint& add(T value) {
        return add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    }
    Fingerprint& add(double value) {
        if (value == 0.0) {
            value = 0.0;
        }
        if (std::isnan(value)) {
            value = std::numeric_limits<double>::quiet_NaN();
        }
        if (!std::isfinite(value)) {
            ++nonFinite_;
        }
        return add(std::bit_cast<std::uint64_t>(value));
    }
    Fingerprint& add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        std::uint64_t word = 0;
        std::size_t filled = 0;
        for (const char c : text) {
            word = (word << 8U) | static_cast<unsigned char>(c);
            if (++filled == sizeof(word)) {
                add(word);
                word = 0;
                filled = 0;
            }
        }
        if (filled != 0) {
            add(word);
        }
        return *this;
    }
    // Feeds the count of a range of integral values, then each in order.
    template <class Range>
    Fingerprint& addAll(const Range& values) {
        add(static_cast<std::uint64_t>(std::size(values)));
        for (const auto& value : values) {
            add(value);
        }
        return *this;
    }
    Fingerprint& add(const char* text) { return add(std::string_view(text)); }
    Fingerprint& add(const std::string& text) { return add(std::string_view(text)); }
    // Feeds a 16-bit text (a UnicodeString's buffer), unit by unit.
    Fingerprint& addUtf16(const char16_t* units, std::size_t count) {
        add(static_cast<std::uint64_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            add(static_cast<std::uint64_t>(units[i]));
        }
        return *this;
    }

    // The hash so far folded into one word, for a content hash built from parts.
    std::uint64_t word() const { return a_ ^ mix(b_); }

    // The hash so far as 32 hexadecimal digits.
    std::string text() const {
        constexpr std::size_t HexDigits = 32;
        char buffer[HexDigits + 1];
        std::snprintf(buffer, sizeof(buffer), "%016llx%016llx", static_cast<unsigned long long>(a_),
                      static_cast<unsigned long long>(b_));
        return buffer;
    }

    // How many of the doubles fed were not finite: none of the model's numbers may be.
    std::size_t nonFiniteCount() const { return nonFinite_; }

    friend bool operator==(const Fingerprint& a, const Fingerprint& b) {
        return a.a_ == b.a_ && a.b_ == b.b_;
    }

  private:
    // The second lane weighs each value by the 64-bit golden ratio and shifts it, so that the two
    // lanes never collide together.
    static constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15ULL;
    static constexpr std::uint64_t SecondLaneOffset = 0x632be59bd9b4e019ULL;

    // The finaliser of the splitmix64 generator: every input bit reaches every output bit.
    static std::uint64_t mix(std::uint64_t x) {
        x ^= x >> 30U;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27U;
        x *= 0x94d049bb133111ebULL;
        x ^= x >> 31U;
        return x;
    }

    std::uint64_t a_ = 0x243f6a8885a308d3ULL;
    std::uint64_t b_ = 0x13198a2e03707344ULL;
    std::size_t nonFinite_ = 0;
};

}  // namespace host
