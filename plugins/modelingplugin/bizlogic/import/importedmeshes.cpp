// The imported parts' meshes as the view draws them: each part's mesh bodies in one colour.

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/mesh.h"
#include "host/api/mesh/femservice.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/options/zynioptionmanagerinterface.h"
#include "host/api/tools/basehelper.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

Zyn::ZynSmartPointer<host::ZynIMeshDisplayInterface> meshDisplay() {
    const auto fem = softCast<host::ZynIFEMServiceInterface>(
        appfw::ServiceProviderHelper::getService(host::FEMServiceName, ""));
    return fem ? fem->getMeshDisplay() : Zyn::ZynSmartPointer<host::ZynIMeshDisplayInterface>();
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

void ImportBDFBizLogic::prepareImportedMeshes(Result& result, const ImportedFiles& imported) {
    const auto display = meshDisplay();
    const bool byBody = isAutoColorByBody();
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& objects : imported.objects) {
        for (const auto& object : objects) {
            const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object);
            if (!part || !softCast<Zyn::PersistenceFW::CAEData::IPartInterface>(object)) {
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
            for (const auto& body : part->getMeshBodies()) {
                if (const auto mesh = softCast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(body)) {
                    bodies.push_back(mesh);
                }
            }
            if (display && !bodies.empty()) {
                result = display->setMeshBodiesColor(bodies, color);
            }
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
