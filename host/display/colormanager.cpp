#include "host/api/display/colormanager.h"

#include <map>
#include <string>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/colorargb.h"
#include "host/api/session/servicehelper.h"

namespace host {

namespace {

// Twelve hues a twelfth of the circle apart, started at a fixed place per type.
constexpr int kPaletteSize = 12;

std::map<std::u16string, std::int64_t>& counters() {
    static std::map<std::u16string, std::int64_t> taken;
    return taken;
}

std::u16string keyOf(const icu::UnicodeString& text) {
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::uint32_t colorAt(const icu::UnicodeString& typeKey, std::int64_t position) {
    const auto start =
        static_cast<std::int64_t>(static_cast<std::uint32_t>(typeKey.hashCode()) % kPaletteSize);
    const auto slot = static_cast<double>((start + position) % kPaletteSize);
    return ColorARGB::fromHSL(slot * 360.0 / kPaletteSize, 0.7, 0.5).argb();
}

class ColorManagerService final : public Zyn::Framework::ZynObjectImpl<ZynIColorManagerInterface> {
  public:
    std::uint32_t nextColor(const icu::UnicodeString& typeKey, std::int32_t count) override {
        auto& taken = counters()[keyOf(typeKey)];
        const std::uint32_t color = colorAt(typeKey, taken);
        taken += count > 0 ? count : 1;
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

void ColorManager::startFresh() {
    counters().clear();
}

std::uint32_t ColorManager::peekColor(const icu::UnicodeString& typeKey) {
    const auto found = counters().find(keyOf(typeKey));
    return colorAt(typeKey, found == counters().end() ? 0 : found->second);
}

}  // namespace host
