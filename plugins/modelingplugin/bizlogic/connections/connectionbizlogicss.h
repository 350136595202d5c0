#pragma once
// The connection tool: the service through which the user joins two ends of the model with a
// spring, rigid link, spring damper, damper, bushing or flexible link, and edits an existing
// connector. It walks its base's stages, reads and writes the connection panel's data, serves the
// panel's two rows of stage buttons, turns the connector with the orientation panel or the transform
// manipulator, and on Apply runs the host's "CreateConnectionCmd2", which comes back to `create` for
// the model's change and its undo command; an edit goes to the connector as "connDataEx". The
// registry files one instance under the tool's command names.

#include <string>

#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/keys/connections.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/connections/connbizlogic.h"
#include "plugins/modelingplugin/bizlogic/connections/connectiondatass.h"
#include "plugins/modelingplugin/bizlogic/generated/connectionbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelreactions.h"

namespace drovek::vorla::plugin::modeling {

// The connector kinds by their number.
enum class ConnectorKind : std::uint32_t {
    Spring = 0,
    RigidLink = 1,
    SpringDamper = 2,
    Damping = 3,
    Bushing = 4,
    FlexibleLink = 5,
};

// The orientation a connector takes from the panel's angles: when any of them is set, the three
// angles with `oriented` as their flag; unset and zero otherwise.
SettedDouble3DPointValue connectorAngles(const ConnectionValues& values, bool oriented);

// The entries of a connector's edit.
inline constexpr const char* ConnectionDataEntry = host::connectionkey::Data;
inline constexpr const char* ExtendedParamsEntry = host::connectionkey::Extended;

class ConnectionBizLogicSS final : public generated::ConnectionBizLogicSSBase, public ConnBizlogic {
  public:
    using DataPointer = Zyn::ZynSmartPointer<IConnectionDataInterface>;

    explicit ConnectionBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~ConnectionBizLogicSS() override;
    ConnectionBizLogicSS(const ConnectionBizLogicSS&) = delete;
    ConnectionBizLogicSS& operator=(const ConnectionBizLogicSS&) = delete;

    // The tool's service.
    bool isConnectionTool() override { return true; }
    Zyn::ZynResult_22_3 confirmSelection() override;
    Zyn::ZynResult_22_3 create(std::string type, const ConnectionValues& values, const RegionList& region1,
                               const RemotePointParam& remote1, const RegionList& region2,
                               const RemotePointParam& remote2, const Zyn::CmdParameters& extendedParams,
                               ConnectionPointer& entity, Command& command) override;
    Zyn::ZynResult_22_3 refresh() override { return {}; }
    Zyn::ZynResult_22_3 notice(std::string /*text*/) override { return {}; }
    // Takes the connector to edit when the host opens one.
    void startEdit(const host::EntityReference& reference);
    // The edit of a connector, run by the host when the tool writes its "connDataEx".
    Zyn::ZynResult_22_3 modifyConnector(const ConnectionPointer& connector, const Zyn::CmdParameters& edit,
                                        Command& command) override;

    // The panel's data tells which key changed.
    Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& key) override;

    // The stage buttons of each end (`first` or the second), which the panel reaches through the
    // end's row of buttons.
    std::int32_t endCurrentStage(bool first);
    void onEndStageButton(std::int32_t index, bool first);
    void endStageMessages(bool first, Zyn::ZynSequence<std::string>& out);
    void endStageTooltips(bool first, Zyn::ZynSequence<std::string>& out);
    bool isEndStageEnabled(bool first, std::int32_t index);
    bool isEndStagePopulated(bool first, std::int32_t index);
    void clearFirstEndStage(std::int32_t index);
    void clearSecondEndStage(std::int32_t index);
    std::string endStageColor(bool first, std::int32_t index);

    // The orientation panel.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showManipulator() override;
    void hideManipulator() override;

    bool entityChanged(std::int32_t kind,
                       const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) override;
    void onTransfer(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis1,
                    const Zyn::ZynDouble3DPoint& axis2, const Zyn::ZynDouble3DPoint& axis3) override;
    void onTransferState(std::int32_t state) override;

    ConnectorKind getConnectorKind() const;
    bool isSpring() const { return isType(connectionkind::Spring); }
    bool isRigidLink() const { return isType(connectionkind::RigidLink); }
    bool isSpringDamper() const { return isType(connectionkind::SpringDamper); }
    bool isDamping() const { return isType(connectionkind::Damping); }
    bool isBushing() const { return isType(connectionkind::Bushing); }
    bool isFlexibleLink() const { return isType(connectionkind::FlexibleLink); }
    bool isEditing() const { return editing_; }
    bool orientationSet() const { return orientationSet_; }
    const host::ZynDoubleMatrix33& editOrientation() const { return editOrientation_; }
    const Zyn::ZynSmartPointer<IConnectionEntityInterface>& editedConnection() const {
        return editConnection_;
    }

  protected:
    Zyn::ZynResult_22_3 onInitialize() override;
    Zyn::ZynResult_22_3 onTerminate() override;
    Zyn::ZynResult_22_3 onEventType31(const Event& event, const Entities& list) override;
    Zyn::ZynResult_22_3 onEventType24(const Event& event, const Entities& list) override;
    Zyn::ZynResult_22_3 onStageBack(const Event& event, const Entities& list) override;
    Zyn::ZynResult_22_3 onPrePick(const Event& event, const Entities& list) override;
    Zyn::ZynResult_22_3 onFirstEndValue(const std::string& key, const Zyn::ZynAny_22_3& value) override;
    Zyn::ZynResult_22_3 onSecondEndValue(const std::string& key, const Zyn::ZynAny_22_3& value) override;
    bool isPointPick(const Entities& list) override;
    Zyn::ZynResult_22_3 onCancel() override;
    Zyn::ZynResult_22_3 onKeyEvent(const Event& event, const Entities& list) override;
    void pickFirstLocation(const Entities& list) override;
    void setFirstLocation(double x, double y, double z) override;
    void pickSecondLocation(const Entities& list) override;
    void setSecondLocation(double x, double y, double z) override;
    void onStageChanged() override;
    void onFinalPick() override;
    void pickFirstSingle(const Entities& list) override;
    void pickFirstRegion(const Entities& list) override;
    void pickSecondSingle(const Entities& list) override;
    void pickSecondRegion(const Entities& list) override;
    void setStage(std::uint32_t stage) override;
    void showStageInstruction(std::uint32_t stage) override;
    void onStageEntered(std::uint32_t stage) override;
    void restart(bool showMessage) override;
    void onModeChanged() override {}
    void refreshPreview(int ignored) override;

  private:
    bool isType(const char* type) const;
    void attachDataService();
    void notifyStageProperty(int end, const std::string& property);
    void updateCursorAndIcon();
    void applyStageFilter(std::uint32_t stage, bool setPickMode);
    bool showHideCoordInputPanel(const std::string& action);
    void storeOrientationAngles(const host::ZynDoubleMatrix33& orientation);
    void refreshStageButtons(int id);
    Zyn::ZynResult_22_3 onLocationHover(const Event& event, const Entities& list);
    void stepBack();
    void startOrientation();
    void applyFinishedEnds();
    void apply();
    Zyn::ZynResult_22_3 buildCreateCommand();
    bool endsComplete() const;
    static void removeLocationFromRegion(Entities& regions, const Entities& locations);
    void refreshEndSelections();
    Zyn::CmdParameters extendedParameters(const char* clientKind) const;
    void modify();
    // Ends the edit, with the user told, when the edited connector has left the model; false while
    // it is there.
    bool endEditOfRemovedConnector();
    // Whether the connector being edited has left the model.
    bool connectorIsRemoved() const;
    // The apply mode and the ends' approaches the panel's data holds.
    void readPanelModes();
    // Puts the edited ends the user picked into the connector's data; false when they are refused.
    bool placeEditedEnds();
    // Hands the panel's name, description, approaches, orientation and kind's values to the edited
    // connector in one property change.
    void writeConnectorEdit();
    bool isFirstEndOnSamePart(const Entities& picks) const;
    bool isSecondEndOnSamePart(const Entities& picks) const;
    bool isEndOnSamePart(const Entities& picks, bool first) const;
    // The pick checks while an edited connector's ends are still its own.
    bool acceptsEditPick(const Entities& list, bool first);
    void updateBrowserNode(bool editing);
    void reloadEditedConnector();
    void readEditedOrientation();
    void rebuildPreviewPoints(int which);
    void storePickForPreview(const Entities& list);
    void syncSelection(const Entities& list);
    void updateAxisPreview(bool plain);
    // The panel's reactions.
    void addReactions();
    void onConnectorKindChanged();
    void onApplyModeChanged();
    void onFirstEndApproachChanged();
    void onSecondEndApproachChanged();
    // Forgets both ends and starts over, as a change of the apply mode or of the first end's
    // approach asks.
    void restartEnds();
    // Lets both ends go: their picks and points, their preview, the transfer and the coordinate
    // panel.
    void forgetEnds();
    // Takes the location typed into the coordinate panel.
    void onTypedLocation(const std::string& key);
    void onOrientationAnglesChanged();
    // Keeps a pick on a face or edge at a location stage as the point under the mouse.
    void pickLocationOnSurface(const Event& event, const host::EntityReference& pick);
    void clearEndStage(std::int32_t index, bool first);
    // Whether the panel picks the end as a region with a location apart from it.
    bool endApproach(bool first) const;
    void addEditObservers();
    void removeEditObservers();

    host::ConnDataWrapper editConnData_;
    Zyn::ZynSmartPointer<IConnectionEntityInterface> editConnection_;
    host::ZynDoubleMatrix33 editOrientation_{1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool orientationSet_ = false;
    bool endsReleased_ = true;
    bool editing_ = false;
    DataPointer dataService_;
    Zyn::ZynSmartPointer<IW2CoordInputPanelDSInterface> coordInputPanel_;
    Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface> propertyHolder_;
    PanelReactionTable reactions_;
    // The panel data hears the tool through this, so that neither keeps the other alive.
    PropertyChangeSubscription panelSubscription_;
    Entities hoverEntities_;
    bool observersAdded_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
