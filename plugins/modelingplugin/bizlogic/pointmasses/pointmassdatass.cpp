/*
 * Holds the values shown in the point-mass panel and tells listeners when they change. It keeps
 * two records, and current_ chooses between them: 1 while a point mass is edited, 0 otherwise, so
 * loading an existing one leaves the values entered for a new one alone. Most setters pass a field
 * and its key to store, while setEditEntity switches the record, fills it from the entity and then
 * notifies all keys.
 */
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassdatass.h"

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/utmposition.h"
#include "host/api/keys/pointmass.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::pointmass;
namespace textid = host::textid::pointmass;

}  // namespace

icu::UnicodeString PointMassDataSS::defaultPointMassName() {
    return host::LocalStr(textid::DefaultName, "").getUStr();
}

// Mass, inertia terms and angles start unset but already carry their unit. Three unset angles make
// eulerToMatrix return the matrix of a default UTMPosition.
PointMassPanelRecord PointMassPanelRecord::defaults() {
    PointMassPanelRecord record;
    PointMassCommonData& common = record.values.common;
    common.name = PointMassDataSS::defaultPointMassName();
    common.inertia.mass = makeUnsetPanelNumber(host::UnitCode::Mass);
    // The loop runs over pointers because the fields themselves must be replaced; a list of values
    // would change only copies.
    for (SettedFloatValueWraper* term : {&common.inertia.lxx, &common.inertia.lxy, &common.inertia.lxz,
                                         &common.inertia.lyy, &common.inertia.lyz, &common.inertia.lzz}) {
        *term = makeUnsetPanelNumber(host::UnitCode::Inertia);
    }
    for (SettedFloatValueWraper* angle : {&record.values.alpha, &record.values.beta, &record.values.gamma}) {
        *angle = makeUnsetPanelNumber(host::UnitCode::Angle);
    }
    return record;
}

// Both records start from the same defaults; index 0 serves creation and index 1 editing.
PointMassDataSS::PointMassDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access),
      records_{PointMassPanelRecord::defaults(), PointMassPanelRecord::defaults()} {}

PointMassDataSS::~PointMassDataSS() = default;

Zyn::ZynResult_22_3 PointMassDataSS::setIsAutoAppliedMode(std::string source, bool autoApplied) {
    store(source, record().isAutoAppliedMode, autoApplied, key::AutoApplied);
    return {};
}

// Picks one of four texts from two flags and returns its id as a string, not the text itself. For
// example, approach true with auto-apply off gives AttachedByApply.
icu::UnicodeString PointMassDataSS::getWorkflowInstruction() {
    const bool autoApplied = record().isAutoAppliedMode;
    int id = autoApplied ? textid::AloneAutoApplied : textid::AloneByApply;
    if (inertia().approach) {
        id = autoApplied ? textid::AttachedAutoApplied : textid::AttachedByApply;
    }
    return Zyn::StringUtilityInstance_22_3::ustringFromInt32(id, false);
}

void PointMassDataSS::setPointMassName(std::string source, icu::UnicodeString name) {
    // An empty name is replaced by the default, so clearing the field does not store an empty
    // name. The emptiness test runs before the move, so name is still intact when it is read.
    store(source, common().name, name.isEmpty() ? defaultPointMassName() : std::move(name), key::Name);
}

void PointMassDataSS::setDescription(std::string source, icu::UnicodeString description) {
    store(source, common().description, std::move(description), key::Description);
}

void PointMassDataSS::setApproach(std::string source, bool approach) {
    store(source, inertia().approach, approach, key::Approach);
}

void PointMassDataSS::setIsRigidDistribution(std::string source, bool rigid) {
    store(source, inertia().isRigidDistribution, rigid, key::RigidDistribution);
}

void PointMassDataSS::setMass(std::string source, Value value) {
    store(source, inertia().mass, value, key::Mass);
}

void PointMassDataSS::setLxx(std::string source, Value value) {
    store(source, inertia().lxx, value, key::Lxx);
}

void PointMassDataSS::setLxy(std::string source, Value value) {
    store(source, inertia().lxy, value, key::Lxy);
}

void PointMassDataSS::setLxz(std::string source, Value value) {
    store(source, inertia().lxz, value, key::Lxz);
}

void PointMassDataSS::setLyy(std::string source, Value value) {
    store(source, inertia().lyy, value, key::Lyy);
}

void PointMassDataSS::setLyz(std::string source, Value value) {
    store(source, inertia().lyz, value, key::Lyz);
}

void PointMassDataSS::setLzz(std::string source, Value value) {
    store(source, inertia().lzz, value, key::Lzz);
}

Zyn::ZynResult_22_3 PointMassDataSS::setAlpha(std::string source, const SettedFloatValueWraper& angle) {
    // Each angle is stored and keyed on its own; they are combined into a rotation only in
    // eulerToMatrix.
    store(source, record().values.alpha, angle, key::Alpha);
    return {};
}

Zyn::ZynResult_22_3 PointMassDataSS::setBeta(std::string source, const SettedFloatValueWraper& angle) {
    store(source, record().values.beta, angle, key::Beta);
    return {};
}

Zyn::ZynResult_22_3 PointMassDataSS::setGamma(std::string source, const SettedFloatValueWraper& angle) {
    store(source, record().values.gamma, angle, key::Gamma);
    return {};
}

void PointMassDataSS::setCoordValue(const std::string& source, double x, double y, double z) {
    // A rejected point leaves coordValue_ as it was and sends no notification.
    if (!realcheck::isPoint(key::CoordValue, x, y, z)) {
        return;
    }
    // This value belongs to neither record and does not go through store, so the notification is
    // sent by hand, even when the point equals the previous one.
    coordValue_ = {x, y, z};
    (void)notifyPropertyChanged(source, key::CoordValue);
}

// Anything that does not cast to a point mass ends editing and brings back record 0 with its
// earlier values.
void PointMassDataSS::setEditEntity(std::string source, Zyn::ZynIService entity) {
    const auto pointMass = softCast<IPointMassEntityInterface>(entity);
    if (!pointMass) {
        current_ = 0;
    } else {
        // Must precede loadPointMass, which writes into whatever record() returns; the other order
        // would overwrite the creation values.
        current_ = 1;
        loadPointMass(pointMass);
    }
    // Switching records can change any value at once, so every key is announced, and only after
    // loading is complete.
    notifyAllKeys(source);
}

void PointMassDataSS::loadPointMass(const Zyn::ZynSmartPointer<IPointMassEntityInterface>& pointMass) {
    PointMassPanelRecord& edited = record();
    // An edit starts with auto-apply off, so getWorkflowInstruction gives one of the ByApply
    // texts.
    edited.isAutoAppliedMode = false;
    // A point mass without readable common values leaves the record's own as they were.
    Zyn::ZynAny_22_3 stored;
    PointMassCommonData common;
    // Both the read and the extraction must succeed. Otherwise approach also keeps its earlier
    // value, as it is set only inside this block.
    if (pointMass->getProperty(host::propertykey::pointmass::CommonData, stored).isOk() &&
        (stored >>= common)) {
        PointMassInertiaValues& values = edited.values.common.inertia;
        const bool approach = pointMass->getCreateOption() == pointmassoption::Attached;
        edited.values.common = common;
        // Has to follow the assignment of common, which overwrites this same field through the
        // reference. If the stored data says false but the create option is Attached, the record
        // ends with true.
        values.approach = approach;
    }
    // The entity keeps a matrix and the panel keeps angles, so this is the reverse of
    // eulerToMatrix.
    host::UTMPosition position;
    position.setMatrix3(pointMass->getOrientation());
    const host::EulerAngles angles = position.getEulerAngle();
    edited.values.alpha = withPanelValue(edited.values.alpha, angles.alpha);
    edited.values.beta = withPanelValue(edited.values.beta, angles.beta);
    edited.values.gamma = withPanelValue(edited.values.gamma, angles.gamma);
    // Drops a coordinate entered before this point mass was loaded; no notification is sent from
    // here.
    coordValue_ = {};
}

void PointMassDataSS::notifyAllKeys(const std::string& source) {
    // Results are ignored, so one failed notification does not keep the remaining keys from being
    // announced.
    for (const char* each : key::AllKeys) {
        (void)notifyPropertyChanged(source, each);
    }
}

}  // namespace drovek::vorla::plugin::modeling
