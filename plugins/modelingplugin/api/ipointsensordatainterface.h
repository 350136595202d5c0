#pragma once
// The panel data of the point-sensor tool: two records of the panel's values, one for a new sensor
// and one loaded from the sensor being edited, the one in use answering every getter. Each setter
// takes the name of who changes the value first, stores, and then tells the listeners the key.

#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/entity.h"
#include "host/api/sensors/pointsensors.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IPointSensorDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointSensorData",
                                                        {0x532d7301cf183240, 0xbbb093ad5b761c85}};

    // The apply mode belongs to new sensors: false, and not to be changed, while a sensor is edited.
    virtual bool getIsAutoAppliedMode() = 0;
    virtual Zyn::ZynResult_22_3 setIsAutoAppliedMode(std::string source, bool automatic) = 0;
    // The key of the panel's workflow text for the mode and the apply mode.
    virtual icu::UnicodeString getWorkflowInstruction() = 0;
    // The framework keeps `getName` for the service's own name.
    virtual icu::UnicodeString getSensorName() = 0;
    // An empty name gives the default name.
    virtual void setName(std::string source, const icu::UnicodeString& name) = 0;
    // The panel's auxiliary value lives with the new sensor's record alone.
    virtual std::int32_t getAuxiliaryValue() = 0;
    virtual void setAuxiliaryValue(std::string source, std::int32_t value) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(std::string source, const icu::UnicodeString& description) = 0;
    // Switching the translational (rotational) channel off switches its three axes off too.
    virtual bool getTranslationalChannelActive() = 0;
    virtual void setTranslationalChannelActive(std::string source, bool active) = 0;
    virtual bool getXChannelActive() = 0;
    virtual void setXChannelActive(std::string source, bool active) = 0;
    virtual bool getYChannelActive() = 0;
    virtual void setYChannelActive(std::string source, bool active) = 0;
    virtual bool getZChannelActive() = 0;
    virtual void setZChannelActive(std::string source, bool active) = 0;
    virtual bool getRotationalChannelActive() = 0;
    virtual void setRotationalChannelActive(std::string source, bool active) = 0;
    virtual bool getRXChannelActive() = 0;
    virtual void setRXChannelActive(std::string source, bool active) = 0;
    virtual bool getRYChannelActive() = 0;
    virtual void setRYChannelActive(std::string source, bool active) = 0;
    virtual bool getRZChannelActive() = 0;
    virtual void setRZChannelActive(std::string source, bool active) = 0;
    // The angles (the setters are the orientation panel's): wrapped into one turn when stored.
    virtual SettedFloatValueWraper getAlpha() = 0;
    virtual SettedFloatValueWraper getBeta() = 0;
    virtual SettedFloatValueWraper getGamma() = 0;
    // The record in use, whole.
    virtual PointSensorPanelData getPointSensorData() = 0;
    // Starts a new sensor: default name, no description; channels and angles as last used.
    virtual void initCreationData(std::string source) = 0;
    // Loads the sensor of the entity into the edit record and uses that; anything else is ignored.
    virtual void setEditEntity(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
