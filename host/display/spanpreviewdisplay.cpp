// The span tool's glyph: its path, its ends' settings and the handles that drag them.

#include <array>
#include <optional>

#include "host/api/display/spanpreviews.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/display/displayentity.h"
#include "host/display/spanpreviewframes.h"

namespace host::displayentity {

namespace {

// The span previews' settings by instance, while they live; the view's register says which it shows.
std::map<std::uint64_t, const ShownSpanPreview*>& spanPreviews() {
    // Holds plain pointers into the displays, each put in by the display's constructor and taken
    // out by its destructor, so no entry outlasts the settings it points to.
    static std::map<std::uint64_t, const ShownSpanPreview*> previews;
    return previews;
}

// Named ahead of its definition because the map below points to displays, while the displays'
// constructor needs the map.
class SpanPreviewDisplay;

// The span previews as entities, for the factory's look-up by id and the places of their handles.
std::map<std::uint64_t, SpanPreviewDisplay*>& spanPreviewEntities() {
    // Filled and emptied together with the settings map under the same ids, which is why
    // placeOfSpanPreviewHandle can find an id here and then read the other map with at().
    static std::map<std::uint64_t, SpanPreviewDisplay*> previews;
    return previews;
}

// Where a path piece starts and ends: an edge's two vertices (one for a closed edge), the middle
// of any other piece.
void addPathEnds(const TopoKey& key, std::vector<Zyn::ZynFloat3DPoint>& points) {
    const GeomTopo piece(key);
    // Such a piece adds at most one point, so a path made of it alone never reaches the two points
    // that pathEnds needs.
    if (!piece.isEdge()) {
        if (const auto middle = piece.getMidPoint()) {
            points.push_back(toFloat(*middle));
        }
        return;
    }
    // The order of the vertices matters: pathEnds takes the first and last point of the whole
    // path, so it decides which end is A.
    for (const GeomTopo& end : piece.getChildVertices()) {
        if (const auto at = end.getMidPoint()) {
            points.push_back(toFloat(*at));
        }
    }
}

EntityReferenceSequence referencesOf(const GeometryObjectSequence& geometries) {
    EntityReferenceSequence references;
    for (const auto& geometry : geometries) {
        // Null geometries are left out, so the references can be fewer than the geometries and
        // their indices needn't match.
        if (geometry) {
            references.push_back(GeomTopo(geometry->topoKey()).reference());
        }
    }
    return references;
}

// The span glyph: it keeps what the tool hands it, shows where its path runs and offers the handles
// of its ends.
class SpanPreviewDisplay final : public DisplayEntity<IBeamSpanPreviewEntity2Interface> {
  public:
    SpanPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name)
        : DisplayEntity(type, name) {
        // The id has to be set before the two registrations below, which use it as their key.
        settings_.instance = getInstanceID();
        settings_.name = name;
        spanPreviews().emplace(settings_.instance, &settings_);
        spanPreviewEntities().emplace(settings_.instance, this);
    }
    // The maps hold the addresses of this object and its settings. A copy would carry the same
    // instance id, and its destructor would erase the entries of the display it was copied from.
    SpanPreviewDisplay(const SpanPreviewDisplay&) = delete;
    SpanPreviewDisplay& operator=(const SpanPreviewDisplay&) = delete;
    ~SpanPreviewDisplay() override {
        spanPreviews().erase(settings_.instance);
        spanPreviewEntities().erase(settings_.instance);
    }

    void setPathGeometries(const GeometryObjectSequence& geometries) override {
        // The geometries stay for pathEnds and compute, which need their topology, while the
        // references go into the settings to be shown. The handles aren't renewed until the next
        // compute.
        path_ = geometries;
        settings_.path = referencesOf(geometries);
    }
    void setPathMeshes(const MeshObjectSequence& meshes) override { settings_.meshes = meshes.size(); }
    void setStiffenerFaces(const GeometryObjectSequence& faces) override {
        settings_.stiffenerFaces = referencesOf(faces);
    }
    void setStiffener(bool stiffener) override { settings_.stiffener = stiffener; }
    void setStiffenerAngle(std::int32_t quarterTurns) override { settings_.quarterTurns = quarterTurns; }
    void setPlateSide(bool side) override { settings_.plateSide = side; }
    void setShapeA(const SpanPreviewShape& shape) override { settings_.shapeA = shape; }
    void setShapeB(const SpanPreviewShape& shape) override { settings_.shapeB = shape; }
    void setBoundaryDistanceA(double distance) override { settings_.distanceA = distance; }
    void setBoundaryDistanceB(double distance) override { settings_.distanceB = distance; }
    void setOrientationA(double angle) override { settings_.orientationA = angle; }
    void setOrientationB(double angle) override { settings_.orientationB = angle; }
    void setOffsetsA(double x, double y) override { settings_.offsetsA = {x, y}; }
    void setOffsetsB(double x, double y) override { settings_.offsetsB = {x, y}; }
    void setState(std::int32_t state) override { settings_.state = state; }

    void selectHandle(std::uint32_t handleId) override {
        // A handle id is the instance id shifted up by four bits with the handle's code below it:
        // instance 5 and code 3 give 5 * 16 + 3 = 83, and 83 >> 4 gives 5 back. An id of another
        // preview, or one whose code names no handle, clears the selection.
        const bool ours = (handleId >> SpanHandleBits) == settings_.instance;
        settings_.selectedHandle = ours && selected(handleId) ? handleId : 0;
        settings_.draggedFrame.reset();
    }
    void releaseHandle() override {
        // Drops a drag without applying it. There is nothing to undo, since previewManipulator
        // leaves the orientations and offsets alone.
        settings_.selectedHandle = 0;
        settings_.draggedFrame.reset();
    }
    Zyn::ZynSequence<double> getCurrentMatrix() override {
        const auto handle = selected(settings_.selectedHandle);
        const auto ends = pathEnds();
        // Worked out afresh from the settings and the path, so it follows a new offset or
        // orientation at once, but not a drag that is still a preview. Without a selected handle
        // or a usable path the axes are unrotated.
        const Matrix4 frame = handle && ends ? spanpreview::frameOf(placement(handle->ends, *ends))
                                             : Matrix4::fromMatrix3x3(Matrix3{1, 0, 0, 0, 1, 0, 0, 0, 1});
        return {frame.begin(), frame.end()};
    }
    double getOrientationA() override { return settings_.orientationA; }
    double getOrientationB() override { return settings_.orientationB; }
    void getOffsetsA(double& x, double& y) override {
        x = settings_.offsetsA[0];
        y = settings_.offsetsA[1];
    }
    void getOffsetsB(double& x, double& y) override {
        x = settings_.offsetsB[0];
        y = settings_.offsetsB[1];
    }
    void previewManipulator(const Zyn::ZynSequence<double>& matrix) override {
        // A matrix without 16 values, or one that comes while no handle is selected, leaves the
        // last dragged frame as it was.
        if (const auto frame = matrixOf(matrix); frame && settings_.selectedHandle != 0) {
            settings_.draggedFrame = *frame;
        }
    }
    void transformManipulator(Zyn::ZynSequence<double>& matrix) override;

    // Where the handle of the code stands; none without a path of some length.
    std::optional<Zyn::ZynDouble3DPoint> placeOfHandle(std::uint32_t code) const {
        const auto handle = spanPreviewHandleOf(code);
        const auto ends = pathEnds();
        if (!handle || !ends) {
            return std::nullopt;
        }
        // The remainder is the place within the end that handlePlace expects. The handle is tested
        // before this because a code below the first would wrap round to a huge unsigned number.
        return spanpreview::handlePlace(spanpreview::frameOf(placement(handle->ends, *ends)),
                                        (code - FirstSpanHandleCode) % HandlesPerEnd);
    }

  private:
    // Four bits leave room for codes up to 15. placeOfSpanPreviewHandle writes the same split out
    // as 4U and 0xFU, so the two have to change together.
    static constexpr std::uint32_t SpanHandleBits = 4;
    static constexpr std::size_t FrameValues = 16;
    struct PathEnds {
        Zyn::ZynDouble3DPoint start;
        Zyn::ZynDouble3DPoint end;
    };

    static std::optional<SpanPreviewHandle> selected(std::uint32_t handleId) {
        // Zero stands for no handle, as selectHandle and releaseHandle store it. The mask is (1 <<
        // 4) - 1 = 15, so id 83 gives code 3.
        return handleId == 0 ? std::nullopt : spanPreviewHandleOf(handleId & ((1U << SpanHandleBits) - 1U));
    }
    static std::optional<Matrix4> matrixOf(const Zyn::ZynSequence<double>& matrix) {
        if (matrix.size() != FrameValues) {
            return std::nullopt;
        }
        Matrix4 frame{};
        std::copy(matrix.begin(), matrix.end(), frame.begin());
        return frame;
    }

    std::optional<PathEnds> pathEnds() const {
        std::vector<Zyn::ZynFloat3DPoint> points;
        for (const auto& geometry : path_) {
            if (geometry) {
                addPathEnds(geometry->topoKey(), points);
            }
        }
        if (points.size() < 2) {
            return std::nullopt;
        }
        const auto toDouble = [](const Zyn::ZynFloat3DPoint& p) {
            return Zyn::ZynDouble3DPoint{p.x, p.y, p.z};
        };
        // Points between the two are passed over: three open edges in a row give six points, and
        // the first and sixth are the ends.
        const PathEnds ends{toDouble(points.front()), toDouble(points.back())};
        // A chain that ends where it began has no direction, so it offers no handles and can't be
        // dragged.
        return ends.start.distanceTo(ends.end) > 0.0 ? std::optional(ends) : std::nullopt;
    }

    // Both ends at once stand in the middle of the path, with the mean of the two ends' values.
    spanpreview::EndPlacement placement(SpanPreviewEnds ends, const PathEnds& path) const {
        // The straight line from start to end, even when the path between them bends.
        const Zyn::ZynDouble3DPoint along = path.end - path.start;
        switch (ends) {
            case SpanPreviewEnds::A:
                return {path.start, along, settings_.orientationA, settings_.offsetsA};
            case SpanPreviewEnds::B:
                return {path.end, along, settings_.orientationB, settings_.offsetsB};
            case SpanPreviewEnds::Both:
            default:
                return {(path.start + path.end) * 0.5,
                        along,
                        (settings_.orientationA + settings_.orientationB) * 0.5,
                        {(settings_.offsetsA[0] + settings_.offsetsB[0]) * 0.5,
                         (settings_.offsetsA[1] + settings_.offsetsB[1]) * 0.5}};
        }
    }

    void listHandles(const std::optional<PathEnds>& ends) {
        // Cleared before the test, so that a path that has lost its length also loses the handles
        // of the last compute.
        settings_.handles.clear();
        if (!ends) {
            return;
        }
        // The order has to match the places in handlePlace, since both are chosen by the same
        // remainder.
        static const char16_t* const Kinds[] = {entitytype::BeamSpanCenter, entitytype::BeamSpanCircle,
                                                entitytype::BeamSpanY, entitytype::BeamSpanZ};
        for (std::uint32_t code = FirstSpanHandleCode; code <= LastSpanHandleCode; ++code) {
            const auto type =
                EntityTypeID(icu::UnicodeString(Kinds[(code - FirstSpanHandleCode) % HandlesPerEnd]));
            // The code fills the low bits that the shift leaves free; one above 15 would run into
            // the instance id.
            settings_.handles.push_back(EntityReference(
                type.typeID(), static_cast<std::int64_t>((settings_.instance << SpanHandleBits) | code)));
        }
    }

    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        std::vector<Zyn::ZynFloat3DPoint> points;
        for (const auto& geometry : path_) {
            if (geometry) {
                addPathEnds(geometry->topoKey(), points);
            }
        }
        listHandles(pathEnds());
        ++settings_.updates;
        settings_.points = points;
        return points;
    }

    GeometryObjectSequence path_;
    ShownSpanPreview settings_;
};

// Applies a finished drag: the move from the current frame to the given one is added to the
// settings of the end, or ends, that the selected handle stands for. The handle stays selected.
void SpanPreviewDisplay::transformManipulator(Zyn::ZynSequence<double>& matrix) {
    const auto handle = selected(settings_.selectedHandle);
    const auto ends = pathEnds();
    const auto target = matrixOf(matrix);
    // Cleared before the checks, so the preview ends even when the drag can't be applied; the
    // matrix is then left as it came.
    settings_.draggedFrame.reset();
    if (!handle || !ends || !target) {
        return;
    }
    const spanpreview::SectionMove move =
        spanpreview::moveBetween(spanpreview::frameOf(placement(handle->ends, *ends)), *target);
    const auto apply = [&](double& orientation, std::array<double, 2>& offsets) {
        // A turning handle changes the orientation alone and the others the offsets alone, so a
        // shift that creeps in while turning is ignored, and so is a turn while shifting.
        if (handle->turns) {
            orientation += move.turn;
            return;
        }
        offsets[0] += move.alongY;
        offsets[1] += move.alongZ;
    };
    // A handle of both ends passes both tests and gives each end the same change, which keeps
    // their difference: offsets 2 and 4 moved by 1 become 3 and 5, and their mean goes from 3 to
    // 4.
    if (handle->ends != SpanPreviewEnds::B) {
        apply(settings_.orientationA, settings_.offsetsA);
    }
    if (handle->ends != SpanPreviewEnds::A) {
        apply(settings_.orientationB, settings_.offsetsB);
    }
    // Hands back the frame the settings now give, which can differ from the one dragged to: with
    // the path along X and no orientation, a shift by (3, 2, 0) keeps the 2 across the path and
    // loses the 3 along it.
    matrix = getCurrentMatrix();
}

}  // namespace

EntityPointer makeSpanPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new SpanPreviewDisplay(type, name)));
}

EntityPointer findSpanPreview(std::uint64_t id) {
    // Finds a living preview whether or not the register holds it; an unknown id gives an empty
    // pointer.
    const auto preview = spanPreviewEntities().find(id);
    return preview == spanPreviewEntities().end()
               ? EntityPointer()
               : EntityPointer(static_cast<IEntityInterface*>(preview->second));
}

}  // namespace host::displayentity

namespace host {

std::optional<Zyn::ZynDouble3DPoint> placeOfSpanPreviewHandle(const EntityReference& handle) {
    using namespace displayentity;
    const auto id = static_cast<std::uint64_t>(handle.objectId());
    const auto preview = spanPreviewEntities().find(id >> 4U);
    // A display can be alive without being in the register, and then its handles have no place to
    // answer.
    if (preview == spanPreviewEntities().end() || registry().count(preview->first) == 0) {
        return std::nullopt;
    }
    // The id's bits alone aren't enough: the handle must be among those listed at the last
    // compute.
    for (const EntityReference& offered : spanPreviews().at(preview->first)->handles) {
        if (offered == handle) {
            return preview->second->placeOfHandle(static_cast<std::uint32_t>(id & 0xFU));
        }
    }
    return std::nullopt;
}

std::vector<ShownSpanPreview> shownSpanPreviews() {
    using namespace displayentity;
    std::vector<ShownSpanPreview> shown;
    for (const auto& entry : registry()) {
        if (const auto preview = spanPreviews().find(entry.first); preview != spanPreviews().end()) {
            // Copied, so the answer stays usable after the display is gone.
            shown.push_back(*preview->second);
        }
    }
    return shown;
}

}  // namespace host
