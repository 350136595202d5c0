#pragma once
// The generated base of the bulk-data import service.

#include "host/api/import/zyniimportbulkpreviewinterface.h"
#include "host/api/solver/zyninalvuserqueryinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ImportBDFBizLogicBase =
    ServiceBase<"ImportBDFBizLogic", ZynIImportBDFBizLogicInterface,
                Zyn::Nalv::ImportBulk::ZynIImportBulkPreviewInterface, Zyn::Nalv::ZynINalvUserQueryInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
