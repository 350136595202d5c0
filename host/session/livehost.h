#pragma once
// The live host: the journal, the model store and the undo stack, with the entity services,
// observers and sessions of this host. Starting a host fresh ends the one before, so that every
// test and every workbench begins from an empty model. Other areas that keep state per host add
// their own start-fresh function once, with `addArea`; they are started fresh, in the order they
// were added, whenever a host starts, and again (to let their state go) when it shuts down.

#include <unicode/unistr.h>

#include "host/api/journal/journal.h"
#include "host/api/undo/undostack.h"
#include "host/model/modelstore.h"

namespace host {

class LiveHost {
  public:
    using StartFresh = void (*)();

    // Ends the live host, if any, and starts a new one with an open, empty model.
    static void startFresh();
    // Ends the live host: the undo stack lets its commands go, then every area, then the model.
    static void shutDown();
    static bool isLive();
    static bool addArea(StartFresh startFresh);

    // The parts of the live host; std::logic_error without one.
    static Journal& journal();
    static ModelStore& store();
    static UndoStack& undoStack();

    // The persistence model: open after `startFresh`; with none open the model lock is empty and
    // `ServiceHelper::getCurrentModel` answers nothing. Closing tells the session observers first.
    static void openModel();
    static void closeModel();
    static bool hasModel();
};

}  // namespace host
