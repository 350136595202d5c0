#pragma once
// The service behind the discrete-tie tool: the ties panel hands it its named events, the host's
// "CreateDiscreteTie" runs its creation, which answers its result and hands back the discrete-tie
// group it used and the undo command of what it did, "EditDiscreteTie" runs its edit of the ties
// of a container, and the host's deletion hands it the discrete ties and node ties to remove.

#include <cstdint>
#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynIDiscreteTieBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIDiscreteTieBizLogic", {0xf0e05c4d058b3050, 0x88a79da58a4d8109}};

    // A named event of the ties panel; names the tool does not know, and any event while the panel
    // is gone, are ignored.
    virtual void firePanelEvent(std::string name) = 0;
    // One node tie from the command's parameters, with its discrete tie when none of its kind is
    // there yet; `group` receives the discrete-tie group and `command` the undo command.
    virtual void create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                        EntityPointer& group, Command& command) = 0;
    // Applies the ties panel's changes to the discrete ties of a container (renames, degrees of
    // freedom, redefined node ties, deletions and new discrete ties) as one undo command. Failure,
    // with no command, without the container's reference or without the discrete-tie manager.
    virtual void edit(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                      Command& command) = 0;
    // Removes whole discrete ties with undo; what is no model object is taken out of its manager
    // only. Always success.
    virtual void remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& ties, Command& command) = 0;
    // Removes node ties with undo; a discrete tie all of whose node ties go goes as one. Failure,
    // with no command, when the host has no discrete-tie manager or the removal fails.
    virtual void removeNodeTies(
        Zyn::ZynResult_22_3& result,
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& nodeTies, Command& command) = 0;
    // A notification of the ties panel's: "DeleteDiscreteTie" with a discrete tie's name, "DeleteNodeTie"
    // with a node tie's model name, or "NodeTiePreviewIds" with the glyph references of node-tie
    // previews; the ties named leave the panel and the working copy. Other keys are ignored.
    virtual void handleTieNotification(const std::string& key, const Zyn::ZynAny_22_3& value) = 0;
    // The degrees of freedom of the discrete tie whose representation "entRef" names, for the
    // representation's property view; `value` is left alone for anything else. Always success.
    virtual void getTieRepValue(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                std::uint64_t& value) = 0;
    // The property view's edit of a representation ("entRef"): the changes under "params" ("dof" as
    // a degree-of-freedom text, reaching every node tie, and "name"), with their undo command.
    // Success, and no command, for a reference of another type or without both keys.
    virtual void editRep(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                         Command& command) = 0;
    // What the last commit of the ties panel deleted: the representations whose node ties went,
    // with those node ties' names, and the paths of the discrete ties that went whole.
    virtual void getDeletedNodeTies(appfw::IEntities& owners,
                                    Zyn::ZynSequence<Zyn::ZynSequence<icu::UnicodeString>>& names) = 0;
    virtual void getDeletedDiscreteTiePaths(Zyn::ZynSequence<icu::UnicodeString>& paths) = 0;
    // Whether the last creation had to make a new discrete tie, and the group it used.
    virtual bool isNewRepCreated() = 0;
    virtual EntityPointer getTieGroup() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
