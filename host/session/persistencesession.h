#pragma once
// The host side of the persistence handle: made with each host, with its model opened and closed
// by the live host.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/session/persistence.h"

namespace host {

class PersistenceHandle {
  public:
    static void startFresh();
    static void shutDown();
    static void openModel();
    static void closeModel();
    static bool hasModel();
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface> currentModel();
};

}  // namespace host
