#include "host/api/parts/entitymanagers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/part.h"
#include "host/api/model/typekeys.h"
#include "host/api/parts/glueentities.h"
#include "host/api/parts/representations.h"
#include "host/api/properties/association.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

using drovek::vorla::appfw::IEntityInterface;
using EntityPointer = Zyn::ZynSmartPointer<IEntityInterface>;

EntityPointer liveEntityOf(ModelObject* object) {
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity != nullptr && entity->live() ? pointerTo<IEntityInterface>(entity) : EntityPointer();
}

class FEPartRepManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IFEPartRepEntityManagerInterface> {
  public:
    EntityPointer getRepresentedEntity(const EntityPointer& representation) override {
        ModelObject* object = underlyingObject(modelObjectOf(representation));
        if (object == nullptr || object == modelObjectOf(representation) || object->store() == nullptr) {
            return {};
        }
        // The represented object is the one the representation's model object refers to first.
        const auto& references = object->references();
        return references.empty() ? EntityPointer() : liveEntityOf(object->store()->find(references.front()));
    }
};

class GlueContainerManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IGlueContainerEntityManagerInterface> {
  public:
    EntityPointer getContainer(const Zyn::ZynIService& handle) override {
        ModelObject* object = underlyingObject(modelObjectOf(handle.target()));
        if (auto* glue = dynamic_cast<GlueObject*>(object)) {
            object = glue->instance();
        }
        if (object == nullptr || object->typeKey() != host::objectclass::Instance ||
            object->store() == nullptr) {
            return {};
        }
        ModelObject* instanceEntity = entityOf(*object);
        if (instanceEntity == nullptr) {
            return {};
        }
        for (ModelObject* child : object->store()->children(instanceEntity->id())) {
            if (child->typeKey() == host::entitytype::GlueGroup) {
                return pointerTo<IEntityInterface>(child);
            }
        }
        return {};
    }
};

class ChangeList final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMChangeListInterface> {
  public:
    void addChange(Zyn::EOM::ChangeRecord record) override { changes_.push_back(std::move(record)); }
    const std::vector<Zyn::EOM::ChangeRecord>& changes() override { return changes_; }

  private:
    std::vector<Zyn::EOM::ChangeRecord> changes_;
};

// The readiness bookkeeping is view-side: a change list per entity, kept for the host's life.
class ARCheckManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IARCheckEntityManagerInterface> {
  public:
    Zyn::ZynIService getChangeList(const EntityPointer& entity) override {
        const ModelObject* object = modelObjectOf(entity);
        return listOf(object == nullptr ? NoObject : object->id());
    }
    // The list of any object of the model, entity or not.
    Zyn::ZynSmartPointer<ChangeList> listOf(ObjectId key) {
        auto& list = lists_[key];
        if (!list) {
            list = Zyn::Framework::makeObject<ChangeList>();
        }
        return list;
    }

  private:
    std::map<ObjectId, Zyn::ZynSmartPointer<ChangeList>> lists_;
};

struct Managers {
    Zyn::ZynSmartPointer<FEPartRepManager> feParts = Zyn::Framework::makeObject<FEPartRepManager>();
    Zyn::ZynSmartPointer<GlueContainerManager> glue = Zyn::Framework::makeObject<GlueContainerManager>();
    Zyn::ZynSmartPointer<ARCheckManager> checks = Zyn::Framework::makeObject<ARCheckManager>();
};

std::unique_ptr<Managers>& liveManagers() {
    static std::unique_ptr<Managers> managers;
    return managers;
}

Managers& managers() {
    if (!liveManagers()) {
        liveManagers() = std::make_unique<Managers>();
    }
    return *liveManagers();
}

}  // namespace

void EntityManagers::startFresh() {
    liveManagers().reset();
}

Zyn::ZynIService EntityManagers::getFEPartRepManager() {
    return managers().feParts;
}

Zyn::ZynIService EntityManagers::getGlueContainerManager() {
    return managers().glue;
}

Zyn::ZynIService EntityManagers::getARCheckManager() {
    return managers().checks;
}

void EOMChangeListBaseImpl::setupChanges(const Zyn::ZynIService& changeList, std::uint32_t number,
                                         const drovek::vorla::plugin::modeling::DataBunch& data, bool first,
                                         bool second) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMChangeListInterface> list;
    list.narrowFrom(changeList.target(), false);
    if (list) {
        list->addChange({number, data, first, second});
    }
}

void EOMChangeListBaseImpl::setupChanges(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body,
                                         std::uint32_t number,
                                         const drovek::vorla::plugin::modeling::DataBunch& data, bool first) {
    const ModelObject* object = modelObjectOf(body);
    if (object != nullptr) {
        managers().checks->listOf(object->id())->addChange({number, data, first, false});
    }
}

void EOMChangeListBaseImpl::setupChanges(const Zyn::EOM::IEOMObjectSequence& objects,
                                         const std::vector<std::uint32_t>& numbers,
                                         const std::vector<drovek::vorla::plugin::modeling::DataBunch>& data,
                                         bool first) {
    const std::size_t count = std::min({objects.size(), numbers.size(), data.size()});
    for (std::size_t index = 0; index < count; ++index) {
        if (const ModelObject* object = modelObjectOf(objects[index])) {
            managers().checks->listOf(object->id())->addChange({numbers[index], data[index], first, false});
        }
    }
}

std::vector<Zyn::EOM::ChangeRecord> EOMChangeListBaseImpl::changesOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    const ModelObject* found = modelObjectOf(object);
    return found == nullptr ? std::vector<Zyn::EOM::ChangeRecord>()
                            : managers().checks->listOf(found->id())->changes();
}

}  // namespace host
