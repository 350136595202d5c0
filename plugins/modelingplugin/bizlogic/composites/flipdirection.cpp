// The direction of a panel: the side of its sheet body that counts as the top of the lay-up,
// given by the normals of the body's faces. A flip turns every face of the body the other way
// through the geometry plug-in's flip command, which is also what undoes and redoes it, and turns
// the panel's offset with it. The panel's flip button does the same through the mesh plug-in's
// reversal of shell normals.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/geomcommands.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/keys/composites.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/topologyflip.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char16_t* FlipLabel = u"Flip Direction";

// The flip's own undo: the geometry plug-in's command object turns the faces back and again; the
// journal gives the offset its sign back.
class URFlipDirection final : public URBase {
  public:
    explicit URFlipDirection(FlipCommand command) : URBase(FlipLabel), command_(std::move(command)) {}
    Zyn::ZynResult_22_3 execute() override {
        if (const auto undoable = softCast<appfw::IURCommandInterface>(command_)) {
            (void)undoable->execute();
        }
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        if (const auto undoable = softCast<appfw::IURCommandInterface>(command_)) {
            (void)undoable->undo();
        }
        return {};
    }
    void onRemove() override { command_.release(); }

  private:
    FlipCommand command_;
};

// The faces of the panel's body, each by its reference; none without a body.
host::EntityReferenceSequence panelFaces(const PanelPointer& panel) {
    const auto body = softCast<Zyn::EOM::IEOMGeomBodyInterface>(panel->getGeomBody());
    return body ? faceReferences(host::GeomTopo(body).getChildFaces()) : host::EntityReferenceSequence();
}

// The offset moves the zones off the faces along their normals: turned faces turn it too.
void turnOffset(const PanelPointer& panel) {
    if (panel->hasOffset()) {
        auto offset = panel->getOffset();
        offset.value = -offset.value;
        panel->setOffset(offset);
    }
}

}  // namespace

CompositeBizLogicSS::Result CompositeBizLogicSS::flipPanelDirection(
    const host::EntityReference& panelReference, Command& command) {
    command.release();
    const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(objectOf(panelReference));
    const auto faces = panel ? panelFaces(panel) : host::EntityReferenceSequence();
    // Without the geometry plug-in's flip nothing can turn, so nothing changes.
    const FlipCommand flip = faces.empty() ? FlipCommand() : flipCommandObject();
    if (!flip) {
        return Result::failure();
    }
    const EntityList listed(host::EntConvert::toEntRefList(faces));
    (void)flip->prepare();
    if (!flip->run(flipRequest(listed)).isOk()) {
        return Result::failure();
    }
    (void)flip->finish();
    turnOffset(panel);
    command = Command(new URFlipDirection(flip));
    return {};
}

void CompositeBizLogicSS::onFlipCommand() {
    const auto service = lockDataService();
    if (!currentPanel_ || !service) {
        return;
    }
    const auto faces = panelFaces(currentPanel_);
    if (faces.empty()) {
        return;
    }
    // The bundle carries the lists by reference: they are held here while the command runs.
    const EntityList meshes(host::EntConvert::toEntRefList({}));
    const EntityList geometry(host::EntConvert::toEntRefList(faces));
    DataBunch parameters;
    parameters.setValue(host::compositekey::FemObjects, meshes);
    parameters.setValue(host::compositekey::GeomObjects, geometry);
    // The offset turns first, so that it joins the reversal's step; a refused reversal turns it back.
    turnOffset(currentPanel_);
    host::CmdInvoker reversal(host::commandname::ReverseShellNormal, true, true, host::plugins::FEMPlugin);
    if (!reversal.invoke(parameters).isOk()) {
        turnOffset(currentPanel_);
    }
    if (displayEntities_) {
        if (displayEntities_->directionShown) {
            displayEntities_->updateDirectionArrows();
        }
        double offset = 0.0;
        (void)displayEntities_->placeOffsetMarker({}, offset);
    }
    Record& record = service->getData();
    record.panelOffset = {currentPanel_->hasOffset(),
                          currentPanel_->hasOffset() ? currentPanel_->getOffset().value : 0.0};
    notifyPanelState(host::compositeevent::PanelOffset);
}

}  // namespace drovek::vorla::plugin::modeling
