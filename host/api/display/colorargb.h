#pragma once
// A display colour: alpha, red, green and blue bytes, written "#AARRGGBB" (or "#RRGGBB", opaque).

#include <cstdint>
#include <string>

namespace host {

class ColorARGB {
  public:
    ColorARGB() = default;
    explicit ColorARGB(std::uint32_t argb) : argb_(argb), valid_(true) {}
    // A text that is not a colour gives transparent black, and isValid() answers false.
    explicit ColorARGB(const std::string& text);
    // Hue in degrees (taken modulo 360), saturation and lightness from 0 to 1; opaque.
    static ColorARGB fromHSL(double hue, double saturation, double lightness);

    std::uint8_t alpha() const { return static_cast<std::uint8_t>(argb_ >> 24U); }
    std::uint8_t red() const { return static_cast<std::uint8_t>(argb_ >> 16U); }
    std::uint8_t green() const { return static_cast<std::uint8_t>(argb_ >> 8U); }
    std::uint8_t blue() const { return static_cast<std::uint8_t>(argb_); }
    std::uint32_t argb() const { return argb_; }
    // Red, green and blue without alpha: 0xRRGGBB.
    std::uint32_t rgb() const { return argb_ & 0xFFFFFFU; }
    bool isValid() const { return valid_; }
    // "#AARRGGBB" in upper case.
    std::string toString() const;

    friend bool operator==(const ColorARGB& a, const ColorARGB& b) { return a.argb_ == b.argb_; }

  private:
    std::uint32_t argb_ = 0;
    bool valid_ = false;
};

}  // namespace host
