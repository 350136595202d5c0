// The stages of the thickness tool: completing a stage checks what was picked, marks it in the
// view and sets up the next stage's picking; the last stage of each method runs its assignment.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/thickness.h"
#include "host/api/mesh/facemeshchecks.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;
using thickness::ThicknessStage;

namespace {

Zyn::ZynSequence<std::uint32_t> typeIdsOf(const char16_t* key) {
    return {thickness::typeIdOf(key)};
}

// The face-pair stages change only while the host has this manager: leaving the top or bottom
// stage does nothing without it, and an accepted mid face does not open the top-face stage.
bool hasDisplayDataManager() {
    return !softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())
                .isNull();
}

// What the picks of the mid-surface stage are: bodies the mesh check lets through (and how many of
// them the user must be asked about), faces of facet bodies, and faces with a shell mesh.
struct MidSurfaceSort {
    std::vector<host::EntityReference> bodies;
    std::vector<host::EntityReference> facetFaces;
    std::vector<host::EntityReference> meshedFaces;
    std::size_t problemBodies = 0;
};

MidSurfaceSort sortMidSurfaces(const std::vector<host::EntityReference>& picks) {
    MidSurfaceSort sort;
    for (const host::EntityReference& pick : picks) {
        if (!host::SelectFilter::isFace(pick)) {
            const std::int32_t check = host::checkFaceMeshForBody(pick);
            // A negative check drops the body, zero keeps it, and a positive one keeps it but
            // counts it as a problem. Checks of -1, 0 and 2 leave two bodies and one problem.
            sort.problemBodies += check > 0 ? 1 : 0;
            if (check >= 0) {
                sort.bodies.push_back(pick);
            }
        } else if (host::isFacetBodyFace(pick)) {
            sort.facetFaces.push_back(pick);
        } else {
            // A face without a surface mesh goes into none of the lists. acceptMidSurfaces notices
            // it because the lists then hold fewer entries than there were picks.
            const auto mesh = host::PluginHelper::getMeshForGeometry(pick);
            if (!mesh.isNull() && host::PluginHelper::isSurfaceMesh(mesh)) {
                sort.meshedFaces.push_back(pick);
            }
        }
    }
    return sort;
}

}  // namespace

// Judges the stage by the picks already stored in the members, not by the event's picks. An empty
// stage keeps its members, unlike in onStageClick.
AutoThicknessBizlogic::Result AutoThicknessBizlogic::onStageDone(const Event& /*event*/,
                                                                 const References& /*picks*/) {
    bool present = false;
    switch (stage_) {
        case ThicknessStage::MidSurface:
            present = !midSurfaceRefs_.empty();
            break;
        case ThicknessStage::SolidBody:
            present = !solidRefs_.empty();
            break;
        case ThicknessStage::MidFace:
            // The mid face is a single reference and has no empty list to test, so an object id of
            // zero stands for no pick.
            present = midFaceRef_.objectId() != 0;
            break;
        case ThicknessStage::TopFace:
            present = !topFaceRefs_.empty();
            break;
        case ThicknessStage::BottomFace:
            present = !bottomFaceRefs_.empty();
            break;
        case ThicknessStage::Idle:
            break;
    }
    completeStage(present, false);
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onStageClick(const Event& /*event*/,
                                                                  const References& picks) {
    // The picks passed in only tell whether something was picked. The accept methods work on the
    // stored members, so these must be filled before the click arrives.
    completeStage(!picks.empty(), true);
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onStageBack(const Event& /*event*/,
                                                                 const References& /*picks*/) {
    // Only the top-face and bottom-face stages have a way back; in the others the call does
    // nothing.
    if (stage_ == ThicknessStage::TopFace) {
        leaveTopFaceStage(true);
    } else if (stage_ == ThicknessStage::BottomFace) {
        leaveBottomFaceStage(true);
    }
    return {};
}

// A completed stage goes on with its picks; without picks it tells the user, and a click also
// forgets the stage's picks (the mid face excepted).
void AutoThicknessBizlogic::completeStage(bool picksPresent, bool clearOnEmpty) {
    switch (stage_) {
        case ThicknessStage::MidSurface:
            if (picksPresent) {
                // A copy is passed because acceptMidSurfaces clears the member before it reads its
                // picks; passing the member itself would leave nothing to read. The solid stage
                // below copies for the same reason.
                acceptMidSurfaces(References(midSurfaceRefs_.begin(), midSurfaceRefs_.end()));
                return;
            }
            clearPickHighlights();
            if (clearOnEmpty) {
                midSurfaceRefs_.clear();
            }
            return;
        case ThicknessStage::SolidBody:
            if (picksPresent) {
                acceptSolidBodies(References(solidRefs_.begin(), solidRefs_.end()));
                return;
            }
            showPopUp(thickness::text::NoSolid);
            if (clearOnEmpty) {
                solidRefs_.clear();
            }
            return;
        case ThicknessStage::MidFace:
            if (picksPresent) {
                acceptMidFace();
                return;
            }
            clearPickHighlights();
            return;
        case ThicknessStage::TopFace:
            if (picksPresent) {
                leaveTopFaceStage(false);
                return;
            }
            showPopUp(thickness::text::NoTopFace);
            if (clearOnEmpty) {
                topFaceRefs_.clear();
            }
            return;
        case ThicknessStage::BottomFace:
            if (picksPresent) {
                leaveBottomFaceStage(false);
                return;
            }
            showPopUp(thickness::text::NoBottomFace);
            if (clearOnEmpty) {
                bottomFaceRefs_.clear();
            }
            return;
        case ThicknessStage::Idle:
            return;
    }
}

// The answer of the message is dropped, as it only informs. Where the user's choice matters,
// acceptMidSurfaces calls the message handler itself.
void AutoThicknessBizlogic::showPopUp(int textId) const {
    (void)host::MessageHandler::showPopMessage(host::LocalStr(textId, "").getUStr(), host::Severity::Warning,
                                               icu::UnicodeString(), icu::UnicodeString());
}

// Rebuilds the stored mid-surfaces from the picks, sorts them and moves to the solid stage if any
// body or meshed face remains. A refusal leaves the stage as it is and shows the reason at the
// mouse as well as in a message.
void AutoThicknessBizlogic::acceptMidSurfaces(const References& picks) {
    midSurfaceRefs_.clear();
    for (const host::EntityReference& original : picks) {
        // A picked mesh element stands for the face it lies on, so it is replaced before the test
        // for allowed picks.
        const host::EntityReference pick =
            host::SelectFilter::is2DElement(original) ? host::getFaceByElement(original) : original;
        if (thickness::isMidSurfacePick(pick)) {
            midSurfaceRefs_.push_back(pick);
        }
    }
    if (midSurfaceRefs_.empty()) {
        return;
    }
    // Counted after the filtering, so picks that were never allowed do not set off the question
    // about left-out picks.
    const std::size_t n = midSurfaceRefs_.size();
    const MidSurfaceSort sort = sortMidSurfaces(midSurfaceRefs_);
    auto& instruction = host::AtMouseInstruction::instance();
    // Only when all picks are facet faces are they refused outright. Mixed with usable picks, they
    // lead to the question further down and are then left out.
    if (!sort.facetFaces.empty() && sort.facetFaces.size() == n) {
        clearPickHighlights();
        host::MessageHandler::showMessage(thickness::text::FacetFacesRefused, host::Severity::Warning, false);
        instruction.show(thickness::text::PickMidSurfaces, {}, thickness::text::FacetBodyFaces, {});
        return;
    }
    if (sort.bodies.empty() && sort.facetFaces.empty() && sort.meshedFaces.empty()) {
        host::MessageHandler::showMessage(thickness::text::NoMesh, host::Severity::Error, false);
        instruction.show(thickness::text::PickMidSurfaces, {}, thickness::text::NoMesh, {});
        return;
    }
    // Two bodies, one meshed face and one facet face make 3 usable out of 4, so the user is asked.
    // A body with a positive mesh check also leads to the question, even if the counts match.
    const bool allUsable = sort.bodies.size() + sort.meshedFaces.size() == n && sort.problemBodies == 0;
    if (!allUsable &&
        !host::MessageHandler::showPopMessage(host::LocalStr(thickness::text::SomePicksLeftOut, "").getUStr(),
                                              host::Severity::Warning, u"OK", u"Cancel")
             .isOk()) {
        // Declining forgets all the picks, the usable ones too, and the stage starts again.
        midSurfaceRefs_.clear();
        tellStageHasPicks(false);
        return;
    }
    // Picks made up of facet faces and faces without a mesh get past the earlier refusals but
    // leave nothing to measure, so even after a yes the stage does not change.
    if (!sort.bodies.empty() || !sort.meshedFaces.empty()) {
        refreshColorRange(false);
        thicknessDisplay_.removeColoring();
        clearPickHighlights();
        if (!sort.meshedFaces.empty()) {
            paintFaces({FaceColorRecord{References(sort.meshedFaces.begin(), sort.meshedFaces.end()),
                                        thickness::colour::MidSurfaces}},
                       paintedFaceSet1_);
        }
        if (!sort.bodies.empty()) {
            colorBodies(References(sort.bodies.begin(), sort.bodies.end()));
        }
        enterSolidStage();
        pushPickingRenderStyles();
    }
    tellStageHasPicks(false);
}

// Switches picking to bodies and shows the solids in place of the sheets, so that the user can
// reach them.
void AutoThicknessBizlogic::enterSolidStage() {
    stage_ = ThicknessStage::SolidBody;
    host::SelectFilter::instance().initStageFilterByID(typeIdsOf(host::GeometryTypeKeys::Body), true,
                                                       thickness::filter::SolidBody);
    host::AtMouseInstruction::instance().show(thickness::text::PickSolids, {});
    showSolidBodies(true);
    showSheetBodies(false);
}

void AutoThicknessBizlogic::acceptSolidBodies(const References& picks) {
    // An assignment needs mid-surfaces, so without them the tool returns to the mid-surface stage
    // and leaves the stored solids untouched.
    if (midSurfaceRefs_.empty()) {
        stage_ = ThicknessStage::MidSurface;
        showSolidBodies(true);
        showSheetBodies(false);
        return;
    }
    solidRefs_.clear();
    for (const host::EntityReference& pick : picks) {
        if (thickness::isOfType(pick, host::GeometryTypeKeys::Body)) {
            solidRefs_.push_back(pick);
        }
    }
    // Other kinds of pick were dropped above, so the assignment runs only with at least one body.
    if (!solidRefs_.empty()) {
        applyAutoAssign();
    }
    tellStageHasPicks(false);
}

void AutoThicknessBizlogic::acceptMidFace() {
    auto& instruction = host::AtMouseInstruction::instance();
    if (host::isFacetBodyFace(midFaceRef_)) {
        clearPickHighlights();
        host::MessageHandler::showMessage(thickness::text::FacetFacesRefused, host::Severity::Warning, false);
        instruction.show(thickness::text::PickMidFace, {}, thickness::text::FacetBodyFaces, {});
        return;
    }
    // Stricter than the mid-surface stage: any result other than zero is refused here, while there
    // a positive one is let through with a question.
    if (host::checkFaceMeshForBody(midFaceRef_) != 0) {
        host::MessageHandler::showMessage(thickness::text::NoMesh, host::Severity::Error, false);
        instruction.show(thickness::text::PickMidFace, {}, thickness::text::NoMesh, {});
        return;
    }
    Zyn::ZynSequence<FaceColorRecord> colours;
    if (hasDisplayDataManager()) {
        pushPickingRenderStyles();
        refreshColorRange(false);
        thicknessDisplay_.removeColoring();
        clearPickHighlights();
        // The faces of the previous mid face must go before restoreStoredPair runs, because it
        // appends to these lists and would otherwise mix two pairs.
        topFaceRefs_.clear();
        bottomFaceRefs_.clear();
        setSolidTransparency(thickness::PickingTransparency, false);
        colours.push_back({References{midFaceRef_}, thickness::colour::MidFace});
        enterFacePairStage(ThicknessStage::TopFace);
    }
    // This adds the bottom-face colour to the list, so it has to come before the painting.
    restoreStoredPair(colours);
    paintFaces(colours, paintedFaceSet2_);
    if (!topFaceRefs_.empty()) {
        pairRestored_ = true;
        // The restored top faces are selected because the top-face stage is the one now open. The
        // bottom faces are only painted until their own stage comes.
        selectInHost(topFaceRefs_);
    }
    tellStageHasPicks(!topFaceRefs_.empty());
}

// A mid face that has a face pair already comes back with its faces and its section's options.
void AutoThicknessBizlogic::restoreStoredPair(Zyn::ZynSequence<FaceColorRecord>& colours) {
    // The position is required by the call but not used afterwards. Without a stored pair or a
    // section the lists and the panel stay unchanged.
    host::SectionFacePairs::SectionPointer section;
    Zyn::EOM::FacePair pair;
    std::int32_t position = -1;
    if (!host::SectionFacePairs::findPersistentData(host::topologyIdOf(midFaceRef_), section, pair,
                                                    position) ||
        section.isNull()) {
        return;
    }
    appendFacesOfKeys(pair.topFaces, topFaceRefs_);
    // Top faces are highlighted as the current picks, while bottom faces join the colours that the
    // caller paints.
    highlightFaces(0, topFaceRefs_);
    appendFacesOfKeys(pair.bottomFaces, bottomFaceRefs_);
    colours.push_back(
        {References(bottomFaceRefs_.begin(), bottomFaceRefs_.end()), thickness::colour::BottomFaces});
    auto& panel =
        *host::IPMAccessManager::instance().getPresentationModel(host::commandname::thickness::Gesture);
    const auto shell = softCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    const auto kept = softCast<Zyn::EOM::IEOMShellThicknessInterface>(section);
    const auto entity = softCast<IShellSectionPropertyEntityInterface>(section);
    // A section that is not a shell section, or that keeps no thickness settings, still gives back
    // its faces, but the panel is left alone.
    if (shell.isNull() || kept.isNull()) {
        return;
    }
    panel.setValue(panelkeys::Name, Zyn::ZynAny_22_3(section->getName()), true);
    panel.setValue(panelkeys::Description,
                   Zyn::ZynAny_22_3(entity.isNull() ? icu::UnicodeString() : entity->getDescription()), true);
    // A thickness region means the section's values vary over the sheet, so the panel shows the
    // variable approach; without one it shows the constant approach.
    const bool variable = !shell->getThicknessRegion().isNull();
    panel.setValue(panelkeys::Approaches,
                   Zyn::ZynAny_22_3(variable ? thickness::approach::Variable : thickness::approach::Constant),
                   true);
    panel.setValue(panelkeys::MaxThickness, Zyn::ZynAny_22_3(kept->getMaxThickness()), true);
    panel.setValue(panelkeys::Tolerance, Zyn::ZynAny_22_3(kept->getTolerance()), true);
    // The offset counts as ignored only if the section has neither a constant offset nor an offset
    // region. A section with just a region therefore sets the option to false.
    const bool noOffset = !shell->hasConstantOffset() && shell->getOffsetRegion().isNull();
    panel.setValue(panelkeys::IgnoreOffset, Zyn::ZynAny_22_3(noOffset), true);
}

// Sets the filter, pick mode, instruction and stage_ from one table row, so the four cannot drift
// apart. A stage that is not in the table leaves all of them unchanged.
void AutoThicknessBizlogic::enterFacePairStage(ThicknessStage next) {
    struct StageSetUp {
        ThicknessStage stage;
        bool flag;
        const char* filterName;
        // The mid face is a single pick that replaces the one before. Top and bottom faces are
        // lists, where picking again toggles a face.
        bool single;
        host::SelectionChangeMode mode;
        int instruction;
    };
    static constexpr StageSetUp SetUps[] = {
        {ThicknessStage::MidFace, false, thickness::filter::MidFace, true, host::SelectionChangeMode::Replace,
         thickness::text::PickMidFace},
        {ThicknessStage::TopFace, true, thickness::filter::TopFace, false, host::SelectionChangeMode::Toggle,
         thickness::text::PickTopFaces},
        {ThicknessStage::BottomFace, true, thickness::filter::BottomFace, false,
         host::SelectionChangeMode::Toggle, thickness::text::PickBottomFaces},
    };
    for (const StageSetUp& setUp : SetUps) {
        if (setUp.stage != next) {
            continue;
        }
        auto& filter = host::SelectFilter::instance();
        filter.initStageFilterByID(typeIdsOf(host::GeometryTypeKeys::Face), setUp.flag, setUp.filterName);
        filter.setPickMode(setUp.single, setUp.mode, false);
        host::AtMouseInstruction::instance().show(setUp.instruction, {});
        stage_ = next;
    }
    // The bottom-face stage has no branch here and keeps the visibility it finds, which after the
    // top-face stage means solids shown and sheets hidden.
    if (next == ThicknessStage::TopFace) {
        showSolidBodies(true);
        showSheetBodies(false);
    } else if (next == ThicknessStage::MidFace) {
        showSolidBodies(false);
        showSheetBodies(true);
    }
}

// Leaves for the mid-face stage when going back and for the bottom-face stage otherwise. The faces
// of the stage being entered are highlighted and selected, and the other two groups are painted.
void AutoThicknessBizlogic::leaveTopFaceStage(bool back) {
    if (!hasDisplayDataManager()) {
        return;
    }
    clearPickHighlights();
    Zyn::ZynSequence<FaceColorRecord> colours;
    // Going back paints the bottom faces, going on paints the mid face, and the top faces are
    // painted either way. The group left out is the one preselected below.
    if (back) {
        colours.push_back(
            {References(bottomFaceRefs_.begin(), bottomFaceRefs_.end()), thickness::colour::BottomFaces});
    } else {
        colours.push_back({References{midFaceRef_}, thickness::colour::MidFace});
    }
    colours.push_back({References(topFaceRefs_.begin(), topFaceRefs_.end()), thickness::colour::TopFaces});
    paintFaces(colours, paintedFaceSet2_);
    enterFacePairStage(back ? ThicknessStage::MidFace : ThicknessStage::BottomFace);
    std::vector<host::EntityReference> preselected;
    // The mid face is preselected only if one is stored, since a reference without an object could
    // not be highlighted. The bottom faces may be an empty list, which the test below handles.
    if (back && midFaceRef_.objectId() > 0) {
        preselected.push_back(midFaceRef_);
    } else if (!back) {
        preselected = bottomFaceRefs_;
    }
    if (!preselected.empty()) {
        highlightFaces(0, preselected);
        selectInHost(preselected);
    }
    // The stage just entered counts as having picks only if something was preselected for it.
    tellStageHasPicks(!preselected.empty());
}

void AutoThicknessBizlogic::leaveBottomFaceStage(bool back) {
    if (!hasDisplayDataManager()) {
        return;
    }
    clearPickHighlights();
    if (!back) {
        // The next mid face's filter and instruction are set up before the assignment runs, so the
        // tool is ready for another pair whatever the assignment returns.
        enterFacePairStage(ThicknessStage::MidFace);
        applySemiAutoAssign();
        // enterFacePairStage has already set this visibility. Setting it again after the
        // assignment fixes the state the user ends up with.
        showSolidBodies(false);
        showSheetBodies(true);
        // The solids get the standard transparency only if the current one is practically zero;
        // any other value stays as it is.
        if (std::abs(bodyTransparency_) < thickness::LengthTolerance) {
            setSolidTransparency(thickness::SolidTransparency, false);
        }
        tellStageHasPicks(false);
        return;
    }
    // Going back to the top faces paints the other two groups and leaves the top faces out, as
    // they are highlighted and selected below for further picking.
    paintFaces({FaceColorRecord{References(bottomFaceRefs_.begin(), bottomFaceRefs_.end()),
                                thickness::colour::BottomFaces},
                FaceColorRecord{References{midFaceRef_}, thickness::colour::MidFace}},
               paintedFaceSet2_);
    enterFacePairStage(ThicknessStage::TopFace);
    if (!topFaceRefs_.empty()) {
        highlightFaces(0, topFaceRefs_);
        selectInHost(topFaceRefs_);
    }
    tellStageHasPicks(!topFaceRefs_.empty());
}

}  // namespace drovek::vorla::plugin::modeling
