/*
 * Turns picked references into the pieces a joint is built from: the nodes and vertices they
 * touch, the regions of a side, and the part instances behind regions or references. The node
 * expansion feeds both the test for an axis reference lying on a side and the choice of side
 * points made elsewhere in the joint build. The instance collectors guard their work and return or
 * keep what they gathered, while building a side's regions reports failure to its caller.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointregions.h"

#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/femcompaccess.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using host::SelectFilter;
using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

void appendAll(host::EntityReferenceSequence& out, const host::EntityReferenceSequence& more) {
    for (const host::EntityReference& reference : more) {
        out.push_back(reference);
    }
}

// The mesh nodes the mesh plug-in finds on a face or edge, else its corners; nothing without the
// plug-in's component access, which is reported as a failed check.
host::EntityReferenceSequence nodesOfPiece(const host::EntityReference& reference) {
    const auto access = softCast<host::ZynICompAccessInterface>(host::ServiceHelper::getFEMCompAccess());
    if (!validation(!access.isNull(), "spcompAccess != Zyn::NULLSP", "jointbizlogicss",
                    "drovek::vorla::plugin::modeling::JointHelper::getRegionNodes")) {
        return {};
    }
    host::EntityReferenceSequence nodes;
    // The call's result is ignored because the list itself decides: a missing wrapper, a failed
    // query and an unmeshed face all leave it empty and lead to the corner vertices below.
    if (const auto wrapper = access->getFEMeshWrapper()) {
        (void)wrapper->getMeshNodesOfEntity(reference, nodes);
    }
    if (nodes.empty()) {
        for (const host::GeomTopo& corner : host::GeomTopo(reference).getChildVertices()) {
            nodes.push_back(corner.reference());
        }
    }
    return nodes;
}

// The part instances one reference names.
void addInstancesOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object,
                    InstanceSequence& instances) {
    // An instance is settled here, before the part test. One that refers to something other than a
    // part, such as an assembly, adds nothing.
    if (const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(object)) {
        if (softCast<Zyn::EOM::IEOMPartInterface>(instance->getReferencedObject())) {
            instances.push_back(instance);
        }
        return;
    }
    if (const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object)) {
        // A bare part does not say which placement was meant, so each of its instances is added: a
        // part placed three times adds three entries.
        for (const auto& each : part->getInstances()) {
            if (const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(each)) {
                instances.push_back(instance);
            }
        }
    }
}

}  // namespace

// Repeats are kept, so a node picked twice gives two entries. This matters to whichOnAxis, which
// treats a side as a single point only when the list has exactly one entry.
host::EntityReferenceSequence JointHelper::getRegionNodes(const host::EntityReferenceSequence& references) {
    host::EntityReferenceSequence nodes;
    for (const host::EntityReference& reference : references) {
        if (SelectFilter::isNode(reference) || SelectFilter::isVertex(reference)) {
            nodes.push_back(reference);
        } else if (SelectFilter::isEdge(reference) || SelectFilter::isFace(reference)) {
            appendAll(nodes, nodesOfPiece(reference));
        } else if (SelectFilter::is1DElement(reference) || SelectFilter::is2DElement(reference) ||
                   SelectFilter::is3DElement(reference)) {
            appendAll(nodes, host::MeshHelper::getNodeReferences(reference));
        }
    }
    return nodes;
}

bool isAxisRefOnSide(const host::EntityReference& axisReference, const host::EntityReferenceSequence& side) {
    // The picks themselves are tried first, which avoids expanding the side into nodes. The
    // expansion is made only for a vertex or node, as it yields nothing else: a vertex at the
    // corner of a picked, unmeshed face is found this way, although it was not picked itself.
    if (host::ConnDataWrapper::isEntityInRegion(axisReference, side)) {
        return true;
    }
    const bool isPlace = SelectFilter::isVertex(axisReference) || SelectFilter::isNode(axisReference);
    return isPlace &&
           host::ConnDataWrapper::isEntityInRegion(axisReference, JointHelper::getRegionNodes(side));
}

Zyn::ZynResult_22_3 buildSideRegions(const host::EntityReferenceSequence& side,
                                     const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& owner,
                                     Zyn::EOM::IEOMApplicationRegionSequence& regions) {
    if (side.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Replaces whatever the caller's list held, so the old regions are gone even when the check
    // below fails.
    regions = host::PluginHelper::getEomRegionByRefs(side, owner);
    host::EntityReference node;
    // An empty region list is not a failure in itself. It is refused, with a message to the user,
    // only when the first pick passes the body test and no node can be had for it; otherwise the
    // caller gets success with no regions. The node is fetched only to learn whether it exists.
    if (regions.empty() && host::ConnDataWrapper::isAcornBody(side[0]) &&
        !host::ConnDataWrapper::getAcornBodyNode(side[0], node)) {
        host::MessageHandler::showMessage(jointmsg::PointBodyWithoutNode, host::Severity::Error);
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

InstanceSequence getRegionInstances(const Zyn::EOM::IEOMApplicationRegionSequence& regions) {
    // Declared outside the guarded work, so instances gathered before a failure are still
    // returned. Regions without an instance are skipped, so positions here need not match those in
    // the region list.
    InstanceSequence instances;
    (void)guardOperation("drovek::vorla::plugin::modeling::getRegionInstances", false, [&] {
        for (const auto& region : regions) {
            if (auto instance = host::RegionHelper::getInstance(region, 0)) {
                instances.push_back(instance);
            }
        }
        return true;
    });
    return instances;
}

// Appends to the caller's list without clearing it or removing repeats, so two references to one
// instance add it twice. Without the object factory the list stays as it was.
void addPartInstances(const host::EntityReferenceSequence& references, InstanceSequence& instances) {
    const auto factory = host::ServiceHelper::getEOMObjectFactory();
    if (!factory) {
        return;
    }
    for (const host::EntityReference& reference : references) {
        // One reference that the model cannot open leaves the others to be taken.
        (void)guardOperation("drovek::vorla::plugin::modeling::addPartInstances", false, [&] {
            addInstancesOf(factory->openObject(reference), instances);
            return true;
        });
    }
}

}  // namespace drovek::vorla::plugin::modeling
