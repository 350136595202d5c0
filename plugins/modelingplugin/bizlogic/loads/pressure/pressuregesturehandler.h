#pragma once
// The pressure tools: a uniform pressure on faces and two-dimensional elements. The creation tool
// ("PressureLoadCommand") previews the pressure under the cursor and makes a load from each pick of
// faces or elements through the host's creator "CreatePressureLoad", which comes back to `create`;
// a pick of an existing pressure load selects it instead. The editing tool
// ("PressureLoadEditGesture") takes a load, new regions and the edit panel's values and writes
// them into the load as "pressureparam", which the host hands to `modify`.

#include <memory>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/commands/ientitycreator.h"
#include "host/api/display/previewglyph.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/observers/entityobserver.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ipressurebizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressureloadparadata.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

// The bundle entries of the pressure creator, and the property of an edit.
inline constexpr const char* PressureParamKey = "pLoadParaData";
inline constexpr const char* PressureRegionKey = "region";
inline constexpr const char* PressureApplicationKey = "appData";
inline constexpr const char* PressureEditKey = host::propertykey::PressureEdit;
// The panel element that shows the selected load's magnitude beside it.
inline constexpr const char* PressureDimensionBox = host::panelkey::pressure::DimensionBox;
// How a refusal of a magnitude names it.
inline constexpr const char* MagnitudeField = "The pressure magnitude";

class PressureGestureHandler : public GestureEventHandlerImpl,
                               public IBizlogic,
                               public IRecycleBizLogic,
                               public host::EntityObserver,
                               public IPressureBizlogic,
                               public host::IEntityCreator {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using ApplicationPointer = Zyn::ZynSmartPointer<IApplyLoadEntityInterface>;

    PressureGestureHandler();
    ~PressureGestureHandler() override;

    BaseEntityPointer create(const PressureLoadParaData& param, const RegionList& regions,
                             const Zyn::ZynIService& unused, Command& outCommand) override;
    Zyn::ZynResult_22_3 remove(const appfw::IEntities& loads, Command& outCommand) override;
    Zyn::ZynResult_22_3 modify(const EntityPointer& load, const Zyn::CmdParameters& params,
                               Command& outCommand) override;
    void edit() override {}
    Zyn::ZynResult_22_3 recycle(const appfw::IEntities& entities) override;
    Zyn::ZynResult_22_3 restore(const appfw::IEntities& entities) override;

    // The creator's bundle: the record under "pLoadParaData", the regions under "region".
    Zyn::ZynIService createEntity(const DataBunch& bundle, Command& command) override;

    // Panel values reach only the tool's own handler; none is cached.
    Zyn::ZynResult_22_3 propertyChanged(const std::string& name, const Zyn::ZynAny_22_3& value) override;
    // The view's redraws move a shown dimension box along with its load.
    void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) override;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

    // The regions a pick names: faces, two-dimensional elements and element faces as they are, and
    // every element of a picked two-dimensional mesh.
    static host::EntityReferenceSequence collectRegions(const host::EntityReferenceSequence& picks);

    bool isActive() const { return active_ != 0; }
    const BaseEntityPointer& selectedEntity() const { return selectedEntity_; }

  protected:
    Zyn::ZynResult_22_3 onToolStart();
    Zyn::ZynResult_22_3 onToolStop();
    virtual Zyn::ZynResult_22_3 onToolEnd();
    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& event, const EntityList& picks);
    virtual Zyn::ZynResult_22_3 onPickList(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onReset(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onHideDimensionBox(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onShowDimensionBox(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onCursorMove(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onHoverEntities(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onSelectionChanged(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 ignoreEvent(const host::GestureEventParameter& event, const EntityList& picks);
    // The panel's Apply loads the regions selected, as their pick does; with none it is refused.
    Zyn::ZynResult_22_3 onApply(const host::GestureEventParameter& event, const EntityList& picks);

    // Selects an existing load or makes one of the picked regions and the panel's values.
    void applyPick(const host::EntityReferenceSequence& picks);
    void selectForEdit(const BaseEntityPointer& entity, bool showBox);
    // The application the dimension box stands beside: the selected one, else the first of the
    // selected load.
    void holdEditedApplication(const BaseEntityPointer& entity);
    void releaseEditedApplication();
    void forgetSelectedLoad();
    void resetSelection();
    bool recycleOne(const EntityPointer& entity);
    void placePreviewGlyph(const Zyn::ZynFloat3DPoint& point, const Zyn::ZynFloat3DPoint& direction);
    void hideDimensionBox(const char* key);
    void showDimensionBox(const char* key);

    host::PreviewGlyph* previewGlyph_ = nullptr;
    std::unique_ptr<host::PressurePreviewMarkerAdapter> markerAdapter_;
    Zyn::ZynSequence<std::uint32_t> pickTypeIds_;
    // The application whose magnitude the dimension box shows and edits.
    ApplicationPointer editedApplication_;
    bool hoveringEntity_ = false;
    bool dimensionBoxHidden_ = true;
    BaseEntityPointer selectedEntity_;
    Zyn::ZynSmartPointer<IModelLoadEventEntityInterface> selectedLoadEvent_;
    std::int32_t active_ = 0;
    // Hears the removal of the selected load while it is selected.
    EntityObservation selectionObservation_;
    // What `recycle` took away, in the order taken: each entity under a trash key of its own, with
    // the parent it had, so that `restore` brings back what it is asked for and the parents that
    // went into the bin after it.
    struct Recycled {
        icu::UnicodeString key;
        EntityPointer entity;
        EntityPointer parent;
    };
    std::vector<Recycled> recycled_;
};

class EditPressureGestureHandler final : public PressureGestureHandler {
  public:
    EditPressureGestureHandler();

    void edit() override;
    const host::EntityReferenceSequence& editRegions() const { return editRegions_; }

  private:
    Zyn::ZynResult_22_3 onToolEnd() override;
    Zyn::ZynResult_22_3 onPickList(const host::GestureEventParameter& event,
                                   const EntityList& picks) override;
    Zyn::ZynResult_22_3 editPick(const host::GestureEventParameter& event, const EntityList& picks);
    void applyEdit(const host::EntityReferenceSequence& picks);

    host::EntityReferenceSequence editRegions_;
};

}  // namespace drovek::vorla::plugin::modeling
