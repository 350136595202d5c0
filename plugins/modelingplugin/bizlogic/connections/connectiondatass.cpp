/*
 * Keeps the connection panel's values in two records and answers through whichever one current_
 * selects, so the same getters and setters serve a new connector and an edited one. Changes mostly
 * run through store, which writes a field of the current record and then notifies its key.
 * setEditEntity selects the record, has loadConnector fill it from the model and then notifies the
 * panel, while getConnectionValues goes the other way and packs the record for a command. The
 * KindRows table supplies the functions that move a kind's own values in both directions. The
 * material names stand apart from the records and are rebuilt as a whole.
 */
#include "plugins/modelingplugin/bizlogic/connections/connectiondatass.h"

#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// One name serves both the registration in the constructor and the switch tested in entityChanged;
// with two different names the test would ask about another refresh than the one registered.
constexpr const char* MaterialRefresh = "Material";
constexpr const char* DataServiceSource = "dataService";
constexpr const char* DefaultNameKey = "DEFAULT_NAME_CONNECTOR";
constexpr const char* NoMaterialKey = host::panelkey::connection::NoMaterial;

namespace key = host::panelkey::connection;
// setBushingValue checks an index against BushingValues::Count alone and then uses it on
// key::Bushing, so the lengths must agree for that one check to cover both arrays.
static_assert(std::size(key::Bushing) == BushingValues::Count);

// The slots form four groups of three: 0 to 2 translational stiffness, 3 to 5 rotational
// stiffness, 6 to 8 translational damping, 9 to 11 rotational damping. defaults() pairs this table
// with ConnectionPanelState::bushing by index, so both must keep the same order.
constexpr std::array<std::uint16_t, BushingValues::Count> BushingQuantities{
    host::UnitCode::TranslationalStiffness, host::UnitCode::TranslationalStiffness,
    host::UnitCode::TranslationalStiffness, host::UnitCode::RotationalStiffness,
    host::UnitCode::RotationalStiffness,    host::UnitCode::RotationalStiffness,
    host::UnitCode::TranslationalDamping,   host::UnitCode::TranslationalDamping,
    host::UnitCode::TranslationalDamping,   host::UnitCode::RotationalDamping,
    host::UnitCode::RotationalDamping,      host::UnitCode::RotationalDamping};

// The workflow ids of the eight combinations of the two approaches and the apply mode.
constexpr std::array<int, 8> WorkflowIds{171001, 171002, 171003, 171004, 171005, 171006, 171007, 171008};

using KindValues = Zyn::ZynAny_22_3;

// What a connector of each kind keeps beyond the common values, written into its kind values and
// read back from them; a value of another kind leaves the panel as it was.
void writeSpring(const ConnectionPanelState& now, KindValues& out) {
    out <<= SpringValues{now.springStiffness};
}
void readSpring(const KindValues& in, ConnectionPanelState& edited) {
    if (SpringValues spring; in >>= spring) {
        edited.springStiffness = spring.stiffness;
    }
}
void writeSpringDamper(const ConnectionPanelState& now, KindValues& out) {
    // Stiffness goes first and damping second. Both are the same type of panel number, so a swap
    // here would compile and exchange the two without a sign.
    out <<= SpringDamperValues{now.springDamperStiffness, now.springDamperDamping};
}
void readSpringDamper(const KindValues& in, ConnectionPanelState& edited) {
    if (SpringDamperValues springDamper; in >>= springDamper) {
        edited.springDamperStiffness = springDamper.stiffness;
        edited.springDamperDamping = springDamper.damping;
    }
}
void writeDamping(const ConnectionPanelState& now, KindValues& out) {
    out <<= DampingValues{now.dampingDamping};
}
void readDamping(const KindValues& in, ConnectionPanelState& edited) {
    if (DampingValues damping; in >>= damping) {
        edited.dampingDamping = damping.damping;
    }
}
void writeBushing(const ConnectionPanelState& now, KindValues& out) {
    out <<= BushingValues{now.bushing};
}
void readBushing(const KindValues& in, ConnectionPanelState& edited) {
    if (BushingValues bushing; in >>= bushing) {
        edited.bushing = bushing.values;
    }
}
void writeFlexibleLink(const ConnectionPanelState& now, KindValues& out) {
    out <<= FlexibleLinkValues{now.diameter, now.selectedMaterial};
}
void readFlexibleLink(const KindValues& in, ConnectionPanelState& edited) {
    if (FlexibleLinkValues link; in >>= link) {
        edited.diameter = link.diameter;
        // An empty material sequence is copied too, which clears a choice left in the record by a
        // connector edited earlier.
        edited.selectedMaterial = link.material;
    }
}

// A rigid link keeps nothing of its own; its rows write and read nothing.
struct KindRow {
    const char* type;
    const char16_t* entityType;
    const char* labelKey;
    void (*write)(const ConnectionPanelState& now, KindValues& out);
    void (*read)(const KindValues& in, ConnectionPanelState& edited);
};

// The writer and reader of a row must agree on the value type: what write packs, read has to be
// able to extract, or loading a connector would leave the record's previous numbers on the panel.
constexpr std::array KindRows{
    KindRow{connectionkind::Spring, host::entitytype::ConnectionSpring, "Connector_Spring_Label", writeSpring,
            readSpring},
    KindRow{connectionkind::RigidLink, host::entitytype::ConnectionRigidLink, "170010", nullptr, nullptr},
    KindRow{connectionkind::SpringDamper, host::entitytype::ConnectionSpringDamper, "160317",
            writeSpringDamper, readSpringDamper},
    KindRow{connectionkind::Damping, host::entitytype::ConnectionDamping, "Connector_Damper_Label",
            writeDamping, readDamping},
    KindRow{connectionkind::Bushing, host::entitytype::ConnectionBushing, "Connector_Bushing_Label",
            writeBushing, readBushing},
    KindRow{connectionkind::FlexibleLink, host::entitytype::ConnectionFlexibleLink,
            "Connector_FlexibelLink_Label", writeFlexibleLink, readFlexibleLink},
};

// Compares the text, not the pointers. The row returned lives as long as the program, so a caller
// may hold on to it; an unknown type gives null, which callers must test.
const KindRow* kindOfType(const std::string& type) {
    for (const KindRow& row : KindRows) {
        if (type == row.type) {
            return &row;
        }
    }
    return nullptr;
}

const KindRow* kindOfEntityType(const icu::UnicodeString& entityType) {
    for (const KindRow& row : KindRows) {
        if (entityType == row.entityType) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

icu::UnicodeString ConnectionDataSS::defaultConnectorName() {
    return host::LocalStr(DefaultNameKey, "").getUStr();
}

SettedFloatValueWraper ConnectionDataSS::makeUnsetValue(std::uint16_t quantity) {
    return makeUnsetPanelNumber(quantity);
}

// The numbers start unset but are made for their quantity. Fields not assigned here keep the
// initialisers of the struct: automatic apply on, a spring, and both ends with approach off and
// rigid distribution on.
ConnectionPanelState ConnectionPanelState::defaults() {
    ConnectionPanelState state;
    state.name = ConnectionDataSS::defaultConnectorName();
    state.springStiffness = ConnectionDataSS::makeUnsetValue(host::UnitCode::TranslationalStiffness);
    state.springDamperStiffness = ConnectionDataSS::makeUnsetValue(host::UnitCode::TranslationalStiffness);
    state.springDamperDamping = ConnectionDataSS::makeUnsetValue(host::UnitCode::TranslationalDamping);
    state.dampingDamping = ConnectionDataSS::makeUnsetValue(host::UnitCode::TranslationalDamping);
    for (std::size_t index = 0; index < state.bushing.size(); ++index) {
        state.bushing.at(index) = ConnectionDataSS::makeUnsetValue(BushingQuantities.at(index));
    }
    state.alpha = ConnectionDataSS::makeUnsetValue(host::UnitCode::Angle);
    state.beta = ConnectionDataSS::makeUnsetValue(host::UnitCode::Angle);
    state.gamma = ConnectionDataSS::makeUnsetValue(host::UnitCode::Angle);
    state.diameter = ConnectionDataSS::makeUnsetValue(host::UnitCode::Length);
    return state;
}

// Both records begin from the defaults, so record 1 can be read before a connector has been
// loaded. The observation starts in the body, once the members its callback uses exist. The
// material names stay empty until setEditEntity or refresh runs.
ConnectionDataSS::ConnectionDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access),
      states_{ConnectionPanelState::defaults(), ConnectionPanelState::defaults()},
      materialRefresh_(MaterialRefresh, [this] { refresh(); }) {
    materialObservation_.observe(this, icu::UnicodeString(host::entitytype::LineIsoMaterial));
}

ConnectionDataSS::~ConnectionDataSS() = default;

Zyn::ZynResult_22_3 ConnectionDataSS::setAutoAppliedMode(std::string source, bool autoApplied) {
    store(source, &ConnectionPanelState::autoApplied, autoApplied, key::AutoApplied);
    return {};
}

Zyn::ZynSequence<icu::UnicodeString> ConnectionDataSS::getWorkflowNames() {
    const ConnectionPanelState& now = state();
    // The three flags form a binary number: automatic apply counts 4, the first approach 2, the
    // second 1. With automatic apply and only the first approach on, the index is 4 + 2 + 0 = 6,
    // which picks 171007. The sum is at most 7, so at() stays in range; the order of WorkflowIds
    // has to follow these weights.
    const std::size_t index = 2U * static_cast<std::size_t>(now.end1Approach) +
                              static_cast<std::size_t>(now.end2Approach) +
                              4U * static_cast<std::size_t>(now.autoApplied);
    Zyn::ZynSequence<icu::UnicodeString> names;
    names.push_back(icu::UnicodeString::fromUTF8(std::to_string(WorkflowIds.at(index))));
    const KindRow* kind = kindOfType(now.connectionType);
    names.push_back(host::LocalStr(kind == nullptr ? "" : kind->labelKey, "").getUStr());
    return names;
}

void ConnectionDataSS::setConnectionType(std::string source, std::string type) {
    // Choosing the current type again changes and announces nothing. store makes no such
    // comparison itself and notifies on each call.
    if (type != state().connectionType) {
        store(source, &ConnectionPanelState::connectionType, std::move(type), key::Type);
    }
}

void ConnectionDataSS::setConnectionName(std::string source, icu::UnicodeString name) {
    // Clearing the name field brings back the default name, so the panel cannot leave an empty
    // name in the record.
    store(source, &ConnectionPanelState::name, name.isEmpty() ? defaultConnectorName() : std::move(name),
          key::Name);
}

void ConnectionDataSS::setDescription(std::string source, icu::UnicodeString description) {
    store(source, &ConnectionPanelState::description, std::move(description), key::Description);
}

void ConnectionDataSS::setEnd1Approach(std::string source, bool approach) {
    store(source, &ConnectionPanelState::end1Approach, approach, key::End1Approach);
}

void ConnectionDataSS::setEnd2Approach(std::string source, bool approach) {
    store(source, &ConnectionPanelState::end2Approach, approach, key::End2Approach);
}

void ConnectionDataSS::setEnd1RigidDistribution(std::string source, bool rigid) {
    store(source, &ConnectionPanelState::end1RigidDistribution, rigid, key::End1Rigid);
}

void ConnectionDataSS::setEnd2RigidDistribution(std::string source, bool rigid) {
    store(source, &ConnectionPanelState::end2RigidDistribution, rigid, key::End2Rigid);
}

void ConnectionDataSS::setSpringStiffness(std::string source, Value value) {
    store(source, &ConnectionPanelState::springStiffness, value, key::SpringStiffness);
}

void ConnectionDataSS::setDampingDamping(std::string source, Value value) {
    store(source, &ConnectionPanelState::dampingDamping, value, key::DampingDamping);
}

void ConnectionDataSS::setSpringDamperDamping(std::string source, Value value) {
    store(source, &ConnectionPanelState::springDamperDamping, value, key::SpringDamperDamping);
}

void ConnectionDataSS::setSpringDamperStiffness(std::string source, Value value) {
    store(source, &ConnectionPanelState::springDamperStiffness, value, key::SpringDamperStiffness);
}

icu::UnicodeString ConnectionDataSS::getSelectedMatReference() {
    const auto& selected = state().selectedMaterial;
    return selected.empty() ? host::LocalStr(NoMaterialKey, "").getUStr() : selected[0];
}

Zyn::ZynResult_22_3 ConnectionDataSS::setSelectedMatReference(std::string source, icu::UnicodeString name) {
    Zyn::ZynSequence<icu::UnicodeString> selected;
    // The no-material entry is recognised by its displayed text and stored as an empty sequence,
    // which getSelectedMatReference turns back into that text. Both methods must use the same key
    // for this round trip to hold.
    if (name != host::LocalStr(NoMaterialKey, "").getUStr()) {
        selected.push_back(name);
    }
    store(source, &ConnectionPanelState::selectedMaterial, selected, key::SelectedMaterial);
    return {};
}

void ConnectionDataSS::setDiameter(std::string source, Value value) {
    store(source, &ConnectionPanelState::diameter, value, key::Diameter);
}

ConnectionDataSS::Value ConnectionDataSS::getBushingValue(std::size_t index) {
    return index < BushingValues::Count ? state().bushing.at(index) : Value();
}

void ConnectionDataSS::setBushingValue(std::string source, std::size_t index, Value value) {
    // An index out of range changes and announces nothing. Index 4 writes the fifth slot, a
    // rotational stiffness, and notifies key::Bushing[4] alone.
    if (index < BushingValues::Count) {
        state().bushing.at(index) = value;
        (void)notifyPropertyChanged(source, key::Bushing[index]);
    }
}

Zyn::ZynResult_22_3 ConnectionDataSS::setAlpha(std::string source, const SettedFloatValueWraper& angle) {
    store(source, &ConnectionPanelState::alpha, angle, key::Alpha);
    return {};
}

Zyn::ZynResult_22_3 ConnectionDataSS::setBeta(std::string source, const SettedFloatValueWraper& angle) {
    store(source, &ConnectionPanelState::beta, angle, key::Beta);
    return {};
}

Zyn::ZynResult_22_3 ConnectionDataSS::setGamma(std::string source, const SettedFloatValueWraper& angle) {
    store(source, &ConnectionPanelState::gamma, angle, key::Gamma);
    return {};
}

void ConnectionDataSS::setOrientationEnabled(std::string source, bool enabled) {
    // The flag belongs to the service and not to a record, so it is shared by the new and the
    // edited connector until setEditEntity turns it off.
    orientationEnabled_ = enabled;
    (void)notifyPropertyChanged(source, key::OrientationEnabled);
}

void ConnectionDataSS::setCoordValue(const std::string& source, double x, double y, double z) {
    // The test comes before the assignment, so a rejected point leaves the earlier one in place
    // and sends no notification.
    if (!realcheck::isPoint(key::CoordValue, x, y, z)) {
        return;
    }
    coordValue_ = {x, y, z};
    (void)notifyPropertyChanged(source, key::CoordValue);
}

// The connector type is not part of the result, so a caller has to fetch it with getConnectionType
// from the same record; it tells which value type kindData holds. For a rigid link or an unknown
// type kindData stays as constructed.
ConnectionValues ConnectionDataSS::getConnectionValues() {
    const ConnectionPanelState& now = state();
    ConnectionValues values;
    values.name = now.name;
    values.description = now.description;
    values.firstEnd = {now.end1Approach, now.end1RigidDistribution};
    values.secondEnd = {now.end2Approach, now.end2RigidDistribution};
    values.alpha = now.alpha;
    values.beta = now.beta;
    values.gamma = now.gamma;
    if (const KindRow* kind = kindOfType(now.connectionType); kind != nullptr && kind->write != nullptr) {
        kind->write(now, values.kindData);
    }
    return values;
}

// The order of the steps matters. The material names are rebuilt first, so that listeners told of
// key::MatReferences find the new list. current_ changes before loadConnector, which writes
// through state(). The notifications come last, when the getters already answer from the right
// record. An entity that does not cast to a connector selects record 0, with the values it had
// before.
void ConnectionDataSS::setEditEntity(std::string source, Zyn::ZynIService entity) {
    refreshMaterialList();
    const auto connector = softCast<IConnectionEntityInterface>(entity);
    orientationEnabled_ = false;
    if (!connector) {
        orientation::recoverOrientationData(orientationclient::Connector, false, {});
        current_ = 0;
    } else {
        orientation::recoverOrientationData(orientationclient::Connector, true,
                                            softCast<appfw::IEntityInterface>(connector));
        current_ = 1;
        loadConnector(connector);
    }
    notifyAllConnectionKeys(source);
}

// Overwrites the current record, so current_ must already be 1; called with 0 it would replace the
// values kept for the next new connector.
void ConnectionDataSS::loadConnector(const Zyn::ZynSmartPointer<IConnectionEntityInterface>& connector) {
    ConnectionPanelState& edited = state();
    edited.autoApplied = false;
    edited.name = connector->getName();
    edited.description = connector->getDescription();
    const host::ConnectionData data = connector->getConnectionData();
    edited.end1Approach = data.first.approach;
    edited.end2Approach = data.second.approach;
    edited.end1RigidDistribution = data.first.rigidDistribution;
    edited.end2RigidDistribution = data.second.rigidDistribution;
    if (const auto model = softCast<Zyn::EOM::IEOMConnectionInterface>(connector)) {
        const auto angles = model->getOrientationValues();
        edited.alpha = withPanelValue(edited.alpha, angles[0]);
        edited.beta = withPanelValue(edited.beta, angles[1]);
        edited.gamma = withPanelValue(edited.gamma, angles[2]);
    }
    // Any connector edited starts from no typed point, of a kind the panel knows or not.
    coordValue_ = {};
    const KindRow* kind = kindOfEntityType(connector->getConnectorType());
    // Name, ends and angles are loaded by now; an entity type without a row skips only the type
    // and the kind's own values.
    if (kind == nullptr) {
        return;
    }
    edited.connectionType = kind->type;
    if (kind->read != nullptr) {
        kind->read(connector->getKindValues(), edited);
    }
}

// Listeners get a key, not a value, and read the value back through the getters. The two Stages
// notifications name an end as their source instead of the caller, since they share one key and
// could not be told apart otherwise.
void ConnectionDataSS::notifyAllConnectionKeys(const std::string& source) {
    const std::array before{key::AutoApplied,
                            key::ChangeAll,
                            key::Name,
                            key::Description,
                            key::End1Approach,
                            key::End2Approach,
                            key::End1Rigid,
                            key::End2Rigid,
                            key::SpringStiffness,
                            key::SpringDamperStiffness,
                            key::SpringDamperDamping,
                            key::DampingDamping,
                            key::OrientationEnabled};
    for (const char* each : before) {
        (void)notifyPropertyChanged(source, each);
    }
    (void)notifyPropertyChanged(key::FirstEndStages, key::Stages);
    (void)notifyPropertyChanged(key::SecondEndStages, key::Stages);
    for (const char* each : {key::Diameter, key::MatReferences, key::SelectedMaterial}) {
        (void)notifyPropertyChanged(source, each);
    }
    for (const char* each : key::Bushing) {
        (void)notifyPropertyChanged(source, each);
    }
    for (const char* each : {key::Alpha, key::Beta, key::Gamma}) {
        (void)notifyPropertyChanged(source, each);
    }
}

void ConnectionDataSS::refreshMaterialList() {
    // A list handed out keeps what it held; this service starts a new one.
    matReferences_ = Zyn::ZynSequence<icu::UnicodeString>();
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return;
    }
    for (const auto& entity :
         factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::LineIsoMaterial))) {
        const auto material = softCast<ILineIsoMaterialEntityInterface>(entity);
        // Entities without the material interface, or with a state other than 0, are left out:
        // three materials with states 0, 1 and 0 give two names, in the order the factory lists
        // them.
        if (material && material->getState() == 0) {
            matReferences_.push_back(entity->getName());
        }
    }
}

// Serves both the refresh registration and entityChanged. The list is rebuilt before the
// notification, so a listener that asks for the names at once gets the new ones.
void ConnectionDataSS::refresh() {
    refreshMaterialList();
    (void)notifyPropertyChanged(DataServiceSource, key::MatReferences);
}

// The constructor observes a single entity type, so the entity and its data are not looked at: an
// accepted change rebuilds the whole list. Other kinds, such as 3, are passed over, and the answer
// is false in either case.
bool ConnectionDataSS::entityChanged(std::int32_t kind,
                                     const Zyn::ZynSmartPointer<appfw::IEntityInterface>& /*entity*/,
                                     const DataBunch& /*data*/) {
    constexpr std::int32_t Created = 1;
    constexpr std::int32_t Changed = 2;
    constexpr std::int32_t Restored = 4;
    if ((kind == Created || kind == Changed || kind == Restored) &&
        host::UIUpdateManager::instance().isRefreshEnabled(MaterialRefresh)) {
        refresh();
    }
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
