// What the core-sample probe shows: in probe mode the probe at the picked point, in marker mode the
// picked zone's markers and the zone emphasised among the others; and the zones of the ply the
// panel selects, painted in that ply's colour and given back each zone's own colour after.

#include <algorithm>
#include <cmath>

#include "host/api/base/servicehelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/composites.h"
#include "plugins/modelingplugin/bizlogic/composites/coresamplebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::uint32_t Opaque = 0xFF000000U;
constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr std::uint32_t ByteMask = 0xFFU;

struct Rgb {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

// The ply's "color" as its three bytes; none when it has no readable colour.
std::optional<Rgb> colourOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply) {
    Zyn::ZynAny_22_3 value;
    std::int32_t packed = 0;
    if (!ply || !ply->getAttribute(host::compositekey::Color, value).isOk() || !(value >>= packed)) {
        return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(packed);
    return Rgb{(bits >> RedShift) & ByteMask, (bits >> GreenShift) & ByteMask, bits & ByteMask};
}

std::uint32_t argbOf(const Rgb& colour) {
    return Opaque | (colour.red << RedShift) | (colour.green << GreenShift) | colour.blue;
}

// A zone's own colour: each channel the root mean square of its plies' channels.
std::optional<Rgb> zoneColour(const ZonePointer& zone) {
    const auto plies = zone->getPlies();
    if (plies.empty()) {
        return std::nullopt;
    }
    Rgb sums;
    for (const auto& ply : plies) {
        if (const auto colour = colourOf(ply)) {
            sums.red += colour->red * colour->red;
            sums.green += colour->green * colour->green;
            sums.blue += colour->blue * colour->blue;
        }
    }
    const auto count = static_cast<std::uint32_t>(plies.size());
    // The mean square is taken in whole numbers, its remainder dropped.
    const auto root = [count](std::uint32_t sum) {
        const std::uint32_t meanSquare = sum / count;
        return static_cast<std::uint32_t>(std::sqrt(static_cast<double>(meanSquare)));
    };
    return Rgb{root(sums.red), root(sums.green), root(sums.blue)};
}

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

bool CoreSampleBizLogicSS::isProbeMode() const {
    return currentZone_ && currentZone_->isProbeMode();
}

void CoreSampleBizLogicSS::showSampleDisplay(const ZonePointer& zone, const host::UTMPosition& frame) {
    if (isProbeMode()) {
        if (probe_) {
            // A probe moved to another panel leaves the one before drawn plain.
            probe_->clearEmphasis();
            probe_->setZone(zone);
            probe_->setFrame(frame);
            probe_->placeProbeGlyphs();
            probe_->show();
        }
    } else if (markerSet_) {
        markerSet_->clearMarkerEmphasis();
        markerSet_->clearZoneEmphasis();
        markerSet_->setZone(zone);
        markerSet_->setMarkerEmphasis();
        markerSet_->setZoneEmphasis();
    }
}

void CoreSampleBizLogicSS::hideSampleDisplay() {
    if (!currentZone_) {
        return;
    }
    if (isProbeMode()) {
        if (probe_) {
            probe_->hide();
            probe_->setZone({});
            probe_->ply.release();
        }
    } else if (markerSet_) {
        markerSet_->clearMarkerEmphasis();
        markerSet_->clearZoneEmphasis();
        markerSet_->clearPlyZonesEmphasis();
        markerSet_->ply.release();
    }
}

void CoreSampleBizLogicSS::showPlyColors(bool on) {
    if (!currentZone_) {
        return;
    }
    const bool probeMode = isProbeMode();
    const PlyPointer ply =
        probeMode ? (probe_ ? probe_->ply : PlyPointer()) : (markerSet_ ? markerSet_->ply : PlyPointer());
    const auto display = displayManager();
    if (!softCast<ICompositePlyEntityInterface>(ply) || !display) {
        return;
    }
    auto related = ply->getReferencingObjects(host::objectclass::CompositeZone);
    // A zone retired by a rebuild no longer refers to the ply, but it was painted too.
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> sampled(currentZone_);
    if (std::none_of(related.begin(), related.end(),
                     [&](const auto& zone) { return zone->isSame(sampled); })) {
        related.push_back(sampled);
    }
    host::EntityReferenceSequence references;
    for (const auto& object : related) {
        if (const auto entity = softCast<appfw::IEntityInterface>(object)) {
            references.push_back(entity->getEntityReference());
        }
    }
    const bool markerMode = !probeMode;
    display->setDisplayAttributes(references, {false, false, markerMode, false});
    if (on) {
        host::EntityReferenceSequence zones;
        for (const auto& object : related) {
            if (const auto zoneEntity = softCast<ICompositeZoneEntityInterface>(object)) {
                zones.push_back(zoneEntity->getEntityReference());
            }
        }
        if (!zones.empty()) {
            display->setEntitiesColor(zones, argbOf(colourOf(ply).value_or(Rgb{})));
        }
    } else {
        for (const auto& object : related) {
            const auto zone = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(object);
            const auto zoneEntity = softCast<ICompositeZoneEntityInterface>(object);
            if (!zone || !zoneEntity) {
                continue;
            }
            if (const auto colour = zoneColour(zone)) {
                display->setEntitiesColor({zoneEntity->getEntityReference()}, argbOf(*colour));
            }
        }
    }
    display->setDisplayAttributes(references, {false, true, markerMode, false});
}

}  // namespace drovek::vorla::plugin::modeling
