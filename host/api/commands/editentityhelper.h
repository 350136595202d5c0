#pragma once
// Sets the named properties of an entity as edits of the model. Each entry of the bundle becomes
// the entity's own change: a key that a tool owns (its parameter record, such as "fmparam") runs
// that tool's modify, any other key is the entity's `setProperty`. The undo commands they hand back
// go to the running command, or become an undo step of their own when no command runs.

#include <functional>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/model/entity.h"

namespace host {

class EditEntityHelper {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;
    // What a tool does with the value of a key it owns: edits the entity and hands back its command.
    using KeyEdit = Zyn::ZynResult_22_3 (*)(const EntityPointer& entity, const Zyn::ZynAny_22_3& value,
                                            Command& command);

    // What the caller adds to its edit once every entry is set (the regrouping of what the edit
    // changed, say), handing back the command that undoes it, or none.
    using AfterEdit = std::function<Command()>;

    explicit EditEntityHelper(EntityPointer entity);

    // Sets every entry, in key order; failure when the entity is empty or an entry was refused
    // (the others are set). `refresh` tells the entity's observers (kind 2) afterwards; `compress`
    // stacks the commands of all entries as one step. `afterEdit` runs after the last entry, before
    // the observers hear of the edit; its command joins the entries' ahead of them, so that the
    // step keeps the label of the entries' edit.
    Zyn::ZynResult_22_3 setProperties(const drovek::vorla::plugin::modeling::DataBunch& properties,
                                      bool refresh = true, bool compress = true,
                                      const AfterEdit& afterEdit = {});
    Zyn::ZynResult_22_3 setPropertiesEx(const drovek::vorla::plugin::modeling::DataBunch& properties);
    Zyn::ZynResult_22_3 setPropertiesWithoutCompressSequence(
        const drovek::vorla::plugin::modeling::DataBunch& properties);
    // Tells the entity's observers that it changed (kind 2).
    static void refreshEntity(const EntityPointer& entity);

    // Host side: the tool that owns `key` edits through `edit`. A key is owned by one tool.
    static bool addEditKey(const std::string& key, KeyEdit edit);

  private:
    Zyn::ZynResult_22_3 runOwnedEdit(const std::string& key, KeyEdit edit,
                                     const Zyn::ZynAny_22_3& value) const;

    EntityPointer entity_;
};

}  // namespace host
