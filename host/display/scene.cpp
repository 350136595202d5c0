/*
 * Builds a cached picture of the preview entities by polling their providers. draw() walks the
 * live entities, asks each provider for its change state and pulls new geometry only where needed,
 * storing the result by instance id. The other readers work from that cache and call no provider,
 * so they show the state of the last draw. The cache sits outside the Scene object, which lets
 * startFresh() replace it while references to the singleton stay valid.
 */
#include "host/display/scene.h"

#include <exception>
#include <map>
#include <memory>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/manipulatorlock.h"
#include "host/display/previewentity.h"

namespace host {

namespace {

struct SceneState {
    std::map<std::uint64_t, DrawnEntity> drawn;
};

std::unique_ptr<SceneState>& liveScene() {
    static std::unique_ptr<SceneState> scene = std::make_unique<SceneState>();
    return scene;
}

class CommonService final : public Zyn::Framework::ZynObjectImpl<ZynICommonServiceInterface> {
  public:
    Zyn::ZynIService createPreviewEntity(std::int32_t kind, const icu::UnicodeString& name) override {
        // The returned service pointer carries the ownership; the register holds only a plain
        // pointer. The entity lives as long as someone keeps a reference.
        Zyn::ZynSmartPointer<IManipulatorSupport> entity(new PreviewEntity(kind, name));
        return entity;
    }
};

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

DrawnEntity describedEntity(const PreviewEntity& entity) {
    DrawnEntity d;
    // The cast is needed only because getInstanceID() is not const. Pieces, anchors and error stay
    // at their defaults.
    d.instance = const_cast<PreviewEntity&>(entity).getInstanceID();
    d.name = entity.entityName();
    d.kind = entity.kind();
    d.typeId = entity.typeId();
    d.partId = entity.partId();
    d.text = entity.text();
    return d;
}

// Reads one provider's geometry; the provider's tessellation leaves the manipulator lock held.
void pull(ManipulatorMarker& provider, DrawnEntity& out) {
    EntityReferenceSequence references;
    Zyn::ZynSequence<GlyphTessRecord> records;
    provider.tessellate(references, records);
    // Pairs references with records only as far as both reach: two references and one record give
    // one piece.
    const std::size_t count = std::min(references.size(), records.size());
    out.pieces.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        DrawnPiece piece;
        piece.entity = references[i];
        piece.record = records[i];
        // Both start at zero because a provider may return without writing them, as the host
        // marker does for a piece that has no points.
        std::uint32_t points = 0;
        std::uint32_t answered = 0;
        provider.getPointPrimitive(piece.entity, points, answered, piece.pointIndices, piece.pointStyle);
        piece.hasPoints = answered != 0;
        std::uint32_t lines = 0;
        Zyn::ZynSequence<std::uint32_t> lineSizes;
        provider.getLinePrimitive(piece.entity, lines, lineSizes, piece.lineIndices, piece.lineStyle);
        piece.pickedAs = provider.mapEntityReference(piece.entity);
        out.pieces.push_back(std::move(piece));
    }
    // The indices gathered above refer to these anchors, so they are read within the same
    // tessellation, before the provider is told that it is finished.
    provider.getAnchorPoints(out.anchors);
    provider.finishedTessellation();
}

}  // namespace

Scene& Scene::instance() {
    static Scene scene;
    return scene;
}

void Scene::startFresh() {
    liveScene() = std::make_unique<SceneState>();
    PreviewEntity::forgetAll();
}

Zyn::ZynSmartPointer<ZynICommonServiceInterface> Scene::commonService() {
    return Zyn::ZynSmartPointer<ZynICommonServiceInterface>(new CommonService());
}

Zyn::ZynIService ServiceHelper::getCommonService() {
    return Scene::commonService();
}

std::size_t Scene::draw() {
    auto& drawn = liveScene()->drawn;
    std::size_t pulled = 0;
    for (PreviewEntity* entity : PreviewEntity::all()) {
        ManipulatorMarker* provider = entity->provider();
        if (provider == nullptr) {
            // A glyph without a provider shows nothing.
            drawn.erase(entity->getInstanceID());
            continue;
        }
        // Asking resets the provider's state, so it is asked once per pass and the answer kept.
        const auto state = static_cast<GlyphChangeState>(provider->takeChangeState());
        const auto known = drawn.find(entity->getInstanceID());
        const bool asked = entity->notified();
        entity->clearNotified();
        // Skips only an entity that is unchanged, already in the cache and not notified. A
        // provider that says UpToDate is still pulled the first time.
        if (state == GlyphChangeState::UpToDate && known != drawn.end() && !asked) {
            continue;
        }
        DrawnEntity fresh = describedEntity(*entity);
        // Carries the count over, as the fresh record replaces the old one.
        fresh.tessellations = known == drawn.end() ? 0 : known->second.tessellations;
        try {
            // With NothingToDraw the entity is stored without pieces, which clears its earlier
            // geometry; the pass still counts as a tessellation.
            if (state != GlyphChangeState::NothingToDraw) {
                pull(*provider, fresh);
            }
            ++fresh.tessellations;
        } catch (const std::exception& failure) {
            // A failed pull keeps the last good geometry and its count and adds the error text.
            // Partly read pieces are dropped, and the next successful pull clears the error,
            // because it starts from a new description.
            fresh = known == drawn.end() ? describedEntity(*entity) : known->second;
            fresh.error = failure.what();
        }
        // The provider's tessellation took the lock; the scene lets it go once it has read everything.
        releaseManipulatorLockIfHeld();
        drawn[entity->getInstanceID()] = std::move(fresh);
        // Counts entities handled in this pass, including those that failed or had nothing to
        // draw.
        ++pulled;
    }
    return pulled;
}

std::vector<DrawnEntity> Scene::entities() const {
    std::vector<DrawnEntity> shown;
    const auto& drawn = liveScene()->drawn;
    for (PreviewEntity* entity : PreviewEntity::all()) {
        const auto found = drawn.find(entity->getInstanceID());
        // An entity not in the cache, for instance one without a provider, is still listed, with
        // its description but no pieces.
        shown.push_back(found == drawn.end() ? describedEntity(*entity) : found->second);
    }
    return shown;
}

const DrawnEntity* Scene::find(const icu::UnicodeString& name) const {
    const auto& drawn = liveScene()->drawn;
    for (PreviewEntity* entity : PreviewEntity::all()) {
        // Compares current names. If several entities share one, the earliest made decides, even
        // when it is not drawn and the answer is null. The pointer leads into the cache, so a
        // later draw() may change or remove what it points to.
        if (entity->entityName() == name) {
            const auto found = drawn.find(entity->getInstanceID());
            return found == drawn.end() ? nullptr : &found->second;
        }
    }
    return nullptr;
}

std::string Scene::describe() const {
    std::string out;
    for (const auto& entity : entities()) {
        out += utf8(entity.name) + " (kind " + std::to_string(entity.kind) + ", type " +
               std::to_string(entity.typeId) + ", part " + std::to_string(entity.partId) +
               "): " + std::to_string(entity.pieces.size()) + " pieces, " +
               std::to_string(entity.anchors.size()) + " anchors";
        if (!entity.error.empty()) {
            out += " [" + entity.error + "]";
        }
        out += '\n';
    }
    return out;
}

}  // namespace host
