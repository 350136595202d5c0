// A pick run: the tool's selection follows the picks, the candidates are collected, and when they
// form an instance group the existing glue is asked about and "CreateGlueEx" glues them.

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

void GlueGestureHandler::updateSelection(const Entities& picks) {
    // In this mode the selection only grows: accepted picks are added, and what was selected
    // before stays even if it is not among the picks.
    if (lightingBoltMode_) {
        Entities accepted;
        applyPickFilter(picks, accepted);
        selectedEntities_.insert(accepted.begin(), accepted.end());
        return;
    }
    // Otherwise the selection becomes the picks. With A and B selected and B and C picked, B is
    // known and kept unfiltered, C has to pass the filter, and A drops out. The split must come
    // before the clear, as it looks picks up in the old selection.
    Entities known;
    Entities fresh;
    for (const auto& pick : picks) {
        (selectedEntities_.contains(pick) ? known : fresh).push_back(pick);
    }
    Entities accepted;
    applyPickFilter(fresh, accepted);
    selectedEntities_.clear();
    selectedEntities_.insert(accepted.begin(), accepted.end());
    selectedEntities_.insert(known.begin(), known.end());
}

Zyn::ZynResult_22_3 GlueGestureHandler::processPicks(const Entities& picks) {
    updateSelection(picks);
    // The check reads pickedOnce_, so the flag is raised only afterwards; raised earlier, the hint
    // for a first single pick would never show. An incomplete run raises it too.
    const bool incomplete = rejectIncompleteSelection(picks);
    pickedOnce_ = true;
    if (incomplete) {
        return {};
    }
    updateGlueCandidates(Entities(selectedEntities_.begin(), selectedEntities_.end()));
    const Zyn::ZynSequence<Zyn::ZynAny_22_3> ready{
        Zyn::ZynAny_22_3(static_cast<std::int32_t>(glueCandidates_.size()))};
    Zyn::ZynResult_22_3 result;
    bool executed = false;
    if (glueReadyState_ == gluestate::Ready) {
        auto& instruction = host::AtMouseInstruction::instance();
        instruction.setInstructionIcon(glueicon::Instruction);
        instruction.setErrorIcon(glueicon::Warning);
        instruction.show(static_cast<int>(gluemsg::Ready), ready);
        host::MessageHandler::showNoticeMessage(gluemsg::Ready, ready, false);
        // The command runs only after the question about existing glue is answered with OK.
        // Otherwise executed stays false and the report gives the reason from the collected
        // message ids.
        if (confirmExistingGluePatches(cachedTolerance(gluekey::PairTolerance)).isOk()) {
            result = host::CmdHelper::call(*this);
            executed = true;
        }
        reset();
    }
    // The report reads the counters and message ids of this run, so they are cleared after it.
    // Left in place, they would add to the next run's counts and could give its report an old
    // reason.
    reportGlueResult(executed);
    clearRunState();
    return result;
}

void GlueGestureHandler::clearRunState() {
    newPairCount_ = 0;
    gluedPairCount_ = 0;
    updatedGlueCount_ = 0;
    gluedObjectCount_ = 0;
    markedPatchCount_ = 0;
    warningMessageIds_.clear();
    failureMessageIds_.clear();
}

bool GlueGestureHandler::rejectIncompleteSelection(const Entities& picks) {
    const unsigned oneObject = lightingBoltMode_ ? gluemsg::OneObjectImmediate : gluemsg::OneObjectConfirmed;
    // A first single pick gets a hint and stays selected, so that a later pick can join it. A part
    // instance with several objects to glue passes, since it needs no partner.
    if (picks.size() == 1 && !pickedOnce_ && !hasSeveralGlueObjects(picks[0])) {
        host::MessageHandler::showMessage(oneObject, host::Severity::Info);
        host::AtMouseInstruction::instance().show(static_cast<int>(oneObject));
        return true;
    }
    if (selectedEntities_.empty()) {
        const Zyn::ZynSequence<Zyn::ZynAny_22_3> reason{
            Zyn::ZynAny_22_3(host::LocalStr(static_cast<int>(gluemsg::NothingSelected)).getStr())};
        host::MessageHandler::showMessage(gluemsg::NotStarted, reason, host::Severity::Error);
        host::AtMouseInstruction::instance().show(static_cast<int>(modeInstruction()));
        return true;
    }
    if (selectedEntities_.size() == 1) {
        host::AtMouseInstruction::instance().show(static_cast<int>(oneObject));
        // Outside lighting bolt mode a lone object is dropped and the next run starts empty. In
        // that mode it stays and waits for its partner.
        if (!lightingBoltMode_) {
            selectedEntities_.clear();
        }
        return true;
    }
    return false;
}

// A part instance whose part has more than one body or mesh to glue among themselves.
bool GlueGestureHandler::hasSeveralGlueObjects(const host::EntityReference& entity) {
    if (!host::SelectFilter::isPartInstance(entity)) {
        return false;
    }
    const auto part = host::PluginHelper::getPartbyPartInstanceRef(entity);
    if (!part) {
        return false;
    }
    const auto bodies = host::PluginHelper::getBodiesofPart(part);
    const auto meshes = host::PluginHelper::getValidMeshesofPart(part);
    // Without meshes the bodies alone count. Two bodies and one mesh give 3, no body and two
    // meshes give 2, and no body with one mesh stays at 0.
    std::size_t count = bodies.size();
    if (!meshes.empty()) {
        if (bodies.size() > 1 || meshes.size() >= 2) {
            count = bodies.size() + meshes.size();
        } else if (bodies.size() == 1) {
            // One body and one mesh may be the same thing, the mesh being that of the body. Equal
            // ids leave the count at 1 and the answer is false; different ids make it 2. If either
            // mesh cannot be found, the count stays at 1.
            const auto own = meshOfBody(host::GeomTopo(softCast<Zyn::EOM::IEOMGeomBodyInterface>(bodies[0])));
            const auto partMesh = softCast<Zyn::EOM::IPersistentObjectInterface>(
                continuousMeshOf(Zyn::ZynIService(meshes[0].target())));
            if (own && partMesh && *own != partMesh->getPersistentId()) {
                count = 2;
            }
        }
    }
    return count > 1;
}

}  // namespace drovek::vorla::plugin::modeling
