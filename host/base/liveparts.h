#pragma once
// The parts of the live host that the areas reach: its journal, model store and undo stack, and
// whether a host and a model are live. `LiveHost` (`host/live/livehost.h`), which starts and ends
// every area, defines them, so this header names the parts by declaration only; a caller includes
// the part's own header (`host/model/modelstore.h`, `host/journal/journal.h`,
// `host/undo/undostack.h`).

namespace host {

class Journal;
class ModelStore;
class UndoStack;

class LiveParts {
  public:
    static bool isLive();

    // The parts of the live host; std::logic_error without one.
    static Journal& journal();
    static ModelStore& store();
    static UndoStack& undoStack();

    // Whether a model is open: after `LiveHost::startFresh` until `LiveHost::closeModel`.
    static bool hasModel();
};

}  // namespace host
