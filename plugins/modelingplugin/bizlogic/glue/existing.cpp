// Glue that exists between the candidates: how many patches join two members of one instance
// group, and the user's choice between updating them, keeping them and cancelling the run.

#include <map>
#include <set>
#include <utility>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/parts/glueentities.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickinstance.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Zyn::EOM::GlueSide;
using RepPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

using Zyn::EOM::PersistentId;

PersistentId persistentIdOf(const ObjectPointer& object) {
    if (!object) {
        return {};
    }
    const auto persistent = object->getPersistentObject();
    return persistent ? persistent->getPersistentId() : PersistentId{};
}

// Where a member lies: the instance it was picked on, by its persistent id.
PersistentId placingOf(const host::EntityReference& member) {
    return persistentIdOf(softCast<Zyn::EOM::IEOMObjectInterface>(instanceOfPick(member)));
}

// Where a side of a glue representation lies: its instance, else its object's part's first.
PersistentId placingOf(const RepPointer& rep, GlueSide side) {
    auto instance = rep->getInstance(side);
    if (!instance) {
        instance = firstInstanceOf(host::PluginHelper::getPart(rep->getObject(side)));
    }
    return persistentIdOf(softCast<Zyn::EOM::IEOMObjectInterface>(instance));
}

ObjectPointer memberObject(const host::EntityReference& member) {
    return host::PluginHelper::pfwObject2EOMObject(
        host::ServiceHelper::getRootManager()->findObject(member.objectId()));
}

// The model object through which glue reaches a member: a mesh's own object, a body's geometry
// body; nothing for other members.
ObjectPointer reachingObject(const host::EntityReference& member) {
    const Zyn::ZynIService stored = host::ServiceHelper::getRootManager()->findObject(member.objectId());
    if (softCast<host::IContinuousMeshInterface>(stored)) {
        return host::PluginHelper::pfwObject2EOMObject(stored);
    }
    if (host::SelectFilter::isBody(member)) {
        return softCast<Zyn::EOM::IEOMObjectInterface>(host::GeomTopo(member).getIGeomBody());
    }
    return {};
}

// The members of a group as the patches name their sides, each with the instance it lies on:
// bodies by the id of the body they name (a body picked by its part names the part's first
// object), other members by the persistent id of their model object. A side matches a member
// only on the member's instance: glue of another placing of the same part is not the member's.
struct GroupMembers {
    std::set<std::pair<std::int64_t, PersistentId>> bodies;
    std::set<std::pair<PersistentId, PersistentId>> others;

    explicit GroupMembers(const host::EntityReferenceSequence& group) {
        for (const auto& member : group) {
            if (host::SelectFilter::isBody(member)) {
                bodies.emplace(host::GeomTopo(member).key().body, placingOf(member));
            } else if (const auto object = memberObject(member)) {
                others.emplace(persistentIdOf(object), placingOf(member));
            }
        }
    }

    bool holdsRegionBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>& region,
                         const PersistentId& placing) const {
        if (!region) {
            return false;
        }
        for (const auto& pick : region->getEntities()) {
            if (bodies.contains({host::GeomTopo(pick).key().body, placing})) {
                return true;
            }
        }
        return false;
    }

    bool holdsSide(const RepPointer& rep, GlueSide side) const {
        const PersistentId placing = placingOf(rep, side);
        if (rep->isRegionSide(side)) {
            return holdsRegionBody(rep->getApplicationRegion(side), placing);
        }
        if (!rep->isSidePresent(side)) {
            return false;
        }
        if (others.contains({rep->getSideGUID(side), placing})) {
            return true;
        }
        const auto mesh = softCast<Zyn::EOM::IEOMMeshBodyInterface>(rep->getObject(side));
        const auto body =
            mesh ? mesh->getGeomBody() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>();
        const auto bodyObject = softCast<Zyn::EOM::IEOMObjectInterface>(body);
        return bodyObject &&
               bodies.contains({host::PluginHelper::getDisplayReference(bodyObject).objectId(), placing});
    }
};

// Few patches: each patch is asked whether both its sides lie in the group.
std::size_t countFromPatches(const host::EntityReferenceSequence& group, const appfw::IEntities& patches) {
    const GroupMembers members(group);
    std::size_t count = 0;
    for (const auto& patch : patches) {
        const auto rep = softCast<Zyn::EOM::IEOMGlueRepInterface>(patch);
        if (rep && softCast<appfw::IGluePatchEntityInterface>(patch) &&
            members.holdsSide(rep, GlueSide::First) && members.holdsSide(rep, GlueSide::Second)) {
            ++count;
        }
    }
    return count;
}

// Whether a side of the representation is the object on that instance.
bool hasSideOn(const RepPointer& rep, const PersistentId& object, const PersistentId& placing) {
    for (const GlueSide side : {GlueSide::First, GlueSide::Second}) {
        if (persistentIdOf(rep->getObject(side)) == object && placingOf(rep, side) == placing) {
            return true;
        }
    }
    return false;
}

// Many patches: each member names the glue representations that reach it through its regions, or
// that name it as a side of their own without a region (a mesh's side), with a side on the
// member's instance; a representation reached by two members joins them. Each representation is
// counted once.
std::size_t countFromMembers(const host::EntityReferenceSequence& group) {
    std::map<PersistentId, std::set<std::size_t>> reachedBy;
    const auto reach = [&reachedBy](const Zyn::EOM::IEOMObjectSequence& reps, const PersistentId& object,
                                    const PersistentId& placing, std::size_t member) {
        for (const auto& rep : reps) {
            if (const auto glue = softCast<Zyn::EOM::IEOMGlueRepInterface>(rep);
                glue && hasSideOn(glue, object, placing)) {
                reachedBy[persistentIdOf(rep)].insert(member);
            }
        }
    };
    for (std::size_t index = 0; index < group.size(); ++index) {
        const auto object = reachingObject(group[index]);
        if (!object) {
            continue;
        }
        const PersistentId id = persistentIdOf(object);
        const PersistentId placing = placingOf(group[index]);
        for (const auto& region : object->getReferencingObjects(host::objectclass::ApplicationRegion)) {
            reach(region->getReferencingObjects(host::objectclass::GlueRep), id, placing, index);
        }
        reach(object->getReferencingObjects(host::objectclass::GlueRep), id, placing, index);
    }
    std::size_t count = 0;
    for (const auto& [rep, members] : reachedBy) {
        count += members.size() > 1 ? 1 : 0;
    }
    return count;
}

}  // namespace

std::uint32_t GlueGestureHandler::countExistingGluePatches(const Entities& group,
                                                           const SettedFloatValue& pairTolerance) {
    if (group.empty() || !(pairTolerance.value > 0.0)) {
        return 0;
    }
    const auto manager =
        softCast<appfw::IGluePatchEntityManagerInterface>(host::EntityManagers::getGluePatchManager());
    if (!manager) {
        return 0;
    }
    const appfw::IEntities patches = manager->getPatches();
    if (patches.empty()) {
        return 0;
    }
    const std::size_t count =
        patches.size() < group.size() ? countFromPatches(group, patches) : countFromMembers(group);
    return static_cast<std::uint32_t>(count);
}

Zyn::ZynResult_22_3 GlueGestureHandler::confirmExistingGluePatches(const SettedFloatValue& pairTolerance) {
    const InstanceGroups groups =
        groupByTopInstance(Entities(glueCandidates_.begin(), glueCandidates_.end()));
    pairRecords_.clear();
    std::uint32_t total = 0;
    for (const auto& [instance, members] : groups) {
        total += countExistingGluePatches(Entities(members.begin(), members.end()), pairTolerance);
    }
    if (total == 0) {
        return {};
    }
    const icu::UnicodeString question =
        Zyn::StringUtilityInstance_22_3::ustringFromInt32(static_cast<std::int32_t>(total)) +
        host::LocalStr(static_cast<int>(gluemsg::ExistingQuestion)).getUStr();
    bool cancelled = false;
    const Zyn::ZynResult_22_3 answer = host::MessageHandler::showThreeButtonMessageBox(
        question, cancelled, host::LocalStr(static_cast<int>(gluemsg::UpdateButton)).getUStr(),
        host::LocalStr(static_cast<int>(gluemsg::KeepButton)).getUStr());
    if (answer.isOk()) {
        updateExistedGluePatch_ = true;
        return {};
    }
    if (cancelled) {
        failureMessageIds_.insert(gluemsg::Cancelled);
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
