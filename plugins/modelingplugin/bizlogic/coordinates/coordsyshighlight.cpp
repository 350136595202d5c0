#include "plugins/modelingplugin/bizlogic/coordinates/coordsyshighlight.h"

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/coordinates.h"

namespace drovek::vorla::plugin::modeling {

namespace {

struct PieceLook {
    const char16_t* typeKey;
    // How thick the view draws the piece.
    float size;
};

const std::array<PieceLook, 4> pieces{{
    {host::entitytype::CoordSystemPartCylinder, 20.0F},
    {host::entitytype::CoordSystemPartAxis, 60.0F},
    {host::entitytype::CoordSystemPartSphere, 20.0F},
    {host::entitytype::CoordSystemPartMarkerCenter, 5.0F},
}};

// Orange.
constexpr std::uint8_t kRed = 255;
constexpr std::uint8_t kGreen = 153;
constexpr std::uint8_t kBlue = 0;
constexpr std::int32_t kHighlightMode = 5;
constexpr std::uint32_t kNoAttributeSet = 0xFFFFFFFF;

}  // namespace

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> CoordSysHighlight::displayDataManager() {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    return manager;
}

CoordSysHighlight::CoordSysHighlight() {
    const auto manager = displayDataManager();
    if (!manager) {
        return;
    }
    for (const PieceLook& piece : pieces) {
        std::uint32_t id = kNoAttributeSet;
        Zyn::ZynSmartPointer<host::ZynI3DAttributesAdapterInterface> attributes;
        if (!manager->createAttributeSet(id, attributes).isOk() || !attributes) {
            continue;
        }
        attributes->setColor(kRed, kGreen, kBlue);
        attributes->setSecondColor(kRed, kGreen, kBlue);
        attributes->setMode(kHighlightMode);
        attributes->setLineWidth(piece.size);
        attributeIds_.push_back(id);
        typeIds_.push_back(host::EntityTypeID(piece.typeKey).typeID());
    }
}

CoordSysHighlight::~CoordSysHighlight() {
    const auto manager = displayDataManager();
    if (!manager) {
        return;
    }
    for (const std::uint32_t id : attributeIds_) {
        (void)manager->removeAttributeSet(id);
    }
}

}  // namespace drovek::vorla::plugin::modeling
