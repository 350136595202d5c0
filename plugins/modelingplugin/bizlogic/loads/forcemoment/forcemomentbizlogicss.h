#pragma once
// The force/moment load tool: the user picks the application regions (nodes and vertices directly,
// or nodes, vertices, edges and faces through a remote point), places the remote point, orients the
// load and aims its force and moment with the arrow manipulator, while a preview shows the load
// that Apply makes. The tool walks through numbered stages (`ForceMomentStage`), each change of
// stage running the actions of its stage table, and follows its panel through its reaction table;
// the panel's values live in the parameter service. What the user picked, the manipulators and the
// preview are objects of their own that the tool owns (`ForceMomentPicks`,
// `ForceMomentManipulators`, `ForceMomentPreview`); the tool's operations hand over to them.
// Apply queues the bundle of the panel and the picks for the host's "CreateForceMomentCmd", which
// comes back to `create`, or writes it into the load being edited, which the host hands to
// `modify`. The registry keeps one instance and files it under the tool's command names.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "host/api/manipulator/utmhelper.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/forcemomentbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentmanipulators.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentpicks.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentpreview.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentstages.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentvalues.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

class ForceMomentBizLogicSS final : public StagedTool<generated::ForceMomentBizLogicSSBase> {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using Result = Zyn::ZynResult_22_3;

    explicit ForceMomentBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~ForceMomentBizLogicSS() override;

    // The service's operations.
    bool canApply() override;
    Result queueApply() override;
    Result create(const Zyn::CmdParameters& parameters, EntityPointer& entity, Command& command) override;
    Result remove(const appfw::IEntities& loads, Command& command) override;
    Result modify(const EntityPointer& entity, const Zyn::CmdParameters& parameters,
                  Command& command) override;
    Result recycle(const EntityList& references, Zyn::CmdParameters& outParameters) override;
    Zyn::ZynSmartPointer<IBaseEntityInterface> newLoadDefinition(std::int32_t type,
                                                                 const Zyn::ZynIService& definitionSet,
                                                                 Command& command) override;
    Zyn::ZynSmartPointer<IBaseEntityInterface> cloneLoadDefinition(const Zyn::ZynIService& source,
                                                                   const icu::UnicodeString& name,
                                                                   Command& command) override;
    using Dependence = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>;
    // A new frequency dependence in the current model with the source's data; empty for none.
    Dependence copyFrequencyDependence(const Dependence& source);
    bool forwardFFT1(const host::FFTHelper::Array& times, const host::FFTHelper::Array& values,
                     host::FFTHelper::Array& frequencies, host::FFTHelper::Array& real,
                     host::FFTHelper::Array& imaginary) override;
    bool inverseFFT(const host::FFTHelper::Array& frequencies, const host::FFTHelper::Array& real,
                    const host::FFTHelper::Array& imaginary, host::FFTHelper::Array& times,
                    host::FFTHelper::Array& values) override;

    // The stage buttons: 0 the regions, 1 the remote point.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t index) override;
    bool isStagePopulated(std::int32_t index) override;
    std::string getStageTipColor(std::int32_t index) override;
    bool areStageButtonsVisible() override;
    // The panel's reset of a stage button, run as a work item.
    void onStageButtonReset(std::int32_t index) override;

    // The orientation panel's client.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showManipulator() override;
    void hideManipulator() override;

    // A new model takes the reference constraint away.
    void sessionChanged(std::int32_t change) override;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    std::uint32_t stage() const { return stage_; }
    // The entity type ids of the pickable kinds a mask names, in the order of the kinds.
    static Zyn::ZynSequence<std::uint32_t> getPickableTypeIds(std::uint32_t mask) {
        return ForceMomentPicks::getPickableTypeIds(mask);
    }

  private:
    // Copies of definitions, made in the source's set.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> copyStatic(
        Zyn::EOM::IEOMLoadDefinitionSetInterface& set, Zyn::EOM::IEOMForceMomentLoadInterface& source,
        const icu::UnicodeString& name);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> copyDynamic(
        Zyn::EOM::IEOMLoadDefinitionSetInterface& set, Zyn::EOM::IEOMDynamicForceMomentLoadInterface& source,
        const icu::UnicodeString& name);
    // Start, end and editing.
    void addTransitions();
    void addPickTransitions();
    void addManipulatorTransitions();
    void addPreviewTransitions();
    void bindGestures();
    Result onInitialize();
    Result onExit();
    void editLoad(const host::EntityReference& reference);
    void readEditedRegions(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    bool readEditedNodeTie(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void readEditedRemotePoint(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void chooseEditStage();
    void endEditing();
    void rebuildReferenceConstraints();
    Result onUndoRedoDomainEvent();
    void restartAndReread();
    // The panel made ready for a new load, and picking from the start.
    void startNewLoad();

    // Stages.
    void setStage(std::uint32_t next);
    void restart();
    void moveToArrowOrGlyph(std::uint32_t glyph, std::uint32_t force, std::uint32_t moment, bool orient);
    bool isRemoteApproach() const;
    bool isAutoApplied() const override;
    void notifyPanel(const char* key);
    void notifyStageProperties();
    void notifyApplyEnable();
    void resetPickState();

    // Apply.
    void applyWorkItem();
    DataBunch applyBundle();

    // Picking, highlights and cursor, handed to the picks.
    void setRegionFilter();
    static void setRemoteFilter() { ForceMomentPicks::setRemoteFilter(); }
    static void setRegionGlyphFilter() { ForceMomentPicks::setRegionGlyphFilter(); }
    static void setRegionManipulatorFilter() { ForceMomentPicks::setRegionManipulatorFilter(); }
    static void setRegionTransformFilter() { ForceMomentPicks::setRegionTransformFilter(); }
    static void setRemoteGlyphFilter() { ForceMomentPicks::setRemoteGlyphFilter(); }
    static void setRemoteManipulatorFilter() { ForceMomentPicks::setRemoteManipulatorFilter(); }
    static void setRemoteTransformFilter() { ForceMomentPicks::setRemoteTransformFilter(); }
    static void syncSelection(const References& target) { ForceMomentPicks::syncSelection(target); }
    static bool resolvePickPoint(float x, float y, const References& picks, Zyn::ZynDouble3DPoint& point) {
        return ForceMomentPicks::resolvePickPoint(x, y, picks, point);
    }
    void setPickCursor() const;
    void clearHostSelection();
    void resetStageButton(std::int32_t button);
    void clearHostSelectionIfRemote();
    void highlightRegions();
    void highlightRemoteEntities();
    void clearRegionHighlights();
    void clearRemoteHighlight();
    void updateMouseInstruction();

    // Gestures.
    Result onSelection(const Event& event, const EntityList& picks);
    Result selectInStage(const References& picks);
    void selectRegions(const References& picks);
    void selectOnTransform(const Event& event, const EntityList& list, const References& picks);
    void selectOnArrow(const References& picks);
    Result onAdvance(const Event& event, const EntityList& picks);
    Result onBack(const Event& event, const EntityList& picks);
    Result onApplyRequest(const Event& event, const EntityList& picks);
    Result onKey(const Event& event, const EntityList& picks);
    Result onRotateKey(const Event& event, const EntityList& picks);
    Result forwardToTransform(const Event& event, const EntityList& picks);
    Result onLeave(const Event& event, const EntityList& picks);
    Result onDragEnd(const Event& event, const EntityList& picks);
    Result onMouseFollow(const Event& event, const EntityList& picks);
    Result onPickUnderMouse(const Event& event, const References& picks);
    Result onPreselection(const Event& event, const References& picks);
    void previewWithoutPreselection(const ForceMomentValues& values);
    void previewRegionPick(const host::EntityReference& hovered, const ForceMomentValues& values);
    void previewRemotePick(const host::EntityReference& hovered, const ForceMomentValues& values);
    // The glyph at a point, in the frame the panel or its coordinate system gives there.
    void placeGlyph(const Zyn::ZynDouble3DPoint& point, const ForceMomentValues& values);
    Result onArrowPress(const Event& event, const EntityList& picks);
    Result onDragGesture(const Event& event, const EntityList& picks);
    Result onTransformGesture(const Event& event, const EntityList& picks);
    Result onSwitchGesture(const Event& event, const EntityList& picks);
    void onPanelValues(const Zyn::CmdParameters& parameters);
    // The panel's reactions.
    void addReactions();
    void onAutoAppliedChanged();
    void onApproachChanged();
    void onLoadValuesChanged();
    void onReferenceConstraintChanged();
    void warnOrientationFixed();

    // Manipulators.
    void showRegionTransformManipulator();
    void showRemoteTransformManipulator();
    void releaseTransformManipulator();
    void showForceManipulator();
    void showMomentManipulator();
    void showArrow(bool force);
    void hideArrow();

    // Preview, handed to the preview.
    void updatePreview();
    void updateGraphVisibility() { preview_.updateGraphVisibility(); }
    Result applyCoordinateSystemFrame(const Zyn::ZynDouble3DPoint& point) {
        return preview_.applyCoordinateSystemFrame(point);
    }
    void takeRemotePointFromCoordinatePanel();
    void syncReferenceConstraintOrientation();
    void onManipulatorPreview(const host::UTMPosition& position);
    void onManipulatorTransform(host::UTMPosition& position);

    // Dimension box and coordinate-input panel.
    void showDimension(std::uint32_t id, const std::string& vectorName);
    static void showHideDimensionBox(const std::string& name, const std::string& label, double value);
    static void showHideCoordInputPanel(const std::string& action);
    static bool isCoordInputPanelVisible();

    std::uint32_t stage_ = NotRunning;
    Zyn::ZynSmartPointer<IForceMomentParamInterface> paramService_;
    ForceMomentPicks picks_;
    ForceMomentManipulators manipulators_;
    ForceMomentPreview preview_{paramService_, picks_};
    Zyn::ZynSmartPointer<IModelLoadEventEntityInterface> editedLoad_;
    host::EntityReference editedReference_;
    bool regionsPickedFlag_ = false;
    // The edited load acts on a node tie whose reference point stands on no picked entity, so a
    // move of that point changes the load.
    bool remoteIsTiePoint_ = false;
    bool applyingEdit_ = false;
    // The reference lists the last Apply's bundle names.
    EntityList appliedRegions_;
    EntityList appliedRemoteRegions_;
    SessionAttachment session_;
    TypeObservation loadObservation_;
    TypeObservation constraintObservation_;
};

}  // namespace drovek::vorla::plugin::modeling
