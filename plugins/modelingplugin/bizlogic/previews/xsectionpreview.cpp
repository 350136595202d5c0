/*
 * Keeps a cutting-plane preview in step with the user's choices and sends changes on in batches.
 * build makes three host displays and two marker parts; the setters then store new values in them
 * and collect bits in dirty_, and updateArrow pushes what is marked and clears the bits. Until
 * that call the host has not been told to refresh. The methods between build and tearDown test
 * each display or part before using it, so a display that could not be made is simply skipped. The
 * cut's geometry is read back from the section display itself.
 */
#include "plugins/modelingplugin/bizlogic/previews/xsectionpreview.h"

#include <limits>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/display.h"
#include "host/api/keys/sensors.h"
#include "host/api/session/persistence.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Ids for addPart, not to be mixed up with the Dirty bits: 4 is the arrow here but PlaneEntity in
// a mask.
enum PartId : std::uint32_t { PlaneId = 3, ArrowId = 4 };

// How the host draws the plane display.
constexpr float PlaneLineWidth = 0.1F;
constexpr double PlaneScale = 1.21;
constexpr double PlaneTransparency = 0.1;

// The three low bytes are red, green and blue: c0 in each gives the grey, and ff0000 in ArrowColor
// gives the red. How far the square is see-through is set separately, by the opacity below.
constexpr std::uint32_t PlaneMarkerColor = 0xffc0c0c0;
constexpr float PlaneMarkerOpacity = 0.5F;
constexpr std::uint32_t ArrowColor = 0xffff0000;
constexpr float MarkerSize = 120.0F;
const char* const PlaneMarker = "DisplayMarkerPureSquare";
const char* const ArrowMarker = "DisplayMarkerArrowZ";

// The order of the arguments matters, since swapping them turns the result round. Parallel vectors
// give zero.
Zyn::ZynDouble3DPoint cross(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A display entity of the view, made by the entity factory and placed under the group.
template <class Display>
Zyn::ZynSmartPointer<Display> makeDisplay(const char16_t* name, const char16_t* type) {
    // The caller tests the result before use. Hiding the display and placing it under the group
    // are left to build.
    return Zyn::ZynSmartPointer<Display>(Zyn::ZynIService(makeDisplayEntity(name, type)));
}

// The part comes back with full opacity and pointing along x; the caller hands it to a slot, which
// then owns it.
std::unique_ptr<GraphTesslation> marker(std::uint32_t color, const char* name) {
    auto part = std::make_unique<GraphTesslation>();
    part->setColor(color);
    part->setMarkerName(name);
    part->setMarkerSize(MarkerSize);
    return part;
}

}  // namespace

XSectionPreview::~XSectionPreview() {
    plane_.release();
    arrow_.release();
}

// The test on section_ works across a tearDown too, because that releases the pointer and so lets
// the next build run in full.
void XSectionPreview::build() {
    if (section_) {
        return;
    }
    PreviewManager::build();
    // Without a layer or a group there is nowhere to place a display, so no display or part is
    // made.
    if (layer().isNull() || group().isNull()) {
        return;
    }
    const EntityPointer group(this->group());
    section_ = makeDisplay<host::IXSectionDisplayEntityInterface>(u"X Section Display",
                                                                  host::entitytype::XSectionPreview);
    if (section_) {
        section_->setFilled(true);
        // Hidden before it is placed, like the other two displays, so that nothing appears until
        // updateAxes asks for it.
        section_->hide();
        placeUnder(group, EntityPointer(section_));
    }
    axesDisplay_ = makeDisplay<host::IAxesDisplayEntityInterface>(u"Axes", host::entitytype::AxesPreview);
    if (axesDisplay_) {
        axesDisplay_->hide();
        placeUnder(group, EntityPointer(axesDisplay_));
    }
    planeDisplay_ =
        makeDisplay<host::IPlaneDisplayEntityInterface>(u"Plane", host::entitytype::XSectionPlanePreview);
    if (planeDisplay_) {
        planeDisplay_->setLineWidth(PlaneLineWidth);
        planeDisplay_->setOffset({});
        planeDisplay_->setScale(PlaneScale);
        planeDisplay_->setFilled(true);
        planeDisplay_->setTransparency(PlaneTransparency);
        planeDisplay_->hide();
        placeUnder(group, EntityPointer(planeDisplay_));
    }
    // replace gives access to the new part, so the opacity is set before addPart passes the part
    // on.
    plane_.replace(marker(PlaneMarkerColor, PlaneMarker))->setOpacity(PlaneMarkerOpacity);
    addPart(PlaneId, u"Plane", plane_);
    arrow_.replace(marker(ArrowColor, ArrowMarker));
    addPart(ArrowId, u"Arrow", arrow_);
    host::ModelBrowserHelper().addNode(EntityPointer(layer()));
}

// The members are emptied before the deletions start, and the local copies keep the entities
// reachable until then. The two slots are released last, because their entity fields are still
// needed for the removal.
void XSectionPreview::tearDown() {
    PreviewManager::tearDown();
    EntityPointer section(section_);
    EntityPointer axes(axesDisplay_);
    EntityPointer plane(planeDisplay_);
    section_.release();
    axesDisplay_.release();
    planeDisplay_.release();
    removeEntity(section);
    removeEntity(axes);
    removeEntity(plane_.entity);
    removeEntity(arrow_.entity);
    removeEntity(plane);
    plane_.release();
    arrow_.release();
}

void XSectionPreview::removeEntity(EntityPointer& entity) {
    removeDisplayEntity(entity);
}

void XSectionPreview::setSelection(const host::EntityReferenceSequence& references) {
    // Marks the axes too, although they take no references. A bit for a display that does not
    // exist does no harm, since updateMarked tests the pointer.
    dirty_ |= PlaneEntity | SectionEntity | AxesEntity;
    if (section_) {
        section_->setReferences(references);
    }
    if (planeDisplay_) {
        planeDisplay_->setReferences(references);
    }
}

// The plane display always follows; the cut and the axes follow only when their flags ask for it.
// Here a bit is set only for a display that was really moved.
void XSectionPreview::setPlane(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                               const Zyn::ZynDouble3DPoint& up, bool moveDisplay, bool moveAxes) {
    if (planeDisplay_) {
        planeDisplay_->setFrame(origin, normal, up);
        dirty_ |= PlaneEntity;
    }
    if (moveDisplay && section_) {
        section_->setFrame(origin, normal, up);
        dirty_ |= SectionEntity;
    }
    if (moveAxes && axesDisplay_) {
        axesDisplay_->setOrigin(toFloat(origin));
        // The first axis is up cross normal, which makes a right-handed frame: up (0, 1, 0) and
        // normal (0, 0, 1) give (1, 0, 0). It has unit length only if the two are perpendicular
        // unit vectors.
        axesDisplay_->setAxes(toFloat(cross(up, normal)), toFloat(up), toFloat(normal));
        dirty_ |= AxesEntity;
    }
}

void XSectionPreview::setMarkerPoint(const Zyn::ZynDouble3DPoint& point) {
    // Both markers sit on the same point, and the address of the slot tells which bit belongs to
    // it.
    for (auto* slot : {&plane_, &arrow_}) {
        if (*slot) {
            (*slot)->setPoints({point});
            dirty_ |= slot == &plane_ ? PlanePart : ArrowPart;
        }
    }
}

void XSectionPreview::setMarkerDirection(const Zyn::ZynDouble3DPoint& direction) {
    for (auto* slot : {&plane_, &arrow_}) {
        if (*slot) {
            (*slot)->setDirection(direction);
            dirty_ |= slot == &plane_ ? PlanePart : ArrowPart;
        }
    }
}

// A mask of 5 reaches the square marker (1) and the plane display (4). The bits are set for hiding
// as well as showing, since the host has to hear of both.
void XSectionPreview::updateAxes(std::uint32_t mask, bool visible) {
    dirty_ |= mask;
    if ((mask & PlanePart) != 0 && plane_) {
        plane_->setVisible(visible);
    }
    if ((mask & ArrowPart) != 0 && arrow_) {
        arrow_->setVisible(visible);
    }
    const auto showOrHide = [visible](auto& display) {
        if (display) {
            visible ? display->show() : display->hide();
        }
    };
    if ((mask & PlaneEntity) != 0) {
        showOrHide(planeDisplay_);
    }
    if ((mask & SectionEntity) != 0) {
        showOrHide(section_);
    }
    if ((mask & AxesEntity) != 0) {
        showOrHide(axesDisplay_);
    }
}

// Needs the slot's entity as well as the part, because the node to refresh is found through the
// entity.
void XSectionPreview::refreshMarked(std::uint32_t bit, PartSlot<GraphTesslation>& part) {
    if ((dirty_ & bit) != 0 && part && part.entity) {
        part->markChanged();
        updateNode(part.entity);
    }
}

template <class Display>
void XSectionPreview::updateMarked(std::uint32_t bit, const Zyn::ZynSmartPointer<Display>& display) {
    if ((dirty_ & bit) != 0 && display) {
        // The display computes its new content first, so that the node refresh after it shows the
        // current state.
        display->update();
        updateNode(EntityPointer(display));
    }
}

void XSectionPreview::updateArrow() {
    refreshMarked(PlanePart, plane_);
    refreshMarked(ArrowPart, arrow_);
    updateMarked(SectionEntity, section_);
    updateMarked(PlaneEntity, planeDisplay_);
    updateMarked(AxesEntity, axesDisplay_);
    // Cleared only after every push. If one of them throws, the bits stay and the next call sends
    // them all again.
    dirty_ = 0;
}

// Reads the points of the cut and takes the middle of their extent, so (0, 0, 0) and (4, 2, 0)
// give (2, 1, 0), wherever other points lie between them.
bool XSectionPreview::getSectionCenter(Zyn::ZynDouble3DPoint& center) const {
    center = {};
    Zyn::ZynSmartPointer<host::I3DItemInterface> item;
    item.narrowFrom(section_.target(), false);
    if (!item) {
        return false;
    }
    // Brings the cut up to date with the last setPlane before its points are read. The dirty bit
    // is left alone, so updateArrow still refreshes the node.
    section_->update();
    const auto points = item->getPoints();
    constexpr float Largest = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both corners. A coordinate that is not a
    // number loses every comparison and is passed over; if an axis has no other kind, high stays
    // below low and the test after the loop answers false.
    Zyn::ZynFloat3DPoint low{Largest, Largest, Largest};
    Zyn::ZynFloat3DPoint high{-Largest, -Largest, -Largest};
    for (const auto& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    if (points.empty() || high.x < low.x || high.y < low.y || high.z < low.z) {
        return false;
    }
    constexpr float Half = 0.5F;
    center = {(low.x + high.x) * Half, (low.y + high.y) * Half, (low.z + high.z) * Half};
    return true;
}

// Does not update the display first, unlike getSectionCenter, so after a setPlane it still answers
// for the cut as last computed.
bool XSectionPreview::hasSectionGeometry() const {
    Zyn::ZynSmartPointer<host::I3DItemInterface> item;
    item.narrowFrom(section_.target(), false);
    return item && !item->getPoints().empty();
}

}  // namespace drovek::vorla::plugin::modeling
