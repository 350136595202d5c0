#include "host/api/selection/selectfilter.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>

#include "host/api/selection/highlightmanager.h"

namespace host {

namespace {

std::unique_ptr<SelectFilter>& liveFilter() {
    static std::unique_ptr<SelectFilter> filter = std::make_unique<SelectFilter>();
    return filter;
}

using IdSet = std::unordered_set<std::uint32_t>;

IdSet idsOf(std::initializer_list<const char16_t*> keys) {
    IdSet ids;
    for (const char16_t* key : keys) {
        ids.insert(filterTypeId(icu::UnicodeString(key)));
    }
    return ids;
}

const char16_t* const kEdgeKeys[] = {u"EDGE",       u"EDGEUNKNOW",  u"EDGEWIREFRAME", u"EDGELAMINAR",
                                     u"EDGENORMAL", u"EDGEGENERAL", u"EDGESHARE"};

IdSet edgeIds() {
    IdSet ids;
    for (const char16_t* key : kEdgeKeys) {
        ids.insert(filterTypeId(icu::UnicodeString(key)));
    }
    return ids;
}

// The entity type keys of each filter type; the first is the type's own id (getTypeID).
const std::map<std::uint32_t, std::vector<const char16_t*>>& filterKeys() {
    static const std::map<std::uint32_t, std::vector<const char16_t*>> keys = {
        {0, {u"VERTEX"}},
        {1,
         {kEdgeKeys[0], kEdgeKeys[1], kEdgeKeys[2], kEdgeKeys[3], kEdgeKeys[4], kEdgeKeys[5], kEdgeKeys[6]}},
        {2, {u"FACE"}},
        {3, {u"BODY", u"SHEETBODY"}},
        {4, {u"SHEETBODY"}},
        {9, {u"Simulation.FEM.Node"}},
        {10, {u"FEM.Simulation.1DElement"}},
        {11, {u"FEM.Simulation.2DElement"}},
        {12, {u"FEM.Simulation.3DElement"}},
        {13, {u"FEM.Simulation.ElementFace"}},
        {14, {u"FEM.Simulation.1DMesh"}},
        {17, {u"FEM.Simulation.2DContinuousMesh"}},
        {18,
         {u"Simulation.FEM.MeshBody", u"Simulation.FEM.ContinuousMesh", u"FEM.Simulation.2DContinuousMesh",
          u"FEM.Simulation.1DMesh"}},
        {19, {u"Simulation.PartInstance"}},
        {20, {u"Simulation.AssemblyInstance"}},
        {25, {u"Simulation.Modeling.AveragePoint"}},
        {26,
         {u"Simulation.Modeling.DiscreteTie.Rigid.ReferencePoint",
          u"Simulation.Modeling.DiscreteTie.Compliant.ReferencePoint"}},
        {27, {u"Simulation.Part"}},
        {29, {u"Simulation.Modeling.InterfacePoint"}},
        {61, {u"Simulation.FEM.ContinuousMesh"}},
        {64, {u"FEM.Simulation.ElementEdge"}},
        {66, {u"BODY", u"SHEETBODY", u"Simulation.FEM.MeshBody"}},
    };
    return keys;
}

const std::map<std::uint32_t, IdSet>& filterIds() {
    static const auto ids = [] {
        std::map<std::uint32_t, IdSet> byType;
        for (const auto& [type, keys] : filterKeys()) {
            for (const char16_t* key : keys) {
                byType[type].insert(filterTypeId(icu::UnicodeString(key)));
            }
        }
        return byType;
    }();
    return ids;
}

bool inFilter(std::uint32_t filterType, std::uint32_t typeId) {
    const auto found = filterIds().find(filterType);
    return found != filterIds().end() && found->second.count(typeId) != 0;
}

bool among(const IdSet& ids, std::uint32_t typeId) {
    return ids.count(typeId) != 0;
}

}  // namespace

std::uint32_t filterTypeId(const icu::UnicodeString& typeKey) {
    return static_cast<std::uint32_t>(EntityTypeID(typeKey).typeID());
}

std::uint32_t filterTypeId(const EntityReference& reference) {
    return static_cast<std::uint32_t>(reference.typeId());
}

SelectFilter& SelectFilter::instance() {
    return *liveFilter();
}

void SelectFilter::startFresh() {
    liveFilter() = std::make_unique<SelectFilter>();
}

void SelectFilter::setIds(std::set<std::uint32_t> ids, bool flag, const std::string& name) {
    typeIds_ = std::move(ids);
    flag_ = flag;
    name_ = name;
    history_.push_back(name);
}

void SelectFilter::initStageFilterByID(const Zyn::ZynSequence<std::uint32_t>& typeIds, bool flag,
                                       const std::string& name) {
    setIds(std::set<std::uint32_t>(typeIds.begin(), typeIds.end()), flag, name);
}

void SelectFilter::initStageFilter(const Zyn::ZynSequence<std::uint32_t>& filterTypes, bool flag,
                                   const std::string& name) {
    std::set<std::uint32_t> ids;
    for (const std::uint32_t type : filterTypes) {
        const auto found = filterIds().find(type);
        if (found != filterIds().end()) {
            ids.insert(found->second.begin(), found->second.end());
        }
    }
    setIds(std::move(ids), flag, name);
}

void SelectFilter::setFilterByTypeID(const Zyn::ZynSequence<std::uint32_t>& typeIds, bool flag) {
    setIds(std::set<std::uint32_t>(typeIds.begin(), typeIds.end()), flag, std::string());
}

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
    all.push_back(static_cast<std::uint32_t>(SelectFilterType::Body));
    all.push_back(static_cast<std::uint32_t>(SelectFilterType::SheetBody));
    initStageFilter(all, flag, std::string());
}

void SelectFilter::clearFilters() {
    setIds({}, false, std::string());
}

void SelectFilter::setPickMode(bool multiple, SelectionChangeMode mode, bool flag) {
    multiple_ = multiple;
    mode_ = mode;
    pickFlag_ = flag;
}

Zyn::ZynSequence<std::uint32_t> SelectFilter::getPickTargetTypes() const {
    return Zyn::ZynSequence<std::uint32_t>(typeIds_.begin(), typeIds_.end());
}

void SelectFilter::cleanHightlights() {
    HighlightManager::instance().clearAllHighlights();
}

std::uint32_t SelectFilter::getTypeID(std::uint32_t filterType) {
    const auto found = filterKeys().find(filterType);
    return found == filterKeys().end() ? 0 : filterTypeId(icu::UnicodeString(found->second.front()));
}

bool SelectFilter::isSelectFilter(std::uint32_t filterType, std::uint32_t typeId) {
    return inFilter(filterType, typeId);
}

bool SelectFilter::isVertex(std::uint32_t typeId) {
    return inFilter(0, typeId);
}
bool SelectFilter::isNode(std::uint32_t typeId) {
    return inFilter(9, typeId);
}
bool SelectFilter::isEdge(std::uint32_t typeId) {
    static const IdSet ids = edgeIds();
    return among(ids, typeId);
}
bool SelectFilter::isFace(std::uint32_t typeId) {
    return inFilter(2, typeId);
}
bool SelectFilter::isBody(std::uint32_t typeId) {
    return inFilter(3, typeId);
}
bool SelectFilter::isSheetBody(std::uint32_t typeId) {
    return inFilter(4, typeId);
}
bool SelectFilter::isMesh(std::uint32_t typeId) {
    return inFilter(18, typeId);
}
bool SelectFilter::is2dMesh(std::uint32_t typeId) {
    return inFilter(17, typeId);
}
bool SelectFilter::is1DElement(std::uint32_t typeId) {
    return inFilter(10, typeId);
}
bool SelectFilter::is2DElement(std::uint32_t typeId) {
    return inFilter(11, typeId);
}
bool SelectFilter::is3DElement(std::uint32_t typeId) {
    return inFilter(12, typeId);
}
bool SelectFilter::isAveragePoint(std::uint32_t typeId) {
    return inFilter(25, typeId);
}
bool SelectFilter::isPart(std::uint32_t typeId) {
    return inFilter(27, typeId);
}
bool SelectFilter::isPartInstance(std::uint32_t typeId) {
    return inFilter(19, typeId);
}
bool SelectFilter::isAssemblyInstance(std::uint32_t typeId) {
    return inFilter(20, typeId);
}
bool SelectFilter::isTieReferencePoint(std::uint32_t typeId) {
    return inFilter(26, typeId);
}

bool SelectFilter::isAssemblyRep(std::uint32_t typeId) {
    static const IdSet ids = idsOf({u"Simulation.Modeling.AssemblyRep"});
    return among(ids, typeId);
}

bool SelectFilter::isMeshGroup(std::uint32_t typeId) {
    static const IdSet ids = idsOf({u"FEM.Simulation.MeshGroup"});
    return among(ids, typeId);
}

bool SelectFilter::isPFWElement(std::uint32_t typeId) {
    return is1DElement(typeId) || is2DElement(typeId) || is3DElement(typeId);
}

bool SelectFilter::isConstraint(std::uint32_t typeId) {
    static const IdSet ids = idsOf({u"Simulation.Modeling.DisplacementConstraint.General",
                                    u"Simulation.Modeling.DisplacementConstraint.Pinned",
                                    u"Simulation.Modeling.DisplacementConstraint.Clamped",
                                    u"Simulation.Modeling.DisplacementConstraint.Symmetry",
                                    u"Simulation.Modeling.DisplacementConstraint.Cylindrical",
                                    u"Simulation.Modeling.DisplacementConstraint.Axial",
                                    u"Simulation.Modeling.FixedConstraint", u"Simulation.Modeling.FCApply"});
    return among(ids, typeId);
}

bool SelectFilter::isSectionProperty(std::uint32_t typeId) {
    static const IdSet ids =
        idsOf({u"Simulation.Modeling.ShellSectionProperty", u"Simulation.Modeling.BeamSpan"});
    return among(ids, typeId);
}

bool SelectFilter::isLineISOMaterial(std::uint32_t typeId) {
    static const IdSet ids = idsOf({u"Simulation.Modeling.LineIsoMaterial"});
    return among(ids, typeId);
}

bool SelectFilter::accepts(const EntityReference& reference) const {
    return typeIds_.count(filterTypeId(reference)) != 0;
}

std::string SelectFilter::describe() const {
    std::string out = "filter " + (name_.empty() ? std::string("-") : name_) + " (" +
                      std::to_string(typeIds_.size()) + " types)";
    out += std::string(" | pick ") + (multiple_ ? "multiple" : "single") + ", mode " +
           std::to_string(static_cast<int>(mode_));
    out += std::string(" | nodes ") + (nodesShown_ ? "on" : "off");
    out += std::string(" | vertices ") + (verticesShown_ ? "on" : "off");
    return out;
}

}  // namespace host
