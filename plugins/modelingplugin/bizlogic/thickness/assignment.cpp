// The automatic and the face-pair assignment: every pending sheet, or the one picked mid face, is
// measured; equal results are grouped and become shell sections.

#include <deque>
#include <map>
#include <set>
#include <stdexcept>

#include "host/api/base/pluginhelper.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/sectionsfrompairs.h"
#include "plugins/modelingplugin/bizlogic/thickness/sheetmeasurement.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// An id without a topology key gives an empty reference, not an error, so the caller has to allow
// for one.
host::EntityReference displayReferenceOf(std::int32_t topologyId) {
    const auto key = host::topoKeyOfTopologyId(topologyId);
    return key ? host::PluginHelper::getDisplayEnityReference(host::geometryObjectOf(*key))
               : host::EntityReference();
}

}  // namespace

Zyn::ZynResult_22_3 AutoThicknessBizlogic::autoAssign(const AutoAssignData& request) {
    // Clears the results of the last operation but not the pending lists, so pairs prepared on
    // this object before the command are still there to be measured.
    beginOperation();
    const SuspendedRefresh refresh(host::panelkey::thickness::ShellSectionRefresh);
    // Pairs already prepared are used as they are; the request's picks are searched only when none
    // are waiting.
    if (pendingFacePairs_.empty()) {
        (void)prepareFacePairs(request);
    }
    // Nothing to measure is the sheets meeting no solid face: no section, nothing to undo.
    if (pendingSheetIds_.empty()) {
        lastResult_ = Zyn::ZynResult_22_3(NoFacePair);
        return Zyn::ZynResult_22_3::failure();
    }
    measurePendingSheets(request);
    // This and isSameSelection read pendingSheetIds_, and isSameSelection compares with the lists
    // of the run before. Both must therefore come before those lists are overwritten and the
    // pending ones cleared.
    orderByPendingSheets();
    sameSelection_ = isSameSelection();
    lastSheetIds_ = pendingSheetIds_;
    lastBodyIds_ = pendingBodyIds_;
    pendingSheetIds_.clear();
    pendingBodyIds_.clear();
    // Left filled, these pairs would be taken for the next request's and its own search skipped.
    pendingFacePairs_.clear();
    std::vector<ThicknessGroup> groups;
    buildThicknessGroups(measuredData_, request.approach, request.useOffset, false, groups);
    mergeThicknessGroups(measuredData_, groups);
    createSections(request, groups);
    // Sheets that failed do not fail the command; they show only in pairFailed_.
    return {};
}

void AutoThicknessBizlogic::measurePendingSheets(const AutoAssignData& request) {
    std::vector<AutoThickData> batch;
    for (std::size_t i = 0; i < pendingSheetIds_.size(); ++i) {
        // The sheet, body and pair lists run in step: entry i of each describes the same sheet, so
        // they must be filled and cleared together.
        const host::PendingFacePair& pair = pendingFacePairs_[i];
        // An Inside pair that lacks one side has no thickness to measure. It is passed over before
        // the count, so it is missing from pairTotal_ too.
        if (pair.kind == host::PendingFacePair::Inside &&
            (pair.topFaces.empty() || pair.bottomFaces.empty())) {
            continue;
        }
        AutoThickData record;
        record.geometryReference = displayReferenceOf(pendingSheetIds_[i]);
        record.partnerReference = displayReferenceOf(pendingBodyIds_[i]);
        record.intLists = {pair.topFaces, pair.bottomFaces};
        record.measureState = static_cast<std::uint32_t>(pair.kind);
        ++pairTotal_;
        if (!thickness::bindMesh(record, true)) {
            continue;
        }
        // Parallel planes are collected and measured in one call, unless the approach is Variable,
        // which sends them through measureSheet like the other kinds.
        if (pair.kind == host::PendingFacePair::ParallelPlanes && request.approach != ApproachVariable) {
            batch.push_back(std::move(record));
            continue;
        }
        if (measureSheet(record, request)) {
            measuredData_.push_back(std::move(record));
        } else {
            ++pairFailed_;
        }
    }
    if (!batch.empty()) {
        pairFailed_ += thickness::measureSheetBatch(batch, request, pairWarnings_);
        // Batch records land behind those measured singly. If sheets 11 and 13 are batched and 12
        // is not, the order here is 12, 11, 13, and orderByPendingSheets makes it 11, 12, 13
        // again.
        std::move(batch.begin(), batch.end(), std::back_inserter(measuredData_));
    }
}

bool AutoThicknessBizlogic::measureSheet(AutoThickData& record, const AutoAssignData& request) {
    // A record whose elements do not match its own tables is a failed sheet, not a failed command.
    try {
        // The kind stored by measurePendingSheets picks the method: Inside is measured by element,
        // the other kinds by node.
        return record.measureState == host::PendingFacePair::Inside
                   ? thickness::measureElementSheet(record, request, pairWarnings_)
                   : thickness::measureNodeSheet(record, request, pairWarnings_);
    } catch (const std::out_of_range&) {
        return false;
    }
}

bool AutoThicknessBizlogic::measureFacePair(AutoThickData& record, const SemiAutoAssignData& request) {
    try {
        // lastResult_ is passed along so that the measurement can leave a status, which
        // reportSemiAutoAssign shows when the pair did not fail.
        return thickness::measureFacePair(record, request, pairWarnings_, lastResult_);
    } catch (const std::out_of_range&) {
        return false;
    }
}

void AutoThicknessBizlogic::orderByPendingSheets() {
    // Where each sheet's records stand, first first, so that each pending sheet takes its next one.
    std::map<std::int32_t, std::deque<std::size_t>> bySheet;
    for (std::size_t i = 0; i < measuredData_.size(); ++i) {
        bySheet[measuredData_[i].faceId()].push_back(i);
    }
    std::vector<AutoThickData> ordered;
    // A sheet listed twice takes its records in turn: pending 5, 7, 5 gives the first record of 5,
    // that of 7, then the second of 5. A sheet without a record leaves no gap, and a record whose
    // sheet is not pending is dropped.
    for (const std::int32_t sheet : pendingSheetIds_) {
        const auto found = bySheet.find(sheet);
        if (found != bySheet.end() && !found->second.empty()) {
            ordered.push_back(std::move(measuredData_[found->second.front()]));
            // The index is removed at once, so a record that has been moved from is not taken
            // again.
            found->second.pop_front();
        }
    }
    measuredData_ = std::move(ordered);
}

// Compares without regard to order: 3, 5 after 5, 3 is the same selection. Sheets and bodies are
// checked separately, so which body went with which sheet does not count.
bool AutoThicknessBizlogic::isSameSelection() const {
    if (pendingSheetIds_.size() != lastSheetIds_.size() || pendingBodyIds_.size() != lastBodyIds_.size()) {
        return false;
    }
    const std::set<std::int32_t> lastBodies(lastBodyIds_.begin(), lastBodyIds_.end());
    const std::set<std::int32_t> lastSheets(lastSheetIds_.begin(), lastSheetIds_.end());
    return std::all_of(pendingBodyIds_.begin(), pendingBodyIds_.end(),
                       [&](std::int32_t id) { return lastBodies.contains(id); }) &&
           std::all_of(pendingSheetIds_.begin(), pendingSheetIds_.end(),
                       [&](std::int32_t id) { return lastSheets.contains(id); });
}

void AutoThicknessBizlogic::createSections(const AutoAssignData& request,
                                           const std::vector<ThicknessGroup>& groups) {
    ElementThicknessMap values;
    std::vector<std::int32_t> indices;
    if (request.approach != ApproachConstant) {
        const bool everyRecord = request.approach == ApproachVariable;
        for (std::size_t i = 0; i < measuredData_.size(); ++i) {
            // Variable takes every record, Auto only those marked VariableRecord, and Constant
            // none, since the loop is then not reached. The indices point into measuredData_,
            // whose order must not change before the sections are made.
            if (everyRecord || measuredData_[i].measureState == VariableRecord) {
                measuredData_[i].collectElementThickness(request.useOffset, values);
                indices.push_back(static_cast<std::int32_t>(i));
            }
        }
    }
    // Made from two of the lists that takeUndoCommand later hands over, and given to both helpers.
    const thickness::PendingChange change{createdSections_, assignCommands_};
    thickness::assignConstantSections(request, measuredData_, groups, change);
    (void)thickness::assignVariableSection(request, values, measuredData_, indices, change);
}

bool AutoThicknessBizlogic::takeFacePair(const SemiAutoAssignData& request, AutoThickData& record) {
    const auto* midFace = request.midFace.isNull() ? nullptr : &request.midFace->references();
    // Checked before the picks are cleared, so a refused request leaves them untouched.
    if (midFace == nullptr || midFace->size() != 1) {
        return false;
    }
    record.geometryReference = (*midFace)[0];
    midFaceRef_ = (*midFace)[0];
    topFaceRefs_.clear();
    bottomFaceRefs_.clear();
    const auto take = [](const EntityListPointer& list, Zyn::ZynSequence<int>& ids,
                         std::vector<host::EntityReference>& references) {
        if (list.isNull()) {
            return;
        }
        for (const host::EntityReference& reference : list->references()) {
            ids.push_back(host::topologyIdOf(reference));
            references.push_back(reference);
        }
    };
    // Tops go to list 0 and bottoms to list 1, the same order as in measurePendingSheets. A null
    // list leaves its side empty.
    take(request.topFaces, record.intLists[0], topFaceRefs_);
    take(request.bottomFaces, record.intLists[1], bottomFaceRefs_);
    // The mark makes createSections collect this record's element values under Auto as well as
    // under Variable.
    record.measureState = VariableRecord;
    return true;
}

bool AutoThicknessBizlogic::measureRequestedPair(const SemiAutoAssignData& request) {
    AutoThickData record;
    if (!takeFacePair(request, record)) {
        return false;
    }
    ++pairTotal_;
    if (!thickness::bindMesh(record, true)) {
        return false;
    }
    if (!measureFacePair(record, request)) {
        ++pairFailed_;
        return false;
    }
    measuredData_.push_back(std::move(record));
    return true;
}

Zyn::ZynResult_22_3 AutoThicknessBizlogic::semiAutoAssign(const SemiAutoAssignData& request) {
    beginOperation();
    const SuspendedRefresh refresh(host::panelkey::thickness::ShellSectionRefresh);
    // A failure returns before any section is made, and the lists for undo stay empty as
    // beginOperation left them.
    if (!measureRequestedPair(request)) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::vector<ThicknessGroup> groups;
    buildThicknessGroups(measuredData_, request.approach, !request.ignoreOffset, true, groups);
    mergeThicknessGroups(measuredData_, groups);
    // createSections takes the options in the automatic method's form, so they are copied over,
    // with the offset flag turned round.
    AutoAssignData options;
    options.name = request.name;
    options.description = request.description;
    options.maxThickness = request.maxThickness;
    options.tolerance = request.tolerance;
    options.approach = request.approach;
    options.useOffset = !request.ignoreOffset;
    createSections(options, groups);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
