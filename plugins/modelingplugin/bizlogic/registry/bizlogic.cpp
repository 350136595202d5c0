/*
 * Builds the registry by running the makers of its row tables once, and afterwards answers lookups
 * from the maps they filled. The constructor announces the registry to the service provider and as
 * the current one before filling, so code that a maker runs can already reach it, though with
 * tables still partly empty. Gesture factories come first, then command objects and services,
 * entity observers and delete handlers. Lookups by name or type never create a missing entry: they
 * answer null or an empty service. The two services for mode analysis and BDF import are instead
 * made on first request and kept. Nested registration objects undo the process-wide registrations
 * when the registry is destroyed.
 */
#include "plugins/modelingplugin/bizlogic/registry/bizlogic.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/coordinates.h"
#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"
#include "plugins/modelingplugin/api/stagebuttondataservicebase.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Points at a registry without owning it. Only CurrentRegistration writes it, so it changes when a
// registry is built or destroyed and at no other time.
BizLogic* currentRegistry = nullptr;

// What one maker made: a plain feature object or a service.
using MadeObject = std::variant<std::shared_ptr<IBizlogic>, Zyn::ZynIService>;

// Searches with find rather than operator[], so that asking for an unknown name adds no entry to
// the table; such a name gets an empty service, which tests false.
Zyn::ZynIService lookUp(const std::map<std::string, Zyn::ZynIService>& table, const std::string& name) {
    const auto found = table.find(name);
    return found != table.end() ? found->second : Zyn::ZynIService();
}

}  // namespace

// Keeps the pointer it registered, because the destructor must withdraw this same provider.
BizLogic::ProviderRegistration::ProviderRegistration(ZynIBizLogicServiceAccess* service) : service_(service) {
    (void)appfw::ServiceProviderHelper::setServiceProvider(service_);
}

BizLogic::ProviderRegistration::~ProviderRegistration() {
    appfw::ServiceProviderHelper::withdrawServiceProvider(service_);
}

BizLogic::CurrentRegistration::CurrentRegistration(BizLogic* registry) noexcept : registry_(registry) {
    currentRegistry = registry_;
}

BizLogic::CurrentRegistration::~CurrentRegistration() {
    // With registry A built and then B, destroying A finds B in the pointer and leaves it there;
    // destroying B while it is current clears the pointer.
    if (currentRegistry == registry_) {
        currentRegistry = nullptr;
    }
}

// Withdraws each observer and type pair that add noted. If nothing was added, manager_ is still
// null, which never equals the address of the live manager, so the early return is taken.
BizLogic::ObserverRegistrations::~ObserverRegistrations() {
    // A host that started afresh has dropped the manager these were made with, and their
    // registrations with it.
    if (manager_ != &host::EntityObserverManager::instance()) {
        return;
    }
    for (const auto& [observer, type] : made_) {
        manager_->removeObserver(observer, type);
    }
}

// The manager is taken at the first add and used for the later ones too, so a single pointer
// comparison in the destructor covers the whole list. The observer is held as a bare pointer and
// must outlive this object; the registry's entityObservers_ map holds the share.
void BizLogic::ObserverRegistrations::add(host::EntityObserver* observer, const icu::UnicodeString& type) {
    if (manager_ == nullptr) {
        manager_ = &host::EntityObserverManager::instance();
    }
    manager_->addObserver(observer, type);
    made_.emplace_back(observer, type);
}

BizLogic::BizLogic(Zyn::Framework::ZynIFactoryAccess* access) : BizLogic(access, componentTables()) {}

// The members are initialised before the body runs, so the maps exist and both process-wide
// registrations stand when the first maker is called. The tables are read only during
// construction; the registry keeps no reference to them.
BizLogic::BizLogic(Zyn::Framework::ZynIFactoryAccess* access, const RegistryTables& tables)
    : generated::BizLogicBase(access), provider_(this), current_(this) {
    fillGestureFactories(tables.gestureFactories);
    fillCommandTables(tables.commands);
    fillEntityObservers(tables.observers);
    fillDeleteHandlers(tables.deleteHandlers);
}

// Nothing needs doing by hand, since the registration members withdraw themselves. Their place in
// the class decides when, so moving a member in the header changes the teardown.
BizLogic::~BizLogic() = default;

// Only reads the pointer and builds nothing, unlike getBizlogicFactory, so the caller must be
// ready for null.
BizLogic* BizLogic::current() noexcept {
    return currentRegistry;
}

void BizLogic::fillGestureFactories(std::span<const GestureFactoryRow> rows) {
    for (const auto& row : rows) {
        // The name is copied into an owning key. A gesture named by two rows keeps the factory of
        // the later one, and the earlier factory is destroyed by the assignment.
        gestureFactories_[std::string(row.gesture)] = row.make();
    }
}

// Turns rows into map entries in two steps: objectOf finds or makes the object of the row's maker,
// then the loop files it under the row's name. For example, the four material rows of the command
// table name one maker, so they yield one object under four keys, and state it holds is shared by
// the four commands.
void BizLogic::fillCommandTables(std::span<const CommandRow> rows) {
    // The objects made so far, by maker, so that the rows of one maker share its object.
    std::vector<std::pair<CommandMaker, MadeObject>> made;
    // Each maker adds at most one entry and there are no more makers than rows, so the vector
    // never reallocates and the references objectOf hands out stay valid during the fill.
    made.reserve(rows.size());
    const auto objectOf = [&](const CommandMaker& maker) -> const MadeObject& {
        for (const auto& [known, object] : made) {
            // Two makers are equal only if they hold the same kind of function and the same
            // function, so a service creator never matches a plain maker.
            if (known == maker) {
                return object;
            }
        }
        MadeObject object = std::visit(
            [this](auto make) -> MadeObject {
                using Maker = decltype(make);
                // A service creator is a member function of the service access interface and has
                // to be called on this registry; the other makers are free functions that take no
                // argument. The test must be made at compile time, as neither call compiles for
                // the other kind.
                if constexpr (std::is_same_v<Maker, ServiceCreator>) {
                    return (static_cast<ZynIBizLogicServiceAccess*>(this)->*make)();
                } else {
                    return make();
                }
            },
            maker);
        // An empty result is remembered as well, so a maker that yielded nothing is not called
        // again for its further rows.
        return made.emplace_back(maker, std::move(object)).second;
    };

    // Rows are taken in table order, so a later row replaces an earlier one of the same name in
    // the same map. An empty object or service is not filed, and therefore leaves an earlier entry
    // in place.
    for (const auto& row : rows) {
        const MadeObject& object = objectOf(row.maker);
        const std::string name(row.name);
        if (const auto* feature = std::get_if<std::shared_ptr<IBizlogic>>(&object)) {
            if (*feature) {
                featureObjects_[name] = *feature;
            }
        } else if (const auto& service = std::get<Zyn::ZynIService>(object); service) {
            // The kind matters only here, for services. Because the two maps are separate, one
            // name can lead to a feature service and to a different panel data service.
            auto& table = row.kind == CommandKind::PanelDataService ? panelDataServices_ : featureServices_;
            table[name] = service;
        }
    }
}

void BizLogic::fillEntityObservers(std::span<const ObserverRow> rows) {
    // The registry keeps its share of each observer under its entity types; the manager only points
    // at it, and is told to forget it before the share goes.
    for (const auto& row : rows) {
        // Declared inside the loop, so an observer is shared among the types of one row but never
        // between rows.
        std::shared_ptr<host::EntityObserver> shared;
        for (const auto& type : row.entityTypes) {
            const icu::UnicodeString key(type);
            // A row with three types and onePerType set makes three observers, each given its own
            // type. Without the flag it makes one, given the first type, and files and registers
            // it three times.
            if (row.onePerType || !shared) {
                shared = row.make(key);
            }
            entityObservers_[key] = shared;
            registrations_.add(shared.get(), key);
        }
    }
}

// Makes one handler for each row and passes it the entity type it is filed under. When two rows
// name the same type, the later handler replaces the earlier and destroys it.
void BizLogic::fillDeleteHandlers(std::span<const DeleteHandlerRow> rows) {
    deleteHandlers_.clear();
    for (const auto& row : rows) {
        const icu::UnicodeString key(row.entityType);
        deleteHandlers_[key] = row.make(key);
    }
}

// Creates the service on the first call, narrows it to the wanted interface and keeps that pointer
// for later calls. If narrowing leaves the pointer empty, the empty pointer is returned and the
// next call tries again.
Zyn::ZynSmartPointer<ZynIModeAnalysisBizLogicInterface> BizLogic::getModeAnalysisBizLogic() {
    if (!modeAnalysis_) {
        const Zyn::ZynIService made = createModeAnalysisBizLogic();
        modeAnalysis_.narrowFrom(made.target(), true);
    }
    return modeAnalysis_;
}

// Works like getModeAnalysisBizLogic, with its own cached pointer, so asking for one service does
// not create the other.
Zyn::ZynSmartPointer<ZynIImportBDFBizLogicInterface> BizLogic::getImportBDFBizLogic() {
    if (!importBDF_) {
        const Zyn::ZynIService made = createImportBDFBizLogic();
        importBDF_.narrowFrom(made.target(), true);
    }
    return importBDF_;
}

// Answers the current registry, which need not be the one the call was made on. The outcome of
// getService is ignored because only its effect on currentRegistry counts; if no registry came of
// it, the answer is null.
IBizlogicFactory* BizLogic::getBizlogicFactory() {
    if (currentRegistry == nullptr) {
        // Asking the framework for the registry service builds one, which makes itself current.
        Zyn::ZynResult_22_3 result;
        (void)getService(RegistryServiceName, result);
    }
    return currentRegistry;
}

// Finds services only: a name filed solely as a feature object gives an empty service here and has
// to be asked for through getBizlogic.
Zyn::ZynIService BizLogic::getFeatureService(std::string name) {
    return lookUp(featureServices_, name);
}

// Reads the panel data table alone and does not fall back to the feature service of the same name.
Zyn::ZynIService BizLogic::getFeatureDataService(std::string name) {
    return lookUp(panelDataServices_, name);
}

// Depends on a feature service row for ObjectOrientationCmd; without one the answer is an empty
// service.
Zyn::ZynIService BizLogic::getObjectOrientationBizLogic() {
    return getFeatureService(host::commandname::ObjectOrientationCmd);
}

// The object comes from the CreateBeamShape row. The cast yields null both when nothing is filed
// under that name and when the object filed there does not implement the data service interface.
BeamSectionDataServiceBase* BizLogic::getBeamSectionDataService() {
    return dynamic_cast<BeamSectionDataServiceBase*>(getBizlogic(host::commandname::CreateBeamShape));
}

StageButtonDataServiceBase* BizLogic::getStageButtonDataService(std::string name) {
    return dynamic_cast<StageButtonDataServiceBase*>(getBizlogic(name));
}

// The pointer is borrowed: the registry keeps its share, so it must not be deleted or used after
// the registry is gone.
host::EntityObserver* BizLogic::getEntityObserver(const icu::UnicodeString& type) {
    const auto found = entityObservers_.find(type);
    return found != entityObservers_.end() ? found->second.get() : nullptr;
}

// An unknown gesture gives null. Otherwise the factory is asked for a handler at every call, and
// its address is noted in createdHandlers_, which holds bare pointers and does not own the
// handlers.
host::GestureEventHandler* BizLogic::createGestureHandler(const std::string& gesture) {
    const auto found = gestureFactories_.find(gesture);
    if (found == gestureFactories_.end()) {
        return nullptr;
    }
    host::GestureEventHandler* handler = found->second->create();
    createdHandlers_.insert(handler);
    return handler;
}

void BizLogic::findGestureHandler(host::GestureEventHandler* handler) {
    (void)createdHandlers_.find(handler);
}

// Looks among the feature objects first, so an object hides a feature service of the same name. A
// service is found only if its target also implements IBizlogic, otherwise the answer is null, and
// panel data services are not searched at all. The result stays owned by the registry.
IBizlogic* BizLogic::getBizlogic(const std::string& name) {
    if (const auto object = featureObjects_.find(name); object != featureObjects_.end()) {
        return object->second.get();
    }
    if (const auto service = featureServices_.find(name); service != featureServices_.end()) {
        return dynamic_cast<IBizlogic*>(service->second.target());
    }
    return nullptr;
}

// A type without a handler gives null, so the caller has to test the result. The handler found
// remains owned by the registry.
IDeleteEntityBizlogic* BizLogic::getDeleteEntityHandler(const icu::UnicodeString& type) {
    const auto found = deleteHandlers_.find(type);
    return found != deleteHandlers_.end() ? found->second.get() : nullptr;
}

CoordiSysReparentingBizlogic* BizLogic::createCoordiSysReparentingBizlogic() {
    return newCoordiSysReparentingBizlogic();
}

IODMBizlogicForEntityUsage* BizLogic::getODMBizlogicForEntityUsage() {
    return entityUsageVisibility();
}

}  // namespace drovek::vorla::plugin::modeling
