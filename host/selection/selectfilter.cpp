/*
 * Decides which entity types can be picked. A table gives the entity type keys of each filter
 * type, and a second table holds the same keys resolved to numeric ids. The functions that set a
 * filter turn their input into one set of ids in the shared SelectFilter, against which accepts()
 * tests a reference. A user restriction can narrow that set, but setting a filter removes it, so
 * the restriction has to come after the filter. The static questions about a type id do not look
 * at the current filter.
 */
#include "host/api/selection/selectfilter.h"
#include "host/api/geometry/geomentities.h"

#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/selection/selectionmanager.h"

namespace host {

namespace {

// Kept outside the SelectFilter object, so the switch survives both a change of filter and
// startFresh().
bool& tieReferencePointsOffered() {
    static bool offered = false;
    return offered;
}

std::unique_ptr<SelectFilter>& liveFilter() {
    static std::unique_ptr<SelectFilter> filter = std::make_unique<SelectFilter>();
    return filter;
}

using IdSet = std::unordered_set<std::uint32_t>;

// Resolves keys to ids for the questions below that have no filter type of exactly their extent.
IdSet idsOf(std::initializer_list<const char16_t*> keys) {
    IdSet ids;
    for (const char16_t* key : keys) {
        ids.insert(filterTypeId(icu::UnicodeString(key)));
    }
    return ids;
}

// The plain edge key has to stay in front: the table copies this list in order, and getTypeID
// takes the first entry as the id of the whole type.
const char16_t* const EdgeKeys[] = {GeometryTypeKeys::Edge,          GeometryTypeKeys::EdgeUnknown,
                                    GeometryTypeKeys::EdgeWireframe, GeometryTypeKeys::EdgeLaminar,
                                    GeometryTypeKeys::EdgeNormal,    GeometryTypeKeys::EdgeGeneral,
                                    GeometryTypeKeys::EdgeShare};

// The four sheet kinds count together in SheetBodies, Body and AnyBody; each also has a filter
// type of its own.
const char16_t* const SheetBodyKeys[] = {GeometryTypeKeys::SheetBody, u"FACETSHEET", u"GENERALBODY",
                                         u"FACETGENERAL"};
const char16_t* const MeshKeys[] = {host::entitytype::FEMMeshBody, host::entitytype::FEMContinuousMesh,
                                    host::entitytype::FEM2DContinuousMesh, host::entitytype::FEM1DMesh};
// Used in two orders below, after the node key for connector ends and before it for tie
// references, which changes the first key but not what is matched.
const char16_t* const TieReferencePointKeys[] = {host::entitytype::DiscreteTieRigidReferencePoint,
                                                 host::entitytype::DiscreteTieCompliantReferencePoint};

// An array even for a single key, since keysOf takes spans over arrays.
const char16_t* const SolidKeys[] = {GeometryTypeKeys::Body};
// A part instance is picked as the whole of its bodies.
const char16_t* const PartInstanceKeys[] = {host::entitytype::PartInstance};
const char16_t* const WireKeys[] = {u"WIREBODY"};
const char16_t* const NodeKeys[] = {host::entitytype::FEMNode};

// The keys of several lists, one after the other.
std::vector<const char16_t*> keysOf(std::initializer_list<std::span<const char16_t* const>> lists) {
    // The order of the lists is kept, because the front of the first list becomes the id of the
    // filter type. NodeKeys followed by TieReferencePointKeys gives 1 + 2 = 3 keys led by the
    // node; the other way round gives the same three led by the rigid reference point.
    std::vector<const char16_t*> keys;
    for (const auto& list : lists) {
        keys.insert(keys.end(), list.begin(), list.end());
    }
    return keys;
}

// The entity type keys of each filter type; the first is the type's own id (getTypeID).
const std::map<SelectFilterType, std::vector<const char16_t*>>& filterKeys() {
    using Type = SelectFilterType;
    // No list may be empty, because getTypeID calls front() without asking. The same key may stand
    // in several lists: the solid body key is in SolidBody, in Body with its 1 + 4 + 1 = 6 keys,
    // and in AnyBody with its 1 + 1 + 4 + 1 + 4 = 11. A filter type that has no row matches
    // nothing.
    static const std::map<SelectFilterType, std::vector<const char16_t*>> Keys = {
        {Type::Vertex, {GeometryTypeKeys::Vertex}},
        {Type::Edge, {std::begin(EdgeKeys), std::end(EdgeKeys)}},
        {Type::Face, {GeometryTypeKeys::Face}},
        {Type::Body, keysOf({SolidKeys, SheetBodyKeys, WireKeys})},
        {Type::SheetBodies, {std::begin(SheetBodyKeys), std::end(SheetBodyKeys)}},
        {Type::SheetBody, {GeometryTypeKeys::SheetBody}},
        {Type::FacetSheetBody, {u"FACETSHEET"}},
        {Type::GeneralBody, {u"GENERALBODY"}},
        {Type::FacetGeneralBody, {u"FACETGENERAL"}},
        {Type::SolidBody, {GeometryTypeKeys::Body}},
        {Type::WireBody, {u"WIREBODY"}},
        {Type::Mesh1D, {host::entitytype::FEM1DMesh}},
        {Type::Mesh, {std::begin(MeshKeys), std::end(MeshKeys)}},
        {Type::Mesh2D, {host::entitytype::FEM2DContinuousMesh}},
        {Type::Mesh3D, {host::entitytype::FEMContinuousMesh}},
        {Type::PartInstance, {host::entitytype::PartInstance}},
        {Type::AssemblyInstance, {host::entitytype::AssemblyInstance}},
        {Type::Part, {host::entitytype::Part}},
        {Type::InterfacePoint, {host::entitytype::InterfacePoint}},
        {Type::AveragePoint, {host::entitytype::AveragePoint}},
        {Type::Element1D, {host::entitytype::FEM1DElement}},
        {Type::Element2D, {host::entitytype::FEM2DElement}},
        {Type::ElementFace, {host::entitytype::FEMElementFace}},
        {Type::Element3D, {host::entitytype::FEM3DElement}},
        {Type::ElementEdge, {host::entitytype::FEMElementEdge}},
        {Type::LineIsoMaterial, {host::entitytype::LineIsoMaterial}},
        {Type::ShellSectionProperty, {host::entitytype::ShellSectionProperty}},
        {Type::ContinuousMesh, {host::entitytype::FEMContinuousMesh}},
        {Type::MeshGroup, {host::entitytype::FEMMeshGroup}},
        // Its own id is the part instance's: what the view picks as a whole part. The bodies and
        // meshes have ids of their own kinds.
        {Type::AnyBody, keysOf({PartInstanceKeys, SolidKeys, SheetBodyKeys, WireKeys, MeshKeys})},
        {Type::RigidLinkConnector, {entitytype::ConnectionRigidLink}},
        {Type::SpringConnector, {entitytype::ConnectionSpring}},
        {Type::BushingConnector, {entitytype::ConnectionBushing}},
        {Type::SpringDamperConnector, {entitytype::ConnectionSpringDamper}},
        {Type::DamperConnector, {entitytype::ConnectionDamping}},
        {Type::FlexibleLinkConnector, {entitytype::ConnectionFlexibleLink}},
        {Type::Node, {host::entitytype::FEMNode}},
        {Type::ConnectorEndPoint, keysOf({NodeKeys, TieReferencePointKeys})},
        // The reference of a tie: the reference point of a node tie, or a node.
        {Type::TieReferencePoint, keysOf({TieReferencePointKeys, NodeKeys})},
    };
    return Keys;
}

// The key table resolved to ids, once, on the first call. The sets suit membership tests but lose
// the order of the keys, so whoever needs a type's own id has to read filterKeys() instead.
const std::map<SelectFilterType, IdSet>& filterIds() {
    static const auto Ids = [] {
        std::map<SelectFilterType, IdSet> byType;
        for (const auto& [type, keys] : filterKeys()) {
            for (const char16_t* key : keys) {
                byType[type].insert(filterTypeId(icu::UnicodeString(key)));
            }
        }
        return byType;
    }();
    return Ids;
}

// A filter type without a row in the table answers false for every id.
bool inFilter(SelectFilterType filterType, std::uint32_t typeId) {
    const auto found = filterIds().find(filterType);
    return found != filterIds().end() && found->second.count(typeId) != 0;
}

bool among(const IdSet& ids, std::uint32_t typeId) {
    return ids.count(typeId) != 0;
}

}  // namespace

// Both overloads cast to the same 32-bit type, so an id made from a key can be compared with one
// taken from a reference.
std::uint32_t filterTypeId(const icu::UnicodeString& typeKey) {
    return static_cast<std::uint32_t>(EntityTypeID(typeKey).typeID());
}

std::uint32_t filterTypeId(const EntityReference& reference) {
    return static_cast<std::uint32_t>(reference.typeId());
}

SelectFilter& SelectFilter::instance() {
    return *liveFilter();
}

// References obtained from instance() before this call are dangling afterwards; ask for the
// instance again.
void SelectFilter::startFresh() {
    liveFilter() = std::make_unique<SelectFilter>();
}

// Every way of setting the filter ends here. The user restriction is dropped because it belonged
// to the filter before, and each call adds its name to the history, an empty one too.
void SelectFilter::setIds(std::set<std::uint32_t> ids, bool flag, const std::string& name) {
    typeIds_ = std::move(ids);
    userTypeIds_.clear();
    flag_ = flag;
    name_ = name;
    history_.push_back(name);
}

// Takes entity type ids as they are, whereas initStageFilter takes SelectFilterType numbers. Both
// accept the same sequence type, so the compiler does not notice when they are mixed up.
void SelectFilter::initStageFilterByID(const Zyn::ZynSequence<std::uint32_t>& typeIds, bool flag,
                                       const std::string& name) {
    setIds(std::set<std::uint32_t>(typeIds.begin(), typeIds.end()), flag, name);
}

void SelectFilter::initStageFilter(const Zyn::ZynSequence<std::uint32_t>& filterTypes, bool flag,
                                   const std::string& name) {
    std::set<std::uint32_t> ids;
    for (const std::uint32_t type : filterTypes) {
        // The ids of all the given types are joined. Face and Edge together allow up to 1 + 7 = 8
        // ids. A number without a row is skipped, and if none has one the filter ends up empty and
        // accepts nothing.
        const auto found = filterIds().find(static_cast<SelectFilterType>(type));
        if (found != filterIds().end()) {
            ids.insert(found->second.begin(), found->second.end());
        }
    }
    setIds(std::move(ids), flag, name);
}

void SelectFilter::setFilterByTypeID(const Zyn::ZynSequence<std::uint32_t>& typeIds, bool flag) {
    setIds(std::set<std::uint32_t>(typeIds.begin(), typeIds.end()), flag, std::string());
}

// The default type is added whatever the array holds, so a null array or a count of zero or less
// still gives a filter of that one type. Two types and a default make three.
void SelectFilter::setFilter(const std::uint32_t* types, int count, bool flag, std::uint32_t defaultType) {
    Zyn::ZynSequence<std::uint32_t> all;
    for (int i = 0; types != nullptr && i < count; ++i) {
        all.push_back(types[i]);
    }
    all.push_back(defaultType);
    initStageFilter(all, flag, std::string());
}

void SelectFilter::setFilterWithDefault2D3DBodies(const Zyn::ZynSequence<std::uint32_t>& filterTypes,
                                                  bool flag) {
    Zyn::ZynSequence<std::uint32_t> all = filterTypes;
    // Adds all four sheet kinds and the solid body. Wire bodies are not among the defaults, which
    // is why the two types are named here and not Body.
    all.push_back(static_cast<std::uint32_t>(SelectFilterType::SheetBodies));
    all.push_back(static_cast<std::uint32_t>(SelectFilterType::SolidBody));
    initStageFilter(all, flag, std::string());
}

void SelectFilter::clearFilters() {
    // An empty set means that accepts() refuses everything, not that the filter is off.
    setIds({}, false, std::string());
}

// Replaces any earlier restriction; an empty sequence lifts it.
void SelectFilter::setUserHierarchies(const Zyn::ZynSequence<std::uint32_t>& typeIds) {
    userTypeIds_ = std::set<std::uint32_t>(typeIds.begin(), typeIds.end());
}

Zyn::ZynSequence<std::uint32_t> SelectFilter::userHierarchies() const {
    return Zyn::ZynSequence<std::uint32_t>(userTypeIds_.begin(), userTypeIds_.end());
}

void SelectFilter::setPickMode(bool single, SelectionChangeMode mode, bool flag) {
    single_ = single;
    mode_ = mode;
    pickFlag_ = flag;
}

// Gives the ids of the filter in ascending order and leaves the user restriction out of account,
// so accepts() may still refuse some of them.
Zyn::ZynSequence<std::uint32_t> SelectFilter::getPickTargetTypes() const {
    return Zyn::ZynSequence<std::uint32_t>(typeIds_.begin(), typeIds_.end());
}

void SelectFilter::cleanHightlights() {
    // Highlights go first because replacing the selection notifies its listeners: a highlight that
    // one of them sets in answer is not wiped again. The empty replacement also takes the entities
    // that were selected off the pick list.
    HighlightManager::instance().clearAllHighlights();
    SelectionState::instance().select(SelectionMode::Replace, {}, 0);
}

// The id of the first key in the row. AnyBody answers with the part instance's id and Body with
// the solid body's; a filter type without a row gives 0.
std::uint32_t SelectFilter::getTypeID(std::uint32_t filterType) {
    const auto found = filterKeys().find(static_cast<SelectFilterType>(filterType));
    return found == filterKeys().end() ? 0 : filterTypeId(icu::UnicodeString(found->second.front()));
}

// Reads the keys and not the resolved sets, so the ids come in table order with the type's own id
// in front.
Zyn::ZynSequence<std::uint32_t> SelectFilter::getTypeIDs(SelectFilterType filterType) {
    Zyn::ZynSequence<std::uint32_t> ids;
    const auto found = filterKeys().find(filterType);
    if (found != filterKeys().end()) {
        for (const char16_t* key : found->second) {
            ids.push_back(filterTypeId(icu::UnicodeString(key)));
        }
    }
    return ids;
}

bool SelectFilter::isSelectFilter(std::uint32_t filterType, std::uint32_t typeId) {
    return inFilter(static_cast<SelectFilterType>(filterType), typeId);
}

namespace {

// The marker keys tested through this have no row in the filter table, so they are compared
// directly.
bool isOfKey(const EntityReference& reference, const char16_t* key) {
    return reference.typeId() == EntityTypeID(icu::UnicodeString(key)).typeID();
}

}  // namespace

bool SelectFilter::isMarkerOn1DEntity(const EntityReference& r) {
    return isOfKey(r, u"MARKERON1DENTITY");
}
bool SelectFilter::isMarkerOn1DEntityCenter(const EntityReference& r) {
    return isOfKey(r, u"MARKERON1DENTITYCENTER");
}
bool SelectFilter::isMarkerOn2DEntityCenter(const EntityReference& r) {
    return isOfKey(r, u"MARKERON2DENTITYCENTER");
}
bool SelectFilter::isMarkerOnAxisCenter(const EntityReference& r) {
    return isOfKey(r, u"MARKERONAXISCENTER");
}
bool SelectFilter::isMarkerOnAxisEnd(const EntityReference& r) {
    return isOfKey(r, u"MARKERONAXISEND");
}

bool SelectFilter::isVertex(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Vertex, typeId);
}
bool SelectFilter::isNode(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Node, typeId);
}
bool SelectFilter::isEdge(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Edge, typeId);
}
bool SelectFilter::isFace(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Face, typeId);
}
// Covers solid, sheet and wire bodies. Meshes and part instances belong only to the wider AnyBody.
bool SelectFilter::isBody(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Body, typeId);
}
// Asks for SheetBodies, the group of four kinds; the similarly named type SheetBody holds just one
// of them.
bool SelectFilter::isSheetBody(std::uint32_t typeId) {
    return inFilter(SelectFilterType::SheetBodies, typeId);
}
bool SelectFilter::isMesh(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Mesh, typeId);
}
// One kind only, while isMesh covers four, so an id for which this is true also passes isMesh.
bool SelectFilter::is2dMesh(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Mesh2D, typeId);
}
bool SelectFilter::is1DElement(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Element1D, typeId);
}
bool SelectFilter::is2DElement(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Element2D, typeId);
}
bool SelectFilter::is3DElement(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Element3D, typeId);
}
bool SelectFilter::isAveragePoint(std::uint32_t typeId) {
    return inFilter(SelectFilterType::AveragePoint, typeId);
}
bool SelectFilter::isPart(std::uint32_t typeId) {
    return inFilter(SelectFilterType::Part, typeId);
}
bool SelectFilter::isPartInstance(std::uint32_t typeId) {
    return inFilter(SelectFilterType::PartInstance, typeId);
}
bool SelectFilter::isAssemblyInstance(std::uint32_t typeId) {
    return inFilter(SelectFilterType::AssemblyInstance, typeId);
}
// Has its own set because the filter type TieReferencePoint also contains nodes. With that type
// accepts() would refuse every node while the tie points are not offered.
bool SelectFilter::isTieReferencePoint(std::uint32_t typeId) {
    static const IdSet Ids = idsOf({host::entitytype::DiscreteTieRigidReferencePoint,
                                    host::entitytype::DiscreteTieCompliantReferencePoint});
    return among(Ids, typeId);
}

bool SelectFilter::isAssemblyRep(std::uint32_t typeId) {
    static const IdSet Ids = idsOf({host::entitytype::AssemblyRep});
    return among(Ids, typeId);
}

bool SelectFilter::isMeshGroup(std::uint32_t typeId) {
    return inFilter(SelectFilterType::MeshGroup, typeId);
}

// Elements of one, two and three dimensions count; element faces and element edges do not, though
// they have filter types of their own.
bool SelectFilter::isPFWElement(std::uint32_t typeId) {
    return is1DElement(typeId) || is2DElement(typeId) || is3DElement(typeId);
}

// Six displacement constraints and two further kinds. No filter type groups them, so the set is
// resolved here on the first call.
bool SelectFilter::isConstraint(std::uint32_t typeId) {
    static const IdSet Ids = idsOf(
        {host::entitytype::DisplacementConstraintGeneral, host::entitytype::DisplacementConstraintPinned,
         host::entitytype::DisplacementConstraintClamped, host::entitytype::DisplacementConstraintSymmetry,
         host::entitytype::DisplacementConstraintCylindrical, host::entitytype::DisplacementConstraintAxial,
         host::entitytype::FixedConstraint, host::entitytype::FCApply});
    return among(Ids, typeId);
}

// Wider than the filter type ShellSectionProperty, which does not include the beam span.
bool SelectFilter::isSectionProperty(std::uint32_t typeId) {
    static const IdSet Ids = idsOf({host::entitytype::ShellSectionProperty, host::entitytype::BeamSpan});
    return among(Ids, typeId);
}

bool SelectFilter::isLineISOMaterial(std::uint32_t typeId) {
    return inFilter(SelectFilterType::LineIsoMaterial, typeId);
}

// The switch stays as set until the next call here, so whoever turns it on also has to turn it
// off.
void SelectFilter::offerTieReferencePoints(bool offered) {
    tieReferencePointsOffered() = offered;
}

bool SelectFilter::offersTieReferencePoints() {
    return tieReferencePointsOffered();
}

bool SelectFilter::accepts(const EntityReference& reference) const {
    const std::uint32_t typeId = filterTypeId(reference);
    // A node tie's reference point is offered for picking only through the tie assistant.
    if (isTieReferencePoint(typeId) && !offersTieReferencePoints()) {
        return false;
    }
    // With a restriction the id must be in both sets, so it can narrow the filter but not widen
    // it. A filter of {5, 8} restricted to {8, 9} accepts only 8.
    return typeIds_.count(typeId) != 0 && (userTypeIds_.empty() || userTypeIds_.count(typeId) != 0);
}

// Turns nodes of the browser into picks, one for each node and in the same order. A part that the
// filter refuses is replaced by the reference that stands for it, if the filter accepts that one.
// All other nodes pass unchanged even when the filter refuses them, so the result is not a
// filtered list.
EntityReferenceSequence SelectFilter::browserPicks(const EntityReferenceSequence& nodes) const {
    EntityReferenceSequence picks;
    for (const EntityReference& node : nodes) {
        if (isPart(node) && !accepts(node)) {
            const EntityReference standing =
                PluginHelper::getPartObjectReference(PluginHelper::getPart(node));
            if (!standing.isNull() && accepts(standing)) {
                picks.push_back(standing);
                continue;
            }
        }
        picks.push_back(node);
    }
    return picks;
}

// Gives one line of text, such as "filter faces (1 types) | pick several, mode 1 | nodes on |
// vertices off". An unnamed filter shows as "-", and the restriction appears only when there is
// one.
std::string SelectFilter::describe() const {
    std::string out = "filter " + (name_.empty() ? std::string("-") : name_) + " (" +
                      std::to_string(typeIds_.size()) + " types)";
    out += std::string(" | pick ") + (single_ ? "single" : "several") + ", mode " +
           std::to_string(static_cast<int>(mode_));
    if (!userTypeIds_.empty()) {
        out += " | restricted to " + std::to_string(userTypeIds_.size()) + " types";
    }
    out += std::string(" | nodes ") + (nodesShown_ ? "on" : "off");
    out += std::string(" | vertices ") + (verticesShown_ ? "on" : "off");
    return out;
}

}  // namespace host
