/*
 * Keeps the panel's values in one of two records and passes them between the panel, the create
 * command and an existing interface point. initParams chooses the record and, for an edit, fills
 * it from the point; from then on the getters, the setters and exportCmdParams reach that same
 * record through record(). Most setters go through store, which writes the field and then
 * announces its key, so a listener reading back on the notice finds the new value. The typed
 * coordinate is held outside the records.
 */
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointparamss.h"

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Indices into records_, and the values currentRecord() hands out, so they must stay below that
// array's size of two.
constexpr std::int32_t CreateRecord = 0;
constexpr std::int32_t EditRecord = 1;

namespace key = host::panelkey::interfacepoint;
namespace parameter = host::parameterkey::interfacepoint;
namespace textkey = host::textkey::interfacepoint;

// The components of each degree of freedom, in the record's order.
constexpr std::array<std::uint32_t, 6> FreedomComponents{
    host::DegreeFreedom::TransX, host::DegreeFreedom::TransY, host::DegreeFreedom::TransZ,
    host::DegreeFreedom::RotatX, host::DegreeFreedom::RotatY, host::DegreeFreedom::RotatZ};

}  // namespace

icu::UnicodeString InterfacePointParamSS::defaultName() {
    return host::LocalStr(textkey::DefaultName, "").getUStr();
}

// Only the name and the angles are filled here; the other fields keep their member initialisers,
// so a new record is auto-applied, direct and rigid, with all six freedoms true.
InterfacePointParamRecord InterfacePointParamRecord::defaults() {
    InterfacePointParamRecord record;
    record.name = InterfacePointParamSS::defaultName();
    // The angles start unset but already carry the angle unit. Loading an oriented point later
    // builds its values from the ones held here.
    for (SettedFloatValueWraper* angle : {&record.alpha, &record.beta, &record.gamma}) {
        *angle = makeUnsetPanelNumber(host::UnitCode::Angle);
    }
    return record;
}

// Both records start from the same defaults, and the create record is current until initParams
// says otherwise, so the accessors work before the first call to it.
InterfacePointParamSS::InterfacePointParamSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access),
      records_{InterfacePointParamRecord::defaults(), InterfacePointParamRecord::defaults()} {}

InterfacePointParamSS::~InterfacePointParamSS() = default;

// The id depends on two flags of the current record. With auto-apply on and the remote approach,
// id is first AutoDirect and is then replaced by AutoRemote.
icu::UnicodeString InterfacePointParamSS::getWorkflowId() {
    const bool autoApplied = record().autoAppliedMode;
    const char* id = autoApplied ? textkey::AutoDirect : textkey::ManualDirect;
    if (record().remote) {
        id = autoApplied ? textkey::AutoRemote : textkey::ManualRemote;
    }
    return Zyn::StringUtilityInstance_22_3::ustringFromString(id);
}

Zyn::ZynResult_22_3 InterfacePointParamSS::setInterfacePointName(std::string source,
                                                                 icu::UnicodeString name) {
    // An empty name is stored as the default one, so the value announced can differ from the one
    // passed in. A name made only of spaces is not empty and is kept.
    return store(source, record().name, name.isEmpty() ? defaultName() : std::move(name), key::Name);
}

Zyn::ZynResult_22_3 InterfacePointParamSS::setDescription(std::string source,
                                                          icu::UnicodeString description) {
    return store(source, record().description, std::move(description), key::Description);
}

Zyn::ZynResult_22_3 InterfacePointParamSS::setApproach(std::string source, bool remote) {
    return store(source, record().remote, remote, key::Approach);
}

Zyn::ZynResult_22_3 InterfacePointParamSS::setRigidDistribution(std::string source, bool rigid) {
    return store(source, record().rigidDistribution, rigid, key::RigidDistribution);
}

Zyn::ZynResult_22_3 InterfacePointParamSS::setAutoAppliedMode(std::string /*source*/, bool autoApplied) {
    // The panel reads the mode again only when every key is announced.
    record().autoAppliedMode = autoApplied;
    return {};
}

// The one index selects both the flag and its key, so the two arrays must share their order: setRY
// passes 4, the second rotation.
Zyn::ZynResult_22_3 InterfacePointParamSS::setFreedom(const std::string& source, std::size_t index,
                                                      bool passed) {
    return store(source, record().freedoms.at(index), passed, key::Freedoms[index]);
}

// The angle is stored whole, its isSet flag included, so passing an unset value clears the angle.
Zyn::ZynResult_22_3 InterfacePointParamSS::setAlpha(std::string source, const SettedFloatValueWraper& angle) {
    return store(source, record().alpha, angle, key::Alpha);
}
Zyn::ZynResult_22_3 InterfacePointParamSS::setBeta(std::string source, const SettedFloatValueWraper& angle) {
    return store(source, record().beta, angle, key::Beta);
}
Zyn::ZynResult_22_3 InterfacePointParamSS::setGamma(std::string source, const SettedFloatValueWraper& angle) {
    return store(source, record().gamma, angle, key::Gamma);
}

void InterfacePointParamSS::setCoordValue(const std::string& source, double x, double y, double z) {
    if (!realcheck::isPoint(key::CoordValue, x, y, z)) {
        return;
    }
    // This point belongs to neither record: it is the same for creating and editing, lasts until
    // the next initParams, and is not exported.
    coordValue_ = {x, y, z};
    (void)notifyPropertyChanged(source, key::CoordValue);
}

void InterfacePointParamSS::notifyAllProperties(std::string source) {
    for (const char* each : key::AllKeys) {
        (void)notifyPropertyChanged(source, each);
    }
}

// Exports whichever record is current. The auto-applied mode is left out, as it steers the tool
// and is not a value of the interface point.
Zyn::CmdParameters InterfacePointParamSS::exportCmdParams() {
    const InterfacePointParamRecord& values = record();
    DataBunch bundle;
    bundle.setValue(parameter::Name, values.name);
    bundle.setValue(parameter::Description, values.description);
    bundle.setValue(parameter::CreationApproach, values.remote);
    bundle.setValue(parameter::DistributionType, values.rigidDistribution);
    for (std::size_t i = 0; i < values.freedoms.size(); ++i) {
        bundle.setValue(parameter::Freedoms[i], values.freedoms.at(i));
    }
    bundle.setValue(parameter::Alpha, values.alpha);
    bundle.setValue(parameter::Beta, values.beta);
    bundle.setValue(parameter::Gamma, values.gamma);
    return bundle.toCmdParams();
}

void InterfacePointParamSS::initParams(std::string source, Zyn::ZynIService entity) {
    coordValue_ = {};
    const auto point = softCast<Zyn::EOM::IEOMInterfacePointInterface>(entity);
    const auto asEntity = softCast<appfw::IEntityInterface>(entity);
    // A null entity, or one that is not an interface point, selects the create record, whose
    // values stay as the user last left them.
    if (!point) {
        current_ = CreateRecord;
        orientation::recoverOrientationData(orientationclient::InterfacePoint, false, {});
    } else {
        // The record must be switched before loading, because loadInterfacePoint writes through
        // record() and would otherwise overwrite the values kept for new points.
        current_ = EditRecord;
        orientation::recoverOrientationData(orientationclient::InterfacePoint, true, asEntity);
        loadInterfacePoint(point, entity);
    }
    // Switching records can change every value at once, so all keys are announced, and only after
    // loading, when the getters already return the new values.
    notifyAllProperties(source);
}

void InterfacePointParamSS::loadInterfacePoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInterfacePointInterface>& point,
    const Zyn::ZynIService& entity) {
    InterfacePointParamRecord& edited = record();
    const host::DegreeFreedom freedoms(point->getDegreeOfFreedom());
    // Position i means the same component in both arrays: at 3, RotatX fills the flag that getRX
    // reads.
    for (std::size_t i = 0; i < FreedomComponents.size(); ++i) {
        edited.freedoms.at(i) = freedoms.isHeld(FreedomComponents.at(i));
    }
    // Loading a point always turns auto-apply off, so getWorkflowId then gives one of the two
    // manual ids.
    edited.autoAppliedMode = false;
    edited.description = point->getDescription();
    edited.name = point->getName();
    const bool oriented = point->hasOrientation();
    const auto angles = point->getEulerAngles();
    SettedFloatValueWraper* const targets[] = {&edited.alpha, &edited.beta, &edited.gamma};
    // Angles arrive in the order alpha, beta, gamma. For a point without orientation the number
    // already held stays and only isSet becomes false, so readers must check isSet before using
    // the number.
    for (std::size_t i = 0; i < angles.size(); ++i) {
        *targets[i] = oriented ? withPanelValue(*targets[i], angles.at(i)) : *targets[i];
        targets[i]->isSet = oriented;
    }
    // An interface point always has its entity; the strict cast tells a caller that handed another.
    edited.remote = strictCast<IInterfacePointEntityInterface>(entity)->getCreationApproach();
    edited.rigidDistribution = point->isRigidDistribution();
}

}  // namespace drovek::vorla::plugin::modeling
