// The force/moment service's load definitions: a new, empty static or dynamic definition for the
// host's load-definition commands, and the Fourier transforms of dynamic tables passed through.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;

// Definition types as the panel's definition list numbers them.
constexpr std::int32_t StaticDefinition = 0;
constexpr std::int32_t DynamicDefinition = 1;
constexpr const char* SetName = "DEFAULT_NAME_LOAD_DEFINITION_SET";
constexpr const char* StaticName = "DEFAULT_NAME_STATIC_LOADDEFINITION";
constexpr const char* DynamicName = "DEFAULT_NAME_DYNAMIC_LOADDEFINITION";
// The entity factory's flag with which it makes a set without announcing it.
constexpr std::int32_t QuietCreation = 0;

// Makes a set under the localized default name, with a null pointer as the factory's last
// argument. The result is narrowed to the set interface, through which newLoadDefinition creates
// the definition.
SetPointer newSet() {
    const auto entity = host::ServiceHelper::getEntityFactory()->createEntity(
        host::LocalStr(SetName).getUStr(), icu::UnicodeString(host::entitytype::LoadDefinitionSet),
        QuietCreation, Zyn::ZynSmartPointer<appfw::IEntityInterface>());
    return strictCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(entity);
}

// A new definition takes part in the edit that made it; the definition's own step is not passed
// on, since the caller records the change.
Zyn::ZynSmartPointer<IBaseEntityInterface> markedNew(const Zyn::ZynSmartPointer<IBaseEntityInterface>& made) {
    // An empty pointer passes straight through, so callers can hand over the outcome of a soft
    // cast without testing it. The command filled by the operation goes out of scope here.
    if (made) {
        ZynIForceMomentBizLogicInterface::Command discarded;
        (void)made->invokeOperation(host::definitionkey::NewDefinition, true, discarded);
    }
    return made;
}

// The name a copy takes: the one the source would take on renaming, so that the model's renaming
// rules apply to it; the source keeps its own.
icu::UnicodeString nameOfCopy(Zyn::EOM::IEOMObjectInterface& source, const icu::UnicodeString& wanted) {
    // The source's own name has to be read before the trial renaming, or there would be nothing to
    // restore.
    const icu::UnicodeString own = source.getName();
    (void)source.setName(wanted);
    // Reads back what the model made of the wanted name, which need not be the same text. If the
    // renaming had no effect, this is the source's own name.
    icu::UnicodeString taken = source.getName();
    (void)source.setName(own);
    return taken;
}

// A copy has the description of its source when the source has one.
template <class Definition>
void copyDescription(Definition& source, Definition& copy) {
    if (source.hasDescription()) {
        copy.setDescription(source.getDescription());
    }
}

}  // namespace

// Creates a definition of the given type, 0 for static and 1 for dynamic, in the set passed, or in
// a new set when the service is null. Any other type gives an empty pointer.
Zyn::ZynSmartPointer<IBaseEntityInterface> ForceMomentBizLogicSS::newLoadDefinition(
    std::int32_t type, const Zyn::ZynIService& definitionSet, Command& command) {
    // The caller's command is emptied before anything else, so no return path leaves an earlier
    // command in it.
    command.release();
    // An object that is not a set gets no definition, and no set of its own either.
    const SetPointer set =
        definitionSet.isNull() ? newSet() : softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(definitionSet);
    if (!set || (type != StaticDefinition && type != DynamicDefinition)) {
        return {};
    }
    // Only 0 and 1 get past the check above, so false here means static. The flag picks both the
    // object class and the default name, which have to agree.
    const bool dynamic = type == DynamicDefinition;
    const auto object = set->createDefinition(
        icu::UnicodeString(dynamic ? host::objectclass::DynamicForceMoment : host::objectclass::ForceMoment),
        host::LocalStr(dynamic ? DynamicName : StaticName).getUStr());
    if (!object) {
        return {};
    }
    // The set returns a bare model object; the host's commands work with entities, so the object
    // is wrapped in one before it is marked as new.
    const auto entity = host::ServiceHelper::getEntityFactory()->createEntityForObject(
        object, icu::UnicodeString(host::entitytype::LoadDefinition));
    return markedNew(softCast<IBaseEntityInterface>(entity));
}

// Copies a static or dynamic definition into the set that holds the source. The kind of the source
// decides which copy method runs, and the copy is then wrapped and marked as newLoadDefinition
// does it.
Zyn::ZynSmartPointer<IBaseEntityInterface> ForceMomentBizLogicSS::cloneLoadDefinition(
    const Zyn::ZynIService& source, const icu::UnicodeString& name, Command& command) {
    command.release();
    // A source that is not a load ends the call here, before its parent is asked for.
    const auto original = softCast<Zyn::EOM::IEOMLoadInterface>(source);
    if (!original) {
        return {};
    }
    // The copy goes into the parent of the source, so the two definitions end up in the same set.
    const auto set = strictCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(original->getParent());
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> copy;
    // A load that is neither static nor dynamic force/moment leaves the copy empty, and the caller
    // gets an empty pointer.
    if (const auto fixed = softCast<Zyn::EOM::IEOMForceMomentLoadInterface>(original)) {
        copy = copyStatic(*set, *fixed, name);
    } else if (const auto dynamic = softCast<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>(original)) {
        copy = copyDynamic(*set, *dynamic, name);
    }
    if (!copy) {
        return {};
    }
    const auto entity = host::ServiceHelper::getEntityFactory()->createEntityForObject(
        copy, icu::UnicodeString(host::entitytype::LoadDefinition));
    return markedNew(softCast<IBaseEntityInterface>(entity));
}

// Creates a static definition and fills it from the source: first the description, then the
// components. The object is returned under its general interface, which is what the entity factory
// takes.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> ForceMomentBizLogicSS::copyStatic(
    Zyn::EOM::IEOMLoadDefinitionSetInterface& set, Zyn::EOM::IEOMForceMomentLoadInterface& source,
    const icu::UnicodeString& name) {
    // The arguments are evaluated before the call, so the source already has its own name back
    // when the set creates the copy.
    auto made =
        set.createDefinition(icu::UnicodeString(host::objectclass::ForceMoment), nameOfCopy(source, name));
    const auto copy = strictCast<Zyn::EOM::IEOMForceMomentLoadInterface>(made);
    copyDescription(source, *copy);
    // Only components that the source has are set. If it has just one, the others stay as
    // createDefinition left them rather than being given a value such as zero.
    for (const host::LoadComponent component : host::LoadComponents) {
        if (source.hasComponent(component)) {
            copy->setComponent(component, source.getComponent(component));
        }
    }
    return made;
}

// The dynamic counterpart of copyStatic: each component carries a frequency dependence instead of
// a single value, and the dependence is copied as an object of its own.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> ForceMomentBizLogicSS::copyDynamic(
    Zyn::EOM::IEOMLoadDefinitionSetInterface& set, Zyn::EOM::IEOMDynamicForceMomentLoadInterface& source,
    const icu::UnicodeString& name) {
    auto made = set.createDefinition(icu::UnicodeString(host::objectclass::DynamicForceMoment),
                                     nameOfCopy(source, name));
    const auto copy = strictCast<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>(made);
    copyDescription(source, *copy);
    for (const host::LoadComponent component : host::LoadComponents) {
        // A component without a dependence is left alone in the copy, so the two definitions load
        // the same components.
        if (source.hasFrequencyDependence(component)) {
            copy->setFrequencyDependence(component,
                                         copyFrequencyDependence(source.getFrequencyDependence(component)));
        }
    }
    return made;
}

// Makes a new dependence object in the current model and gives it the table of the source, so that
// source and copy do not refer to one dependence object. An empty source gives an empty result.
ForceMomentBizLogicSS::Dependence ForceMomentBizLogicSS::copyFrequencyDependence(const Dependence& source) {
    if (!source) {
        return {};
    }
    const auto factory = host::ServiceHelper::getEOMObjectFactory();
    const icu::UnicodeString type(host::objectclass::DynamicLoadFrequencyDependence2);
    auto copy = softCast<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>(
        factory->createObject(type, type, host::ServiceHelper::getCurrentModel()));
    // When the factory returns nothing usable, the empty pointer is returned and copyDynamic
    // passes it on to setFrequencyDependence as it is.
    if (copy) {
        (void)copy->setTable(source->getTable());
    }
    return copy;
}

// Hands the time table to the host's helper and returns its answer unchanged; the last three
// arrays take the results.
bool ForceMomentBizLogicSS::forwardFFT1(const host::FFTHelper::Array& times,
                                        const host::FFTHelper::Array& values,
                                        host::FFTHelper::Array& frequencies, host::FFTHelper::Array& real,
                                        host::FFTHelper::Array& imaginary) {
    return host::FFTHelper::forwardFFT1(times, values, frequencies, real, imaginary);
}

// The reverse direction: frequencies with real and imaginary parts go in, times and values come
// out. The inputs come first here too, so the two calls take their arrays in opposite order.
bool ForceMomentBizLogicSS::inverseFFT(const host::FFTHelper::Array& frequencies,
                                       const host::FFTHelper::Array& real,
                                       const host::FFTHelper::Array& imaginary, host::FFTHelper::Array& times,
                                       host::FFTHelper::Array& values) {
    return host::FFTHelper::inverseFFT(frequencies, real, imaginary, times, values);
}

}  // namespace drovek::vorla::plugin::modeling
