#include "host/workbench/workbench.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/journal/fingerprint.h"
#include "host/api/logging/loghelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/guiexecutive.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/session/livehost.h"

#ifndef MODELING_BIZLOGIC_DEFAULT_PATH
#define MODELING_BIZLOGIC_DEFAULT_PATH ""
#endif

namespace host {
namespace {

// The areas of the host that keep state per host, started fresh with every workbench.
void registerAreas() {
    static const bool registered = [] {
        LiveHost::addArea(&LogHelper::startFresh);
        LiveHost::addArea(&MessageArea::startFresh);
        LiveHost::addArea(&WorkItemManager::startFresh);
        LiveHost::addArea(&AtMouseInstruction::startFresh);
        LiveHost::addArea(&GuiExecutive::startFresh);
        LiveHost::addArea(&IPMAccessManager::startFresh);
        LiveHost::addArea(&UIUpdateManager::startFresh);
        return true;
    }();
    (void)registered;
}

}  // namespace

std::string Workbench::defaultLibraryPath() {
    const char* fromEnvironment = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return MODELING_BIZLOGIC_DEFAULT_PATH;
}

Workbench::Workbench() {
    start(defaultLibraryPath());
}

Workbench::Workbench(const std::string& libraryPath) {
    start(libraryPath);
}

void Workbench::start(const std::string& libraryPath) {
    registerAreas();
    LiveHost::startFresh();
    if (!library_.load(libraryPath)) {
        LiveHost::shutDown();
        throw std::runtime_error("cannot load the library \"" + libraryPath + "\": " + library_.error());
    }
    publisher_ = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    initResult_ = library_.init(publisher_);
    if (initResult_ != 0) {
        library_.unload();
        LiveHost::shutDown();
        throw std::runtime_error("the component refused to start: " + std::to_string(initResult_));
    }
    Zyn::ZynResult_22_3 result;
    registry_ = publisher_->getService(RegistryServiceName, "", result);
    // Creating the registry may have changed the model (groups, defaults): that is no user's step.
    (void)LiveHost::journal().takeStep();
}

Workbench::~Workbench() {
    WorkItemManager::instance().clear();
    registry_.release();
    if (!publisher_.isNull()) {
        publisher_->shutdown();
    }
    publisher_.release();
    // The undo stack and the model may hold the component's objects: they go before its code.
    LiveHost::shutDown();
    library_.unload();
}

void Workbench::drainWorkItems() {
    WorkItemManager::instance().drain();
}

void Workbench::act(const std::function<void()>& action, const icu::UnicodeString& label) {
    if (action) {
        action();
    }
    drainWorkItems();
    LiveHost::undoStack().closeLeftovers(label);
}

bool Workbench::undo() {
    bool undone = false;
    act([&] { undone = LiveHost::undoStack().undo(); });
    return undone;
}

bool Workbench::redo() {
    bool redone = false;
    act([&] { redone = LiveHost::undoStack().redo(); });
    return redone;
}

UndoStack& Workbench::undoStack() {
    return LiveHost::undoStack();
}

ModelStore& Workbench::model() {
    return LiveHost::store();
}

std::string Workbench::fingerprint() const {
    Fingerprint print;
    LiveHost::store().fingerprint(print);
    return print.text();
}

}  // namespace host
