#pragma once
// The panel data behind the connection tool's panel: every value the panel shows for the connector
// being made or edited, in two records (one for a new connector, kept from one creation to the
// next, and one loaded from the connector being edited), the coordinate-input point, and the names
// of the line-isotropic materials a flexible link can take, kept in step with the model.

#include <array>
#include <string>

#include "host/api/connections/connections.h"
#include "host/api/keys/connections.h"
#include "host/api/observers/entityobserver.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/connectiondatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

// The connector kinds, as the panel names them.
namespace connectionkind {
inline constexpr const char* Spring = host::panelkey::connection::Kinds[0];
inline constexpr const char* RigidLink = host::panelkey::connection::Kinds[1];
inline constexpr const char* SpringDamper = host::panelkey::connection::Kinds[2];
inline constexpr const char* Damping = host::panelkey::connection::Kinds[3];
inline constexpr const char* Bushing = host::panelkey::connection::Kinds[4];
inline constexpr const char* FlexibleLink = host::panelkey::connection::Kinds[5];
}  // namespace connectionkind

// What the panel shows of one connector.
struct ConnectionPanelState {
    bool autoApplied = true;
    std::string connectionType = connectionkind::Spring;
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool end1Approach = false;
    bool end1RigidDistribution = true;
    bool end2Approach = false;
    bool end2RigidDistribution = true;
    SettedFloatValueWraper alpha, beta, gamma;
    SettedFloatValueWraper springStiffness;
    SettedFloatValueWraper dampingDamping;
    SettedFloatValueWraper springDamperStiffness;
    SettedFloatValueWraper springDamperDamping;
    std::array<SettedFloatValueWraper, BushingValues::Count> bushing;
    SettedFloatValueWraper diameter;
    Zyn::ZynSequence<icu::UnicodeString> selectedMaterial;

    // The defaults of a new connector.
    static ConnectionPanelState defaults();
};

class ConnectionDataSS : public PropertyChangeHolderOf<generated::ConnectionDataSSBase>,
                         public IBizlogic,
                         public host::EntityObserver {
  public:
    explicit ConnectionDataSS(Zyn::Framework::ZynIFactoryAccess* access = nullptr);
    ~ConnectionDataSS() override;
    ConnectionDataSS(const ConnectionDataSS&) = delete;
    ConnectionDataSS& operator=(const ConnectionDataSS&) = delete;

    static icu::UnicodeString defaultConnectorName();
    // A panel number of the quantity that is not set.
    static SettedFloatValueWraper makeUnsetValue(std::uint16_t quantity);

    bool isAutoAppliedMode() override { return state().autoApplied; }
    Zyn::ZynResult_22_3 setAutoAppliedMode(std::string source, bool autoApplied) override;
    Zyn::ZynSequence<icu::UnicodeString> getWorkflowNames() override;
    std::string getConnectionType() override { return state().connectionType; }
    void setConnectionType(std::string source, std::string type) override;
    icu::UnicodeString getConnectionName() override { return state().name; }
    void setConnectionName(std::string source, icu::UnicodeString name) override;
    icu::UnicodeString getDescription() override { return state().description; }
    void setDescription(std::string source, icu::UnicodeString description) override;
    bool getEnd1Approach() override { return state().end1Approach; }
    void setEnd1Approach(std::string source, bool approach) override;
    bool getEnd2Approach() override { return state().end2Approach; }
    void setEnd2Approach(std::string source, bool approach) override;
    bool isEnd1DistributionTypeEnable() override { return true; }
    bool isEnd2DistributionTypeEnable() override { return true; }
    bool isEnd1RigidDistribution() override { return state().end1RigidDistribution; }
    void setEnd1RigidDistribution(std::string source, bool rigid) override;
    bool isEnd2RigidDistribution() override { return state().end2RigidDistribution; }
    void setEnd2RigidDistribution(std::string source, bool rigid) override;
    void setEditEntity(std::string source, Zyn::ZynIService entity) override;
    ConnectionValues getConnectionValues() override;
    void setSpringStiffness(std::string source, Value value) override;
    Value getSpringStiffness() override { return state().springStiffness; }
    void setDampingDamping(std::string source, Value value) override;
    Value getDampingDamping() override { return state().dampingDamping; }
    void setSpringDamperDamping(std::string source, Value value) override;
    Value getSpringDamperDamping() override { return state().springDamperDamping; }
    void setSpringDamperStiffness(std::string source, Value value) override;
    Value getSpringDamperStiffness() override { return state().springDamperStiffness; }
    Zyn::ZynSequence<icu::UnicodeString> getMatReferences() override { return matReferences_; }
    icu::UnicodeString getSelectedMatReference() override;
    Zyn::ZynResult_22_3 setSelectedMatReference(std::string source, icu::UnicodeString name) override;
    Value getDiameter() override { return state().diameter; }
    void setDiameter(std::string source, Value value) override;
    Value getBushingValue(std::size_t index) override;
    void setBushingValue(std::string source, std::size_t index, Value value) override;
    Value getAlpha() override { return state().alpha; }
    Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) override;
    Value getBeta() override { return state().beta; }
    Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) override;
    Value getGamma() override { return state().gamma; }
    Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) override;
    bool isOrientationEnabled() override { return orientationEnabled_; }
    void setOrientationEnabled(std::string source, bool enabled) override;

    // The coordinate-input panel's point; a point with a NaN coordinate is ignored.
    Zyn::ZynDouble3DPoint getCoordValue() override { return coordValue_; }
    void setCoordValue(const std::string& source, double x, double y, double z) override;

    // Material changes of kinds 1, 2 and 4 rebuild the material list while its refresh is on.
    bool entityChanged(std::int32_t kind, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                       const DataBunch& data) override;
    void refresh();

    // Which record the accessors use: 0 for a new connector, 1 for the one being edited.
    std::int32_t currentRecord() const { return current_; }

  private:
    ConnectionPanelState& state() { return states_.at(static_cast<std::size_t>(current_)); }
    template <class Field, class Value>
    void store(const std::string& source, Field ConnectionPanelState::*field, Value value, const char* key) {
        state().*field = std::move(value);
        (void)notifyPropertyChanged(source, key);
    }
    void notifyAllConnectionKeys(const std::string& source);
    void refreshMaterialList();
    void loadConnector(const Zyn::ZynSmartPointer<IConnectionEntityInterface>& connector);

    std::array<ConnectionPanelState, 2> states_;
    std::int32_t current_ = 0;
    Zyn::ZynDouble3DPoint coordValue_;
    bool orientationEnabled_ = false;
    Zyn::ZynSequence<icu::UnicodeString> matReferences_;
    // The material list follows the model's materials and the panel's refresh switch; both name this
    // service, so they are withdrawn first when it goes.
    RefreshRegistration materialRefresh_;
    TypeObservation materialObservation_;
};

}  // namespace drovek::vorla::plugin::modeling
