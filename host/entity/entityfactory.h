#pragma once
// The host's entity factory and root manager, one of each per live host.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/model/eommodel.h"

namespace host {

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> makeEOMObjectFactory();

class EntityServices {
  public:
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface> factory();
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IRootManagerInterface> rootManager();
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> objectFactory();
    // The object factory makes nothing of a refused class, as an application short of what the
    // class needs would; a new host refuses none.
    static void refuseObjectClass(const icu::UnicodeString& className, bool refused);
    static bool refusesObjectClass(const icu::UnicodeString& className);
    // New factory and root manager for a new host; `shutDown` releases them.
    static void startFresh();
    static void shutDown();
};

}  // namespace host
