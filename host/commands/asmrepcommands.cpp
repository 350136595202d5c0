// "AddAsmRep" and "AddAsmRepWithTie" of the modeling plug-in: the assembly, name, option and picks
// (and the owners of tie edges) go to the object filed under the command's name, which makes the
// representation. It hands back no command; the step of the user's action holds what it made, and
// a representation that could not be made fails the command, which puts the model back. The new
// representation is recorded for the readiness checks as the model's representations changed.

#include "host/api/keys/parts.h"
#include "host/api/keys/readiness.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassemblyrepbizlogic.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IAssemblyRepBizLogic;

struct AsmRepArguments {
    EntityReference assembly;
    icu::UnicodeString name;
    std::int32_t option = 0;
    IAssemblyRepBizLogic::EntityList picks;
    IAssemblyRepBizLogic::EntityList owners;
};

bool unpack(const drovek::vorla::plugin::modeling::DataBunch& bundle, AsmRepArguments& out) {
    return bundle.getValue(asmrepkey::Assembly, out.assembly) && bundle.getValue(asmrepkey::Name, out.name) &&
           bundle.getValue(asmrepkey::Option, out.option) && bundle.getValue(asmrepkey::Picks, out.picks);
}

Zyn::ZynResult_22_3 answerWith(CommandCall& call, const IAssemblyRepBizLogic::Representation& made) {
    if (!made) {
        return Zyn::ZynResult_22_3::failure();
    }
    call.setCreatedEntity(Zyn::ZynIService(made.target()));
    Zyn::EOM::IEOMObjectSequence representations;
    if (auto object = pointerTo<Zyn::EOM::IEOMObjectInterface>(underlyingObject(modelObjectOf(made)))) {
        representations.push_back(object);
    }
    Zyn::ZynAny_22_3 changed;
    changed <<= representations;
    call.recordChange(Zyn::ZynIService(made.target()),
                      ChangeEntries::entityChange(changekey::Representations, changed));
    return {};
}

}  // namespace

Zyn::ZynResult_22_3 commands::addAsmRep(CommandCall& call) {
    auto* maker = RegistryAccess::feature<IAssemblyRepBizLogic>(call.name());
    AsmRepArguments arguments;
    if (maker == nullptr || !unpack(call.parameters(), arguments)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return answerWith(
        call, maker->addAsmRep(arguments.assembly, arguments.name, arguments.option, arguments.picks));
}

Zyn::ZynResult_22_3 commands::addAsmRepWithTie(CommandCall& call) {
    auto* maker = RegistryAccess::feature<IAssemblyRepBizLogic>(call.name());
    AsmRepArguments arguments;
    if (maker == nullptr || !unpack(call.parameters(), arguments) ||
        !call.parameters().getValue(asmrepkey::Owners, arguments.owners)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return answerWith(call, maker->addAsmRepWithTie(arguments.assembly, arguments.name, arguments.option,
                                                    arguments.picks, arguments.owners));
}

}  // namespace host
