#pragma once
// The import of one bulk-data file in the session: the file is imported as the import panel
// imports it, and the session prints what the import added to the model, or the reader's messages.

#include <string>

#include "host/workbench/workbench.h"

// Imports `path` into the bench's model and prints the nodes, the elements by shape, the materials,
// sections and coordinate systems it added and the file's load and constraint cards; false, after printing
// the file's messages and whether the model stayed as it was, when the import is refused.
bool runImportSession(host::Workbench& bench, const std::string& path);
