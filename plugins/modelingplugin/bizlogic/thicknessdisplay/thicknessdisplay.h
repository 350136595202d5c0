#pragma once
// The thickness display: shows the shell thickness or offset of faces and 2-D elements as a colour
// contour over grey bodies, and can draw the shells as slabs of their thickness. It belongs to the
// auto-thickness tool as a plain member, which feeds it faces and meshes and reads node normals and
// flags from it, and it writes nothing into the model. `FaceThicknessQuery` answers the beam code
// whether one face has a single thickness and offset.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/colordatamap.h"
#include "host/api/display/elementquality.h"
#include "host/api/display/previewrecords.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
#include "host/api/properties/attributions.h"
#include "host/api/properties/properties.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/nodenormals.h"

namespace drovek::vorla::plugin::modeling {

using FEMeshPointer = host::FEMeshPointer;
using MeshElementIdMap = host::MeshElementIdMap;
using SectionValue = Zyn::EOM::SectionValue;
using MeshBodyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>;
using GeomBodyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>;
using SectionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSectionPropertyInterface>;
using FieldQueryPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionQueryInterface>;
using ColourMapPointer = Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface>;
using NodeRecord = Zyn::PersistenceFW::CAEData::NodeRecord;

// What the contour shows, as the user picks it.
enum class ShowType : std::int32_t { Thickness = 0, Offset = 1, ThicknessSolid = 2 };

// The largest and smallest thickness and offset a pass has seen; the caller owns it.
struct ValueRange {
    double maxThickness = 0.0;
    double minThickness = 0.0;
    double maxOffset = 0.0;
    double minOffset = 0.0;
};

// One element of a mesh as the display reads it: its corner nodes and its shell's distances.
struct ElementRecord {
    std::uint64_t id = 0;
    std::uint32_t shape = 0;
    std::uint8_t nodeCount = 0;  // corner nodes only
    std::uint8_t spare[3] = {};
    std::uint32_t connectivity = 0;
    std::uint32_t spareWord = 0;
    std::array<std::uint64_t, 4> nodes{};
    std::uint32_t number = 0;
    std::uint32_t spareNumber = 0;
    double upper = 0.0;
    double lower = 0.0;
    double thickness = 0.0;
    double offset = 0.0;
};

// An undirected edge of a face's tessellation and how many triangles use it (1: a boundary edge).
struct TessEdge {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t uses = 0;
};

struct NodeNormal {
    NodeRecord node;
    Zyn::ZynDouble3DPoint normal;
};

// Per-element thicknesses of one mesh body, for the auto-thickness tool.
struct ElementThicknessArrays {
    Zyn::ZynSequence<std::uint64_t> elementIds;
    Zyn::ZynSequence<double> thicknesses;
    Zyn::ZynSequence<double> offsets;
};
using ElementThicknessMap = std::map<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>,
                                     ElementThicknessArrays, POCompare>;

// The section data of one mesh body: one slot per attribution entry, with each section's constant
// thickness and offset, or the field queries that give them per element.
struct MeshBodyRecord {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> meshAttribution;
    Zyn::ZynSequence<SectionPointer> sectionProperties;
    Zyn::ZynSequence<SectionValue> thicknesses;
    Zyn::ZynSequence<SectionValue> offsets;
    Zyn::ZynSequence<FieldQueryPointer> thicknessQueries;
    Zyn::ZynSequence<FieldQueryPointer> offsetQueries;
    Zyn::ZynSequence<std::int64_t> queryArguments;

    // Reads the attribution and its section slots afresh; false when there is none to read.
    bool read(const MeshBodyPointer& meshBody);
    void readThicknesses(const MeshBodyPointer& meshBody);
    void readOffsets(const MeshBodyPointer& meshBody);
};
using MeshBodyRecords = std::map<MeshBodyPointer, MeshBodyRecord, EOMCompare>;
using GeometryAttributions =
    std::map<GeomBodyPointer, Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface>, EOMCompare>;

// The cached section data of a mesh body, read on the first request.
MeshBodyRecord& getMeshBodyRecord(MeshBodyRecords& records, const MeshBodyPointer& meshBody);
// The cached geometry attribution of a body, asked for on the first request (an empty answer too).
Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> getGeometryAttribution(
    GeometryAttributions& attributions, const GeomBodyPointer& body);

// The working record of one body: a mesh, or a face with or without a mesh.
class AutoThickData {
  public:
    std::map<std::uint64_t, ElementRecord> elements;
    Zyn::ZynSequence<std::uint64_t> elementIds;
    std::vector<double> thicknessValues;
    std::vector<double> offsetValues;
    host::EntityReference geometryReference;
    host::EntityReference partnerReference;
    FEMeshPointer mesh;
    Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface> inverseRelationship;
    std::array<Zyn::ZynSequence<int>, 2> intLists;
    std::uint32_t measureState = 0;
    bool hasThickness = true;
    SectionValue faceThickness;
    SectionValue faceOffset;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> tessPositions;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> tessNormals;
    Zyn::ZynSequence<int> tessIndices;
    std::vector<TessEdge> tessEdges;
    std::map<std::uint64_t, Zyn::ZynDouble3DPoint> nodes;
    std::vector<NodeNormal> nodeNormals;

    // The 32-bit topology id of the record's geometry.
    std::int32_t faceId() const { return host::topologyIdOf(geometryReference); }

    // Binds the mesh and reads its elements and nodes; false without a mesh or elements.
    bool readMesh();
    std::int32_t elementCount() const { return static_cast<std::int32_t>(elements.size()); }
    // Checked look-ups: an element or node the record lacks raises std::out_of_range.
    Zyn::ZynDouble3DPoint elementCentroid(std::uint64_t id) const;
    // The edge-based normal of the element's first three corners, as long as the sine of their angle.
    Zyn::ZynDouble3DPoint elementNormal(std::uint64_t id) const;
    void setSurfaceDistances(bool withOffset, double& thickness, double& offset);
    void collectElementThickness(bool withOffset, ElementThicknessMap& arrays);

    // The face's triangles, corner normals and edge uses from the geometry kernel.
    bool tessellateFace();

    FEMeshPointer getMesh();
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> getMeshBody();
    bool buildInverseRelationship();
    bool averageNodeNormal(const Zyn::ZynSmartPointer<host::ZynIInverseRelationshipInterface>& relationship,
                           const NodeRecord& node, Zyn::ZynDouble3DPoint& normal);
    bool elementNormalsAtNode(int i, Zyn::ZynSequence<Zyn::ZynDouble3DPoint>& out);
    std::int64_t nodeNormalCount() const { return static_cast<std::int64_t>(nodeNormals.size()); }
    Zyn::ZynDouble3DPoint nodePosition(int i) const;
    Zyn::ZynDouble3DPoint nodeNormal(int i) const;

    // How many triangles of the tessellation use the edge between two vertices.
    int edgeUses(std::int32_t a, std::int32_t b) const;

  private:
    // The normal of the element at the node; false when the element contributes none.
    bool normalOfElementAt(const Zyn::ZynIService& element, std::uint64_t nodeId,
                           Zyn::ZynDouble3DPoint& normal) const;
    // A node's position: from what the last build of the node normals read, for it and for the
    // normals around one of its nodes; before a build, from the nodes read; the origin for none.
    Zyn::ZynDouble3DPoint positionOf(std::uint64_t id) const;
    std::shared_ptr<const NodePositions> nodePositions_;
    // Where each undirected edge stands in `tessEdges`, so that counting a use is one lookup.
    std::unordered_map<std::uint64_t, std::size_t> tessEdgeIndex_;
};

// What the user sees: visible elements per mesh, hidden faces, and whether shells and sheets show.
class VisibleEntities {
  public:
    MeshElementIdMap elements;
    MeshElementIdMap elementEdges;
    host::TevkLongList faces;
    bool elementsShown = false;
    bool facesShown = false;
    bool built = false;

    void collect();
    void reset();
    bool isFaceShown(std::int32_t faceId);
    bool copyElementEdges(MeshElementIdMap& out);
    // The visible element ids of a mesh, held by the snapshot until it is reset; empty for no mesh
    // or one the snapshot does not know.
    const Zyn::ZynSequence<std::uint64_t>& visibleIds(const FEMeshPointer& mesh);
};

// The lookup context of one face's thickness, with caches of its own.
class FaceThicknessQuery {
  public:
    explicit FaceThicknessQuery(std::uint32_t faceId) : faceId(faceId) {}
    bool readFaceThickness(AutoThickData& record, ValueRange& range);

    MeshBodyRecords meshBodyRecords;
    GeometryAttributions geometryAttributions;
    std::uint32_t faceId;
};

// The entities a body colour map painted, and the map.
struct FaceGroup {
    host::EntityReferenceSequence entities;
    Zyn::ZynIService colourMap;
};

class ThicknessDisplay {
  public:
    static constexpr std::size_t PreviewRecordCount = 5;
    // The colour mode of a preview part whose points take their colours from its map.
    static constexpr std::uint32_t ColourFromMap = 2;

    ThicknessDisplay();
    ThicknessDisplay(const ThicknessDisplay&) = delete;
    ThicknessDisplay& operator=(const ThicknessDisplay&) = delete;

    // The eleven contour colours from blue (smallest) to red (largest), made once per process and
    // shared with every caller.
    static Zyn::ZynSequence<Zyn::ZynFloat3DPoint> colorPalette();
    // The palette spread over the whole normalised range; empty without a display data manager.
    static ColourMapPointer createFullColorMap();
    // The palette spread over the lower half, red held briefly, grey above.
    static ColourMapPointer createHalfColorMap();

    // The inputs the auto-thickness tool sets.
    void setMeshElements(const MeshElementIdMap& elements);
    void appendFaces(const host::GeometryObjectSequence& faces);
    host::GeometryObjectSequence addNewFaces(const host::GeometryObjectSequence& faces);
    void removeFaces(const host::GeometryObjectSequence& faces);
    void clearInput();
    void clearMeshData() { meshData.clear(); }
    void resetVisibleEntities() { visible.reset(); }
    void clearLookupMaps();
    // Takes every colouring of the display off the view; inputs and records stay.
    void removeColoring();
    // Back to the state of a new display.
    void clear();
    bool isEmpty() const { return !coloured; }
    bool isInputEmpty() const { return displayFaces.empty() && newFaces.empty() && meshElements.empty(); }
    VisibleEntities& visibleEntities() { return visible; }
    bool contains(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& geometry);
    static Zyn::ZynSmartPointer<host::ZynIFEMElementQualityLogicInterface> elementQualityLogic();

    // The whole pass: records of every input, the range (recomputed, or the given one widened), the
    // colouring, and for the solid show type the slabs.
    void showThickness(ValueRange& range, bool recompute);
    bool buildMeshData(AutoThickData& record, ValueRange& range, int typeOverride);
    bool buildFaceMeshData(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& face,
                           AutoThickData& record, ValueRange& range);
    bool buildFaceSectionData(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& face,
                              AutoThickData& record, ValueRange& range);
    void computeValueRange(const std::vector<AutoThickData>& records, ValueRange& range) const;
    // Colours copies of the records: the caller keeps its own, as the tool keeps what it measured
    // to colour it again.
    void refreshDisplay(std::vector<AutoThickData>& records, const ValueRange& range);
    void colorByThickness(AutoThickData& record, bool rangeValid, double max, double min,
                          const ColourMapPointer& map);
    void colorByOffset(AutoThickData& record, bool rangeValid, double max, double min,
                       const ColourMapPointer& map);
    void applyBodyColorMaps(const Zyn::ZynSequence<int>& bodies);
    void fillVisibleThickness(std::vector<AutoThickData>& records);

    void resetPreviewRecords();
    void buildSolidPreview(AutoThickData& record, double maxThickness, double minThickness,
                           const ColourMapPointer& map);
    void handOverPreview();

    std::map<FEMeshPointer, AutoThickData, POCompare> meshData;
    std::map<int, AutoThickData> faceData;
    std::map<int, FaceGroup> faceGroups;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> edgedPreviewPoints;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> previewPoints;
    std::array<host::D3DPreviewTessData, PreviewRecordCount> previewRecords;
    Zyn::ZynSmartPointer<host::IDisplay3DPreviewAdapterInterface> previewAdapter;
    bool coloured = false;
    host::GeometryObjectSequence displayFaces;
    host::GeometryObjectSequence newFaces;
    MeshElementIdMap meshElements;
    MeshBodyRecords meshBodyRecords;
    GeometryAttributions geometryAttributions;
    VisibleEntities visible;

  private:
    // The colouring pass over records the display may take over.
    void refreshDisplayTaking(std::vector<AutoThickData>&& records, const ValueRange& range);
    void beginElementColouring(const ColourMapPointer& halfMap);
    void greyShownBodies();
    void colourRecord(AutoThickData& record, ShowType type, bool valid, const ValueRange& range,
                      const ColourMapPointer& halfMap, const ColourMapPointer& fullMap);
    void colorRecord(AutoThickData& record, bool rangeValid, double max, double min,
                     const ColourMapPointer& map, bool byOffset);
    void colorMeshRecord(AutoThickData& record, bool rangeValid, double max, double min,
                         const ColourMapPointer& map, const std::vector<double>& values);
    void colorFaceRecord(AutoThickData& record, bool rangeValid, double max, double min,
                         const ColourMapPointer& map, double value);
    void buildFaceSlab(AutoThickData& record, double maxThickness, double minThickness, bool withValues);
    void buildMeshSlabs(AutoThickData& record, double maxThickness, double minThickness, bool withValues);
};

}  // namespace drovek::vorla::plugin::modeling
