#pragma once
// What the view shows of a thickness contour, and the choices of the auto-thickness tool's display
// that the user makes in the view: the show type, which shell elements and element edges are shown
// per mesh, which faces are hidden, and the colours the contour gave bodies, faces and elements.
// It is view state, held by `DisplayState` and started afresh with every model.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/colordatamap.h"
#include "host/api/display/renderstyles.h"

namespace host {

// A colour map and the value it paints with.
struct ContourPaint {
    Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface> map;
    float value = 0.0F;
    // The colour the map gives the value.
    Zyn::ZynFloat3DPoint colour() const {
        return map.isNull() ? Zyn::ZynFloat3DPoint{} : map->colourOf(value);
    }
};

// What the auto-thickness tool tells the view between its operations: whether the view waits for
// a geometry or mesh update to colour again, whether a colouring may widen its range, and the faces an undo
// or redo added to or took from the colouring.
struct ThicknessToolState {
    bool waitingForGeometryUpdate = false;
    bool waitingForMeshUpdate = false;
    bool colourRangeRefresh = true;
    std::vector<std::int32_t> addedFaces;
    std::vector<std::int32_t> removedFaces;
    // The bodies the tool works on, as it collected them, and the panel options each method keeps
    // while the other is in use.
    EntityReferenceSequence solids;
    EntityReferenceSequence sheets;
    EntityReferenceSequence sheetsWithMesh;
    std::map<std::int32_t, Zyn::CmdParameters> methodOptions;
    // Whether the view checks element quality while it shows meshes.
    bool elementQualityCheck = true;
    // The render styles the tool changed and will put back, newest level on top.
    RenderStyleStack renderStyles;
};

class ContourView {
  public:
    ThicknessToolState& toolState() { return toolState_; }

    std::int32_t showType() const { return showType_; }
    void setShowType(std::int32_t type) { showType_ = type; }

    // The shell elements a user shows of a mesh (by the mesh body's id); all of them until set.
    void setVisibleElements(std::int64_t mesh, std::vector<std::uint64_t> ids) {
        visible_[mesh] = std::move(ids);
    }
    void showAllElements(std::int64_t mesh) { visible_.erase(mesh); }
    const std::vector<std::uint64_t>* visibleElements(std::int64_t mesh) const;
    // Whether a mesh shows its element edges.
    void setElementEdgeDisplay(std::int64_t mesh, bool shown);
    bool isElementEdgeDisplay(std::int64_t mesh) const { return edged_.count(mesh) != 0; }

    // Hidden faces by topology id, kept sorted so that asking costs a binary search.
    void setFaceHidden(std::int32_t face, bool hidden);
    const std::vector<std::int32_t>& hiddenFaces() const { return hiddenFaces_; }
    bool isFaceHidden(std::int32_t face) const;

    // The grey (or any) base colour map of a body and the contour colour of a face, by topology id.
    void setBodyPaint(std::int32_t body, ContourPaint paint) { bodies_[body] = std::move(paint); }
    void setFacePaint(std::int32_t face, ContourPaint paint) { faces_[face] = std::move(paint); }
    void resetBody(std::int32_t body) { bodies_.erase(body); }
    void resetFace(std::int32_t face) { faces_.erase(face); }
    const ContourPaint* bodyPaint(std::int32_t body) const;
    const ContourPaint* facePaint(std::int32_t face) const;
    std::size_t paintedFaceCount() const { return faces_.size(); }

    // The meshes the element colouring has begun on, with their map, and each element's paint.
    void beginElementColouring(std::int64_t mesh, Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface> map);
    bool isElementColouring(std::int64_t mesh) const { return colouring_.count(mesh) != 0; }
    void setElementPaint(std::int64_t mesh, std::uint64_t element, const ContourPaint& paint);
    // Paints each element with its value times `scale`, all with one map.
    void setElementPaints(std::int64_t mesh,
                          const Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map,
                          std::span<const int> elements, std::span<const float> values, float scale);
    // Room for `count` more element paints of a mesh, ahead of painting them.
    void reserveElementPaints(std::int64_t mesh, std::size_t count);
    void removeElementColouring(std::int64_t mesh);
    std::optional<ContourPaint> elementPaint(std::int64_t mesh, std::uint64_t element) const;
    std::size_t paintedElementCount(std::int64_t mesh) const;

  private:
    ThicknessToolState toolState_;

    // The paints of one mesh's elements. A contour paints a mesh's elements in the order of their
    // ids, so paints are appended in one array and put in order only when one came out of it; the
    // latest paint of an element holds. A contour paints a whole mesh with one map, so the maps are
    // kept once, and which map a paint takes is kept as runs of paints that share one: a paint is
    // then only the element's number and its value, which halves what a large contour writes.
    class ElementPaints {
      public:
        void set(std::uint64_t element, std::uint32_t map, float value);
        void reserve(std::size_t count) { paints_.reserve(paints_.size() + count); }
        // The place of a map among the mesh's maps, added when it is new.
        std::uint32_t mapSlot(const Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map);
        std::optional<ContourPaint> find(std::uint64_t element) const;
        std::size_t size() const;

      private:
        struct Paint {
            std::uint32_t element = 0;
            float value = 0.0F;
        };
        // From the paint at `first` on, up to the next run, paints take the map at slot `map`.
        struct MapRun {
            std::size_t first = 0;
            std::uint32_t map = 0;
        };
        void append(std::uint32_t element, std::uint32_t map, float value) const;
        void setMapOfLast(std::uint32_t map) const;
        std::uint32_t mapAt(std::size_t paint) const;
        void putInOrder() const;
        std::vector<Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>> maps_;
        mutable std::vector<Paint> paints_;
        mutable std::vector<MapRun> runs_;
        mutable bool inOrder_ = true;
    };

    std::int32_t showType_ = 0;
    std::map<std::int64_t, std::vector<std::uint64_t>> visible_;
    std::set<std::int64_t> edged_;
    std::vector<std::int32_t> hiddenFaces_;
    std::map<std::int32_t, ContourPaint> bodies_;
    std::map<std::int32_t, ContourPaint> faces_;
    std::map<std::int64_t, Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>> colouring_;
    std::map<std::int64_t, ElementPaints> elements_;
};

}  // namespace host
