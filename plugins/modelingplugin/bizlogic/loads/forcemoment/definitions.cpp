// The force/moment service's load definitions: a new, empty static or dynamic definition for the
// host's load-definition commands, and the Fourier transforms of dynamic tables passed through.

#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;

// Definition types as the panel's definition list numbers them.
constexpr std::int32_t staticDefinition = 0;
constexpr std::int32_t dynamicDefinition = 1;
constexpr const char* setName = "DEFAULT_NAME_LOAD_DEFINITION_SET";
constexpr const char* staticName = "DEFAULT_NAME_STATIC_LOADDEFINITION";
constexpr const char* dynamicName = "DEFAULT_NAME_DYNAMIC_LOADDEFINITION";
// The entity factory's flag with which it makes a set without announcing it.
constexpr std::int32_t quietCreation = 0;

SetPointer newSet() {
    const auto entity = host::ServiceHelper::getEntityFactory()->createEntity(
        host::LocalStr(setName).getUStr(), icu::UnicodeString(host::entitytype::LoadDefinitionSet),
        quietCreation, Zyn::ZynSmartPointer<appfw::IEntityInterface>());
    return strictCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(entity);
}

// What a copy takes over from its source: the description and the components the source gives.
constexpr const char* StaticCopiedKeys[] = {host::definitionkey::Description, host::definitionkey::FX,
                                            host::definitionkey::FY,          host::definitionkey::FZ,
                                            host::definitionkey::MX,          host::definitionkey::MY,
                                            host::definitionkey::MZ};
constexpr const char* DynamicCopiedKeys[] = {host::definitionkey::Description, host::definitionkey::DFX,
                                             host::definitionkey::DFY,         host::definitionkey::DFZ,
                                             host::definitionkey::DMX,         host::definitionkey::DMY,
                                             host::definitionkey::DMZ};

// A new definition takes part in the edit that made it; the definition's own step is not passed
// on, since the caller records the change.
Zyn::ZynSmartPointer<IBaseEntityInterface> markedNew(const Zyn::ZynSmartPointer<IBaseEntityInterface>& made) {
    if (made) {
        ZynIForceMomentBizLogicInterface::Command discarded;
        (void)made->invokeOperation(host::definitionkey::NewDefinition, true, discarded);
    }
    return made;
}

// The name a copy takes: the one the source would take on renaming, so that the model's renaming
// rules apply to it; the source keeps its own.
icu::UnicodeString nameOfCopy(Zyn::EOM::IEOMObjectInterface& source, const icu::UnicodeString& wanted) {
    const icu::UnicodeString own = source.getName();
    (void)source.setName(wanted);
    icu::UnicodeString taken = source.getName();
    (void)source.setName(own);
    return taken;
}

}  // namespace

Zyn::ZynSmartPointer<IBaseEntityInterface> ForceMomentBizLogicSS::newLoadDefinition(
    std::int32_t type, const Zyn::ZynIService& definitionSet, Command& command) {
    command.release();
    // An object that is not a set gets no definition, and no set of its own either.
    const SetPointer set =
        definitionSet.isNull() ? newSet() : softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(definitionSet);
    if (!set || (type != staticDefinition && type != dynamicDefinition)) {
        return {};
    }
    const bool dynamic = type == dynamicDefinition;
    const auto object = set->createDefinition(
        icu::UnicodeString(dynamic ? host::objectclass::DynamicForceMoment : host::objectclass::ForceMoment),
        host::LocalStr(dynamic ? dynamicName : staticName).getUStr());
    if (!object) {
        return {};
    }
    const auto entity = host::ServiceHelper::getEntityFactory()->createEntityForObject(
        object, icu::UnicodeString(host::entitytype::LoadDefinition));
    return markedNew(softCast<IBaseEntityInterface>(entity));
}

Zyn::ZynSmartPointer<IBaseEntityInterface> ForceMomentBizLogicSS::cloneLoadDefinition(
    const Zyn::ZynIService& source, const icu::UnicodeString& name, Command& command) {
    command.release();
    const auto original = softCast<Zyn::EOM::IEOMLoadDefinitionInterface>(source);
    const icu::UnicodeString type = original ? original->getTypeName() : icu::UnicodeString();
    const bool dynamic = type == host::objectclass::DynamicForceMoment;
    if (!dynamic && type != host::objectclass::ForceMoment) {
        return {};
    }
    const auto set = strictCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(original->getDefinitionSet());
    const auto copy = set->createDefinition(type, nameOfCopy(*original, name));
    if (!copy) {
        return {};
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto from = factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(original));
    const auto to =
        factory->createEntityForObject(copy, icu::UnicodeString(host::entitytype::LoadDefinition));
    if (from && to) {
        // A dynamic component's table is a value of its own, so the copy's tables are its own too.
        for (const char* key : dynamic ? DynamicCopiedKeys : StaticCopiedKeys) {
            Zyn::ZynAny_22_3 value;
            if (from->getProperty(key, value).isOk()) {
                Command discarded;
                (void)to->setProperty(key, value, discarded);
            }
        }
    }
    return markedNew(softCast<IBaseEntityInterface>(to));
}

bool ForceMomentBizLogicSS::forwardFFT1(const host::FFTHelper::Array& times,
                                        const host::FFTHelper::Array& values,
                                        host::FFTHelper::Array& frequencies, host::FFTHelper::Array& real,
                                        host::FFTHelper::Array& imaginary) {
    return host::FFTHelper::forwardFFT1(times, values, frequencies, real, imaginary);
}

bool ForceMomentBizLogicSS::inverseFFT(const host::FFTHelper::Array& frequencies,
                                       const host::FFTHelper::Array& real,
                                       const host::FFTHelper::Array& imaginary, host::FFTHelper::Array& times,
                                       host::FFTHelper::Array& values) {
    return host::FFTHelper::inverseFFT(frequencies, real, imaginary, times, values);
}

}  // namespace drovek::vorla::plugin::modeling
