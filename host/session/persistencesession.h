#pragma once
// The host side of the persistence handle: made with each host, with its model opened and closed
// by the live host.

#include <cstdint>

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
    // The open model's lock: how many holders it has now, and how often it was taken since the
    // model opened; 0 without a model.
    static std::uint32_t lockNesting();
    static std::uint64_t lockAcquisitions();
};

}  // namespace host
