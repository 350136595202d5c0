// The enforced-motion panel data's load definitions: the list of representations, the values of
// the selected one, the export of the Apply bundle, and the candidates for a reference constraint.

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/loads/constraints.h"
#include "host/api/model/propertykeys.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotiondatass.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::enforcedmotion;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// Sender of the changes the service makes by itself, such as moving the selection after an
// addition, as opposed to those reported under the caller's name.
constexpr const char* OwnSender = "dataService";
constexpr const char* ConstraintRefreshName = "ModelConstraint";
// selected() treats every negative index as no selection; this is the one the code stores.
constexpr std::int32_t NoDefinition = -1;
constexpr std::int32_t ConstraintAdded = 1;
constexpr std::int32_t ConstraintChanged = 2;
constexpr std::int32_t ConstraintRemoved = 3;
constexpr std::int32_t RestoreToDefaultEvent = 1;
// The mode a representation takes once its magnitude was typed.
constexpr std::int32_t MagnitudeMode = 1;

// The six components: X, Y, Z translation, then X, Y, Z rotation.
constexpr std::size_t ComponentCount = 6;
using DynamicSetter = void (LoadRepresentation::*)(const SettedDynamicValueWraper&);
using DynamicGetter = SettedDynamicValueWraper (LoadRepresentation::*)() const;
// The position is the component number used throughout the class, 0 to 2 for translation and 3 to
// 5 for rotation. DynamicGetters and key::DynamicComponents are indexed with the same number, so
// their orders must change together.
const std::array<DynamicSetter, ComponentCount> DynamicSetters{
    &LoadRepresentation::setDFX, &LoadRepresentation::setDFY, &LoadRepresentation::setDFZ,
    &LoadRepresentation::setDMX, &LoadRepresentation::setDMY, &LoadRepresentation::setDMZ};
const std::array<DynamicGetter, ComponentCount> DynamicGetters{
    &LoadRepresentation::getDFX, &LoadRepresentation::getDFY, &LoadRepresentation::getDFZ,
    &LoadRepresentation::getDMX, &LoadRepresentation::getDMY, &LoadRepresentation::getDMZ};

// What readValue answers without a selected definition; isSet being false tells the caller that
// the 0.0 was not typed.
SettedFloatValueWraper unsetAngle() {
    return {false, 0.0, host::UnitCode::Angle};
}

// isSelectedDefinitionDynamic recognises a dynamic definition by comparing with the same class
// name, so both places must agree on it.
icu::UnicodeString definitionType(bool dynamic) {
    return icu::UnicodeString(dynamic ? host::objectclass::EnforcedMotion
                                      : host::objectclass::EnforcedDisplacement);
}

// A constraint that holds every degree of freedom leaves nothing for a motion to prescribe. An
// event that answers no components, or no number for them, holds none.
bool leavesSomeFreedom(const EntityPointer& entity) {
    Zyn::ZynAny_22_3 value;
    std::int32_t code = 0;
    if (entity->getProperty(host::propertykey::Components, value).isOk()) {
        (void)(value >>= code);
    }
    const host::DegreeFreedom held(static_cast<std::uint32_t>(code));
    // Components are numbered from 1 here, with the last one included, unlike the numbers from 0
    // that readComponent and readDynamic take.
    for (std::uint32_t component = 1; component <= host::DegreeFreedom::Components; ++component) {
        if (!held.isHeld(component)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Gives an empty pointer when there is no list or no selection, and the callers test for that
// before using the record. The upper bound is not tested here, so code that shrinks the list has
// to bring selectedDefinition_ back below its count.
EnforcedMotionDataSS::Representation EnforcedMotionDataSS::selected() const {
    if (!representations_ || selectedDefinition_ < 0) {
        return {};
    }
    return representations_->at(static_cast<std::uint64_t>(selectedDefinition_));
}

// Fills two parallel sequences: the name at a position belongs to the index at the same position,
// and that index is what selectLoadDefinition takes. Both are emptied first, so without a list the
// caller gets no leftovers.
void EnforcedMotionDataSS::getLoadDefinitions(Zyn::ZynSequence<std::int32_t>& indices,
                                              Zyn::ZynSequence<icu::UnicodeString>& names) {
    indices.clear();
    names.clear();
    if (!representations_) {
        return;
    }
    for (std::uint64_t index = 0; index < representations_->count(); ++index) {
        indices.push_back(static_cast<std::int32_t>(index));
        names.push_back(representations_->at(index)->getName());
    }
}

void EnforcedMotionDataSS::selectLoadDefinition(std::string sender, std::int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. An index out of range changes nothing and notifies nobody, while choosing the current
    // index again still notifies.
    if (!representations_ || index < 0 || static_cast<std::uint64_t>(index) >= representations_->count()) {
        return;
    }
    selectedDefinition_ = index;
    notifyAll(sender, {key::SelectLoadDefinition});
}

// The new definition takes the type last chosen through setSelectedDefinitionType. Without a list
// nothing happens; the list is not created here.
void EnforcedMotionDataSS::appendDefinition(const std::string& sender) {
    if (!representations_) {
        return;
    }
    (void)representations_->addRepresentation(definitionType(newDefinitionIsDynamic_));
    notifyAll(sender, {key::LoadDefinitions});
    // Relies on the new record being appended at the end: when two definitions become three, index
    // 2 is selected.
    selectedDefinition_ = static_cast<std::int32_t>(representations_->count()) - 1;
    // The caller asked for an addition, so the move of the selection that follows is reported as
    // the service's own.
    notifyAll(OwnSender, {key::SelectLoadDefinition});
}

void EnforcedMotionDataSS::addLoadDefinition(std::string sender) {
    appendDefinition(sender);
}

void EnforcedMotionDataSS::removeLoadDefinition(std::string sender) {
    // The last definition of a motion stays.
    if (!representations_ || representations_->count() == 1 || !selected()) {
        return;
    }
    representations_->removeRepresentation(static_cast<std::uint64_t>(selectedDefinition_));
    notifyAll(sender, {key::LoadDefinitions});
    const std::uint64_t count = representations_->count();
    // With three definitions, removing index 2 leaves a count of 2 and moves the selection to 1.
    // Removing index 0 keeps the selection at 0, which now stands for another definition.
    if (count == 0) {
        selectedDefinition_ = NoDefinition;
    } else if (static_cast<std::uint64_t>(selectedDefinition_) >= count) {
        selectedDefinition_ = static_cast<std::int32_t>(count) - 1;
    }
    // Sent even when the index did not move, because the definition behind it has changed.
    notifyAll(OwnSender, {key::SelectLoadDefinition});
}

void EnforcedMotionDataSS::copyLoadDefinition(std::string sender) {
    const Representation source = selected();
    // Covers a missing list as well, since selected() is empty without one; the list can therefore
    // be used below without a test of its own.
    if (!source) {
        return;
    }
    (void)representations_->copyRepresentation(source);
    notifyAll(sender, {key::LoadDefinitions});
    selectedDefinition_ = static_cast<std::int32_t>(representations_->count()) - 1;
    notifyAll(OwnSender, {key::SelectLoadDefinition});
}

// The index is reset together with the list because it has no meaning without one. Until a list is
// set again, adding, copying and selecting definitions do nothing.
void EnforcedMotionDataSS::clearLoadDefinitions(std::string sender) {
    representations_.reset();
    selectedDefinition_ = NoDefinition;
    notifyAll(sender, {key::LoadDefinitions, key::SelectLoadDefinition});
}

// An empty name can mean either no selection or a definition without a name.
icu::UnicodeString EnforcedMotionDataSS::getDefinitionName() {
    const Representation record = selected();
    return record ? record->getName() : icu::UnicodeString();
}

void EnforcedMotionDataSS::setDefinitionName(std::string sender, const icu::UnicodeString& name) {
    // The usual pattern of the setters here: the record takes the value first and the notification
    // follows, so a listener that reads back sees the new value. Without a selection nothing is
    // stored and nobody is told.
    if (const Representation record = selected()) {
        record->setName(name);
        notifyAll(sender, {key::DefinitionName});
    }
}

icu::UnicodeString EnforcedMotionDataSS::getDefinitionDescription() {
    const Representation record = selected();
    return record ? record->getDescription() : icu::UnicodeString();
}

void EnforcedMotionDataSS::setDefinitionDescription(std::string sender,
                                                    const icu::UnicodeString& description) {
    if (const Representation record = selected()) {
        record->setDescription(description);
        notifyAll(sender, {key::DefinitionDescription});
    }
}

void EnforcedMotionDataSS::setSelectedDefinitionType(std::string sender, bool dynamic) {
    if (const Representation record = selected()) {
        record->setTypeName(definitionType(dynamic));
        notifyAll(sender, {key::DefinitionType});
    }
    // Kept even when no definition is selected, so the choice still decides the type of the next
    // one added.
    newDefinitionIsDynamic_ = dynamic;
}

// False for a static definition and also for no selection; computeMotionVectors then reads the
// static components, which come back unset.
bool EnforcedMotionDataSS::isSelectedDefinitionDynamic() {
    const Representation record = selected();
    return record && record->getTypeName() == host::objectclass::EnforcedMotion;
}

void EnforcedMotionDataSS::setSelectedMotionType(std::string sender, const std::string& motion) {
    if (const Representation record = selected()) {
        record->setMotion(motion);
        notifyAll(sender, {key::MotionType});
    }
}

std::string EnforcedMotionDataSS::getSelectedMotionType() {
    const Representation record = selected();
    return record ? record->getMotion() : std::string();
}

void EnforcedMotionDataSS::setLoadingApproach(std::string sender, bool approach) {
    if (const Representation record = selected()) {
        record->setLoadingApproach(approach);
        notifyAll(sender, {key::LoadingApproach});
    }
}

bool EnforcedMotionDataSS::getLoadingApproach() {
    const Representation record = selected();
    return record && record->getLoadingApproach();
}

// Shared path of the static value setters. The keys must name every field whose shown value can
// change with this one, not just the field written, or the panel keeps showing old numbers for the
// others.
void EnforcedMotionDataSS::writeValue(const std::string& sender, ValueSetter setter, const Value& value,
                                      std::initializer_list<const char*> keys) {
    if (const Representation record = selected()) {
        ((*record).*setter)(value);
        notifyAll(sender, keys);
    }
}

SettedFloatValueWraper EnforcedMotionDataSS::readValue(ValueGetter getter) {
    const Representation record = selected();
    return record ? ((*record).*getter)() : unsetAngle();
}

// Masks a stored component by the reference constraint at reading time, so changing the constraint
// can bring the value back. If isComponentFree(1) is false, a stored Y of 2.5 returns with isSet
// false and the 2.5 still in it, which computeMotionVectors counts as 0.
SettedFloatValueWraper EnforcedMotionDataSS::readComponent(ValueGetter getter, std::int32_t dof) {
    Value value = readValue(getter);
    // A component the reference constraint holds shows as unset; what is stored stays.
    if (value.isSet) {
        value.isSet = isComponentFree(dof);
    }
    return value;
}

namespace {
// Short aliases for the key lists below; the arrays are bound by reference and indexed X, Y, Z.
constexpr auto& T = key::Translations;
constexpr auto& R = key::Rotations;
constexpr auto& Ta = key::TranslationAngles;
constexpr auto& Ra = key::RotationAngles;
constexpr const char* Tm = key::TranslationMagnitude;
constexpr const char* Rm = key::RotationMagnitude;
}  // namespace

// A component also refreshes the magnitude and the three direction angles, since both depend on
// it: (3, 4, 0) has length 5, and with X set to 0 the length is 4. The other two components keep
// their values and are not named.
void EnforcedMotionDataSS::setFX(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFX, v, {T[0], Tm, Ta[0], Ta[1], Ta[2]});
}
void EnforcedMotionDataSS::setFY(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFY, v, {T[1], Tm, Ta[0], Ta[1], Ta[2]});
}
void EnforcedMotionDataSS::setFZ(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFZ, v, {T[2], Tm, Ta[0], Ta[1], Ta[2]});
}
// Rotation has its own magnitude and angle keys, so an edit here does not refresh the translation
// fields.
void EnforcedMotionDataSS::setMX(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMX, v, {R[0], Rm, Ra[0], Ra[1], Ra[2]});
}
void EnforcedMotionDataSS::setMY(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMY, v, {R[1], Rm, Ra[0], Ra[1], Ra[2]});
}
void EnforcedMotionDataSS::setMZ(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMZ, v, {R[2], Rm, Ra[0], Ra[1], Ra[2]});
}
// The number handed to readComponent must match the component's place in DynamicSetters, because
// both end up in isComponentFree.
SettedFloatValueWraper EnforcedMotionDataSS::getFX() {
    return readComponent(&LoadRepresentation::getFX, 0);
}
SettedFloatValueWraper EnforcedMotionDataSS::getFY() {
    return readComponent(&LoadRepresentation::getFY, 1);
}
SettedFloatValueWraper EnforcedMotionDataSS::getFZ() {
    return readComponent(&LoadRepresentation::getFZ, 2);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMX() {
    return readComponent(&LoadRepresentation::getMX, 3);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMY() {
    return readComponent(&LoadRepresentation::getMY, 4);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMZ() {
    return readComponent(&LoadRepresentation::getMZ, 5);
}

// A new magnitude rescales the components along the same direction, so the three components are
// named but the angles are not.
void EnforcedMotionDataSS::setFMagnitude(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFMagnitude, v, {T[0], T[1], T[2], Tm});
    // The record is fetched again because writeValue does not tell whether there was one; without
    // a selection both steps do nothing.
    if (const Representation record = selected()) {
        record->setMode(MagnitudeMode);
    }
}
void EnforcedMotionDataSS::setMMagnitude(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMMagnitude, v, {R[0], R[1], R[2], Rm});
    if (const Representation record = selected()) {
        record->setMode(MagnitudeMode);
    }
}
// Turning the direction changes the components but not the length, so the magnitude is left out of
// the keys, as are the other two angles.
void EnforcedMotionDataSS::setFAlpha(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFAlpha, v, {T[0], T[1], T[2], Ta[0]});
}
void EnforcedMotionDataSS::setFBeta(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFBeta, v, {T[0], T[1], T[2], Ta[1]});
}
void EnforcedMotionDataSS::setFGamma(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setFGamma, v, {T[0], T[1], T[2], Ta[2]});
}
void EnforcedMotionDataSS::setMAlpha(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMAlpha, v, {R[0], R[1], R[2], Ra[0]});
}
void EnforcedMotionDataSS::setMBeta(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMBeta, v, {R[0], R[1], R[2], Ra[1]});
}
void EnforcedMotionDataSS::setMGamma(std::string sender, const Value& v) {
    writeValue(sender, &LoadRepresentation::setMGamma, v, {R[0], R[1], R[2], Ra[2]});
}
// Magnitudes and angles go through readValue, without the mask of readComponent: they show what is
// stored even when the reference constraint holds a component.
SettedFloatValueWraper EnforcedMotionDataSS::getFMagnitude() {
    return readValue(&LoadRepresentation::getFMagnitude);
}
SettedFloatValueWraper EnforcedMotionDataSS::getFAlpha() {
    return readValue(&LoadRepresentation::getFAlpha);
}
SettedFloatValueWraper EnforcedMotionDataSS::getFBeta() {
    return readValue(&LoadRepresentation::getFBeta);
}
SettedFloatValueWraper EnforcedMotionDataSS::getFGamma() {
    return readValue(&LoadRepresentation::getFGamma);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMMagnitude() {
    return readValue(&LoadRepresentation::getMMagnitude);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMAlpha() {
    return readValue(&LoadRepresentation::getMAlpha);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMBeta() {
    return readValue(&LoadRepresentation::getMBeta);
}
SettedFloatValueWraper EnforcedMotionDataSS::getMGamma() {
    return readValue(&LoadRepresentation::getMGamma);
}

void EnforcedMotionDataSS::writeDynamic(const std::string& sender, std::size_t dof,
                                        const DynamicComponentTable& table) {
    const Representation record = selected();
    if (!record) {
        return;
    }
    SettedDynamicValueWraper value(false, true);
    value.first = table;
    // at() throws for a number above 5, before anything is stored and before the unchecked key
    // index below is reached.
    const DynamicSetter setter = DynamicSetters.at(dof);
    (record.get()->*setter)(value);
    notifyAll(sender, {key::DynamicComponents[dof]});
}

DynamicComponentTable EnforcedMotionDataSS::readDynamic(std::size_t dof) {
    SettedDynamicValueWraper value(false, true);
    if (const Representation record = selected()) {
        const DynamicGetter getter = DynamicGetters.at(dof);
        value = (record.get()->*getter)();
    }
    // Only the flag is masked, and only in the returned copy: the table's other contents still
    // come back, and the record keeps its own flag. dynamicUnits looks at the flag alone, so a
    // held component adds nothing to the preview.
    if (value.first.flag) {
        value.first.flag = isComponentFree(static_cast<std::int32_t>(dof));
    }
    return value.first;
}

void EnforcedMotionDataSS::setDFX(std::string sender, const DynamicComponentTable& t0) {
    writeDynamic(sender, 0, t0);
}
void EnforcedMotionDataSS::setDFY(std::string sender, const DynamicComponentTable& t0) {
    writeDynamic(sender, 1, t0);
}
void EnforcedMotionDataSS::setDFZ(std::string sender, const DynamicComponentTable& t0) {
    writeDynamic(sender, 2, t0);
}
void EnforcedMotionDataSS::setDMX(std::string sender, const DynamicComponentTable& t0) {
    writeDynamic(sender, 3, t0);
}
void EnforcedMotionDataSS::setDMY(std::string sender, const DynamicComponentTable& t0) {
    writeDynamic(sender, 4, t0);
}
void EnforcedMotionDataSS::setDMZ(std::string sender, const DynamicComponentTable& t0) {
    writeDynamic(sender, 5, t0);
}
DynamicComponentTable EnforcedMotionDataSS::getDFX() {
    return readDynamic(0);
}
DynamicComponentTable EnforcedMotionDataSS::getDFY() {
    return readDynamic(1);
}
DynamicComponentTable EnforcedMotionDataSS::getDFZ() {
    return readDynamic(2);
}
DynamicComponentTable EnforcedMotionDataSS::getDMX() {
    return readDynamic(3);
}
DynamicComponentTable EnforcedMotionDataSS::getDMY() {
    return readDynamic(4);
}
DynamicComponentTable EnforcedMotionDataSS::getDMZ() {
    return readDynamic(5);
}

// Gathers what Apply sends: the values of the whole motion from the panel state, then the
// reference constraint, then the definitions. Without a list the definition keys are left out of
// the bundle altogether.
Zyn::CmdParameters EnforcedMotionDataSS::exportParams() {
    const EnforcedMotionPanelState& s = state();
    DataBunch bundle;
    bundle.setValue(loadevents::NameKey, s.name);
    bundle.setValue(loadevents::DescriptionKey, s.description);
    bundle.setValue(loadevents::CreationApproachKey, s.remote);
    bundle.setValue(loadevents::DistributionTypeKey, s.rigidDistribution);
    bundle.setValue(loadevents::OrientationKeys[0], s.alpha);
    bundle.setValue(loadevents::OrientationKeys[1], s.beta);
    bundle.setValue(loadevents::OrientationKeys[2], s.gamma);
    // Holds one reference or none; with no constraint chosen the key is still written, with an
    // empty list.
    host::EntityReferenceSequence reference;
    if (referenceConstraint_) {
        reference.push_back(strictCast<appfw::IEntityInterface>(referenceConstraint_)->getEntityReference());
    }
    // The bundle names the list without holding it; the service keeps it until the next export.
    exportedReference_ = ReferenceList(host::EntConvert::toEntRefList(reference));
    bundle.setAny(loadevents::ReferenceConstraintKey, Zyn::ZynAny_22_3(exportedReference_));
    if (representations_) {
        // A component the reference constraint holds cannot be prescribed: it goes out as not given,
        // as the panel shows it.
        const host::DegreeFreedom held = heldByReferenceConstraint(
            softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(referenceConstraint_));
        bundle.setValue(loadevents::RepresentationParamsKey, representations_->getRepresentationParams(held));
        bundle.setValue(loadevents::NameIndexParamsKey, representations_->getNameIndexParams());
        // The active definition is given by its name, not its index, and the key is missing when
        // nothing is selected.
        if (const Representation record = selected()) {
            bundle.setValue(loadevents::ActiveRepresentationKey, record->getName());
        }
    }
    return bundle.toCmdParams();
}

// Returns false on every path, including those that queue a refresh. The candidates are not
// rebuilt here, only marked for later work.
bool EnforcedMotionDataSS::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                         const DataBunch& data) {
    if (!entity || !host::UIUpdateManager::instance()->isRefreshEnabled(ConstraintRefreshName)) {
        return false;
    }
    // A removed constraint is in the trash by now, no longer active: it must still leave the list.
    if (kind == ConstraintRemoved) {
        queueCandidateRefresh();
        return false;
    }
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity);
    // For an added or changed constraint, an entity that is no model object or is inactive cannot
    // become a candidate, so no refresh is queued for it.
    if (!object || !object->isActive()) {
        return false;
    }
    if (kind == ConstraintAdded || (kind == ConstraintChanged && data.hasData(host::propertykey::Name))) {
        queueCandidateRefresh();
    }
    return false;
}

// Merges a burst of events into one refresh: if ten constraints are removed in a row, the first
// queues the work and the other nine return at once, until refreshConstraintReferences clears the
// flag.
void EnforcedMotionDataSS::queueCandidateRefresh() {
    if (refreshQueued_) {
        return;
    }
    refreshQueued_ = true;
    // The queued work may run after this service is gone. The weak pointer lets it find out before
    // it touches this, which it uses only when the shared flag still exists and is true.
    const std::weak_ptr<bool> alive = alive_;
    host::WorkItemManager::instance().push(
        [this, alive] {
            const auto live = alive.lock();
            if (live && *live) {
                refreshConstraintReferences();
            }
        },
        true);
}

void EnforcedMotionDataSS::refreshConstraintReferences() {
    // Cleared before the notification, so an event that arrives while listeners react can queue a
    // further refresh.
    refreshQueued_ = false;
    // Must precede the notification: a listener that answers it by calling getConstraintReferences
    // then gets a rebuilt list instead of the old one.
    constraintReferencesCurrent_ = false;
    notifyAll(OwnSender, {key::ConstraintReferences});
    dropReferenceConstraintOutsideModel();
}

// The model is walked only when someone asks after a refresh; further calls answer from the stored
// list.
IBaseEntitySequence EnforcedMotionDataSS::getConstraintReferences() {
    if (!constraintReferencesCurrent_) {
        listConstraintReferences();
    }
    return constraintReferences_;
}

void EnforcedMotionDataSS::listConstraintReferences() {
    constraintReferencesCurrent_ = true;
    constraintReferences_.clear();
    const auto events = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::ModelConstraintEvent));
    for (const EntityPointer& event : events) {
        const auto entity = softCast<IBaseEntityInterface>(event);
        const auto parent = softCast<IBaseEntityInterface>(event->getParent());
        // An event without a parent counts as not excluded.
        const bool excluded = parent && parent->isChildExcluded(event);
        const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(event);
        // An event is skipped as soon as one test fails; object has to be tested before isActive
        // is called on it, and the property read in leavesSomeFreedom comes last.
        if (!entity || excluded || !object || !object->isActive() || !leavesSomeFreedom(event)) {
            continue;
        }
        constraintReferences_.push_back(entity);
    }
}

void EnforcedMotionDataSS::dropReferenceConstraintOutsideModel() {
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(referenceConstraint_);
    // A constraint that has become inactive, or is no model object, may no longer be referred to.
    // It is cleared through the setter under the service's own name, not by resetting the pointer
    // directly as sessionChanged does.
    if (referenceConstraint_ && (!object || !object->isActive())) {
        setSelectedConstraintReference(OwnSender, BaseEntityPointer());
    }
}

// Drops everything that belongs to the previous session's model. No notification is sent from
// here.
void EnforcedMotionDataSS::sessionChanged(std::int32_t /*change*/) {
    representations_.reset();
    selectedDefinition_ = NoDefinition;
    constraintReferences_.clear();
    // Marks the empty list as up to date, so getConstraintReferences answers with nothing, without
    // walking the model, until a refresh declares the list out of date.
    constraintReferencesCurrent_ = true;
    referenceConstraint_.release();
}

void EnforcedMotionDataSS::handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    // Domain and event number must both match, since the number alone does not tell which domain
    // sent it.
    if (domainId == host::EventHandler::getRestorePanelValueToDefaultDomainId() &&
        event.id == RestoreToDefaultEvent) {
        // Makes the selected definition static, if there is one, and in any case makes static the
        // type of the next definition added.
        setSelectedDefinitionType("", false);
    }
    // An undo or a redo tells no constraint observer of the constraints it made or took away: the
    // candidates are read again from the model as it now is. Nothing in the model is written.
    if (domainId == host::EventHandler::UndoRedoDomainId &&
        event.id == static_cast<std::int32_t>(host::UndoRedoEventId::UndoOrRedo)) {
        // Runs at once instead of being queued. A refresh that was already waiting still runs
        // later and marks the list out of date once more.
        refreshConstraintReferences();
    }
}

}  // namespace drovek::vorla::plugin::modeling
