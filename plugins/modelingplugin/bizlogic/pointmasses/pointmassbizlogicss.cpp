/*
 * Runs the point-mass tool: binds its handlers to gesture slots, applies from the panel, follows
 * changes to the edited entity and turns picks into types, centres and points. The handlers share
 * the picks, location, orientation and stage as members, so the order in which these are read and
 * overwritten matters. Apply first takes over what a shown manipulator holds, then sets the final
 * stage and runs the same finishStage that a gesture slot reaches. When a point mass is being
 * edited, Apply goes straight to applyPointMass instead.
 */
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesevtfunsimp.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;

// The kinds entityChanged acts on; for any other kind it just announces ApplyEnable.
constexpr std::int32_t ChangedKind = 2;
constexpr std::int32_t RemovedKind = 3;
constexpr std::int32_t ReferencePointChangedKind = 109;

// The entity types of each bit of the pick type sets, in the order they are appended.
constexpr std::array<const char16_t*, 9> GeometryTypes{host::entitytype::FEMNode,
                                                       u"VERTEX",
                                                       u"EDGE",
                                                       u"EDGEUNKNOW",
                                                       u"EDGEWIREFRAME",
                                                       u"EDGELAMINAR",
                                                       u"EDGENORMAL",
                                                       u"EDGEGENERAL",
                                                       u"FACE"};
constexpr std::array<const char16_t*, 2> PointTypes{host::entitytype::FEMNode, u"VERTEX"};
constexpr std::array<const char16_t*, 2> TieReferencePointTypes{
    host::entitytype::DiscreteTieRigidReferencePoint, host::entitytype::DiscreteTieCompliantReferencePoint};

// Keeps order and repeats, so a type named by two sets ends up in the result twice.
void append(Zyn::ZynSequence<std::uint32_t>& to, const Zyn::ZynSequence<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) {
        to.push_back(id);
    }
}

}  // namespace

PointMassBizLogicSS::PointMassBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::PointMassBizLogicSSBase(access) {
    // The callback and the bound handlers hold a plain pointer to this tool, so they must not be
    // called after it is gone.
    editEntityCallback_ = [this](const host::EntityReference& reference) { beginEditOf(reference); };
    bindHandlers();
}

PointMassBizLogicSS::~PointMassBizLogicSS() {
    // The manipulator is held by a smart pointer and may outlive the tool; without this it would
    // keep a move handler that points to a destroyed object.
    if (manipulatorEntity_) {
        manipulatorEntity_->setMoveHandler(nullptr);
    }
}

void PointMassBizLogicSS::bindHandlers() {
    using Tool = PointMassBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::startPointMassTool);
    bindHandler(GestureSlot::Suspend, this, &Tool::clearToolInput);
    bindHandler(GestureSlot::Terminate, this, &Tool::leavePointMassTool);
    bindHandler(GestureSlot::CommandWithSelection, this, &Tool::finishStage);
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::confirmStage);
    // Single picks and pick lists share one handler, as do the two preselection slots below, so a
    // change to either handler affects both forms.
    bindHandler(GestureSlot::Pick, this, &Tool::filterTiePicks);
    bindHandler(GestureSlot::PickList, this, &Tool::filterTiePicks);
    bindHandler(GestureSlot::SelectionChanged, this, &Tool::openCoordInput);
    stepBackHandler_ = bindGestureHandler(this, &Tool::stepBack);
    // Property handlers are looked up by key. This is the key under which
    // PointMassDataSS::setCoordValue notifies, so the two sides must keep using the same one.
    propertyHandlers_[host::panelkey::pointmass::CoordValue] =
        bindGestureHandler(this, &Tool::applyCoordValue);
    bindHandler(GestureSlot::PreSelection, this, &Tool::previewPick);
    bindHandler(GestureSlot::PreSelectionList, this, &Tool::previewPick);
    bindHandler(GestureSlot::HandlePress, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::TransformHandleDrag, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::HandlePick, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::PrimaryClick, this, &Tool::forwardIfManipulatorShown);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &Tool::forwardToManipulator);
    bindHandler(GestureSlot::Key, this, &Tool::handleKey);
    // Undo and redo share one slot, so the handler is not told by its binding which of them
    // happened.
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) = bindGestureHandler(this, &Tool::resetToFirstStageOnUndo);
    bindHandler(GestureSlot::Drag, this, &Tool::forwardToManipulator);
}

// Leaves early in a fixed order: an answer that needs no model, then failure when Apply is
// disabled, then the edit of an existing point mass. Past these, a new point mass is being placed
// and the stage is driven to its end.
Zyn::ZynResult_22_3 PointMassBizLogicSS::applyFromPanel() {
    if (const auto answer = answerWithoutModel()) {
        return *answer;
    }
    if (!isApplyEnabled()) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (editedPointMass_) {
        applyPointMass();
        return {};
    }
    // Must come before the stage is overwritten below: the test for Orientation needs the stage
    // the user was in, and finishStage needs the location or orientation already stored.
    if (manipulatorShown()) {
        takeManipulatorPlacement();
        if (currentStage_ == stage::Orientation) {
            host::SelectFilter::instance().setMulitSelectionWithoutChangePickingFilter(true);
        }
    }
    // finishStage gets an empty event and no picks, so it has to work from the stage set here and
    // the members filled earlier. For example, with selectionMode_ at Single the stage becomes
    // Done, and with any other mode DualDone. Its result is dropped.
    currentStage_ = selectionMode_ == selection::Single ? stage::Done : stage::DualDone;
    (void)finishStage({}, {});
    return {};
}

// Reacts only to the point mass being edited, compared as an entity and not by pointer.
// isApplyingEdit_ masks the notifications that arrive while the tool itself is writing, which
// would otherwise reset the tool in the middle of its own edit.
bool PointMassBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    const bool edited = editedPointMass_ && host::EntityCompare::equals(
                                                entity, softCast<appfw::IEntityInterface>(editedPointMass_));
    // Removal is handled apart from change because there is no longer an entity to reload. A
    // ReferencePointChangedKind counts as a change only while refPointUnset_ holds; with it false,
    // kind 109 resets nothing.
    if (edited && !isApplyingEdit_ && isEditing_ && kind == RemovedKind) {
        letGoOfRemovedPointMass();
    } else if (edited && !isApplyingEdit_ && isEditing_ &&
               (kind == ChangedKind || (kind == ReferencePointChangedKind && refPointUnset_))) {
        (void)resetToolState();
    }
    // Sent for every notification, whatever the entity or kind, since a change elsewhere in the
    // model may also affect whether Apply is possible.
    announceProperty(host::panelkey::pointmass::ApplyEnable);
    return false;
}

// Drops the picks together with the cursor, highlights and coordinate panel that belong to them.
// The stage, selection mode and orientation_ are not assigned here, so a caller that wants those
// reset must do it itself.
void PointMassBizLogicSS::resetPicks() {
    previewBuilt_ = false;
    host::AtMouseInstruction::instance().resetCursor();
    host::AtMouseInstruction::instance().close(host::AtMouseInstruction::CloseAll);
    host::SelectFilter::instance().showNode(false);
    host::SelectFilter::instance().showHideVertex(false);
    clearToolHighlights(true);
    (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
    locationKind_ = location::None;
    locationRefs_ = {};
    attachmentRegions_ = {};
    location_ = {};
    // Announced last, so a listener that reads the tool in response finds the picks already
    // cleared.
    announceProperty(host::panelkey::pointmass::ApplyEnable);
}

// What the user dragged the manipulator to becomes the orientation (rotation) or the location
// (translation); the manipulator is put away.
void PointMassBizLogicSS::takeManipulatorPlacement() {
    // Needs a non-null manipulatorEntity_, which applyFromPanel ensures through manipulatorShown.
    // The mode is read first because it is set to None below, and it decides which member is
    // written.
    const std::int32_t mode = manipulatorEntity_->getMode();
    if (mode == host::manipulatormode::Rotation) {
        orientation_ = manipulatorEntity_->getOrientation();
    } else if (mode == host::manipulatormode::Translation) {
        location_ = manipulatorEntity_->getPosition();
        // A dragged position no longer follows from the picked entities, so the kind becomes Point
        // and the references are dropped along with it.
        locationKind_ = location::Point;
        locationRefs_ = {};
    }
    manipulatorEntity_->setMode(host::manipulatormode::None);
    manipulatorEntity_->hide();
}

bool PointMassBizLogicSS::manipulatorShown() {
    return manipulatorEntity_ && manipulatorEntity_->isShown();
}

// Builds the list bit by bit, so the order is Geometry, Points, PointMasses, TieReferencePoints
// whatever the mask. Nothing is deduplicated: FEMNode and VERTEX are in both GeometryTypes and
// PointTypes, so a mask with both bits lists them twice. A mask with none of these bits gives an
// empty list.
Zyn::ZynSequence<std::uint32_t> PointMassBizLogicSS::entityTypeSet(std::uint32_t mask) {
    // Looked up once, on the first call, and reused for the life of the process; later calls only
    // copy the ids.
    static const Zyn::ZynSequence<std::uint32_t> Geometry = pickTypeIds(GeometryTypes);
    static const Zyn::ZynSequence<std::uint32_t> Points = pickTypeIds(PointTypes);
    static const Zyn::ZynSequence<std::uint32_t> PointMasses =
        pickTypeIds(std::array<const char16_t*, 1>{host::entitytype::PointMass});
    Zyn::ZynSequence<std::uint32_t> ids;
    if ((mask & picktypes::Geometry) != 0) {
        append(ids, Geometry);
    }
    if ((mask & picktypes::Points) != 0) {
        append(ids, Points);
    }
    if ((mask & picktypes::PointMasses) != 0) {
        append(ids, PointMasses);
    }
    if ((mask & picktypes::TieReferencePoints) != 0) {
        append(ids, pickTypeIds(TieReferencePointTypes));
    }
    return ids;
}

host::Matrix3 PointMassBizLogicSS::eulerToMatrix(const SettedFloatValueWraper& alpha,
                                                 const SettedFloatValueWraper& beta,
                                                 const SettedFloatValueWraper& gamma) {
    host::UTMPosition position;
    // One set angle is enough for all three to be used, the unset ones with whatever value they
    // hold. With only beta set to 90, the call gets alpha's stored value, 90 and gamma's stored
    // value. With none set, the matrix is that of a default UTMPosition, the same one orientation_
    // starts with.
    if (alpha.isSet || beta.isSet || gamma.isSet) {
        position.setEulerAngle(alpha.value.value, beta.value.value, gamma.value.value);
    }
    return position.getMatrix3();
}

Zyn::ZynDouble3DPoint PointMassBizLogicSS::pickCentre(const References& picks) const {
    Zyn::ZynDouble3DPoint centre;
    if (!picks.empty() && host::RegionHelper::getBoundingBoxCenterByRefs(picks, centre)) {
        return centre;
    }
    // Reached for no picks and for a failed bounding box; returning a fresh point discards
    // anything the failed call may have written to centre.
    return {};
}

// The number of points need not match the number of picks: a meshed face with 4 nodes gives 4
// points, while a pick without a location gives none. A node reported by two picks is added twice.
PointMassBizLogicSS::Points PointMassBizLogicSS::collectAttachmentPoints(const References& picks) const {
    Points points;
    // A piece without a place adds no point.
    const auto add = [&points](const std::optional<Zyn::ZynDouble3DPoint>& point) {
        if (point) {
            points.push_back(toFloat(*point));
        }
    };
    for (const host::EntityReference& pick : picks) {
        const std::uint32_t type = host::filterTypeId(pick);
        if (host::SelectFilter::isNode(type)) {
            add(host::MeshHelper::getNodeLocation(pick));
        } else if (host::SelectFilter::isTieReferencePoint(type)) {
            add(host::TieAssistantTool::getLocation(pick));
        } else {
            const host::GeomTopo geometry(pick);
            const host::EntityReferenceSequence nodes = geometry.getNodeReferences();
            // A piece whose meshes put no node on it (a vertex of a meshed body) stands at its own
            // place, as an unmeshed piece does.
            if (!geometry.isMeshed() || nodes.empty()) {
                // An unmeshed piece that still reports nodes gets both its own place and, from the
                // loop below, the place of each node.
                add(host::GeometryHelp::getLocation(pick));
            }
            for (const host::EntityReference& node : nodes) {
                add(host::MeshHelper::getNodeLocation(node));
            }
        }
    }
    return points;
}

}  // namespace drovek::vorla::plugin::modeling
