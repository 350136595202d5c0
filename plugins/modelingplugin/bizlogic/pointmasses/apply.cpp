// Apply: the bundle of the panel's values and the tool's picks, queued for the host's creation
// command or written into the point mass being edited, and the tool's return to its first stage.

#include <vector>

#include "host/api/commands/createentityhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/pointmass.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;
namespace property = host::propertykey::pointmass;
namespace bundlekey = host::pointmasskey;

constexpr const char* NameProperty = "name";
// The stored orientation's values in the order the edit hands them: the transpose of the matrix.
constexpr std::array<std::size_t, 9> Transposed{0, 3, 6, 1, 4, 7, 2, 5, 8};

// The picks become a list that the bundles only name, so whoever puts the result in a bundle also
// has to keep the returned pointer until the bundle has been applied.
PointMassBizLogicSS::EntityList referenceList(const host::EntityReferenceSequence& references) {
    return softCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(references));
}

// The coordinate system the orientation parameters name.
PointMassBizLogicSS::EntityList selectedSystems(const Zyn::CmdParameters& orientation) {
    EntityList list;
    (void)DataBunch(orientation).getValue(bundlekey::SelectedStandardCoordSys, list);
    return list;
}

}  // namespace

// Both apply paths use this for the orientation part of their bundle. The edit asks for the angles
// here, while creation leaves them out, because orientPointMass reads them from the mass data
// instead.
Zyn::CmdParameters PointMassBizLogicSS::orientationParameters(const std::string& clientKind, bool withAngles,
                                                              const PointMassPanelData& data) {
    Zyn::CmdParameters out;
    out.push_back(
        {bundlekey::UseStandardCoordSys, Zyn::ZynAny_22_3(orientation::isIntegCoordSysOff(clientKind))});
    out.push_back({bundlekey::SelectedStandardCoordSys,
                   Zyn::ZynAny_22_3(orientation::getSelectedReferenceConstraint())});
    if (withAngles) {
        out.push_back({bundlekey::Alpha, Zyn::ZynAny_22_3(data.alpha)});
        out.push_back({bundlekey::Beta, Zyn::ZynAny_22_3(data.beta)});
        out.push_back({bundlekey::Gamma, Zyn::ZynAny_22_3(data.gamma)});
    }
    return out;
}

// editedPointMass_ decides between writing into an existing point mass and making a new one.
// Creation copies the picks into its bundle before resetAfterCreation empties them, so these two
// calls cannot change places. The edit path does its own resetting inside buildEditParameters.
void PointMassBizLogicSS::applyPointMass() {
    if (editedPointMass_) {
        queueEdit();
        return;
    }
    queueCreation();
    resetAfterCreation();
}

void PointMassBizLogicSS::queueEdit() {
    const Zyn::CmdParameters parameters = buildEditParameters();
    for (const Zyn::CmdParameter& each : parameters) {
        // buildEditParameters has already shown its message when it adds this marker, so the edit
        // ends quietly with nothing queued.
        if (each.name == bundlekey::InvalidEditing) {
            return;
        }
    }
    DataBunch bundle(parameters);
    const PointMassPanelData data = dataService_ ? dataService_->getPointMassData() : PointMassPanelData();
    bundle.setValue(NameProperty, data.common.name);
    bundle.setValue(property::CreateOption,
                    data.common.inertia.approach ? pointmassoption::Attached : pointmassoption::Alone);
    bundle.setValue(property::CommonData, data.common);
    const Zyn::CmdParameters orientation =
        orientationParameters(orientationclient::ObjectProperty, true, data);
    bundle.setValue(property::Orientation, orientation);
    // buildEditParameters has just filled editLists_ with the lists the bundle names. The copy
    // gives the queued item its own hold on them, so a later edit that clears editLists_ does not
    // release them early; the selected coordinate systems are added for the same reason.
    std::vector<EntityList> held = editLists_;
    held.push_back(selectedSystems(orientation));
    // The item captures a copy of the bundle but the tool itself by pointer, so the tool has to
    // live until the item has run.
    host::WorkItemManager::instance().push([this, bundle, held] { applyQueuedBundle(bundle); }, true);
}

void PointMassBizLogicSS::queueCreation() {
    const Zyn::ZynResult_22_3 ready = checkCreationInputs();
    if (!ready.isOk()) {
        problems_.insert(ready.status());
        const icu::UnicodeString reason = host::LocalStr(*problems_.begin()).getUStr();
        host::MessageHandler::showMessage(static_cast<unsigned>(text::CreationRefused), {reason},
                                          host::Severity::Error);
    }
    // Any entry in problems_ stops the creation, including one recorded before this call, even
    // when the check above has passed.
    if (!problems_.empty() || !dataService_) {
        return;
    }
    // The bundle names its reference lists without holding them, so the work item holds them
    // until the bundle has been applied.
    PointMassRemoteParam remote;
    // A referenced location carries references only; any other kind sets isPoint and carries the
    // coordinates too, and buildLocationRegion picks its branch by isPoint.
    if (locationKind_ == location::Referenced) {
        remote.references = referenceList(host::TieAssistantTool::convertSub2Ties(locationRefs_));
    } else {
        remote.isPoint = true;
        remote.point = location_;
        remote.references = referenceList(locationRefs_);
    }
    const PointMassPanelData data = dataService_->getPointMassData();
    const PointMassRegionParam regions{referenceList(attachmentRegions_)};
    const Zyn::CmdParameters extended = orientationParameters(orientationclient::PointMass, false, data);
    DataBunch bundle;
    bundle.setValue(bundlekey::Mass, data);
    bundle.setValue(bundlekey::Regions, regions);
    bundle.setValue(bundlekey::Remote, remote);
    bundle.setValue(bundlekey::Extended, extended);
    host::WorkItemManager::instance().push(
        [this, bundle,
         held = std::vector<EntityList>{regions.regions, remote.references, selectedSystems(extended)}] {
            applyQueuedBundle(bundle);
        },
        true);
}

void PointMassBizLogicSS::resetAfterCreation() {
    attachmentRegions_ = {};
    location_ = {};
    locationRefs_ = {};
    locationKind_ = location::None;
    clearToolHighlights(true);
    // In dual mode the next point mass starts again with its regions, so the preview no longer
    // counts as built; the other modes return to the location stage.
    if (selectionMode_ == selection::Dual) {
        currentStage_ = stage::Regions;
        previewBuilt_ = false;
        activeStageButton_ = button::Regions;
        announceProperty(key::IsActive);
    } else {
        currentStage_ = stage::Location;
    }
    refreshPanelState();
    if (isEditing_ || selectionMode_ != selection::Single) {
        applyStageFilter();
    }
    applyStagePickMode();
    removeSpider();
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
    }
    announceProperty(key::TipColor);
    announceProperty(key::ApplyEnable);
}

void PointMassBizLogicSS::applyQueuedBundle(const DataBunch& bundle) {
    // The choice is made when the work item runs, so editedPointMass_ has to be still set then for
    // an edit bundle to reach its point mass.
    if (editedPointMass_) {
        const EntityPointer entity = softCast<appfw::IEntityInterface>(editedPointMass_);
        appfw::IEntities edited;
        edited.push_back(entity);
        // The system the point mass was oriented by and the one it is oriented by now go into the
        // browser group their use asks for, within the edit's own step, and again after its undo
        // and redo.
        const auto regroup = regroupingAfterEdit(edited);
        // The flag is up only while setProperties runs; entityChanged is called after it is down
        // again.
        isApplyingEdit_ = true;
        (void)host::EditEntityHelper(entity).setProperties(bundle, true, true, regroup);
        isApplyingEdit_ = false;
        (void)entityChanged(2, entity);
        return;
    }
    (void)host::CreateEntityHelper(host::commandname::CreatePointMassAndInertia2).create(bundle);
}

Zyn::CmdParameters PointMassBizLogicSS::buildEditParameters() {
    Zyn::CmdParameters parameters;
    // The parameters name their reference lists without holding them; the tool holds them until the
    // edit has been applied.
    editLists_.clear();
    const auto held = [this](const EntityList& list) {
        editLists_.push_back(list);
        return list;
    };
    // A refusal returns before any stage, pick or location member is changed here, so the same
    // edit can be corrected and applied again. The marker carries no value; its name alone is what
    // queueEdit looks for.
    if (!checkCreationInputs().isOk()) {
        parameters.push_back({bundlekey::InvalidEditing, Zyn::ZynAny_22_3()});
        host::MessageHandler::showMessage(static_cast<unsigned>(text::EditRefused), host::Severity::Error,
                                          false);
        return parameters;
    }
    // With the approach set, picked references no longer stand for the location by themselves: the
    // kind becomes Point, so location_ is written as coordinates and the references go along
    // beside it. This has to precede the line that stores the kind.
    if (locationKind_ == location::Referenced && !locationRefs_.empty() && dataService_ &&
        dataService_->getApproach()) {
        locationKind_ = location::Point;
    }
    parameters.push_back({property::EndPointMode, Zyn::ZynAny_22_3(locationKind_)});
    if (locationKind_ == location::Point || locationKind_ == location::PickedPoint) {
        parameters.push_back({property::EndPointLocation, Zyn::ZynAny_22_3(location_)});
        if (!locationRefs_.empty()) {
            if (const auto list = held(referenceList(locationRefs_))) {
                parameters.push_back({property::EndPointReference, Zyn::ZynAny_22_3(list)});
            }
        }
    } else if (const auto list =
                   held(referenceList(host::TieAssistantTool::convertSub2Ties(locationRefs_)))) {
        parameters.push_back({property::EndPointReference, Zyn::ZynAny_22_3(list)});
    }
    if (const auto regions = host::EntConvert::toEntRefList(attachmentRegions_)) {
        parameters.push_back(
            {property::AttachmentRegion,
             Zyn::ZynAny_22_3(held(strictCast<host::IEntityReferenceConstListInterface>(regions)))});
    }
    Zyn::ZynSequence<double> values;
    // Position 1 receives element 3 and position 3 receives element 1, while elements 0, 4 and 8
    // stay on the diagonal.
    for (const std::size_t index : Transposed) {
        values.push_back(orientation_.at(index));
    }
    parameters.push_back({property::Orientation, Zyn::ZynAny_22_3(values)});
    // The values are already in the parameters and the lists in editLists_, so the tool's stage
    // and picks can be reset from here without touching the edit being built.
    currentStage_ = selectionMode_ == selection::Single ? stage::Location : stage::Regions;
    resetPicks();
    removeSpider();
    return parameters;
}

}  // namespace drovek::vorla::plugin::modeling
