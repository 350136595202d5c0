#pragma once
// The readiness service of the live host (`ZynIAnalysisReadinessInterface`), made for the
// commands factory that hands it out.

#include "framework/bindings/zynsmartpointer.h"

namespace host {

Zyn::ZynIService analysisReadinessService();

}  // namespace host
