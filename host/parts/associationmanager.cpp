/*
 * Searches a live part's children for the tagged placeholder and, when none is found, makes one,
 * adds it under the part and tags it, so that the next call finds that same object.
 */
#include "host/parts/associationmanager.h"

#include "host/api/keys/readiness.h"
#include "host/entity/entitykinds.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

// An object that stands for something of its owner without state of its own; its tags say what.
class PlaceHolderObject final : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface> {
  public:
    explicit PlaceHolderObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
};

const bool Registered =
    EntityKinds::addObjectClass(objectclass::PlaceHolder, EntityKinds::makerOf<PlaceHolderObject>());

// Being a placeholder is not enough, since others may stand for other things: a tag that is
// absent, holds no bool or holds false means no.
bool isManager(ModelObject& object) {
    auto* placeHolder = dynamic_cast<PlaceHolderObject*>(&object);
    Zyn::ZynAny_22_3 tag;
    bool tagged = false;
    return placeHolder != nullptr && placeHolder->live() &&
           placeHolder->getAttribute(tagkey::PartAssociationManager, tag).isOk() && (tag >>= tagged) &&
           tagged;
}

}  // namespace

ModelObject* PartAssociationManager::of(ModelObject& part) {
    ModelStore* store = part.store();
    if (store == nullptr || !part.live() || dynamic_cast<PartObject*>(&part) == nullptr) {
        return nullptr;
    }
    for (ModelObject* child : store->children(part.id())) {
        if (isManager(*child)) {
            return child;
        }
    }
    // The static cast relies on Registered above, which ties this object class to
    // PlaceHolderObject; the two must change together.
    auto* manager = static_cast<PlaceHolderObject*>(EntityKinds::makeObject(objectclass::PlaceHolder));
    store->add(*manager, icu::UnicodeString(u"Associations"), part.id());
    (void)manager->setAttribute(tagkey::PartAssociationManager, Zyn::ZynAny_22_3(true));
    return manager;
}

}  // namespace host
