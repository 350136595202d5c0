/*
 * Makes colours from hex text or from hue, saturation and lightness, and writes them as `#` with
 * eight hex digits. Text that does not fit leaves the object's members at their initial values,
 * and a colour made from HSL is always opaque.
 */
#include "host/api/display/colorargb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

constexpr int HexLetterBase = 10;
constexpr double ByteMax = 255.0;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + HexLetterBase;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + HexLetterBase;
    }
    return -1;
}

std::uint8_t toByte(double unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * ByteMax));
}

}  // namespace

ColorARGB::ColorARGB(const std::string& text) {
    // For empty text the subtraction wraps to the largest `size_t`, but the empty test below
    // decides before `digits` is read.
    const std::size_t digits = text.size() - 1;
    if (text.empty() || text[0] != '#' || (digits != 6 && digits != 8)) {
        return;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) {
            return;
        }
        value = (value << 4U) | static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha and become opaque: `#FF8000` is read as 0x00FF8000 and stored as
    // 0xFFFF8000.
    argb_ = digits == 6 ? (0xFF000000U | value) : value;
    valid_ = true;
}

ColorARGB ColorARGB::fromHSL(double hue, double saturation, double lightness) {
    // The second `fmod` follows the added full turn so that negative hues land in range: -30
    // becomes 330, and `h` is 5.5, in the last sector.
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double s = std::clamp(saturation, 0.0, 1.0);
    const double l = std::clamp(lightness, 0.0, 1.0);
    const double chroma = (1.0 - std::fabs(2.0 * l - 1.0)) * s;
    const double second = chroma * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (static_cast<int>(h)) {
        case 0:
            r = chroma;
            g = second;
            break;
        case 1:
            r = second;
            g = chroma;
            break;
        case 2:
            g = chroma;
            b = second;
            break;
        case 3:
            g = second;
            b = chroma;
            break;
        case 4:
            r = second;
            b = chroma;
            break;
        default:
            r = chroma;
            b = second;
            break;
    }
    // Adding `m` to all channels sets the lightness. Hue 120, saturation 1 and lightness 0.5 give
    // chroma 1, second 0 and m 0, hence 0xFF00FF00.
    const double m = l - chroma / 2.0;
    return ColorARGB(0xFF000000U | (std::uint32_t{toByte(r + m)} << 16U) |
                     (std::uint32_t{toByte(g + m)} << 8U) | std::uint32_t{toByte(b + m)});
}

std::string ColorARGB::toString() const {
    char text[16];
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(argb_));
    return text;
}

}  // namespace host
