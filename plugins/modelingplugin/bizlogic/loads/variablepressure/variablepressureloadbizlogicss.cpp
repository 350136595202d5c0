// The variable-pressure tool's frame: construction, tool start and end, the undo/redo and change
// notices that keep the edit values in step with the model.

#include "plugins/modelingplugin/bizlogic/loads/variablepressure/variablepressureloadbizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/loads.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* InitialFilterName = "VariablePressureLoad.Initialize";
constexpr const char16_t* ObservedType = host::entitytype::ModelLoadEventVariablePressure;

// The host's notices of a change and of a removal.
constexpr std::int32_t ChangedKind = 2;
constexpr std::int32_t MovedKind = 6;
constexpr std::int32_t RemovedKind = 3;

// The list is reset before this pointer lets go of it, so another holder of the same list sees the
// reset too. An empty pointer is accepted, which lets the tool end without ever having started.
void emptyList(VariablePressureLoadBizLogicSS::ReferenceList& list) {
    if (list) {
        list->reset();
    }
    list.release();
}

}  // namespace

VariablePressureLoadBizLogicSS::ReferenceList VariablePressureLoadBizLogicSS::newReferenceList() {
    Zyn::ZynSmartPointer<host::IEntityReferenceListFactoryInterface> factory;
    factory.narrowFrom(host::ServiceHelper::getEntityRefListFactory().target(), false);
    return factory ? factory->createList() : ReferenceList();
}

VariablePressureLoadBizLogicSS::VariablePressureLoadBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access), alive_(std::make_shared<VariablePressureLoadBizLogicSS*>(this)) {
    bindHandler(GestureSlot::Start, this, &VariablePressureLoadBizLogicSS::onToolStart);
    bindHandler(GestureSlot::Terminate, this, &VariablePressureLoadBizLogicSS::onToolEnd);
    bindHandler(GestureSlot::CommandWithSelection, this, &VariablePressureLoadBizLogicSS::onApplyCode);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) =
        bindGestureHandler(this, &VariablePressureLoadBizLogicSS::onUndoRedo);
    // The callback captures this object directly and passes each reference on to editLoad, the
    // same path that undo, redo and change notices take to read the load again.
    editEntityCallback_ = [this](const host::EntityReference& reference) { editLoad(reference); };
}

VariablePressureLoadBizLogicSS::~VariablePressureLoadBizLogicSS() = default;

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::onToolStart() {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID({}, true, InitialFilterName);
    filter.setPickMode(false, host::SelectionChangeMode::Replace, false);
    // Each start makes new lists, so a run does not share its highlights with the run before it.
    // Either pointer can be empty when the host has no list factory.
    secondaryHighlightList_ = newReferenceList();
    primaryHighlightList_ = newReferenceList();
    loadObservation_.observe(this, icu::UnicodeString(ObservedType));
    return {};
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::onToolEnd() {
    // The load is told that its edit is over while the pointer still holds it. Releasing first
    // would leave no way to clear the mark.
    if (editedLoad_) {
        editedLoad_->setBeingEdited(false);
        editedLoad_.release();
    }
    editBundle_.clear();
    emptyList(secondaryHighlightList_);
    emptyList(primaryHighlightList_);
    loadObservation_.stop();
    host::SelectFilter::instance().setPickMode(false, host::SelectionChangeMode::Replace, false);
    return {};
}

Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::onUndoRedo() {
    // Undo and redo can change the load under the panel, so the load is taken again by its own
    // reference, which reads its values afresh. With no load in edit there is nothing to do.
    if (editedLoad_) {
        editLoad(editedLoad_->getEntityReference());
    }
    return {};
}

bool VariablePressureLoadBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    // The observation is by type, so notices about other variable pressure loads arrive here as
    // well. Comparing the entities keeps those from reloading or ending the current edit.
    if (!editedLoad_ ||
        !host::EntityCompare::equals(strictCast<appfw::IEntityInterface>(editedLoad_), entity)) {
        return true;
    }
    if (kind == ChangedKind || kind == MovedKind) {
        editLoad(editedLoad_->getEntityReference());
    } else if (kind == RemovedKind) {
        // An empty reference names no load, and editLoad takes that as the end of the edit.
        editLoad(host::EntityReference());
    }
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
