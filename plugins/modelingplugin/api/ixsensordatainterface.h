#pragma once
// The panel data of the cross-section sensor tool: the name, the select-all switch and the apply
// mode, and the plane's origin and Euler angles. A new sensor and the sensor being edited keep
// their own name and select-all switch; the apply mode belongs to new sensors. Each setter takes
// the name of who changes the value first, stores, and then tells the listeners the key.

#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/entity.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IXSensorDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IXSensorData",
                                                        {0x09039aee54293063, 0x8f9e39327249baa5}};

    // False, and not to be changed, while a sensor is edited.
    virtual bool getIsAutoAppliedMode() = 0;
    virtual void setIsAutoAppliedMode(std::string source, bool automatic) = 0;
    // The key of the panel's workflow text for the mode and the apply mode.
    virtual icu::UnicodeString getWorkFlowInstructions() = 0;
    // The framework keeps `getName` for the service's own name.
    virtual icu::UnicodeString getSensorName() = 0;
    // An empty name gives back the default name, or the edited sensor's own.
    virtual void setName(std::string source, const icu::UnicodeString& name) = 0;
    virtual bool getIsSelectedAll() = 0;
    // Announced only when it changes.
    virtual void setIsSelectedAll(std::string source, bool all) = 0;
    // The description is announced but not kept.
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(std::string source, const icu::UnicodeString& description) = 0;
    virtual SettedFloatValueWraper getAlpha() = 0;
    virtual SettedFloatValueWraper getBeta() = 0;
    virtual SettedFloatValueWraper getGamma() = 0;
    virtual void setXCoord(std::string source, const SettedFloatValueWraper& value) = 0;
    virtual SettedFloatValueWraper getXCoord() = 0;
    virtual void setYCoord(std::string source, const SettedFloatValueWraper& value) = 0;
    virtual SettedFloatValueWraper getYCoord() = 0;
    virtual void setZCoord(std::string source, const SettedFloatValueWraper& value) = 0;
    virtual SettedFloatValueWraper getZCoord() = 0;
    // The panel's item list: none.
    virtual Zyn::ZynSequence<icu::UnicodeString> getItemList() = 0;
    // Edits the sensor of the entity; an empty one goes back to a new sensor.
    virtual void setEditEntity(std::string source,
                               const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
