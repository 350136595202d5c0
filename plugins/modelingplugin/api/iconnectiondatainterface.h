#pragma once
// The panel data of the connection tool: the kind, name and description of the connector being
// made or edited, how each end is picked and spread, its orientation angles and the values of each
// kind. Every setter takes the name of the change's source ("bizlogic" for the tool itself) and
// tells the data's property-change handlers which key changed.

#include <unicode/unistr.h>

#include <string>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/connections/connectionrecords.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

// The index of each of a bushing's values in its record.
namespace bushingvalue {
inline constexpr std::size_t StiffnessDirectionX = 0;
inline constexpr std::size_t StiffnessDirectionY = 1;
inline constexpr std::size_t StiffnessDirectionZ = 2;
inline constexpr std::size_t StiffnessRotationX = 3;
inline constexpr std::size_t StiffnessRotationY = 4;
inline constexpr std::size_t StiffnessRotationZ = 5;
inline constexpr std::size_t DampingDirectionX = 6;
inline constexpr std::size_t DampingDirectionY = 7;
inline constexpr std::size_t DampingDirectionZ = 8;
inline constexpr std::size_t DampingRotationX = 9;
inline constexpr std::size_t DampingRotationY = 10;
inline constexpr std::size_t DampingRotationZ = 11;
}  // namespace bushingvalue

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
    // Each of them by its name.
    Value getStiffnessDirectionX() { return getBushingValue(bushingvalue::StiffnessDirectionX); }
    void setStiffnessDirectionX(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::StiffnessDirectionX, value);
    }
    Value getStiffnessDirectionY() { return getBushingValue(bushingvalue::StiffnessDirectionY); }
    void setStiffnessDirectionY(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::StiffnessDirectionY, value);
    }
    Value getStiffnessDirectionZ() { return getBushingValue(bushingvalue::StiffnessDirectionZ); }
    void setStiffnessDirectionZ(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::StiffnessDirectionZ, value);
    }
    Value getStiffnessRotationX() { return getBushingValue(bushingvalue::StiffnessRotationX); }
    void setStiffnessRotationX(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::StiffnessRotationX, value);
    }
    Value getStiffnessRotationY() { return getBushingValue(bushingvalue::StiffnessRotationY); }
    void setStiffnessRotationY(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::StiffnessRotationY, value);
    }
    Value getStiffnessRotationZ() { return getBushingValue(bushingvalue::StiffnessRotationZ); }
    void setStiffnessRotationZ(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::StiffnessRotationZ, value);
    }
    Value getDampingDirectionX() { return getBushingValue(bushingvalue::DampingDirectionX); }
    void setDampingDirectionX(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::DampingDirectionX, value);
    }
    Value getDampingDirectionY() { return getBushingValue(bushingvalue::DampingDirectionY); }
    void setDampingDirectionY(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::DampingDirectionY, value);
    }
    Value getDampingDirectionZ() { return getBushingValue(bushingvalue::DampingDirectionZ); }
    void setDampingDirectionZ(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::DampingDirectionZ, value);
    }
    Value getDampingRotationX() { return getBushingValue(bushingvalue::DampingRotationX); }
    void setDampingRotationX(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::DampingRotationX, value);
    }
    Value getDampingRotationY() { return getBushingValue(bushingvalue::DampingRotationY); }
    void setDampingRotationY(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::DampingRotationY, value);
    }
    Value getDampingRotationZ() { return getBushingValue(bushingvalue::DampingRotationZ); }
    void setDampingRotationZ(std::string source, Value value) {
        setBushingValue(std::move(source), bushingvalue::DampingRotationZ, value);
    }
    virtual Value getAlpha() = 0;
    virtual Value getBeta() = 0;
    virtual Value getGamma() = 0;
    virtual bool isOrientationEnabled() = 0;
    virtual void setOrientationEnabled(std::string source, bool enabled) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
