#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"

#include <array>

#include "host/api/composites/compositeentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::uint32_t RgbMask = 0xFFFFFFU;

std::wstring wideNameOf(const Zyn::ZynIService& object) {
    const auto entity = softCast<appfw::IEntityInterface>(object);
    return entity ? entity->getWideName() : std::wstring();
}

}  // namespace

std::string colorText(std::uint32_t rgb) {
    constexpr std::array<char, 16> Digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    constexpr int Nibbles = 6;
    constexpr int NibbleBits = 4;
    std::string text = "#";
    for (int nibble = Nibbles - 1; nibble >= 0; --nibble) {
        text.push_back(Digits[((rgb & RgbMask) >> (nibble * NibbleBits)) & 0xFU]);
    }
    return text;
}

ModelingServiceModule::CompositePlyRow makePlyRow(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply) {
    ModelingServiceModule::CompositePlyRow row;
    row.name = wideText(ply->getName());
    row.entityName = wideNameOf(Zyn::ZynIService(ply));
    Zyn::ZynAny_22_3 color;
    std::int32_t rgb = 0;
    if (ply->getAttribute(host::compositekey::Color, color).isOk()) {
        (void)(color >>= rgb);
    }
    row.color = colorText(static_cast<std::uint32_t>(rgb));
    if (const auto stock = ply->getSheetStock()) {
        if (const auto material = stock->getMaterial()) {
            row.materialName = wideText(material->getName());
        }
        if (stock->hasThickness()) {
            row.thickness = {true, stock->getThickness().value};
        }
    }
    if (ply->hasAngle()) {
        row.angle = {true, ply->getAngle().value};
    }
    if (const auto region = ply->getRegion()) {
        double area = 0.0;
        for (const auto& face : regionFaces(region)) {
            area += face.getArea().value_or(0.0);
        }
        row.area = {true, area};
    }
    return row;
}

ModelingServiceModule::CompositeZoneRow makeZoneRow(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone) {
    ModelingServiceModule::CompositeZoneRow row;
    if (const auto entity = softCast<ICompositeZoneEntityInterface>(zone)) {
        row.name = entity->getZoneName();
    }
    for (const auto& ply : zone->getPlies()) {
        row.plyNames.push_back(wideNameOf(Zyn::ZynIService(ply)));
    }
    return row;
}

void clearCompositeRecord(ModelingServiceModule::CompositePanelRecord& record) {
    record = ModelingServiceModule::CompositePanelRecord();
}

void clearPlyTable(ModelingServiceModule::CompositePanelRecord& record) {
    record.selectedZone.clear();
    record.zoneRows.clear();
    record.selectedZonePlies.clear();
}

}  // namespace drovek::vorla::plugin::modeling
