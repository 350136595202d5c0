// What the import makes of the assemblies its decks filled: the entities of their instances, each
// linked under the entity of the assembly that places it, and the connectors the decks defined on
// the assemblies and on the parts of each file.

#include <algorithm>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/eomreader.h"
#include "host/api/entity/entityfactory.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The connectors and discrete ties of what the import reads go to the browser and the view.
constexpr bool AddToBrowser = true;
constexpr bool Show = true;

// What an instance entity places: the part of a part's instance, or the sub-assembly of an
// assembly's instance; `subAssembly` is set for the latter.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> placedBy(
    const ImportBDFBizLogic::EntityPointer& entity,
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface>& subAssembly) {
    if (const auto assembly = softCast<appfw::IAssemblyInterface>(entity)) {
        subAssembly = assembly->getAssembly();
        return softCast<Zyn::EOM::IEOMObjectInterface>(subAssembly);
    }
    const auto instance = softCast<appfw::IInstanceInterface>(entity);
    const auto placing =
        instance ? instance->getInstance() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>();
    const auto placed =
        placing ? placing->getReferencedObject() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
    return softCast<Zyn::EOM::IEOMPartInterface>(placed)
               ? placed
               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
}

void append(ImportBDFBizLogic::Entities& to, const ImportBDFBizLogic::Entities& from) {
    for (const auto& entity : from) {
        to.push_back(entity);
    }
}

}  // namespace

void ImportBDFBizLogic::collectAssemblyEntities(const Assemblies& assemblies, Assemblies& met,
                                                Entities& result, bool topLevel) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    Entities local;
    for (const auto& assembly : assemblies) {
        if (!assembly || std::any_of(met.begin(), met.end(), [&](const auto& known) {
                return known->isSame(softCast<Zyn::EOM::IEOMObjectInterface>(assembly));
            })) {
            continue;
        }
        met.push_back(assembly);
        const auto instances = assembly->getInstances();
        const auto first = instances.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>()
                                             : softCast<Zyn::EOM::IEOMInstanceInterface>(instances[0]);
        const EntityPointer parent =
            first ? factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(first))
                  : EntityPointer();
        if (!parent) {
            continue;
        }
        local.push_back(parent);
        // The entities of the instances the assembly holds hang under its first instance's.
        Assemblies subAssemblies;
        const auto children = parent->getChildren();
        for (const auto& entity : children ? children->getEntities() : Entities()) {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface> subAssembly;
            if (!entity || !placedBy(entity, subAssembly)) {
                continue;
            }
            if (subAssembly) {
                subAssemblies.push_back(subAssembly);
            }
            (void)parent->addChild(entity);
            (void)entity->setParent(parent);
        }
        Entities nested;
        collectAssemblyEntities(subAssemblies, met, nested, false);
    }
    result = local;
    if (topLevel && !local.empty()) {
        host::ModelBrowserHelper(host::MBTab::Model).addNodes(local);
    }
}

void ImportBDFBizLogic::readAssemblyConnectors(const Assemblies& met, Entities& entities) {
    Zyn::EOM::IEOMObjectSequence holders;
    for (const auto& assembly : met) {
        holders.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(assembly));
    }
    append(entities, host::EOMReader::readConnectors(holders, AddToBrowser, Show));
}

void ImportBDFBizLogic::readFileConnectors(const ImportedFiles& imported, Entities& entities) {
    for (const auto& objects : imported.objects) {
        append(entities, host::EOMReader::readConnectors(objects, AddToBrowser, Show));
    }
}

}  // namespace drovek::vorla::plugin::modeling
