/*
 * Builds and tears down the one live host: a store, a journal and an undo stack held in a static,
 * plus a list of start-fresh functions for areas with state of their own. Starting fresh shuts the
 * old host down, makes the parts, restarts the services, runs the area list and opens a model. The
 * store pointer alone decides whether a host is live, so the store is made first and dropped last.
 * Models open and close through the persistence handle, with a notice to the session observers.
 */
#include "host/session/livehost.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/display/displaystate.h"
#include "host/api/logging/loghelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/guiexecutive.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/selection/highlightmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/entity/entityfactory.h"
#include "host/gesture/runningtools.h"
#include "host/session/persistencesession.h"

namespace host {
namespace {

// Members are destroyed in reverse order, so at program exit the undo stack goes before the
// journal it was built on.
struct Parts {
    std::unique_ptr<ModelStore> store;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<UndoStack> undoStack;
};

Parts& parts() {
    static Parts live;
    return live;
}

// Every area that keeps state per host; areas added later join through `LiveHost::addArea`.
std::vector<LiveHost::StartFresh>& areas() {
    // Built on first use, so `addArea` also works from a static initialiser in another source
    // file.
    static std::vector<LiveHost::StartFresh> list{
        &LogHelper::startFresh,          &MessageArea::startFresh,        &WorkItemManager::startFresh,
        &AtMouseInstruction::startFresh, &GuiExecutive::startFresh,       &IPMAccessManager::startFresh,
        &UIUpdateManager::startFresh,    &DisplayNodeManager::startFresh, &DisplayState::startFresh,
        &HighlightManager::startFresh,   &SelectFilter::startFresh,       &SelectionState::startFresh,
        &RunningTools::startFresh,
    };
    return list;
}

void startAreas() {
    // A start-fresh function must not call `addArea` from here: growing the vector can invalidate
    // the iterators of this loop.
    for (const auto startFresh : areas()) {
        startFresh();
    }
}

template <class T>
T& require(const std::unique_ptr<T>& part) {
    if (part == nullptr) {
        throw std::logic_error("no host is live");
    }
    return *part;
}

}  // namespace

void LiveHost::startFresh() {
    shutDown();
    auto& live = parts();
    live.store = std::make_unique<ModelStore>();
    live.journal = std::make_unique<Journal>();
    // The undo stack is constructed on the journal, so the journal has to exist by now.
    live.undoStack = std::make_unique<UndoStack>(*live.journal);
    EntityServices::startFresh();
    EntityObserverManager::startFresh();
    SessionManager::startFresh();
    PersistenceHandle::startFresh();
    startAreas();
    openModel();
}

void LiveHost::shutDown() {
    auto& live = parts();
    // With no host this is a no-op, which lets `startFresh` call it before the very first host.
    if (live.store == nullptr) {
        return;
    }
    // The model closes while the session manager still has its observers; after the restart
    // further down the closing notice would reach nobody.
    if (hasModel()) {
        closeModel();
    }
    // The steps and the pending changes let go of the states they keep first: those may belong to
    // areas that are about to start afresh. Then the areas let go of what they hold of the model,
    // and the model goes last.
    live.undoStack.reset();
    live.journal.reset();
    startAreas();
    EntityServices::shutDown();
    PersistenceHandle::shutDown();
    EntityObserverManager::startFresh();
    SessionManager::startFresh();
    // Up to here `isLive` answers true and `store()` works, while `journal()` and `undoStack()`
    // already throw. The start-fresh functions run above must not ask for those two.
    live.store.reset();
}

bool LiveHost::isLive() {
    return parts().store != nullptr;
}

bool LiveHost::addArea(StartFresh startFresh) {
    auto& list = areas();
    // Null and functions already listed are skipped, yet the answer is still true, so the result
    // does not tell whether the list grew. A function added while a host is live first runs at the
    // next shutdown.
    if (startFresh != nullptr && std::find(list.begin(), list.end(), startFresh) == list.end()) {
        list.push_back(startFresh);
    }
    return true;
}

Journal& LiveHost::journal() {
    return require(parts().journal);
}
ModelStore& LiveHost::store() {
    return require(parts().store);
}
UndoStack& LiveHost::undoStack() {
    return require(parts().undoStack);
}

void LiveHost::openModel() {
    if (!PersistenceHandle::hasModel()) {
        PersistenceHandle::openModel();
        // Sent after the opening, so that an observer asking for the current model finds it. With
        // a model already open nothing is replaced and nothing is sent.
        SessionManager::instance().notify(SessionChange::ModelOpened);
    }
}

void LiveHost::closeModel() {
    if (PersistenceHandle::hasModel()) {
        SessionManager::instance().notify(SessionChange::ModelClosing);
        PersistenceHandle::closeModel();
    }
}

bool LiveHost::hasModel() {
    return PersistenceHandle::hasModel();
}

}  // namespace host
