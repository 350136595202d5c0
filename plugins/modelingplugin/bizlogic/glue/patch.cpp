// The glue of one pair: its glue group under the instance that holds both sides, and the glue and
// glue patch the host's helper made for it, linked into that group.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/glue.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/pfwsupport.h"
#include "host/api/messages/localstr.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/parts/glueentities.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Zyn::EOM::GlueSide;

host::EntityReference sideReference(
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    // The display reference still has to be converted into the host's EntityReference, the type
    // that giveSide and the glue's side setters take.
    return host::PluginHelper::pfwRefToDispRef(
        host::PluginHelper::getDisplayReference(softCast<Zyn::EOM::IEOMObjectInterface>(object)));
}

// A body side gives the patch the kind of its body; any other side its supporting object.
void giveSide(appfw::IGluePatchEntityInterface& patch, GlueSide side,
              const host::EntityReference& reference) {
    const bool first = side == GlueSide::First;
    // The two kinds of side exclude each other: a side that is no body returns from this block and
    // never sets a topology kind, and a body side never sets a support object.
    if (!host::SelectFilter::isBody(reference)) {
        const auto support = softCast<host::IPFWSupportInterface>(
            host::ServiceHelper::getRootManager()->getSupportObject(reference));
        // The support may be missing, or may have no persistent object; the patch then keeps what
        // it had for this side.
        if (const auto object = support ? support->getPersistentObject()
                                        : Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>()) {
            first ? patch.setFirstSupportObject(object) : patch.setSecondSupportObject(object);
        }
        return;
    }
    const auto geometry = host::GeomTopo(reference).geometry();
    if (geometry) {
        const auto kind = static_cast<std::uint32_t>(geometry->kind());
        first ? patch.setFirstTopologyKind(kind) : patch.setSecondTopologyKind(kind);
    }
}

}  // namespace

GlueGestureHandler::EntityPointer GlueGestureHandler::getOrCreateGlueGroup(
    const host::GlueDetectionResult& pair, appfw::IEntities& created) {
    // The group hangs under the instance common to both sides. Without such an instance, or
    // without the manager, the answer is empty and buildGluePatch links nothing.
    const auto holder =
        host::GlueHelper::getCommonInstance(softCast<Zyn::EOM::IEOMObjectInterface>(pair.first.instance),
                                            softCast<Zyn::EOM::IEOMObjectInterface>(pair.second.instance));
    const auto instance = softCast<appfw::IEntityInterface>(holder);
    const auto groups = softCast<appfw::IGlueContainerEntityManagerInterface>(
        host::EntityManagers::getGlueContainerManager());
    if (!instance || !groups) {
        return {};
    }
    // One group serves the pairs of an instance, so an existing one is returned as it is. It is
    // not appended to created, which lists just what this run made.
    if (EntityPointer group = groups->getContainer(Zyn::ZynIService(instance.target()))) {
        return group;
    }
    const auto made = host::ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(), icu::UnicodeString(host::entitytype::GlueGroup), 0, instance);
    if (!made) {
        return {};
    }
    const icu::UnicodeString name = host::LocalStr(static_cast<int>(gluemsg::GroupName)).getUStr();
    // The name is set before the group is linked under its instance. The link takes two calls, one
    // for each direction, since parent and child each get their own.
    made->setDisplayName(name);
    (void)made->setParent(instance);
    (void)instance->addChild(made);
    auto group = softCast<appfw::IEntityInterface>(made);
    created.push_back(group);
    return group;
}

// Counts what the helper answered; false when the pair gets no glue.
bool GlueGestureHandler::countPatchOutcome(const host::GlueDetectionResult& pair, std::int32_t status) {
    // A pair with a gap is settled here whatever the status says: it leaves a warning and goes on
    // to get its glue, but does not raise gluedPairCount_. With three new pairs, two touching and
    // made and one apart, the report compares 2 with 3 and tells of a partial gluing.
    if (!pair.touching) {
        warningMessageIds_.insert(gluemsg::PatchesAcrossAGap);
        return true;
    }
    if (status == host::gluepatch::Made) {
        ++gluedPairCount_;
    } else if (status == host::gluepatch::NoContact) {
        // A pair without contact is taken out of the new pairs, so that it does not count as a
        // failed one. With newPairCount_ at 5, one pair without contact and four made, the report
        // compares 4 with 4 and says that all were glued. The test keeps the count from going
        // below zero.
        if (newPairCount_ > 0) {
            --newPairCount_;
        }
        return false;
    }
    // A status other than the two above is not counted, yet the pair may go on; buildGluePatch
    // then decides by whether there is a representation.
    return true;
}

void GlueGestureHandler::buildGluePatch(const host::GlueDetectionResult& pair,
                                        const SettedFloatValue& patchTolerance, appfw::IEntities& created) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> representation;
    const std::int32_t status =
        host::GlueCalculationHelper().GetGluePatch(pair, patchTolerance, representation);
    // The outcome is counted before the representation is tested, so the counters also cover pairs
    // that end here. The group is looked up after both tests, so a pair without glue leaves no
    // empty group behind.
    if (!countPatchOutcome(pair, status) || !representation) {
        return;
    }
    const EntityPointer group = getOrCreateGlueGroup(pair, created);
    if (group) {
        linkGluePatch(pair, group, representation, created);
    }
}

void GlueGestureHandler::linkGluePatch(
    const host::GlueDetectionResult& pair, const EntityPointer& group,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& representation, appfw::IEntities& created) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto patchEntity =
        factory->createEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(representation),
                                       icu::UnicodeString(host::entitytype::GlueContact));
    const auto patch = softCast<appfw::IGluePatchEntityInterface>(patchEntity);
    // The glue belongs to the owner of the representation, the patch to the representation itself.
    // Both entities are needed before anything is linked, so a failed cast leaves the group as it
    // was.
    const auto glueEntity = factory->createEntityForObject(
        representation->getOwner(), icu::UnicodeString(host::entitytype::GlueInteraction));
    const auto glue = softCast<appfw::IGlueEntityInterface>(glueEntity);
    if (!patch || !glue) {
        return;
    }
    const host::EntityReference first = sideReference(pair.firstObject);
    const host::EntityReference second = sideReference(pair.secondObject);
    glue->setFirstSideReference(first);
    glue->setSecondSideReference(second);
    // From here the tree is built from the bottom up: patch under glue, then glue under group.
    // Each link is set in both directions, and GluePatchObserver later climbs these same parents.
    glue->setDistance(pair.distance);
    (void)glueEntity->addChild(patchEntity);
    (void)patchEntity->setParent(glueEntity);
    (void)glueEntity->setParent(group);
    (void)group->addChild(glueEntity);
    // The glue and its patch carry the same tolerance, the one stored with the pair and not the
    // patch tolerance that went to GetGluePatch.
    glue->setPairTolerance(pair.tolerance);
    patch->setPairTolerance(pair.tolerance);
    giveSide(*patch, GlueSide::First, first);
    giveSide(*patch, GlueSide::Second, second);
    created.push_back(glueEntity);
    created.push_back(patchEntity);
    // The patch is finished once its tolerance and both sides are set, and marked after that.
    patch->finish();
    if (!pair.touching) {
        patch->mark();
        // This count lets reportExecuted tell a run that glued only pairs with a gap from one that
        // glued nothing: with no pair counted as glued and one patch marked, it goes on to the
        // partial result.
        ++markedPatchCount_;
    }
    if (const auto glues =
            strictCast<appfw::IGlueEntityManagerInterface>(host::EntityManagers::getGlueManager())) {
        (void)glues->addEntity(glueEntity);
    }
    // The patch, not the glue, is registered here; the glue went to the glue manager above. Where
    // this manager is missing the step is skipped and the linking goes on.
    if (const auto representations = softCast<appfw::IAssemblyRepEntityManagerInterface>(
            host::EntityManagers::getAssemblyRepManager())) {
        appfw::IEntities patches;
        patches.push_back(patchEntity);
        (void)representations->addEntities(patches);
    }
    // Besides the entity tree, the contact group keeps its own list of interactions, and the
    // representation has to be entered there separately.
    strictCast<Zyn::EOM::IEOMContactGroupInterface>(group)->addInteraction(
        strictCast<Zyn::EOM::IEOMInteractionRepInterface>(representation));
}

}  // namespace drovek::vorla::plugin::modeling
