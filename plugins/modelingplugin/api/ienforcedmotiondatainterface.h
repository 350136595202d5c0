#pragma once
// The panel data of the enforced-motion tool: name, description, approach and distribution, the
// orientation angles, the reference constraint and its candidates, and the load definitions the
// motion applies with their static and dynamic components. It keeps one record for a new motion and
// one for the motion being edited. Every setter takes the name of who writes first ("bizlogic" for
// the tool, "dimbox" for the dimension box) and tells the panel's handlers of each key it changed.

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"

namespace drovek::vorla::plugin::modeling {

class IEnforcedMotionDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    using Value = SettedFloatValueWraper;
    using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IEnforcedMotionData",
                                                        {0xb198c3d5e55432d4, 0xa5479e86ff4b74ce}};

    // Loads the editing record from an enforced motion, or goes back to the creation record for
    // anything else (an empty entity among it).
    virtual void setEditEntity(std::string sender,
                               const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) = 0;
    virtual bool isAutoAppliedMode() = 0;
    virtual void setAutoAppliedMode(std::string sender, bool autoApplied) = 0;
    virtual icu::UnicodeString getWorkflowName() = 0;
    virtual icu::UnicodeString getMotionName() = 0;
    // The name of the motion; an empty name becomes the default name. (The service's own name is
    // `getName`.)
    virtual void setMotionName(std::string sender, const icu::UnicodeString& name) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(std::string sender, const icu::UnicodeString& description) = 0;
    virtual bool isRemoteApproach() = 0;
    virtual void setRemoteApproach(std::string sender, bool remote) = 0;
    virtual bool isDistributionTypeEnable() = 0;
    virtual bool isRigidDistribution() = 0;
    virtual void setRigidDistribution(std::string sender, bool rigid) = 0;
    virtual void setFMAlpha(std::string sender, const Value& angle) = 0;
    virtual Value getFMAlpha() = 0;
    virtual void setFMBeta(std::string sender, const Value& angle) = 0;
    virtual Value getFMBeta() = 0;
    virtual void setFMGamma(std::string sender, const Value& angle) = 0;
    virtual Value getFMGamma() = 0;
    virtual IBaseEntitySequence getConstraintReferences() = 0;
    virtual void setSelectedConstraintReference(std::string sender, const BaseEntityPointer& constraint) = 0;
    // The reference constraint chosen in the panel; empty when none.
    virtual BaseEntityPointer getSelectedConstraintReference() = 0;
    // Whether the reference constraint leaves degree of freedom `index` (0 to 5) free.
    virtual bool isComponentFree(std::int32_t index) = 0;
    virtual void getLoadDefinitions(Zyn::ZynSequence<std::int32_t>& indices,
                                    Zyn::ZynSequence<icu::UnicodeString>& names) = 0;
    virtual std::int32_t getSelectedLoadDefinition() = 0;
    virtual void selectLoadDefinition(std::string sender, std::int32_t index) = 0;
    virtual void addLoadDefinition(std::string sender) = 0;
    virtual void removeLoadDefinition(std::string sender) = 0;
    virtual void copyLoadDefinition(std::string sender) = 0;
    virtual void clearLoadDefinitions(std::string sender) = 0;
    virtual void setPreferredLoadDefinition(std::int32_t index) = 0;
    virtual icu::UnicodeString getDefinitionName() = 0;
    virtual void setDefinitionName(std::string sender, const icu::UnicodeString& name) = 0;
    virtual icu::UnicodeString getDefinitionDescription() = 0;
    virtual void setDefinitionDescription(std::string sender, const icu::UnicodeString& description) = 0;
    virtual void setSelectedDefinitionType(std::string sender, bool dynamic) = 0;
    virtual bool isSelectedDefinitionDynamic() = 0;
    virtual void setSelectedMotionType(std::string sender, const std::string& motion) = 0;
    virtual std::string getSelectedMotionType() = 0;
    virtual void setLoadingApproach(std::string sender, bool approach) = 0;
    virtual bool getLoadingApproach() = 0;
    virtual void setFX(std::string sender, const Value& value) = 0;
    virtual void setFY(std::string sender, const Value& value) = 0;
    virtual void setFZ(std::string sender, const Value& value) = 0;
    virtual Value getFX() = 0;
    virtual Value getFY() = 0;
    virtual Value getFZ() = 0;
    virtual void setMX(std::string sender, const Value& value) = 0;
    virtual void setMY(std::string sender, const Value& value) = 0;
    virtual void setMZ(std::string sender, const Value& value) = 0;
    virtual Value getMX() = 0;
    virtual Value getMY() = 0;
    virtual Value getMZ() = 0;
    virtual void setFMagnitude(std::string sender, const Value& value) = 0;
    virtual Value getFMagnitude() = 0;
    virtual void setFAlpha(std::string sender, const Value& value) = 0;
    virtual Value getFAlpha() = 0;
    virtual void setFBeta(std::string sender, const Value& value) = 0;
    virtual Value getFBeta() = 0;
    virtual void setFGamma(std::string sender, const Value& value) = 0;
    virtual Value getFGamma() = 0;
    virtual void setMMagnitude(std::string sender, const Value& value) = 0;
    virtual Value getMMagnitude() = 0;
    virtual void setMAlpha(std::string sender, const Value& value) = 0;
    virtual Value getMAlpha() = 0;
    virtual void setMBeta(std::string sender, const Value& value) = 0;
    virtual Value getMBeta() = 0;
    virtual void setMGamma(std::string sender, const Value& value) = 0;
    virtual Value getMGamma() = 0;
    virtual void setDFX(std::string sender, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDFX() = 0;
    virtual void setDFY(std::string sender, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDFY() = 0;
    virtual void setDFZ(std::string sender, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDFZ() = 0;
    virtual void setDMX(std::string sender, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDMX() = 0;
    virtual void setDMY(std::string sender, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDMY() = 0;
    virtual void setDMZ(std::string sender, const DynamicComponentTable& table) = 0;
    virtual DynamicComponentTable getDMZ() = 0;
    // Every value as one bundle for the tool's Apply.
    virtual Zyn::CmdParameters exportParams() = 0;
    virtual void setRemedyConstraint(std::string sender, bool remedy) = 0;
    virtual bool isRemedyConstraint() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
