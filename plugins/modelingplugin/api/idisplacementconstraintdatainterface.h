#pragma once
// The panel data of the displacement-constraint tool: one record of the panel's values for a new
// constraint and one for the constraint being edited, the one in use selected by `setEditEntity`.
// Every setter names its sender, which the property-change handlers hear with the key.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IDisplacementConstraintDataInterface : public Zyn::ZynIServiceInterface,
                                             public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IDisplacementConstraintData", {0xf29433f84044350a, 0x81cd4c290265613e}};

    virtual bool isAutoAppliedMode() = 0;
    virtual Zyn::ZynResult_22_3 setAutoAppliedMode(std::string sender, bool autoApplied) = 0;
    virtual icu::UnicodeString getWorkflowName() = 0;
    virtual std::string getConstraintType() = 0;
    virtual void setConstraintType(std::string sender, const std::string& type) = 0;
    virtual icu::UnicodeString getConstraintName() = 0;
    // The constraint's name (the service's own name is its framework name); an empty one takes
    // the default name.
    virtual void setConstraintName(std::string sender, const icu::UnicodeString& name) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(std::string sender, const icu::UnicodeString& description) = 0;
    virtual bool isRemoteApproach() = 0;
    virtual void setRemoteApproach(std::string sender, bool remote) = 0;
    virtual bool isDistributionTypeEnable() = 0;
    virtual bool isRigidDistribution() = 0;
    virtual void setRigidDistribution(std::string sender, bool rigid) = 0;
    virtual SettedFloatValueWraper getAlpha() = 0;
    virtual SettedFloatValueWraper getBeta() = 0;
    virtual SettedFloatValueWraper getGamma() = 0;
    virtual ConstraintParam getConstraintValues() = 0;
    // A constraint event's entity loads the editing record from it; anything else selects the
    // creation record again.
    virtual void setEditEntity(std::string sender, const Zyn::ZynIService& entity) = 0;
    // Indexes 0 to 5 are TransX to RotatZ; another index is ignored.
    virtual void setDegreeOfFreedom(std::string sender, std::uint32_t index, bool fixed) = 0;
    virtual bool getDegreeOfFreedom(std::uint32_t index) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
