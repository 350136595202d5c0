/*
 * Supplies the factory service from which callers get new, empty entity-reference lists, each an
 * object of its own.
 */
#include "host/tools/entityreferencelist.h"

#include "host/api/base/servicehelper.h"

namespace host {

namespace {

class EntityReferenceListFactory final
    : public Zyn::Framework::ZynObjectImpl<IEntityReferenceListFactoryInterface> {
  public:
    Zyn::ZynSmartPointer<IEntityReferenceListInterface> createList() override {
        const auto list = Zyn::Framework::makeObject<EntityReferenceList>();
        return Zyn::ZynSmartPointer<IEntityReferenceListInterface>(list.get());
    }
};

}  // namespace

// Every call makes another factory; since it keeps no state, it doesn't matter which one a caller
// uses.
Zyn::ZynIService ServiceHelper::getEntityRefListFactory() {
    return Zyn::ZynSmartPointer<IEntityReferenceListFactoryInterface>(
        Zyn::Framework::makeObject<EntityReferenceListFactory>().get());
}

}  // namespace host
