#pragma once
// The panel data of the enforced-motion tool. It keeps the scalar values of the panel in two
// records, one for a new motion and one for the motion being edited, and the load definitions of
// the motion as a list of load representations; the tool's Apply exports all of it as one bundle.
// Every write is announced by key to the panel's property-change handlers. It changes nothing in
// the model itself: the representations it edits are read by the load-event builders.

#include <array>
#include <memory>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/enforcedmotiondatassbase.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

struct EnforcedMotionPanelState {
    bool autoApplied = true;
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool remote = false;
    bool rigidDistribution = false;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;
    Zyn::ZynDouble3DPoint coordValue;
};

class EnforcedMotionDataSS final : public PropertyChangeHolderOf<generated::EnforcedMotionDataSSBase>,
                                   public IBizlogic,
                                   public host::EntityObserver,
                                   public host::ISessionObserver,
                                   public host::IZynEventHandler {
  public:
    using Value = SettedFloatValueWraper;

    explicit EnforcedMotionDataSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~EnforcedMotionDataSS() override;

    void setEditEntity(std::string sender,
                       const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) override;
    bool isAutoAppliedMode() override { return state().autoApplied; }
    void setAutoAppliedMode(std::string sender, bool autoApplied) override;
    icu::UnicodeString getWorkflowName() override;
    icu::UnicodeString getMotionName() override { return state().name; }
    void setMotionName(std::string sender, const icu::UnicodeString& name) override;
    icu::UnicodeString getDescription() override { return state().description; }
    void setDescription(std::string sender, const icu::UnicodeString& description) override;
    bool isRemoteApproach() override { return state().remote; }
    void setRemoteApproach(std::string sender, bool remote) override;
    bool isDistributionTypeEnable() override { return state().remote; }
    bool isRigidDistribution() override { return state().rigidDistribution; }
    void setRigidDistribution(std::string sender, bool rigid) override;
    void setFMAlpha(std::string sender, const Value& angle) override;
    Value getFMAlpha() override { return orientationAngle(0); }
    void setFMBeta(std::string sender, const Value& angle) override;
    Value getFMBeta() override { return orientationAngle(1); }
    void setFMGamma(std::string sender, const Value& angle) override;
    Value getFMGamma() override { return orientationAngle(2); }
    // The orientation panel's writes of the angles.
    Zyn::ZynResult_22_3 setAlpha(std::string sender, const Value& angle) override;
    Zyn::ZynResult_22_3 setBeta(std::string sender, const Value& angle) override;
    Zyn::ZynResult_22_3 setGamma(std::string sender, const Value& angle) override;
    // The candidates as the model holds them now, listed again only when something may have
    // changed them since they were last listed.
    IBaseEntitySequence getConstraintReferences() override;
    void setSelectedConstraintReference(std::string sender, const BaseEntityPointer& constraint) override;
    BaseEntityPointer getSelectedConstraintReference() override { return referenceConstraint_; }
    bool isComponentFree(std::int32_t index) override;

    void getLoadDefinitions(Zyn::ZynSequence<std::int32_t>& indices,
                            Zyn::ZynSequence<icu::UnicodeString>& names) override;
    std::int32_t getSelectedLoadDefinition() override { return selectedDefinition_; }
    void selectLoadDefinition(std::string sender, std::int32_t index) override;
    void addLoadDefinition(std::string sender) override;
    void removeLoadDefinition(std::string sender) override;
    void copyLoadDefinition(std::string sender) override;
    void clearLoadDefinitions(std::string sender) override;
    void setPreferredLoadDefinition(std::int32_t index) override { preferredDefinition_ = index; }
    icu::UnicodeString getDefinitionName() override;
    void setDefinitionName(std::string sender, const icu::UnicodeString& name) override;
    icu::UnicodeString getDefinitionDescription() override;
    void setDefinitionDescription(std::string sender, const icu::UnicodeString& description) override;
    void setSelectedDefinitionType(std::string sender, bool dynamic) override;
    bool isSelectedDefinitionDynamic() override;
    void setSelectedMotionType(std::string sender, const std::string& motion) override;
    std::string getSelectedMotionType() override;
    void setLoadingApproach(std::string sender, bool approach) override;
    bool getLoadingApproach() override;

    void setFX(std::string sender, const Value& value) override;
    void setFY(std::string sender, const Value& value) override;
    void setFZ(std::string sender, const Value& value) override;
    Value getFX() override;
    Value getFY() override;
    Value getFZ() override;
    void setMX(std::string sender, const Value& value) override;
    void setMY(std::string sender, const Value& value) override;
    void setMZ(std::string sender, const Value& value) override;
    Value getMX() override;
    Value getMY() override;
    Value getMZ() override;
    void setFMagnitude(std::string sender, const Value& value) override;
    Value getFMagnitude() override;
    void setFAlpha(std::string sender, const Value& value) override;
    Value getFAlpha() override;
    void setFBeta(std::string sender, const Value& value) override;
    Value getFBeta() override;
    void setFGamma(std::string sender, const Value& value) override;
    Value getFGamma() override;
    void setMMagnitude(std::string sender, const Value& value) override;
    Value getMMagnitude() override;
    void setMAlpha(std::string sender, const Value& value) override;
    Value getMAlpha() override;
    void setMBeta(std::string sender, const Value& value) override;
    Value getMBeta() override;
    void setMGamma(std::string sender, const Value& value) override;
    Value getMGamma() override;
    void setDFX(std::string sender, const DynamicComponentTable& table) override;
    DynamicComponentTable getDFX() override;
    void setDFY(std::string sender, const DynamicComponentTable& table) override;
    DynamicComponentTable getDFY() override;
    void setDFZ(std::string sender, const DynamicComponentTable& table) override;
    DynamicComponentTable getDFZ() override;
    void setDMX(std::string sender, const DynamicComponentTable& table) override;
    DynamicComponentTable getDMX() override;
    void setDMY(std::string sender, const DynamicComponentTable& table) override;
    DynamicComponentTable getDMY() override;
    void setDMZ(std::string sender, const DynamicComponentTable& table) override;
    DynamicComponentTable getDMZ() override;
    Zyn::CmdParameters exportParams() override;
    void setRemedyConstraint(std::string sender, bool remedy) override;
    bool isRemedyConstraint() override { return remedyConstraint_; }

    Zyn::ZynDouble3DPoint getCoordValue() override { return state().coordValue; }
    void setCoordValue(const std::string& sender, double x, double y, double z) override;

    // A constraint changed: the candidates are listed again once the host call has returned.
    bool entityChanged(std::int32_t kind, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                       const DataBunch& data) override;
    using host::EntityObserver::entityChanged;
    // A new or closing model leaves no definitions and no candidates behind.
    void sessionChanged(std::int32_t change) override;
    // The panel's restore-to-default event makes new definitions static again.
    void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) override;

    // Which record is in use: 0 for a new motion, 1 for the edited one.
    int currentRecord() const { return current_; }
    // The constraint events that leave some degree of freedom free may have changed: the panel is
    // told, and they are listed again when next asked for, so that an undo in a large model while
    // no panel reads them walks none of them.
    void refreshConstraintReferences();

  private:
    using Representation = LoadRepresentationList::Record;
    using ValueSetter = void (LoadRepresentation::*)(const Value&);
    using ValueGetter = Value (LoadRepresentation::*)() const;

    EnforcedMotionPanelState& state() { return states_[static_cast<std::size_t>(current_)]; }
    void notifyAll(const std::string& sender, std::initializer_list<const char*> keys);
    void notifyEveryKey(const std::string& sender);
    void setAngle(const std::string& sender, Value& field, const Value& angle, const char* key);
    Value orientationAngle(std::size_t index);
    Representation selected() const;
    void appendDefinition(const std::string& sender);
    void editEvent(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity);
    void loadEventValues(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void selectEditedDefinition(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    // Writes a value into the selected representation and announces the keys; nothing without one.
    void writeValue(const std::string& sender, ValueSetter setter, const Value& value,
                    std::initializer_list<const char*> keys);
    Value readValue(ValueGetter getter);
    Value readComponent(ValueGetter getter, std::int32_t dof);
    void writeDynamic(const std::string& sender, std::size_t dof, const DynamicComponentTable& table);
    DynamicComponentTable readDynamic(std::size_t dof);
    void queueCandidateRefresh();
    void listConstraintReferences();
    // A chosen reference constraint that left the model (a removal or an undo put it in the trash)
    // is dropped as if the user cleared it, so that Apply never names an object in the trash; a
    // redo that brings the constraint back does not choose it again.
    void dropReferenceConstraintOutsideModel();

    std::array<EnforcedMotionPanelState, 2> states_;
    int current_ = 0;
    bool newDefinitionIsDynamic_ = false;
    std::int32_t selectedDefinition_ = -1;
    std::int32_t preferredDefinition_ = -1;
    BaseEntityPointer referenceConstraint_;
    IBaseEntitySequence constraintReferences_;
    bool constraintReferencesCurrent_ = true;
    std::unique_ptr<LoadRepresentationList> representations_;
    bool remedyConstraint_ = false;
    using ReferenceList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    ReferenceList exportedReference_;
    bool refreshQueued_ = false;
    // False once the service is gone, for the refresh a work item may still hold.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Withdrawn in this order when the service goes: the session, then the refresh of the panel.
    RefreshRegistration constraintRefresh_;
    SessionAttachment session_;
};

}  // namespace drovek::vorla::plugin::modeling
