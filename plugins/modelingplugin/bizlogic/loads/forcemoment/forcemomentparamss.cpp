// The force/moment panel's values that belong to the load as a whole, the listener protocol and
// the panel records.

#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentparamss.h"

#include "host/api/keys/forcemoment.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::forcemoment;

// This is a lookup key for the localised text, not the text itself, so each use passes it through
// `host::LocalStr`.
constexpr const char* DefaultName = "DEFAULT_NAME_FORCE_MOMENT";
// The order is fixed by the index sum in `getWorkflowKey()`: automatic mode adds 1 and the remote
// approach adds 2. A remote load in manual mode gives 0 + 2 = 2, the third entry.
constexpr const char* WorkflowKeys[] = {
    "WORKFLOW_FORCE_MOMENT_DIRECT_MANUAL",
    "WORKFLOW_FORCE_MOMENT_DIRECT_AUTO",
    "WORKFLOW_FORCE_MOMENT_REMOTE_MANUAL",
    "WORKFLOW_FORCE_MOMENT_REMOTE_AUTO",
};
// Runs parallel to `orientation` in the panel record: entry 0 is alpha, 1 beta and 2 gamma, and
// `setOrientation()` uses one index for both.
constexpr const char* OrientationKeys[] = {key::Alpha, key::Beta, key::Gamma};

// Every key of the panel, in the order the panel reads them again.
constexpr const char* RefreshKeys[] = {
    key::Name,
    key::Description,
    key::Approach,
    key::RigidDistribution,
    key::DistributionTypeEnable,
    key::Alpha,
    key::Beta,
    key::Gamma,
    key::DefinitionType,
    key::DefinitionMode,
    key::ActiveDefinitionViewModel,
    key::SelectedConstraintReference,
    key::Stages,
    key::FX,
    key::FY,
    key::FZ,
    key::MX,
    key::MY,
    key::MZ,
    key::ForceMagnitude,
    key::FAlpha,
    key::FBeta,
    key::FGamma,
    key::StaticForceCheck,
    key::StaticForceEnable,
    key::StaticMomentCheck,
    key::StaticMomentEnable,
    key::DFX,
    key::DFY,
    key::DFZ,
    key::DMX,
    key::DMY,
    key::DMZ,
    key::DForceCheck,
    key::DForceEnable,
    key::DMomentCheck,
    key::DMomentEnableRefresh,
    key::LoadDefinitions,
    key::SelectLoadDefinition,
    key::AutoApplied,
    key::OrientationEnable,
    key::LoadingApproach,
    key::IsStatic,
    key::IsDynamic,
    key::RemedyConstraint,
    key::Initialize,
};

// The leading `false` marks the angle as not set; the 0.0 beside it is only a filler, though the
// unit is already that of an angle.
SettedFloatValueWraper unsetAngle() {
    return SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle);
}

}  // namespace

ForceMomentPanelRecord::ForceMomentPanelRecord()
    : name(host::LocalStr(DefaultName).getUStr()), orientation{unsetAngle(), unsetAngle(), unsetAngle()} {}

ForceMomentParamSS::ForceMomentParamSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf<generated::ForceMomentParamSSBase>(access) {}

ForceMomentParamSS::~ForceMomentParamSS() = default;

// Differs from `isAutoAppliedMode()`, which reports false while the editing record is active.
icu::UnicodeString ForceMomentParamSS::getWorkflowKey() {
    // The stored mode counts even while a load is edited.
    const std::size_t index = (autoApplied_ ? 1U : 0U) + (record().remoteApproach ? 2U : 0U);
    return icu::UnicodeString::fromUTF8(WorkflowKeys[index]);
}

// Changes no value; it only announces the keys in array order. The offered constraint names and
// the coordinate point are not in the array; `setConstraintReferences()` and `setCoordValue()`
// announce those.
void ForceMomentParamSS::notifyAllValues(Source source) {
    notifyAll(source, RefreshKeys);
}

// An empty name is replaced by the localised default, so the stored name does not become blank
// through this setter. A name of spaces is not empty and is kept as given.
ForceMomentParamSS::Result ForceMomentParamSS::setLoadName(Source source, const Text& name) {
    record().name = name.isEmpty() ? host::LocalStr(DefaultName).getUStr() : name;
    notify(source, key::Name);
    return {};
}

ForceMomentParamSS::Result ForceMomentParamSS::setDescription(Source source, const Text& description) {
    record().description = description;
    notify(source, key::Description);
    return {};
}

// The second key is announced because the approach also bears on whether the distribution choice
// is enabled. The stored rigid flag is left alone, so it survives a switch to the other approach
// and back.
ForceMomentParamSS::Result ForceMomentParamSS::setApproachIndex(Source source, bool remote) {
    record().remoteApproach = remote;
    notify(source, key::Approach);
    notify(source, key::DistributionTypeEnable);
    return {};
}

ForceMomentParamSS::Result ForceMomentParamSS::setRigidDistribution(Source source, bool rigid) {
    record().rigidDistribution = rigid;
    notify(source, key::RigidDistribution);
    return {};
}

// The flag lies outside the panel records. Setting it during an edit is remembered, but
// `isAutoAppliedMode()` shows it only once the creating record is active again.
ForceMomentParamSS::Result ForceMomentParamSS::setAutoAppliedMode(Source source, bool autoApplied) {
    autoApplied_ = autoApplied;
    notify(source, key::AutoApplied);
    return {};
}

// The index must be 0 to 2, as neither array access is checked. The value goes into the panel
// record even while a reference constraint is held; the getters then go on reporting the
// constraint's angles, and this value shows again once the constraint is gone.
ForceMomentParamSS::Result ForceMomentParamSS::setOrientation(const Source& source, std::size_t index,
                                                              const Value& value) {
    record().orientation[index] = value;
    notify(source, OrientationKeys[index]);
    return {};
}

std::array<SettedFloatValueWraper, 3> ForceMomentParamSS::getOrientationAngles() const {
    if (!referenceConstraint_) {
        return record().orientation;
    }
    // While a reference constraint is held the panel's own angles do not orient the load: the
    // constraint's orientation does, when it has one of its own.
    const auto angles = referenceConstraintAngles(
        softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(referenceConstraint_));
    // A constraint without angles gives three unset values instead of falling back to the panel's
    // own, which would suggest an orientation that is not in effect.
    if (!angles) {
        return {unsetAngle(), unsetAngle(), unsetAngle()};
    }
    const auto set = [](double angle) { return SettedFloatValueWraper(true, angle, host::UnitCode::Angle); };
    return {set(angles->alpha), set(angles->beta), set(angles->gamma)};
}

// Replaces only the list of names on offer; the chosen constraint and its name stay as they are.
ForceMomentParamSS::Result ForceMomentParamSS::setConstraintReferences(Source source,
                                                                       const Zyn::ZynSequence<Text>& names) {
    constraintReferences_ = names;
    notify(source, key::ConstraintReferences);
    return {};
}

Zyn::ZynSmartPointer<appfw::IEntityInterface> ForceMomentParamSS::getSelectedConstraintReference() {
    if (!referenceConstraint_) {
        return {};
    }
    return strictCast<appfw::IEntityInterface>(referenceConstraint_);
}

// The name and the entity are stored independently. A handler that reads the constraint during
// this announcement sees whichever entity is held at that moment, so when both change the entity
// has to be set first.
ForceMomentParamSS::Result ForceMomentParamSS::setSelectedConstraintReferenceName(Source source,
                                                                                  const Text& name) {
    referenceConstraintName_ = name;
    notify(source, key::SelectedConstraintReference);
    return {};
}

// Announces nothing; `setSelectedConstraintReferenceName()` or `notifyReferenceConstraint()` does
// that. If the cast yields nothing, no constraint is held afterwards and the panel's own angles
// count again.
ForceMomentParamSS::Result ForceMomentParamSS::setSelectedConstraintReference(
    Source /*source*/, const Zyn::ZynIService& constraint) {
    referenceConstraint_.release();
    referenceConstraint_ = softCast<IBaseEntityInterface>(constraint);
    return {};
}

void ForceMomentParamSS::setRemedyConstraint(Source source, bool remedy) {
    remedyConstraint_ = remedy;
    notify(source, key::RemedyConstraint);
}

// The three coordinates are accepted or refused together. When the check fails, the previous point
// stays and no handler is told.
void ForceMomentParamSS::setCoordValue(const std::string& sender, double x, double y, double z) {
    if (!realcheck::isPoint(key::CoordValue, x, y, z)) {
        return;
    }
    record().currentPoint = {x, y, z};
    notify(sender, key::CoordValue);
}

void ForceMomentParamSS::notifyReferenceConstraint(const Source& source) {
    if (referenceConstraint_) {
        notify(source, key::SelectedConstraintReference);
    }
}

// Runs the same way whatever the change code is, and announces nothing. The index goes back to -1
// together with the list, since it would otherwise point into definitions that are gone. The panel
// records and the automatic mode are kept.
void ForceMomentParamSS::sessionChanged(std::int32_t /*change*/) {
    definitions_.reset();
    selectedIndex_ = -1;
    constraintReferences_ = Zyn::ZynSequence<Text>();
    referenceConstraint_.release();
}

}  // namespace drovek::vorla::plugin::modeling
