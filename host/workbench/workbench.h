#pragma once
// The user, for tests, examples and benchmarks alike. A workbench starts a fresh host, loads the
// built library with the framework's loader, starts the component and asks it for its registry
// service, as the real host does. It then acts as the user would: every action it takes runs as
// one user action, after which the work-item queue is drained, what the action changed without a
// command becomes an undo step of the host's own, and the scene pulls the previews that changed.
// `fingerprint()` of model and browser is how undo is checked.
//
// The library is the one named by the environment variable MODELING_BIZLOGIC_LIBRARY (CTest sets
// it), else the one this build made.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/baseentity.h"
#include "host/commands/trashbin.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/structuredmesher.h"
#include "host/model/modelstore.h"
#include "host/undo/undostack.h"
#include "host/workbench/tooldriver.h"

namespace host {

class GeomBodyObject;
class MeshBodyObject;
class PartObject;
class AssemblyObject;

// A part the workbench built: its model objects and how a user would pick its pieces.
struct BenchPart {
    PartObject* part = nullptr;
    GeomBodyObject* body = nullptr;
    ObjectId partId = NoObject;
    ObjectId partEntityId = NoObject;
    ObjectId instanceId = NoObject;
    ObjectId instanceEntityId = NoObject;
    ObjectId bodyId = NoObject;
    // Set for a part seen through a further instance (`Workbench::addInstanceOf`): its pieces are
    // named on that instance, as the view shows them there.
    bool furtherInstance = false;

    // References to the whole body and to its pieces, as picks carry them.
    EntityReference bodyRef() const;
    EntityReference face(std::uint32_t index) const;
    EntityReference edge(std::uint32_t index) const;
    EntityReference vertex(std::uint32_t index) const;
    // The face whose outward normal is +Z (-Z for the bottom).
    EntityReference topFace() const;
    EntityReference bottomFace() const;
};

// An assembly of the model: the model's own (its entity is the top assembly instance) or a
// sub-assembly placed by an instance whose entity is an assembly instance.
struct BenchAssembly {
    AssemblyObject* assembly = nullptr;
    ObjectId assemblyId = NoObject;
    ObjectId instanceId = NoObject;
    ObjectId instanceEntityId = NoObject;

    // The assembly itself, and the entity of the instance that shows it in the browser.
    EntityReference ref() const;
    EntityReference instanceRef() const;
};

// One definition of a load event the workbench makes: its class (`objectclass::ForceMoment`,
// `objectclass::DynamicForceMoment`, ...), name, state (1 in use, 2 left out) and, for a
// dynamic one, whether it is applied as a transfer function.
struct BenchDefinition {
    icu::UnicodeString className;
    icu::UnicodeString name;
    std::int32_t state = 1;
    bool loadingApproach = false;
};

class Workbench {
  public:
    // Starts a fresh host and loads the library; throws std::runtime_error when it cannot be
    // loaded or started.
    Workbench();
    explicit Workbench(const std::string& libraryPath);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    // Lets the registry go, unloads the library and ends the host.
    ~Workbench();

    // The library path the default constructor loads: the one MODELING_BIZLOGIC_LIBRARY names, else
    // the plug-in beside the host's library.
    static std::string defaultLibraryPath();

    Zyn::Framework::ZynComponentLibrary& library() { return library_; }
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher() const {
        return publisher_;
    }
    // The component's registry service; empty when the component publishes none.
    const Zyn::ZynIService& registry() const { return registry_; }
    // What `Zyn_Comp_Init` answered.
    int initResult() const { return initResult_; }
    // Lets the registry service and the component's factories go, as the host does when it shuts
    // the component down; the host and the library stay. Repeats change nothing.
    void releaseComponent();

    // Runs `action` as one user action: afterwards the work items are drained, what the action
    // changed without handing back a command becomes a step labelled `label`, and the scene is
    // drawn.
    void act(const std::function<void()>& action, const icu::UnicodeString& label = u"Model Change");
    // Runs the queued work items, including those they queue.
    void drainWorkItems();

    bool undo();
    bool redo();

    // Starts the tool filed under `commandName` (a feature object, or a new handler of the gesture
    // of that name) and answers its driver; std::invalid_argument when the library has none.
    ToolDriver startTool(const std::string& commandName);
    // The user double-clicks an entity in the browser while no tool runs, for a tool that takes the
    // entity to edit as it starts (the connection tool): the host hands the entity to the tool filed
    // under `commandName`, the command that edits entities of its kind, and then starts the tool.
    // Throws as `startTool` does.
    ToolDriver startToolOn(const std::string& commandName, const EntityReference& entity);

    // Parts built in code, each one user action. Sizes must be positive.
    BenchPart addPlate(const std::string& name, const PlateSize& size,
                       const Zyn::ZynDouble3DPoint& corner = {});
    BenchPart addBlock(const std::string& name, const BlockSize& size,
                       const Zyn::ZynDouble3DPoint& corner = {});
    BenchPart addCylinder(const std::string& name, const CylinderSize& size,
                          const Zyn::ZynDouble3DPoint& baseCentre = {});
    BenchPart addSheet(const std::string& name, const SheetSize& size,
                       const Zyn::ZynDouble3DPoint& corner = {});
    // A sheet of `faces` rectangles in a row along X (`ShapeBuilder::strip`).
    BenchPart addStrip(const std::string& name, const SheetSize& size, std::uint32_t faces,
                       const Zyn::ZynDouble3DPoint& corner = {});
    // A wire of one straight edge (a beam's path).
    BenchPart addLine(const std::string& name, const Zyn::ZynDouble3DPoint& from,
                      const Zyn::ZynDouble3DPoint& to);
    // A facet body of flat triangles (indexes into `points`), as a scanned part comes in.
    BenchPart addFacets(const std::string& name, const std::vector<Zyn::ZynDouble3DPoint>& points,
                        const std::vector<std::array<std::uint32_t, 3>>& triangles);
    // A point body: a part whose body is one vertex at `at`; or a point body added to a part that
    // has its bodies already, answered as that part with the new body.
    BenchPart addPoint(const std::string& name, const Zyn::ZynDouble3DPoint& at);
    BenchPart addPointTo(const BenchPart& part, const std::string& name, const Zyn::ZynDouble3DPoint& at);
    // A cylinder, or a plate, added as a further body to a part, answered as that part with it.
    BenchPart addCylinderTo(const BenchPart& part, const std::string& name, const CylinderSize& size,
                            const Zyn::ZynDouble3DPoint& baseCentre = {});
    BenchPart addPlateTo(const BenchPart& part, const std::string& name, const PlateSize& size,
                         const Zyn::ZynDouble3DPoint& corner = {});
    // A plate, or a block, whose instance is placed in a sub-assembly.
    BenchPart addPlateIn(const std::string& name, const PlateSize& size, const BenchAssembly& in,
                         const Zyn::ZynDouble3DPoint& corner = {});
    BenchPart addBlockIn(const std::string& name, const BlockSize& size, const BenchAssembly& in,
                         const Zyn::ZynDouble3DPoint& corner = {});
    // A further instance of a part in `in` (the model's assembly when null), placing it `offset`
    // away from where its first instance shows it, one user action. Answers the part as that
    // instance shows it.
    BenchPart addInstanceOf(const BenchPart& part, const Zyn::ZynDouble3DPoint& offset,
                            const BenchAssembly* in = nullptr);
    // The model's assembly, and a sub-assembly placed in `in` (the model's assembly when null),
    // one user action.
    BenchAssembly topAssembly();
    BenchAssembly addSubAssembly(const std::string& name, const BenchAssembly* in = nullptr);
    // Structured meshes of a part's body; each answers the mesh body. Node and element ids follow
    // on those the model has already.
    MeshBodyObject* meshQuads(const BenchPart& part, std::uint32_t face, std::uint32_t nu, std::uint32_t nv);
    MeshBodyObject* meshTriangles(const BenchPart& part, std::uint32_t face, std::uint32_t nu,
                                  std::uint32_t nv);
    MeshBodyObject* meshHexes(const BenchPart& part, std::uint32_t nx, std::uint32_t ny, std::uint32_t nz);
    // A point body's one node.
    MeshBodyObject* meshPoint(const BenchPart& part);
    // Representations an analysis reads, each one user action: the FE part representation of a
    // part (made when it has none), and an assembly representation whose members are the FE part
    // representations of the parts. Each answers the entity.
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    EntityPointer addFEPartRep(const BenchPart& part);
    EntityPointer addAssemblyRep(const icu::UnicodeString& name, const std::vector<BenchPart>& parts);

    // Load and constraint events as the load and constraint tools leave them, each one user
    // action: a model load event whose definition set holds the definitions, in order, with the
    // active index; a constraint event whose constraint fixes by `kind` (0 general ... 5 clamped).
    // Each answers the event's entity.
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> addLoadEvent(
        const icu::UnicodeString& name, const std::vector<BenchDefinition>& definitions,
        std::uint64_t activeIndex = 0);
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> addConstraintEvent(
        const icu::UnicodeString& name, std::int32_t kind = 0);
    // A variable pressure load, one user action: a model load event whose definition set holds one
    // variable pressure with the table given. Answers the event's entity; empty for a table that
    // is not well formed, and then nothing is made.
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> addVariablePressureLoad(
        const icu::UnicodeString& name, const drovek::vorla::plugin::modeling::MeshPressureSequence& table);

    // The user suppresses a shell section in the browser (it stays in the model but takes no part in
    // it), or resumes it, one user action. False, and nothing changes, for a handle that is no live
    // shell section.
    bool suppressSection(const Zyn::ZynIService& section, bool suppressed);

    // The user deletes entities (in the browser or the view): the host's "DeleteEntities" command,
    // which hands each type that a tool deletes itself to the tool's delete handler. Answers the
    // command's result.
    Zyn::ZynResult_22_3 deleteEntities(const EntityReferenceSequence& entities);
    Zyn::ZynResult_22_3 deleteEntity(const EntityReference& entity);
    // The user runs one of the shell's show and hide commands (`commandname::shell`) from the
    // browser's menu, on entities of the browser or on the whole model; one user action. Answers
    // the command's result.
    Zyn::ZynResult_22_3 runShellCommand(const char* command, const EntityReferenceSequence& entities = {});
    // The user checks or unchecks the display menu's show-thickness button, one user action; the
    // contour of the thickness display follows.
    void pressShowThicknessButton(bool on);
    // The user checks the aggregate display pattern of the display menu, or the plain one again.
    void checkAggregateDisplayPattern(bool aggregate);
    // The user switches the show switch of entities in the browser, one user action: they are shown
    // or hidden, and the entity domain hears of it.
    void setShownInBrowser(const EntityReferenceSequence& entities, bool shown);
    // The user throws entities picked in the browser into the trash bin, or brings a throw back
    // from it (`TrashBin`), each one user action. Each answers what the bin answered.
    Zyn::ZynResult_22_3 recycleEntities(const drovek::vorla::appfw::IEntities& entities,
                                        TrashBin::Throw& thrown);
    Zyn::ZynResult_22_3 restoreEntities(const TrashBin::Throw& thrown);

    // The user closes the model (tools then find none) or opens a new, empty one.
    void closeModel();
    void openModel();

    // The next dialogs are answered in this order; the messages shown so far.
    void answerDialogs(std::initializer_list<DialogAnswer> answers);
    // The answers given for dialogs that did not come are taken back: no later dialog gets them.
    void withdrawDialogAnswers();
    const std::deque<ShownMessage>& messages() const;
    std::string describeMessages() const;
    // What the user sees, as text: the browser tree alone, or everything (browser, scene,
    // selection, panels, messages, log).
    std::string describeBrowser() const;
    std::string describeView() const;
    UndoStack& undoStack();
    ModelStore& model();

    // A text that differs whenever what a user can tell apart in the model or the browser differs;
    // its cost is linear in the model's size.
    std::string fingerprint() const;
    // The fingerprint, and how many of the model's numbers it met that are not finite.
    struct ModelPrint {
        std::string fingerprint;
        std::size_t nonFiniteNumbers = 0;
    };
    ModelPrint modelPrint() const;

  private:
    void start(const std::string& libraryPath);
    // The driver of the tool filed under `commandName`, not yet started.
    ToolDriver driverOf(const std::string& commandName);
    BenchPart addPart(const std::string& name, BodyGeometryPtr geometry, AssemblyObject* in = nullptr);
    BenchPart addBodyTo(const BenchPart& part, const std::string& name, BodyGeometryPtr geometry);

    Zyn::Framework::ZynComponentLibrary library_;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> publisher_;
    Zyn::ZynIService registry_;
    int initResult_ = 0;
    // Handlers made for gestures, which the workbench owns.
    std::vector<std::unique_ptr<GestureEventHandler>> gestureHandlers_;
};

}  // namespace host
