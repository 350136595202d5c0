#pragma once
// The import of one bulk-data file in the session: the file is imported as the import panel
// imports it, and the session prints what the model then holds, or the reader's messages.

#include <string>

#include "host/workbench/workbench.h"

// Imports `path` into the bench's model and prints its nodes, its elements by shape, its
// materials and sections and its load and constraint cards; false, after printing the file's
// messages, when the import fails.
bool runImportSession(host::Workbench& bench, const std::string& path);
