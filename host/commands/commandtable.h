#pragma once
// The table of the host's named commands: for each plug-in id and command name, the typed host
// operation behind it. Named commands are the one place where a string picks an operation, because
// the tools fix those names; each row hands its parameters to a declared host function, or to the
// tool filed in the modeling library's registry, at once.
//
// The rows are one list, in commandtable.cpp, in the same way as the library's registry files its
// command names: a feature adds its rows to that list, and the operations they call to a file of its
// own in this folder, declared in commandhandlers.h. Entity creators ("CreateGravityLoad") are rows
// without plug-in id.

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/kernel/zynresult.h"
#include "host/api/commands/editentityhelper.h"
#include "host/commands/commandcall.h"

namespace host {

using CommandHandler = Zyn::ZynResult_22_3 (*)(CommandCall& call);

struct CommandRow {
    std::string_view pluginId;
    std::string_view name;
    CommandHandler run = nullptr;
};

// The host's rows, in the order of registration.
std::span<const CommandRow> commandRows();

// The properties that a tool owns ("pressureparam", ...): writing one runs that tool's edit.
struct EditKeyRow {
    const char* key;
    EditEntityHelper::KeyEdit edit;
};
std::span<const EditKeyRow> editKeyRows();

// Rows found by plug-in id and name. A row whose plug-in id and name are taken already replaces
// nothing: the first stays, and the clash is counted, as is a row without an operation.
class CommandTable {
  public:
    explicit CommandTable(std::span<const CommandRow> rows);

    // The row of a command, or null when no plug-in offers it.
    const CommandRow* find(std::string_view pluginId, std::string_view name) const;
    std::size_t size() const { return rows_.size(); }
    // Rows that clashed with an earlier one or had no operation (0 in a sound table).
    std::size_t clashes() const { return clashes_; }

  private:
    std::map<std::pair<std::string, std::string>, CommandRow, std::less<>> rows_;
    std::size_t clashes_ = 0;
};

}  // namespace host
