// A constant section given to faces as it stands, and the edit of one face's section: in place when
// the section is that face's alone, else on a copy that the face takes while the others keep theirs.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/localstr.h"
#include "host/api/properties/association.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/api/isectionbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/regionpruning.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionsfrompairs.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using SectionEntity = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using ShellEntity = Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>;
using AssociationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>;

// The name a section given to faces as it stands takes.
constexpr int NewSectionName = 140109;

// The edit's value under `key`, when it holds one.
std::optional<SettedFloatValue> editValue(const DataBunch& attributes, const char* key) {
    SettedFloatValue value;
    return attributes.getValue(key, value) ? std::optional(value) : std::nullopt;
}

// Only values the bunch holds are written. An edit with nothing but Thickness leaves the offset
// and the maximum as they were. The cast is strict, so callers pass only an entity known to be a
// shell section.
void applyEdit(const SectionEntity& section, const DataBunch& attributes) {
    const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
    if (const auto thickness = editValue(attributes, host::thicknesskey::Thickness)) {
        (void)entity->setThickness(*thickness);
    }
    if (const auto offset = editValue(attributes, host::thicknesskey::Offset)) {
        (void)entity->setOffset(*offset);
    }
    if (const auto maximum = editValue(attributes, host::thicknesskey::MaxThickness)) {
        thickness::thicknessOf(section)->setMaxThickness(*maximum);
    }
}

// The values the old section has set, on the new one.
void copySetValues(const SectionEntity& from, const SectionEntity& to) {
    const auto source = strictCast<IShellSectionPropertyEntityInterface>(from);
    const auto target = strictCast<IShellSectionPropertyEntityInterface>(to);
    // Each value is copied only if the old section has it set, so what was unset there stays unset
    // on the new one. The name is not handled here, because splitFaceSection already creates the
    // copy with it.
    if (source->isThicknessSet()) {
        (void)target->setThickness(source->getThickness());
    }
    if (source->isOffsetSet()) {
        (void)target->setOffset(source->getOffset());
    }
    if (source->isDescriptionSet()) {
        target->setDescription(source->getDescription());
    }
    const auto kept = thickness::thicknessOf(from);
    const auto copy = thickness::thicknessOf(to);
    if (kept->isToleranceSet()) {
        copy->setTolerance(kept->getTolerance());
    }
    if (kept->isMaxThicknessSet()) {
        copy->setMaxThickness(kept->getMaxThickness());
    }
}

// The section's associations, and whether one of them targets the face.
std::vector<AssociationPointer> associationsOf(const SectionEntity& section) {
    std::vector<AssociationPointer> out;
    for (const auto& object : thickness::objectOf(section)->getReferencingObjects(
             icu::UnicodeString(host::objectclass::Association))) {
        // Objects that are not associations are dropped here. editFaceSection relies on this when
        // it takes the length of the list as the number of uses of the section.
        if (auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(object); !association.isNull()) {
            out.push_back(std::move(association));
        }
    }
    return out;
}

// Faces are compared by topology key rather than by reference, so two different references to the
// same face still match.
bool targets(const std::vector<AssociationPointer>& associations, const host::EntityReference& face) {
    const auto key = host::topoKeyOf(face);
    for (const auto& association : associations) {
        for (const host::EntityReference& target : association->getTargets()) {
            // The test on the key keeps a face without one from matching a target that has none
            // either.
            if (key && host::topoKeyOf(target) == key) {
                return true;
            }
        }
    }
    return false;
}

// Hands the new section the recorded pair of this one face, looked up by its topology id. The
// pairs of the other faces are not passed on, since those faces stay with the old section. Without
// a collection or a recorded pair, the copy is left as it is.
void copyFacePair(const SectionEntity& to, std::int32_t face) {
    host::SectionFacePairs::SectionPointer held;
    Zyn::EOM::FacePair pair;
    std::int32_t position = 0;
    const auto collection = thickness::thicknessOf(to)->getFacePairsCollection();
    if (!collection.isNull() && host::SectionFacePairs::findPersistentData(face, held, pair, position)) {
        Zyn::EOM::FacePairs pairs;
        pairs.push_back(pair);
        collection->addFacePairs(pairs);
    }
}

}  // namespace

// Creates one section with the given thickness, takes the listed faces' elements out of their
// present assignments, then assigns the section to all the faces in one call. A null list counts
// as an empty one: the section is still created and success is returned.
Zyn::ZynResult_22_3 AutoThicknessBizlogic::assignSectionToFaces(const EntityListPointer& faces,
                                                                const SettedFloatValue& thicknessValue) {
    const thickness::SectionServices services = thickness::sectionServices();
    beginOperation();
    // Lives until the function returns, so it spans the unassigning of every face and the final
    // assignment.
    const SuspendedRefresh refresh(host::panelkey::thickness::ShellSectionRefresh);
    // A missing creator or assigner gives a null section, so both cases end in the one failure
    // below, before anything has been created or unassigned.
    const SectionEntity section =
        services.creator == nullptr || services.assigner == nullptr
            ? SectionEntity()
            : services.creator->createShellSection(host::LocalStr(NewSectionName).getUStr());
    if (section.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    createdSections_.push_back(section);
    const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
    (void)entity->setThickness(thicknessValue);
    entity->setDescription({});
    const thickness::PendingChange change{createdSections_, assignCommands_};
    Zyn::ZynSequence<host::GeomTopo> listed;
    for (const host::EntityReference& face :
         faces.isNull() ? host::EntityReferenceSequence() : faces->references()) {
        const host::GeomTopo piece(face);
        // The face is listed before its mesh is looked at. One without a mesh body or elements
        // skips the unassigning below but still receives the section.
        listed.push_back(piece);
        MeshBodyIdMap elements;
        const auto meshBody = softCast<Zyn::EOM::IEOMMeshBodyInterface>(piece.getIMeshBody(false));
        const auto ids = piece.getElementIds();
        if (meshBody.isNull() || ids.empty()) {
            continue;
        }
        // The map is made anew for each face, so each unassign call covers the elements of that
        // face alone.
        auto& listedIds = elements[meshBody];
        for (const auto id : ids) {
            listedIds.push_back(static_cast<std::uint64_t>(id));
        }
        thickness::pruneDiscreteRegions(elements);
        (void)services.assigner->unassignSections(elements);
        // The command is taken after every unassign, before the assigner is used for the next
        // face.
        thickness::takeCommand(*services.assigner, change);
    }
    // The two lists run in parallel: one section and one list of faces. Three faces give one entry
    // in `sections` and one in `lists`, which holds three pieces.
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>> sections;
    sections.push_back(thickness::objectOf(section));
    IAssignPropertyBizlogic::GeometryLists lists;
    lists.push_back(listed);
    (void)services.assigner->assignSectionsToGeometry(sections, lists);
    thickness::takeCommand(*services.assigner, change);
    return {};
}

Zyn::ZynResult_22_3 AutoThicknessBizlogic::editFaceSection(const host::EntityReference& face,
                                                           const host::EntityReference& sectionReference,
                                                           const DataBunch& attributes) {
    beginOperation();
    const SectionEntity section =
        softCast<IBaseEntityInterface>(host::ServiceHelper::getRootManager()->getEntity(sectionReference));
    // The null test stands before the cast to a shell section, and both come before the strict
    // cast further down, which relies on them.
    if (!host::GeomTopo(face).isFace() || section.isNull() ||
        softCast<IShellSectionPropertyEntityInterface>(section).isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto associations = associationsOf(section);
    // A face that does not have this section is refused. Otherwise the edit would change a section
    // of other faces, or give this face a copy of one it never had.
    if (!targets(associations, face)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // A thickness region means that the values vary over the elements. The constants of the edit
    // are then not written, here or in splitFaceSection.
    const bool variable =
        !strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section)->getThicknessRegion().isNull();
    // The face is already known to be a target, so one association with one target means it is the
    // only user. One association with two faces, or two associations with one face each, leads to
    // the split instead.
    if (associations.size() == 1 && associations[0]->getTargets().size() == 1) {
        editedSections_.push_back(section);
        if (!variable) {
            applyEdit(section, attributes);
        }
        return {};
    }
    return splitFaceSection(face, section, attributes, variable);
}

// Expects a face and a shell section that editFaceSection has checked, within the operation it
// began. The copy is filled before it is assigned, so the face receives a section that already has
// its values.
Zyn::ZynResult_22_3 AutoThicknessBizlogic::splitFaceSection(const host::EntityReference& face,
                                                            const SectionEntity& section,
                                                            const DataBunch& attributes, bool variable) {
    const thickness::SectionServices services = thickness::sectionServices();
    const SectionEntity copy = services.creator == nullptr || services.assigner == nullptr
                                   ? SectionEntity()
                                   : services.creator->createShellSection(section->getName());
    if (copy.isNull() || softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(copy).isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (!variable) {
        // The old values go in first and the edit over them. With an old thickness of 2.0 and an
        // edit of 3.0 the copy ends at 3.0; the other way round the edit would be lost.
        copySetValues(section, copy);
        copyFacePair(copy, host::topologyIdOf(face));
        applyEdit(copy, attributes);
    }
    host::EntityReferenceSequence target;
    target.push_back(host::PluginHelper::getDisplayEnityReference(host::GeomTopo(face).getIGeometry()));
    (void)services.assigner->assign(copy, host::EntConvert::toEntRefList(target));
    // The copy joins the created sections before they are passed on with the assigner's command.
    createdSections_.push_back(copy);
    thickness::takeCommand(*services.assigner, {createdSections_, assignCommands_});
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
