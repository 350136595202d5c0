#pragma once
// The typed managers of the entity factory that the observers ask: of FE part representations
// (`IFEPartRepEntityManagerInterface`), of glue groups (`IGlueContainerEntityManagerInterface`)
// and of the analysis-readiness checks (`IARCheckEntityManagerInterface`). Each answers the
// manager of the live host.

#include "framework/bindings/zynsmartpointer.h"

namespace host {

class EntityManagers {
  public:
    static Zyn::ZynIService getFEPartRepManager();
    static Zyn::ZynIService getGlueContainerManager();
    static Zyn::ZynIService getARCheckManager();
    // Each model gets managers of its own.
    static void startFresh();
};

}  // namespace host
