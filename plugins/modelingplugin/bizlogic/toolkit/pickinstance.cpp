#include "plugins/modelingplugin/bizlogic/toolkit/pickinstance.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/parts.h"
#include "host/api/model/entity.h"
#include "host/api/model/eommodel.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The first instance of a part stands for the part wherever a tool needs one.
constexpr std::uint32_t FirstInstance = 0;

}  // namespace

PickInstancePointer firstInstanceOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part) {
    if (!part) {
        return {};
    }
    const auto instances = part->getInstances();
    return instances.empty() ? PickInstancePointer()
                             : softCast<Zyn::EOM::IEOMInstanceInterface>(instances[FirstInstance]);
}

PickInstancePointer instanceOfPick(const host::EntityReference& pick) {
    if (const std::int64_t further = host::instanceOfPiece(pick); further != 0) {
        const host::EntityReference instance(host::EntityTypeID(host::objectclass::Instance).typeID(),
                                             further);
        return softCast<Zyn::EOM::IEOMInstanceInterface>(
            host::ServiceHelper::getEOMObjectFactory()->openObject(instance));
    }
    const auto root = host::ServiceHelper::getRootManager();
    const auto entity = root ? root->getEntity(pick) : Zyn::ZynSmartPointer<appfw::IEntityInterface>();
    if (const auto part = softCast<appfw::IPartInterface>(entity)) {
        return firstInstanceOf(part->getPart());
    }
    if (const auto instance = softCast<appfw::IInstanceInterface>(entity)) {
        return instance->getInstance();
    }
    return firstInstanceOf(host::PluginHelper::getPart(pick));
}

}  // namespace drovek::vorla::plugin::modeling
