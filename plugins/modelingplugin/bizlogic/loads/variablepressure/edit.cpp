// How variable pressure loads change: `modify`, which the host runs for the property
// "variablepressureparam", and `remove`, whose command the host runs. Neither needs the tool to run.

#include "host/api/keys/loads.h"
#include "host/api/messages/localstr.h"
#include "host/api/undo/urlbcdeletion.h"
#include "plugins/modelingplugin/bizlogic/loadevents/urpressuremodification.h"
#include "plugins/modelingplugin/bizlogic/loads/variablepressure/variablepressureloadbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char16_t* ModificationLabel = u"Modify Variable Pressure Load";
constexpr const char* RemovalLabel = "Remove Variable Pressure Load";
constexpr const char16_t* DeletionContainer = host::objectclass::ModelLoadEvent;

}  // namespace

// Serves as a gate before the shared modifyAndTell: a load that is not a model load event entity,
// or an empty pointer, fails here with command left untouched. After that, the result of
// modifyAndTell decides between success and failure.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::modify(const EntityPointer& load,
                                                           const Zyn::CmdParameters& params,
                                                           Command& command) {
    if (!softCast<IModelLoadEventEntityInterface>(load)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return modifyAndTell(icu::UnicodeString(ModificationLabel), load,
                         strictCast<Zyn::EOM::IEOMModelLoadEventInterface>(load), DataBunch(params), command)
               ? Zyn::ZynResult_22_3()
               : Zyn::ZynResult_22_3::failure();
}

// Nothing is deleted in this method itself. It hands the deletion back through command, and that
// pointer keeps the object alive after the local one goes out of scope.
Zyn::ZynResult_22_3 VariablePressureLoadBizLogicSS::remove(const appfw::IEntities& loads, Command& command) {
    // The label is passed twice, as the message key and as its default text. The container names
    // the object class the loads are filed under.
    const Zyn::ZynSmartPointer<URLBCDeletion> deletion(new URLBCDeletion(
        host::LocalStr(RemovalLabel, RemovalLabel).getUStr(), icu::UnicodeString(DeletionContainer)));
    (void)deletion->setEntities(loads);
    command = deletion;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
