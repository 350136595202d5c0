/*
 * Picks colours by walking a hue palette separately for each type key. The service object holds no
 * position; it reads and advances the count in `DisplayState`, so a new service carries on where
 * the last one stopped.
 */
#include "host/display/colormanager.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/display/displaystate.h"

namespace host {

namespace {

// Twelve hues a twelfth of the circle apart, started at a fixed place per type.
constexpr int PaletteSize = 12;

std::uint32_t colorAt(const icu::UnicodeString& typeKey, std::int64_t position) {
    // The hash is made unsigned first, as a negative one would leave a negative remainder. Start
    // 10 and position 3 give slot 1, hue 30.
    const auto start =
        static_cast<std::int64_t>(static_cast<std::uint32_t>(typeKey.hashCode()) % PaletteSize);
    const auto slot = static_cast<double>((start + position) % PaletteSize);
    return ColorARGB::fromHSL(slot * 360.0 / PaletteSize, 0.7, 0.5).argb();
}

class ColorManagerService final : public Zyn::Framework::ZynObjectImpl<ZynIColorManagerInterface> {
  public:
    std::uint32_t nextColor(const icu::UnicodeString& typeKey, std::int32_t count) override {
        auto& display = DisplayState::instance();
        const std::uint32_t color = colorAt(typeKey, display.colorsTaken(typeKey));
        // A count of zero or less still takes one colour, and a count of 3 moves the next answer
        // three slots on.
        display.takeColors(typeKey, count > 0 ? count : 1);
        return color;
    }
};

}  // namespace

Zyn::ZynSmartPointer<ZynIColorManagerInterface> ColorManager::service() {
    return Zyn::ZynSmartPointer<ZynIColorManagerInterface>(new ColorManagerService());
}

Zyn::ZynIService ServiceHelper::getColorManager() {
    return ColorManager::service();
}

std::uint32_t ColorManager::peekColor(const icu::UnicodeString& typeKey) {
    return colorAt(typeKey, DisplayState::instance().colorsTaken(typeKey));
}

}  // namespace host
