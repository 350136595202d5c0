#pragma once
// The display data manager of the 3-D view, as the tools reach it (`ServiceHelper::getDisplayDataManager`):
// the pick container that snapping shows, highlights by index and mode, shown and hidden entities,
// entity colours and marker directions. Everything lands in the host's readable view state,
// `DisplayState`; none of it is journaled.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/attributesets.h"
#include "host/api/display/colordatamap.h"
#include "host/api/display/highlightentity.h"
#include "host/api/display/pickgroups.h"
#include "host/api/display/previewrecords.h"
#include "host/api/display/zynipickselectcontainerinterface.h"
#include "host/api/display/zyniviewmanipulationaccessorinterface.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

// Four display flags of an entity, kept until they are set again.
struct DisplayFlags {
    bool first = false;
    bool second = false;
    bool third = false;
    bool fourth = false;
    friend bool operator==(const DisplayFlags&, const DisplayFlags&) = default;
};

class ZynIDisplay3DDataManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIDisplay3DDataManager",
                                                        {0x7c3e91a0d25b4f18, 0xb06d2e8f4c1a9573}};

    // The picks the view shows as snapped; an empty pointer shows none.
    virtual void setPickContainer(
        const Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface>& container) = 0;
    // Lights entities under a registered highlight index (modes as `HighlightMode`).
    virtual void highlightEntitySequence(std::uint32_t index, std::int32_t mode,
                                         const EntityReferenceSequence& entities) = 0;
    // The same for a highlight sequence (`PluginHelper::getHighlightEntitySeq`): each record lights
    // the piece of its body or mesh that it names.
    virtual void highlightEntitySequence(std::uint32_t index, std::int32_t mode,
                                         const HighlightEntitySeq& pieces) = 0;
    // Takes the light of the listed indices away. `flag` is unused: no tool gives it a meaning, and
    // the lights of the listed indices go the same way whatever its value.
    virtual void clearHighlights(const Zyn::ZynSequence<std::uint32_t>& indices, std::int32_t flag) = 0;
    virtual void setEntitiesVisible(const EntityReferenceSequence& entities, bool shown) = 0;
    // Shows or hides every entity of the listed types (`EntityTypeID` ids), and sets how opaque the
    // view draws them (1 fully, 0 not at all; a factor outside is held to that range).
    virtual void setTypesVisible(const Zyn::ZynSequence<std::uint64_t>& typeIds, bool shown) = 0;
    virtual void setTypesOpacity(const Zyn::ZynSequence<std::uint64_t>& typeIds, float factor) = 0;
    // What the view shows of the model of one entity type id (part instances, bodies, meshes), in
    // creation order; hidden entities are left out.
    virtual EntityReferenceSequence getEntitiesOfType(std::uint32_t typeId) = 0;
    // Shows or hides the entities of a list; failure, and nothing changes, without a list.
    virtual Zyn::ZynResult_22_3 displayEntityList(
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list, bool shown) = 0;
    // Shows or hides entities by their display ids (`IBaseEntityInterface::getId`). An id no entity
    // of the model has refuses the whole list: failure, and nothing changes.
    virtual Zyn::ZynResult_22_3 setEntitiesVisible(const Zyn::ZynSequence<std::uint32_t>& displayIds,
                                                   bool shown) = 0;
    virtual void setEntitiesColor(const EntityReferenceSequence& entities, std::uint32_t argb) = 0;
    // 0 for an entity without a colour of its own.
    virtual std::uint32_t getEntityColor(const EntityReference& entity) = 0;
    // Draws the entities emphasised, or plainly again.
    virtual void setEntitiesEmphasis(const EntityReferenceSequence& entities, bool on) = 0;
    virtual bool isEntityEmphasized(const EntityReference& entity) = 0;
    virtual void setDisplayAttributes(const EntityReferenceSequence& entities, const DisplayFlags& flags) = 0;
    // All clear for an entity never given flags.
    virtual DisplayFlags getDisplayAttributes(const EntityReference& entity) = 0;
    // How fully the view draws an entity, from 0 (not at all) to 1 (as it is, until set): a tool
    // dims what it does not work on and gives it back its value at its end.
    virtual float getEntityDisplayValue(const EntityReference& entity) = 0;
    virtual void setEntitiesDisplayValue(const EntityReferenceSequence& entities, float value) = 0;
    // Writes the axis names beside the triads of the coordinate systems the view draws, or stops.
    virtual void setCoordinateSystemLabels(bool shown) = 0;
    // The directions in which the markers of the entities point.
    virtual void setMarkerDirections(const EntityReferenceSequence& entities,
                                     const Zyn::ZynFloat3DPointSequence& directions) = 0;
    // Gives a preview part its attributes adapter (in `part.attributes`).
    virtual Zyn::ZynResult_22_3 createAttributesAdapter(D3DPreviewTessData& part) = 0;
    // Shows a preview made of the record's points and parts; `preview` receives its adapter.
    virtual Zyn::ZynResult_22_3 create3DPreview(
        const PreviewDisplayRecord& record,
        Zyn::ZynSmartPointer<IDisplay3DPreviewAdapterInterface>& preview) = 0;
    // A colour data map of the bands, with the colours of values below, above and without a band and
    // the blend (`ColorBlend`); no bands or an unknown blend give failure and an empty map.
    virtual Zyn::ZynResult_22_3 createColorDataMap(
        const Zyn::ZynSequence<ColorBand>& bands, const Zyn::ZynFloat3DPoint& below,
        const Zyn::ZynFloat3DPoint& above, const Zyn::ZynFloat3DPoint& undefined, std::int32_t blend,
        Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map) = 0;
    // A new display attribute set: its id (set before the call to 0xFFFFFFFF) and the adapter that
    // edits its settings.
    virtual Zyn::ZynResult_22_3 createAttributeSet(
        std::uint32_t& id, Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface>& attributes) = 0;
    // Fails for an unknown id or the view's own emphasis (set 1).
    virtual Zyn::ZynResult_22_3 removeAttributeSet(std::uint32_t id) = 0;
    // Paints the entities with the set in the mode; `replace` takes the set off what it painted
    // before. Fails, changing nothing, for an unknown id.
    virtual Zyn::ZynResult_22_3 applyAttributeSet(bool replace, std::uint32_t id, std::int32_t mode,
                                                  const EntityReferenceSequence& entities) = 0;
    // The sets that paint, in order.
    virtual void setActiveAttributeSets(const Zyn::ZynSequence<std::uint32_t>& ids) = 0;
    // The directions of the markers one entity draws at its anchors, from the anchor `first` on.
    virtual void setMarkerDirections(const EntityReference& entity, std::uint32_t first,
                                     const Zyn::ZynFloat3DPointSequence& directions) = 0;

    // The numbered highlight channels (`HighlightChannels`): the colour a channel lights in, what
    // it lights whole or as pieces, and the attributes with which the view paints it (made on the
    // first request, then the same set each time).
    virtual void setHighlightColor(std::uint32_t channel, std::uint8_t red, std::uint8_t green,
                                   std::uint8_t blue) = 0;
    virtual void highlightEntities(std::int32_t scope, std::uint32_t channel, std::int32_t mode,
                                   const EntityReferenceSequence& entities) = 0;
    virtual void highlightSubEntities(std::uint32_t channel, std::int32_t mode,
                                      const HighlightEntitySeq& pieces) = 0;
    virtual Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface> getHighlightAttributes(
        std::uint32_t channel) = 0;
    // The tool display: while a tool that shows its own glyphs runs, the view draws the model as
    // the background of the tool's display.
    virtual void setToolDisplayMode(bool on) = 0;
    // Lights under a registered highlight index (modes as `HighlightMode`) whole entities, the
    // pieces of display entities, and the faces of elements of meshes, each group as it is listed.
    virtual void highlightWholeEntities(std::uint32_t index, std::int32_t mode,
                                        const EntityReferenceSequence& entities) = 0;
    virtual void highlightSubEntityGroups(std::uint32_t index, std::int32_t mode,
                                          const PickGroups& groups) = 0;
    virtual void highlightElementFaceGroups(std::uint32_t index, std::int32_t mode,
                                            const PickGroups& groups) = 0;
    // The accessor that moves the view's camera as a whole; always there in this host.
    virtual Zyn::ZynResult_22_3 getViewManipulationAccessor(
        Zyn::ZynSmartPointer<ZynIViewManipulationAccessorInterface>& accessor) = 0;
};

}  // namespace host
