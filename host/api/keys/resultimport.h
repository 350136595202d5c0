#pragma once
// The keys of the import of solver results from a results file: the command, its parameters and
// the texts of its messages.

namespace host::commandname {
// Attaches the results of a results file to a scenario as its finished run.
inline constexpr const char* ImportFerliskResultsCmd = "ImportFerliskResultsCmd";
}  // namespace host::commandname

namespace host::resultimportkey {
// The scenario (an entity reference) and the file's path.
inline constexpr const char* Scenario = "scenarioEntRef";
inline constexpr const char* FilePath = "filePath";
}  // namespace host::resultimportkey

namespace host::msg::hdfimport {
inline constexpr const char* ImportSucceeded = "MSG_HDFIMPORT_IMPORTSUCCESSED";
inline constexpr const char* ImportFailed = "MSG_HDFIMPORT_IMPORTFAILED";
// The file, or one of its items, is not what a results file holds: the file, the item, the fault.
inline constexpr const char* FileRefused = "MSG_HDFIMPORT_FILEREFUSED";
inline constexpr const char* ItemRefused = "MSG_HDFIMPORT_ITEMREFUSED";
}  // namespace host::msg::hdfimport
