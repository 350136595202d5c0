#pragma once
// The parameters of the interface-point tool that its panel shows and edits: the point's name and
// description, its creation approach (directly on the picked regions, or through a remote point),
// its distribution, the six degrees of freedom it passes on, its orientation angles and whether the
// tool applies by itself. Every setter takes the name of the change's source ("bizlogic" for the
// tool itself, "panel" for the user) and tells the service's property-change handlers which key
// changed; a source that is empty tells nobody.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IInterfacePointParamInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IInterfacePointParam",
                                                        {0x16081e9923643251, 0xbf315a0fa01df7d3}};

    // The key of the text that tells the user how the current approach and apply mode work.
    virtual icu::UnicodeString getWorkflowId() = 0;
    // Loads the values of an interface point to edit, or, for anything else, goes back to the values
    // of a new one as they were left; then announces every key.
    virtual void initParams(std::string source, Zyn::ZynIService entity) = 0;
    virtual void notifyAllProperties(std::string source) = 0;

    // The interface point's name (the service's own name is its framework name); an empty one gives the
    // default name.
    virtual icu::UnicodeString getInterfacePointName() = 0;
    virtual Zyn::ZynResult_22_3 setInterfacePointName(std::string source, icu::UnicodeString name) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual Zyn::ZynResult_22_3 setDescription(std::string source, icu::UnicodeString description) = 0;
    // True: through a remote point.
    virtual bool getApproach() = 0;
    virtual Zyn::ZynResult_22_3 setApproach(std::string source, bool remote) = 0;
    virtual bool isRemoteApproach() = 0;
    virtual bool getRigidDistribution() = 0;
    virtual Zyn::ZynResult_22_3 setRigidDistribution(std::string source, bool rigid) = 0;
    // The mode is announced only with every key.
    virtual bool getAutoAppliedMode() = 0;
    virtual Zyn::ZynResult_22_3 setAutoAppliedMode(std::string source, bool autoApplied) = 0;
    // The values the creation command takes, but the apply mode and the typed point.
    virtual Zyn::CmdParameters exportCmdParams() = 0;

    // The degrees of freedom: translations along and rotations about X, Y and Z.
    virtual bool getX() = 0;
    virtual Zyn::ZynResult_22_3 setX(std::string source, bool passed) = 0;
    virtual bool getY() = 0;
    virtual Zyn::ZynResult_22_3 setY(std::string source, bool passed) = 0;
    virtual bool getZ() = 0;
    virtual Zyn::ZynResult_22_3 setZ(std::string source, bool passed) = 0;
    virtual bool getRX() = 0;
    virtual Zyn::ZynResult_22_3 setRX(std::string source, bool passed) = 0;
    virtual bool getRY() = 0;
    virtual Zyn::ZynResult_22_3 setRY(std::string source, bool passed) = 0;
    virtual bool getRZ() = 0;
    virtual Zyn::ZynResult_22_3 setRZ(std::string source, bool passed) = 0;

    // The orientation's Euler angles; the setters are those the orientation panel calls.
    virtual SettedFloatValueWraper getAlpha() = 0;
    virtual SettedFloatValueWraper getBeta() = 0;
    virtual SettedFloatValueWraper getGamma() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
