/*
 * Implements the display data manager that plugins call to highlight, show, colour and mark
 * entities in the view. The service has no state of its own: its methods turn the interface's
 * arguments into entity references where needed and pass them to DisplayState, so separate
 * instances act on the same view. Previews, colour maps and attribute adapters are built by free
 * functions of the host. Attribute sets are made first and then used by id, for applying,
 * activating or removing them.
 */
#include <algorithm>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/parts.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"
#include "host/base/liveparts.h"
#include "host/display/colordatamap.h"
#include "host/display/displayids.h"
#include "host/display/displaystate.h"
#include "host/display/previewadapters.h"
#include "host/display/viewframing.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {

namespace {

// An instance entity is shown by its own reference; a body or a mesh as the view names it.
EntityReference displayReferenceOf(ModelObject& object) {
    // The cast gives null when the object's service is not an entity, and the plugin helper then
    // supplies the reference.
    if (auto* entity = dynamic_cast<drovek::vorla::appfw::IEntityInterface*>(object.service())) {
        return entity->getEntityReference();
    }
    return PluginHelper::getDisplayReference(pointerTo<Zyn::EOM::IEOMObjectInterface>(&object));
}

// The references of the groups' pieces, in the groups' order; of `pieceType` where one is given,
// else of each group's type.
EntityReferenceSequence piecesOf(const PickGroups& groups, const std::uint64_t* pieceType) {
    EntityReferenceSequence pieces;
    for (const PickGroup& group : groups) {
        for (const auto& [object, sub] : group.ids) {
            // A given type overrides the type of each group, while object and piece numbers pass
            // through unchanged. Pieces listed twice are kept twice.
            pieces.push_back(EntityReference(pieceType != nullptr ? *pieceType : group.typeId, object, sub));
        }
    }
    return pieces;
}

// Handed out by getViewManipulationAccessor(). It holds nothing and passes the fit on to the view
// framing code, turning its yes or no into a result.
class ViewManipulationAccessor final
    : public Zyn::Framework::ZynObjectImpl<ZynIViewManipulationAccessorInterface> {
  public:
    Zyn::ZynResult_22_3 fitView() override {
        return viewframing::fitModel() ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
};

class DisplayDataManagerService final
    : public Zyn::Framework::ZynObjectImpl<ZynIDisplay3DDataManagerInterface> {
  public:
    void setPickContainer(const Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface>& container) override {
        DisplayState::instance().setPickContainer(container);
    }
    void highlightEntitySequence(std::uint32_t index, std::int32_t mode,
                                 const EntityReferenceSequence& entities) override {
        // The mode is cast without a range check, so callers must pass a value that HighlightMode
        // defines.
        DisplayState::instance().highlights().highlight(index, static_cast<HighlightMode>(mode), entities);
    }
    void highlightEntitySequence(std::uint32_t index, std::int32_t mode,
                                 const HighlightEntitySeq& pieces) override {
        EntityReferenceSequence entities;
        entities.reserve(pieces.size());
        for (const HighlightEntity& piece : pieces) {
            entities.push_back(EntityReference(piece.typeId, piece.owner, piece.piece));
        }
        // The converted list selects the overload above, so both forms of the call end in the same
        // highlight record under the same index.
        highlightEntitySequence(index, mode, entities);
    }
    void clearHighlights(const Zyn::ZynSequence<std::uint32_t>& indices, std::int32_t /*flag*/) override {
        // Each listed index is cleared separately and others keep their highlights; the flag has
        // no effect here. An empty list clears nothing.
        for (const std::uint32_t index : indices) {
            DisplayState::instance().highlights().clear(index);
        }
    }
    void setEntitiesVisible(const EntityReferenceSequence& entities, bool shown) override {
        DisplayState::instance().setEntitiesVisible(entities, shown);
    }
    EntityReferenceSequence getEntitiesOfType(std::uint32_t typeId) override {
        EntityReferenceSequence shown;
        // Without a live model the answer is an empty list; this test comes before the store is
        // touched.
        if (!LiveParts::isLive()) {
            return shown;
        }
        const ModelStore& store = LiveParts::store();
        // The result is grouped by kind: part instances first, then geometry bodies, then mesh
        // bodies. Entities of other kinds are not searched, whatever type id is asked for.
        for (const char16_t* kind :
             {entitytype::PartInstance, objectclass::GeomBody, objectclass::MeshBody}) {
            for (ModelObject* object : store.ofType(icu::UnicodeString(kind))) {
                const EntityReference reference = displayReferenceOf(*object);
                // The store's list can include objects that are not live, so these are filtered
                // here. The type ids are compared in 32 bits, the width the caller passes. Hidden
                // entities are left out.
                if (object->live() && !reference.isNull() &&
                    static_cast<std::uint32_t>(reference.typeId()) == typeId &&
                    DisplayState::instance().isEntityVisible(reference)) {
                    shown.push_back(reference);
                }
            }
        }
        return shown;
    }
    Zyn::ZynResult_22_3 displayEntityList(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list, bool shown) override {
        // A missing list is a failure, whereas an empty one succeeds.
        if (list.isNull()) {
            return Zyn::ZynResult_22_3::failure();
        }
        DisplayState::instance().setEntitiesVisible(list->references(), shown);
        return {};
    }
    Zyn::ZynResult_22_3 setEntitiesVisible(const Zyn::ZynSequence<std::uint32_t>& displayIds,
                                           bool shown) override {
        EntityReferenceSequence entities;
        for (const std::uint32_t id : displayIds) {
            // All ids are resolved before anything is shown or hidden. If the second of three ids
            // names no entity, the call fails and the first keeps its state too.
            const auto reference = displayReference(id);
            if (!reference) {
                return Zyn::ZynResult_22_3::failure();
            }
            entities.push_back(*reference);
        }
        DisplayState::instance().setEntitiesVisible(entities, shown);
        return {};
    }
    void setEntitiesColor(const EntityReferenceSequence& entities, std::uint32_t argb) override {
        for (const auto& entity : entities) {
            DisplayState::instance().setEntityColor(entity, argb);
        }
    }
    std::uint32_t getEntityColor(const EntityReference& entity) override {
        return DisplayState::instance().entityColor(entity);
    }
    void setEntitiesEmphasis(const EntityReferenceSequence& entities, bool on) override {
        for (const auto& entity : entities) {
            DisplayState::instance().setEntityEmphasis(entity, on);
        }
    }
    bool isEntityEmphasized(const EntityReference& entity) override {
        return DisplayState::instance().isEntityEmphasized(entity);
    }
    void setDisplayAttributes(const EntityReferenceSequence& entities, const DisplayFlags& flags) override {
        for (const auto& entity : entities) {
            DisplayState::instance().setDisplayFlags(entity, flags);
        }
    }
    DisplayFlags getDisplayAttributes(const EntityReference& entity) override {
        return DisplayState::instance().displayFlags(entity);
    }
    float getEntityDisplayValue(const EntityReference& entity) override {
        return DisplayState::instance().displayValue(entity);
    }
    void setEntitiesDisplayValue(const EntityReferenceSequence& entities, float value) override {
        for (const auto& entity : entities) {
            DisplayState::instance().setDisplayValue(entity, value);
        }
    }
    void setTypesVisible(const Zyn::ZynSequence<std::uint64_t>& typeIds, bool shown) override {
        // This sets the state of the type itself, not of the entities that have it now.
        for (const std::uint64_t typeId : typeIds) {
            DisplayState::instance().setTypeVisible(typeId, shown);
        }
    }
    void setTypesOpacity(const Zyn::ZynSequence<std::uint64_t>& typeIds, float factor) override {
        for (const std::uint64_t typeId : typeIds) {
            DisplayState::instance().setTypeOpacity(typeId, factor);
        }
    }
    void setCoordinateSystemLabels(bool shown) override {
        DisplayState::instance().setCoordinateSystemLabels(shown);
    }
    void setToolDisplayMode(bool on) override { DisplayState::instance().setToolDisplay(on); }
    void highlightWholeEntities(std::uint32_t index, std::int32_t mode,
                                const EntityReferenceSequence& entities) override {
        // Whole entities share the index space of the other highlight calls, so clearHighlights()
        // with the same index clears them as well.
        highlightEntitySequence(index, mode, entities);
    }
    // A group's pieces light as the references they were picked as; element faces keep their kind.
    void highlightSubEntityGroups(std::uint32_t index, std::int32_t mode, const PickGroups& groups) override {
        // The null type makes each group keep its own type id.
        highlightEntitySequence(index, mode, piecesOf(groups, nullptr));
    }
    void highlightElementFaceGroups(std::uint32_t index, std::int32_t mode,
                                    const PickGroups& groups) override {
        // The type id is looked up on the first call and kept for later ones. Being static, it
        // also gives piecesOf() an address that stays valid.
        static const std::uint64_t FaceType = EntityTypeID(entitytype::FEMElementFace).typeID();
        highlightEntitySequence(index, mode, piecesOf(groups, &FaceType));
    }
    Zyn::ZynResult_22_3 getViewManipulationAccessor(
        Zyn::ZynSmartPointer<ZynIViewManipulationAccessorInterface>& accessor) override {
        // Each call makes a new accessor, which the caller's smart pointer then holds.
        accessor =
            Zyn::ZynSmartPointer<ZynIViewManipulationAccessorInterface>(new ViewManipulationAccessor());
        return {};
    }
    void setMarkerDirections(const EntityReferenceSequence& entities,
                             const Zyn::ZynFloat3DPointSequence& directions) override {
        // The lists are paired by position up to the shorter one. With three entities and two
        // directions, the third entity is left as it was.
        const std::size_t count = std::min(entities.size(), directions.size());
        for (std::size_t i = 0; i < count; ++i) {
            DisplayState::instance().setMarkerDirection(entities[i], directions[i]);
        }
    }
    Zyn::ZynResult_22_3 createAttributesAdapter(D3DPreviewTessData& part) override {
        // The host:: prefix is required: without it the name would resolve to this method, which
        // would call itself without end. The same holds for createColorDataMap() and
        // create3DPreview() below.
        return host::createAttributesAdapter(part);
    }
    Zyn::ZynResult_22_3 createColorDataMap(
        const Zyn::ZynSequence<ColorBand>& bands, const Zyn::ZynFloat3DPoint& below,
        const Zyn::ZynFloat3DPoint& above, const Zyn::ZynFloat3DPoint& undefined, std::int32_t blend,
        Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map) override {
        return host::createColorDataMap(bands, below, above, undefined, blend, map);
    }
    Zyn::ZynResult_22_3 create3DPreview(
        const PreviewDisplayRecord& record,
        Zyn::ZynSmartPointer<IDisplay3DPreviewAdapterInterface>& preview) override {
        return host::create3DPreview(record, preview);
    }
    void setMarkerDirections(const EntityReference& entity, std::uint32_t first,
                             const Zyn::ZynFloat3DPointSequence& directions) override {
        // This overload gives one entity a whole list of directions along with a start index,
        // where the one above gives each entity a single direction.
        DisplayState::instance().setMarkerDirections(entity, first, directions);
    }
    Zyn::ZynResult_22_3 createAttributeSet(
        std::uint32_t& id, Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface>& attributes) override {
        // The set must exist before its adapter is made, because the adapter is obtained by the
        // set's id. The caller keeps the id to apply the set or remove it later.
        id = DisplayState::instance().attributeSets().create();
        attributes = attributeSetAdapter(id);
        return {};
    }
    Zyn::ZynResult_22_3 removeAttributeSet(std::uint32_t id) override {
        // A refused removal is reported as a failure, so callers can tell it from a removal that
        // took place.
        return DisplayState::instance().attributeSets().remove(id) ? Zyn::ZynResult_22_3()
                                                                   : Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 applyAttributeSet(bool replace, std::uint32_t id, std::int32_t mode,
                                          const EntityReferenceSequence& entities) override {
        // The id and the replace flag change places here. A bool and an integer convert into each
        // other silently, so a mix-up would still compile.
        return DisplayState::instance().attributeSets().apply(id, replace, mode, entities)
                   ? Zyn::ZynResult_22_3()
                   : Zyn::ZynResult_22_3::failure();
    }
    void setActiveAttributeSets(const Zyn::ZynSequence<std::uint32_t>& ids) override {
        DisplayState::instance().attributeSets().setActive({ids.begin(), ids.end()});
    }
    void setHighlightColor(std::uint32_t channel, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue) override {
        // Channels are a record apart from the indexed highlights used by
        // highlightEntitySequence(); clearHighlights() addresses only the indexed ones.
        DisplayState::instance().highlightChannels().setColor(channel, red, green, blue);
    }
    void highlightEntities(std::int32_t scope, std::uint32_t channel, std::int32_t mode,
                           const EntityReferenceSequence& entities) override {
        // The interface takes the scope first, but the channel record takes the channel first.
        // Both are 32-bit integers, so swapped arguments would compile without an error.
        DisplayState::instance().highlightChannels().lightWhole(channel, scope, mode, entities);
    }
    void highlightSubEntities(std::uint32_t channel, std::int32_t mode,
                              const HighlightEntitySeq& pieces) override {
        DisplayState::instance().highlightChannels().lightPieces(channel, mode, pieces);
    }
    Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface> getHighlightAttributes(
        std::uint32_t channel) override {
        auto& state = DisplayState::instance();
        std::uint32_t set = state.highlightChannels().attributeSet(channel);
        // Zero means the channel has no set yet. The second test covers a channel that still holds
        // the id of a set that is gone, for example after removeAttributeSet(). In both cases a
        // new set is made.
        if (set == 0 || state.attributeSets().attributes(set) == nullptr) {
            set = state.attributeSets().create();
            // Storing the id lets the next call for this channel return the same set, so
            // attributes given through one adapter are found again through another.
            state.highlightChannels().setAttributeSet(channel, set);
        }
        return attributeSetAdapter(set);
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getDisplayDataManager() {
    // Each call creates a new service object. That loses nothing, because what callers set through
    // it is kept in DisplayState.
    return Zyn::ZynSmartPointer<ZynIDisplay3DDataManagerInterface>(new DisplayDataManagerService());
}

}  // namespace host
