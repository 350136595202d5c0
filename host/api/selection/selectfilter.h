#pragma once
// What the user may pick, and how a pick changes the selection. A tool sets the pick filter of its
// stage (entity type ids, or the host's filter types), the pick mode, and whether nodes and vertices
// are shown for picking; within the stage's filter it may restrict picks to fewer types for a
// while. The workbench's picks pass only when the filter accepts them. The kind
// tests tell what a picked reference is. All of it is view state and readable.

#include <unicode/unistr.h>

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"

namespace host {

// The pick-filter types, by the numbers the tools pass: each stands for a few entity type keys
// (selectfilter.cpp lists them), and a number means the same kind for every tool.
enum class SelectFilterType : std::uint32_t {
    Vertex = 0,
    Edge = 1,
    Face = 2,
    Body = 3,         // any geometry body
    SheetBodies = 4,  // every body with sheets: sheet, general and their faceted forms
    // The kinds of geometry body.
    SheetBody = 9,
    FacetSheetBody = 10,
    GeneralBody = 11,
    FacetGeneralBody = 12,
    SolidBody = 13,
    WireBody = 14,
    // The kinds of mesh.
    Mesh1D = 17,
    Mesh = 18,  // any mesh
    Mesh2D = 19,
    Mesh3D = 20,
    PartInstance = 21,
    AssemblyInstance = 22,
    Part = 23,
    InterfacePoint = 24,
    AveragePoint = 25,
    Element1D = 26,
    Element2D = 27,
    ElementFace = 28,
    Element3D = 29,
    ElementEdge = 30,
    // The properties that an assignment assigns.
    LineIsoMaterial = 54,
    ShellSectionProperty = 55,
    ContinuousMesh = 61,
    MeshGroup = 64,
    AnyBody = 66,  // a part instance, geometry or mesh
    // The six kinds of connector.
    RigidLinkConnector = 73,
    SpringConnector = 74,
    BushingConnector = 75,
    SpringDamperConnector = 76,
    DamperConnector = 77,
    FlexibleLinkConnector = 78,
    Node = 82,
    ConnectorEndPoint = 83,  // a point a connector's end can be: a node or a tie's reference point
    TieReferencePoint = 84,  // a tie's reference: a node tie's reference point or a node
};

// How a pick changes the selection.
enum class SelectionChangeMode : std::int32_t {
    Keep = 0,
    Add = 1,
    Toggle = 2,
    Remove = 3,
    Replace = 4,
};

// The 32-bit entity type id that the filters keep: the low half of `EntityTypeID`.
std::uint32_t filterTypeId(const icu::UnicodeString& typeKey);
std::uint32_t filterTypeId(const EntityReference& reference);

class SelectFilter {
  public:
    static SelectFilter& instance();
    // Callers write both `instance().x` and `instance()->x`.
    SelectFilter* operator->() { return this; }
    static void startFresh();

    // The pick filter of a stage, by entity type ids or by filter types. An empty list accepts
    // nothing. `flag` is kept with the filter. A new filter lifts the restriction below.
    void initStageFilterByID(const Zyn::ZynSequence<std::uint32_t>& typeIds, bool flag,
                             const std::string& name);
    void initStageFilter(const Zyn::ZynSequence<std::uint32_t>& filterTypes, bool flag,
                         const std::string& name);
    void setFilterByTypeID(const Zyn::ZynSequence<std::uint32_t>& typeIds, bool flag);
    // `count` filter types from `types`, then the default type.
    void setFilter(const std::uint32_t* types, int count, bool flag, std::uint32_t defaultType);
    // The filter types with the 2-D and 3-D bodies added.
    void setFilterWithDefault2D3DBodies(const Zyn::ZynSequence<std::uint32_t>& filterTypes, bool flag);
    void clearFilters();
    // Restricts picks to the entity type ids listed, within the stage's filter, until the next
    // filter is set; an empty list lifts the restriction.
    void setUserHierarchies(const Zyn::ZynSequence<std::uint32_t>& typeIds);
    Zyn::ZynSequence<std::uint32_t> userHierarchies() const;
    // How a pick changes the selection. `single`: a pick takes one entity, the first the filter
    // accepts, where otherwise it takes every accepted entity it names; `mode` says what the picked
    // entities do to the selection (a toggle gathers single picks one by one).
    void setPickMode(bool single, SelectionChangeMode mode, bool flag);
    void setPickMode(bool single, std::int32_t mode, bool flag = false) {
        setPickMode(single, static_cast<SelectionChangeMode>(mode), flag);
    }
    // Picking without changing the filter picks several entities at once.
    void setMulitSelectionWithoutChangePickingFilter(bool multiple) { single_ = !multiple; }
    // The entity type ids the filter accepts now.
    Zyn::ZynSequence<std::uint32_t> getPickTargetTypes() const;
    void showNode(bool shown) { nodesShown_ = shown; }
    void showHideVertex(bool shown) { verticesShown_ = shown; }
    // Takes the picks away: the highlight sets' entities and the selection with its pick list.
    void cleanHightlights();

    // The entity type id of a filter type (its first entity type key); 0 for an unknown type.
    static std::uint32_t getTypeID(std::uint32_t filterType);
    static std::uint32_t getTypeID(SelectFilterType filterType) {
        return getTypeID(static_cast<std::uint32_t>(filterType));
    }
    // Every entity type id a filter type lets pass, in the order of its keys (the edges' seven
    // kinds for `Edge`); empty for an unknown type.
    static Zyn::ZynSequence<std::uint32_t> getTypeIDs(SelectFilterType filterType);
    // True when an entity of that type id passes the filter type.
    static bool isSelectFilter(std::uint32_t filterType, std::uint32_t typeId);
    static bool isSelectFilter(SelectFilterType filterType, std::uint32_t typeId) {
        return isSelectFilter(static_cast<std::uint32_t>(filterType), typeId);
    }

    // Kind tests, by type id or by reference.
    static bool isVertex(std::uint32_t typeId);
    static bool isNode(std::uint32_t typeId);
    static bool isEdge(std::uint32_t typeId);
    static bool isFace(std::uint32_t typeId);
    static bool isBody(std::uint32_t typeId);
    static bool isSheetBody(std::uint32_t typeId);
    static bool isMesh(std::uint32_t typeId);
    static bool is2dMesh(std::uint32_t typeId);
    static bool is1DElement(std::uint32_t typeId);
    static bool is2DElement(std::uint32_t typeId);
    static bool is3DElement(std::uint32_t typeId);
    static bool isAveragePoint(std::uint32_t typeId);
    static bool isPart(std::uint32_t typeId);
    static bool isPartInstance(std::uint32_t typeId);
    static bool isAssemblyInstance(std::uint32_t typeId);
    static bool isAssemblyRep(std::uint32_t typeId);
    static bool isMeshGroup(std::uint32_t typeId);
    static bool isPFWElement(std::uint32_t typeId);
    static bool isConstraint(std::uint32_t typeId);
    static bool isSectionProperty(std::uint32_t typeId);
    static bool isLineISOMaterial(std::uint32_t typeId);
    static bool isTieReferencePoint(std::uint32_t typeId);
    // Whether picks are offered the reference points of node ties: only while the running tool has
    // entered the tie assistant, which says so (`TieAssistantTool::enterTool`, `exitTool`).
    static void offerTieReferencePoints(bool offered);
    static bool offersTieReferencePoints();
    // The markers the view shows on edges and axes, which a pick may name as a place.
    static bool isMarkerOn1DEntity(const EntityReference& r);
    static bool isMarkerOn1DEntityCenter(const EntityReference& r);
    static bool isMarkerOn2DEntityCenter(const EntityReference& r);
    static bool isMarkerOnAxisCenter(const EntityReference& r);
    static bool isMarkerOnAxisEnd(const EntityReference& r);
    static bool isVertex(const EntityReference& r) { return isVertex(filterTypeId(r)); }
    static bool isNode(const EntityReference& r) { return isNode(filterTypeId(r)); }
    static bool isEdge(const EntityReference& r) { return isEdge(filterTypeId(r)); }
    static bool isFace(const EntityReference& r) { return isFace(filterTypeId(r)); }
    static bool isBody(const EntityReference& r) { return isBody(filterTypeId(r)); }
    static bool isSheetBody(const EntityReference& r) { return isSheetBody(filterTypeId(r)); }
    static bool isMesh(const EntityReference& r) { return isMesh(filterTypeId(r)); }
    static bool is2dMesh(const EntityReference& r) { return is2dMesh(filterTypeId(r)); }
    static bool is1DElement(const EntityReference& r) { return is1DElement(filterTypeId(r)); }
    static bool is2DElement(const EntityReference& r) { return is2DElement(filterTypeId(r)); }
    static bool is3DElement(const EntityReference& r) { return is3DElement(filterTypeId(r)); }
    static bool isAveragePoint(const EntityReference& r) { return isAveragePoint(filterTypeId(r)); }
    static bool isPart(const EntityReference& r) { return isPart(filterTypeId(r)); }
    static bool isPartInstance(const EntityReference& r) { return isPartInstance(filterTypeId(r)); }
    static bool isAssemblyInstance(const EntityReference& r) { return isAssemblyInstance(filterTypeId(r)); }
    static bool isAssemblyRep(const EntityReference& r) { return isAssemblyRep(filterTypeId(r)); }
    static bool isMeshGroup(const EntityReference& r) { return isMeshGroup(filterTypeId(r)); }
    static bool isPFWElement(const EntityReference& r) { return isPFWElement(filterTypeId(r)); }
    static bool isConstraint(const EntityReference& r) { return isConstraint(filterTypeId(r)); }
    static bool isSectionProperty(const EntityReference& r) { return isSectionProperty(filterTypeId(r)); }
    static bool isLineISOMaterial(const EntityReference& r) { return isLineISOMaterial(filterTypeId(r)); }
    static bool isTieReferencePoint(const EntityReference& r) { return isTieReferencePoint(filterTypeId(r)); }

    // Readable state.
    const std::string& filterName() const { return name_; }
    bool filterFlag() const { return flag_; }
    // True when a pick of this reference passes the current filter and the restriction; a node
    // tie's reference point passes only while the tie assistant is entered.
    bool accepts(const EntityReference& reference) const;
    // What a selection of browser nodes hands the running tool: a part node that the filter does
    // not take goes as the object that stands for the part (`PluginHelper::getPartObjectReference`)
    // where the filter takes that; every other node goes as it is, in order.
    EntityReferenceSequence browserPicks(const EntityReferenceSequence& nodes) const;
    bool isSingle() const { return single_; }
    SelectionChangeMode changeMode() const { return mode_; }
    bool pickFlag() const { return pickFlag_; }
    bool nodesShown() const { return nodesShown_; }
    bool verticesShown() const { return verticesShown_; }
    // Filter names in the order the tools set them, since the host started.
    const std::deque<std::string>& history() const { return history_; }
    // "filter <name> (<n> types) | pick single|several, mode <m> | nodes on|off | vertices on|off"
    std::string describe() const;

  private:
    void setIds(std::set<std::uint32_t> ids, bool flag, const std::string& name);

    std::string name_;
    std::set<std::uint32_t> typeIds_;
    // The restriction within the filter; empty for none.
    std::set<std::uint32_t> userTypeIds_;
    bool flag_ = false;
    bool single_ = false;
    SelectionChangeMode mode_ = SelectionChangeMode::Replace;
    bool pickFlag_ = false;
    bool nodesShown_ = false;
    bool verticesShown_ = false;
    // Kept in a deque, so that a long session appends each name without moving the ones before.
    std::deque<std::string> history_;
};

}  // namespace host
