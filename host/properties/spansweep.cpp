// The bodies of beam spans swept from 1-D profiling shapes: the section of shape A's profile,
// standing across the span's edge at its start and turned and moved there by end A, swept along
// the edge into a body of the edge's part, with the command that takes the body out and brings it
// back; and the removal of bodies from the model with the command that brings them back.

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/api/geometry/geomentities.h"
#include "host/api/keys/spans.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/tools/basehelper.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/profile.h"
#include "host/model/frameworkobject.h"
#include "host/properties/beamobjects.h"
#include "host/properties/profileobjects.h"

namespace host {
namespace {

using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;

// Beyond this the path is taken to run along the model's Z, and the section's x leans on Y.
constexpr double AlongModelZ = 0.99;
constexpr const char16_t* SweptBodyName = u"Swept body";
constexpr const char16_t* SweepLabel = u"Sweep Beam Span";
constexpr const char16_t* RemoveBodiesLabel = u"Remove Bodies";

// Bodies made and bodies removed: redo brings the made ones back and takes the removed ones out,
// undo the other way round.
class BodySwapCommand final : public drovek::vorla::plugin::modeling::URBase {
  public:
    using Body = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>;

    BodySwapCommand(const icu::UnicodeString& label, std::vector<Body> made, std::vector<Body> removed)
        : URBase(label), made_(std::move(made)), removed_(std::move(removed)) {}
    Zyn::ZynResult_22_3 execute() override {
        swap(made_, removed_);
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        swap(removed_, made_);
        return {};
    }

  private:
    ~BodySwapCommand() override = default;
    static void swap(const std::vector<Body>& back, const std::vector<Body>& out) {
        for (const Body& held : back) {
            if (ModelObject* body = modelObjectOf(held);
                body != nullptr && body->store() != nullptr && body->trashed()) {
                body->store()->untrash(*body);
            }
        }
        for (const Body& held : out) {
            if (ModelObject* body = modelObjectOf(held);
                body != nullptr && body->store() != nullptr && body->live()) {
                (void)body->store()->trash(*body);
            }
        }
    }
    std::vector<Body> made_;
    std::vector<Body> removed_;
};

Command sweepCommand(GeomBodyObject& made, GeomBodyObject* replaced = nullptr) {
    std::vector<BodySwapCommand::Body> removed;
    if (replaced != nullptr) {
        removed.push_back(pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(replaced));
    }
    return Command(new BodySwapCommand(icu::UnicodeString(SweepLabel),
                                       {pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(&made)},
                                       std::move(removed)));
}

struct SweptBody {
    GeomBodyObject* body = nullptr;
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
};

double numberOf(const BeamSpanValues::Number& number) {
    return number.isSet ? number.value.value : 0.0;
}

// The section's x axis at the path's start, turned about the path's chord `along`.
Zyn::ZynDouble3DPoint sectionX(const Zyn::ZynDouble3DPoint& along, double orientation) {
    const Zyn::ZynDouble3DPoint x = along.normalized();
    const Zyn::ZynDouble3DPoint lean =
        std::abs(x.z) > AlongModelZ ? Zyn::ZynDouble3DPoint{0, 1, 0} : Zyn::ZynDouble3DPoint{0, 0, 1};
    const Zyn::ZynDouble3DPoint upright = (lean - x * lean.dot(x)).normalized();
    return upright * std::cos(orientation) + x.cross(upright) * std::sin(orientation);
}

// The section as it is seen from the path's other end: mirrored across its x axis.
std::vector<ProfileLoop> mirrored(std::vector<ProfileLoop> section) {
    for (ProfileLoop& loop : section) {
        for (Point2& point : loop.points) {
            point.y = -point.y;
        }
        loop.centre.y = -loop.centre.y;
    }
    return section;
}

// The section swept along the edge: the shape of the body and the edge's body, or the failure.
struct SweptShape {
    BodyGeometryPtr geometry;
    const GeomBodyObject* path = nullptr;
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
};

SweptShape sweptShape(const std::vector<ProfileLoop>& section, const EntityReference& edge,
                      const SweepEnd& end, bool reverse) {
    const std::optional<TopoKey> key = topoKeyOf(edge);
    const GeomBodyObject* path = key && key->id.isEdge() ? GeomBodyObject::find(key->body) : nullptr;
    if (section.empty() || path == nullptr || key->id.index > path->geometry()->count(TopoKind::Edge)) {
        return {};
    }
    try {
        const BodyGeometry& along = *path->geometry();
        const auto ends = builders::edgePoints(along, key->id.index, 1);
        const double turn = reverse ? -end.orientation : end.orientation;
        const SweepPlacement placement{sectionX(ends.back() - ends.front(), turn),
                                       1.0,
                                       {end.offsetX, reverse ? -end.offsetY : end.offsetY}};
        const SweepResult swept =
            sweepProfile(reverse ? mirrored(section) : section, along, key->id.index, placement);
        if (swept.selfIntersecting) {
            return {nullptr, path, Zyn::ZynResult_22_3(spanstatus::SelfIntersecting)};
        }
        return {swept.body, path, {}};
    } catch (const std::invalid_argument&) {
        return {};
    }
}

// The section swept along the edge into a new body of the edge's part; `madeBy` the span that
// makes it for itself, if any.
SweptBody sweep(const std::vector<ProfileLoop>& section, const EntityReference& edge, const SweepEnd& end,
                bool reverse, ObjectId madeBy) {
    const SweptShape swept = sweptShape(section, edge, end, reverse);
    if (!swept.geometry) {
        return {nullptr, swept.result};
    }
    GeomBodyObject& body =
        GeomBodyObject::add(*swept.path->store(), swept.geometry, icu::UnicodeString(SweptBodyName),
                            swept.path->parentId(), madeBy);
    return {&body, swept.result};
}

// What a span's sweep is made of as the span now stands: its entity's values, or none.
const BeamSpanValues* sweptValuesOf(BeamSpanObject& span) {
    auto* entity = dynamic_cast<BeamSpanEntity*>(entityOf(span));
    return entity == nullptr || entity->values().edges.empty() || span.store() == nullptr ? nullptr
                                                                                          : &entity->values();
}

SweepEnd endAOf(const BeamSpanValues& values) {
    return {numberOf(values.orientationA), numberOf(values.offsetAX), numberOf(values.offsetAY)};
}

EntityReference firstEdgeOf(const BeamSpanValues& values) {
    const SpanReference& first = values.edges.front();
    return {first.typeId, first.objectId, first.subId};
}

}  // namespace

Zyn::ZynResult_22_3 BeamHelper::createSweepBody(
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& shapeA,
    const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& /*shapeB*/,
    const EntityReference& edge, bool /*onPlate*/, const SweepEnd& endA, const SweepEnd& /*endB*/,
    const EntityReference& /*plateFace*/, std::int32_t /*shapeSide*/, bool /*plateSide*/, bool /*keepOpen*/,
    EntityReference& body, Zyn::ZynSmartPointer<drovek::vorla::appfw::IURMacroInterface>& macro) {
    body = EntityReference();
    macro = drovek::vorla::plugin::modeling::URMacro::Macro();
    const SweptBody swept = sweep(profileSectionOf(modelObjectOf(shapeA)), edge, endA, false, NoObject);
    if (swept.body != nullptr) {
        body = topoReference(swept.body->key(TopoId::body()));
        macro = drovek::vorla::plugin::modeling::URMacro::make(icu::UnicodeString(SweepLabel));
        macro->addCommand(sweepCommand(*swept.body));
    }
    return swept.result;
}

Zyn::ZynResult_22_3 BeamHelper::createSweepBody(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>& span, bool reverse,
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body, Command& command) {
    body = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>();
    command = Command();
    auto* object = dynamic_cast<BeamSpanObject*>(modelObjectOf(span));
    const BeamSpanValues* values = object == nullptr ? nullptr : sweptValuesOf(*object);
    if (values == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    auto& entity = dynamic_cast<BeamSpanEntity&>(*entityOf(*object));
    const bool reversed = values->reversed != reverse;
    const SweptBody swept = sweep(profileSectionOf(object->store()->find(object->shapeId())),
                                  firstEdgeOf(*values), endAOf(*values), reversed, object->id());
    if (swept.body == nullptr) {
        return swept.result;
    }
    (void)entity.setValue(&BeamSpanValues::reversed, reversed);
    body = pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(swept.body);
    GeomBodyObject* replaced = GeomBodyObject::find(object->bodyId());
    command = sweepCommand(*swept.body, replaced);
    command->execute();
    return swept.result;
}

Zyn::ZynResult_22_3 BeamSpanObject::remakeBody(BodyGeometryPtr& geometry) {
    geometry = nullptr;
    const BeamSpanValues* values = sweptValuesOf(*this);
    if (values == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    SweptShape swept = sweptShape(profileSectionOf(store()->find(shapeId())), firstEdgeOf(*values),
                                  endAOf(*values), values->reversed);
    geometry = std::move(swept.geometry);
    return swept.result;
}

Zyn::ZynResult_22_3 BaseHelper::removeMBEntities(const EntityReferenceSequence& bodies, Command& command) {
    command = Command();
    std::vector<BodySwapCommand::Body> removed;
    for (const EntityReference& reference : bodies) {
        const std::optional<TopoKey> key = topoKeyOf(reference);
        if (GeomBodyObject* body = key && key->id.isBody() ? GeomBodyObject::find(key->body) : nullptr) {
            removed.push_back(pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(body));
        }
    }
    if (removed.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    command = Command(new BodySwapCommand(icu::UnicodeString(RemoveBodiesLabel), {}, std::move(removed)));
    return command->execute();
}

}  // namespace host
