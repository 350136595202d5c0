// The material commands of the modeling plug-in: a new material from the panel's record, a copy of
// one, and the removal of materials into the trash bin, which tells their observers and whose undo
// command brings them back from the trash key. The material feature filed under the command's name does the
// work; the new material's reference is the command's return value.

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/base/urbase.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/imaterialbizlogic.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr const char* NameKey = propertykey::Name;
constexpr const char* TextKey = parameterkey::MaterialText;
constexpr const char* IntegerKey = parameterkey::MaterialInteger;
constexpr const char* SourceKey = parameterkey::MaterialSource;
constexpr const char* EntitiesKey = host::parameterkey::Entities;
constexpr int RemoveLabel = 110004;

// The removal of materials: its undo restores them from the trash key, its redo recycles them again.
class URRecycleMaterials final : public modeling::URBase {
  public:
    static icu::UnicodeString removedLabel(const Zyn::EOM::IEOMObjectSequence& materials) {
        std::vector<icu::UnicodeString> names;
        for (const auto& material : materials) {
            if (material) {
                names.push_back(material->getName());
            }
        }
        return commands::removalLabel(names);
    }

    URRecycleMaterials(modeling::IRecycleMaterialBizLogic& recycler, Zyn::EOM::IEOMObjectSequence materials,
                       const icu::UnicodeString& key)
        : URBase(removedLabel(materials)), recycler_(&recycler), materials_(std::move(materials)) {
        setTrashKey(key);
    }
    Zyn::ZynResult_22_3 execute() override {
        setTrashKey(recycler_->recycle(materials_));
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        (void)recycler_->restore(trashKey());
        return {};
    }

  private:
    modeling::IRecycleMaterialBizLogic* recycler_;
    Zyn::EOM::IEOMObjectSequence materials_;
};

}  // namespace

icu::UnicodeString commands::removalLabel(const std::vector<icu::UnicodeString>& names) {
    icu::UnicodeString joined;
    for (const auto& name : names) {
        if (!joined.isEmpty()) {
            joined += icu::UnicodeString(u", ");
        }
        joined += name;
    }
    return LocalStr(RemoveLabel).format(joined).getUStr();
}

Zyn::ZynResult_22_3 commands::createMaterial(CommandCall& call) {
    auto* creator = RegistryAccess::feature<modeling::ICreateMaterialBizlogic>(call.name());
    modeling::MaterialParameters parameters;
    if (creator == nullptr || !call.parameters().getValue(NameKey, parameters.name)) {
        return Zyn::ZynResult_22_3::failure();
    }
    (void)call.parameters().getValue(TextKey, parameters.text);
    (void)call.parameters().getValue(IntegerKey, parameters.integer);
    return call.answerWithMade(creator->createLineISOMaterial(parameters));
}

Zyn::ZynResult_22_3 commands::cloneMaterial(CommandCall& call) {
    auto* cloner = RegistryAccess::feature<modeling::ICloneBizLogic>(call.name());
    EntityReference source;
    if (cloner == nullptr || !call.parameters().getValue(SourceKey, source)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return call.answerWithMade(cloner->clone(source));
}

Zyn::ZynResult_22_3 commands::removeMaterial(CommandCall& call) {
    auto* recycler = RegistryAccess::feature<modeling::IRecycleMaterialBizLogic>(call.name());
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    if (recycler == nullptr || !call.parameters().getValue(EntitiesKey, list) || list.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::EOM::IEOMObjectSequence materials;
    std::vector<Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>> entities;
    const auto root = ServiceHelper::getRootManager();
    for (const EntityReference& reference : list->references()) {
        const auto entity = root->getEntity(reference);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface> material;
        material.narrowFrom(entity.target(), false);
        if (!material.isNull()) {
            materials.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(material));
            entities.push_back(entity);
        }
    }
    const icu::UnicodeString key = materials.empty() ? icu::UnicodeString() : recycler->recycle(materials);
    if (key.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The observers of a removed material hear of it as of any deletion, and as the redo of the
    // removal tells them.
    for (const auto& entity : entities) {
        EntityObserverManager::instance().entityChanged(entity, ChangeKind::Removed);
    }
    call.handBack(Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>(
        new URRecycleMaterials(*recycler, materials, key)));
    return {};
}

}  // namespace host
