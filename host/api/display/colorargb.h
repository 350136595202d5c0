#pragma once
// A display colour: alpha, red, green and blue bytes, written "#AARRGGBB" (or "#RRGGBB", opaque);
// and the colours the tools agree on, each named once as a number, with its text made from it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

class ColorARGB {
  public:
    ColorARGB() = default;
    constexpr explicit ColorARGB(std::uint32_t argb) : argb_(argb), valid_(true) {}
    // A text that is not a colour gives transparent black, and isValid() answers false.
    explicit ColorARGB(const std::string& text);
    // Hue in degrees (taken modulo 360), saturation and lightness from 0 to 1; opaque.
    static ColorARGB fromHSL(double hue, double saturation, double lightness);

    constexpr std::uint8_t alpha() const { return static_cast<std::uint8_t>(argb_ >> 24U); }
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(argb_ >> 16U); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(argb_ >> 8U); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(argb_); }
    constexpr std::uint32_t argb() const { return argb_; }
    // Red, green and blue without alpha: 0xRRGGBB.
    constexpr std::uint32_t rgb() const { return argb_ & 0xFFFFFFU; }
    constexpr bool isValid() const { return valid_; }
    // "#AARRGGBB" in upper case.
    std::string toString() const;

    friend bool operator==(const ColorARGB& a, const ColorARGB& b) { return a.argb_ == b.argb_; }

  private:
    std::uint32_t argb_ = 0;
    bool valid_ = false;
};

// The text "#AARRGGBB" of a colour, in upper case, as `toString` writes it, made when the program is
// compiled, for the operations that take a colour by its text.
struct ArgbText {
    static constexpr std::size_t Digits = 8;
    static constexpr unsigned BitsPerDigit = 4;
    static constexpr std::uint32_t DigitMask = 0xFU;
    // '#', the digits and the terminating zero.
    char text[Digits + 2]{};
    constexpr explicit ArgbText(std::uint32_t argb) {
        constexpr const char* HexDigits = "0123456789ABCDEF";
        text[0] = '#';
        for (std::size_t i = 0; i < Digits; ++i) {
            text[Digits - i] = HexDigits[(argb >> (i * BitsPerDigit)) & DigitMask];
        }
    }
};

// The tools' two colours. Green lights and tips what a stage picks on the model, and draws what a
// tool shows of the load it makes; pink lights and tips a remote point and what a stage picks for
// it. A stage button is tipped in the colour of what its stage picks.
namespace toolcolor {
inline constexpr std::uint32_t Green = 0xFF00FF00U;
inline constexpr std::uint32_t Pink = 0xFFFF60B0U;
inline constexpr ArgbText GreenTextStorage{Green};
inline constexpr ArgbText PinkTextStorage{Pink};
inline constexpr const char* GreenText = GreenTextStorage.text;
inline constexpr const char* PinkText = PinkTextStorage.text;
}  // namespace toolcolor

}  // namespace host
