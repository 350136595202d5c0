/*
 * Turns what the user picks in the 3D view into the regions and the remote point of a force/moment
 * load. One table maps mask bits to entity types, and both the stage filters and the later sorting
 * of picks draw on it, so the two agree on what a bit means. The highlight calls use handles
 * stored by `registerHighlights()`, which therefore has to run before them. Display and selection
 * services are fetched at each use, and the drawing steps are skipped when they are not available.
 */
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentpicks.h"

#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Geometry = host::GeometryTypeKeys;

// The pickable kinds of the tool, one bit each, in the order their type ids are listed.
struct PickableBit {
    // One bit may stand for several types, and a type may appear under more than one bit.
    std::uint32_t bit;
    std::vector<const char16_t*> types;
};

// Built once on first use and then shared, so the returned reference stays valid. Type ids come
// out in table order, not by bit value: 0x40 stands after 0x2000. Nodes and vertices appear under
// both 0x1 and 0x10 so that region picks and remote-point picks can be switched separately;
// likewise 0x20 joins the edges of 0x2 and the face of 0x4.
const std::vector<PickableBit>& pickableBits() {
    static const std::vector<PickableBit> Bits{
        {0x1, {host::entitytype::FEMNode, Geometry::Vertex}},
        {0x2,
         {Geometry::Edge, Geometry::EdgeUnknown, Geometry::EdgeWireframe, Geometry::EdgeLaminar,
          Geometry::EdgeNormal, Geometry::EdgeGeneral}},
        {0x4, {Geometry::Face}},
        {0x8, {host::entitytype::PreviewGraphForceMomentAxis}},
        {0x10, {host::entitytype::FEMNode, Geometry::Vertex}},
        {0x20,
         {Geometry::Edge, Geometry::EdgeUnknown, Geometry::EdgeWireframe, Geometry::EdgeLaminar,
          Geometry::EdgeNormal, Geometry::EdgeGeneral, Geometry::Face}},
        {0x80, {host::entitytype::PreviewGraphForce}},
        {0x100, {host::entitytype::PreviewGraphMoment}},
        {0x200, {host::entitytype::FMManipulatorRep}},
        {0x400, {host::entitytype::FMManipulatorArrowTail}},
        {0x800, {host::entitytype::FMManipulatorArc}},
        {0x1000, {host::entitytype::FMManipulatorCompArrow}},
        {0x2000, {host::entitytype::FMManipulatorXYZAxis}},
        {0x40, {host::entitytype::ModelLoadEventForceMoment}},
        {0x4000,
         {host::entitytype::DiscreteTieRigidReferencePoint,
          host::entitytype::DiscreteTieCompliantReferencePoint}},
    };
    return Bits;
}

// These four ids go to the at-mouse instruction: one pair for picking regions and one for the
// remote point, each with an automatic and a manual form.
constexpr int AutoRegionInstruction = 51005;
constexpr int ManualRegionInstruction = 51006;
constexpr int AutoRemoteInstruction = 51007;
constexpr int ManualRemoteInstruction = 51008;
// This and the next constant are both 4 but belong to different calls: the first goes to
// `selectEntities()`, the second to `highlightEntitySequence()`.
constexpr std::int32_t SelectionReplace = 4;
constexpr std::int32_t HighlightExclusive = 4;
// The numbers run against the usual reading of a flag: 1 switches the highlight off and 0 switches
// it on.
constexpr std::int32_t HighlightOff = 1;
constexpr std::int32_t HighlightOn = 0;
// The selection's own highlight has the fixed index 0, unlike the three that are registered at run
// time.
constexpr std::uint32_t SelectionHighlight = 0;
// The remote point stands on the nodes and vertices among its candidates.
constexpr std::uint32_t RemotePointEntities = 0x10;
constexpr std::int32_t MultiplePicks = 4;
constexpr std::int32_t SinglePick = 2;
constexpr int GlyphHighlightSize = 35;
constexpr host::ColorARGB Green{host::toolcolor::Green};
constexpr host::ColorARGB Pink{host::toolcolor::Pink};

// The result can be empty, so each caller tests it before drawing.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

bool isTiePoint(const host::EntityReference& reference) {
    return host::SelectFilter::isTieReferencePoint(reference);
}

// Collects the types of every table entry whose bit is in the mask. For 0x30 that is node and
// vertex from 0x10, then six edge kinds and the face from 0x20, nine in all. Bits without an entry
// add nothing, a zero mask gives an empty list, and overlapping bits such as 0x1 and 0x10 repeat
// their types.
std::vector<const char16_t*> pickableTypes(std::uint32_t mask) {
    std::vector<const char16_t*> types;
    for (const PickableBit& entry : pickableBits()) {
        if ((mask & entry.bit) != 0) {
            types.insert(types.end(), entry.types.begin(), entry.types.end());
        }
    }
    return types;
}

}  // namespace

Zyn::ZynSequence<std::uint32_t> ForceMomentPicks::getPickableTypeIds(std::uint32_t mask) {
    return pickTypeIds(pickableTypes(mask));
}

// Returns the picks whose type falls under the mask and leaves the input untouched. The status of
// the filter call is dropped, so a caller learns that nothing matched from an empty result.
host::EntityReferenceSequence ForceMomentPicks::filtered(const References& picks, std::uint32_t mask) {
    Zyn::ZynSequence<std::uint64_t> ids;
    for (const char16_t* type : pickableTypes(mask)) {
        ids.push_back(host::EntityTypeID(icu::UnicodeString(type)).typeID());
    }
    References kept;
    (void)filterReferencesByTypeIDs(picks, ids, kept);
    return kept;
}

void ForceMomentPicks::registerHighlights() {
    auto& highlights = host::HighlightManager::instance();
    // Earlier registrations are released first, so that calling this again replaces the highlights
    // and does not pile them up.
    colours_.releaseAll();
    regionHighlight_ =
        colours_.keep(highlights.registerHighlightByColor(Green.red(), Green.green(), Green.blue()));
    remoteHighlight_ =
        colours_.keep(highlights.registerHighlightByColor(Pink.red(), Pink.green(), Pink.blue()));
    // Tie reference points get a glyph highlight of their own, which is why `highlightRegions()`
    // has to separate them from the other regions.
    tieHighlight_ =
        colours_.keep(highlights.registerGlyphHiglighByColor(host::toolcolor::GreenText, GlyphHighlightSize));
}

// The stored handles keep their old numbers after this, so `registerHighlights()` has to run again
// before anything is highlighted.
void ForceMomentPicks::unregisterHighlights() {
    colours_.releaseAll();
}

namespace {

// The mask is expanded to type ids here, so the callers below differ only in name, mask and pick
// mode.
void setFilter(const char* name, std::uint32_t mask, bool flag, bool singlePick, std::int32_t mode,
               bool pickFlag) {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(ForceMomentPicks::getPickableTypeIds(mask), flag, name);
    filter.setPickMode(singlePick, mode, pickFlag);
}

}  // namespace

// The remote mask 0x47 is 0x40 + 0x4 + 0x2 + 0x1: existing force/moment loads, faces, edges, and
// nodes with vertices. The direct mask 0x4041 is 0x4000 + 0x40 + 0x1, which leaves out edges and
// faces but adds the tie reference points.
void ForceMomentPicks::setRegionFilter(bool remote) {
    if (remote) {
        setFilter("ForceMoment.Select.Region.Remote", 0x47, true, false, SinglePick, true);
    } else {
        setFilter("ForceMoment.Select.Region.Direct", 0x4041, false, true, MultiplePicks, false);
    }
}

// The filters of the stages that show a glyph, an arrow or a transform manipulator: each picks the
// glyph or manipulator parts its mask names, several at a time.
void ForceMomentPicks::setRegionGlyphFilter() {
    // The mask is the direct region mask 0x4041 plus 0x188, the axis, force and moment graphics
    // (0x8, 0x80 and 0x100).
    setFilter("ForceMoment.Select.Region.Glyph", 0x41C9, false, true, MultiplePicks, false);
}
void ForceMomentPicks::setRegionManipulatorFilter() {
    // Adds 0x3E00 to the glyph mask, the five manipulator parts from 0x200 to 0x2000: 0x41C9 +
    // 0x3E00 = 0x7FC9.
    setFilter("ForceMoment.Select.Region.Manipulator", 0x7FC9, false, true, MultiplePicks, false);
}
void ForceMomentPicks::setRegionTransformFilter() {
    // Uses the same mask as the glyph stage; only the filter name differs.
    setFilter("ForceMoment.Select.Region.Transform", 0x41C9, false, true, MultiplePicks, false);
}
void ForceMomentPicks::setRemoteGlyphFilter() {
    // 0x1B8 is the remote-point mask 0x30 plus the same 0x188 of graphics. Neither 0x40 nor 0x4000
    // is in it, so existing loads and tie points cannot be picked here.
    setFilter("ForceMoment.Select.Remote.Glyph", 0x1B8, false, true, MultiplePicks, false);
}
void ForceMomentPicks::setRemoteManipulatorFilter() {
    // Again the glyph mask plus the manipulator parts: 0x1B8 + 0x3E00 = 0x3FB8.
    setFilter("ForceMoment.Select.Remote.Manipulator", 0x3FB8, false, true, MultiplePicks, false);
}
void ForceMomentPicks::setRemoteTransformFilter() {
    setFilter("ForceMoment.Select.Remote.Transform", 0x1B8, false, true, MultiplePicks, false);
}
void ForceMomentPicks::setRemoteFilter() {
    setFilter("ForceMoment.Select.Remote", 0x30, false, true, MultiplePicks, false);
}

// A group without entries causes no call, so a highlight left from an earlier, fuller list is not
// removed here; `clearRegionHighlights()` does that.
void ForceMomentPicks::highlightRegions() const {
    References plain;
    References ties;
    for (const auto& region : regions) {
        (isTiePoint(region) ? ties : plain).push_back(region);
    }
    const auto display = displayManager();
    if (!display) {
        return;
    }
    if (!plain.empty()) {
        display->highlightEntitySequence(regionHighlight_, HighlightExclusive, plain);
    }
    if (!ties.empty()) {
        display->highlightEntitySequence(tieHighlight_, HighlightExclusive, ties);
    }
}

// The list holds only nodes and vertices, so it can be empty although a remote point exists, for
// example one taken on a face.
void ForceMomentPicks::highlightRemoteEntities() const {
    if (const auto display = displayManager()) {
        display->highlightEntitySequence(remoteHighlight_, HighlightExclusive, remoteRegions);
    }
}

// Clears both region highlights, whichever of them was drawn, and leaves the remote one alone.
void ForceMomentPicks::clearRegionHighlights() const {
    if (const auto display = displayManager()) {
        Zyn::ZynSequence<std::uint32_t> indices;
        indices.push_back(regionHighlight_);
        indices.push_back(tieHighlight_);
        display->clearHighlights(indices, 0);
    }
}

void ForceMomentPicks::clearRemoteHighlight() const {
    if (const auto display = displayManager()) {
        Zyn::ZynSequence<std::uint32_t> indices;
        indices.push_back(remoteHighlight_);
        display->clearHighlights(indices, 0);
    }
}

// Brings the host's selection in line with the target. The two are compared as sets, so order and
// repeats do not count: A, B against B, A, B is no change.
void ForceMomentPicks::syncSelection(const References& target) {
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    const auto display = displayManager();
    if (!selection || !display) {
        return;
    }
    // Read before the selection is replaced, because the old entities are needed further down to
    // switch their highlight off.
    const References current = host::EntConvert::toEntRefSeq(selection->getSelection());
    const std::set<host::EntityReference> now(current.begin(), current.end());
    const std::set<host::EntityReference> wanted(target.begin(), target.end());
    // When nothing differs the selection is not set again. If both are empty, a selection
    // highlight that is still drawn is cleared all the same.
    if (now == wanted) {
        if (target.empty()) {
            Zyn::ZynSequence<std::uint32_t> indices;
            indices.push_back(SelectionHighlight);
            display->clearHighlights(indices, 0);
        }
        return;
    }
    selection->selectEntities(SelectionReplace, strictCast<host::IEntityReferenceConstListInterface>(
                                                    host::EntConvert::toEntRefList(target)));
    // The old highlight goes off before the new one comes on. With A, B selected and B, C wanted,
    // B is switched off and then on again; in the reverse order it would end up selected but
    // unlit.
    display->highlightEntitySequence(SelectionHighlight, HighlightOff, current);
    display->highlightEntitySequence(SelectionHighlight, HighlightOn, target);
}

void ForceMomentPicks::setPickCursor(bool remote) {
    auto& instruction = host::AtMouseInstruction::instance();
    if (remote) {
        instruction.setIcon("Force_moment_pick_objects.png");
        instruction.setCursorIcon("Force_Moment_pick_objects.cur");
    } else {
        instruction.setIcon("Force_moment.png");
        instruction.setCursorIcon("Force_Moment_cursor.cur");
    }
}

// The start stage sets only the cursor, while the picking stages also show a text that depends on
// the automatic mode.
void ForceMomentPicks::updateMouseInstruction(std::uint32_t stage, bool remote, bool automatic) {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (stage) {
        case Started:
            setPickCursor(remote);
            break;
        case RegionPick:
        case RegionsPicked:
            setPickCursor(remote);
            instruction.show(automatic ? AutoRegionInstruction : ManualRegionInstruction);
            break;
        case RemotePointPick:
            setPickCursor(remote);
            instruction.show(automatic ? AutoRemoteInstruction : ManualRemoteInstruction);
            break;
        // The transform stages leave the cursor and the instruction as the previous stage set
        // them.
        case RegionTransform:
        case RemoteTransform:
            break;
        // Any stage not named above ends the guidance: open instructions are closed and the cursor
        // is reset.
        default:
            instruction.close(host::AtMouseInstruction::CloseAll);
            instruction.resetCursor();
            break;
    }
}

// The first pick that yields a location wins, so the order of the picks matters. Faces and edges
// give their point nearest to the cursor position, nodes and vertices their own location. Other
// kinds, and picks whose lookup fails, are passed over. When false is returned, `point` has not
// been written.
bool ForceMomentPicks::resolvePickPoint(float x, float y, const References& picks, Point& point) {
    for (const auto& pick : picks) {
        Zyn::ZynDouble3DPoint found;
        if (host::SelectFilter::isFace(pick) || host::SelectFilter::isEdge(pick)) {
            if (host::GeomTopo(pick).getNearestPoint(x, y, found)) {
                point = found;
                return true;
            }
        } else if (host::SelectFilter::isNode(pick) || host::SelectFilter::isVertex(pick)) {
            if (const auto location = host::LocationHelper::getLocation(pick)) {
                point = *location;
                return true;
            }
        }
    }
    return false;
}

// Either everything is stored or nothing: without a candidate that gives a point, the previous
// remote point and its entities stay. The point and the kept entities may come from different
// candidates. With a face first and a node second, the point is taken on the face while
// `remoteRegions` holds just the node.
bool ForceMomentPicks::takeRemotePoint(const References& candidates, std::int32_t x, std::int32_t y) {
    Point point;
    if (candidates.empty() ||
        !resolvePickPoint(static_cast<float>(x), static_cast<float>(y), candidates, point)) {
        return false;
    }
    remotePoint = point;
    hasRemotePoint = true;
    remoteRegions = filtered(candidates, RemotePointEntities);
    return true;
}

Zyn::ZynDouble3DPointSequence ForceMomentPicks::regionPoints() const {
    return host::RegionHelper::getRegionPoints(regions);
}

// Worked out anew from the current regions on each call, so it follows every change to them.
ForceMomentPicks::Point ForceMomentPicks::regionAnchor() const {
    return host::RegionHelper::getNearestPoint(regionPoints());
}

}  // namespace drovek::vorla::plugin::modeling
