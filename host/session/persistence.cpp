#include "host/api/session/persistence.h"

#include <memory>
#include <mutex>
#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/typekeys.h"
#include "host/damping/systemattributes.h"
#include "host/model/frameworkobject.h"
#include "host/model/partobjects.h"
#include "host/session/persistencesession.h"

namespace drovek::vorla::appfw {

Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPFWInterface> ServiceCacheAppFrame::PFW_;

}  // namespace drovek::vorla::appfw

namespace host {
namespace {

using namespace Zyn::PersistenceFW::CAEData;

// The lock of one model: re-entrant for its owner thread, which it counts.
struct ModelLockState {
    std::recursive_mutex mutex;
    std::uint32_t nesting = 0;
};

class ScopedLock final : public Zyn::Framework::ZynObjectImpl<IScopedLockInterface> {
  public:
    ScopedLock(std::shared_ptr<ModelLockState> state, std::uint32_t kind)
        : state_(std::move(state)), kind_(kind) {
        state_->mutex.lock();
        ++state_->nesting;
    }
    std::uint32_t getKind() override { return kind_; }
    std::uint32_t getNesting() override { return state_->nesting; }

  protected:
    ~ScopedLock() override {
        --state_->nesting;
        state_->mutex.unlock();
    }

  private:
    std::shared_ptr<ModelLockState> state_;
    std::uint32_t kind_;
};

class PersistenceModel final
    : public Zyn::Framework::ZynObjectImpl<IModelInterface, Zyn::EOM::IEOMModelInterface> {
  public:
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
        return ModelStore::requireLive().nextNameCounter(typeKey, pattern);
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> createInstance(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part) override {
        auto* object = dynamic_cast<PartObject*>(modelObjectOf(part));
        if (object == nullptr || !object->live()) {
            return {};
        }
        return pointerTo<Zyn::EOM::IEOMInstanceInterface>(ModelBuilder::addInstance(*object));
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface> getSystemAttributes() override {
        return makeSystemAttributes();
    }

    Zyn::ZynResult_22_3 getScopedLock(std::uint32_t kind,
                                      Zyn::ZynSmartPointer<IScopedLockInterface>& lock) override {
        lock = Zyn::ZynSmartPointer<IScopedLockInterface>(new ScopedLock(lockState_, kind));
        return {};
    }

  private:
    std::shared_ptr<ModelLockState> lockState_ = std::make_shared<ModelLockState>();
};

class PersistenceSession final : public Zyn::Framework::ZynObjectImpl<IPersistenceSessionInterface> {
  public:
    Zyn::ZynResult_22_3 getCurrentModel(Zyn::ZynSmartPointer<IModelInterface>& model) override {
        model = model_;
        return model_.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
    }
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
    Zyn::ZynSmartPointer<PersistenceSession> session_{new PersistenceSession()};
};

PersistenceFramework* liveFramework() {
    auto& handle = drovek::vorla::appfw::ServiceCacheAppFrame::PFW_;
    return handle.isNull() ? nullptr : static_cast<PersistenceFramework*>(handle.get());
}

}  // namespace

void PersistenceHandle::startFresh() {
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
    if (PersistenceFramework* framework = liveFramework()) {
        (void)framework->session().getCurrentModel(model);
    }
    return model;
}

}  // namespace host
