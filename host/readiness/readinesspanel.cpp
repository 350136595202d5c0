/*
 * While the panel is open on a context, it gathers two kinds of notes: change entries per object,
 * and objects that entered or left the model. After a user action, the notes are turned into a map
 * of objects to the codes that need checking, and the library is asked to refresh with it. Notes
 * come in through static callbacks; change entries are also replayed with undo and redo. The notes
 * are dropped once a collection has been tried.
 */
#include "host/readiness/readinesspanel.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynexception.h"
#include "host/api/keys/readiness.h"
#include "host/api/logging/loghelper.h"
#include "host/api/model/entity.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/properties/association.h"
#include "host/api/readiness/changeentries.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelobject.h"
#include "host/model/modelstore.h"
#include "host/model/presencewatch.h"
#include "host/parts/changelistwatch.h"
#include "host/undo/undostack.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr int ErrorLevel = 3;

std::unique_ptr<ReadinessPanel>& livePanel() {
    static std::unique_ptr<ReadinessPanel> panel;
    return panel;
}

modeling::IAnalysisReadinessCheckBizLogic* checksOfLibrary() {
    modeling::IBizlogicFactory* factory = InterfaceStub::getIBizlogicFactory();
    return factory == nullptr ? nullptr
                              : dynamic_cast<modeling::IAnalysisReadinessCheckBizLogic*>(
                                    factory->getBizlogic(commandname::AnalysisReadinessCheck));
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IARCheckEntityManagerInterface> checkManager() {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IARCheckEntityManagerInterface> manager;
    manager.narrowFrom(EntityManagers::getARCheckManager().target(), false);
    return manager;
}

// Codes for an object already in the map are added to those it has, so several changes to one
// object end in a single entry.
void merge(modeling::AffectedCodeMap& into, const modeling::AffectedCodeMap& order) {
    for (const auto& [object, codes] : order) {
        modeling::codesFor(into, object).insert(codes.begin(), codes.end());
    }
}

}  // namespace

ReadinessPanel& ReadinessPanel::instance() {
    if (!livePanel()) {
        livePanel() = std::make_unique<ReadinessPanel>();
    }
    return *livePanel();
}

// The presence watch goes first: heard calls instance(), which would build a new panel if an
// object came or went after the reset. The change watch is set again and stays on while no panel
// is open, when its notes are dropped.
void ReadinessPanel::startFresh() {
    watchPresence(nullptr);
    livePanel().reset();
    watchChangeLists(&ReadinessPanel::heardChange);
}

// Notes from an earlier context are dropped before the watch starts, so what is gathered belongs
// to the new one.
void ReadinessPanel::open(const ReadinessObject& context, std::int32_t kind) {
    context_ = context;
    kind_ = kind;
    changes_.clear();
    cameOrWent_.clear();
    if (const auto manager = checkManager()) {
        manager->setCurrentContext(context);
    }
    watchPresence(&ReadinessPanel::heard);
}

// The watch ends before the state is emptied, so nothing is noted for a panel that is closing.
void ReadinessPanel::close() {
    watchPresence(nullptr);
    context_.release();
    changes_.clear();
    cameOrWent_.clear();
    if (const auto manager = checkManager()) {
        manager->setCurrentContext({});
    }
}

void ReadinessPanel::heard(ModelObject& object, bool /*entered*/) {
    // Entities and the view's own objects are not what the checks examine; their model objects are.
    // A model object answers its entity's interfaces while the entity stands, as an object that
    // leaves before its entity does: it is told from its entity by its class, not by what it answers.
    auto model = pointerTo<Zyn::EOM::IEOMObjectInterface>(&object);
    if (model.isNull() || classCast<EntityLink>(&object) != nullptr) {
        return;
    }
    instance().cameOrWent_.push_back(model);
}

void ReadinessPanel::record(const ReadinessObject& changed, const Zyn::ZynIService& entry) {
    if (changed.isNull() || entry.isNull()) {
        return;
    }
    // The entry is noted now and again at each replay, since undoing or redoing a change affects
    // the same codes. The lambda holds copies because it runs long after this call. It is
    // registered even while the panel is closed, as the panel may be open by the time of the
    // replay.
    remember(changed, entry);
    if (UndoStack* stack = UndoStack::live()) {
        stack->remindOnReplay([changed, entry] { remember(changed, entry); });
    }
}

void ReadinessPanel::remember(const ReadinessObject& changed, const Zyn::ZynIService& entry) {
    // Asks livePanel() rather than instance(), so a change does not bring a panel into being.
    if (livePanel()) {
        livePanel()->recordChange(changed, entry);
    }
}

// Change lists name an object by id, which may be NoObject or no longer in the store. The entry is
// filed under the underlying model object, and a change for which none is found is dropped.
void ReadinessPanel::heardChange(ObjectId listed, const Zyn::EOM::ChangeRecord& change) {
    ModelStore* store = ModelStore::live();
    ModelObject* object = store == nullptr || listed == NoObject ? nullptr : store->find(listed);
    const auto changed = pointerTo<Zyn::EOM::IEOMObjectInterface>(underlyingObject(object));
    if (!changed.isNull()) {
        record(changed, ChangeEntries::entityChange(change.data.toCmdParams()));
    }
}

void ReadinessPanel::recordChange(const ReadinessObject& changed, const Zyn::ZynIService& entry) {
    if (isOpen() && !changed.isNull() && !entry.isNull()) {
        changes_[changed].push_back(entry);
    }
}

// Changes give a map of their own that is merged in, while came-or-went objects write straight
// into the same map. An object touched in both ways thus ends with the codes of both.
modeling::AffectedCodeMap ReadinessPanel::collect(modeling::IAnalysisReadinessCheckBizLogic& checks) {
    modeling::AffectedCodeMap order;
    for (const auto& [changed, entries] : changes_) {
        merge(order, checks.collectChangeCodes(changed, entries, context_));
    }
    for (const auto& object : cameOrWent_) {
        checks.collectObjectCodes(object, context_, order);
    }
    return order;
}

// Nothing is returned when the panel is closed, when there are no notes, or when collecting was
// impossible or failed. An empty map is a different answer: collecting worked, and afterUserAction
// still refreshes.
std::optional<modeling::AffectedCodeMap> ReadinessPanel::collectPending() {
    if (!isOpen() || (changes_.empty() && cameOrWent_.empty())) {
        return std::nullopt;
    }
    modeling::IAnalysisReadinessCheckBizLogic* checks = checksOfLibrary();
    std::optional<modeling::AffectedCodeMap> order;
    if (checks != nullptr && modelObjectOf(context_) != nullptr) {
        try {
            // When collect throws, this assignment does not happen, so order stays without a value
            // and no refresh follows a half-done collection.
            order = collect(*checks);
        } catch (const Zyn::ZynException_22& failure) {
            const std::string text = "The readiness panel could not collect the changes (code " +
                                     std::to_string(failure.code()) + "):\n" + failure.what();
            LogHelper::instance().logMessage(ErrorLevel, "%s", text);
        }
    }
    // Reached after a logged failure too, so notes that cannot be collected are not tried again
    // after the next action.
    changes_.clear();
    cameOrWent_.clear();
    return order;
}

void ReadinessPanel::afterUserAction() {
    std::optional<modeling::AffectedCodeMap> order = collectPending();
    if (!order) {
        return;
    }
    lastOrder_ = std::move(*order);
    ++refreshes_;
    // Neither pointer is tested here, because collectPending returns an order only after it has
    // found both the library's checks and the context's model object.
    checksOfLibrary()->refreshReadiness(modelObjectOf(context_)->id(), kind_, lastOrder_);
}

}  // namespace host
