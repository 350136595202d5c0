// The panel's ply work: the add-ply command (a new ply, or the edited one), the adding-ply switch,
// the end of the adding stage, and the ply and zone the panel asks the tool to show.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/display/colormanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::int32_t OneColor = 1;

SettedFloatValueWraper numberOf(const ModelingServiceModule::OptionalNumber& number, std::uint16_t code) {
    return {number.set, number.set ? number.value : 0.0, code};
}

// Every material entity of the name, in the entity factory's order; none for an empty name.
host::EntityReferenceSequence materialsNamed(const std::wstring& name) {
    host::EntityReferenceSequence found;
    const icu::UnicodeString wanted = fromWide(name);
    if (wanted.isEmpty()) {
        return found;
    }
    for (const auto& material :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::LineIsoMaterial)) {
        if (material->getName() == wanted) {
            found.push_back(material->getEntityReference());
        }
    }
    return found;
}

}  // namespace

void CompositeBizLogicSS::onAddPlyCommand() {
    const auto service = lockDataService();
    if (!currentPanel_ || !service) {
        return;
    }
    const Record& record = service->getData();
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    // A bundle carries the lists by reference: they are held here while the command runs.
    const EntityList target = selection ? selection->getSelection() : EntityList();
    const EntityList materials(host::EntConvert::toEntRefList(materialsNamed(record.plyMaterialName)));
    DataBunch values;
    values.setValue(host::compositekey::Target, target);
    values.setValue(host::compositekey::LayeredPanel,
                    softCast<appfw::IEntityInterface>(currentPanel_)->getEntityReference());
    values.setValue(host::compositekey::Material, materials);
    values.setValue(host::compositekey::Thickness, numberOf(record.plyThickness, host::UnitCode::Length));
    values.setValue(host::compositekey::Angle, numberOf(record.plyAngle, host::UnitCode::Angle));
    DataBunch command;
    if (record.editingPly) {
        const auto panelEntity = softCast<ICompositePanelEntityInterface>(currentPanel_);
        if (const auto ply = panelEntity ? panelEntity->getPlyByName(record.selectedPly) : EntityPointer()) {
            values.setValue(host::compositekey::Ply, ply->getEntityReference());
            command.setValue(host::compositekey::Parameters, values.toCmdParams());
            (void)host::CmdInvoker(host::commandname::EditCompositePly, host::plugins::ModelingPlugin)
                .invoke(command);
        }
        setStage(composite::stage::Plies);
        return;
    }
    const auto colors = softCast<host::ZynIColorManagerInterface>(host::ServiceHelper::getColorManager());
    values.setValue(
        host::compositekey::Color,
        static_cast<std::int32_t>(colors ? colors->nextColor(host::entitytype::CompositePly, OneColor) : 0));
    clearMessageTexts();
    command.setValue(host::compositekey::Parameters, values.toCmdParams());
    host::CmdInvoker invoker(host::commandname::CreateCompositePly, host::plugins::ModelingPlugin);
    (void)invoker.invoke(command);
    const auto made = invoker.getOutputParams().getValueOr<EntityPointer>(host::compositekey::PlyOut, {});
    if (const auto again = lockDataService(); made && again) {
        again->getData().selectedPly = made->getWideName();
        notifyPanelState(host::compositeevent::SelectedPly);
    }
    // No warp/weft lines of the ply are drawn, so none failed.
    reportWarpWeftFailures(0);
    if (!messageText1_.isEmpty()) {
        // The tool may be gone when the work item runs, so the item holds it weakly.
        host::WorkItemManager::instance().push(
            [tool = getWeakReference()] {
                const auto live = softCast<ZynICompositeBizLogicInterface>(tool->resolve());
                if (auto* composite = dynamic_cast<CompositeBizLogicSS*>(live.target())) {
                    host::MessageHandler::showMessage(composite->infoMessage_, host::Severity::Info, false);
                }
            },
            true);
    }
}

void CompositeBizLogicSS::onAddingPlyStage() {
    if (const auto service = lockDataService()) {
        service->getData().addingPly = false;
        notifyPanelState(host::compositeevent::AddingPly);
    }
}

void CompositeBizLogicSS::onAddingPly() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    const Record& record = service->getData();
    addingPly_ = record.addingPly && record.editingPly;
    setStage(record.addingPly ? composite::stage::AssigningPly : composite::stage::Plies);
    if (addingPly_ && currentPanel_) {
        selectEditedPlyFaces(record);
    }
}

void CompositeBizLogicSS::selectEditedPlyFaces(const Record& record) {
    const auto panel = strictCast<ICompositePanelEntityInterface>(currentPanel_);
    const auto ply = strictCast<Zyn::EOM::IEOMPlyInterface>(panel->getPlyByName(record.selectedPly));
    const auto region = ply ? softCast<Zyn::EOM::IEOMRegionInterface>(Zyn::ZynIService(ply->getRegion()))
                            : Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>();
    if (!region) {
        return;
    }
    const auto faces = host::PluginHelper::toInstanceEntRefs(
        host::PluginHelper::getReferencedObjectFromAttachmentRegion(region));
    if (const auto selection =
            softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager())) {
        selection->selectEntities(0, host::EntConvert::toEntRefList(faces));
    }
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        display->highlightEntitySequence(0, 0, host::PluginHelper::getHighlightEntitySeq(faces));
    }
}

void CompositeBizLogicSS::dropZonesFromSelection() {
    if (const auto selection =
            softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager())) {
        selection->deselectTypes({host::filterTypeId(icu::UnicodeString(host::entitytype::CompositeZone))});
    }
}

}  // namespace drovek::vorla::plugin::modeling
