// The geometry plug-in's flip of edges and faces: the command object that turns the pieces of a
// request the other way in their bodies and undoes and redoes that itself, the service that hands
// such objects out, and the named command that runs one and stacks it when asked.

#include <map>
#include <utility>
#include <vector>

#include "framework/kernel/zynevent.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/geomcommands.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/keys/composites.h"
#include "host/commands/commandhandlers.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"

namespace host {
namespace {

using drovek::vorla::appfw::IURCommandInterface;

const icu::UnicodeString FlipLabel(u"Flip Direction");

// One body before and after the flip.
struct FlippedBody {
    ObjectId body = NoObject;
    BodyGeometryPtr before;
    BodyGeometryPtr after;
};

// The pieces the request's gesture record names, none when it carries no record.
EntityReferenceSequence requestedPieces(const Zyn::CmdParameters& request) {
    for (const auto& [name, value] : request) {
        Zyn::ZynEvent event;
        GestureEventRecord record;
        if (name == geomcommandkey::ZynEvent && (value >>= event) && (event.payload >>= record) &&
            !record.entities.isNull()) {
            return record.entities->references();
        }
    }
    return {};
}

// Each body with its pieces turned, in the order the bodies are first named; empty when a piece
// cannot turn.
std::vector<FlippedBody> flipped(const EntityReferenceSequence& pieces) {
    std::vector<FlippedBody> bodies;
    std::map<ObjectId, std::size_t> placeOf;
    for (const EntityReference& reference : pieces) {
        const GeomTopo piece(reference);
        GeomBodyObject* body =
            piece.isFace() || piece.isEdge() ? GeomBodyObject::find(piece.key().body) : nullptr;
        if (body == nullptr) {
            return {};
        }
        const auto [place, added] = placeOf.try_emplace(body->id(), bodies.size());
        if (added) {
            bodies.push_back({body->id(), body->geometry(), body->geometry()});
        }
        FlippedBody& entry = bodies[place->second];
        try {
            entry.after = builders::reversed(*entry.after, piece.key().id);
        } catch (const std::invalid_argument&) {
            return {};
        }
    }
    return bodies;
}

class FlipTopologyDirectionCommand final
    : public Zyn::Framework::ZynObjectImpl<ZynIFlipTopologyDirectionGesCommandInterface,
                                           IURCommandInterface> {
  public:
    Zyn::ZynResult_22_3 prepare() override {
        bodies_.clear();
        return {};
    }
    Zyn::ZynResult_22_3 run(const Zyn::CmdParameters& request) override {
        const EntityReferenceSequence pieces = requestedPieces(request);
        std::vector<FlippedBody> bodies = pieces.empty() ? std::vector<FlippedBody>() : flipped(pieces);
        if (bodies.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        bodies_ = std::move(bodies);
        return execute();
    }
    Zyn::ZynResult_22_3 finish() override { return {}; }

    Zyn::ZynResult_22_3 execute() override { return show(&FlippedBody::after); }
    Zyn::ZynResult_22_3 undo() override { return show(&FlippedBody::before); }
    icu::UnicodeString description() override { return FlipLabel; }

  private:
    Zyn::ZynResult_22_3 show(BodyGeometryPtr FlippedBody::*state) {
        for (const FlippedBody& entry : bodies_) {
            if (GeomBodyObject* body = GeomBodyObject::find(entry.body); body != nullptr) {
                body->setGeometry(entry.*state);
            }
        }
        return {};
    }

    std::vector<FlippedBody> bodies_;
};

class GeomPluginGesCommands final : public Zyn::Framework::ZynObjectImpl<ZynIGeomPluginGesCommandsInterface> {
  public:
    Zyn::ZynSmartPointer<ZynIFlipTopologyDirectionGesCommandInterface> getFlipTopologyDirectionCommand()
        override {
        return Zyn::ZynSmartPointer<ZynIFlipTopologyDirectionGesCommandInterface>(
            Zyn::Framework::makeObject<FlipTopologyDirectionCommand>());
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getGeomCommandService() {
    return Zyn::Framework::makeObject<GeomPluginGesCommands>();
}

Zyn::ZynResult_22_3 commands::flipTopologyDirection(CommandCall& call) {
    Zyn::CmdParameters request;
    if (!call.parameters().getValue(geomcommandkey::CommandParameters, request)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto command = Zyn::Framework::makeObject<FlipTopologyDirectionCommand>();
    (void)command->prepare();
    Zyn::ZynResult_22_3 result = command->run(request);
    (void)command->finish();
    if (!result.isOk()) {
        return result;
    }
    bool push = false;
    for (const auto& [name, value] : request) {
        if (name == geomcommandkey::PushToUndoStack) {
            (void)(value >>= push);
        }
    }
    if (push) {
        call.handBack(Zyn::ZynSmartPointer<IURCommandInterface>(command));
    }
    return result;
}

// The faces turn as a flip of the geometry plug-in does; the meshes' own elements are not turned.
Zyn::ZynResult_22_3 commands::reverseShellNormal(CommandCall& call) {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> faces;
    if (!call.parameters().getValue(compositekey::GeomObjects, faces) || faces.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    GestureEventRecord record;
    record.entities = faces;
    Zyn::ZynEvent event;
    event.id = geomcommandkey::FlipEventId;
    event.payload <<= record;
    Zyn::ZynAny_22_3 value;
    value <<= event;
    const auto command = Zyn::Framework::makeObject<FlipTopologyDirectionCommand>();
    (void)command->prepare();
    Zyn::ZynResult_22_3 result = command->run({{geomcommandkey::ZynEvent, value}});
    (void)command->finish();
    if (result.isOk()) {
        call.handBack(Zyn::ZynSmartPointer<IURCommandInterface>(command));
    }
    return result;
}

}  // namespace host
