#pragma once
// The table of the host's named commands: for each plug-in id and command name, the typed host
// operation behind it. Named commands are the one place where a string picks an operation, because
// the tools fix those names; each row hands its parameters to a declared host function, or to the
// tool filed in the modeling library's registry, at once.
//
// A feature adds its rows in a source file of its own in this folder, named `*rows.cpp`, with one
// registration object; no common file changes:
//
//     namespace {
//     ZynResult_22_3 createForceMoment(CommandCall& call) { ... }
//     const CommandRows forceMomentRows{
//         {plugins::ModelingPlugin, "CreateForceMomentCmd", createForceMoment},
//     };
//     }  // namespace
//
// Entity creators ("CreateGravityLoad") are rows without plug-in id.

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/kernel/zynresult.h"
#include "host/commands/commandcall.h"

namespace host {

using CommandHandler = Zyn::ZynResult_22_3 (*)(CommandCall& call);

struct CommandRow {
    std::string_view pluginId;
    std::string_view name;
    CommandHandler run = nullptr;
};

// Registers rows when the host library is loaded. A row whose plug-in id and name are taken
// already replaces nothing: the first registration stays, and the clash is counted for the check
// of the table.
class CommandRows {
  public:
    CommandRows(std::initializer_list<CommandRow> rows);
};

namespace CommandTable {

// The row of a command, or null when no plug-in offers it.
const CommandRow* find(std::string_view pluginId, std::string_view name);
// Number of rows, and of rows that clashed with an earlier one (0 in a sound table).
std::size_t size();
std::size_t clashes();

}  // namespace CommandTable

}  // namespace host
