#include "host/api/commands/editentityhelper.h"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/observers/entityobservermanager.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/undo/ursequence.h"
#include "host/commands/commandprocessor.h"
#include "host/commands/commandtable.h"
#include "host/model/propertytable.h"

namespace host {
namespace {

// The command under which the entries of one compressed edit run.
constexpr std::string_view EditCommandName = "EditEntityProperties";

// The host's own rows first; `addEditKey` adds to them.
std::map<std::string, EditEntityHelper::KeyEdit>& editKeys() {
    static std::map<std::string, EditEntityHelper::KeyEdit> keys = [] {
        std::map<std::string, EditEntityHelper::KeyEdit> rows;
        for (const EditKeyRow& row : editKeyRows()) {
            rows.emplace(row.key, row.edit);
        }
        return rows;
    }();
    return keys;
}

// A tool's edit that gives its command no label stands in the undo list as the host's edit of a
// property, rather than as a step without a name.
EditEntityHelper::Command labelled(const EditEntityHelper::Command& command) {
    if (command.isNull() || !command->description().isEmpty()) {
        return command;
    }
    auto* sequence = new drovek::vorla::plugin::modeling::URSequence(icu::UnicodeString(EditPropertyLabel));
    EditEntityHelper::Command step(sequence);
    sequence->pushStack(command);
    return step;
}

}  // namespace

EditEntityHelper::EditEntityHelper(EntityPointer entity) : entity_(std::move(entity)) {}

Zyn::ZynResult_22_3 EditEntityHelper::runOwnedEdit(const std::string& key, KeyEdit edit,
                                                   const Zyn::ZynAny_22_3& value) const {
    // The tool's edit runs as a command, so that the commands the edits inside it hand back join
    // one step with it, and a refused edit leaves the model as it was.
    CommandCall call{drovek::vorla::plugin::modeling::DataBunch()};
    return CommandProcessor::instance().runAsCommand(key, call, [&](CommandCall& running) {
        Command command;
        Zyn::ZynResult_22_3 answer = edit(entity_, value, command);
        running.handBack(labelled(command));
        // The edited object changed under the tool's key, which the readiness checks hear of.
        if (answer.isOk()) {
            running.recordChange(Zyn::ZynIService(entity_.target()),
                                 ChangeEntries::entityChange(key.c_str()));
        }
        return answer;
    });
}

bool EditEntityHelper::addEditKey(const std::string& key, KeyEdit edit) {
    return edit != nullptr && editKeys().emplace(key, edit).second;
}

Zyn::ZynResult_22_3 EditEntityHelper::setProperties(
    const drovek::vorla::plugin::modeling::DataBunch& properties, bool refresh, bool compress,
    const AfterEdit& afterEdit) {
    if (entity_.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    const auto setEach = [&] {
        std::vector<Command> commands;
        for (const auto& [key, value] : properties.entries()) {
            Command command;
            const auto owned = editKeys().find(key);
            const Zyn::ZynResult_22_3 entry = owned != editKeys().end()
                                                  ? runOwnedEdit(key, owned->second, value)
                                                  : entity_->setProperty(key, value, command);
            if (!entry.isOk()) {
                result = entry;
            }
            if (!command.isNull()) {
                commands.push_back(command);
            }
        }
        if (afterEdit) {
            if (Command added = afterEdit(); !added.isNull()) {
                commands.insert(commands.begin(), added);
            }
        }
        for (const Command& command : commands) {
            CommandProcessor::instance().handBack(command);
        }
        return Zyn::ZynResult_22_3();
    };
    const auto setAndRefresh = [&] {
        (void)setEach();
        if (refresh) {
            refreshEntity(entity_);
        }
        return Zyn::ZynResult_22_3();
    };
    if (compress) {
        // The entries run inside one command, so that what each hands back (a tool's own edit runs
        // as a command of its own) joins one step; a refused entry leaves the others set. The
        // observers hear of it inside the command too: what they write in answer (the browser's
        // name of the entity) belongs to the same step, and one undo takes it all back.
        CommandCall call{drovek::vorla::plugin::modeling::DataBunch()};
        (void)CommandProcessor::instance().runAsCommand(EditCommandName, call,
                                                        [&](CommandCall&) { return setAndRefresh(); });
    } else {
        (void)setAndRefresh();
    }
    return result;
}

Zyn::ZynResult_22_3 EditEntityHelper::setPropertiesEx(
    const drovek::vorla::plugin::modeling::DataBunch& properties) {
    return setProperties(properties, true, true);
}

Zyn::ZynResult_22_3 EditEntityHelper::setPropertiesWithoutCompressSequence(
    const drovek::vorla::plugin::modeling::DataBunch& properties) {
    return setProperties(properties, true, false);
}

void EditEntityHelper::refreshEntity(const EntityPointer& entity) {
    if (!entity.isNull()) {
        EntityObserverManager::instance().entityChanged(entity, ChangeKind::Updated);
    }
}

}  // namespace host
