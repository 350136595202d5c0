#include "host/entity/displayentities.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/assembly/part.h"
#include "host/api/display/compositepreviews.h"
#include "host/api/display/displayentities.h"
#include "host/api/display/jointpreviews.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/display.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/spans.h"
#include "host/display/spanpreviewframes.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/geomtess.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/model/entitylist.h"
#include "host/model/modelstore.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"

namespace host {

namespace {

using drovek::vorla::appfw::IEntities;
using drovek::vorla::appfw::IEntityInterface;
using EntityPointer = Zyn::ZynSmartPointer<IEntityInterface>;

// The view's register of live display entities, in the order they were made.
std::map<std::uint64_t, ShownDisplayEntity*>& registry() {
    static std::map<std::uint64_t, ShownDisplayEntity*> shown;
    return shown;
}

Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// A display entity's place in the view's register.
class ViewRegistration {
  public:
    explicit ViewRegistration(ShownDisplayEntity& shown) : shown_(shown) {}
    ViewRegistration(const ViewRegistration&) = delete;
    ViewRegistration& operator=(const ViewRegistration&) = delete;
    ~ViewRegistration() { withdraw(); }

    void enter(std::uint64_t id) {
        id_ = id;
        registry().emplace(id_, &shown_);
    }
    // Forgets the entity's place in the view; it stays alive while a tool holds it. Answers whether
    // it had one.
    bool withdraw() { return registry().erase(id_) != 0; }

  private:
    ShownDisplayEntity& shown_;
    std::uint64_t id_ = 0;
};

// What every display entity is as an entity of the view: named, typed, under a parent, shown or not.
template <class... Interfaces>
class DisplayEntity : public Zyn::Framework::ZynObjectImpl<IEntityInterface, I3DItemInterface, Interfaces...>,
                      public ViewRegistration {
  public:
    DisplayEntity(const icu::UnicodeString& type, const icu::UnicodeString& name) : ViewRegistration(shown_) {
        shown_.type = type;
        shown_.name = name;
        enter(this->getInstanceID());
    }

    using Zyn::Framework::ZynObjectImpl<IEntityInterface, I3DItemInterface, Interfaces...>::getName;
    icu::UnicodeString getName() const override { return shown_.name; }
    std::wstring getWideName() override {
        return std::wstring(shown_.name.getBuffer(), shown_.name.getBuffer() + shown_.name.length());
    }
    icu::UnicodeString getTypeName() override { return shown_.type; }
    icu::UnicodeString getTypeLabel() override { return u"Preview"; }
    EntityPointer getParent() override { return parent_; }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> getChildren() override {
        return EntityList::make({});
    }
    std::uint64_t getChildCount() override { return 0; }
    Zyn::ZynResult_22_3 addChild(const EntityPointer& /*child*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 removeChild(const EntityPointer& /*child*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 setParent(const EntityPointer& parent) override {
        parent_ = parent;
        return {};
    }
    EntityReference getEntityReference() override { return {}; }
    Zyn::ZynResult_22_3 getProperty(const std::string& /*key*/, Zyn::ZynAny_22_3& /*value*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 setProperty(
        const std::string& /*key*/, const Zyn::ZynAny_22_3& /*value*/,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& /*cmd*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    void notifyChanged(std::int32_t /*kind*/) override {}

    // A preview display is drawn whole: it has no pieces of its own kinds.
    void getDisplayParts(EntityReferenceSequence& parts, EntityReferenceSequence& others) override {
        parts.clear();
        others.clear();
    }
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> getPoints() override {
        return {shown_.points.begin(), shown_.points.end()};
    }
    void show() override { shown_.visible = true; }
    void hide() override { shown_.visible = false; }
    void update() override {
        ++shown_.updates;
        shown_.points = compute();
    }

  protected:
    ~DisplayEntity() override = default;
    virtual std::vector<Zyn::ZynFloat3DPoint> compute() = 0;
    void setFrameOf(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                    const Zyn::ZynDouble3DPoint& up) {
        shown_.origin = origin;
        normal_ = normal;
        up_ = up;
    }

    ShownDisplayEntity shown_;
    Zyn::ZynDouble3DPoint normal_{0, 0, 1};
    Zyn::ZynDouble3DPoint up_{0, 1, 0};
    // What the entity cuts.
    EntityReferenceSequence cut_;

  private:
    EntityPointer parent_;
};

// The bodies a model object stands for: a part's, an instance's part's, or the body itself.
std::vector<BodyGeometryPtr> bodiesOf(const ModelObject* object, const EntityReference& reference) {
    const auto handle = pointerTo<Zyn::EOM::IEOMObjectInterface>(const_cast<ModelObject*>(object));
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> part;
    part.narrowFrom(handle.target(), false);
    if (!part) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instance;
        instance.narrowFrom(handle.target(), false);
        if (instance) {
            part = instance->getPart();
        }
    }
    std::vector<BodyGeometryPtr> bodies;
    if (!part) {
        if (auto geometry = GeomTopo(reference).geometry()) {
            bodies.push_back(std::move(geometry));
        }
        return bodies;
    }
    for (const auto& body : part->getGeomBodies()) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> geometry;
        geometry.narrowFrom(body.target(), false);
        if (geometry) {
            bodies.push_back(geometry->getGeometry());
        }
    }
    return bodies;
}

// The mesh body a reference names, whole (as a pick of the mesh does) or by one of its nodes or
// elements; null for a reference to anything else.
const MeshBodyObject* meshBodyOf(const EntityReference& reference) {
    const ModelStore* store = ModelStore::live();
    if (store == nullptr || reference.isNull()) {
        return nullptr;
    }
    const auto item = meshItemOf(reference);
    const auto* body =
        dynamic_cast<const MeshBodyObject*>(store->find(item ? item->meshBody : reference.objectId()));
    return body != nullptr && body->mesh() ? body : nullptr;
}

// Where the plane cuts the elements of a whole mesh, corner by corner.
void meshSection(const MeshBodyObject& body, const Plane& plane, std::vector<Zyn::ZynDouble3DPoint>& points) {
    for (const ElementCut& cut : body.mesh()->cutByPlane(plane.origin, plane.normal)) {
        points.insert(points.end(), cut.points.begin(), cut.points.end());
    }
}

// The curves where the plane cuts what the references name: parts, instances, bodies and meshes.
std::vector<Zyn::ZynDouble3DPoint> sectionOf(const EntityReferenceSequence& references, const Plane& plane) {
    std::vector<Zyn::ZynDouble3DPoint> points;
    const ModelStore* store = ModelStore::live();
    for (const auto& reference : references) {
        if (const MeshBodyObject* body = meshBodyOf(reference)) {
            meshSection(*body, plane, points);
            continue;
        }
        const ModelObject* object = store == nullptr ? nullptr : store->find(reference.objectId());
        if (const auto* link = dynamic_cast<const EntityLink*>(object);
            link != nullptr && link->modelObject() != nullptr) {
            object = link->modelObject();
        }
        for (const auto& body : bodiesOf(object, reference)) {
            for (const auto& curve : queries::section(*body, plane)) {
                points.insert(points.end(), curve.begin(), curve.end());
            }
        }
    }
    return points;
}

EntityReferenceSequence referencesOf(const IEntities& entities) {
    EntityReferenceSequence references;
    for (const auto& entity : entities) {
        if (entity) {
            references.push_back(entity->getEntityReference());
        }
    }
    return references;
}

class SectionDisplay final : public DisplayEntity<IXSectionDisplayEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setFilled(bool filled) override { filled_ = filled; }
    void setFrame(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                  const Zyn::ZynDouble3DPoint& up) override {
        setFrameOf(origin, normal, up);
    }
    void setEntities(const IEntities& entities) override { cut_ = referencesOf(entities); }
    void setReferences(const EntityReferenceSequence& references) override { cut_ = references; }

  private:
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        std::vector<Zyn::ZynFloat3DPoint> points;
        for (const auto& point : sectionOf(cut_, Plane{shown_.origin, normal_})) {
            points.push_back(toFloat(point));
        }
        return points;
    }

    bool filled_ = false;
};

class PlaneDisplay final : public DisplayEntity<IPlaneDisplayEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setLineWidth(float width) override { lineWidth_ = width; }
    void setOffset(const Zyn::ZynDouble3DPoint& offset) override { offset_ = offset; }
    void setScale(double scale) override { scale_ = scale; }
    void setFilled(bool filled) override { filled_ = filled; }
    void setTransparency(double transparency) override { transparency_ = transparency; }
    void setFrame(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                  const Zyn::ZynDouble3DPoint& up) override {
        setFrameOf(origin, normal, up);
    }
    void setEntities(const IEntities& entities) override { cut_ = referencesOf(entities); }
    void setReferences(const EntityReferenceSequence& references) override { cut_ = references; }

  private:
    // A square about the origin, as large as the cut of the entities it covers times the scale.
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        const Zyn::ZynDouble3DPoint& o = shown_.origin;
        const Zyn::ZynDouble3DPoint& u = up_;
        const Zyn::ZynDouble3DPoint& n = normal_;
        const Zyn::ZynDouble3DPoint r = u.cross(n);
        double half = 1.0;
        for (const auto& p : sectionOf(cut_, Plane{o, n})) {
            half = std::max(half, std::hypot(p.x - o.x, p.y - o.y, p.z - o.z));
        }
        half *= scale_;
        std::vector<Zyn::ZynFloat3DPoint> corners;
        for (const auto& [a, b] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{-1, -1}, std::pair{1, -1}}) {
            corners.push_back(toFloat({o.x + offset_.x + half * (a * r.x + b * u.x),
                                       o.y + offset_.y + half * (a * r.y + b * u.y),
                                       o.z + offset_.z + half * (a * r.z + b * u.z)}));
        }
        return corners;
    }

    float lineWidth_ = 1.0F;
    Zyn::ZynDouble3DPoint offset_{};
    double scale_ = 1.0;
    bool filled_ = false;
    double transparency_ = 0.0;
};

class AxesDisplay final : public DisplayEntity<IAxesDisplayEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setOrigin(const Zyn::ZynFloat3DPoint& origin) override {
        shown_.origin = {origin.x, origin.y, origin.z};
    }
    void setAxes(const Zyn::ZynFloat3DPoint& x, const Zyn::ZynFloat3DPoint& y,
                 const Zyn::ZynFloat3DPoint& z) override {
        shown_.axes = {{x.x, x.y, x.z}, {y.x, y.y, y.z}, {z.x, z.y, z.z}};
    }

  private:
    // The origin and the tips of the three unit axes.
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        const auto& o = shown_.origin;
        std::vector<Zyn::ZynFloat3DPoint> points{toFloat(o)};
        for (const auto& axis : shown_.axes) {
            points.push_back(toFloat({o.x + axis.x, o.y + axis.y, o.z + axis.z}));
        }
        return points;
    }
};

// The joint glyph: placed, it shows its origin and, with its axis, the axis's tip one unit along
// the placement's z column.
class JointPreviewDisplay final : public DisplayEntity<IJointPreviewEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setJointKind(std::int32_t kind) override { kind_ = kind; }
    void setSideEmphasis(bool side1, bool side2) override { emphasis_ = {side1, side2}; }
    void setColours(const GlyphColour& first, const GlyphColour& second) override {
        colours_ = {first, second};
    }
    void setSideReferences(const EntityReferenceSequence& side1,
                           const EntityReferenceSequence& side2) override {
        side1_ = side1;
        side2_ = side2;
    }
    void setPlacement(const Zyn::ZynSequence<double>& matrix) override {
        placed_ = matrix.size() == Matrix4().size();
        if (placed_) {
            std::copy(matrix.begin(), matrix.end(), placement_.begin());
        }
    }
    void setOrientation(const Matrix3& orientation) override { orientation_ = orientation; }
    void setFlags(bool outline, bool settled) override {
        outline_ = outline;
        settled_ = settled;
    }
    void setAxisVisible(bool visible) override { axisVisible_ = visible; }

  private:
    static constexpr std::size_t RowLength = 4;
    static constexpr std::size_t LocationColumn = 3;
    static constexpr std::size_t AxisColumn = 2;

    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        if (!placed_) {
            return {};
        }
        const auto at = [this](std::size_t row, std::size_t column) {
            return placement_[row * RowLength + column];
        };
        shown_.origin = {at(0, LocationColumn), at(1, LocationColumn), at(2, LocationColumn)};
        std::vector<Zyn::ZynFloat3DPoint> points{toFloat(shown_.origin)};
        if (axisVisible_) {
            points.push_back(
                toFloat({shown_.origin.x + at(0, AxisColumn), shown_.origin.y + at(1, AxisColumn),
                         shown_.origin.z + at(2, AxisColumn)}));
        }
        return points;
    }

    std::int32_t kind_ = 0;
    std::pair<bool, bool> emphasis_{false, false};
    std::pair<GlyphColour, GlyphColour> colours_;
    EntityReferenceSequence side1_;
    EntityReferenceSequence side2_;
    bool placed_ = false;
    Matrix4 placement_{};
    Matrix3 orientation_{};
    bool outline_ = false;
    bool settled_ = true;
    bool axisVisible_ = false;
};

// The span previews' settings by instance, while they live; the view's register says which it shows.
std::map<std::uint64_t, const ShownSpanPreview*>& spanPreviews() {
    static std::map<std::uint64_t, const ShownSpanPreview*> previews;
    return previews;
}

class SpanPreviewDisplay;

// The span previews as entities, for the factory's look-up by id and the places of their handles.
std::map<std::uint64_t, SpanPreviewDisplay*>& spanPreviewEntities() {
    static std::map<std::uint64_t, SpanPreviewDisplay*> previews;
    return previews;
}

// Where a path piece starts and ends: an edge's two vertices (one for a closed edge), the middle
// of any other piece.
void addPathEnds(const TopoKey& key, std::vector<Zyn::ZynFloat3DPoint>& points) {
    const GeomTopo piece(key);
    if (!piece.isEdge()) {
        if (const auto middle = piece.getMidPoint()) {
            points.push_back(toFloat(*middle));
        }
        return;
    }
    for (const GeomTopo& end : piece.getChildVertices()) {
        if (const auto at = end.getMidPoint()) {
            points.push_back(toFloat(*at));
        }
    }
}

EntityReferenceSequence referencesOf(const GeometryObjectSequence& geometries) {
    EntityReferenceSequence references;
    for (const auto& geometry : geometries) {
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
        settings_.instance = getInstanceID();
        settings_.name = name;
        spanPreviews().emplace(settings_.instance, &settings_);
        spanPreviewEntities().emplace(settings_.instance, this);
    }
    SpanPreviewDisplay(const SpanPreviewDisplay&) = delete;
    SpanPreviewDisplay& operator=(const SpanPreviewDisplay&) = delete;
    ~SpanPreviewDisplay() override {
        spanPreviews().erase(settings_.instance);
        spanPreviewEntities().erase(settings_.instance);
    }

    void setPathGeometries(const GeometryObjectSequence& geometries) override {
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
        const bool ours = (handleId >> SpanHandleBits) == settings_.instance;
        settings_.selectedHandle = ours && selected(handleId) ? handleId : 0;
        settings_.draggedFrame.reset();
    }
    void releaseHandle() override {
        settings_.selectedHandle = 0;
        settings_.draggedFrame.reset();
    }
    Zyn::ZynSequence<double> getCurrentMatrix() override {
        const auto handle = selected(settings_.selectedHandle);
        const auto ends = pathEnds();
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
        return spanpreview::handlePlace(spanpreview::frameOf(placement(handle->ends, *ends)),
                                        (code - FirstSpanHandleCode) % HandlesPerEnd);
    }

  private:
    static constexpr std::uint32_t SpanHandleBits = 4;
    static constexpr std::size_t FrameValues = 16;
    struct PathEnds {
        Zyn::ZynDouble3DPoint start;
        Zyn::ZynDouble3DPoint end;
    };

    static std::optional<SpanPreviewHandle> selected(std::uint32_t handleId) {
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
        const PathEnds ends{toDouble(points.front()), toDouble(points.back())};
        return ends.start.distanceTo(ends.end) > 0.0 ? std::optional(ends) : std::nullopt;
    }

    // Both ends at once stand in the middle of the path, with the mean of the two ends' values.
    spanpreview::EndPlacement placement(SpanPreviewEnds ends, const PathEnds& path) const {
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
        settings_.handles.clear();
        if (!ends) {
            return;
        }
        static const char16_t* const Kinds[] = {entitytype::BeamSpanCenter, entitytype::BeamSpanCircle,
                                                entitytype::BeamSpanY, entitytype::BeamSpanZ};
        for (std::uint32_t code = FirstSpanHandleCode; code <= LastSpanHandleCode; ++code) {
            const auto type =
                EntityTypeID(icu::UnicodeString(Kinds[(code - FirstSpanHandleCode) % HandlesPerEnd]));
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

void SpanPreviewDisplay::transformManipulator(Zyn::ZynSequence<double>& matrix) {
    const auto handle = selected(settings_.selectedHandle);
    const auto ends = pathEnds();
    const auto target = matrixOf(matrix);
    settings_.draggedFrame.reset();
    if (!handle || !ends || !target) {
        return;
    }
    const spanpreview::SectionMove move =
        spanpreview::moveBetween(spanpreview::frameOf(placement(handle->ends, *ends)), *target);
    const auto apply = [&](double& orientation, std::array<double, 2>& offsets) {
        if (handle->turns) {
            orientation += move.turn;
            return;
        }
        offsets[0] += move.alongY;
        offsets[1] += move.alongZ;
    };
    if (handle->ends != SpanPreviewEnds::B) {
        apply(settings_.orientationA, settings_.offsetsA);
    }
    if (handle->ends != SpanPreviewEnds::A) {
        apply(settings_.orientationB, settings_.offsetsB);
    }
    matrix = getCurrentMatrix();
}

// Markers of one type at points; it shows the points.
class MarkerDisplay final : public DisplayEntity<IMarkerDisplayEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void clearMarkers() override {
        markers_.clear();
        shown_.glyphs.clear();
    }
    void addGlyphs(const MarkerGlyphSet& glyphs) override { shown_.glyphs.push_back(glyphs); }
    void setReference(const EntityReference& reference) override { shown_.standsFor = reference; }
    // A marker is known to the view by its type and its own number, so that it can be emphasised.
    EntityReference getEntityReference() override {
        return EntityReference(EntityTypeID(shown_.type).typeID(),
                               static_cast<std::int64_t>(getInstanceID()));
    }
    void setMarkers(const icu::UnicodeString& type, std::int32_t style, float size, const GlyphColour& colour,
                    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) override {
        markerType_ = type;
        style_ = style;
        size_ = size;
        colour_ = colour;
        markers_.assign(points.begin(), points.end());
    }
    bool getMarkerPoint(std::uint32_t index, Zyn::ZynFloat3DPoint& point) override {
        if (index >= markers_.size()) {
            return false;
        }
        point = markers_[index];
        return true;
    }

  private:
    std::vector<Zyn::ZynFloat3DPoint> compute() override { return markers_; }

    icu::UnicodeString markerType_;
    std::int32_t style_ = 0;
    float size_ = 0.0F;
    GlyphColour colour_;
    std::vector<Zyn::ZynFloat3DPoint> markers_;
};

// The warp and weft lines of a panel or a ply: through the middle of each face, the warp along
// the frame's x axis turned by the ply angle and laid into the face, the weft across it, each as
// long as the face is wide, lifted by the offset. Each drawing tells the composite tool on how
// many faces no lines could be laid.
class WarpWeftDisplay final : public DisplayEntity<ICompositeWarpWeftEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setGeometry(const GeometryObjectSequence& faces) override { faces_ = faces; }
    void setFrame(const Zyn::ZynSequence<double>& frame) override {
        axis_ = frame.size() == Matrix4().size()
                    ? Zyn::ZynDouble3DPoint{frame[0], frame[RowLength], frame[2 * RowLength]}
                    : ModelX;
    }
    void setPlyAngle(double angle) override { angle_ = angle; }
    void setOffset(double offset) override { offset_ = offset; }
    void clear() override {
        faces_ = {};
        axis_ = ModelX;
        angle_ = 0.0;
        offset_ = 0.0;
        shown_.points.clear();
    }

  private:
    static constexpr std::size_t RowLength = 4;
    static constexpr Zyn::ZynDouble3DPoint ModelX{1.0, 0.0, 0.0};
    // Below this length the turned axis stands (nearly) along the normal and lays no warp.
    static constexpr double Degenerate = 1e-9;

    // The axis turned about the unit normal by the ply angle (Rodrigues).
    Zyn::ZynDouble3DPoint turned(const Zyn::ZynDouble3DPoint& normal) const {
        const double c = std::cos(angle_);
        return axis_ * c + normal.cross(axis_) * std::sin(angle_) + normal * (normal.dot(axis_) * (1.0 - c));
    }

    // The two lines of one face, or false when the warp cannot be laid into it.
    bool addLines(const GeomTopo& face, std::vector<Zyn::ZynFloat3DPoint>& points) const {
        const auto middle = face.getMidPoint();
        const auto normal = middle ? face.getNormal(*middle) : std::nullopt;
        const auto area = face.getArea();
        if (!normal || !area || normal->length() < Degenerate) {
            return false;
        }
        const Zyn::ZynDouble3DPoint n = normal->normalized();
        const Zyn::ZynDouble3DPoint along = turned(n);
        const Zyn::ZynDouble3DPoint inFace = along - n * along.dot(n);
        if (inFace.length() < Degenerate) {
            return false;
        }
        const Zyn::ZynDouble3DPoint warp = inFace.normalized();
        const Zyn::ZynDouble3DPoint weft = n.cross(warp);
        const Zyn::ZynDouble3DPoint centre = *middle + n * offset_;
        const double half = std::sqrt(*area) * 0.5;
        for (const auto& direction : {warp, weft}) {
            points.push_back(toFloat(centre - direction * half));
            points.push_back(toFloat(centre + direction * half));
        }
        return true;
    }

    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        std::vector<Zyn::ZynFloat3DPoint> points;
        std::int32_t failures = 0;
        for (const auto& face : faces_) {
            if (face && !addLines(GeomTopo(face->topoKey()), points)) {
                ++failures;
            }
        }
        using drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface;
        if (auto* tool =
                RegistryAccess::feature<ZynICompositeBizLogicInterface>(commandname::InitComposite)) {
            tool->reportWarpWeftFailures(failures);
        }
        return points;
    }

    GeometryObjectSequence faces_;
    Zyn::ZynDouble3DPoint axis_ = ModelX;
    double angle_ = 0.0;
    double offset_ = 0.0;
};

// The sheet body offset by the preview's distance, shown by the offset sheet's triangulation.
class PanelOffsetPreviewDisplay final : public DisplayEntity<IPanelOffsetPreviewEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& body) override {
        const auto* geometry = dynamic_cast<const GeomBodyObject*>(modelObjectOf(body));
        body_ = geometry == nullptr ? BodyGeometryPtr() : geometry->geometry();
    }
    void setOffset(double offset) override { offset_ = offset; }
    bool recompute() override {
        update();
        return accepted_;
    }

  private:
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        accepted_ = false;
        if (!body_ || body_->dimension() != SheetDimension) {
            return {};
        }
        BodyGeometryPtr offset;
        try {
            offset = builders::offset(*body_, offset_);
        } catch (const std::invalid_argument&) {
            return {};
        }
        std::vector<Zyn::ZynFloat3DPoint> points;
        for (const auto& position : builders::tessellate(*offset, GeomTess::DefaultDeflection).positions) {
            points.push_back(toFloat(position));
        }
        accepted_ = !points.empty();
        return points;
    }

    static constexpr int SheetDimension = 2;
    BodyGeometryPtr body_;
    double offset_ = 0.0;
    bool accepted_ = false;
};

}  // namespace

Zyn::ZynSmartPointer<IEntityInterface> makeDisplayEntity(const icu::UnicodeString& type,
                                                         const icu::UnicodeString& name) {
    if (type == host::entitytype::XSectionPreview) {
        return EntityPointer(static_cast<IEntityInterface*>(new SectionDisplay(type, name)));
    }
    if (type == host::entitytype::XSectionPlanePreview) {
        return EntityPointer(static_cast<IEntityInterface*>(new PlaneDisplay(type, name)));
    }
    if (type == host::entitytype::AxesPreview) {
        return EntityPointer(static_cast<IEntityInterface*>(new AxesDisplay(type, name)));
    }
    if (type == host::entitytype::JointPreview) {
        return EntityPointer(static_cast<IEntityInterface*>(new JointPreviewDisplay(type, name)));
    }
    if (type == host::entitytype::SpanPreview) {
        return EntityPointer(static_cast<IEntityInterface*>(new SpanPreviewDisplay(type, name)));
    }
    if (type == host::entitytype::CompositeWarpWeft) {
        return EntityPointer(static_cast<IEntityInterface*>(new WarpWeftDisplay(type, name)));
    }
    if (type == host::entitytype::CompositePanelOffsetPreview) {
        return EntityPointer(static_cast<IEntityInterface*>(new PanelOffsetPreviewDisplay(type, name)));
    }
    if (type == host::entitytype::TransientMarker || type == host::entitytype::CoreSampleMarker ||
        type == host::entitytype::CompositeMaterialAxes || type == host::entitytype::CompositeOffset ||
        type == host::entitytype::CompositeDirection || type == host::entitytype::CompositePlyDisplay) {
        return EntityPointer(static_cast<IEntityInterface*>(new MarkerDisplay(type, name)));
    }
    return {};
}

EntityPointer findDisplayEntity(const icu::UnicodeString& type, std::uint64_t id) {
    if (type != host::entitytype::SpanPreview || registry().count(id) == 0) {
        return {};
    }
    const auto preview = spanPreviewEntities().find(id);
    return preview == spanPreviewEntities().end()
               ? EntityPointer()
               : EntityPointer(static_cast<IEntityInterface*>(preview->second));
}

bool deleteDisplayEntity(const EntityPointer& entity) {
    auto* registration = dynamic_cast<ViewRegistration*>(entity.target());
    return registration != nullptr && registration->withdraw();
}

void forgetDisplayEntities() {
    registry().clear();
}

std::vector<ShownDisplayEntity> shownDisplayEntities() {
    std::vector<ShownDisplayEntity> shown;
    shown.reserve(registry().size());
    for (const auto& entry : registry()) {
        shown.push_back(*entry.second);
    }
    return shown;
}

std::optional<Zyn::ZynDouble3DPoint> placeOfSpanPreviewHandle(const EntityReference& handle) {
    const auto id = static_cast<std::uint64_t>(handle.objectId());
    const auto preview = spanPreviewEntities().find(id >> 4U);
    if (preview == spanPreviewEntities().end() || registry().count(preview->first) == 0) {
        return std::nullopt;
    }
    for (const EntityReference& offered : spanPreviews().at(preview->first)->handles) {
        if (offered == handle) {
            return preview->second->placeOfHandle(static_cast<std::uint32_t>(id & 0xFU));
        }
    }
    return std::nullopt;
}

std::vector<ShownSpanPreview> shownSpanPreviews() {
    std::vector<ShownSpanPreview> shown;
    for (const auto& entry : registry()) {
        if (const auto preview = spanPreviews().find(entry.first); preview != spanPreviews().end()) {
            shown.push_back(*preview->second);
        }
    }
    return shown;
}

}  // namespace host
