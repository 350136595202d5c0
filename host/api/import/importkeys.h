#pragma once
// The names the import of bulk-data decks shares between host and plug-in: the presentation models
// of the id-conflict question and of the import summary, their keys, the sync dialog that asks the
// question, and the keys of a preview's bundle.

namespace host::importkey {

inline constexpr const char* IdConflictModel = "BDFImportIDConflictPM";
inline constexpr const char* SummaryModel = "BDFImportSummaryPM";
// The key under which the summary model holds the last import's summary.
inline constexpr const char* SummaryData = "ImportSummary";
inline constexpr const char* ConflictValue = "ExportModel_ConflictValue";
inline constexpr const char* SyncDialog = "Drovek.ModelingPlugin.ShowSyncDialog";
// The sync dialog's bundle: the plug-in asking, the kind of its presentation model and its name.
inline constexpr const char* PluginId = "PluginID";
inline constexpr const char* ModelType = "PresentationModelType";
inline constexpr const char* ModelName = "PresentationModelName";
// The presentation-model type of the sync dialog.
inline constexpr int SyncDialogModelType = 9;

// The preview bundle.
inline constexpr const char* FilePath = "FilePath";
inline constexpr const char* CardCount = "CardCount";
inline constexpr const char* CardError = "CardError";
inline constexpr const char* OtherError = "OtherError";
inline constexpr const char* SplitInfo = "SplitInfo";
inline constexpr const char* Extents = "Extents";
inline constexpr const char* Properties = "Properties";
inline constexpr const char* Loads = "Loads";

}  // namespace host::importkey
