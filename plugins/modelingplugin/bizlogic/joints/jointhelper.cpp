/*
 * Turns the values of the joint tool's parameters into a new or updated joint in the model. The
 * sides, modes, axis place and common instance are checked first; then the joint's interaction is
 * found or emptied, given its members, and the side regions and points are built. Only after that
 * are the joint's own values written and the objects it used before deleted. The instance
 * functions at the end find the one instance that both sides, and the axis reference if there is
 * one, have in common.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/parts/glueentities.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"
#include "plugins/modelingplugin/bizlogic/joints/jointregionbuild.h"
#include "plugins/modelingplugin/bizlogic/joints/jointregions.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::parameterkey::joint;
using Zyn::EOM::IEOMJointRepInterface;
using Zyn::EOM::JointSide;
using Point = Zyn::ZynDouble3DPoint;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using InteractionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface>;
using Angles = IEOMJointRepInterface::Angles;

// The name handed to guardOperation by the guarded steps below.
constexpr const char* Operation = "JointHelper::updateJoint";

// A missing value and a null list both come back as an empty sequence, so callers need to test
// only for emptiness.
host::EntityReferenceSequence referencesOf(const DataBunch& bundle, const char* name) {
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list;
    return bundle.getValue(name, list) && list ? host::EntConvert::toEntRefSeq(list)
                                               : host::EntityReferenceSequence();
}

// The distribution modes and the kind, read as unsigned, within what a joint can hold; a missing
// mode reads as -1 and so is refused.
bool valuesInRange(const DataBunch& bundle) {
    const auto mode1 = bundle.getValueOr<std::int32_t>(key::Distribution1, jointvalue::NoDistribution);
    const auto mode2 = bundle.getValueOr<std::int32_t>(key::Distribution2, jointvalue::NoDistribution);
    const auto kind = bundle.getValueOr<std::int32_t>(key::Kind, host::jointkind::Revolute);
    // As unsigned, -1 becomes 4294967295, so the one upper comparison refuses negative values too.
    // The kind differs from the modes in its default: when missing it reads as Revolute, the same
    // default writeJoint uses.
    return static_cast<std::uint32_t>(mode1) <= jointvalue::HighestDistribution &&
           static_cast<std::uint32_t>(mode2) <= jointvalue::HighestDistribution &&
           static_cast<std::uint32_t>(kind) <= jointvalue::HighestKind;
}

// Two empty pointers count as the same and an empty one never equals a set one, so isSame is
// reached only with both present.
bool sameObject(const ObjectPointer& a, const ObjectPointer& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->isSame(b);
}

// The axis's place: found from the sides, or the given point, which a node or vertex among the
// axis references replaces; none when neither is there.
std::optional<JointAxisPlace> axisPlaceOf(const DataBunch& bundle, bool automatic, const JointAxis& axis) {
    JointAxisPlace place;
    const auto references = referencesOf(bundle, key::AxisReferences);
    if (!references.empty()) {
        // Only the first axis reference counts. It is kept in automatic mode as well, where it has
        // no say in the location but still takes part in the search for the common instance.
        place.axisReference = references[0];
    }
    if (automatic) {
        place.location = axis.location;
        return place;
    }
    const bool pointGiven = bundle.getValue(key::AxisPoint, place.location);
    const host::EntityReference& reference = place.axisReference;
    // A vertex qualifies only when its reference is not an Acorn body; a node always does.
    const bool point =
        host::SelectFilter::isNode(reference) ||
        (host::SelectFilter::isVertex(reference) && !host::ConnDataWrapper::isAcornBody(reference));
    if (!reference.isNull() && point) {
        // The flag is set only once a location has been found. A reference without one therefore
        // falls back to the given point, and without that point there is no place at all.
        if (const auto at = host::LocationHelper::getLocation(reference)) {
            place.location = *at;
            place.useAxisReference = true;
        }
    }
    if (!pointGiven && !place.useAxisReference) {
        return std::nullopt;
    }
    return place;
}

// A joint in one part belongs to that part's interaction; one that joins parts of an assembly (the
// model's own included) to an interaction of the assembly, filed under the assembly's instance.
InteractionPointer interactionFor(const JointHelper::InstancePointer& instance,
                                  const icu::UnicodeString& name) {
    // The type of the object behind the instance decides which interaction is used: an assembly
    // and a part each have their own, and any other type gets none.
    const ObjectPointer owner = instance->getReferencedObject();
    if (!owner) {
        return {};
    }
    if (owner->getTypeName() == host::objectclass::Assembly) {
        const auto factory = host::ServiceHelper::getEntityFactory();
        // An assembly's interaction is sought only when its instance has an entity, just as the
        // part branch below asks for the part's entity first.
        const bool shown =
            factory && factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(instance));
        return shown ? host::InteractionHelper::getAssemblyInteraction(instance, name) : InteractionPointer();
    }
    if (owner->getTypeName() != host::objectclass::Part) {
        return {};
    }
    const auto part = softCast<Zyn::EOM::IEOMPartInterface>(owner);
    if (!host::PluginHelper::getPartEntity(part)) {
        return {};
    }
    return host::InteractionHelper::getPartInteraction(part, name);
}

// The default name serves new joints only; prepareExisting treats an empty name as a wish to keep
// the present one.
icu::UnicodeString jointName(const DataBunch& bundle) {
    const auto name = bundle.getValueOr<icu::UnicodeString>(key::Name, {});
    return name.isEmpty() ? host::LocalStr(host::textkey::joint::DefaultName).getUStr() : name;
}

// The interaction of an existing joint emptied of its members and filed under `instance`.
bool prepareExisting(const JointHelper::RepPointer& rep, const JointHelper::InstancePointer& instance,
                     const DataBunch& bundle) {
    const auto entity = softCast<IJointEntityInterface>(rep);
    const InteractionPointer interaction = rep->getInteraction();
    if (!entity || !interaction) {
        return false;
    }
    // The old members go because addMembers enters those of the newly picked sides afterwards;
    // without this, parts no longer joined would remain members.
    for (const auto& member : interaction->getMembers()) {
        interaction->removeMember(member);
    }
    const auto current = entity->getInstance();
    // Rehoming is needed only when the joint has an instance and it differs from the new one.
    if (current && !sameObject(current, instance)) {
        Zyn::EOM::IEOMObjectSequence changed;
        interaction->rehome(changed, current, instance);
    }
    const auto name = bundle.getValueOr<icu::UnicodeString>(key::Name, {});
    // The interaction takes its name from the representation after the change, not from the
    // bundle, so the two agree even if the representation settled on a different name.
    if (!name.isEmpty()) {
        (void)rep->setName(name);
        (void)interaction->setName(rep->getName());
    }
    return true;
}

JointHelper::RepPointer createRepresentation(const JointHelper::InstancePointer& instance,
                                             const DataBunch& bundle) {
    const icu::UnicodeString name = jointName(bundle);
    const InteractionPointer interaction =
        guardOperation(Operation, InteractionPointer(), [&] { return interactionFor(instance, name); });
    // Without an interaction there is nothing to create the joint in, and the empty result makes
    // updateJoint fail.
    return interaction ? interaction->createJointRep(name) : JointHelper::RepPointer();
}

void addMembers(const InteractionPointer& interaction, const host::EntityReferenceSequence& side1,
                const host::EntityReferenceSequence& side2, const JointAxisPlace& axis) {
    InstanceSequence instances;
    addPartInstances(side1, instances);
    addPartInstances(side2, instances);
    // The axis reference's part becomes a member only when the joint really sits on that node or
    // vertex. A reference kept merely for the common instance adds none.
    if (axis.useAxisReference) {
        addPartInstances({axis.axisReference}, instances);
    }
    ObjectPointer previous;
    for (const auto& instance : instances) {
        const ObjectPointer object = softCast<Zyn::EOM::IEOMObjectInterface>(instance);
        // Passes over an instance that is the same object as the one added just before it.
        if (previous && sameObject(previous, object)) {
            continue;
        }
        interaction->addMember(object);
        previous = object;
    }
}

// The order alpha, beta, gamma is relied on in writeOrientation, which pairs index 0, 1 and 2 with
// the keys in the same order.
Angles anglesOf(const host::EulerAngles& angles) {
    return {angles.alpha, angles.beta, angles.gamma};
}

// The joint's axis orientation from its frame, and its orientation relative to that frame: in a
// chosen coordinate system, or turned by the user's angles.
void writeOrientation(IEOMJointRepInterface& rep, const DataBunch& bundle, const host::UTMPosition& frame) {
    // Both resets come first because not every path below writes both orientations; values of an
    // earlier update would otherwise survive in the one left out.
    rep.resetAxisOrientation();
    rep.resetRelativeOrientation();
    const Angles axisAngles = anglesOf(frame.getEulerAngle());
    const bool useStandard = bundle.getValueOr<bool>(key::UseStandardCoordSys, false);
    const auto selected = referencesOf(bundle, key::StandardCoordSys);
    if (useStandard && !selected.empty()) {
        const auto root = host::ServiceHelper::getRootManager();
        const auto system = root ? softCast<Zyn::EOM::IEOMCoordSystemInterface>(root->getEntity(selected[0]))
                                 : IEOMJointRepInterface::SystemPointer();
        if (system) {
            // A chosen system takes the place of the frame's angles altogether, so this path ends
            // without writing an axis or relative orientation.
            rep.setAxisCoordSystem(system);
        }
        return;
    }
    rep.setAxisOrientation(axisAngles);
    const bool anyAngle =
        bundle.hasData(key::Alpha) || bundle.hasData(key::Beta) || bundle.hasData(key::Gamma);
    // With no angles given and no standard system asked for, the joint simply follows its frame
    // and the relative orientation stays reset.
    if (!useStandard && !anyAngle) {
        return;
    }
    std::array<SettedFloatValueWraper, 3> user;
    const char* keys[] = {key::Alpha, key::Beta, key::Gamma};
    for (std::size_t i = 0; i < user.size(); ++i) {
        // Each angle starts from the frame's own, so giving just one turns the joint in that angle
        // alone: for frame angles 0, 0, 90 and an alpha of 30 the wanted angles are 30, 0, 90.
        // With the standard system asked for but none selected, all three are 0 and the user's
        // angles are not read.
        user[i] = SettedFloatValueWraper(false, useStandard ? 0.0 : axisAngles[i], host::UnitCode::Angle);
        if (!useStandard) {
            (void)bundle.getValue(keys[i], user[i]);
        }
    }
    host::UTMPosition relative(user[0].value.value, user[1].value.value, user[2].value.value);
    // Combining the wanted orientation with the inverse of the frame leaves just the difference
    // between them. When both are the same they cancel out, and the relative orientation is no
    // turn at all. The inversion is done on a copy, as `frame` is const.
    host::UTMPosition inverse = frame;
    inverse.inverse();
    relative.push(inverse);
    rep.setRelativeOrientation(anglesOf(relative.getEulerAngle()));
}

// What the update replaces: the side regions, then each side's point with the region it is tied to.
Zyn::EOM::IEOMObjectSequence replacedObjects(IEOMJointRepInterface& rep) {
    // Reads what the joint refers to at the time of the call, so it has to run before writeSide
    // puts the new regions and points in.
    Zyn::EOM::IEOMObjectSequence replaced;
    for (const JointSide side : {JointSide::First, JointSide::Second}) {
        Zyn::EOM::IEOMApplicationRegionSequence regions;
        Zyn::EOM::IEOMInstanceSequence instances;
        rep.getSideRegions(side, regions, instances);
        for (const auto& region : regions) {
            replaced.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(region));
        }
    }
    for (const JointSide side : {JointSide::First, JointSide::Second}) {
        IEOMJointRepInterface::RegionPointer point;
        IEOMJointRepInterface::InstancePointer instance;
        rep.getSidePoint(side, point, instance);
        if (!point) {
            continue;
        }
        replaced.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(point));
        if (const auto typed = softCast<Zyn::EOM::IEOMPointInterface>(point)) {
            // Only a point of the point interface can be tied to a region; other objects used as a
            // side's point are listed by themselves.
            if (const auto region = typed->getRegion()) {
                replaced.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(region));
            }
        }
    }
    return replaced;
}

void writeSide(IEOMJointRepInterface& rep, JointSide side,
               const Zyn::EOM::IEOMApplicationRegionSequence& regions,
               const IEOMJointRepInterface::RegionPointer& point, std::int32_t mode) {
    // A side can end up with a point but no regions, in which case regions from an earlier update
    // must be cleared and not left standing.
    if (regions.empty()) {
        rep.clearSideRegions(side);
    } else {
        Zyn::EOM::IEOMInstanceSequence instances;
        // The instances are taken from the new regions themselves, so that the two sequences
        // handed to the joint belong together.
        for (const auto& instance : getRegionInstances(regions)) {
            instances.push_back(instance);
        }
        rep.setSideRegions(side, regions, instances);
    }
    rep.setSidePoint(side, point, host::RegionHelper::getInstance(point, 0));
    rep.setDistributionMode(side, mode);
    // The id is set only for an object that really is a point; any other region serving as the
    // side's point is left as it is.
    if (const auto typed = softCast<Zyn::EOM::IEOMPointInterface>(point)) {
        host::MeshHelper::setEOMPointId(typed);
    }
}

// Each element id the bundle asks for, as the model hands it out; a 0 leaves the id as it was.
void writeElementIds(IEOMJointRepInterface& rep, const JointHelper::RepPointer& pointer,
                     const DataBunch& bundle) {
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(pointer);
    const auto idFor = [&](const char* name) {
        // A request that is missing or 0 asks for the next id for the joint object instead of one
        // based on a number.
        const auto requested = bundle.getValueOr<std::uint64_t>(name, 0);
        return requested != 0 ? host::ModelingIDHelper::getNextGlobalAvailabelElementID(
                                    static_cast<std::int32_t>(requested))
                              : host::ModelingIDHelper::getNextAvaialbleElementID(object);
    };
    const auto assign = [&](const char* name, auto&& set) {
        // Each of the three ids has a guarded step of its own, and an id handed back as 0 is not
        // written.
        guardOperation(Operation, false, [&] {
            const std::int64_t id = idFor(name);
            if (id != 0) {
                set(static_cast<std::uint64_t>(id));
            }
            return true;
        });
    };
    assign(key::Side1Id, [&](std::uint64_t id) { rep.setSideElementId(JointSide::First, id); });
    assign(key::Side2Id, [&](std::uint64_t id) { rep.setSideElementId(JointSide::Second, id); });
    assign(key::JointId, [&](std::uint64_t id) { rep.setJointElementId(id); });
}

// The values of the joint itself, once its regions and points are built.
void writeJoint(const JointHelper::RepPointer& rep, const DataBunch& bundle, const JointAxis& axis,
                const JointSideObjects& built, bool automatic) {
    icu::UnicodeString description;
    if (bundle.getValue(key::Description, description)) {
        rep->setDescription(description);
    }
    host::UTMPosition frame;
    // Only the axis's direction goes into the frame; where the joint sits was settled earlier,
    // through the axis place used to build the side points.
    frame.setMatrix3(axisFrameFromDirection(axis.direction));
    writeOrientation(*rep, bundle, frame);
    // Collected before the two writeSide calls, since afterwards the joint would report its new
    // regions and these would be deleted in place of the old ones.
    const Zyn::EOM::IEOMObjectSequence replaced = replacedObjects(*rep);
    rep->setKind(bundle.getValueOr<std::int32_t>(key::Kind, host::jointkind::Revolute));
    writeSide(*rep, JointSide::First, built.side1Regions, built.side1Point,
              bundle.getValueOr<std::int32_t>(key::Distribution1, jointvalue::NoDistribution));
    writeSide(*rep, JointSide::Second, built.side2Regions, built.side2Point,
              bundle.getValueOr<std::int32_t>(key::Distribution2, jointvalue::NoDistribution));
    // Marks whether the location came from the user, so an automatic axis is recorded as not
    // given.
    rep->setAxisLocationGiven(!automatic);
    writeElementIds(*rep, rep, bundle);
    // Deletion comes last, once the joint has been given its new regions and points and no longer
    // uses the old ones. For a new joint the list holds only what it already had on creation.
    guardOperation(Operation, false, [&] {
        (void)host::EOMTrashbin::instance().softDelete(replaced);
        return true;
    });
}

void reportNoCommonInstance() {
    // The reason is shown by itself at the cursor, and again in an error message, set into the
    // text that says the creation failed.
    host::AtMouseInstruction::instance().showError(static_cast<int>(host::textid::joint::NoCommonInstance));
    host::LocalStr text(host::textkey::joint::CreationFailed);
    text.format(host::LocalStr(static_cast<int>(host::textid::joint::NoCommonInstance)).getUStr());
    host::MessageHandler::showMessage(text, host::Severity::Error);
}

}  // namespace

// An empty `rep` asks for a new joint and is filled with it, while a set one is updated in place;
// `instance` is filled with the common instance. The checks of the input all come before
// prepareExisting, the first step that changes an existing joint, so a refused input leaves that
// joint as it was.
Zyn::ZynResult_22_3 JointHelper::updateJoint(const Zyn::CmdParameters& parameters, RepPointer& rep,
                                             InstancePointer& instance) {
    const DataBunch bundle(parameters);
    const auto side1 = referencesOf(bundle, key::Region1);
    const auto side2 = referencesOf(bundle, key::Region2);
    if (side1.empty() || side2.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (!checkJointSides(side1, side2)) {
        const auto text = host::LocalStr(static_cast<int>(host::textid::joint::SidesOverlap)).getStr();
        return {Zyn::ZynStatusFailure, {}, {text}};
    }
    if (!valuesInRange(bundle)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const bool automatic = bundle.getValueOr<bool>(key::AutoAxis, false);
    // Computed even when the user gave the axis point, because writeJoint takes the joint's frame
    // from this direction in both cases; only the location depends on `automatic`.
    const JointAxis axis = computeJointAxis(side1, side2);
    const auto place = axisPlaceOf(bundle, automatic, axis);
    if (!place) {
        return Zyn::ZynResult_22_3::failure();
    }
    instance = getJointInstance(side1, side2, place->axisReference);
    if (!instance) {
        reportNoCommonInstance();
        return Zyn::ZynResult_22_3::failure();
    }
    if (!instance->getReferencedObject() || !host::ServiceHelper::getEOMObjectFactory()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // One condition covers both cases: a set `rep` must be prepared successfully, and an empty one
    // must receive a created joint.
    if (rep ? !prepareExisting(rep, instance, bundle) : !(rep = createRepresentation(instance, bundle))) {
        return Zyn::ZynResult_22_3::failure();
    }
    addMembers(rep->getInteraction(), side1, side2, *place);
    JointSideObjects built;
    Zyn::ZynResult_22_3 regions = JointHelper::buildJointRegions(softCast<Zyn::EOM::IEOMObjectInterface>(rep),
                                                                 side1, side2, *place, built);
    // A failed build returns before writeJoint, so the deletion of the joint's earlier regions is
    // not reached.
    if (!regions.isOk()) {
        return regions;
    }
    writeJoint(rep, bundle, axis, built, automatic);
    return {};
}

// An empty instance on either side gives an empty result, so a side without an instance of its own
// can never yield a common one.
JointHelper::InstancePointer JointHelper::commonInstance(const InstancePointer& first,
                                                         const InstancePointer& second) {
    if (!first || !second) {
        return {};
    }
    return softCast<Zyn::EOM::IEOMInstanceInterface>(host::GlueHelper::getCommonInstance(
        softCast<Zyn::EOM::IEOMObjectInterface>(first), softCast<Zyn::EOM::IEOMObjectInterface>(second)));
}

JointHelper::InstancePointer JointHelper::getCommonPartInstance(
    const host::EntityReferenceSequence& references) {
    std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>> parts;
    for (const auto& reference : references) {
        const auto part = host::PluginHelper::getPart(reference);
        const auto same = [&](const auto& known) {
            return sameObject(softCast<Zyn::EOM::IEOMObjectInterface>(known),
                              softCast<Zyn::EOM::IEOMObjectInterface>(part));
        };
        // Each part is kept once, however many of its faces or nodes were picked, and references
        // that belong to no part are ignored.
        if (part && std::none_of(parts.begin(), parts.end(), same)) {
            parts.push_back(part);
        }
    }
    // The parts are folded one by one: for A, B and C the common instance of A and B is found,
    // then that of the result and C. A single part gives its own instance, no parts give an empty
    // one, and the search stops as soon as nothing is shared. `first` is needed because an empty
    // `common` would otherwise make the first comparison fail.
    InstancePointer common;
    bool first = true;
    for (const auto& part : parts) {
        const InstancePointer instance = softCast<Zyn::EOM::IEOMInstanceInterface>(
            host::PluginHelper::pfwObject2EOMObject(host::PluginHelper::getPartInstancebyPart(part)));
        common = first ? instance : commonInstance(common, instance);
        first = false;
        if (!common) {
            return {};
        }
    }
    return common;
}

JointHelper::InstancePointer JointHelper::getJointInstance(const host::EntityReferenceSequence& side1,
                                                           const host::EntityReferenceSequence& side2,
                                                           const host::EntityReference& axisReference) {
    const InstancePointer one = getCommonPartInstance(side1);
    const InstancePointer two = getCommonPartInstance(side2);
    InstancePointer common = commonInstance(one, two);
    // A null axis reference has no influence. One that is set but leads to no instance empties the
    // result even when the two sides share one, and updateJoint then reports that there is no
    // common instance.
    if (common && !axisReference.isNull()) {
        const InstancePointer axis = getCommonPartInstance({axisReference});
        common = axis ? commonInstance(common, axis) : InstancePointer();
    }
    return common;
}

}  // namespace drovek::vorla::plugin::modeling
