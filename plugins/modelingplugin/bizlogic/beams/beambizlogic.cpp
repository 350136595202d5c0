#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"

#include <string_view>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The change kinds the panel follows. The host announces a new entity as made (7), an undone
// removal too; both are additions for the panel.
constexpr std::int32_t AddedKind = host::ChangeKind::Added;
constexpr std::int32_t MadeKind = host::ChangeKind::Created;
constexpr std::int32_t ChangedKind = host::ChangeKind::Updated;
constexpr std::int32_t RemovedKind = host::ChangeKind::Removed;
constexpr std::int32_t DiscardedKind = 4;

// The types observed while a panel is attached, in the order they are registered.
const std::array<const char16_t*, 4> ObservedTypeKeys{
    host::entitytype::BeamShapeStandard, host::entitytype::BeamShapeNumeric, host::beamtype::ShapeProfiling,
    host::beamtype::OneDProfile};

}  // namespace

BeamBizlogic::BeamBizlogic()
    : profileRefresh_(host::beampanel::RefreshProfiles,
                      [this] { refreshed(host::beampanel::RefreshProfiles); }),
      shapeRefresh_(host::beampanel::RefreshShapes, [this] { refreshed(host::beampanel::RefreshShapes); }),
      spanRefresh_(host::beampanel::RefreshSpans, [this] { refreshed(host::beampanel::RefreshSpans); }) {}

// The registry lets its feature objects go before its feature services, so the assignment tool
// still stands when the observation of it is withdrawn here.
BeamBizlogic::~BeamBizlogic() {
    if (observedTool_ != nullptr) {
        observedTool_->removeAssignObserver(this);
    }
}

IAssignBeamBizLogic* BeamBizlogic::assignTool() const {
    IBizlogicFactory* registry = host::InterfaceStub::getIBizlogicFactory();
    return registry == nullptr
               ? nullptr
               : dynamic_cast<IAssignBeamBizLogic*>(registry->getBizlogic(host::commandname::AssignBeam));
}

std::int32_t BeamBizlogic::setPanelListener(BeamSectionPanelListener* listener) {
    panelListener_ = listener;
    if (observedTool_ != nullptr) {
        observedTool_->removeAssignObserver(this);
        observedTool_ = nullptr;
    }
    for (std::size_t i = 0; i < observedTypes_.size(); ++i) {
        if (listener == nullptr) {
            observedTypes_[i].stop();
        } else {
            observedTypes_[i].observe(this, icu::UnicodeString(ObservedTypeKeys[i]));
        }
    }
    if (listener != nullptr) {
        observedTool_ = assignTool();
        if (observedTool_ != nullptr) {
            observedTool_->addAssignObserver(this);
        }
    }
    return 0;
}

void BeamBizlogic::tell(const char* eventName) {
    if (panelListener_ != nullptr) {
        panelListener_->notify(eventName);
    }
}

void BeamBizlogic::notifyAssociationChanged() {
    tell(host::beampanel::AssociationChanged);
}

void BeamBizlogic::sessionChanged(std::int32_t change) {
    (void)change;
    tell(host::beampanel::ShapeClear);
    tell(host::beampanel::SpanClear);
    tell(host::beampanel::ProfileClear);
}

void BeamBizlogic::onAssignStateChanged() {
    tell(host::beampanel::AssignStateChange);
}

void BeamBizlogic::refreshed(const std::string& name) {
    if (panelListener_ == nullptr || name != host::beampanel::RefreshShapes) {
        return;
    }
    if (!addedShapes_.empty()) {
        tell(host::beampanel::ShapeAdd);
    }
    if (!deletedShapes_.empty()) {
        tell(host::beampanel::ShapeDelete);
    }
    if (!changedShapes_.empty()) {
        tell(host::beampanel::ShapeChange);
    }
}

bool BeamBizlogic::entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) {
    if (const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity);
        !object.isNull() && !object->isActive()) {
        return false;
    }
    if (softCast<IBeamShapeEntityInterface>(entity).isNull()) {
        return false;
    }
    const char* event = nullptr;
    if (kind == AddedKind || kind == MadeKind) {
        event = collectAddedShape(entity, data) ? host::beampanel::ShapeAdd : nullptr;
    } else if (kind == ChangedKind) {
        event = collectChangedShape(entity, data) ? host::beampanel::ShapeChange : nullptr;
    } else if (kind == RemovedKind || kind == DiscardedKind) {
        BeamShapeRecord removed;
        removed.entityId = beamshapes::entityIdOf(entity);
        deletedShapes_.push_back(removed);
        event = host::beampanel::ShapeDelete;
    }
    if (event != nullptr &&
        host::UIUpdateManager::instance().isRefreshEnabled(host::beampanel::RefreshShapes)) {
        tell(event);
    }
    return false;
}

void BeamBizlogic::reloadShapes() {
    if (panelListener_ == nullptr) {
        return;
    }
    const appfw::IEntities shapes = beamshapes::allShapes();
    if (shapes.empty()) {
        return;
    }
    addedShapes_.clear();
    deletedShapes_.clear();
    changedShapes_.clear();
    tell(host::beampanel::ShapeClear);
    addedShapes_.reserve(shapes.size());
    const DataBunch none;
    for (const auto& shape : shapes) {
        (void)collectAddedShape(shape, none);
    }
    tell(host::beampanel::ShapeAdd);
}

void BeamBizlogic::selectShape(std::uint32_t shapeId) {
    if (panelListener_ == nullptr) {
        return;
    }
    const beamshapes::FoundShape found = beamshapes::findShape(shapeId);
    if (found.entity.isNull()) {
        return;
    }
    (void)updateSelectedShape(found.entity);
    tell(host::beampanel::ShapeUpdateSelected);
}

}  // namespace drovek::vorla::plugin::modeling
