// The shell-section commands of the modeling plug-in: a new section under a name, a copy of one,
// and the removal of sections into the trash bin, which tells their observers and whose undo
// command brings them back from the trash key. The section feature filed under the command's name
// does the work; the new section's reference is the command's return value.

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/base/urbase.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/properties/properties.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/isectionbizlogic.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using drovek::vorla::appfw::IEntities;

// The removal of sections: its undo restores them from the trash key, its redo recycles them again.
class URRecycleSections final : public modeling::URBase {
  public:
    static icu::UnicodeString removedLabel(const IEntities& sections) {
        std::vector<icu::UnicodeString> names;
        for (const auto& section : sections) {
            names.push_back(section->getName());
        }
        return commands::removalLabel(names);
    }

    URRecycleSections(modeling::IRecycleSectionBizLogic& recycler, IEntities sections,
                      const icu::UnicodeString& key)
        : URBase(removedLabel(sections)), recycler_(&recycler), sections_(std::move(sections)) {
        setTrashKey(key);
    }
    Zyn::ZynResult_22_3 execute() override {
        setTrashKey(recycler_->recycle(sections_));
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        (void)recycler_->restore(trashKey());
        return {};
    }

  private:
    modeling::IRecycleSectionBizLogic* recycler_;
    IEntities sections_;
};

// The shell sections among the listed entities, in their order.
IEntities sectionsOf(const IEntityReferenceConstListInterface& list) {
    IEntities sections;
    const auto root = ServiceHelper::getRootManager();
    for (const EntityReference& reference : list.references()) {
        const auto entity = root->getEntity(reference);
        Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface> section;
        section.narrowFrom(entity.target(), false);
        if (!section.isNull()) {
            sections.push_back(entity);
        }
    }
    return sections;
}

}  // namespace

Zyn::ZynResult_22_3 commands::createShellSection(CommandCall& call) {
    auto* creator = RegistryAccess::feature<modeling::ICreateSectionBizlogic>(call.name());
    icu::UnicodeString name;
    if (creator == nullptr || !call.parameters().getValue(propertykey::Name, name)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return call.answerWithMade(creator->createShellSection(name));
}

Zyn::ZynResult_22_3 commands::cloneShellSection(CommandCall& call) {
    auto* cloner = RegistryAccess::feature<modeling::ICloneBizLogic>(call.name());
    EntityReference source;
    if (cloner == nullptr || !call.parameters().getValue(parameterkey::MaterialSource, source)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return call.answerWithMade(cloner->clone(source));
}

Zyn::ZynResult_22_3 commands::removeShellSection(CommandCall& call) {
    auto* recycler = RegistryAccess::feature<modeling::IRecycleSectionBizLogic>(call.name());
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    if (recycler == nullptr || !call.parameters().getValue(parameterkey::Entities, list) || list.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const IEntities sections = sectionsOf(*list);
    const icu::UnicodeString key = sections.empty() ? icu::UnicodeString() : recycler->recycle(sections);
    if (key.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const auto& section : sections) {
        EntityObserverManager::instance().entityChanged(section, ChangeKind::Removed);
    }
    call.handBack(Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>(
        new URRecycleSections(*recycler, sections, key)));
    return {};
}

}  // namespace host
