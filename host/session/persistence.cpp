/*
 * Implements persistence as a chain behind one static pointer: the framework owns a session, the
 * session holds at most one model, and `PersistenceHandle` walks that chain for the live host. The
 * model stores no objects itself; its searches, name counters and disposals work on the live
 * `ModelStore`, so they need a live host. What the model does own is its lock state, which it
 * shares with the scoped locks it hands out. Opening makes a new model object, and with it a new
 * lock whose counts start at zero.
 */
#include "host/api/session/persistence.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/eommodel.h"
#include "host/damping/systemattributes.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/properties/profileobjects.h"
#include "host/session/persistencesession.h"

namespace drovek::vorla::appfw {

// Null until `PersistenceHandle::startFresh` fills it, and null again after `shutDown`;
// `liveFramework` turns that into a null pointer for its callers.
Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPFWInterface> ServiceCacheAppFrame::PFW_;

}  // namespace drovek::vorla::appfw

namespace host {
namespace {

using namespace Zyn::PersistenceFW::CAEData;

// The lock of one model: re-entrant for its owner thread, which it counts, and how often it was
// taken in all.
struct ModelLockState {
    // Both counters are changed with this mutex held.
    std::recursive_mutex mutex;
    std::uint32_t nesting = 0;
    // This count does not go down on release: taking the lock twice in a nested way and letting
    // both go leaves `nesting` at 0 and `acquisitions` at 2.
    std::uint64_t acquisitions = 0;
};

class ScopedLock final : public Zyn::Framework::ZynObjectImpl<IScopedLockInterface> {
  public:
    ScopedLock(std::shared_ptr<ModelLockState> state, std::uint32_t kind)
        : state_(std::move(state)), kind_(kind) {
        // The counters follow the lock, since before it another thread may be changing them.
        state_->mutex.lock();
        ++state_->nesting;
        ++state_->acquisitions;
    }
    std::uint32_t getKind() override { return kind_; }
    std::uint32_t getNesting() override { return state_->nesting; }

  protected:
    ~ScopedLock() override {
        // The count drops before the unlock, while this thread still owns the mutex. A recursive
        // mutex must be unlocked by the thread that locked it, so a scoped lock has to be
        // destroyed on the thread that obtained it.
        --state_->nesting;
        state_->mutex.unlock();
    }

  private:
    // Shared with the model, so a lock that outlives a closed model still has a mutex to unlock.
    std::shared_ptr<ModelLockState> state_;
    std::uint32_t kind_;
};

// Whether the object lies under the objects the path names, from the top.
bool liesUnder(const ModelObject& object, const Zyn::ZynSequence<icu::UnicodeString>& parents) {
    const ModelStore* store = object.store();
    const ModelObject* parent = store == nullptr ? nullptr : store->find(object.parentId());
    // The path runs from the top down, so it is compared backwards while climbing. For the path
    // {"A", "B"} the direct parent must be named "B" and the parent of that "A".
    for (auto name = parents.end(); name != parents.begin();) {
        --name;
        if (parent == nullptr || parent->name() != *name) {
            return false;
        }
        parent = store->find(parent->parentId());
    }
    // The climb must have reached the top as well: an object under A/B/C does not match the path
    // {"B", "C"}, because "A" is still left over.
    return parent == nullptr;
}

bool answersQuery(ModelObject& object, const ObjectQuery& query) {
    if (!object.live() || object.typeKey() != query.typeKey) {
        return false;
    }
    // An empty path puts no condition on where the object lies.
    if (!query.parents.empty() && !liesUnder(object, query.parents)) {
        return false;
    }
    const auto eom = pointerTo<Zyn::EOM::IEOMObjectInterface>(&object);
    for (const auto& attribute : query.attributes) {
        // The value is read and dropped; what counts is that the object can answer the attribute.
        // An object without the EOM interface therefore fails as soon as the query names one
        // attribute, but passes a query that names none.
        Zyn::ZynAny_22_3 value;
        if (eom.isNull() || !eom->getAttribute(attribute, value).isOk()) {
            return false;
        }
    }
    return true;
}

// The object leaves with what it owns, and so do the entities that stand for it and their nodes.
void disposeWithStandIns(ModelStore& store, ModelObject& object) {
    std::vector<ModelObject*> gone{&object};
    for (std::size_t next = 0; next < gone.size(); ++next) {
        for (ModelObject* standIn : store.standIns(gone[next]->id())) {
            if (standIn->live()) {
                gone.push_back(standIn);
            }
        }
    }
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        if ((*it)->live()) {
            store.remove(**it);
        }
    }
}

// One object serves as the model, as its EOM view and as the container for what is made at the
// top. `PersistenceHandle` casts the session's model pointer back to this class, so a session must
// not be given another implementation.
class PersistenceModel final
    : public Zyn::Framework::ZynObjectImpl<IModelInterface, Zyn::EOM::IEOMModelInterface,
                                           Zyn::PersistenceFW::CAEData::IContainerInterface> {
  public:
    Zyn::ZynResult_22_3 findObject(
        const ObjectQuery& query,
        Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface>& found) override {
        // Cleared first, so a result left over from an earlier call cannot pass for a match.
        found.release();
        // A missing type key is a failure, whereas a search without a match succeeds with `found`
        // null. Callers have to test the pointer as well as the result.
        if (query.typeKey.isEmpty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        ModelStore& store = ModelStore::requireLive();
        // The name gives the candidates when there is one; otherwise they come from the type. The
        // type is checked again in `answersQuery`, which the candidates found by name need.
        const auto candidates = query.name.isEmpty() ? store.ofType(query.typeKey) : store.named(query.name);
        for (ModelObject* object : candidates) {
            // An empty name here matches objects whose own name is empty; it is no wildcard,
            // unlike in `findObjects`.
            if (object->name() == query.name && answersQuery(*object, query)) {
                found = pointerTo<Zyn::EOM::IDynamicPersistentObjectInterface>(object);
                break;
            }
        }
        return {};
    }
    Zyn::ZynResult_22_3 findObjects(
        const ObjectQuery& query,
        Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface>>& found) override {
        found = {};
        if (query.typeKey.isEmpty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        ModelStore& store = ModelStore::requireLive();
        const auto candidates = query.name.isEmpty() ? store.ofType(query.typeKey) : store.named(query.name);
        for (ModelObject* object : candidates) {
            // Here an empty name stands for any name: a query with just a type key collects the
            // live objects of that type.
            if ((query.name.isEmpty() || object->name() == query.name) && answersQuery(*object, query)) {
                found.push_back(pointerTo<Zyn::EOM::IDynamicPersistentObjectInterface>(object));
            }
        }
        return {};
    }
    Zyn::ZynResult_22_3 disposeObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface>& object) override {
        ModelObject* found = modelObjectOf(object);
        // Covers handles that lead to no model object and objects that are already gone, so
        // nothing is removed twice.
        if (found == nullptr || !found->live()) {
            return Zyn::ZynResult_22_3::failure();
        }
        disposeWithStandIns(ModelStore::requireLive(), *found);
        return {};
    }

    Zyn::EOM::IEOMObjectSequence getObjectsOfKind(const icu::UnicodeString& className) override {
        return eomSequenceOf(ModelStore::requireLive().ofType(className));
    }
    Zyn::EOM::IEOMObjectSequence getObjectsByName(const icu::UnicodeString& name) override {
        return eomSequenceOf(ModelStore::requireLive().named(name));
    }
    Zyn::EOM::IEOMObjectSequence getParts() override {
        return eomSequenceOf(ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Part)));
    }
    std::uint32_t getNextNameCounter(const icu::UnicodeString& typeKey,
                                     const icu::UnicodeString& pattern) override {
        // A class name ("Interactions::DiscreteTie") may come in its dotted form.
        ModelStore& store = ModelStore::requireLive();
        // The key is used as given if objects of that type exist. Otherwise
        // "Interactions.DiscreteTie" is tried as "Interactions::DiscreteTie", and that form is
        // taken only if it has objects. With neither in the store, the counter is asked with the
        // key as it came.
        icu::UnicodeString key = typeKey;
        if (store.countOfType(key) == 0) {
            icu::UnicodeString colons = key;
            colons.findAndReplace(u".", u"::");
            if (store.countOfType(colons) > 0) {
                key = colons;
            }
        }
        return store.nextNameCounter(key, pattern);
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> createInstance(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part) override {
        // The cast also turns away a handle whose model object is not a part; the caller then gets
        // a null instance.
        auto* object = dynamic_cast<PartObject*>(modelObjectOf(part));
        if (object == nullptr || !object->live()) {
            return {};
        }
        return pointerTo<Zyn::EOM::IEOMInstanceInterface>(ModelBuilder::addInstance(*object));
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface> getSystemAttributes() override {
        return makeSystemAttributes();
    }
    bool hasProfile1DContainer() override { return !profile1DContainer().isNull(); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMProfile1DContainerInterface> getProfile1DContainer() override {
        return profile1DContainer();
    }

    // As a container the model holds what is made at its top.
    Zyn::ZynResult_22_3 getNextNameIndex(const icu::UnicodeString& qualifiedType,
                                         const icu::UnicodeString& name, std::uint32_t& index) override {
        icu::UnicodeString className(qualifiedType);
        className.findAndReplace(u".", u"::");
        // `index` is both input and output and is never lowered: if the counter gives 5, an
        // incoming 3 becomes 5 and an incoming 7 stays 7. A name such as "Part" is looked up with
        // the pattern "Part %d".
        index = std::max(index, ModelStore::requireLive().nextNameCounter(className, name + u" %d"));
        return {};
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> createObject(
        const icu::UnicodeString& className, const icu::UnicodeString& name) override {
        return ServiceHelper::getEOMObjectFactory()->createObject(
            className, name, Zyn::ZynSmartPointer<IModelInterface>(static_cast<IModelInterface*>(this)));
    }

    Zyn::ZynResult_22_3 getScopedLock(std::uint32_t kind,
                                      Zyn::ZynSmartPointer<IScopedLockInterface>& lock) override {
        // The call waits here while another thread holds the lock, and it returns with the lock
        // taken. `kind` is recorded for `getKind` but does not change the locking: all kinds share
        // one mutex.
        lock = Zyn::ZynSmartPointer<IScopedLockInterface>(new ScopedLock(lockState_, kind));
        return {};
    }
    std::uint32_t lockNesting() const { return lockState_->nesting; }
    std::uint64_t lockAcquisitions() const { return lockState_->acquisitions; }

  private:
    // Made with the model, so a scoped lock left over from a closed model does not block the next
    // one.
    std::shared_ptr<ModelLockState> lockState_ = std::make_shared<ModelLockState>();
};

class PersistenceSession final : public Zyn::Framework::ZynObjectImpl<IPersistenceSessionInterface> {
  public:
    Zyn::ZynResult_22_3 getCurrentModel(Zyn::ZynSmartPointer<IModelInterface>& model) override {
        // Assigned even when no model is open, so on failure the caller holds null and not an
        // older model.
        model = model_;
        return model_.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
    }
    // Replaces whatever model is there without asking; `LiveHost::openModel` checks `hasModel`
    // first.
    void open() { model_ = Zyn::ZynSmartPointer<IModelInterface>(new PersistenceModel()); }
    void close() { model_.release(); }
    bool hasModel() const { return !model_.isNull(); }

  private:
    Zyn::ZynSmartPointer<IModelInterface> model_;
};

class PersistenceFramework final : public Zyn::Framework::ZynObjectImpl<IPFWInterface> {
  public:
    Zyn::ZynResult_22_3 getCurrentSession(
        Zyn::ZynSmartPointer<IPersistenceSessionInterface>& session) override {
        session = Zyn::ZynSmartPointer<IPersistenceSessionInterface>(session_.get());
        return {};
    }
    PersistenceSession& session() { return *session_; }

  private:
    // Made together with the framework and not reset afterwards, which is why `session()` can
    // dereference it untested.
    Zyn::ZynSmartPointer<PersistenceSession> session_{new PersistenceSession()};
};

PersistenceFramework* liveFramework() {
    auto& handle = drovek::vorla::appfw::ServiceCacheAppFrame::PFW_;
    // The downcast is unchecked and relies on `PersistenceHandle::startFresh` being what fills the
    // pointer. Storing another framework implementation there would break it.
    return handle.isNull() ? nullptr : static_cast<PersistenceFramework*>(handle.get());
}

}  // namespace

void PersistenceHandle::startFresh() {
    // A framework already in place is dropped along with its session, and no observer hears of it.
    // `LiveHost` closes the model with a notice before it gets here.
    drovek::vorla::appfw::ServiceCacheAppFrame::PFW_ =
        Zyn::ZynSmartPointer<IPFWInterface>(new PersistenceFramework());
}

void PersistenceHandle::shutDown() {
    drovek::vorla::appfw::ServiceCacheAppFrame::PFW_.release();
}

void PersistenceHandle::openModel() {
    if (PersistenceFramework* framework = liveFramework()) {
        framework->session().open();
    }
}

void PersistenceHandle::closeModel() {
    if (PersistenceFramework* framework = liveFramework()) {
        framework->session().close();
    }
}

bool PersistenceHandle::hasModel() {
    PersistenceFramework* framework = liveFramework();
    return framework != nullptr && framework->session().hasModel();
}

Zyn::ZynSmartPointer<IModelInterface> PersistenceHandle::currentModel() {
    Zyn::ZynSmartPointer<IModelInterface> model;
    // Without a framework, or with no model open, the pointer simply stays null, so the result of
    // the call adds nothing.
    if (PersistenceFramework* framework = liveFramework()) {
        (void)framework->session().getCurrentModel(model);
    }
    return model;
}

std::uint32_t PersistenceHandle::lockNesting() {
    const auto model = currentModel();
    // The local pointer holds the model during the read, and the cast fits because
    // `PersistenceSession::open` makes no other class.
    return model.isNull() ? 0 : static_cast<const PersistenceModel*>(model.get())->lockNesting();
}

std::uint64_t PersistenceHandle::lockAcquisitions() {
    const auto model = currentModel();
    return model.isNull() ? 0 : static_cast<const PersistenceModel*>(model.get())->lockAcquisitions();
}

Zyn::ZynSmartPointer<IModelInterface> ServiceHelper::getCurrentModel() {
    return PersistenceHandle::currentModel();
}

}  // namespace host
