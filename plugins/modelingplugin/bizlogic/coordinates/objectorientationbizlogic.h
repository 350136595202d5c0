#pragma once
// The business logic of the orientation panel that every tool placing an oriented object shows.
// In the panel the user keeps the object's integrated coordinate system, turned by three Euler
// angles and shown with the tool's transform manipulator, or picks one of the model's coordinate
// systems. The service keeps the panel settings and the last angles of each kind of client for the
// life of the loaded library, fills the panel when it opens (from the edited object when one is
// edited), stores the user's changes, hands changed angles to the tool of the kind whose panel is
// open, lists the model's systems and highlights the one in use or under the mouse.
//
// One instance serves the process; the registry files it under "ObjectOrientationCmd". What the
// tools ask of it without holding it goes through the orientation queries it registers.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/coordinates/orientationrecords.h"
#include "plugins/modelingplugin/bizlogic/generated/objectorientationbizlogicbase.h"

namespace drovek::vorla::plugin::modeling {

class CoordSysHighlight;

class ObjectOrientationBizLogic final : public generated::ObjectOrientationBizLogicBase,
                                        public IBizlogic,
                                        public host::DataServiceWrapper<host::IObjectOrientationDataService>,
                                        public host::ISessionObserver,
                                        public host::EntityObserver,
                                        public host::IZynEventHandler,
                                        public IObjectOrientationQueries {
  public:
    explicit ObjectOrientationBizLogic(Zyn::Framework::ZynIFactoryAccess* access);
    ~ObjectOrientationBizLogic() override;
    ObjectOrientationBizLogic(const ObjectOrientationBizLogic&) = delete;
    ObjectOrientationBizLogic& operator=(const ObjectOrientationBizLogic&) = delete;

    // The panel's and the tools' side.
    void invokeDataServiceMethod(std::string name) override;
    void coordSysListChanged() override;
    void startSession(const Zyn::ZynIService& client) override;
    void endSession(const Zyn::ZynIService& client) override;
    void refreshHighlight() override;

    // The orientation queries of the tools.
    bool isIntegCoordSysOff(const std::string& clientKind) override;
    bool isCurrentIntegCoordSysOff() override;
    EntityPointer getObservedEntity() override;
    ReferencePointer getSelectedReferenceConstraint() override;
    void recoverOrientationData(const std::string& clientKind, bool editing, EntityPointer entity) override;
    void onReferenceConstraintSelectionChange(EntityPointer constraint,
                                              const std::string& clientKind) override;

    // A new model session: every kind's settings go back to their defaults.
    void sessionChanged(std::int32_t change) override;
    // False for the observed coordinate system, whose change repaints its highlight.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

    // The data-service methods, which the panel runs by name.
    void initDataStruct();
    void setUseIntegCoordSysTag();
    void setSelectedCoordSys();
    void setCreationApproach();
    void setCreationType();
    void setCoordSysParamAlpha();
    void setCoordSysParamBeta();
    void setCoordSysParamGamma();
    void mouseEnterCoordSysItem();
    void mouseLeaveCoordSysItem();
    void setEulerAnglesToCache();

    // The angle distribution to the tools.
    void resetStaticAngles();
    void loadStaticAnglesFromCache(const CachedEulerAngles& cached);
    void distributeCachedAngles();
    void distributeCoordSysAngles(const std::string& source);
    void pushAnglesToComposite(std::int32_t index, const std::string& source);
    void pushAnglesToConnector(std::int32_t index, const std::string& source);
    void pushAnglesToConstraint(std::int32_t index, const std::string& source);
    void pushAnglesToEnforcedMotion(std::int32_t index, const std::string& source);
    void pushAnglesToForceMoment(std::int32_t index, const std::string& source);
    void pushAnglesToInterfacePoint(std::int32_t index, const std::string& source);
    void pushAnglesToJoints(std::int32_t index, const std::string& source);
    void pushAnglesToPointMass(std::int32_t index, const std::string& source);
    void pushAnglesToPointSensor(std::int32_t index, const std::string& source);
    void pushAnglesToXSensor(std::int32_t index, const std::string& source);

    // Tells the panel an event; nothing when the panel has gone.
    void notifyDataService(const std::string& event);
    bool inSession() const { return highlight_ != nullptr; }
    // After an undo or a redo the open panel lists the model's systems as they now are.
    void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) override;

  private:
    using Method = void (ObjectOrientationBizLogic::*)();
    struct PropertyTableEntry {
        std::string name;
        Method method;
        bool wait;
        bool blockPanels;
    };
    using PushOperation = void (ObjectOrientationBizLogic::*)(std::int32_t, const std::string&);

    void fillMethodTable();
    // Unless an edited object's orientation is shown, the kind of the open panel becomes current.
    void bringKeyUpToDate(const host::ObjectOrientationPanelData& record);
    // The panel, with the key brought up to date; null when the panel has gone.
    std::shared_ptr<host::IObjectOrientationDataService> lockPanelOfKind();
    void onCoordSysParamChanged(std::int32_t index);
    // Keeps the angles the panel shows for the current kind; null, with the kept ones shown again,
    // when the panel has gone or refuses them.
    CachedEulerAngles* cachePanelAngles();
    // The panel shows the angles it had again, after a refusal of the ones typed.
    static void showRefusedAngles(host::IObjectOrientationDataService& panel, const CachedEulerAngles& kept);
    // The kind keeps the panel's creation approach or type.
    void storeCreationChoice(std::string OrientationClientSettings::*setting,
                             std::string host::ObjectOrientationPanelData::*shown);
    void applySelectedCoordSys(const std::string& source);
    void rebuildCoordSysList();
    void recoverPanelData();
    void recoverObjectOrientationDataFromEditEntity();
    void resetPanelData(host::ObjectOrientationPanelData& record) const;
    // The composite takes a chosen coordinate system as its orientation reference.
    void giveCompositeTheReference();
    // Whether a push for the kind acts now.
    bool pushTargetsKind(const char* kind, const host::ObjectOrientationPanelData& record) const;
    void runPushes(std::int32_t index, const std::string& source, bool withComposite);
    template <class PanelData>
    void pushToPanelData(const char* kind, const char* command, std::int32_t index,
                         const std::string& source);
    bool referenceConstraintChosen(const host::ObjectOrientationPanelData& record) const;
    void observe(const EntityPointer& system);
    void stopObserving();

    std::vector<PropertyTableEntry> methods_;
    Zyn::ZynSmartPointer<ZynIOrientationClientInterface> client_;
    std::unique_ptr<CoordSysHighlight> highlight_;
};

}  // namespace drovek::vorla::plugin::modeling
