// The force/moment panel's load-definition list: adding, copying, removing and selecting
// definitions, their own values, and the panel's preparation for a new load or for editing a load.

#include "host/api/keys/forcemoment.h"
#include "host/api/messages/localstr.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentparamss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::forcemoment;

constexpr const char* ReferenceConstraintNone = host::panelkey::forcemoment::NoReferenceConstraint;
constexpr std::int32_t StaticType = 0;
constexpr std::int32_t DynamicType = 1;
// Returned when nothing is selected or the selected definition has another type name. It is an
// answer only: setDefinitionType refuses it.
constexpr std::int32_t NoType = -1;
// These values all depend on which definition is selected, so announceSelection sends them
// together.
constexpr const char* SelectionKeys[] = {key::SelectLoadDefinition, key::CurrentDefinitionType,
                                         key::DefinitionName, key::DefinitionDescription};
constexpr const char* StaticComponentKeys[] = {key::FX, key::FY, key::FZ, key::MX, key::MY, key::MZ};
constexpr const char* DynamicComponentKeys[] = {key::DFX,         key::DFY,          key::DFZ,
                                                key::DMX,         key::DMY,          key::DMZ,
                                                key::DForceCheck, key::DMomentCheck, key::LoadingApproach};
constexpr const char* EditingKeys[] = {
    key::TitleName,      key::LoadDefinitions,       key::SelectLoadDefinition,
    key::DefinitionName, key::CurrentDefinitionType, key::DefinitionDescription};

// Any value but 0 gives the dynamic name. setDefinitionType lets only 0 and 1 through before
// calling this, while addDefinition passes its argument on as it is.
icu::UnicodeString typeNameOf(std::int32_t dynamic) {
    return dynamic != 0 ? host::objectclass::DynamicForceMoment : host::objectclass::ForceMoment;
}

// Used as the constraint's name when there is none, both for a new load and for an edited one.
icu::UnicodeString noneText() {
    return host::LocalStr(ReferenceConstraintNone).getUStr();
}

}  // namespace

// An empty record means no list or no selection, and the callers test for it before use. Only a
// negative index is caught here; whoever sets selectedIndex_ must keep it below the count.
ForceMomentParamSS::Record ForceMomentParamSS::selected() const {
    if (!definitions_ || selectedIndex_ < 0) {
        return {};
    }
    return definitions_->at(static_cast<std::uint64_t>(selectedIndex_));
}

Zyn::ZynSequence<icu::UnicodeString> ForceMomentParamSS::getLoadDefinitionNames() {
    Zyn::ZynSequence<Text> names;
    // The list is tested in the loop condition, so before initialization or after clearDefinitions
    // the result is an empty sequence.
    for (std::uint64_t index = 0; definitions_ && index < definitions_->count(); ++index) {
        names.push_back(definitions_->at(index)->getName());
    }
    return names;
}

ForceMomentParamSS::Result ForceMomentParamSS::addDefinition(Source source, std::int32_t dynamic) {
    if (!definitions_) {
        return Result::failure();
    }
    (void)definitions_->addRepresentation(typeNameOf(dynamic));
    // The longer list is announced before the selection, so that a listener knows of the new entry
    // when it is told to select it.
    notify(source, key::LoadDefinitions);
    // The new definition is taken to be the last: with two definitions already there, the count is
    // now 3 and index 2 is selected.
    selectDefinition(source, static_cast<std::int32_t>(definitions_->count()) - 1);
    notifyReferenceConstraint(source);
    return {};
}

ForceMomentParamSS::Result ForceMomentParamSS::addDefinitionOfCurrentType(Source /*source*/) {
    // A definition the service adds of its own accord names itself as the source.
    return addDefinition("dataService", newDefinitionType_);
}

ForceMomentParamSS::Result ForceMomentParamSS::copySelectedDefinition(Source source) {
    // A selected record also proves that the list exists, which is why definitions_ is used below
    // without a test.
    const Record current = selected();
    if (!current) {
        return Result::failure();
    }
    (void)definitions_->copyRepresentation(current);
    notify(source, key::LoadDefinitions);
    selectDefinition(source, static_cast<std::int32_t>(definitions_->count()) - 1);
    notifyReferenceConstraint(source);
    return {};
}

ForceMomentParamSS::Result ForceMomentParamSS::removeSelectedDefinition(Source source) {
    // The last remaining definition cannot be removed, so a load that has definitions keeps at
    // least one.
    if (!definitions_ || definitions_->count() == 1) {
        return Result::failure();
    }
    // Kept because the choice of the next selection depends on where the removed definition stood.
    const std::int32_t removed = selectedIndex_;
    if (removed >= 0) {
        definitions_->removeRepresentation(static_cast<std::uint64_t>(removed));
    }
    notify(source, key::LoadDefinitions);
    const auto count = static_cast<std::int32_t>(definitions_->count());
    if (count == 0) {
        selectedIndex_ = -1;
    } else if (removed < 0 || removed >= count) {
        // The next definition did not move into the removed one's place: select the last.
        selectDefinition(source, count - 1);
    }
    notifyReferenceConstraint(source);
    return {};
}

// The index is stored unchecked and announced even when it has not changed. Callers pass a valid
// position; a negative one means that nothing is selected.
void ForceMomentParamSS::selectDefinition(Source source, std::int32_t index) {
    selectedIndex_ = index;
    announceSelection(source);
}

// Sent after selectedIndex_ or the type has changed, so listeners that read the values back get
// those of the definition now selected.
void ForceMomentParamSS::announceSelection(const Source& source) {
    notifyAll(source, SelectionKeys);
    notifyComponentValues(source, getDefinitionType());
    notifyReferenceConstraint(source);
}

// Static and dynamic definitions have different component fields, and only those of the given type
// are announced. For NoType the definition type alone is sent.
void ForceMomentParamSS::notifyComponentValues(Source source, std::int32_t type) {
    if (type == StaticType) {
        notifyAll(source, StaticComponentKeys);
    } else if (type == DynamicType) {
        notifyAll(source, DynamicComponentKeys);
    }
    notify(source, key::DefinitionType);
}

// From here on selected() is empty: the name and description read as empty text and their setters
// fail, until initialize builds a list again. The type for new definitions and the panel records
// are kept.
void ForceMomentParamSS::clearDefinitions(Source source) {
    definitions_.reset();
    selectedIndex_ = -1;
    notify(source, key::LoadDefinitions);
    notify(source, key::SelectLoadDefinition);
}

icu::UnicodeString ForceMomentParamSS::getDefinitionName() {
    const Record current = selected();
    return current ? current->getName() : Text();
}

ForceMomentParamSS::Result ForceMomentParamSS::setDefinitionName(Source source, const Text& name) {
    const Record current = selected();
    if (!current) {
        return Result::failure();
    }
    // Written before the notification, so that a listener reading the name back gets the new one.
    // The other setters keep the same order.
    current->setName(name);
    notify(source, key::DefinitionName);
    return {};
}

icu::UnicodeString ForceMomentParamSS::getDefinitionDescription() {
    const Record current = selected();
    return current ? current->getDescription() : Text();
}

ForceMomentParamSS::Result ForceMomentParamSS::setDefinitionDescription(Source source,
                                                                        const Text& description) {
    const Record current = selected();
    if (!current) {
        return Result::failure();
    }
    current->setDescription(description);
    notify(source, key::DefinitionDescription);
    return {};
}

// The type is derived from the record's type name each time and not stored separately, so it
// cannot differ from what setTypeName last wrote.
std::int32_t ForceMomentParamSS::getDefinitionType() {
    const Record current = selected();
    if (!current) {
        return NoType;
    }
    const Text type = current->getTypeName();
    if (type == host::objectclass::ForceMoment) {
        return StaticType;
    }
    return type == host::objectclass::DynamicForceMoment ? DynamicType : NoType;
}

ForceMomentParamSS::Result ForceMomentParamSS::setDefinitionType(Source source, std::int32_t type) {
    const Record current = selected();
    if (!current || (type != StaticType && type != DynamicType)) {
        // The panel shows the unchanged type again.
        notify(source, key::CurrentDefinitionType);
        return Result::failure();
    }
    // Success is not announced here; setCurrentDefinitionType does that, because a new type also
    // changes which component fields apply.
    current->setTypeName(typeNameOf(type));
    return {};
}

ForceMomentParamSS::Result ForceMomentParamSS::setCurrentDefinitionType(Source source, std::int32_t type) {
    (void)setDefinitionType(source, type);
    // Announced whether or not the change was accepted, with the component values of the type the
    // definition really has.
    announceSelection(source);
    // Remembered for later additions, even when nothing is selected: after a call with type 1,
    // addDefinitionOfCurrentType adds a dynamic definition.
    newDefinitionType_ = type;
    return {};
}

void ForceMomentParamSS::setLoadingApproach(Source source, bool approach) {
    const Record current = selected();
    if (!current) {
        return;
    }
    current->setLoadingApproach(approach);
    notify(source, key::LoadingApproach);
}

bool ForceMomentParamSS::getLoadingApproach() {
    const Record current = selected();
    // With no selection the answer is false, the same as for a definition that has the approach
    // turned off.
    return current && current->getLoadingApproach();
}

ForceMomentParamSS::Result ForceMomentParamSS::setDefinitionMode(Source source, std::int32_t mode) {
    // The mode is stored in the active panel record as well as in the selected definition, so it
    // is kept even when nothing is selected.
    record().definitionMode = mode;
    if (const Record current = selected()) {
        current->setMode(mode);
    }
    notify(source, key::DefinitionMode);
    return {};
}

void ForceMomentParamSS::initialize(Source source, const Zyn::ZynIService& entity) {
    remedyConstraint_ = false;
    // An entity that is empty or is not a model load event gives an empty pointer, and the panel
    // is then prepared for a new load.
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(entity);
    if (event) {
        initializeForEditing(source, event);
    } else {
        initializeForNewLoad(source);
    }
}

void ForceMomentParamSS::initializeForNewLoad(const Source& source) {
    orientation::recoverOrientationData(orientationclient::ForceMoment, false, {});
    // Switched before anything is announced, so that values read in response come from the
    // creating record.
    activeRecord_ = CreatingRecord;
    // Built on an empty set pointer, so the definitions of a new load are not tied to an existing
    // event.
    definitions_ = std::make_unique<LoadRepresentationList>(LoadRepresentationList::SetPointer());
    selectedIndex_ = -1;
    // Set before addDefinition, which already announces the reference constraint. A constraint
    // kept from before is taken over here, while editing releases it.
    referenceConstraintName_ = referenceConstraint_ ? referenceConstraint_->getName() : noneText();
    (void)addDefinition(source, newDefinitionType_);
    notifyAllValues(source);
}

// All state is replaced before the first notification: selectedIndex_ is set directly and not
// through selectDefinition, so listeners never see the new event with the old selection.
void ForceMomentParamSS::initializeForEditing(
    const Source& source, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    orientation::recoverOrientationData(orientationclient::ForceMoment, true,
                                        strictCast<appfw::IEntityInterface>(event));
    activeRecord_ = EditingRecord;
    definitions_.reset();
    selectedIndex_ = -1;
    referenceConstraint_.release();
    fillEditingRecord(event);
    // The list works on the event's own definition set, unlike the one for a new load.
    definitions_ = std::make_unique<LoadRepresentationList>(event->getLoadDefinitionSet());
    const auto count = static_cast<std::int32_t>(definitions_->count());
    if (count > 0) {
        std::int32_t index = pendingIndex_;
        // A pending index takes precedence over the set's active one and is used once: it is reset
        // to -1 here, so the next edit goes back to the active index. If the load has no
        // definitions, it stays pending.
        if (index >= 0) {
            pendingIndex_ = -1;
        } else if (const auto set = event->getLoadDefinitionSet()) {
            index = static_cast<std::int32_t>(set->getActiveIndex());
        }
        // An index outside the list falls back to the last definition: with three definitions, 5
        // and -1 both give 2, while 1 stays 1.
        selectedIndex_ = index < 0 || index >= count ? count - 1 : index;
    }
    const auto constraint = event->getReferenceConstraint();
    referenceConstraintName_ = constraint ? constraint->getName() : noneText();
    notifyAll(source, EditingKeys);
    notifyAllValues(source);
}

void ForceMomentParamSS::fillEditingRecord(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    // Names the editing record directly, so the values entered for a new load stay untouched in
    // their own record.
    ForceMomentPanelRecord& edited = records_[EditingRecord];
    edited.name = event->getName();
    edited.description = event->getDescription();
    // The approach is not read as a setting but follows from whether the event has a remote
    // region.
    edited.remoteApproach = static_cast<bool>(event->getRemoteRegion());
    edited.rigidDistribution = event->getDistributionType();
    if (event->isOrientationSet()) {
        const Zyn::ZynDouble3DPoint angles = event->getOrientationValue().angles;
        const double values[] = {angles.x, angles.y, angles.z};
        // The x, y and z angles go to slots 0, 1 and 2. The loop runs over the record's size, so
        // that must not exceed the three values listed above.
        for (std::size_t index = 0; index < edited.orientation.size(); ++index) {
            edited.orientation[index].isSet = true;
            edited.orientation[index].value.value = values[index];
        }
        return;
    }
    // Only the flags are cleared. The angles of a previously edited load remain in the record, so
    // isSet must be checked before a value is used.
    for (auto& angle : edited.orientation) {
        angle.isSet = false;
    }
}

}  // namespace drovek::vorla::plugin::modeling
