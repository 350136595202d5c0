#pragma once
// The service that attaches solver results read from a results file to a scenario, as the results
// of a run that finished, and answers what a scenario carries of such results.

#include <unicode/unistr.h>

#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/import/importedresults.h"

namespace drovek::vorla::plugin::modeling {

class ZynIHDFImportBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIHDFImportBizLogic",
                                                        {0xba76727df4e33f48, 0x8f5fde00b56c959d}};
    using Result = Zyn::ZynResult_22_3;

    // Hands the results to the result holders of the scenario (its own, or its members', in
    // order), tells the readiness panel of each and the scenario's runner that the run finished,
    // and reports the outcome.
    virtual Result importFerliskResults(const host::EntityReference& scenario,
                                        const Zyn::Nalv::ImportedResults& results) = 0;
    // Whether a result holder of the scenario carries interoperability data.
    virtual bool hasInteroptData(const host::EntityReference& scenario) = 0;
    // Whether a run left results on the entity.
    virtual bool hasResults(const host::EntityReference& entity) = 0;
    // The unit system the first result holder with one recorded; empty when none did.
    virtual icu::UnicodeString getSelectedUnitSysName(const host::EntityReference& scenario) = 0;
    ~ZynIHDFImportBizLogicInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
