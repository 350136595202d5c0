/*
 * Makes one orange display attribute set for each kind of piece a coordinate system is drawn with,
 * and removes the sets when the object goes. The constructor appends to the two id lists together
 * or not at all, so an index means the same piece in both.
 */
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

const std::array<PieceLook, 4> Pieces{{
    {host::entitytype::CoordSystemPartCylinder, 20.0F},
    {host::entitytype::CoordSystemPartAxis, 60.0F},
    {host::entitytype::CoordSystemPartSphere, 20.0F},
    {host::entitytype::CoordSystemPartMarkerCenter, 5.0F},
}};

// Orange.
constexpr std::uint8_t Red = 255;
constexpr std::uint8_t Green = 153;
constexpr std::uint8_t Blue = 0;
constexpr std::int32_t HighlightMode = 5;
constexpr std::uint32_t NoAttributeSet = 0xFFFFFFFF;

}  // namespace

// Asked for afresh on construction and on destruction; empty when the service does not offer this
// interface, which both callers test.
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
    for (const PieceLook& piece : Pieces) {
        std::uint32_t id = NoAttributeSet;
        Zyn::ZynSmartPointer<host::ZynI3DAttributesAdapterInterface> attributes;
        // A piece whose set cannot be made is left out of both lists: if only the axis fails, they
        // hold three entries, for cylinder, sphere and centre marker.
        if (!manager->createAttributeSet(id, attributes).isOk() || !attributes) {
            continue;
        }
        attributes->setColor(Red, Green, Blue);
        attributes->setSecondColor(Red, Green, Blue);
        attributes->setMode(HighlightMode);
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
    // Copying is deleted, so no second object removes the same ids.
    for (const std::uint32_t id : attributeIds_) {
        (void)manager->removeAttributeSet(id);
    }
}

}  // namespace drovek::vorla::plugin::modeling
