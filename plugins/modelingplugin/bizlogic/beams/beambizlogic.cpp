/*
 * Turns changes of the model into events for the beam-section panel. `entityChanged` sorts an
 * entity by its interface and hands it to `shapeChanged`, `spanChanged` or `profileChanged`, which
 * put a record on a pending list and answer an event name. The event is told at once if that
 * kind's refresh is on; otherwise the record waits in its list for `refreshed` or a later event.
 * The reloads refill the shape or span list from the whole model. Events pass through `tell`,
 * which drops them while no listener is attached, and `setPanelListener` starts and stops the
 * observation.
 */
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
#include "host/api/properties/profiles.h"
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

// Each callback passes on the same key its registration was made with; `refreshed` picks the lists
// by comparing that name, so a further switch needs a branch there too.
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

IAssignBeamBizLogic* BeamBizlogic::assignTool(const char* filedAs) {
    IBizlogicFactory* registry = host::InterfaceStub::getIBizlogicFactory();
    return registry == nullptr ? nullptr : dynamic_cast<IAssignBeamBizLogic*>(registry->getBizlogic(filedAs));
}

std::int32_t BeamBizlogic::setPanelListener(BeamSectionPanelListener* listener) {
    panelListener_ = listener;
    // The old tool is let go first, also when one listener replaces another, so that no
    // registration is left behind when `observedTool_` is overwritten below. The pointer is kept,
    // not looked up again, so that the withdrawal reaches the very object that was registered
    // with.
    if (observedTool_ != nullptr) {
        observedTool_->removeAssignObserver(this);
        observedTool_ = nullptr;
    }
    for (std::size_t i = 0; i < observedTypes_.size(); ++i) {
        if (listener == nullptr) {
            observedTypes_[i].stop();
        } else {
            // Types and observations are paired by index, so `observedTypes_` and
            // `ObservedTypeKeys` must have the same length, four at present.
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
    if (panelListener_ == nullptr) {
        return;
    }
    const auto tellPending = [this](bool pending, const char* event) {
        if (pending) {
            tell(event);
        }
    };
    if (name == host::beampanel::RefreshShapes) {
        // One event covers a whole list, however many records it holds. If two shapes were added
        // and one removed while the switch was off, the panel gets `ShapeAdd` once, `ShapeDelete`
        // once and no `ShapeChange`. The records stay pending until the panel takes them by
        // swapping.
        tellPending(!addedShapes_.empty(), host::beampanel::ShapeAdd);
        tellPending(!deletedShapes_.empty(), host::beampanel::ShapeDelete);
        tellPending(!changedShapes_.empty(), host::beampanel::ShapeChange);
    } else if (name == host::beampanel::RefreshSpans) {
        tellPending(!addedSpans_.empty(), host::beampanel::SpanAdd);
        tellPending(!deletedSpans_.empty(), host::beampanel::SpanDelete);
        tellPending(!changedSpans_.empty(), host::beampanel::SpanChange);
    } else if (name == host::beampanel::RefreshProfiles) {
        // Changed and removed profiles wait for the next event of their kind.
        tellPending(!addedProfiles_.empty(), host::beampanel::ProfileAdd);
    }
}

bool BeamBizlogic::entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) {
    // What has left the model is announced gone; of anything else, only what is active counts.
    const bool removal = kind == RemovedKind || kind == DiscardedKind;
    // A removed object may already be inactive, so removals skip the active test; otherwise the
    // panel would keep an entry for something that is gone. An entity that is no EOM object passes
    // the test and is sorted below.
    if (const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity);
        !removal && !object.isNull() && !object->isActive()) {
        return false;
    }
    if (!softCast<IBeamShapeEntityInterface>(entity).isNull()) {
        // The record is collected before the switch is asked, here and in the two branches below,
        // so a change made while the refresh is off is kept in its list. A null event means there
        // is nothing to tell.
        const char* event = shapeChanged(kind, entity, data);
        if (event != nullptr &&
            host::UIUpdateManager::instance().isRefreshEnabled(host::beampanel::RefreshShapes)) {
            tell(event);
        }
    } else if (!softCast<IBeamSpanEntityInterface>(entity).isNull()) {
        const char* event = spanChanged(kind, entity, data);
        if (event != nullptr &&
            host::UIUpdateManager::instance().isRefreshEnabled(host::beampanel::RefreshSpans)) {
            tell(event);
        }
    } else if (!softCast<Zyn::EOM::IEOMProfile1DInterface>(entity).isNull()) {
        const char* event = profileChanged(kind, entity, data);
        if (event != nullptr &&
            host::UIUpdateManager::instance().isRefreshEnabled(host::beampanel::RefreshProfiles)) {
            tell(event);
        }
    }
    return false;
}

const char* BeamBizlogic::shapeChanged(std::int32_t kind, const EntityPointer& entity,
                                       const DataBunch& data) {
    if (kind == AddedKind || kind == MadeKind) {
        return collectAddedShape(entity, data) ? host::beampanel::ShapeAdd : nullptr;
    }
    if (kind == ChangedKind) {
        return collectChangedShape(entity, data) ? host::beampanel::ShapeChange : nullptr;
    }
    if (kind == RemovedKind || kind == DiscardedKind) {
        BeamShapeRecord removed;
        removed.entityId = beamshapes::entityIdOf(entity);
        deletedShapes_.push_back(removed);
        return host::beampanel::ShapeDelete;
    }
    return nullptr;
}

const char* BeamBizlogic::spanChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) {
    if (kind == AddedKind || kind == MadeKind) {
        return collectAddedSpan(entity, data) ? host::beampanel::SpanAdd : nullptr;
    }
    if (kind == ChangedKind) {
        return collectChangedSpan(entity, data) ? host::beampanel::SpanChange : nullptr;
    }
    if (kind == RemovedKind || kind == DiscardedKind) {
        BeamSpanRecord removed;
        removed.spanId = static_cast<std::uint32_t>(beamshapes::entityIdOf(entity));
        deletedSpans_.push_back(removed);
        return host::beampanel::SpanDelete;
    }
    return nullptr;
}

// Only the host's second kind of removal takes a profile off the panel's list.
const char* BeamBizlogic::profileChanged(std::int32_t kind, const EntityPointer& entity,
                                         const DataBunch& data) {
    if (kind == AddedKind || kind == MadeKind) {
        return collectAddedProfile1D(entity, data) ? host::beampanel::ProfileAdd : nullptr;
    }
    if (kind == ChangedKind) {
        return collectChangedProfile1D(entity, data) ? host::beampanel::ProfileChange : nullptr;
    }
    if (kind == DiscardedKind) {
        // Removed profiles are passed on by name, unlike shapes and spans, which go by id.
        // `RemovedKind` gets past the active test in `entityChanged` but matches no branch here,
        // so it ends in null.
        deletedProfileNames_.push_back(entity->getWideName());
        return host::beampanel::ProfileDelete;
    }
    return nullptr;
}

void BeamBizlogic::reloadShapes() {
    if (panelListener_ == nullptr) {
        return;
    }
    const appfw::IEntities shapes = beamshapes::allShapes();
    if (shapes.empty()) {
        return;
    }
    // The full list built below replaces whatever was pending; if it were kept, an added shape
    // could appear twice and a deletion could refer to an entry already cleared.
    addedShapes_.clear();
    deletedShapes_.clear();
    changedShapes_.clear();
    // Clear is told before the list is filled and add after it, so the panel can empty its own
    // list first and then take all shapes on one event. Neither asks the refresh switch, so a
    // reload is told even while the switch is off.
    tell(host::beampanel::ShapeClear);
    addedShapes_.reserve(shapes.size());
    const DataBunch none;
    for (const auto& shape : shapes) {
        (void)collectAddedShape(shape, none);
    }
    tell(host::beampanel::ShapeAdd);
}

void BeamBizlogic::reloadSpans() {
    if (panelListener_ == nullptr) {
        return;
    }
    const appfw::IEntities spans = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::BeamSpan));
    if (spans.empty()) {
        return;
    }
    // The same order as for shapes: drop what is pending, tell clear, collect, tell add. With 40
    // spans in the model the listener gets one `SpanClear` and one `SpanAdd`, not 40 events.
    addedSpans_.clear();
    deletedSpans_.clear();
    changedSpans_.clear();
    tell(host::beampanel::SpanClear);
    addedSpans_.reserve(spans.size());
    const DataBunch none;
    for (const auto& span : spans) {
        (void)collectAddedSpan(span, none);
    }
    tell(host::beampanel::SpanAdd);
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
    // Told after the update, so a listener that answers by calling `getSelectedShape` gets the
    // record as the update left it. An id without a shape has already returned above, with no
    // event.
    tell(host::beampanel::ShapeUpdateSelected);
}

}  // namespace drovek::vorla::plugin::modeling
