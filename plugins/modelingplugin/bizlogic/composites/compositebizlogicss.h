#pragma once
// The composite tool: the user turns a sheet body into a layered panel (or chooses one), then adds
// plies to faces of it on the ply tab, while the panel's zones follow every ply change. The tool
// walks nine stages (`compositestages.h`), talks to its panel through the panel's record and
// change names, and to the model through the host's composite model. The host's composite
// commands end in `createPanel`, `createPly` and `editPly`, each handing back its undo command.
// The registry keeps one instance and files it under the tool's six command names.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/composites/compositedataservice.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/properties/association.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/composites/compositedisplayentities.h"
#include "plugins/modelingplugin/bizlogic/composites/compositestages.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"
#include "plugins/modelingplugin/bizlogic/generated/compositebizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

// A body the tool tinted while a panel is chosen: the tint, the colour it had, and what the body
// already carries (which chooses the instruction over it).
struct BodyColorEntry {
    std::uint32_t tintColor = 0;
    std::uint32_t savedColor = 0;
    bool hasPanel = false;
    bool hasSection = false;
    bool hasMaterial = false;
};

class CompositeBizLogicSS final
    : public StagedToolFrame<generated::CompositeBizLogicSSBase>,
      public host::DataServiceWrapper<ModelingServiceModule::ICompositeDataService> {
  public:
    using Event = host::GestureEventParameter;
    using Picks = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using Result = Zyn::ZynResult_22_3;
    using Record = ModelingServiceModule::CompositePanelRecord;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    using Associations = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>>;

    explicit CompositeBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~CompositeBizLogicSS() override;

    // The feature interface.
    void onPanelEvent(std::string eventName) override;
    bool isPickedEntityInPanel(const EntityList& picks) override;
    EntityPointer getCurrentPlyEntity() override;
    EntityPointer getCurrentZoneEntity() override;
    Result createPanel(const host::EntityReference& body, EntityPointer& panelEntity,
                       Command& command) override;
    Result removePanels(const EntityList& picks, Command& command) override;
    Result createPly(const Zyn::CmdParameters& params, EntityPointer& plyEntity, Command& command) override;
    Result removePlies(const EntityList& plies, Zyn::EOM::IEOMObjectSequence& objects,
                       Command& command) override;
    Result editPly(const Zyn::CmdParameters& params, Command& command) override;
    Result flipPanelDirection(const host::EntityReference& panel, Command& command) override;
    Result reorderZoneLayer(const Zyn::CmdParameters& params, ZoneSequence& impactedZones,
                            Command& command) override;
    void resetZoneLayer(const PanelPointer& panel, ZoneSequence& createdZones,
                        ZoneSequence& removedZones) override;
    void reportWarpWeftFailures(std::int32_t failures) override;
    void applySelectedStandardCoordSys() override;
    void setOrientationEulerAngles(const SettedFloatValueWraper& first, const SettedFloatValueWraper& second,
                                   const SettedFloatValueWraper& third) override;

    // The orientation panel's client: the panel follows the orientation panel's choices itself;
    // the material-direction handle moves to the panel's material frame, and shows only while the
    // integrated system orients the panel.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showManipulator() override;
    void hideManipulator() override;

    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
    using host::EntityObserver::entityChanged;

    // The associations of the attribute type (`Material::Material`, `Property::ShellSection`)
    // that reach the body: directly, through its regions, or through its first mesh.
    static void collectBodyAssociations(const ObjectPointer& body, Associations& associations,
                                        const icu::UnicodeString& typeName);

    // Readable state.
    std::int32_t stage() const { return stage_; }
    const PanelPointer& currentPanel() const { return currentPanel_; }
    const std::map<ObjectPointer, BodyColorEntry, host::EOMCompare>& tintedBodies() const {
        return entityColors_;
    }
    const CompositeDisplayEntities* displayEntities() const { return displayEntities_.get(); }

  private:
    // Construction.
    void bindGestures();
    void buildStageTable();
    // The panel's named events, each run with the wait cursor over what it blocks.
    void buildPanelReactions();

    // Stages.
    void setStage(std::int32_t next);
    void enterPanelSelectionStage();
    void enterPanelGlyphStage();
    void enterPlyStage();
    void enterAssigningStage();
    void leavePanelSelectionStage();
    void showStageInstruction();
    void pushActiveTab(std::int32_t tab);
    void switchTabGlyphs(std::int32_t tab);
    void onDirectionVisibility();
    void onActiveTabIndex();
    void onSwitchSurfaceCommand();
    Result onKeyEvent(const Event& event, const Picks& picks);
    // A pointer dragged with the button held goes to the manipulator of a panel drag stage.
    Result onManipulatorEvent(const Event& event, const Picks& picks);

    // Start, end, panel choice and the view.
    Result onToolStart();
    Result onToolEnd();
    Result onSelect(const Event& event, const Picks& picks);
    Result onHover(const Event& event, const Picks& picks);
    void onEditEntity(const host::EntityReference& reference);
    void releaseCurrentPanel();
    bool choosePanelOnBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body,
                           const host::EntityReference& reference);
    void onZoomInCommand();
    void onZoomOutCommand();
    void setCompositeOption(bool on);
    void attachToOrientationPanel(bool attach);

    // Picks.
    Result onPick(const Event& event, const Picks& picks);
    // A picked material-axes or offset glyph starts its drag stage; false for any other pick.
    bool dragPickedGlyph(const host::EntityReference& picked);
    void pickOnPlyTab(const host::EntityReferenceSequence& picks);
    void choosePickedZone(const host::EntityReference& picked);
    void normalizeSelection();
    // Of a selection of several ply targets, keeps the one kind that ranks first.
    void keepOneKindSelected(const host::EntityReferenceSequence& selected);
    // Hands the event to the manipulator being dragged; failure without one.
    Result forwardToTransformManipulator(const Event& event, const Picks& picks);
    void onAddingPly();
    // The faces of the edited ply are selected and lit again.
    void selectEditedPlyFaces(const Record& record);
    void dropZonesFromSelection();
    // The body picked to choose the panel leaves the selection, so that it is no ply's target.
    void dropPanelBodyFromSelection();

    // The drag handles of the material direction, the offset and the current ply's angle, made as
    // their stage begins and dropped as it ends.
    void showTransformManipulator(const char* name, const char* mode, const host::UTMPosition& position,
                                  host::UTMHelper::PreviewCallback preview,
                                  host::UTMHelper::TransformCallback transform, bool shown);
    void createMaterialManipulator();
    void createOffsetManipulator();
    void createPlyManipulator();
    void removeManipulator();
    void removeMaterialManipulator();
    void moveMaterialHandleToPanel();
    void writeEulerAngles(const host::UTMPosition& position);
    void onMaterialManipulatorPreview(const host::UTMPosition& position);
    void onMaterialManipulatorTransform(host::UTMPosition& position);
    void onOffsetManipulatorPreview(const host::UTMPosition& position);
    void onOffsetManipulatorTransform(host::UTMPosition& position);
    void onPlyManipulatorPreview(const host::UTMPosition& position);
    void onPlyManipulatorTransform(host::UTMPosition& position);
    void onBeginPlyAngleEditing();

    // The panel record.
    void tintCandidateBodies(bool saveColors);
    void updatePanelData(const std::string& keyword);
    void notifyPanelState(const std::string& name);
    void applyStoredColors();
    void onAddPlyCommand();
    void onAddingPlyStage();
    void onLayerUpCommand();
    void onLayerDownCommand();
    void moveSelectedLayer(const char* action);
    void onDeletePlyCommand();
    void onFlipCommand();
    // The current panel left the model: back to choosing one.
    void leaveRemovedPanel();
    void onPanelChanged(std::int32_t kind, const DataBunch& data, Record& record);
    // The current ply (zone) chosen in the panel's table, and its glyphs.
    void onSelectedPly();
    void onSelectedZone();
    // The current ply's axes and lines drawn again, for `current` (none to show no ply).
    void showCurrentPly(const PlyPointer& current);
    bool isCurrentPly(const PlyPointer& ply) const;
    bool onPlyTab() const;
    void onMaterialChanged(Record& record);
    void onPlyChanged(std::int32_t kind, const PlyPointer& ply, Record& record);
    void appendPlyRows(Record& record) const;
    // Lists every zone of the current panel in the record and tells the panel.
    void refillZoneRows(Record& record);
    void clearMessageTexts();
    void setMessageDetail(icu::UnicodeString&& detail) { messageText2_ = std::move(detail); }
    // A ply operation's message: queued while the tool is in a stage, shown at once otherwise.
    void showPlyMessage(const icu::UnicodeString& text, host::Severity severity) const;

    // The panel's edits of the panel's values and of its plies'.
    using PlyRow = ModelingServiceModule::CompositePlyRow;
    using PlyValue = std::optional<std::pair<const char*, Zyn::ZynAny_22_3>>;
    using PlyRowValue = std::function<PlyValue(const PlyRow&)>;
    EntityPointer panelEntity() const;
    // Writes one property on the entity, as one edit.
    static void writeProperty(const EntityPointer& entity, const char* key, const Zyn::ZynAny_22_3& value);
    void onPanelName();
    void onPanelDescription();
    void updatePanelOrientation();
    void onPanelOffset();
    void onAllowableStress();
    void onStructuralDampingCoefficient();
    void onPlyAngle();
    void onPlyThickness();
    void onPlyColor();
    void onPlyMaterial();
    // Writes on each ply of the table what `valueOf` makes of its row (nothing for none).
    void writePlyRows(const PlyRowValue& valueOf);

    // Creation.
    void numberZones(const ZoneSequence& zones) const;
    // The command alone, or in a sequence under `label` with a record that regroups the coordinate
    // systems after each undo and redo (they are regrouped at once too).
    static Command withRegrouping(const Command& command, const Zyn::EOM::IEOMObjectSequence& systems,
                                  const char16_t* label);
    bool takePlyValues(const DataBunch& values, const PlyPointer& ply,
                       Zyn::ZynSmartPointer<Zyn::EOM::IEOMSheetStockInterface>& stock);

    std::int32_t stage_ = composite::stage::Idle;
    std::map<ObjectPointer, BodyColorEntry, host::EOMCompare> entityColors_;
    PanelPointer currentPanel_;
    bool addingPly_ = false;
    icu::UnicodeString messageText1_;
    icu::UnicodeString messageText2_;
    icu::UnicodeString infoMessage_;
    bool updatingOrientation_ = false;
    // The four types the tool observes while it runs, each withdrawn as the tool ends or goes.
    std::array<TypeObservation, 4> observations_;
    // What the tool shows of its panel, from its start to its end.
    std::unique_ptr<CompositeDisplayEntities> displayEntities_;
    // The manipulator of the frame being dragged; at most one at a time.
    std::unique_ptr<host::UTMHelper> transformManipulator_;
};

}  // namespace drovek::vorla::plugin::modeling
