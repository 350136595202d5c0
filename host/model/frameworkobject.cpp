#include "host/model/frameworkobject.h"

namespace host {

Zyn::EOM::IEOMObjectSequence eomSequenceOf(const std::vector<ModelObject*>& objects) {
    Zyn::EOM::IEOMObjectSequence out;
    for (ModelObject* object : objects) {
        auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

ModelObject* modelObjectOf(Zyn::ZynIServiceInterface* service) {
    return dynamic_cast<ModelObject*>(service);
}

}  // namespace host
