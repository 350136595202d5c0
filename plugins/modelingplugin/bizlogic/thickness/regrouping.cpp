// Face pairs of known thickness regrouped into constant shell sections: each group takes a section
// that already carries a pair of its values, or a new one; the sections' values and recorded face
// pairs follow their groups, sections left without a group lose their faces, and the mid faces
// take their group's section.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/associationkinds.h"
#include "host/api/properties/association.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/api/isectionbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/facepairgroups.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionrewrite.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionsfrompairs.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using thickness::FacePairGroup;
using SectionEntity = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using SectionMap = std::map<SectionEntity, std::vector<FacePairRecord>, ModelingEntityCompare>;

// What the regrouping answers for a request without a pair it can use.
constexpr std::int32_t NoUsablePair = -1;
// The name the sections it makes take.
constexpr int NewSectionName = 10724;
// A new section's largest thickness is ten times its thickness, and never below the smallest.
constexpr double SmallestMaximum = 0.1;
constexpr double MaximumFactor = 10.0;
// The flags of a length the tool writes.
constexpr std::uint8_t LengthFlags = 128;
constexpr std::uint8_t NoFlag = 0;

// Every number of the pairs is one; a refusal says which is not.
bool allTaken(const FacePairRecords& records) {
    return std::all_of(records.begin(), records.end(), [](const FacePairRecord& record) {
        return realcheck::isTaken(host::thicknesskey::UpdatedPairs, record.thickness) &&
               realcheck::isTaken(host::thicknesskey::UpdatedPairs, record.offset);
    });
}

std::vector<FacePairRecord> withBottomFace(const FacePairRecords& records) {
    std::vector<FacePairRecord> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                 [](const FacePairRecord& record) { return record.bottomFaceId != 0; });
    return out;
}

bool sameLength(double a, double b) {
    return std::abs(a - b) < thickness::LengthTolerance;
}

// The sections the stored pairs' mid faces hold, each with its stored pairs.
SectionMap storedSections(const std::vector<FacePairRecord>& stored) {
    SectionMap sections;
    for (const FacePairRecord& record : stored) {
        host::SectionFacePairs::SectionPointer section;
        if (host::SectionFacePairs::findAssociatedSection(record.midFaceId, section) && !section.isNull()) {
            sections[softCast<IBaseEntityInterface>(section)].push_back(record);
        }
    }
    return sections;
}

// Each group takes the first section that holds a stored pair of one of its pairs' values; a
// section goes to one group at most.
void reuseSections(std::vector<FacePairGroup>& groups, SectionMap& sections) {
    for (FacePairGroup& group : groups) {
        for (const FacePairRecord& pair : group.pairs) {
            const auto found = std::find_if(sections.begin(), sections.end(), [&](const auto& entry) {
                return std::any_of(entry.second.begin(), entry.second.end(), [&](const FacePairRecord& held) {
                    return sameLength(held.thickness, pair.thickness) && sameLength(held.offset, pair.offset);
                });
            });
            if (found != sections.end()) {
                group.section = found->first;
                sections.erase(found);
                break;
            }
        }
    }
}

// A length of `value` with the two flags given.
SettedFloatValue makeLengthFloatValue(double value, std::uint8_t firstFlag, std::uint8_t secondFlag) {
    return {value, host::UnitCode::Length, firstFlag, secondFlag};
}

// The group's values on its section: a new section takes them all, an existing one those that
// changed. Answers the section, or none when no new one could be made.
SectionEntity giveValues(FacePairGroup& group, double tolerance, ICreateSectionBizlogic& creator,
                         SectionEntities& created, SectionEntities& edited) {
    const SettedFloatValue thicknessValue = makeLengthFloatValue(group.thickness, LengthFlags, NoFlag);
    const SettedFloatValue offset = makeLengthFloatValue(group.offset, LengthFlags, NoFlag);
    const SettedFloatValue toleranceValue =
        makeLengthFloatValue(thicknessValue.value * tolerance, LengthFlags, NoFlag);
    const SettedFloatValue maximum = makeLengthFloatValue(
        thicknessValue.value < SmallestMaximum ? SmallestMaximum : MaximumFactor * thicknessValue.value,
        LengthFlags, NoFlag);
    const bool isNew = group.section.isNull();
    if (isNew) {
        group.section = creator.createShellSection(host::LocalStr(NewSectionName).getUStr());
        if (group.section.isNull()) {
            return {};
        }
        created.push_back(group.section);
    }
    const auto entity = strictCast<IShellSectionPropertyEntityInterface>(group.section);
    const auto kept = thickness::thicknessOf(group.section);
    if (isNew) {
        entity->setDescription({});
    }
    const auto take = [&](double current, const SettedFloatValue& value, const auto& set) {
        if (isNew || !sameLength(current, value.value)) {
            if (!isNew) {
                edited.push_back(group.section);
            }
            set(value);
        }
    };
    take(entity->getThickness().value, thicknessValue, [&](const auto& v) { (void)entity->setThickness(v); });
    take(entity->getOffset().value, offset, [&](const auto& v) { (void)entity->setOffset(v); });
    take(kept->getMaxThickness().value, maximum, [&](const auto& v) { kept->setMaxThickness(v); });
    take(kept->getTolerance().value, toleranceValue, [&](const auto& v) { kept->setTolerance(v); });
    return group.section;
}

// Sections whose stored pairs all went to other groups give up their faces.
void releaseSections(const SectionMap& unused, IAssignPropertyBizlogic& assigner,
                     thickness::PendingChange change) {
    host::EntityReferenceSequence references;
    for (const auto& entry : unused) {
        references.push_back(strictCast<appfw::IEntityInterface>(entry.first)->getEntityReference());
    }
    if (references.empty()) {
        return;
    }
    (void)assigner.unassign(host::EntConvert::toEntRefList(references));
    thickness::takeCommand(assigner, change);
}

// The group's pairs recorded on its section: a mid face the section holds already keeps its pair,
// a new one adds its own, and the pairs of faces that left the section go. False for a section
// that keeps no face pairs. `shown` receives the mid faces the colouring is to show.
bool recordFacePairs(const FacePairGroup& group, bool isNew, host::TevkIQueryToolInterface& query,
                     host::GeometryObjectSequence& shown, SectionEntities& edited) {
    const auto collection = thickness::thicknessOf(group.section)->getFacePairsCollection();
    if (collection.isNull()) {
        return false;
    }
    bool assigned = false;
    std::vector<host::TopoKey> held;
    for (const host::GeomTopo& face : thickness::assignedFaces(group.section, assigned)) {
        held.push_back(face.key());
    }
    Zyn::EOM::FacePairs added;
    for (const FacePairRecord& pair : group.pairs) {
        const host::GeomTopo face = thickness::faceOf(pair.midFaceId);
        if (!face.isValid()) {
            continue;
        }
        shown.push_back(face.getIGeometry());
        if (const auto at = std::find(held.begin(), held.end(), face.key()); at != held.end()) {
            held.erase(at);
            continue;
        }
        Zyn::ZynSequence<int> bottom;
        if (pair.bottomFaceId > 0) {
            bottom.push_back(pair.bottomFaceId);
        }
        if (auto facePair = thickness::facePairOf(pair.midFaceId, pair.topFaceIds, bottom, query)) {
            added.push_back(*facePair);
        }
    }
    Zyn::ZynSequence<std::int32_t> leaving;
    for (const host::TopoKey& face : held) {
        std::int32_t at = -1;
        if (host::SectionFacePairs::getFacePairIndex(collection, host::GeomTopo(face).getIGeometry(), at)) {
            leaving.push_back(at);
        }
    }
    if (!added.empty()) {
        if (!isNew) {
            edited.push_back(group.section);
        }
        (void)host::SectionFacePairs::insertFacePairs(
            softCast<Zyn::EOM::IEOMSectionPropertyInterface>(thickness::objectOf(group.section)), added);
    }
    if (!leaving.empty()) {
        // Taken out from the last, so that each position still names its pair.
        std::sort(leaving.begin(), leaving.end(), std::greater<>());
        edited.push_back(group.section);
        collection->removeFacePairs(leaving);
    }
    return true;
}

Zyn::ZynSequence<host::GeomTopo> midFacesOf(const FacePairGroup& group) {
    Zyn::ZynSequence<host::GeomTopo> faces;
    for (const FacePairRecord& pair : group.pairs) {
        faces.push_back(thickness::faceOf(pair.midFaceId));
    }
    return faces;
}

}  // namespace

Zyn::ZynResult_22_3 AutoThicknessBizlogic::assignFacePairGroups(const FacePairRecords& updatedPairs,
                                                                const FacePairRecords& storedPairs,
                                                                double tolerance) {
    createdSections_.clear();
    editedSections_.clear();
    thicknessPacking_.reset();
    assignCommands_.clear();
    if (!realcheck::isTaken(host::thicknesskey::GroupTolerance, tolerance) || !allTaken(updatedPairs) ||
        !allTaken(storedPairs)) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::vector<FacePairRecord> records = withBottomFace(updatedPairs);
    if (records.empty()) {
        return {Zyn::ZynStatusOk, std::string(), {std::to_string(NoUsablePair)}};
    }
    const std::vector<FacePairRecord> stored = withBottomFace(storedPairs);
    const thickness::SectionServices services = thickness::sectionServices();
    thicknessPacking_ = std::make_shared<ThicknessPacking>();
    host::AutoThicknessHelper::clearStoredBodyRefs();
    const SuspendedRefresh refresh(host::panelkey::thickness::ShellSectionRefresh);
    if (!services.ready()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>> sections;
    IAssignPropertyBizlogic::GeometryLists faces;
    host::GeometryObjectSequence shown;
    {
        const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(thickness::ModelLock);
        records.insert(records.end(), stored.begin(), stored.end());
        std::vector<FacePairGroup> groups = thickness::groupFacePairs(records, tolerance);
        SectionMap unused = storedSections(stored);
        reuseSections(groups, unused);
        releaseSections(unused, *services.assigner, {createdSections_, assignCommands_});
        for (FacePairGroup& group : groups) {
            const bool isNew = group.section.isNull();
            if (giveValues(group, tolerance, *services.creator, createdSections_, editedSections_).isNull() ||
                !recordFacePairs(group, isNew, *services.query, shown, editedSections_)) {
                continue;
            }
            sections.push_back(thickness::objectOf(group.section));
            faces.push_back(midFacesOf(group));
        }
    }
    if (sections.empty()) {
        return {};
    }
    thicknessPacking_->facesChanged = true;
    thicknessPacking_->resetDisplay = true;
    (void)services.assigner->assignSectionsToGeometry(sections, faces);
    thickness::takeCommand(*services.assigner, {createdSections_, assignCommands_});
    thicknessPacking_->faces = thicknessDisplay_.addNewFaces(shown);
    applyThicknessRenderStyles();
    host::AutoThicknessHelper::setWaitingForGeometryUpdateDone(true);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
