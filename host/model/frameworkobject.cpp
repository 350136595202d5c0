#include "host/model/frameworkobject.h"

namespace host {

ModelObject* modelObjectOf(Zyn::ZynIServiceInterface* service) {
    return dynamic_cast<ModelObject*>(service);
}

}  // namespace host
