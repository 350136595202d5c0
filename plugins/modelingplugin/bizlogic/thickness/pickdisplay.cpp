// What the view shows of the thickness tool's picks: bodies and faces painted in the colours of
// their stage through colour maps, highlighted faces, the solids made transparent, solid and sheet
// bodies shown or hidden, and the host's selection. Without the display services nothing is shown.

#include <algorithm>
#include <cmath>
#include <map>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomsession.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/femeshwrapper.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The highlight sets a pick lights, as the display data manager numbers them.
constexpr std::uint32_t FaceHighlightSet = 4;
constexpr std::uint32_t PickHighlightSets[] = {1, 0, 3, FaceHighlightSet};

// The cast can give a null pointer, so each caller tests the result before using it.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

Zyn::ZynSmartPointer<host::ZynIGeomSessionInterface> geometrySession() {
    return softCast<host::ZynIGeomSessionInterface>(host::ServiceHelper::getGeomSession());
}

// The colour the view gives an entity, red, green and blue from 0 to 1; a grey for none.
Zyn::ZynFloat3DPoint ownColour(host::ZynIDisplay3DDataManagerInterface& display,
                               const host::EntityReference& entity) {
    constexpr std::uint32_t Byte = 0xFF;
    constexpr std::uint32_t RedShift = 16;
    constexpr std::uint32_t GreenShift = 8;
    constexpr Zyn::ZynFloat3DPoint NoColour{0.5F, 0.5F, 0.5F};
    const std::uint32_t argb = display.getEntityColor(entity);
    // Only a value of 0 counts as no colour: opaque black is 0xFF000000 and stays black. The alpha
    // byte is otherwise dropped, so 0xFF336699 yields the channels 0x33, 0x66 and 0x99 before the
    // division.
    if (argb == 0) {
        return NoColour;
    }
    const auto channel = [argb](std::uint32_t shift) {
        return static_cast<float>((argb >> shift) & Byte) / thickness::colour::Full;
    };
    return {channel(RedShift), channel(GreenShift), channel(0)};
}

// Compares channel by channel with a tolerance, since the channels are floats and may differ by
// rounding.
bool sameColour(const Zyn::ZynFloat3DPoint& a, const Zyn::ZynFloat3DPoint& b) {
    const auto near = [](float x, float y) { return std::abs(x - y) < thickness::LengthTolerance; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

void append(AutoThicknessBizlogic::References& to, const AutoThicknessBizlogic::References& from) {
    for (const host::EntityReference& reference : from) {
        to.push_back(reference);
    }
}

}  // namespace

// Turns colorBands_ into colorMap_, so a caller fills colorBands_ first and uses colorMap_ before
// the next build.
void AutoThicknessBizlogic::buildColorMap() {
    const auto display = displayManager();
    if (display.isNull()) {
        return;
    }
    Zyn::ZynSequence<host::ColorBand> bands;
    const auto count = static_cast<float>(colorBands_.size());
    for (std::size_t i = 0; i < colorBands_.size(); ++i) {
        const auto at = static_cast<float>(i);
        // The bands split 0 to 1 evenly: two colours cover 0 to 0.5 and 0.5 to 1. Both ends of a
        // band carry the same colour, so a band is flat despite the linear blend. With no colours
        // the loop is skipped and nothing is divided by zero.
        bands.push_back({at / count, (at + 1.0F) / count, colorBands_[i], colorBands_[i]});
    }
    (void)display->createColorDataMap(bands, thickness::colour::Below, thickness::colour::Above,
                                      thickness::colour::Undefined,
                                      static_cast<std::int32_t>(host::ColorBlend::Linear), colorMap_);
}

void AutoThicknessBizlogic::colorBodies(const References& bodies) {
    const auto display = displayManager();
    // The session is not used for painting, but erasePaintedFaceSet cannot reset colours without
    // one.
    if (display.isNull() || geometrySession().isNull()) {
        return;
    }
    for (const host::EntityReference& body : bodies) {
        // The lower half of the map is the body's own colour and the upper half the mid-surface
        // colour; BodyBandValue decides which of them the body shows. The map is rebuilt per body
        // because the own colour differs.
        colorBands_ = {ownColour(*display, body), thickness::colour::MidSurfaces};
        buildColorMap();
        References painted;
        (void)host::AutoThicknessHelper::setBodyColorMap(host::topologyIdOf(body), colorMap_,
                                                         thickness::colour::BodyBandValue, painted);
        // Remembered so that clearPickHighlights can reset these colours later.
        append(paintedFaceSet1_, painted);
    }
}

// Each body gets one colour map: a band per colour of its faces, and its own colour last.
void AutoThicknessBizlogic::paintFaces(const Zyn::ZynSequence<FaceColorRecord>& records,
                                       References& painted) {
    const auto display = displayManager();
    const auto query = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    if (display.isNull() || query.isNull() || geometrySession().isNull()) {
        return;
    }
    // Colours are set through one map per body, so the faces of all records are first regrouped by
    // the body that owns them.
    std::map<std::int32_t, std::vector<FaceColorRecord>> byBody;
    for (const FaceColorRecord& record : records) {
        for (const host::EntityReference& face : record.faces) {
            const std::int32_t body =
                query->getOwningEntity(host::topologyIdOf(face), host::TevkIQueryToolInterface::OwningBody);
            // A face without an owning body has no map to be painted through and is skipped.
            if (body == 0) {
                continue;
            }
            auto& own = byBody[body];
            // Records of nearly the same colour share one band, which keeps the map small; bands
            // stand in the order their colours are first met.
            const auto same = std::find_if(own.begin(), own.end(), [&](const FaceColorRecord& kept) {
                return sameColour(kept.color, record.color);
            });
            if (same == own.end()) {
                own.push_back({References{face}, record.color});
            } else {
                same->faces.push_back(face);
            }
        }
    }
    for (const auto& [body, own] : byBody) {
        colorBands_.clear();
        for (const FaceColorRecord& record : own) {
            colorBands_.push_back(record.color);
        }
        const auto bodyKey = host::topoKeyOfTopologyId(body);
        // The body's own colour must be the last band, since the value given to the body below
        // points there. A body whose id yields no key gets the colour Above in its place.
        colorBands_.push_back(bodyKey ? ownColour(*display, host::GeomTopo(*bodyKey).reference())
                                      : thickness::colour::Above);
        buildColorMap();
        // Values aim at the middle of a band, away from its edges. With two face colours there are
        // three bands: the body gets 1 - 0.5 / 3 = 0.833, the faces 0.5 / 3 = 0.167 and 1.5 / 3 =
        // 0.5.
        const auto bandCount = static_cast<float>(own.size() + 1);
        // What the body call reports is dropped; painted receives only what the face calls below
        // report. The body is set first and its faces after it, so that the faces depart from the
        // body's colour.
        References scratch;
        (void)host::AutoThicknessHelper::setBodyColorMap(body, colorMap_, 1.0F - 0.5F / bandCount, scratch);
        for (std::size_t j = 0; j < own.size(); ++j) {
            host::TevkLongList ids;
            for (const host::EntityReference& face : own[j].faces) {
                ids.push_back(host::topologyIdOf(face));
            }
            const float value = (static_cast<float>(j) + 0.5F) / bandCount;
            References faces;
            (void)host::AutoThicknessHelper::updateFaceColorMap(ids, colorMap_, value, faces);
            append(painted, faces);
        }
    }
}

// Lights the faces in set 4, one of the sets clearPickHighlights empties.
void AutoThicknessBizlogic::highlightFaces(std::int32_t state,
                                           const std::vector<host::EntityReference>& faces) {
    const auto display = displayManager();
    if (display.isNull() || geometrySession().isNull()) {
        return;
    }
    display->highlightEntitySequence(FaceHighlightSet, state, References(faces.begin(), faces.end()));
}

// The view draws an entity the less, the more transparent it is.
void AutoThicknessBizlogic::setSolidTransparency(double value, bool remember) {
    // A reference to the helper's own list, so collectBodyRefs fills this very list and the second
    // emptiness test sees the outcome.
    auto& solids = host::AutoThicknessHelper::solidRefs();
    if (solids.empty()) {
        collectBodyRefs();
    }
    const auto display = displayManager();
    if (display.isNull() || solids.empty()) {
        return;
    }
    // The present values must be read before the new one is set below. A later call with remember
    // overwrites them with whatever the view shows at that time.
    if (remember) {
        for (const host::EntityReference& body : solids) {
            savedBodyTransparency_[body] = 1.0F - display->getEntityDisplayValue(body);
        }
    }
    // The display value is the complement of the transparency: 0.7 transparent is sent as 0.3.
    // bodyTransparency_ changes only when a value was really sent.
    display->setEntitiesDisplayValue(solids, static_cast<float>(1.0 - value));
    bodyTransparency_ = value;
}

// Shows or hides the bodies of one of the helper's lists, collecting them first when it is empty.
void AutoThicknessBizlogic::showBodies(References& bodies, bool show) {
    // Works only for a list that collectBodyRefs refills, because the reference must see the new
    // content; another empty list would stay empty and nothing would be shown or hidden.
    if (bodies.empty()) {
        collectBodyRefs();
    }
    const auto display = displayManager();
    if (!bodies.empty() && !display.isNull()) {
        display->setEntitiesVisible(bodies, show);
    }
}

void AutoThicknessBizlogic::showSheetBodies(bool show) {
    showBodies(host::AutoThicknessHelper::sheetRefs(), show);
}

void AutoThicknessBizlogic::showSolidBodies(bool show) {
    showBodies(host::AutoThicknessHelper::solidRefs(), show);
}

// The bodies the view shows: solids, sheets and general bodies, and the sheets with a shell mesh.
void AutoThicknessBizlogic::collectBodyRefs() {
    const auto display = displayManager();
    const auto wrapper = feMeshWrapper();
    // Without the display or the mesh wrapper the three lists keep what they held.
    if (display.isNull() || wrapper.isNull()) {
        return;
    }
    auto& solids = host::AutoThicknessHelper::solidRefs();
    auto& sheets = host::AutoThicknessHelper::sheetRefs();
    auto& meshed = host::AutoThicknessHelper::sheetBodyRefsWithMesh();
    // Solids and sheets are assigned, not appended to, and meshed is cleared, so collecting again
    // leaves no duplicates of an earlier run.
    solids = display->getEntitiesOfType(host::filterTypeId(icu::UnicodeString(host::GeometryTypeKeys::Body)));
    sheets =
        display->getEntitiesOfType(host::filterTypeId(icu::UnicodeString(host::GeometryTypeKeys::SheetBody)));
    append(sheets,
           display->getEntitiesOfType(host::SelectFilter::getTypeID(host::SelectFilterType::GeneralBody)));
    meshed.clear();
    // Runs after the general bodies were appended, so those with a mesh are listed in meshed too.
    for (const host::EntityReference& sheet : sheets) {
        if (wrapper->getContinuousMeshOfEntity(host::topologyIdOf(sheet), host::meshlookup::Any)) {
            meshed.push_back(sheet);
        }
    }
}

void AutoThicknessBizlogic::clearPickHighlights() {
    const auto display = displayManager();
    if (display.isNull()) {
        return;
    }
    // Clears the highlight sets only; colours painted through colour maps are separate and are
    // reset by the two calls that follow.
    display->clearHighlights(
        Zyn::ZynSequence<std::uint32_t>(std::begin(PickHighlightSets), std::end(PickHighlightSets)), 0);
    erasePaintedFaceSet(paintedFaceSet1_);
    erasePaintedFaceSet(paintedFaceSet2_);
}

// Gives the painted entities their display colour back and empties the caller's list, so a second
// call does nothing. Without a session the list is kept, and a later call can still reset it.
void AutoThicknessBizlogic::erasePaintedFaceSet(References& painted) {
    const auto session = geometrySession();
    if (painted.empty() || session.isNull()) {
        return;
    }
    (void)session->resetDisplayColor(host::ZynIGeomSessionInterface::ContourColours, painted);
    painted = {};
}

// Hands the references over in Replace mode, not as an addition to what is selected; an empty list
// is passed on as well.
void AutoThicknessBizlogic::selectInHost(const std::vector<host::EntityReference>& references) {
    const auto manager =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (manager.isNull()) {
        return;
    }
    manager->selectEntities(static_cast<std::int32_t>(host::SelectionMode::Replace),
                            host::EntConvert::toEntRefList(References(references.begin(), references.end())));
}

void AutoThicknessBizlogic::faceKeysToRefs(const Zyn::ZynSequence<std::string>& keys,
                                           std::vector<host::EntityReference>& out) {
    std::vector<host::EntityReference> found;
    appendFacesOfKeys(keys, found);
    // Keys that lead to no face leave out as it was, so a caller keeps its earlier faces;
    // otherwise the found faces replace them all.
    if (!found.empty()) {
        out = std::move(found);
    }
}

// Adds to faces without clearing it or looking for duplicates.
void AutoThicknessBizlogic::appendFacesOfKeys(const Zyn::ZynSequence<std::string>& keys,
                                              std::vector<host::EntityReference>& faces) {
    for (const std::string& key : keys) {
        const auto piece = host::topoKeyOfTopologyId(host::faceIdOfKey(key));
        // Keys that resolve to nothing or to something other than a face are skipped, so the
        // result can be shorter than keys and positions need not match.
        if (piece && host::GeomTopo(*piece).isFace()) {
            faces.push_back(host::GeomTopo(*piece).reference());
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
