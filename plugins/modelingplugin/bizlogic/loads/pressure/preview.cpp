// What the pressure tool shows while it runs: the preview arrow on the face or element under the
// cursor, along its normal, or beside the cursor over empty space; and the dimension box of the
// selected load, which follows the view as it is redrawn.

#include <optional>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressuregesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* CreationPanel = host::panelkey::pressure::Panel;
constexpr const char* DimensionValue = host::panelkey::pressure::DimensionValue;
// Over empty space the arrow stands this many pixels right of and above the cursor.
constexpr float CursorOffset = 15.0F;

// Single precision is enough for what is only drawn: the glyph's matrix and the camera projections
// take float points, while the geometry and mesh queries answer in doubles.
Zyn::ZynFloat3DPoint narrow(const Zyn::ZynDouble3DPoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// Returns null both when the creation panel is not there and when it has no element of that key.
// Callers treat null as "no box to touch", so showing or hiding without the panel changes nothing,
// not even dimensionBoxHidden_.
host::PresentationModel::Element* dimensionBoxElement(const char* key) {
    auto* panel = host::IPMAccessManager::instance().getPresentationModel(CreationPanel);
    if (panel == nullptr || panel->findElement(key) == nullptr) {
        return nullptr;
    }
    // Reached only for a key findElement has just confirmed, so the address taken is that of an
    // element the panel already has.
    return &panel->element(key);
}

// Where and along what a pressure on the hovered entity would stand; none for an entity that
// carries no pressure.
bool placeOnEntity(const host::EntityReference& entity, Zyn::ZynDouble3DPoint& location,
                   Zyn::ZynDouble3DPoint& normal) {
    // The tests run from 2D element to face to element face, and each kind has its own source of
    // place and normal. A false return means the two out parameters must not be used, since a
    // helper that fails may not have filled them.
    if (host::SelectFilter::is2DElement(entity)) {
        return host::MeshHelper::getElemLocNormal(entity, location, normal);
    }
    if (host::SelectFilter::isFace(entity)) {
        const auto at = host::GeometryHelp::getLocation(entity);
        const auto along = host::GeometryHelp::getFaceNormal(entity);
        // A face needs both answers. The outputs are written only after this test, so a face with
        // a location but no normal leaves them as they were.
        if (!at || !along) {
            return false;
        }
        location = *at;
        normal = *along;
        return true;
    }
    if (entity.typeId() ==
        host::EntityTypeID(icu::UnicodeString(host::entitytype::FEMElementFace)).typeID()) {
        return host::MeshHelper::getElemFaceLocNormal(entity, location, normal);
    }
    return false;
}

// Where the dimension box of an application stands: on the first of its regions that has a place.
std::optional<Zyn::ZynDouble3DPoint> locationOf(
    const PressureGestureHandler::ApplicationPointer& application) {
    // An application without the region interface gives no place, which showDimensionBox answers
    // by hiding the box.
    const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(application);
    if (!applied) {
        return std::nullopt;
    }
    for (const auto& region : applied->getRegions()) {
        Zyn::ZynDouble3DPoint location;
        Zyn::ZynDouble3DPoint normal;
        // The region is asked for its first placed pick where it keeps them: a region over a whole
        // mesh is not copied out to place the box on its first element.
        if (host::RegionHelper::findPick(region, [&](const host::EntityReference& pick) {
                // The lambda fills location as a side effect, and findPick reports whether a pick
                // was accepted, so location is read only after a true answer. If the first region
                // has no placeable pick and the second has one, the box stands on the second
                // region's pick.
                return placeOnEntity(pick, location, normal);
            })) {
            return location;
        }
    }
    return std::nullopt;
}

// The uniform load an application applies: the load of its definition set, as an entity.
PressureGestureHandler::EntityPointer uniformLoadOf(
    const PressureGestureHandler::ApplicationPointer& application) {
    // A null application is turned into a null entity here, so callers may pass editedApplication_
    // without testing it and get an empty result.
    const auto set = softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(
        application ? application->getLoadEntity() : PressureGestureHandler::BaseEntityPointer());
    if (!set) {
        return {};
    }
    for (const auto& definition : set->getDefinitions()) {
        // The first uniform distributed load in the set wins; later ones are ignored. The
        // definition is turned into its entity because propertyChanged edits through an entity,
        // and showDimensionBox casts it back to read the magnitude.
        if (softCast<Zyn::EOM::IEOMUniformDistributedLoadInterface>(definition)) {
            return host::ServiceHelper::getEntityFactory()->getEntityForObject(definition);
        }
    }
    return {};
}

}  // namespace

// Both hovering and free cursor movement end here, so the arrow is turned and placed in one way.
// The direction may have any length, as it is normalized first, but it needs one: a zero vector
// names no direction to turn to.
void PressureGestureHandler::placePreviewGlyph(const Zyn::ZynFloat3DPoint& point,
                                               const Zyn::ZynFloat3DPoint& direction) {
    const Zyn::ZynFloat3DPoint unit = normalize(direction);
    host::UTMPosition placement;
    // The rotation carries the +Z axis onto the wanted direction, so a face normal of (0, 0, 5)
    // becomes (0, 0, 1) and leaves the arrow unturned. The location is set afterwards, so that the
    // matrix read back holds both the turn and the place.
    placement.setMatrix4(host::Transform3::rotateMatrix({0, 0, 1}, {unit.x, unit.y, unit.z}));
    placement.setLocation(point.x, point.y, point.z);
    const host::Matrix4 matrix = placement.getMatrix4();
    // The arrow may not exist when a hover or move arrives; the placement is then simply dropped.
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(true);
        previewGlyph_->setMatrix(std::vector<float>(matrix.begin(), matrix.end()));
    }
}

Zyn::ZynResult_22_3 PressureGestureHandler::onHoverEntities(const host::GestureEventParameter& /*event*/,
                                                            const EntityList& picks) {
    const host::EntityReferenceSequence entities = entRefListToSeq(picks);
    // This flag is the switch between the two ways of placing the arrow: while it is true
    // onCursorMove does nothing. It is set before any early return, so that leaving the last
    // entity hands the arrow back to the cursor.
    hoveringEntity_ = !entities.empty();
    if (!hoveringEntity_) {
        return {};
    }
    const host::EntityReference& first = entities[0];
    // Over an existing pressure glyph the preview is hidden, and because hoveringEntity_ is
    // already true, cursor moves do not bring it back until the hover changes.
    if (first.typeId() == host::EntityTypeID(icu::UnicodeString(host::entitytype::PressureGlyph)).typeID()) {
        if (previewGlyph_ != nullptr) {
            previewGlyph_->setVisible(false);
        }
        return {};
    }
    Zyn::ZynDouble3DPoint location;
    Zyn::ZynDouble3DPoint normal;
    // Only the first pick decides. A 2D mesh as a whole has no single place or normal, so it hides
    // the arrow; another entity that cannot be placed leaves the arrow where it last stood.
    if (placeOnEntity(first, location, normal)) {
        placePreviewGlyph(narrow(location), narrow(normal));
    } else if (host::SelectFilter::is2dMesh(first) && previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
    }
    return {};
}

Zyn::ZynResult_22_3 PressureGestureHandler::onCursorMove(const host::GestureEventParameter& event,
                                                         const EntityList& /*picks*/) {
    if (hoveringEntity_) {
        return {};
    }
    // A screen point alone fixes only a line of sight. The depth of the model's centre picks the
    // point on it, so the arrow appears about as far away as the model. A box from (0, 0, 0) to
    // (10, 4, 2) gives the centre (5, 2, 1).
    Zyn::ZynFloat3DPoint lower;
    Zyn::ZynFloat3DPoint upper;
    (void)host::PluginMath::modelBoundingBox(lower, upper);
    const Zyn::ZynFloat3DPoint centre{(lower.x + upper.x) / 2, (lower.y + upper.y) / 2,
                                      (lower.z + upper.z) / 2};
    float depth = 0.0F;
    (void)host::PluginMath::modelPointDepth(centre, depth);
    Zyn::ZynFloat3DPoint point;
    (void)host::PluginMath::screenPoint2ModelPoint(static_cast<float>(event.x) + CursorOffset,
                                                   static_cast<float>(event.y) - CursorOffset, depth, point);
    // The offset is in pixels with y growing downwards: a cursor at (200, 100) places the arrow at
    // (215, 85). With no surface to supply a normal, it points along the model's negative Z.
    placePreviewGlyph(point, {0, 0, -1});
    return {};
}

// Setting dimensionBoxHidden_ also stops handleEvent from placing the box again on redraws, until
// showDimensionBox succeeds in showing it.
void PressureGestureHandler::hideDimensionBox(const char* key) {
    if (auto* element = dimensionBoxElement(key)) {
        element->visible = false;
        dimensionBoxHidden_ = true;
    }
}

void PressureGestureHandler::showDimensionBox(const char* key) {
    auto* element = dimensionBoxElement(key);
    if (element == nullptr) {
        return;
    }
    const auto location = locationOf(editedApplication_);
    const auto load =
        softCast<Zyn::EOM::IEOMUniformDistributedLoadInterface>(uniformLoadOf(editedApplication_));
    // The box needs a place to stand and a magnitude to show. Lacking either, it is hidden rather
    // than left at an old position with an old value.
    if (std::string(key) != PressureDimensionBox || !location || !load || !load->hasMagnitude()) {
        hideDimensionBox(key);
        return;
    }
    float x = 0.0F;
    float y = 0.0F;
    (void)host::PluginMath::modelPoint2ScreenPoint(narrow(*location), x, y);
    auto* panel = host::IPMAccessManager::instance().getPresentationModel(CreationPanel);
    // The panel is not tested again, because dimensionBoxElement found the element through this
    // same lookup.
    panel->move(key, static_cast<int>(x), static_cast<int>(y));
    element->value = Zyn::ZynAny_22_3(load->getMagnitude());
    element->visible = true;
    dimensionBoxHidden_ = false;
}

Zyn::ZynResult_22_3 PressureGestureHandler::onHideDimensionBox(const host::GestureEventParameter& /*event*/,
                                                               const EntityList& /*picks*/) {
    hideDimensionBox(PressureDimensionBox);
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
    }
    return {};
}

Zyn::ZynResult_22_3 PressureGestureHandler::onShowDimensionBox(const host::GestureEventParameter& /*event*/,
                                                               const EntityList& /*picks*/) {
    showDimensionBox(PressureDimensionBox);
    return {};
}

void PressureGestureHandler::handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    // Event ids are compared together with the domain they came from, so an equal id from another
    // domain does not count.
    const bool redrawn = domainId == host::EventHandler::getDDMDomainId() &&
                         event.id == static_cast<std::int32_t>(host::ViewEventId::Redrawn);
    const bool resized = domainId == host::EventHandler::getGUIChannelId() &&
                         event.id == static_cast<std::int32_t>(host::ViewEventId::Resized);
    // The box is placed in screen coordinates, so a turned or resized view would leave it away
    // from its load. Showing it again projects the place anew and reads the magnitude afresh; a
    // hidden box stays hidden.
    if ((redrawn || resized) && !dimensionBoxHidden_) {
        showDimensionBox(PressureDimensionBox);
    }
}

Zyn::ZynResult_22_3 PressureGestureHandler::propertyChanged(const std::string& name,
                                                            const Zyn::ZynAny_22_3& value) {
    SettedFloatValue magnitude;
    // The order matters: the extraction fills magnitude before isTaken judges it. A change to
    // another property, a value of another type or a refused magnitude is passed over with a
    // success result, and the load keeps its value.
    if (name != DimensionValue || !(value >>= magnitude) || !editedApplication_ ||
        !realcheck::isTaken(MagnitudeField, magnitude)) {
        return {};
    }
    const EntityPointer load = uniformLoadOf(editedApplication_);
    if (!load) {
        return {};
    }
    // The bunch holds the magnitude alone, so the edit names no other property of the load.
    DataBunch edit;
    edit.setValue(host::definitionkey::Magnitude, magnitude);
    (void)host::EditEntityHelper(load).setProperties(edit);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
