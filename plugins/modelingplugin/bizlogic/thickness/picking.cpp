// The picks, hover and keys of the thickness tool: picks are merged into the lists of the stage,
// faces of the face-pair stages are refused where they would stand on both sides or be the mid
// face itself, and Escape goes back to the first stage of the method.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomsession.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;
using thickness::isAutomaticStage;
using thickness::isFacePairStage;
using thickness::isMidSurfacePick;
using thickness::isOfType;
using thickness::ThicknessStage;

namespace {

// The hover event a tool hears by name.
constexpr const char* HoverEventName = "MouseHover";

// The highlight set that lights picked bodies, as the display data manager numbers them.
constexpr std::uint32_t BodyHighlightSet = 1;

// Keeps of `list` the entities at `found` (when some, but not all, are there) and appends `added`.
void mergePicks(std::vector<host::EntityReference>& list, std::vector<std::size_t> found,
                const std::vector<host::EntityReference>& added) {
    // Trimming runs when the picks named some of the entries but not all of them. With none named
    // there is nothing to narrow down to, and with all of them named nothing would go. For a list
    // of A, B, C with `found` holding 2 and 0 and D added, the outcome is A, C, D.
    if (!found.empty() && found.size() < list.size()) {
        // Positions come in the order of the picks; sorting them keeps the surviving entities in
        // the order the list already had.
        std::sort(found.begin(), found.end());
        std::vector<host::EntityReference> kept;
        kept.reserve(found.size());
        for (const std::size_t position : found) {
            kept.push_back(list[position]);
        }
        list = std::move(kept);
    }
    // Appending comes after the trimming, because `found` holds positions in the list as it was
    // before. With both arguments empty the list stays unchanged.
    list.insert(list.end(), added.begin(), added.end());
}

}  // namespace

// Escape and the space bar hand back the result of the method they start; other keys get the empty
// result and change nothing.
AutoThicknessBizlogic::Result AutoThicknessBizlogic::onKey(const Event& event, const References& /*picks*/) {
    if (event.keyCode == static_cast<std::int32_t>(host::GestureKeyCode::Escape)) {
        return restartSelection();
    }
    if (event.keyCode == thickness::SpaceBar) {
        return editHoveredFace(event);
    }
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onEmptyClick(const Event& /*event*/,
                                                                  const References& picks) {
    // A click that still comes with picks leaves the lists alone and just closes the panel.
    // Without picks the effect depends on the stage: the automatic stages keep their lists, since
    // there is nothing to merge, while the mid face stage empties the mid face and both sides, and
    // a side stage empties its own side.
    if (picks.empty()) {
        if (isAutomaticStage(stage_)) {
            pickMidSurfaces(picks);
        } else if (isFacePairStage(stage_)) {
            (void)pickFacePairFaces(picks);
        }
    }
    hideEditPanel(panelkeys::EditThickContainer);
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onSelect(const Event& /*event*/,
                                                              const References& picks) {
    // The outcome of a face pick is dropped here; `onSelectionFeedback` is where a refusal gets
    // shown at the mouse.
    if (isAutomaticStage(stage_)) {
        pickMidSurfaces(picks);
    } else if (isFacePairStage(stage_)) {
        (void)pickFacePairFaces(picks);
    }
    return {};
}

// The view's feedback on a pick: the face-pair stages say at the mouse why a face was refused.
AutoThicknessBizlogic::Result AutoThicknessBizlogic::onSelectionFeedback(const Event& /*event*/,
                                                                         const References& picks) {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (stage_) {
        case ThicknessStage::MidSurface:
            pickMidSurfaces(picks);
            return {};
        case ThicknessStage::SolidBody:
            pickSolidBodies(picks);
            return {};
        // In this stage `pickFacePairFaces` has no refusal to give, so there is nothing to show.
        case ThicknessStage::MidFace:
            (void)pickFacePairFaces(picks);
            return {};
        case ThicknessStage::TopFace:
        case ThicknessStage::BottomFace: {
            const int instructionId = stage_ == ThicknessStage::TopFace ? thickness::text::PickTopFaces
                                                                        : thickness::text::PickBottomFaces;
            // The pick must run before the instruction is shown, since its status becomes the
            // reason displayed beside the prompt for the side being filled.
            const Result result = pickFacePairFaces(picks);
            if (result.isOk()) {
                instruction.show(instructionId, {});
            } else {
                instruction.setErrorIcon(thickness::WarningIcon);
                instruction.show(instructionId, {}, result.status(), {});
            }
            // A refusal is not passed on as a failure: by now the accepted faces are stored and
            // the host's selection has been set to match them.
            return {};
        }
        case ThicknessStage::Idle:
            return {};
    }
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onHover(const Event& event, const References& picks) {
    // A hover without picks keeps the entity remembered last; `onEntityEnter` with an empty list
    // is what clears it.
    if (event.label == HoverEventName && !picks.empty()) {
        hoveredFaceRef_ = picks[0];
    }
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onEntityEnter(const Event& /*event*/,
                                                                   const References& entities) {
    if (entities.empty()) {
        hoveredFaceRef_ = host::EntityReference();
        return {};
    }
    bool refused = false;
    // The checks run from cheap to costly, so the body is looked up just for entities of type Body
    // in the solid stage. A lookup that fails does not refuse the entity, which is then remembered
    // as hovered like others.
    if (stage_ == ThicknessStage::SolidBody && isOfType(entities[0], host::GeometryTypeKeys::Body) &&
        isRefusedBody(host::topologyIdOf(entities[0]), refused).isOk() && refused) {
        auto& instruction = host::AtMouseInstruction::instance();
        instruction.show(thickness::text::RefusedBody);
        instruction.setCursorIcon(thickness::RefusedCursor);
        // The reference is emptied along with the failure, so that neither the refused body nor
        // the entity hovered before it stays remembered.
        hoveredFaceRef_ = host::EntityReference();
        return Result::failure();
    }
    hoveredFaceRef_ = entities[0];
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onEntityLeave(const Event& /*event*/,
                                                                   const References& /*entities*/) {
    // Puts back the prompt and cursor that `onEntityEnter` may have changed. Nothing records
    // whether the entity was refused, so this happens on each leave in the solid stage. The
    // hovered reference is kept.
    if (stage_ == ThicknessStage::SolidBody) {
        auto& instruction = host::AtMouseInstruction::instance();
        instruction.show(thickness::text::PickSolids);
        instruction.setCursorIcon(thickness::DefaultCursor);
    }
    return {};
}

// Bodies that enclose no volume give no thickness: they leave the picks, the highlight and the
// selection, and the user is told; the others are taken.
void AutoThicknessBizlogic::pickSolidBodies(const References& picks) {
    References refused;
    References kept;
    for (const host::EntityReference& pick : picks) {
        bool isRefused = false;
        // Picks of other types are kept unchecked, and a body whose lookup fails is kept too,
        // because `isRefused` then stays false.
        if (isOfType(pick, host::GeometryTypeKeys::Body)) {
            (void)isRefusedBody(host::topologyIdOf(pick), isRefused);
        }
        (isRefused ? refused : kept).push_back(pick);
    }
    // Without refusals the host's selection already matches the picks, so it is not set again.
    if (refused.empty()) {
        pickMidSurfaces(picks);
        return;
    }
    (void)unhighlightBodies(refused);
    const icu::UnicodeString reason =
        host::LocalizationHelper::getLocaleStringByIntId(thickness::text::RefusedBody);
    host::MessageHandler::showMessage(static_cast<unsigned>(thickness::text::RefusedBodiesLeftOut),
                                      Zyn::ZynSequence<Zyn::ZynAny_22_3>{Zyn::ZynAny_22_3(reason)},
                                      host::Severity::Error, false);
    // The selection is narrowed before the lists are filled, so that both hold the same bodies.
    // With B1 refused and B2 good, the selection becomes B2 alone, and `pickMidSurfaces` then sees
    // a single pick and replaces the list of solids with it. If all are refused, it gets an empty
    // list and the earlier solids stay.
    selectInHost(std::vector<host::EntityReference>(kept.begin(), kept.end()));
    pickMidSurfaces(kept);
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::isRefusedBody(std::int32_t entityId, bool& refused) {
    // Written before the first return, so that callers which ignore the result still read false
    // when the lookup fails.
    refused = false;
    const auto query = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    if (query.isNull()) {
        return Result::failure();
    }
    const auto body = softCast<host::ZynITevkBodyInterface>(query->getEntity(entityId));
    // An entity that does not offer the body interface counts as not refused, and the call still
    // succeeds.
    if (!body.isNull()) {
        refused = body->isNonSolid();
    }
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::unhighlightBodies(const References& bodies) {
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    // The session is not used for the highlight itself, but its absence ends the call before the
    // display is touched.
    if (display.isNull() ||
        softCast<host::ZynIGeomSessionInterface>(host::ServiceHelper::getGeomSession()).isNull()) {
        return Result::failure();
    }
    display->highlightEntitySequence(BodyHighlightSet, static_cast<std::int32_t>(host::HighlightMode::Remove),
                                     bodies);
    return {};
}

std::int64_t AutoThicknessBizlogic::indexOfReference(const std::vector<host::EntityReference>& list,
                                                     const host::EntityReference& reference) {
    // Compares with the equality of `EntityReference` as a whole, whereas the face-pair stages
    // compare object and sub ids. The first match counts, and -1 stands for none, which is why the
    // result is signed.
    const auto found = std::find(list.begin(), list.end(), reference);
    return found == list.end() ? -1 : found - list.begin();
}

// A single pick replaces the list of its kind; several picks keep those of the list they name
// (when they name some but not all) and add the others.
void AutoThicknessBizlogic::pickMidSurfaces(const References& picks) {
    // Told before the picks are sorted by kind, so a pick that neither list takes still counts as
    // a pick for the stage.
    tellStageHasPicks(!picks.empty());
    std::vector<std::size_t> foundSolids;
    std::vector<host::EntityReference> newSolids;
    std::vector<std::size_t> foundSurfaces;
    std::vector<host::EntityReference> newSurfaces;
    for (const host::EntityReference& pick : picks) {
        const bool solid = isOfType(pick, host::GeometryTypeKeys::Body);
        if (!solid && !isMidSurfacePick(pick)) {
            continue;
        }
        auto& list = solid ? solidRefs_ : midSurfaceRefs_;
        // The size is that of all picks, unusable ones included: one solid picked along with an
        // unusable entity is merged, not put in place of the list. The early return leaves the
        // list of the other kind as it was.
        if (picks.size() == 1) {
            list = {pick};
            return;
        }
        const std::int64_t position = indexOfReference(list, pick);
        if (position >= 0) {
            (solid ? foundSolids : foundSurfaces).push_back(static_cast<std::size_t>(position));
        } else {
            (solid ? newSolids : newSurfaces).push_back(pick);
        }
    }
    // Each kind is merged on its own, so a list whose kind was not picked stays whole. With solids
    // A, B, C, the picks A and D give A, D, while the picks D and E name none of the list and give
    // A, B, C, D, E.
    mergePicks(solidRefs_, foundSolids, newSolids);
    mergePicks(midSurfaceRefs_, foundSurfaces, newSurfaces);
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::pickFacePairFaces(const References& picks) {
    tellStageHasPicks(!picks.empty());
    if (stage_ == ThicknessStage::MidFace) {
        // Picking the current mid face again takes it back: highlight, stored face and host
        // selection are all emptied.
        if (picks.size() == 1 && picks[0].objectId() == midFaceRef_.objectId() &&
            picks[0].subId() == midFaceRef_.subId()) {
            clearPickHighlights();
            emptyMidFace();
            selectInHost({});
        } else if (picks.size() == 1) {
            midFaceRef_ = picks[0];
        } else if (picks.empty()) {
            emptyMidFace();
        }
        // Reached by each path of this stage, even by several picks at once, which leave the mid
        // face itself as it was. The sides belong to a particular mid face, so both have to be
        // picked again.
        erasePaintedFaceSet(paintedFaceSet2_);
        topFaceRefs_.clear();
        bottomFaceRefs_.clear();
        return {};
    }
    const bool top = stage_ == ThicknessStage::TopFace;
    auto& filled = top ? topFaceRefs_ : bottomFaceRefs_;
    const auto& other = top ? bottomFaceRefs_ : topFaceRefs_;
    const auto sameFace = [](const host::EntityReference& a, const host::EntityReference& b) {
        return a.objectId() == b.objectId() && a.subId() == b.subId();
    };
    // The side is rebuilt from the picks rather than added to, so `picks` has to carry all faces
    // wanted on it; an empty list empties the side.
    filled.clear();
    Result result;
    for (const host::EntityReference& pick : picks) {
        const bool onOtherSide =
            std::any_of(other.begin(), other.end(), [&](const auto& face) { return sameFace(face, pick); });
        if (onOtherSide) {
            // A refusal does not stop the loop, and a later one replaces the status of an earlier
            // one. In the top stage with mid face F1 and F2 on the bottom, the picks F1, F2, F3
            // leave F3 as the top side and report `FaceOnBothSides`.
            result = Result(thickness::text::FaceOnBothSides);
        } else if (sameFace(pick, midFaceRef_)) {
            result = Result(thickness::text::MidFaceAsSide);
        } else {
            filled.push_back(pick);
        }
    }
    // Just a refusal makes the host's selection differ from the stored side, so highlight and
    // selection are set from the accepted faces in that case alone.
    if (!result.isOk()) {
        highlightFaces(0, filled);
        selectInHost(filled);
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
