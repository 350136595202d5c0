#pragma once
// The panel data of the point-mass tool: the name, description, creation option (alone or
// attached to regions), distribution, mass, inertia and orientation angles of the point mass being
// made or edited, and whether the tool applies by itself. Every setter takes the name of the
// change's source ("bizlogic" for the tool itself, "panel" for the user) and tells the data's
// property-change handlers which key changed.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/connections/pointmassrecords.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

// The whole panel but its apply mode, as the tool reads it when it builds a point mass: the
// values that travel under "massParam".
using PointMassPanelData = PointMassParamData;

class IPointMassDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    using Value = SettedFloatValueWraper;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointMassData",
                                                        {0xbd3207307017378c, 0x8a2027e54263ecf0}};

    virtual PointMassPanelData getPointMassData() = 0;
    virtual bool getIsAutoAppliedMode() = 0;
    virtual Zyn::ZynResult_22_3 setIsAutoAppliedMode(std::string source, bool autoApplied) = 0;
    // The id of the text that tells the user how the current options work, in decimal.
    virtual icu::UnicodeString getWorkflowInstruction() = 0;
    // The point mass's name (the service's own name is its framework name); an empty one gives the
    // default name.
    virtual icu::UnicodeString getPointMassName() = 0;
    virtual void setPointMassName(std::string source, icu::UnicodeString name) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(std::string source, icu::UnicodeString description) = 0;
    // True: attached to regions as well as placed at its location.
    virtual bool getApproach() = 0;
    virtual void setApproach(std::string source, bool approach) = 0;
    // The distribution applies only to a point mass attached to regions.
    virtual bool getIsDistributionTypeEnable() = 0;
    virtual bool getIsRigidDistribution() = 0;
    virtual void setIsRigidDistribution(std::string source, bool rigid) = 0;
    // Loads the values of a point mass to edit, or goes back to the values of a new one.
    virtual void setEditEntity(std::string source, Zyn::ZynIService entity) = 0;
    virtual void setMass(std::string source, Value value) = 0;
    virtual Value getMass() = 0;
    virtual void setLxx(std::string source, Value value) = 0;
    virtual Value getLxx() = 0;
    virtual void setLxy(std::string source, Value value) = 0;
    virtual Value getLxy() = 0;
    virtual void setLxz(std::string source, Value value) = 0;
    virtual Value getLxz() = 0;
    virtual Value getLyy() = 0;
    virtual void setLyy(std::string source, Value value) = 0;
    virtual Value getLyz() = 0;
    virtual void setLyz(std::string source, Value value) = 0;
    virtual Value getLzz() = 0;
    virtual void setLzz(std::string source, Value value) = 0;
    virtual Value getAlpha() = 0;
    virtual Value getBeta() = 0;
    virtual Value getGamma() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
