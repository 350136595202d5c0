// The composite tool's start and end, the choice of its panel (picked in the view, edited from the
// browser, or made from a bare sheet body), the instructions over candidate bodies, and the view
// commands that zoom to the panel and back.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/tools.h"
#include "host/api/keys/view.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/facetselection.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

using namespace composite;

namespace {

// Cursor for hovering while a panel is being chosen; onHover switches to another one over a facet
// body.
constexpr const char* PanelCursor = "composite_layered_panel.cur";

using BodyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>;

// The outcome of the command is dropped, so a zoom whose command fails reports nothing to its
// caller.
void runViewCommand(const char* name, const char* plugin, const DataBunch& parameters) {
    host::CmdInvoker invoker(name, false, false, plugin);
    (void)invoker.invoke(parameters);
}

// The order of the tests decides the text, as the first match wins: a body with a panel answers
// BodyHasPanel even if it also has a section and a material. With only hasSection true, the first
// two tests fail and the third gives BodyHasSection. A body with no flag set gets the plain
// ChoosePanel text.
int hoverInstruction(const BodyColorEntry& entry) {
    if (entry.hasPanel) {
        return instruction::BodyHasPanel;
    }
    if (entry.hasSection && entry.hasMaterial) {
        return instruction::BodyHasBoth;
    }
    if (entry.hasSection) {
        return instruction::BodyHasSection;
    }
    return entry.hasMaterial ? instruction::BodyHasMaterial : instruction::ChoosePanel;
}

}  // namespace

// Without a presentation model for the palette this does nothing, so tool start and end go on
// without it.
void CompositeBizLogicSS::setCompositeOption(bool on) {
    if (auto* palette = host::InterfaceStub::getPMAccessManager()->getPresentationModel(
            host::compositepanel::PresentationModel)) {
        palette->setValue(host::compositepanel::Option, Zyn::ZynAny_22_3(on), true);
    }
}

void CompositeBizLogicSS::attachToOrientationPanel(bool attach) {
    const auto orientation = objectOrientationService();
    if (!orientation) {
        return;
    }
    // The cast names the one interface through which this object is handed over. Start and end
    // pass the same one, so the session that ends is the one that was started.
    const Zyn::ZynIService self(static_cast<ZynICompositeBizLogicInterface*>(this));
    if (attach) {
        orientation->startSession(self);
    } else {
        orientation->endSession(self);
    }
}

// The stage stays Starting while the observers, the display entities and the empty panel data are
// set up. ChoosingPanel, the stage in which onSelect and onHover look at bodies, is set once
// displayEntities_ exists.
CompositeBizLogicSS::Result CompositeBizLogicSS::onToolStart() {
    setCompositeOption(true);
    setStage(stage::Starting);
    for (std::size_t index = 0; index < ObservedTypes.size(); ++index) {
        observations_[index].observe(this, ObservedTypes[index]);
    }
    displayEntities_ = std::make_unique<CompositeDisplayEntities>();
    updatePanelData({});
    setStage(stage::ChoosingPanel);
    attachToOrientationPanel(true);
    return {};
}

// Idle comes first because onEditEntity returns at once in that stage, and onSelect and onHover
// act only in stages of their own. The observations stop before the panel and the display entities
// go, so no observed change arrives while they are being taken down.
CompositeBizLogicSS::Result CompositeBizLogicSS::onToolEnd() {
    setStage(stage::Idle);
    for (auto& observation : observations_) {
        observation.stop();
    }
    currentPanel_.release();
    // From here until the next start displayEntities_ is null, which is why other methods test it
    // before use.
    displayEntities_.reset();
    updatePanelData({});
    setCompositeOption(false);
    attachToOrientationPanel(false);
    return {};
}

// The stage decides what a pick means. While a ply is being assigned it sends AddPlyCommand
// without looking at what was picked; while a panel is being chosen it sets the current panel;
// otherwise it is ignored. Only an empty pick while choosing a panel counts as a failure.
CompositeBizLogicSS::Result CompositeBizLogicSS::onSelect(const Event& /*event*/, const Picks& picks) {
    const auto references = host::EntConvert::toEntRefSeq(picks);
    if (stage_ == stage::AssigningPly) {
        notifyPanelState(host::compositeevent::AddPlyCommand);
        return {};
    }
    if (stage_ != stage::ChoosingPanel) {
        return {};
    }
    if (references.empty()) {
        return Result::failure();
    }
    clearMessageTexts();
    const Zyn::ZynIService picked = objectOf(references[0]);
    const auto body = softCast<Zyn::EOM::IEOMGeomBodyInterface>(picked);
    if (body && host::SelectFilter::isSheetBody(references[0])) {
        // When the user declines, the stage is still ChoosingPanel and the message below is
        // skipped, so another body can be picked.
        if (!choosePanelOnBody(body, references[0])) {
            return {};
        }
    } else {
        // For an object that is no layered panel the cast gives an empty pointer, which also
        // clears an earlier choice. The stage then stays ChoosingPanel and the next pick is
        // handled afresh.
        currentPanel_ = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(picked);
        if (currentPanel_) {
            setStage(stage::PanelGlyphs);
        }
    }
    host::MessageHandler::showMessage(infoMessage_, host::Severity::Info, false);
    return {};
}

// The body's first panel becomes the current one; a body without one becomes a new panel, after
// the user agreed to lose its material and section assignments. False when the user did not.
bool CompositeBizLogicSS::choosePanelOnBody(const BodyPointer& body, const host::EntityReference& reference) {
    // This lookup comes before the warning, so a body that already bears a panel is taken without
    // a question and without running the create command.
    const auto panels = body->getReferencingObjects(host::objectclass::LayeredPanel);
    if (!panels.empty()) {
        currentPanel_ = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(panels[0]);
        setStage(stage::PanelGlyphs);
        return true;
    }
    // Both calls collect into the same container, so a single question covers materials and
    // sections together. A body with neither leaves it empty and no question is asked.
    Associations associations;
    collectBodyAssociations(ObjectPointer(body), associations, host::objectclass::LineIsoMaterial);
    collectBodyAssociations(ObjectPointer(body), associations, host::objectclass::ShellSection);
    if (!associations.empty()) {
        const auto answer = host::MessageHandler::showPopMessage(
            host::LocalStr(host::compositetext::RemoveMaterialSection).getUStr(), host::Severity::Warning,
            host::LocalStr(host::compositetext::Proceed).getUStr(),
            host::LocalStr(host::compositetext::WarningTitleId).getUStr());
        if (!answer.isOk()) {
            return false;
        }
    }
    DataBunch parameters;
    parameters.setValue(host::compositekey::Surface, reference);
    host::CmdInvoker invoker(host::commandname::CreateCompositePanel, host::plugins::ModelingPlugin);
    (void)invoker.invoke(parameters);
    const auto made = invoker.getOutputParams().getValueOr<EntityPointer>(host::compositekey::PanelOut, {});
    currentPanel_ = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(made);
    setStage(stage::PanelGlyphs);
    return true;
}

CompositeBizLogicSS::Result CompositeBizLogicSS::onHover(const Event& /*event*/, const Picks& picks) {
    if (stage_ != stage::ChoosingPanel) {
        return {};
    }
    auto& instruction = host::AtMouseInstruction::instance();
    const auto references = host::EntConvert::toEntRefSeq(picks);
    // Facet bodies are settled first, with their own cursor and text. The instruction object is
    // shared and keeps its cursor, so the panel cursor is set again below for every other hover.
    if (!references.empty() && host::GeometryHelp::isFacetBody(references[0])) {
        instruction.setCursorIcon(FacetBodyCursor);
        instruction.show(instruction::FacetBody);
        return {};
    }
    instruction.setCursorIcon(PanelCursor);
    int shown = instruction::ChoosePanel;
    if (!references.empty()) {
        // The map is keyed by the object interface, so the hovered reference is converted to it
        // before the search. A body that is not in the map keeps the ChoosePanel text.
        const auto found =
            entityColors_.find(softCast<Zyn::EOM::IEOMObjectInterface>(objectOf(references[0])));
        if (found != entityColors_.end()) {
            shown = hoverInstruction(found->second);
        }
    }
    instruction.show(shown);
    return {};
}

// Accepts a panel or a ply. For a ply the panel is its parent, and the stage passes through
// PanelGlyphs to Plies; for a panel it stops at PanelGlyphs. Anything else leaves the current
// panel and the stage as they were.
void CompositeBizLogicSS::onEditEntity(const host::EntityReference& reference) {
    if (stage_ == stage::Idle) {
        return;
    }
    const host::ScopeWait wait(true, true);
    const auto object = objectOf(reference);
    auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(Zyn::ZynIService(object));
    const auto ply = softCast<Zyn::EOM::IEOMPlyInterface>(Zyn::ZynIService(object));
    if (!panel && ply) {
        panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(Zyn::ZynIService(ply->getParent()));
    }
    if (!panel) {
        return;
    }
    currentPanel_ = panel;
    setStage(stage::PanelGlyphs);
    if (!ply) {
        return;
    }
    setStage(stage::Plies);
    // The name is stored before the event goes out, so a listener that reads selectedPly in
    // response finds the new ply.
    if (const auto service = lockDataService()) {
        service->getData().selectedPly =
            softCast<appfw::IEntityInterface>(Zyn::ZynIService(ply))->getWideName();
        notifyPanelState(host::compositeevent::SelectedPly);
    }
}

void CompositeBizLogicSS::releaseCurrentPanel() {
    currentPanel_.release();
    updatePanelData({});
    // The display entities are detached from the panel before the glyphs are placed, so the
    // placing no longer works from the released panel.
    if (displayEntities_) {
        displayEntities_->attachToPanel({});
        displayEntities_->placePanelGlyphs();
    }
}

// Body, mesh, panel, plies, zones and glyphs go into one list, and both commands get that same
// list, so what is zoomed to is also what stays visible.
void CompositeBizLogicSS::onZoomInCommand() {
    if (!currentPanel_) {
        return;
    }
    appfw::IEntities entities;
    const auto add = [&entities](const Zyn::ZynIService& object) {
        // Objects that do not answer the entity interface are left out, which keeps empty pointers
        // out of the list.
        if (auto entity = softCast<appfw::IEntityInterface>(object)) {
            entities.push_back(entity);
        }
    };
    // The body answers no entity of its own: it goes by its reference, with its shell mesh.
    host::EntityReferenceSequence shown;
    if (const auto body = currentPanel_->getGeomBody()) {
        const host::GeomTopo topology(body);
        shown.push_back(topology.reference());
        if (const auto mesh = softCast<Zyn::EOM::IPersistentObjectInterface>(
                Zyn::ZynIService(topology.get2DConMesh().target()))) {
            add(Zyn::ZynIService(
                host::ServiceHelper::getEOMObjectFactory()->openObjectById(mesh->getPersistentId())));
        }
    }
    add(Zyn::ZynIService(currentPanel_));
    for (const auto& ply : currentPanel_->getPlies()) {
        add(Zyn::ZynIService(ply));
    }
    for (const auto& zone : currentPanel_->getZones()) {
        add(Zyn::ZynIService(zone));
    }
    if (displayEntities_) {
        for (const auto& glyphs : displayEntities_->getEntities()) {
            if (glyphs) {
                entities.push_back(glyphs);
            }
        }
    }
    // The body's reference is already in the list and the entities follow it. A body with a mesh,
    // three plies, one zone and no glyphs gives 1 + 1 + 1 + 3 + 1 = 7 references, the third being
    // the panel, if each entity converts to one.
    for (const auto& reference : host::EntConvert::toEntRefSeq(entities)) {
        shown.push_back(reference);
    }
    // The bundle carries the list by reference: it is held here while the commands run.
    const EntityList list(host::EntConvert::toEntRefList(host::PluginHelper::toInstanceEntRefs(shown)));
    DataBunch parameters;
    parameters.setValue(host::parameterkey::Entities, list);
    runViewCommand(host::commandname::view::ZoomTo, host::plugins::DisplayPlugin, parameters);
    runViewCommand(host::commandname::view::ShowOnlyEntities, host::plugins::ShellPlugin, parameters);
}

void CompositeBizLogicSS::onZoomOutCommand() {
    // Everything is shown again before the view is fitted, so the fit does not run while objects
    // are still hidden. No current panel is needed, unlike for zooming in.
    runViewCommand(host::commandname::view::ShowAll, host::plugins::ShellPlugin, {});
    runViewCommand(host::commandname::view::FitView, host::plugins::DisplayPlugin, {});
}

}  // namespace drovek::vorla::plugin::modeling
