#pragma once
// The live host: the journal, the model store and the undo stack, with the entity services,
// observers and sessions of this host. Starting a host fresh ends the one before, so that every
// test and every workbench begins from an empty model. The areas that keep state are named in one
// list each in livehost.cpp: those of the host start afresh whenever a host starts, and again (to
// let their state go) when it shuts down; those of the model start afresh with every new model.

#include <unicode/unistr.h>

#include <string>

#include "host/base/liveparts.h"
#include "host/journal/journal.h"
#include "host/model/modelstore.h"
#include "host/undo/undostack.h"

namespace host {

// Its parts (`journal()`, `store()`, `undoStack()`, `isLive()`, `hasModel()`) are those of
// `LiveParts`, which the areas below reach.
class LiveHost : public LiveParts {
  public:
    using StartFresh = void (*)();

    // Ends the live host, if any, and starts a new one with an open, empty model.
    static void startFresh();
    // Ends the live host: the undo stack lets its commands go, then every area, then the model.
    static void shutDown();
    // The folder the host's own library was loaded from, where the plug-in is installed beside it.
    static std::string libraryFolder();

    // The persistence model: open after `startFresh`; with none open the model lock is empty and
    // `ServiceHelper::getCurrentModel` answers nothing. Closing tells the session observers first,
    // then lets the model go: the store, the journal, the undo stack and every area of the model
    // start afresh, so that the model opened next is new and empty. The running tools, the panels
    // and the messages stay.
    static void openModel();
    static void closeModel();
};

}  // namespace host
