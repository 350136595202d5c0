#pragma once
// The user, for tests, examples and benchmarks alike. A workbench starts a fresh host, loads the
// built library with the framework's loader, starts the component and asks it for its registry
// service, as the real host does. It then acts as the user would: every action it takes runs as
// one user action, after which the work-item queue is drained and what the action changed without
// a command becomes an undo step of the host's own. `fingerprint()` of model and browser is how
// undo is checked.
//
// The library is the one named by the environment variable MODELING_BIZLOGIC_LIBRARY (CTest sets
// it), else the one this build made.

#include <unicode/unistr.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/undo/undostack.h"
#include "host/model/modelstore.h"

namespace host {

class Workbench {
  public:
    static constexpr const char* RegistryServiceName = "drovek.vorla.plugin.modeling.BizLogic";

    // Starts a fresh host and loads the library; throws std::runtime_error when it cannot be
    // loaded or started.
    Workbench();
    explicit Workbench(const std::string& libraryPath);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    // Lets the registry go, unloads the library and ends the host.
    ~Workbench();

    // The library path the default constructor loads.
    static std::string defaultLibraryPath();

    Zyn::Framework::ZynComponentLibrary& library() { return library_; }
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher() const {
        return publisher_;
    }
    // The component's registry service; empty when the component publishes none.
    const Zyn::ZynIService& registry() const { return registry_; }
    // What `Zyn_Comp_Init` answered.
    int initResult() const { return initResult_; }

    // Runs `action` as one user action: afterwards the work items are drained and what the action
    // changed without handing back a command becomes a step labelled `label`.
    void act(const std::function<void()>& action, const icu::UnicodeString& label = u"Model Change");
    // Runs the queued work items, including those they queue.
    void drainWorkItems();

    bool undo();
    bool redo();
    UndoStack& undoStack();
    ModelStore& model();

    // A text that differs whenever what a user can tell apart in the model or the browser differs;
    // its cost is linear in the model's size.
    std::string fingerprint() const;

  private:
    void start(const std::string& libraryPath);

    Zyn::Framework::ZynComponentLibrary library_;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> publisher_;
    Zyn::ZynIService registry_;
    int initResult_ = 0;
};

}  // namespace host
