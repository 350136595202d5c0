// The imported parts' meshes: each mesh body marked as imported and given its continuous mesh, a body
// of free nodes its node mesh, and each part's bodies one colour in the view.

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/mesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femservice.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/options/zynioptionmanagerinterface.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/basehelper.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/femeshwrapper.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

using FEMeshPointer = host::FEMeshPointer;
using ContinuousMeshes = Zyn::ZynSequence<host::ContinuousMeshPointer>;

// The list operations of bodies and meshes take no flag of their own here; the flag setter takes 1.
constexpr std::int32_t NoListFlags = 0;
constexpr std::int32_t PropertyFlags = 1;

Zyn::ZynSmartPointer<host::ZynIMeshDisplayInterface> meshDisplay() {
    const auto fem = softCast<host::ZynIFEMServiceInterface>(
        appfw::ServiceProviderHelper::getService(host::FEMServiceName, ""));
    return fem ? fem->getMeshDisplay() : Zyn::ZynSmartPointer<host::ZynIMeshDisplayInterface>();
}

// The number for a new mesh from the mesh plug-in's wrapper; 0 (no number) without it.
std::int32_t nextMeshNumber() {
    const auto wrapper = feMeshWrapper();
    return wrapper ? wrapper->getNextMeshNumber() : 0;
}

void flagNodeMeshBody(const Zyn::ZynSmartPointer<cae::IMeshInterface>& mesh) {
    if (mesh) {
        (void)mesh->setBoolProperty(host::meshproperty::NodeMeshBody, true, PropertyFlags);
    }
}

// The first FE mesh of the list without number and elements, else a new one of the body; empty
// when the body makes none.
FEMeshPointer findOrCreateFEMesh(const host::FEMeshSequence& meshes, const host::MeshBodyPointer& body) {
    for (const FEMeshPointer& mesh : meshes) {
        Zyn::ZynSequence<std::uint64_t> elements;
        if (mesh && mesh->getMeshNumber() == 0 && mesh->getElementIds(elements, false).isOk() &&
            elements.empty()) {
            return mesh;
        }
    }
    FEMeshPointer made;
    if (!body->createFEMesh(nextMeshNumber(), icu::UnicodeString(), made).isOk()) {
        return {};
    }
    return made;
}

// A new continuous mesh of the body gathering the mesh when the list is empty, else the list's
// first, which takes the mesh in; empty when the body makes none.
host::ContinuousMeshPointer findOrCreateContinuousMesh(const ContinuousMeshes& meshes,
                                                       const FEMeshPointer& mesh,
                                                       const host::MeshBodyPointer& body) {
    if (meshes.empty()) {
        host::ContinuousMeshPointer made;
        const host::FEMeshSequence gathered{mesh};
        if (!body->createContinuousMesh(gathered, nextMeshNumber(), icu::UnicodeString(), made).isOk()) {
            return {};
        }
        return made;
    }
    const host::ContinuousMeshPointer& first = meshes[0];
    (void)first->addMesh(mesh);
    return first;
}

// Whether the body's first list, of its elements, is empty: its model object tells from the arrays'
// dimension, which is 0 without elements, without a copy of the list; a body without one is asked
// for the list.
bool hasNoElements(const host::MeshBodyPointer& body) {
    if (const auto eom =
            softCast<Zyn::EOM::IEOMMeshBodyInterface>(host::PluginHelper::pfwObject2EOMObject(body))) {
        return eom->getMeshDimension() == 0;
    }
    Zyn::ZynSequence<std::uint64_t> elements;
    (void)body->getElementList(elements, NoListFlags);
    return elements.empty();
}

}  // namespace

bool ImportBDFBizLogic::isAutoColorByBody() {
    const auto access = softCast<appfw::IFrameworkAccessInterface>(host::ServiceHelper::getFrameworkAccess());
    const auto options =
        access ? access->getOptionManager() : Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface>();
    bool byBody = false;
    if (options && !options->getBoolValue(host::options::AutoColorByBody, byBody).isOk()) {
        byBody = false;
    }
    return byBody;
}

void ImportBDFBizLogic::splitMeshBodyMeshes(const host::MeshBodyPointer& body, ContinuousMeshes& continuous,
                                            host::FEMeshSequence& feMeshes) {
    continuous = ContinuousMeshes();
    feMeshes = host::FEMeshSequence();
    for (const auto& mesh : body->getMeshes()) {
        bool isContinuous = false;
        if (mesh && mesh->isContinuous(isContinuous).isOk() && isContinuous) {
            continuous.push_back(softCast<host::IContinuousMeshInterface>(mesh));
        } else {
            feMeshes.push_back(softCast<cae::IFEMeshInterface>(mesh));
        }
    }
}

void ImportBDFBizLogic::prepareMeshBody(const host::MeshBodyPointer& body) {
    // A body with elements is left as it is, and neither of its lists is read then, which for a
    // large mesh would cost a copy of every id.
    if (!hasNoElements(body)) {
        return;
    }
    Zyn::ZynSequence<std::uint64_t> nodes;
    (void)body->getNodeList(nodes, NoListFlags);
    if (nodes.empty()) {
        return;
    }
    ContinuousMeshes continuous;
    host::FEMeshSequence feMeshes;
    splitMeshBodyMeshes(body, continuous, feMeshes);
    const FEMeshPointer mesh = findOrCreateFEMesh(feMeshes, body);
    if (!mesh) {
        return;
    }
    if (feMeshes.empty()) {
        (void)mesh->setNodeIds(nodes, NoListFlags);
        flagNodeMeshBody(mesh);
        flagNodeMeshBody(softCast<cae::IMeshInterface>(findOrCreateContinuousMesh(continuous, mesh, body)));
        return;
    }
    Zyn::ZynSequence<std::uint64_t> ownNodes;
    (void)mesh->getNodeIds(ownNodes, NoListFlags);
    if (ownNodes.empty()) {
        (void)mesh->setNodeIds(nodes, NoListFlags);
    }
    flagNodeMeshBody(mesh);
    if (!mesh->getContinuousMesh()) {
        flagNodeMeshBody(softCast<cae::IMeshInterface>(findOrCreateContinuousMesh(continuous, mesh, body)));
    }
}

void ImportBDFBizLogic::prepareImportedMeshes(Result& result, const ImportedFiles& imported) {
    const auto display = meshDisplay();
    const bool byBody = isAutoColorByBody();
    const auto factory = host::ServiceHelper::getEntityFactory();
    const std::uint32_t continuousMeshType =
        host::SelectFilter::getTypeID(host::SelectFilterType::ContinuousMesh);
    for (const auto& objects : imported.objects) {
        for (const auto& object : objects) {
            const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object);
            if (!part || !softCast<cae::IPartInterface>(object)) {
                continue;
            }
            const auto instances = part->getInstances();
            if (instances.empty()) {
                continue;
            }
            const std::uint32_t color =
                byBody
                    ? host::BaseHelper::getNextColor(icu::UnicodeString(host::entitytype::FEMContinuousMesh))
                    : host::BaseHelper::getColor(factory->getEntityForObject(instances[0]));
            Zyn::ZynSequence<host::MeshBodyPointer> bodies;
            for (const auto& each : part->getMeshBodies()) {
                const auto body = softCast<cae::IMeshBodyInterface>(each);
                if (!body) {
                    continue;
                }
                bodies.push_back(body);
                if (const auto eom = softCast<Zyn::EOM::IEOMMeshBodyInterface>(
                        host::PluginHelper::pfwObject2EOMObject(body))) {
                    eom->setImported(true);
                }
                Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>> pieces;
                (void)body->getChildrenOfType(continuousMeshType, pieces);
                if (pieces.empty()) {
                    host::FEMeshSequence feMeshes;
                    for (const auto& mesh : body->getMeshes()) {
                        feMeshes.push_back(softCast<cae::IFEMeshInterface>(mesh));
                    }
                    host::ContinuousMeshPointer made;
                    result =
                        body->createContinuousMesh(feMeshes, nextMeshNumber(), icu::UnicodeString(), made);
                }
                prepareMeshBody(body);
            }
            if (display && !bodies.empty()) {
                result = display->setMeshBodiesColor(bodies, color);
            }
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
