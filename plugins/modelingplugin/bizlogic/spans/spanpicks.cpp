/*
 * Turns raw picks into what the span tool works on. `SpanPicks` keeps the picked edges and faces,
 * lights them in two registered colours, sets the host's pick filter for each stage and brings the
 * host's selection in line with a given list. `SpanEdgeSet` reduces a pick or a span's path to
 * sorted edges and looks up the spans assigned to them through the associations of the edges'
 * owners. The type id lists feed the filters. Highlights have to be registered before picks are
 * lit, because lighting and clearing go by the indices that registration stores.
 */
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"

#include <algorithm>
#include <array>
#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/spans.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/association.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// These strings are the keys the type ids are looked up by, so their spelling, `EDGEUNKNOW`
// included, has to match the host's type names.
constexpr std::array<const char16_t*, 7> EdgeTypes{
    u"EDGE", u"EDGEUNKNOW", u"EDGEWIREFRAME", u"EDGELAMINAR", u"EDGENORMAL", u"EDGEGENERAL", u"EDGESHARE"};
constexpr const char16_t* FaceType = u"FACE";

// Takes a half-open range and keeps its order, so a single name can be passed as an array of one,
// as `faceTypeIds` does.
std::vector<std::uint64_t> idsOf(const char16_t* const* first, const char16_t* const* last) {
    std::vector<std::uint64_t> ids;
    for (; first != last; ++first) {
        ids.push_back(host::EntityTypeID(icu::UnicodeString(*first)).typeID());
    }
    return ids;
}

// The spans among the properties assigned to the edge: those of the associations of its body that
// name it among their targets.
void appendSpansOn(const host::EntityReference& edge, std::vector<SpanEdgeSet::SpanPointer>& spans) {
    // Associations are reached from the object that owns the edge, not from the edge itself; an
    // edge whose owner cannot be opened adds no spans.
    const auto owner = host::ServiceHelper::getEOMObjectFactory()->openObject(edge);
    if (owner.isNull()) {
        return;
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& related : owner->getReferencingObjects(host::objectclass::Association)) {
        const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(related);
        if (association.isNull()) {
            continue;
        }
        // The owner's associations cover all its edges. With a span on e2 only, a search for e1
        // meets that span's association too and drops it here, since e1 is not among the targets.
        const auto targets = association->getTargets();
        if (std::find(targets.begin(), targets.end(), edge) == targets.end()) {
            continue;
        }
        const auto property = association->getProperty();
        // Properties of other kinds come out of the cast as null and are left out.
        if (auto span = softCast<IBeamSpanEntityInterface>(factory->getEntityForObject(property));
            !span.isNull()) {
            spans.push_back(span);
        }
    }
}

}  // namespace

const std::vector<std::uint64_t>& edgeTypeIds(bool withMeshes) {
    // Both lists are built on the first call and kept, so the returned references stay valid. The
    // second starts as a copy of the first, with the mesh type added at the end.
    static const std::vector<std::uint64_t> Ids =
        idsOf(EdgeTypes.data(), EdgeTypes.data() + EdgeTypes.size());
    static const std::vector<std::uint64_t> WithMeshes = [] {
        std::vector<std::uint64_t> ids = Ids;
        ids.push_back(host::EntityTypeID(icu::UnicodeString(host::entitytype::FEM1DMesh)).typeID());
        return ids;
    }();
    return withMeshes ? WithMeshes : Ids;
}

const std::vector<std::uint64_t>& handleTypeIds() {
    static constexpr std::array<const char16_t*, 4> HandleTypes{
        host::entitytype::BeamSpanCenter, host::entitytype::BeamSpanCircle, host::entitytype::BeamSpanY,
        host::entitytype::BeamSpanZ};
    static const std::vector<std::uint64_t> Ids =
        idsOf(HandleTypes.data(), HandleTypes.data() + HandleTypes.size());
    return Ids;
}

const std::vector<std::uint64_t>& faceTypeIds() {
    static const std::vector<std::uint64_t> Ids = idsOf(&FaceType, &FaceType + 1);
    return Ids;
}

Zyn::ZynSequence<std::uint32_t> filterIdsOf(const std::vector<std::uint64_t>& typeIds) {
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const std::uint64_t id : typeIds) {
        // Filters use 32-bit ids of their own, so each 64-bit type id is turned back into its type
        // name and the filter id is looked up by that.
        ids.push_back(host::filterTypeId(host::EntityTypeID(id).typeName()));
    }
    return ids;
}

// References that are not edges are dropped, so a pick of faces alone gives an empty set. Repeated
// edges are kept and count in a comparison.
SpanEdgeSet::SpanEdgeSet(const host::EntityReferenceSequence& references) {
    for (const host::EntityReference& reference : references) {
        if (host::GeomTopo(reference).isEdge()) {
            edges_.push_back(reference);
        }
    }
    sortEdges();
}

// The path is taken whole, without the edge test of the other constructor, so a 1-D mesh in it
// stays.
SpanEdgeSet::SpanEdgeSet(const SpanPointer& span) {
    if (!span.isNull()) {
        const auto path = span->getPathGeometries();
        edges_.assign(path.begin(), path.end());
    }
    sortEdges();
}

// Equality compares element by element, so both constructors sort: a pick of e3, e1 and a path of
// e1, e3 both become e1, e3 and match.
void SpanEdgeSet::sortEdges() {
    std::sort(edges_.begin(), edges_.end());
}

const std::vector<SpanEdgeSet::SpanPointer>& SpanEdgeSet::collectSpans() {
    // A flag marks the search as done, rather than a filled list, so a search that found nothing
    // is not repeated. Spans assigned afterwards do not appear; a new set is needed to see them.
    if (!spansCollected_) {
        for (const host::EntityReference& edge : edges_) {
            appendSpansOn(edge, foundSpans_);
        }
        spansCollected_ = true;
    }
    return foundSpans_;
}

namespace {

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

void clearHighlight(std::uint32_t index) {
    displayManager()->clearHighlights(Zyn::ZynSequence<std::uint32_t>{index}, 0);
}

// The types of a stage's pick filter, spans among them.
Zyn::ZynSequence<std::uint32_t> withSpans(Zyn::ZynSequence<std::uint32_t> types) {
    types.push_back(host::filterTypeId(icu::UnicodeString(host::entitytype::BeamSpan)));
    return types;
}

// The pick filter of a stage: the types, whether the flag of a filter that adds picks is set, and
// the pick mode.
void setFilter(const Zyn::ZynSequence<std::uint32_t>& types, bool adds, host::SelectionChangeMode mode,
               const char* name) {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(types, adds, name);
    filter.setPickMode(true, mode, false);
}

}  // namespace

void SpanPicks::clear() {
    edges_ = {};
    faces_ = {};
}

void SpanPicks::registerHighlights() {
    auto& highlights = host::HighlightManager::instance();
    // Colours from an earlier call are released first, so registering again does not pile them up.
    colours_.releaseAll();
    edgeHighlightIndex_ = colours_.keep(highlights.registerHighlightByColor(host::span::EdgeColour));
    faceHighlightIndex_ = colours_.keep(highlights.registerHighlightByColor(host::span::FaceColour));
}

void SpanPicks::releaseHighlights() {
    colours_.releaseAll();
    // The old indices no longer stand for registered colours once these are released.
    edgeHighlightIndex_ = 0;
    faceHighlightIndex_ = 0;
}

void SpanPicks::lightEdges() const {
    // Edges and faces are lit under separate indices, so clearing one leaves the other lit.
    displayManager()->highlightEntitySequence(edgeHighlightIndex_, span::PieceHighlightMode, edges_);
}

void SpanPicks::lightFaces() const {
    displayManager()->highlightEntitySequence(faceHighlightIndex_, span::PieceHighlightMode, faces_);
}

void SpanPicks::clearEdgeLight() const {
    clearHighlight(edgeHighlightIndex_);
}

void SpanPicks::clearFaceLight() const {
    clearHighlight(faceHighlightIndex_);
}

void SpanPicks::setEdgeFilter(bool replace, bool withHandles) {
    // Asks for the list without meshes: a 1-D mesh may be a span's path but is not offered for
    // picking.
    Zyn::ZynSequence<std::uint32_t> types = withSpans(filterIdsOf(edgeTypeIds(false)));
    if (withHandles) {
        for (const std::uint32_t handle : filterIdsOf(handleTypeIds())) {
            types.push_back(handle);
        }
    }
    // With `replace` true the filter gets Replace and its adding flag is false; with `replace`
    // false it gets Toggle and the flag is true, so the two always change together.
    const auto mode = replace ? host::SelectionChangeMode::Replace : host::SelectionChangeMode::Toggle;
    setFilter(types, !replace, mode, host::span::EdgeFilter);
}

void SpanPicks::setFaceFilter() {
    setFilter(withSpans(filterIdsOf(faceTypeIds())), false, host::SelectionChangeMode::Replace,
              host::span::FaceFilter);
}

void SpanPicks::setHandleFilter() {
    setFilter(withSpans(filterIdsOf(handleTypeIds())), false, host::SelectionChangeMode::Replace,
              host::span::HandleFilter);
}

void SpanPicks::restoreSelection(const References& list) {
    const auto selection =
        strictCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    const References current = host::EntConvert::toEntRefSeq(selection->getSelection());
    // Compared as sets, so order and repeats do not matter: a selection of b, a already equals a
    // list of a, b and is not selected again.
    const std::set<host::EntityReference> now(current.begin(), current.end());
    const std::set<host::EntityReference> wanted(list.begin(), list.end());
    if (now == wanted) {
        // Nothing is selected on this path, so light left over from an earlier selection has to be
        // cleared here.
        if (list.empty()) {
            clearHighlight(span::SelectionHighlight);
        }
        return;
    }
    host::ISelectionManagerInterface::ConstList picks;
    picks.narrowFrom(host::EntConvert::toEntRefList(list).target(), false);
    selection->selectEntities(span::ReplaceSelection, picks);
    // `current` was read before the selection changed and still names the old picks. The list is
    // lit second, so an entity in both is given the mode of the present selection last.
    displayManager()->highlightEntitySequence(span::SelectionHighlight, span::PreviousSelectionMode, current);
    displayManager()->highlightEntitySequence(span::SelectionHighlight, span::SelectionMode, list);
}

}  // namespace drovek::vorla::plugin::modeling
