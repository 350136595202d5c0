// The interface point taken up for editing: the panel's edit record filled from it, its regions
// and its remote point taken back as the tool's picks, and its own glyph switched off meanwhile.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
using References = host::EntityReferenceSequence;

void append(References& to, const References& more) {
    for (const host::EntityReference& each : more) {
        to.push_back(each);
    }
}

}  // namespace

void InterfacePointBizLogicSS::loadInterfacePoint(const host::EntityReference& reference) {
    if (stage_ < stage::PickRegions) {
        return;
    }
    const auto root = host::ServiceHelper::getRootManager();
    const EntityPointer entity = root ? root->getEntity(reference) : EntityPointer();
    releaseEditedPoint();
    editedPoint_ = softCast<IInterfacePointEntityInterface>(entity);
    if (!editedPoint_) {
        return;
    }
    editedPoint_->setOwnDisplay(false);
    host::ModelBrowserHelper().updateNode(entity);
    if (parameters_) {
        parameters_->initParams(ToolChangeSource, Zyn::ZynIService(entity));
    }
    part_ = host::PluginHelper::getPart(host::PluginHelper::pfwObject2EOMObject(entity));
    const auto point = softCast<Zyn::EOM::IEOMInterfacePointInterface>(entity);
    if (!point) {
        return;
    }
    loadPicks(*point);
    setStage(picks_.regions.empty() ? stage::PickRegions : stage::RegionsPicked);
}

void InterfacePointBizLogicSS::loadPicks(Zyn::EOM::IEOMInterfacePointInterface& point) {
    References picks;
    for (const auto& region : point.getAttachmentRegions()) {
        append(picks, host::PluginHelper::getReferencedObjectFromAttachmentRegion(
                          softCast<Zyn::EOM::IEOMRegionInterface>(region)));
    }
    picks_.regions = host::PluginHelper::toInstanceEntRefs(picks);
    picks_.hasRemotePoint = false;
    picks_.remoteRegions = {};
    freeRemotePoint_ = false;
    loadRemotePoint(point.getRemoteObject());
}

// The remote object the point stands on: a node tie's reference point joins the regions, a point
// gives the remote point and the entities it was picked on, a region its entities.
void InterfacePointBizLogicSS::loadRemotePoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& remote) {
    const auto region = softCast<Zyn::EOM::IEOMRegionInterface>(remote);
    if (!region) {
        return;
    }
    if (const auto tiePick = tieReferencePick(region)) {
        picks_.regions.push_back(*tiePick);
        picks_.regions = host::PluginHelper::toInstanceEntRefs(picks_.regions);
        freeRemotePoint_ = tiePick->isNull();
        return;
    }
    if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(region)) {
        picks_.remotePoint = point->getLocation();
        picks_.hasRemotePoint = true;
        picks_.remoteRegions = host::PluginHelper::getReferencedObjectFromAttachmentRegion(
            softCast<Zyn::EOM::IEOMRegionInterface>(point->getRegion()));
        return;
    }
    const References picked = host::PluginHelper::toInstanceEntRefs(
        host::PluginHelper::getReferencedObjectFromAttachmentRegion(region));
    if (isRemote()) {
        picks_.remoteRegions = picked;
        picks_.remotePoint = host::RegionHelper::getPointLocation(region).value_or(picks_.remotePoint);
        picks_.hasRemotePoint = true;
    } else {
        picks_.regions = picked;
    }
}

// The edit starts again from what the edited point holds now.
void InterfacePointBizLogicSS::reloadEditedPoint() {
    if (editedPoint_) {
        loadInterfacePoint(softCast<appfw::IEntityInterface>(editedPoint_)->getEntityReference());
    }
}

}  // namespace drovek::vorla::plugin::modeling
