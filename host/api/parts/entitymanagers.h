#pragma once
// The typed managers of the entity factory that the observers ask: of FE part representations
// (`IFEPartRepEntityManagerInterface`), of glue groups (`IGlueContainerEntityManagerInterface`)
// of the analysis-readiness checks (`IARCheckEntityManagerInterface`), of glue interactions, glue
// patches and assembly representations (`host/api/parts/glueentities.h`). Each answers the manager
// of the live host.

#include "framework/bindings/zynsmartpointer.h"

namespace host {

class EntityManagers {
  public:
    static Zyn::ZynIService getFEPartRepManager();
    static Zyn::ZynIService getGlueContainerManager();
    static Zyn::ZynIService getARCheckManager();
    static Zyn::ZynIService getGlueManager();
    static Zyn::ZynIService getGluePatchManager();
    static Zyn::ZynIService getAssemblyRepManager();
    // Each model gets managers of its own.
    static void startFresh();
};

}  // namespace host
