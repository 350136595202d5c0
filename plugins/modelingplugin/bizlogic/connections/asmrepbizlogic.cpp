#include "plugins/modelingplugin/bizlogic/connections/asmrepbizlogic.h"

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/parts/representations.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// The browser tab assembly representations are shown on.
constexpr int ModelTab = 0;

}  // namespace

IAssemblyRepBizLogic::Representation AsmRepBizLogic::addAsmRep(const host::EntityReference& assembly,
                                                               const icu::UnicodeString& name,
                                                               std::int32_t option, const EntityList& picks) {
    return addRepresentation(assembly, name, option, picks, EntityList());
}

IAssemblyRepBizLogic::Representation AsmRepBizLogic::addAsmRepWithTie(const host::EntityReference& assembly,
                                                                      const icu::UnicodeString& name,
                                                                      std::int32_t option,
                                                                      const EntityList& picks,
                                                                      const EntityList& owners) {
    return addRepresentation(assembly, name, option, picks, owners);
}

appfw::IEntities AsmRepBizLogic::collectRepMembers(const EntityPointer& top, const appfw::IEntities& picks,
                                                   const appfw::IEntities& owners) {
    return gatherRepMembers(top, picks, owners).value_or(appfw::IEntities());
}

// The members are gathered before the top representation is made, so that picks that cannot be
// placed make nothing; nested representations made before a walk that cannot reach the top go
// with the failed command that made them.
IAssemblyRepBizLogic::Representation AsmRepBizLogic::addRepresentation(const host::EntityReference& assembly,
                                                                       const icu::UnicodeString& name,
                                                                       std::int32_t option,
                                                                       const EntityList& picks,
                                                                       const EntityList& owners) {
    const auto object = softCast<Zyn::EOM::IEOMAssemblyInterface>(
        host::ServiceHelper::getRootManager()->findObject(assembly.objectId()));
    const auto instances = object ? object->getInstances() : Zyn::EOM::IEOMObjectSequence();
    const EntityPointer top =
        instances.empty() ? EntityPointer() : softCast<appfw::IEntityInterface>(instances[0]);
    if (!top) {
        return {};
    }
    // The assembly is shown before anything is made under it: showing it shows what has no node
    // under it yet, and the nested and part representations made for the members are not shown.
    const auto assemblyEntity = softCast<appfw::IEntityInterface>(object);
    host::ModelBrowserHelper browser(ModelTab);
    if (assemblyEntity && !host::hasBrowserNode(assemblyEntity)) {
        browser.addNode(assemblyEntity);
    }
    // The picks are taken only now, after the show has walked every entity of the assembly, so
    // that sorting them finds what taking them read still at hand.
    const auto members =
        gatherRepMembers(top, host::EntConvert::toEntities(picks), host::EntConvert::toEntities(owners));
    if (!members) {
        return {};
    }
    const auto made = host::ServiceHelper::getEntityFactory()->createEntity(
        name, icu::UnicodeString(host::entitytype::AssemblyRep), 0, assemblyEntity);
    if (!made) {
        return {};
    }
    const auto representation = strictCast<appfw::IAssemblyRepEntityInterface>(made);
    representation->setOption(option);
    if (!representation->setMembers(*members).isOk()) {
        return {};
    }
    browser.addNode(softCast<appfw::IEntityInterface>(representation));
    return softCast<IBaseEntityInterface>(representation);
}

}  // namespace drovek::vorla::plugin::modeling
