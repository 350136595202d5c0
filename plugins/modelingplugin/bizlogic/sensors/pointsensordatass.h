/*
 * Serves the point-sensor panel from two records of the same type, with the flag creationActive_
 * deciding which one active() hands to the inline getters. The auxiliary value is the exception:
 * its getter reads the creation record even while the other one is in use. Setters carry a
 * `source` name beside the value, and the private store helpers also take the key under which a
 * change is announced. A tool that reads the angles here and reacts to their keys therefore sees
 * whichever record is in use at that moment.
 */
#pragma once
// The point-sensor panel's data: the record of a new sensor and the record loaded from the sensor
// being edited, the one in use answering the panel; the apply mode, which belongs to new sensors;
// and the listeners that hear each changed key with the name of who changed it. The registry
// keeps one instance under the point-sensor tool's command names.

#include <string>

#include "host/api/sensors/pointsensors.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/bizlogic/generated/pointsensordatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

// The change-holder base brings the generated panel interface together with its listeners, while
// the session observer base lets session_ attach this object to the host's session.
class PointSensorDataSS final : public PropertyChangeHolderOf<generated::PointSensorDataSSBase>,
                                public IBizlogic,
                                public host::ISessionObserver {
  public:
    explicit PointSensorDataSS(Zyn::Framework::ZynIFactoryAccess* access);

    bool getIsAutoAppliedMode() override;
    Zyn::ZynResult_22_3 setIsAutoAppliedMode(std::string source, bool automatic) override;
    icu::UnicodeString getWorkflowInstruction() override;
    icu::UnicodeString getSensorName() override { return active().name; }
    void setName(std::string source, const icu::UnicodeString& name) override;
    // Read from creation_ and not through active(), so switching to the edit record does not
    // change the answer.
    std::int32_t getAuxiliaryValue() override { return creation_.auxiliaryValue; }
    void setAuxiliaryValue(std::string source, std::int32_t value) override;
    icu::UnicodeString getDescription() override { return active().description; }
    void setDescription(std::string source, const icu::UnicodeString& description) override;
    bool getTranslationalChannelActive() override { return active().translational; }
    void setTranslationalChannelActive(std::string source, bool active) override;
    bool getXChannelActive() override { return active().x; }
    void setXChannelActive(std::string source, bool active) override;
    bool getYChannelActive() override { return active().y; }
    void setYChannelActive(std::string source, bool active) override;
    bool getZChannelActive() override { return active().z; }
    void setZChannelActive(std::string source, bool active) override;
    bool getRotationalChannelActive() override { return active().rotational; }
    void setRotationalChannelActive(std::string source, bool active) override;
    bool getRXChannelActive() override { return active().rx; }
    void setRXChannelActive(std::string source, bool active) override;
    bool getRYChannelActive() override { return active().ry; }
    void setRYChannelActive(std::string source, bool active) override;
    bool getRZChannelActive() override { return active().rz; }
    void setRZChannelActive(std::string source, bool active) override;
    Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) override;
    SettedFloatValueWraper getAlpha() override { return active().alpha; }
    Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) override;
    SettedFloatValueWraper getBeta() override { return active().beta; }
    Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) override;
    SettedFloatValueWraper getGamma() override { return active().gamma; }
    // Returns a copy: changing the result does not alter the stored record, which takes new values
    // through the setters.
    PointSensorPanelData getPointSensorData() override { return active(); }
    void initCreationData(std::string source) override;
    void setEditEntity(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) override;

    // Deliberately empty body: a session change leaves both records and the apply mode as they
    // are.
    void sessionChanged(std::int32_t /*change*/) override {}

    // The default name of a new sensor.
    static icu::UnicodeString loadDefaultPointSensorName();
    // The panel record's fresh values: default name, translational channels on, angles unset.
    static PointSensorPanelData creationDefaults();

  private:
    // The reference is chosen at the time of the call. One kept across a change of creationActive_
    // would still point at the former record, so call this again after a switch.
    PointSensorPanelData& active() { return creationActive_ ? creation_ : edit_; }
    // `field` is a pointer to a member, which lets one helper serve any bool of the record: given
    // &PointSensorPanelData::rx, the expression active().*field names rx in the record in use.
    void storeFlag(const std::string& source, bool PointSensorPanelData::*field, bool value, const char* key);
    void storeAngle(const std::string& source, SettedFloatValueWraper PointSensorPanelData::*field,
                    const SettedFloatValueWraper& angle, const char* key);
    void notifyAll(const std::string& source, std::initializer_list<const char*> keys);

    bool autoApplied_ = true;
    PointSensorPanelData creation_;
    PointSensorPanelData edit_;
    // Starts true, so the getters answer from the creation record until an edit record takes over.
    bool creationActive_ = true;
    // Declared last, hence built after the records and destroyed before them; keep it below any
    // member that an observer call might need.
    SessionAttachment session_;
};

}  // namespace drovek::vorla::plugin::modeling
