#include "host/model/frameworkobject.h"

#include "host/model/classcast.h"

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
    return classCast<ModelObject>(service);
}

}  // namespace host
