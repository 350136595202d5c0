// One assigned mid face measured again between the faces stored with its section: a section that
// holds that face pair alone takes the new values itself, one shared with other faces stays as it
// is and the face gets a section of its own.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/associationkinds.h"
#include "host/api/properties/association.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionrewrite.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionsfrompairs.h"
#include "plugins/modelingplugin/bizlogic/thickness/urautothickness.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace text = thickness::text;
using thickness::SectionEntity;

// Whether an entry of a section's broken associations stands for the face's mesh: an element
// assignment that now belongs to another section, or to none, on that mesh.
bool brokenOnMesh(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object,
                  const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& section,
                  const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>& mesh) {
    const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(object);
    // Entries of another kind can never be settled by measuring a face, so they stay in the
    // section's list.
    if (association.isNull() ||
        association->getKind() != static_cast<std::int32_t>(Zyn::EOM::AssociationKind::Elements)) {
        return false;
    }
    const auto owner = association->getProperty();
    if (!owner.isNull() && owner->isSame(section)) {
        return false;
    }
    const auto targets = association->getTargets();
    if (targets.empty()) {
        return false;
    }
    // The first target alone decides which mesh the assignment is on.
    const auto meshBody = host::PluginHelper::getMeshBody(targets[0]);
    const auto kept = softCast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(meshBody);
    // Both sides are cast to the same interface and then compared by the object they point to. The
    // null checks come first because two null pointers would otherwise count as the same mesh.
    return !kept.isNull() && !mesh.isNull() && kept.target() == mesh.target();
}

// The face measured again for its section settles the first association the section broke on the
// face's mesh: it leaves the section's list, and the section counts as edited.
void settleBrokenAssociation(const host::EntityReference& face, const SectionEntity& section,
                             SectionEntities& edited) {
    Zyn::ZynAny_22_3 value;
    Zyn::EOM::IEOMObjectSequence broken;
    // A section without the property, or with a value that is not an object sequence, has nothing
    // to settle and is left untouched.
    if (!section->getProperty(host::thicknesskey::AssociationBroken, value).isOk() || !(value >>= broken)) {
        return;
    }
    const auto mesh = host::GeomTopo(face).getIMeshBody(false);
    const auto own = thickness::objectOf(section);
    Zyn::EOM::IEOMObjectSequence kept;
    bool settled = false;
    for (const auto& object : broken) {
        // One call settles one entry: if X and Y both broke on this mesh, X goes and Y stays until
        // a further recalculation. A face without a mesh matches nothing.
        if (!settled && brokenOnMesh(object, own, mesh)) {
            settled = true;
            continue;
        }
        kept.push_back(object);
    }
    if (!settled) {
        return;
    }
    edited.push_back(section);
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
    (void)section->setProperty(host::thicknesskey::AssociationBroken, Zyn::ZynAny_22_3(kept), dropped);
}

}  // namespace

// The request is built in layers: the settings of the given section, then the faces of the stored
// pair, then the attributes of the call. The pair is looked up by the mid face, and the section
// found with it, not the one passed in, decides how the new values are written.
Zyn::ZynResult_22_3 AutoThicknessBizlogic::recalculateThickness(const host::EntityReference& face,
                                                                const host::EntityReference& sectionReference,
                                                                const DataBunch& attributes) {
    beginOperation();
    const SectionEntity section = thickness::shellSectionOf(sectionReference);
    if (section.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    SemiAutoAssignData request = thickness::requestOfSection(section);
    host::SectionFacePairs::SectionPointer stored;
    Zyn::EOM::FacePair pair;
    std::int32_t position = -1;
    // A face without a stored pair ends in success with nothing measured and no message shown.
    if (!host::SectionFacePairs::findPersistentData(host::topologyIdOf(face), stored, pair, position)) {
        return {};
    }
    std::vector<host::EntityReference> midFace;
    std::vector<host::EntityReference> topFaces;
    std::vector<host::EntityReference> bottomFaces;
    faceKeysToRefs(Zyn::ZynSequence<std::string>{pair.midFace}, midFace);
    faceKeysToRefs(pair.topFaces, topFaces);
    faceKeysToRefs(pair.bottomFaces, bottomFaces);
    request.midFace = host::EntConvert::toOrderEntRefList(midFace);
    request.topFaces = host::EntConvert::toOrderEntRefList(topFaces);
    request.bottomFaces = host::EntConvert::toOrderEntRefList(bottomFaces);
    // Applied last, so that what the attributes set stands over the values read from the section.
    thickness::applyRecalculationAttributes(attributes, request);
    const auto storedEntity = softCast<IBaseEntityInterface>(stored);
    const auto collection = storedEntity.isNull()
                                ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMFacePairsCollectionInterface>()
                                : thickness::thicknessOf(storedEntity)->getFacePairsCollection();
    Zyn::ZynResult_22_3 result;
    // Writing in place is limited to a collection of exactly one pair, since new values on a
    // section with, say, three pairs would change the other two faces as well. A missing
    // collection also takes the path of a new assignment.
    if (!collection.isNull() && collection->getFacePairCount() == 1) {
        result = recalculateFacePair(request);
    } else {
        result = semiAutoAssign(request);
        thicknessDisplay_.clearLookupMaps();
    }
    // A suppressed section keeps the associations it broke for when it is resumed.
    if (!storedEntity.isNull() && host::AutoThicknessHelper::getSectionState(thickness::objectOf(
                                      storedEntity)) != host::AutoThicknessHelper::SectionSuppressed) {
        // This has to follow the measuring: `recalculateFacePair` restarts `editedSections_`, so
        // an entry made earlier would be lost, and the check reads which section owns the
        // association now.
        settleBrokenAssociation(face, storedEntity, editedSections_);
    }
    // The picks go whether or not the measuring worked.
    forgetPicks();
    // A recalculation that measured nothing is a failure, so that the command keeps no step.
    const bool failed = !result.isOk() || pairFailed_ >= 1;
    reportRecalculation(failed);
    return failed ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

// Measures the pair, then rewrites the section that holds it. The caller has already made sure
// that this section holds no other pair.
Zyn::ZynResult_22_3 AutoThicknessBizlogic::recalculateFacePair(const SemiAutoAssignData& request) {
    beginOperation();
    // The guard lives until the method returns, so the early returns are covered as well.
    const SuspendedRefresh refresh(host::panelkey::thickness::ShellSectionRefresh);
    if (!measureRequestedPair(request)) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::SectionFacePairs::SectionPointer stored;
    Zyn::EOM::FacePair pair;
    std::int32_t position = -1;
    const auto section =
        host::SectionFacePairs::findPersistentData(host::topologyIdOf(midFaceRef_), stored, pair, position)
            ? softCast<IBaseEntityInterface>(stored)
            : SectionEntity();
    // Without a section there is nowhere to write to; the measuring still counts as done.
    if (section.isNull()) {
        return {};
    }
    const bool useOffset = !request.ignoreOffset;
    std::vector<ThicknessGroup> groups;
    buildThicknessGroups(measuredData_, request.approach, useOffset, true, groups);
    mergeThicknessGroups(measuredData_, groups);
    const thickness::PendingChange change{createdSections_, assignCommands_};
    // The list starts over with this one section, which is about to be rewritten in place.
    editedSections_.clear();
    editedSections_.push_back(section);
    // Constant values are written when merging leaves a single group; with two or more there is no
    // one thickness to give the section, and this step is skipped.
    if (groups.size() == 1) {
        thickness::writeConstantValues(section, request, groups[0], useOffset, change);
    }
    // This is not an alternative to the step above: with one group and the variable approach, the
    // constant values are written first and the element values after them.
    if (request.approach == ApproachVariable && measuredData_.size() == 1) {
        ElementThicknessMap values;
        measuredData_[0].collectElementThickness(useOffset, values);
        const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
        const auto kept = thickness::thicknessOf(section);
        // Old element values are cleared before the new ones are written, so that none of them
        // outlives the recalculation. Offsets are cleared just when new ones will follow; a
        // request that ignores the offset keeps those already stored.
        if (entity->isThicknessSet()) {
            kept->clearThickness();
            if (useOffset) {
                kept->clearOffset();
            }
        }
        thickness::takeNewMaximum(section, request.maxThickness);
        // A failure here reaches `recalculateThickness` as a failed result, which then shows the
        // failure message instead of the success one.
        if (!thickness::writeVariableValues(section, values, request.maxThickness, useOffset, change)) {
            return Zyn::ZynResult_22_3::failure();
        }
    }
    return {};
}

// A failure shows its message and leaves the display data alone. On success, no warnings gives
// `PairAssigned`, and one or more gives `PairClamped`.
void AutoThicknessBizlogic::reportRecalculation(bool failed) {
    if (failed) {
        host::MessageHandler::showMessage(static_cast<unsigned>(text::PairFailed), host::Severity::Error,
                                          false);
        return;
    }
    // The packing may not exist at this point, so the request to reset the display is made just
    // when it does.
    if (thicknessPacking_) {
        thicknessPacking_->resetDisplay = true;
    }
    host::MessageHandler::showMessage(
        static_cast<unsigned>(pairWarnings_ == 0 ? text::PairAssigned : text::PairClamped),
        host::Severity::Info, false);
}

}  // namespace drovek::vorla::plugin::modeling
