// The interface point's model object and entity as the store holds them, each with its values in
// one journaled cell, and the two properties through which the entity takes the interface-point
// tool's parameters: the regions, the remote point and the values the solver reads.

#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/loads/discreteties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/tools/entconvert.h"
#include "host/entity/entitykinds.h"
#include "host/loads/regionobjects.h"
#include "host/model/adoption.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"
#include "host/model/statechange.h"
#include "host/model/valueundo.h"

namespace host {
namespace {

namespace parameter = parameterkey::interfacepoint;
using drovek::vorla::plugin::modeling::DataBunch;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

struct InterfacePointState {
    std::uint32_t degreeOfFreedom = DegreeFreedom::AllHeld;
    icu::UnicodeString description;
    bool rigid = true;
    bool oriented = false;
    std::array<double, 3> angles{};
    std::vector<ObjectId> attachments;
    ObjectId remote = NoObject;
    // The reference point of a node tie the point stands on; the tie keeps it.
    ObjectId tiePoint = NoObject;
    bool operator==(const InterfacePointState& other) const { return sameState(*this, other); }
};

class InterfacePointObject final : public EOMObjectImpl<Zyn::EOM::IEOMInterfacePointInterface> {
  public:
    explicit InterfacePointObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    std::uint32_t getDegreeOfFreedom() override { return state_.state().degreeOfFreedom; }
    void setDegreeOfFreedom(std::uint32_t code) override {
        // The code as the components it names, so that one set of freedoms has one code.
        const std::uint32_t normal = DegreeFreedom(code).toInt();
        changeState(state_, [&](InterfacePointState& next) { next.degreeOfFreedom = normal; });
    }
    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override {
        changeState(state_, [&](InterfacePointState& next) { next.description = description; });
    }
    bool isRigidDistribution() override { return state_.state().rigid; }
    void setRigidDistribution(bool rigid) override {
        changeState(state_, [&](InterfacePointState& next) { next.rigid = rigid; });
    }
    bool hasOrientation() override { return state_.state().oriented; }
    std::array<double, 3> getEulerAngles() override { return state_.state().angles; }
    void setOrientation(bool oriented, const std::array<double, 3>& angles) override {
        changeState(state_, [&](InterfacePointState& next) {
            next.oriented = oriented;
            next.angles = oriented ? angles : std::array<double, 3>{};
        });
    }
    Zyn::EOM::IEOMObjectSequence getAttachmentRegions() override {
        return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().attachments);
    }
    void setAttachmentRegions(const Zyn::EOM::IEOMObjectSequence& regions) override {
        std::vector<ObjectId> next = adoptAllInto(*this, regions);
        changeState(state_, [&](InterfacePointState& state) { state.attachments = std::move(next); });
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getRemoteObject() override {
        const InterfacePointState& state = state_.state();
        return liveAs<Zyn::EOM::IEOMObjectInterface>(
            *this, state.tiePoint != NoObject ? state.tiePoint : state.remote);
    }
    void setRemoteObject(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& remote) override {
        const ObjectId next = remote ? adoptInto(*this, remote.target()) : NoObject;
        relink(*this, state_.state().tiePoint, NoObject);
        changeState(state_, [&](InterfacePointState& state) {
            state.remote = next;
            state.tiePoint = NoObject;
        });
    }
    // The point stands on a node tie's reference point, which stays the tie's own. The point refers
    // to it, so that the tie's deletion finds the points that stand on it.
    void standOnTiePoint(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& point) {
        const ModelObject* object = modelObjectOf(point);
        const ObjectId next = object != nullptr ? object->id() : NoObject;
        relink(*this, state_.state().tiePoint, next);
        changeState(state_, [&](InterfacePointState& state) {
            state.remote = NoObject;
            state.tiePoint = next;
        });
    }

    // What the point held before an edit that replaces its regions and its remote point.
    std::vector<ModelObject*> ownRegions() const {
        std::vector<ModelObject*> own;
        for (const ObjectId id : state_.state().attachments) {
            own.push_back(store()->find(id));
        }
        own.push_back(store()->find(state_.state().remote));
        std::erase(own, nullptr);
        return own;
    }

    // The entity's observers hear of an undo or redo that changed only the point's values, as they
    // hear of the edit itself; one that made or removed the point reaches them through the entity.
    bool hearsOfUndo() const override { return true; }
    void changedByUndo(bool wasLive) override { entityops::notifyValuesUndone(*this, wasLive); }

  private:
    Journaled<InterfacePointState> state_{this};
};

struct InterfacePointEntityState {
    bool remote = false;
    bool operator==(const InterfacePointEntityState& other) const { return sameState(*this, other); }
};

// The orientation the parameters give the point: its own angles once one of them is set, none while
// it takes a coordinate system of the model.
void takeOrientation(Zyn::EOM::IEOMInterfacePointInterface& point, const DataBunch& values) {
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;
    (void)values.getValue(parameter::Alpha, alpha);
    (void)values.getValue(parameter::Beta, beta);
    (void)values.getValue(parameter::Gamma, gamma);
    const bool oriented = (alpha.isSet || beta.isSet || gamma.isSet) &&
                          !values.getValueOr(parameter::UseStandardCoordSys, false);
    point.setOrientation(oriented, {alpha.value.value, beta.value.value, gamma.value.value});
}

void takeValues(Zyn::EOM::IEOMInterfacePointInterface& point, const DataBunch& values) {
    point.setDescription(values.getValueOr(parameter::Description, icu::UnicodeString()));
    point.setRigidDistribution(values.getValueOr(parameter::DistributionType, true));
    DegreeFreedom passed(DegreeFreedom::AllHeld);
    for (std::uint32_t index = 0; index < DegreeFreedom::Components; ++index) {
        passed.setHeld(DegreeFreedom::TransX + index, values.getValueOr(parameter::Freedoms[index], true));
    }
    point.setDegreeOfFreedom(passed.toInt());
    takeOrientation(point, values);
}

EntityReferenceSequence picksUnder(const DataBunch& values, const char* key) {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    return values.getValue(key, list) ? EntConvert::toEntRefSeq(list) : EntityReferenceSequence();
}

class InterfacePointEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IInterfacePointEntityInterface> {
  public:
    explicit InterfacePointEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    bool getCreationApproach() override { return state_.state().remote; }
    void setCreationApproach(bool remote) override {
        changeState(state_, [&](InterfacePointEntityState& next) { next.remote = remote; });
    }
    void setOwnDisplay(bool shown) override {
        PluginHelper::setShellVisibleCell(EntityReferenceSequence{getEntityReference()}, shown);
    }
    bool isOwnDisplayed() override { return PluginHelper::getShellVisibleCell(getEntityReference()); }

    const EntityProperties& properties() const override;

    // The tool's parameters, at creation or in an edit: the values, then the regions and the remote
    // point built anew; the regions the point held before go. Refused without a region to attach to.
    bool takeParameters(const Zyn::CmdParameters& parameters);

  private:
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> remotePointOf(const DataBunch& values,
                                                                      InterfacePointObject& point);

    Journaled<InterfacePointEntityState> state_{this};
};

bool InterfacePointEntity::takeParameters(const Zyn::CmdParameters& parameters) {
    auto* point = dynamic_cast<InterfacePointObject*>(modelObject());
    const DataBunch values(parameters);
    const EntityReferenceSequence regions = picksUnder(values, parameter::Regions);
    if (point == nullptr || store() == nullptr || regions.empty()) {
        return false;
    }
    // On its regions directly, the point may stand on a node tie's reference point, which stays the
    // tie's own; the other picks are its regions.
    const bool remote = values.getValueOr(parameter::CreationApproach, false);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> tiePoint;
    EntityReferenceSequence attachedPicks;
    for (const EntityReference& region : regions) {
        const auto tied = remote ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>()
                                 : TieAssistantTool::getReferencePoint(region);
        if (!tied) {
            attachedPicks.push_back(region);
        } else if (!tiePoint) {
            tiePoint = tied;
        }
    }
    const auto attached = attachedPicks.empty() ? Zyn::EOM::IEOMApplicationRegionSequence()
                                                : PluginHelper::getEomRegionByRefs(attachedPicks, {});
    if (attached.empty() && !tiePoint) {
        return false;
    }
    const std::vector<ModelObject*> former = point->ownRegions();
    // An edit may rename the point; the entity and its model object keep one name.
    const icu::UnicodeString name = values.getValueOr(parameter::Name, icu::UnicodeString());
    if (!name.isEmpty()) {
        rename(name);
        point->rename(name);
    }
    takeValues(*point, values);
    setCreationApproach(remote);
    Zyn::EOM::IEOMObjectSequence attachments;
    for (const auto& region : attached) {
        attachments.push_back(region);
    }
    point->setAttachmentRegions(attachments);
    if (tiePoint) {
        point->standOnTiePoint(tiePoint);
    } else {
        point->setRemoteObject(remotePointOf(values, *point));
    }
    for (ModelObject* gone : former) {
        store()->remove(*gone);
    }
    return true;
}

// Through a remote point, the point stands on a point region at the remote place, which keeps the
// region of the entities the place was picked on.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> InterfacePointEntity::remotePointOf(
    const DataBunch& values, InterfacePointObject& point) {
    if (!getCreationApproach()) {
        return {};
    }
    const EntityReferenceSequence picks = picksUnder(values, parameter::RemoteRegions);
    auto& remote = PointRegionObject::add(
        *store(), values.getValueOr(parameter::RemotePoint, Zyn::ZynDouble3DPoint{}), !picks.empty());
    if (!picks.empty()) {
        const auto regions =
            PluginHelper::getEomRegionByRefs(picks, pointerTo<Zyn::EOM::IEOMObjectInterface>(&point));
        if (!regions.empty()) {
            remote.setRegion(regions[0]);
        }
    }
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(&remote);
}

// A row that hands the tool's parameter list to the entity; it has nothing to read, and refuses a
// list without a region to attach the point to.
Property<ModelObject> parameterRow(const char* key) {
    Property<ModelObject> row;
    row.key = key;
    row.read = [](ModelObject& /*object*/, Zyn::ZynAny_22_3& /*value*/) { return false; };
    row.accepts = [](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        Zyn::CmdParameters parameters;
        return static_cast<bool>(value >>= parameters) &&
               !picksUnder(DataBunch(parameters), parameter::Regions).empty();
    };
    row.write = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        Zyn::CmdParameters parameters;
        return static_cast<bool>(value >>= parameters) &&
               static_cast<InterfacePointEntity&>(object).takeParameters(parameters);
    };
    return row;
}

const EntityProperties& InterfacePointEntity::properties() const {
    static const EntityProperties Table{{
        parameterRow(propertykey::interfacepoint::Creation),
        parameterRow(propertykey::interfacepoint::Edit),
    }};
    return Table;
}

const bool Registered = [] {
    EntityKinds::add(entitytype::InterfacePoint, EntityKinds::makerOf<InterfacePointEntity>());
    EntityKinds::addObjectClass(objectclass::InterfacePoint, EntityKinds::makerOf<InterfacePointObject>());
    EntityKinds::addModelObjectClass(entitytype::InterfacePoint, objectclass::InterfacePoint);
    return true;
}();

}  // namespace

drovek::vorla::appfw::IEntities interfacePointsOnTie(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& tie) {
    Zyn::EOM::IEOMNodeTieSequence nodeTies;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface> nodeTie;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> discreteTie;
    if (nodeTie.narrowFrom(tie.target(), false); nodeTie) {
        nodeTies.push_back(nodeTie);
    } else if (discreteTie.narrowFrom(tie.target(), false); discreteTie) {
        nodeTies = discreteTie->getNodeTies();
    }
    static const icu::UnicodeString PointClass(objectclass::InterfacePoint);
    drovek::vorla::appfw::IEntities points;
    for (const auto& each : nodeTies) {
        const ModelObject* reference = modelObjectOf(each->getReferenceRegion());
        if (reference == nullptr || reference->store() == nullptr) {
            continue;
        }
        for (ModelObject* standing : reference->store()->referrers(reference->id(), PointClass)) {
            if (ModelObject* entity = entityOf(*standing); entity != nullptr && entity->live()) {
                points.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(entity));
            }
        }
    }
    return points;
}

}  // namespace host
