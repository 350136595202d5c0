// Whole sections measured again: every mid face a section is given to is measured anew between the
// faces its recorded pair names, and the section takes the results: the mean of the constant
// values of its faces, or new fields over its elements when its thickness varies per element.

#include <cmath>
#include <string>

#include "host/api/base/pluginhelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/associationkinds.h"
#include "host/api/properties/association.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionrewrite.h"
#include "plugins/modelingplugin/bizlogic/thickness/sheetmeasurement.h"
#include "plugins/modelingplugin/bizlogic/thickness/urautothickness.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using thickness::SectionEntity;

// Every group counts once, whatever its number of faces.
std::pair<double, double> meanOf(const std::vector<ThicknessGroup>& groups) {
    double thicknessSum = 0.0;
    double offsetSum = 0.0;
    for (const ThicknessGroup& group : groups) {
        thicknessSum += group.thickness;
        offsetSum += group.offset;
    }
    // The list must not be empty, or this divides zero by zero; rewriteSectionMean returns before
    // that. A group of ten faces at 1.0 and a group of one face at 3.0 give 2.0, not a mean
    // weighted by faces.
    const auto count = static_cast<double>(groups.size());
    return {thicknessSum / count, offsetSum / count};
}

// Element assignments left without elements go, so that the new ones are the section's only;
// each brings its section's assigned mark in step once it has gone.
void retireBareAssignments(const SectionEntity& section) {
    // The call is made only for its second argument, which receives the assignments without
    // elements; its result is not needed.
    Zyn::EOM::IEOMObjectSequence bare;
    (void)thickness::elementAssignments(section, &bare);
    if (bare.empty()) {
        return;
    }
    (void)host::EOMTrashbin::instance().softDelete(bare);
    for (const auto& association : bare) {
        if (const auto gone = softCast<appfw::IAssociationEntityInterface>(association); !gone.isNull()) {
            gone->refreshAssignedMark();
        }
    }
}

// The section holds its elements anew: whatever it broke before is settled. A suppressed section
// keeps its list for when it is resumed.
void settleBrokenAssignments(const SectionEntity& section) {
    if (host::AutoThicknessHelper::getSectionState(thickness::objectOf(section)) ==
        host::AutoThicknessHelper::SectionSuppressed) {
        return;
    }
    // The list is emptied by writing an empty sequence. The undo command that setProperty hands
    // back is not kept.
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
    (void)section->setProperty(host::thicknesskey::AssociationBroken,
                               Zyn::ZynAny_22_3(Zyn::EOM::IEOMObjectSequence()), dropped);
}

}  // namespace

// Adds one to a single counter per section, the first reason that fits. One face without a mesh is
// enough for a mesh failure: if a section has one such face and another without a recorded pair,
// meshFailures grows by one and skipped does not.
void AutoThicknessBizlogic::SectionCount::notUpdated(bool withoutAnyFace, const MeasuredFaces& measured) {
    if (withoutAnyFace) {
        ++withoutFaces;
    } else if (measured.meshMissing) {
        ++meshFailures;
    } else {
        ++skipped;
    }
}

// Measures the listed sections one after the other and refreshes the display once at the end. A
// null list is a failure, whereas an empty one succeeds with the message that nothing was updated.
Zyn::ZynResult_22_3 AutoThicknessBizlogic::recalculateSections(const EntityListPointer& sections) {
    if (sections.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    beginOperation();
    // Lives until the function returns, so it covers the measuring as well as the redisplay at the
    // end.
    const QuietThicknessDisplay quiet;
    SectionCount count;
    for (const host::EntityReference& reference : sections->references()) {
        ++count.listed;
        // False comes only from a failed write of varying values. It ends the whole run: later
        // sections are not measured, and neither the redisplay nor a message follows.
        if (!recalculateSection(reference, count)) {
            return Zyn::ZynResult_22_3::failure();
        }
    }
    if (count.updated() < 1) {
        host::MessageHandler::showMessage(static_cast<unsigned>(thickness::text::NoSectionUpdated),
                                          host::Severity::Info, false);
        return {};
    }
    // The reset flag and the list of display faces are brought up to date before the redisplay.
    thicknessPacking_->resetDisplay = true;
    updateDisplayFaces();
    (void)redisplayThickness(host::AutoThicknessHelper::getShowThicknessType());
    host::MessageHandler::showMessage(static_cast<unsigned>(thickness::text::SectionsUpdated),
                                      {icu::UnicodeString::fromUTF8(std::to_string(count.updated()))},
                                      host::Severity::Info, false);
    return {};
}

// Returns true also for a section it leaves alone, so that the caller goes on with the next one;
// the reason goes into the count.
bool AutoThicknessBizlogic::recalculateSection(const host::EntityReference& reference, SectionCount& count) {
    const SectionEntity section = thickness::shellSectionOf(reference);
    if (section.isNull()) {
        return true;
    }
    const auto collection = thickness::thicknessOf(section)->getFacePairsCollection();
    if (collection.isNull()) {
        return true;
    }
    // Without a recorded pair there is nothing to measure between, so the section is skipped
    // before its faces are gathered.
    if (collection->getFacePairCount() == 0) {
        ++count.skipped;
        return true;
    }
    SemiAutoAssignData request = thickness::requestOfSection(section);
    bool hasAssociations = false;
    const std::vector<host::GeomTopo> faces = thickness::assignedFaces(section, hasAssociations);
    if (!hasAssociations) {
        ++count.withoutFaces;
        return true;
    }
    std::vector<AutoThickData> records;
    const MeasuredFaces measured = measureSectionFaces(faces, collection, request, records);
    // One measured face is enough to go on. If two of five faces could be measured, the section is
    // rewritten from those two.
    if (records.empty()) {
        count.notUpdated(faces.empty(), measured);
        return true;
    }
    const bool useOffset = !request.ignoreOffset;
    if (request.approach == ApproachConstant) {
        rewriteSectionMean(section, records, useOffset);
        return true;
    }
    if (request.approach != ApproachVariable) {
        return true;
    }
    // The elements of all measured faces go into one map, because the section's fields are written
    // in one go.
    ElementThicknessMap values;
    for (AutoThickData& record : records) {
        record.collectElementThickness(useOffset, values);
    }
    // This has to come before the write, which adds the new element assignments.
    retireBareAssignments(section);
    if (!thickness::writeVariableValues(section, values, request.maxThickness, useOffset,
                                        {createdSections_, assignCommands_})) {
        return false;
    }
    // Reached only after a successful write, so a section whose write failed is neither listed as
    // edited nor has its broken assignments settled.
    editedSections_.push_back(section);
    settleBrokenAssignments(section);
    return true;
}

// Gives one record for each face that could be measured and passes over the others. The request is
// the caller's and is reused: its three face lists are overwritten for every face, while settings
// such as the approach stay.
AutoThicknessBizlogic::MeasuredFaces AutoThicknessBizlogic::measureSectionFaces(
    const std::vector<host::GeomTopo>& faces, const host::SectionFacePairs::CollectionPointer& collection,
    SemiAutoAssignData& request, std::vector<AutoThickData>& records) {
    MeasuredFaces outcome;
    // Read once before the loop. The index found below points into this list, which holds as long
    // as the collection is not changed in between; the loop only reads it.
    const Zyn::EOM::FacePairs pairs = collection->getFacePairs();
    for (const host::GeomTopo& face : faces) {
        AutoThickData record;
        record.geometryReference = host::PluginHelper::getDisplayEnityReference(face.getIGeometry());
        if (!thickness::bindMesh(record, false)) {
            outcome.meshMissing = true;
            continue;
        }
        std::int32_t at = -1;
        if (!host::SectionFacePairs::getFacePairIndex(collection, face.getIGeometry(), at)) {
            continue;
        }
        const Zyn::EOM::FacePair& pair = pairs[static_cast<std::size_t>(at)];
        std::vector<host::EntityReference> topFaces;
        std::vector<host::EntityReference> bottomFaces;
        faceKeysToRefs(pair.topFaces, topFaces);
        faceKeysToRefs(pair.bottomFaces, bottomFaces);
        request.midFace =
            host::EntConvert::toEntRefList(host::EntityReferenceSequence{record.geometryReference});
        request.topFaces = host::EntConvert::toOrderEntRefList(topFaces);
        request.bottomFaces = host::EntConvert::toOrderEntRefList(bottomFaces);
        // The measuring runs only if the pair was accepted. A failure of either drops the record
        // without setting meshMissing, so a section that fails only in this way counts as skipped.
        if (takeFacePair(request, record) && measureFacePair(record, request)) {
            records.push_back(std::move(record));
        }
    }
    return outcome;
}

void AutoThicknessBizlogic::rewriteSectionMean(const SectionEntity& section,
                                               std::vector<AutoThickData>& records, bool useOffset) {
    std::vector<ThicknessGroup> groups;
    buildThicknessGroups(records, ApproachConstant, useOffset, true, groups);
    mergeThicknessGroups(records, groups);
    // Groups without records must go before the mean is taken, since meanOf counts every group
    // once and would let an empty one shift the result.
    std::erase_if(groups, [](const ThicknessGroup& group) { return group.records.empty(); });
    if (groups.empty()) {
        return;
    }
    const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
    // The present values are read first and only their number is replaced, so whatever else they
    // carry is written back as it was.
    SettedFloatValue thicknessValue = entity->getThickness();
    SettedFloatValue offset = entity->getOffset();
    const auto [meanThickness, meanOffset] = meanOf(groups);
    bool changed = false;
    // Thickness and offset are judged separately. A mean that differs by less than the tolerance
    // leaves the old number in place, so repeated runs do not make the value drift, and the
    // section is listed as edited only if one of the two moved.
    if (std::abs(meanThickness - thicknessValue.value) >= thickness::LengthTolerance) {
        thicknessValue.value = meanThickness;
        changed = true;
    }
    if (useOffset && std::abs(meanOffset - offset.value) >= thickness::LengthTolerance) {
        offset.value = meanOffset;
        changed = true;
    }
    if (changed) {
        editedSections_.push_back(section);
    }
    (void)entity->setThickness(thicknessValue);
    // When the request ignores offsets, the section's own offset is not touched.
    if (useOffset) {
        (void)entity->setOffset(offset);
    }
}

}  // namespace drovek::vorla::plugin::modeling
