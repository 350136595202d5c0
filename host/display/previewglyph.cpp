/*
 * Shows tools' markers in the scene through one glyph per channel, and supplies two host-made
 * markers, an arrow and a sphere with axes. A glyph owns a preview entity and a wrapper around the
 * current marker; the scene gets the wrapper as the entity's provider and pulls change state,
 * pieces and anchor points through it. The wrapper applies the glyph's matrix to the anchors. In a
 * host marker, tessellate() must come first, because the later queries answer from the shape it
 * stored.
 */
#include "host/api/display/previewglyph.h"

#include <map>
#include <utility>

#include "host/api/display/manipulatorlock.h"
#include "host/display/previewentity.h"

namespace host {

namespace {

// Owns the glyphs by channel. Because the map holds pointers, a glyph keeps its address while
// other channels are added; startFresh() ends them all.
std::map<int, std::unique_ptr<PreviewGlyph>>& liveGlyphs() {
    static std::map<int, std::unique_ptr<PreviewGlyph>> glyphs;
    return glyphs;
}

// The two pieces a host marker draws.
constexpr std::int64_t LinesPiece = 1;
// The piece numbers travel as the sub id of the entity reference: tessellate() writes them, and
// the primitive queries compare against them to tell which piece is meant.
constexpr std::int64_t MarkerPiece = 2;
constexpr float ArrowLength = 10.0F;
constexpr float AxisLength = 10.0F;

constexpr std::size_t MatrixValues = 16;

std::vector<float> identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// A point moved and turned by a matrix given row by row.
Zyn::ZynFloat3DPoint placed(const std::vector<float>& m, const Zyn::ZynFloat3DPoint& p) {
    // The translation sits in elements 3, 7 and 11, and the last row is not used. With the
    // identity and m[3] = 5, the point (1, 2, 3) becomes (6, 2, 3).
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// What the scene draws of a glyph: its marker, placed by the glyph's matrix. A new placement makes
// the marker drawn again.
class PlacedMarker final : public ManipulatorMarker {
  public:
    // The marker is borrowed and may be null here; attach() then withholds this wrapper from the
    // entity, so the forwarding calls below are not reached through the scene.
    void show(ManipulatorMarker* marker) {
        marker_ = marker;
        moved_ = true;
    }
    void place(const std::vector<float>& matrix) {
        matrix_ = matrix;
        moved_ = true;
    }

    std::uint32_t takeChangeState() override {
        // Both states are consumed, the marker's and the wrapper's own. A move only turns UpToDate
        // into Changed; another answer, such as NothingToDraw, passes through, since a move must
        // not hide it.
        const std::uint32_t state = marker_->takeChangeState();
        const bool moved = std::exchange(moved_, false);
        return moved && state == static_cast<std::uint32_t>(GlyphChangeState::UpToDate)
                   ? static_cast<std::uint32_t>(GlyphChangeState::Changed)
                   : state;
    }
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override {
        // The marker fills a local sequence, so that the matrix is applied to its points alone and
        // not to points the caller already had.
        Zyn::ZynFloat3DPointSequence own;
        const std::uint32_t answer = marker_->getAnchorPoints(own);
        for (const auto& point : std::as_const(own)) {
            points.push_back(placed(matrix_, point));
        }
        return answer;
    }
    Zyn::ZynResult_22_3 tessellate(EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<GlyphTessRecord>& records) override {
        // Nothing is transformed here: the pieces refer to anchor points by index, so moving the
        // anchors moves the whole drawing.
        return marker_->tessellate(entities, records);
    }
    Zyn::ZynResult_22_3 getPointPrimitive(const EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          GlyphPrimitiveStyle& style) override {
        return marker_->getPointPrimitive(entity, count, answered, indices, style);
    }
    Zyn::ZynResult_22_3 getLinePrimitive(const EntityReference& entity, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         GlyphPrimitiveStyle& style) override {
        return marker_->getLinePrimitive(entity, count, lineSizes, indices, style);
    }
    EntityReference mapEntityReference(const EntityReference& entity) override {
        return marker_->mapEntityReference(entity);
    }
    void finishedTessellation() override {
        ManipulatorMarker::finishedTessellation();
        marker_->finishedTessellation();
    }
    void hide() override { marker_->hide(); }

  private:
    ManipulatorMarker* marker_ = nullptr;
    std::vector<float> matrix_ = identity();
    bool moved_ = true;
};

}  // namespace

// Members are destroyed in reverse order, so the reference in `support` is released while `placed`
// still exists. `support` keeps the preview entity alive; `entity` is a plain pointer to the same
// object, for members the interface lacks.
struct PreviewGlyph::Entity {
    // First, so that it outlives the preview entity that draws it.
    PlacedMarker placed;
    Zyn::ZynSmartPointer<IManipulatorSupport> support;
    PreviewEntity* entity = nullptr;
};

PreviewGlyph* PreviewGlyph::instance(int channel) {
    // operator[] creates an empty slot for a new channel, and the test fills it. Later calls with
    // that channel get the same glyph.
    auto& glyph = liveGlyphs()[channel];
    if (!glyph) {
        glyph = std::make_unique<PreviewGlyph>(channel);
    }
    return glyph.get();
}

void PreviewGlyph::startFresh() {
    liveGlyphs().clear();
}

PreviewGlyph::PreviewGlyph(int channel)
    : channel_(channel), matrix_(identity()), entity_(std::make_unique<Entity>()) {
    // Channel 3 yields the name "PreviewGlyph.3". The raw pointer goes into the smart pointer
    // below, whose reference keeps it valid. No provider is set yet, so the scene draws nothing
    // until attach() runs with a marker and visible_ set.
    auto* made = new PreviewEntity(static_cast<std::int32_t>(PreviewEntityKind::RepresentationPart),
                                   icu::UnicodeString::fromUTF8("PreviewGlyph." + std::to_string(channel)));
    entity_->support = Zyn::ZynSmartPointer<IManipulatorSupport>(static_cast<IManipulatorSupport*>(made));
    entity_->entity = made;
}

// Defaulted here, after Entity is defined, because the unique_ptr needs the complete type to
// delete it.
PreviewGlyph::~PreviewGlyph() = default;

void PreviewGlyph::attach() {
    // Marker and matrix reach the wrapper before it is published as provider. A hidden glyph, or
    // one without a marker, publishes null, which makes the scene drop what it had drawn.
    entity_->placed.show(marker_);
    entity_->placed.place(matrix_);
    entity_->entity->setTessellationProvider(visible_ && marker_ != nullptr ? &entity_->placed : nullptr);
}

void PreviewGlyph::setMarker(ManipulatorMarker* marker) {
    marker_ = marker;
    attach();
}

void PreviewGlyph::setVisible(bool visible) {
    visible_ = visible;
    attach();
}

void PreviewGlyph::setMatrix(const std::vector<float>& matrix) {
    // Fewer than 16 values are ignored and the former placement stays; values beyond the sixteenth
    // are cut off. The provider need not be set again, as place() flags the move for the next
    // draw.
    if (matrix.size() >= MatrixValues) {
        matrix_.assign(matrix.begin(), matrix.begin() + MatrixValues);
        entity_->placed.place(matrix_);
    }
}

void PreviewGlyph::update() {
    ++updates_;
    // The notification makes the next draw pull the geometry even if the marker reports UpToDate.
    entity_->entity->notifyChanged(0);
}

// Returns the glyph to hidden, unmarked and unmoved, but keeps its entity, its channel and the
// count of updates.
void PreviewGlyph::clean() {
    marker_ = nullptr;
    visible_ = false;
    matrix_ = identity();
    attach();
}

std::string PreviewGlyph::describe() const {
    // For example "glyph 2 shown with marker at (5.000000, 0.000000, 0.000000)", where the
    // position is the matrix's translation.
    return "glyph " + std::to_string(channel_) + (visible_ ? " shown" : " hidden") +
           (marker_ == nullptr ? " without marker" : " with marker") + " at (" + std::to_string(matrix_[3]) +
           ", " + std::to_string(matrix_[7]) + ", " + std::to_string(matrix_[11]) + ")";
}

std::uint32_t HostMarker::takeChangeState() {
    const std::uint32_t state = state_;
    // Reading resets the state, so a second call without a change in between answers UpToDate. A
    // caller has to keep the answer it got.
    state_ = static_cast<std::uint32_t>(GlyphChangeState::UpToDate);
    return state;
}

std::uint32_t HostMarker::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    // Gives the points of the last tessellation in shape order, as the indices of the primitives
    // count on. They are appended, so the indices fit only a sequence that arrives empty.
    for (const Zyn::ZynDouble3DPoint& p : drawn_.points) {
        points.push_back({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    }
    return 0;
}

Zyn::ZynResult_22_3 HostMarker::tessellate(EntityReferenceSequence& entities,
                                           Zyn::ZynSequence<GlyphTessRecord>& records) {
    // The lock is still held on return; Scene::draw() releases it after its last query.
    getManipulatorLock().lock();
    // One stored shape serves all queries that follow, so points and indices stay consistent even
    // if the marker is changed meanwhile.
    drawn_ = shape();
    GlyphTessRecord lines;
    lines.lineWordA = 1;
    lines.lineWordB = 1;
    lines.group1Factor = 1.0F;
    lines.primitiveKind = static_cast<std::uint32_t>(GlyphPrimitiveKind::Lines);
    lines.size = 1.0F;
    // Entities and records run in parallel: the reference at position i belongs to the record at
    // position i. The line piece is reported even when the shape has no lines, the marker piece
    // only when it names a marker.
    entities.push_back(EntityReference(typeId_, 0, LinesPiece));
    records.push_back(lines);
    if (!drawn_.markerName.empty()) {
        GlyphTessRecord marker;
        marker.group1Factor = 1.0F;
        marker.markerName = drawn_.markerName;
        marker.primitiveKind = static_cast<std::uint32_t>(GlyphPrimitiveKind::DisplayMarker);
        marker.size = drawn_.markerSize;
        entities.push_back(EntityReference(typeId_, 0, MarkerPiece));
        records.push_back(marker);
    }
    // The shape just taken includes any pending change, which would otherwise be reported again
    // and drawn twice.
    state_ = static_cast<std::uint32_t>(GlyphChangeState::UpToDate);
    return {};
}

Zyn::ZynResult_22_3 HostMarker::getPointPrimitive(const EntityReference& entity, std::uint32_t& count,
                                                  std::uint32_t& answered,
                                                  Zyn::ZynSequence<std::uint32_t>& indices,
                                                  GlyphPrimitiveStyle& style) {
    // For another piece the call succeeds but leaves the outputs alone. The scene passes
    // `answered` as 0 and reads an unchanged 0 as "no points".
    if (entity.subId() != MarkerPiece) {
        return {};
    }
    indices = Zyn::ZynSequence<std::uint32_t>();
    // An index into the anchor points, not a coordinate.
    indices.push_back(drawn_.markerAt);
    count = 1;
    answered = 1;
    style.opacity = 1.0F;
    style.visible = visible_ ? 1 : 0;
    style.primitiveCode = static_cast<std::uint32_t>(GlyphStyleCode::MarkerPoint);
    return {};
}

Zyn::ZynResult_22_3 HostMarker::getLinePrimitive(const EntityReference& entity, std::uint32_t& count,
                                                 Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                                 Zyn::ZynSequence<std::uint32_t>& indices,
                                                 GlyphPrimitiveStyle& style) {
    if (entity.subId() != LinesPiece) {
        return {};
    }
    count = 0;
    lineSizes = Zyn::ZynSequence<std::uint32_t>();
    indices = Zyn::ZynSequence<std::uint32_t>();
    // Each line adds a size of 1 and two indices. The sphere's lines {0, 1}, {0, 2}, {0, 3} give a
    // count of 3, sizes 1, 1, 1 and indices 0, 1, 0, 2, 0, 3.
    for (const auto& [from, to] : drawn_.lines) {
        ++count;
        lineSizes.push_back(1);
        indices.push_back(from);
        indices.push_back(to);
    }
    style.visible = visible_ ? 1 : 0;
    style.primitiveCode = static_cast<std::uint32_t>(GlyphStyleCode::Lines);
    return {};
}

class PressurePreviewMarkerAdapter::Marker final : public HostMarker {
  public:
    Marker() {
        typeId_ = static_cast<std::uint32_t>(
            EntityTypeID(icu::UnicodeString(u"Modeling.PL.PreviewMarker")).typeID());
    }

  protected:
    Shape shape() const override {
        // The arrow's tail lies back along the glyph's z axis; its head touches the origin.
        Shape arrow;
        arrow.points = {{0, 0, 0}, {0, 0, -ArrowLength}};
        // Runs from point 1, the tail at (0, 0, -10), to point 0 at the origin, where the marker
        // also sits.
        arrow.lines = {{1, 0}};
        arrow.markerName = "Arrow";
        arrow.markerAt = 0;
        return arrow;
    }
};

PressurePreviewMarkerAdapter::PressurePreviewMarkerAdapter() : marker_(std::make_unique<Marker>()) {}
PressurePreviewMarkerAdapter::~PressurePreviewMarkerAdapter() = default;
// The adapter keeps ownership, and a glyph stores the bare pointer. The glyph must therefore be
// given another marker or cleaned before the adapter is destroyed.
ManipulatorMarker* PressurePreviewMarkerAdapter::getMarker() {
    return marker_.get();
}

class PointMassPreviewMarkerAdapter::Marker final : public HostMarker {
  public:
    Marker() {
        typeId_ = static_cast<std::uint32_t>(
            EntityTypeID(icu::UnicodeString(u"Modeling.PointMass.PreviewMarker")).typeID());
    }

    // Only the placement is stored; shape() turns it into points at the next tessellation.
    void place(const UTMPosition& placement) {
        placement_ = placement;
        changed();
    }
    const UTMPosition& placement() const { return placement_; }

  protected:
    Shape shape() const override {
        // The sphere at the location, and the three axes of its orientation.
        Shape sphere;
        const Zyn::ZynDouble3DPoint at = placement_.getLocation();
        // Point 0 is both the sphere's place and the start of every axis. At (1, 2, 3) with
        // unturned axes the ends are (11, 2, 3), (1, 12, 3) and (1, 2, 13).
        sphere.points = {at, at + placement_.getAxialX() * AxisLength,
                         at + placement_.getAxialY() * AxisLength, at + placement_.getAxialZ() * AxisLength};
        sphere.lines = {{0, 1}, {0, 2}, {0, 3}};
        sphere.markerName = "Sphere";
        sphere.markerAt = 0;
        return sphere;
    }

  private:
    UTMPosition placement_;
};

PointMassPreviewMarkerAdapter::PointMassPreviewMarkerAdapter() : marker_(std::make_unique<Marker>()) {}
PointMassPreviewMarkerAdapter::~PointMassPreviewMarkerAdapter() = default;

void PointMassPreviewMarkerAdapter::setLocation(const Zyn::ZynDouble3DPoint& location) {
    // Changes a copy and hands it back through place(), so the orientation is kept and the marker
    // learns of the change. setOrientation() does the same and keeps the location.
    UTMPosition placement = marker_->placement();
    placement.setLocation(location);
    marker_->place(placement);
}

void PointMassPreviewMarkerAdapter::setOrientation(const Matrix3& orientation) {
    UTMPosition placement = marker_->placement();
    placement.setMatrix3(orientation);
    marker_->place(placement);
}

const UTMPosition& PointMassPreviewMarkerAdapter::placement() const {
    // Refers to the marker's own value, so it changes with the next setter call and ends with the
    // adapter.
    return marker_->placement();
}

ManipulatorMarker* PointMassPreviewMarkerAdapter::getMarker() {
    return marker_.get();
}

}  // namespace host
