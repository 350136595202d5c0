#pragma once
// The cross-section sensor panel's data: the plane's origin and Euler angles, a name and a
// select-all switch for a new sensor and for the sensor being edited, the apply mode of new
// sensors, and the listeners that hear each changed key with the name of who changed it. Handing
// over a sensor entity switches to editing it, an empty one back to a new sensor. The registry
// keeps one instance under the cross-section sensor tool's command names.

#include <string>

#include "host/api/model/baseentity.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/bizlogic/generated/xsensordatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

class XSensorDataSS final : public PropertyChangeHolderOf<generated::XSensorDataSSBase>,
                            public IBizlogic,
                            public host::ISessionObserver {
  public:
    using Number = SettedFloatValueWraper;

    explicit XSensorDataSS(Zyn::Framework::ZynIFactoryAccess* access);

    bool getIsAutoAppliedMode() override { return !editEntity_ && autoApplied_; }
    void setIsAutoAppliedMode(std::string source, bool automatic) override;
    icu::UnicodeString getWorkFlowInstructions() override;
    icu::UnicodeString getSensorName() override { return editEntity_ ? editName_ : createName_; }
    void setName(std::string source, const icu::UnicodeString& name) override;
    bool getIsSelectedAll() override { return editEntity_ ? selectedAllEdit_ : selectedAllCreate_; }
    void setIsSelectedAll(std::string source, bool all) override;
    icu::UnicodeString getDescription() override { return {}; }
    void setDescription(std::string source, const icu::UnicodeString& description) override;
    Zyn::ZynResult_22_3 setAlpha(std::string source, const Number& angle) override;
    Number getAlpha() override { return alpha_; }
    Zyn::ZynResult_22_3 setBeta(std::string source, const Number& angle) override;
    Number getBeta() override { return beta_; }
    Zyn::ZynResult_22_3 setGamma(std::string source, const Number& angle) override;
    Number getGamma() override { return gamma_; }
    void setXCoord(std::string source, const Number& value) override;
    Number getXCoord() override { return x_; }
    void setYCoord(std::string source, const Number& value) override;
    Number getYCoord() override { return y_; }
    void setZCoord(std::string source, const Number& value) override;
    Number getZCoord() override { return z_; }
    Zyn::ZynSequence<icu::UnicodeString> getItemList() override { return {}; }
    void setEditEntity(std::string source,
                       const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) override;

    void sessionChanged(std::int32_t /*change*/) override {}

    // The name of a new sensor until the user gives one.
    static icu::UnicodeString defaultName();

  private:
    void store(const std::string& source, Number& field, const Number& value, const char* key);

    bool autoApplied_ = false;
    bool selectedAllCreate_ = false;
    bool selectedAllEdit_ = false;
    Number x_;
    Number y_;
    Number z_;
    Number alpha_;
    Number beta_;
    Number gamma_;
    Zyn::ZynSmartPointer<IBaseEntityInterface> editEntity_;
    icu::UnicodeString createName_;
    icu::UnicodeString editName_;
    SessionAttachment session_;
};

}  // namespace drovek::vorla::plugin::modeling
