/*
 * Turns plies and zones of the model into plain rows for a panel record, and empties such a
 * record. Both row makers start from a default row and fill it from what the model object
 * supplies, so a missing stock, material, angle or region leaves its field at the default. Plies
 * are named in zone rows by the same wide entity name that ply rows carry, so the two can be
 * matched.
 */
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"

#include "host/api/composites/compositeentities.h"
#include "host/api/display/colorargb.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::uint32_t OpaqueAlpha = 0xFF000000U;
constexpr std::uint32_t RgbMask = 0xFFFFFFU;

// Gives an empty string when the object is not an entity, so callers need no check of their own.
std::wstring wideNameOf(const Zyn::ZynIService& object) {
    const auto entity = softCast<appfw::IEntityInterface>(object);
    return entity ? entity->getWideName() : std::wstring();
}

}  // namespace

ModelingServiceModule::CompositePlyRow makePlyRow(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply) {
    ModelingServiceModule::CompositePlyRow row;
    row.name = wideText(ply->getName());
    row.entityName = wideNameOf(Zyn::ZynIService(ply));
    Zyn::ZynAny_22_3 color;
    // Zero stands when the attribute cannot be read, and the row is then opaque black, 0xFF000000.
    // An attribute of 0x12AB34 becomes 0xFF12AB34.
    std::int32_t rgb = 0;
    if (ply->getAttribute(host::compositekey::Color, color).isOk()) {
        (void)(color >>= rgb);
    }
    // The panel reads the colour as the host writes one: opaque, with the attribute's red, green and
    // blue.
    row.color = host::ColorARGB(OpaqueAlpha | (static_cast<std::uint32_t>(rgb) & RgbMask)).toString();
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
        // A face without an area adds nothing, so a region with no measurable face still reports
        // an area, of 0.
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

// The ply rows of the record stay; only what belongs to the zones goes.
void clearPlyTable(ModelingServiceModule::CompositePanelRecord& record) {
    record.selectedZone.clear();
    record.zoneRows.clear();
    record.selectedZonePlies.clear();
}

}  // namespace drovek::vorla::plugin::modeling
