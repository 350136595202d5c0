#pragma once
// The panel data of the connection tool: the kind, name and description of the connector being
// made or edited, how each end is picked and spread, its orientation angles and the values of each
// kind. Every setter takes the name of the change's source ("bizlogic" for the tool itself) and
// tells the data's property-change handlers which key changed.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/connectionrecords.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IConnectionDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    using Value = SettedFloatValueWraper;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IConnectionData",
                                                        {0x2418bf828d593f2b, 0x97898dfbfb8a3cbb}};

    virtual bool isAutoAppliedMode() = 0;
    virtual Zyn::ZynResult_22_3 setAutoAppliedMode(std::string source, bool autoApplied) = 0;
    // The workflow id of the current modes and the label of the current kind.
    virtual Zyn::ZynSequence<icu::UnicodeString> getWorkflowNames() = 0;
    virtual std::string getConnectionType() = 0;
    virtual void setConnectionType(std::string source, std::string type) = 0;
    // The connector's name (the service's own name is its framework name).
    virtual icu::UnicodeString getConnectionName() = 0;
    virtual void setConnectionName(std::string source, icu::UnicodeString name) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(std::string source, icu::UnicodeString description) = 0;
    virtual bool getEnd1Approach() = 0;
    virtual void setEnd1Approach(std::string source, bool approach) = 0;
    virtual bool getEnd2Approach() = 0;
    virtual void setEnd2Approach(std::string source, bool approach) = 0;
    virtual bool isEnd1DistributionTypeEnable() = 0;
    virtual bool isEnd2DistributionTypeEnable() = 0;
    virtual bool isEnd1RigidDistribution() = 0;
    virtual void setEnd1RigidDistribution(std::string source, bool rigid) = 0;
    virtual bool isEnd2RigidDistribution() = 0;
    virtual void setEnd2RigidDistribution(std::string source, bool rigid) = 0;
    // Loads the values of a connector to edit, or goes back to the values of a new one.
    virtual void setEditEntity(std::string source, Zyn::ZynIService entity) = 0;
    virtual ConnectionValues getConnectionValues() = 0;
    virtual void setSpringStiffness(std::string source, Value value) = 0;
    virtual Value getSpringStiffness() = 0;
    virtual void setDampingDamping(std::string source, Value value) = 0;
    virtual Value getDampingDamping() = 0;
    virtual void setSpringDamperDamping(std::string source, Value value) = 0;
    virtual Value getSpringDamperDamping() = 0;
    virtual void setSpringDamperStiffness(std::string source, Value value) = 0;
    virtual Value getSpringDamperStiffness() = 0;
    virtual Zyn::ZynSequence<icu::UnicodeString> getMatReferences() = 0;
    virtual icu::UnicodeString getSelectedMatReference() = 0;
    virtual Zyn::ZynResult_22_3 setSelectedMatReference(std::string source, icu::UnicodeString name) = 0;
    virtual Value getDiameter() = 0;
    virtual void setDiameter(std::string source, Value value) = 0;
    // The twelve values of a bushing, by their index in the kind's record: stiffness along and
    // about X, Y, Z, then damping along and about them.
    virtual Value getBushingValue(std::size_t index) = 0;
    virtual void setBushingValue(std::string source, std::size_t index, Value value) = 0;
    virtual Value getAlpha() = 0;
    virtual Value getBeta() = 0;
    virtual Value getGamma() = 0;
    virtual bool isOrientationEnabled() = 0;
    virtual void setOrientationEnabled(std::string source, bool enabled) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
