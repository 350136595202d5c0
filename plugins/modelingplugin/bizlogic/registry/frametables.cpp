#include "plugins/modelingplugin/bizlogic/registry/frametables.h"

#include <array>

#include <unicode/stringpiece.h>

namespace drovek::vorla::plugin::modeling {
namespace {

// Rows come with the features that make their objects: the thickness tool's gesture factory, entity
// deletion's handlers and the typed observers.
const std::array<GestureFactoryRow, 0> gestureFactories{};
const std::array<DeleteHandlerRow, 0> deleteHandlers{};
const std::array<ObserverRow, 0> observers{};

}  // namespace

std::span<const GestureFactoryRow> gestureFactoryTable() {
    return gestureFactories;
}

std::span<const DeleteHandlerRow> deleteHandlerTable() {
    return deleteHandlers;
}

std::span<const ObserverRow> observerTable() {
    return observers;
}

RegistryTables componentTables() {
    return {commandTable(), gestureFactoryTable(), observerTable(), deleteHandlerTable()};
}

// The coordinate-system tools and the visibility tools replace these answers with their objects.
CoordiSysReparentingBizlogic* newCoordiSysReparentingBizlogic() {
    return nullptr;
}

IODMBizlogicForEntityUsage* entityUsageVisibility() {
    return nullptr;
}

icu::UnicodeString entityTypeKey(std::string_view name) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
}

}  // namespace drovek::vorla::plugin::modeling
