#pragma once
// The import of one bulk-data file in the session: the file is imported as the import panel
// imports it, and the session prints what the import tells the user and what it added to the model.

#include <string>

#include "host/workbench/workbench.h"

// Imports `path` into the bench's model and prints what the import's summary says of each file (its
// outcome and messages, such as the cards it skipped), then the nodes, the elements by shape, the
// materials, sections and coordinate systems it added and the file's load and constraint cards; false,
// after printing the summary and whether the model stayed as it was, when the import is refused.
bool runImportSession(host::Workbench& bench, const std::string& path);
