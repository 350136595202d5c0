// The enforced-motion service's load definitions in the model: a new static or dynamic definition,
// a copy of one under a new name, and the removal of definitions with the sets they empty. None of
// them makes an undo step of its own.

#include <map>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;
using DefinitionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionInterface>;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

constexpr const char* SetNameKey = "DEFAULT_NAME_LOAD_DEFINITION_SET";
// The entity factory's flag with which it makes a set without announcing it.
constexpr std::int32_t QuietCreation = 0;

// Whether a definition answers a kind's face.
using FaceTest = bool (*)(const Zyn::ZynIService&);

template <class Face>
bool answersFace(const Zyn::ZynIService& definition) {
    return static_cast<bool>(softCast<Face>(definition));
}

struct DefinitionKind {
    const char* name;
    const char16_t* typeKey;
    const char* defaultNameKey;
    FaceTest isOfKind;
    // What a copy takes over: the motion, and for a static one the magnitudes and angles that the
    // panel keeps beside its components, so that a copy of a definition the tool made shows as its
    // source does.
    std::vector<const char*> copied;
};

const std::vector<DefinitionKind>& definitionKinds() {
    namespace key = host::definitionkey;
    static const std::vector<DefinitionKind> Kinds{
        {"static",
         host::objectclass::EnforcedDisplacement,
         "DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_STATIC",
         &answersFace<Zyn::EOM::IEOMEnforcedDisplacementLoadInterface>,
         {key::Description, key::TX, key::TY, key::TZ, key::RX, key::RY, key::RZ, key::FMagnitude,
          key::FAlpha, key::FBeta, key::FGamma, key::MMagnitude, key::MAlpha, key::MBeta, key::MGamma}},
        {"dynamic",
         host::objectclass::EnforcedMotion,
         "DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_DYNAMIC",
         &answersFace<Zyn::EOM::IEOMEnforcedMotionLoadInterface>,
         {key::Description, key::DTX, key::DTY, key::DTZ, key::DRX, key::DRY, key::DRZ, key::Motion}},
    };
    return Kinds;
}

const DefinitionKind* kindNamed(const std::string& name) {
    for (const DefinitionKind& kind : definitionKinds()) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

// The kind whose face the definition answers; none for a definition of another load.
const DefinitionKind* kindOf(const Zyn::ZynIService& definition) {
    for (const DefinitionKind& kind : definitionKinds()) {
        if (kind.isOfKind(definition)) {
            return &kind;
        }
    }
    return nullptr;
}

void markNew(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
    (void)entity->setProperty(host::definitionkey::NewDefinition, Zyn::ZynAny_22_3(true), dropped);
}

EntityPointer entityOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return host::ServiceHelper::getEntityFactory()->createEntityForObject(
        object, icu::UnicodeString(host::entitytype::LoadDefinition));
}

}  // namespace

ZynIEnforcedMotionBizLogicInterface::BaseEntityPointer EnforcedMotionBizLogicSS::createLoadDefinition(
    const std::string& kindName, const Zyn::ZynIService& definitionSet, Command& command) {
    command.release();
    // An unknown kind makes nothing, not even the set it would have gone into.
    const DefinitionKind* kind = kindNamed(kindName);
    if (kind == nullptr) {
        return {};
    }
    const SetPointer set = definitionSet.isNull()
                               ? softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(
                                     host::ServiceHelper::getEntityFactory()->createEntity(
                                         host::LocalStr(SetNameKey).getUStr(),
                                         icu::UnicodeString(host::entitytype::LoadDefinitionSet),
                                         QuietCreation, EntityPointer()))
                               : softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(definitionSet);
    if (!set) {
        return {};
    }
    const auto load = set->createDefinition(icu::UnicodeString(kind->typeKey),
                                            host::LocalStr(kind->defaultNameKey).getUStr());
    const EntityPointer entity = load ? entityOf(load) : EntityPointer();
    if (!entity) {
        return {};
    }
    markNew(entity);
    return softCast<IBaseEntityInterface>(entity);
}

ZynIEnforcedMotionBizLogicInterface::BaseEntityPointer EnforcedMotionBizLogicSS::copyLoadDefinition(
    const BaseEntityPointer& source, const icu::UnicodeString& name, Command& command) {
    command.release();
    const auto definition = softCast<Zyn::EOM::IEOMLoadDefinitionInterface>(source);
    const SetPointer set = definition ? definition->getDefinitionSet() : SetPointer();
    const DefinitionKind* kind = definition ? kindOf(source) : nullptr;
    if (!set || kind == nullptr) {
        return {};
    }
    // The host's naming rules make the name; the source keeps its own.
    const icu::UnicodeString own = definition->getName();
    (void)definition->setName(name);
    const icu::UnicodeString copyName = definition->getName();
    (void)definition->setName(own);
    const auto copy = set->createDefinition(icu::UnicodeString(kind->typeKey), copyName);
    const EntityPointer entity = copy ? entityOf(copy) : EntityPointer();
    if (!entity) {
        return {};
    }
    for (const char* property : kind->copied) {
        Zyn::ZynAny_22_3 value;
        if (source->getProperty(property, value).isOk()) {
            Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
            (void)entity->setProperty(property, value, dropped);
        }
    }
    markNew(entity);
    return softCast<IBaseEntityInterface>(entity);
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::removeLoadDefinitions(const IBaseEntitySequence& definitions,
                                                                    Command& command) {
    command.release();
    // The definitions by their set, in the order of the sets' ids, each once.
    std::map<std::int64_t, std::pair<SetPointer, std::vector<EntityPointer>>> bySet;
    for (const BaseEntityPointer& entity : definitions) {
        const auto definition = softCast<Zyn::EOM::IEOMLoadDefinitionInterface>(entity);
        const SetPointer set = definition ? definition->getDefinitionSet() : SetPointer();
        if (!set) {
            continue;
        }
        const EntityPointer asEntity = strictCast<appfw::IEntityInterface>(entity);
        auto& [owner, loads] = bySet[host::ServiceHelper::getEntityFactory()
                                         ->getEntityForObject(set)
                                         ->getEntityReference()
                                         .objectId()];
        owner = set;
        bool known = false;
        for (const EntityPointer& load : loads) {
            known = known || load.target() == asEntity.target();
        }
        if (!known) {
            loads.push_back(asEntity);
        }
    }
    appfw::IEntities doomed;
    for (const auto& [id, entry] : bySet) {
        const auto& [set, loads] = entry;
        for (const EntityPointer& load : loads) {
            doomed.push_back(load);
        }
        if (set->getDefinitions().size() == loads.size()) {
            doomed.push_back(host::ServiceHelper::getEntityFactory()->getEntityForObject(set));
        }
    }
    (void)host::ServiceHelper::getEntityFactory()->recycleEntities(doomed);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
