/*
 * Answers InterfaceStub's request for the business-logic factory with the one RegistryAccess
 * supplies.
 */
#include "host/api/panels/pmaccessmanager.h"
#include "host/registry/registryaccess.h"

namespace host {

drovek::vorla::plugin::modeling::IBizlogicFactory* InterfaceStub::getIBizlogicFactory() {
    return RegistryAccess::factory();
}

}  // namespace host
