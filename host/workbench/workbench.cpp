/*
 * Drives a host living in the same process, reached through the static functions of `LiveHost` and
 * a set of singletons, so two workbenches alive at once would share one host. `start` brings up
 * host, library, publisher, component and registry in that order, and the destructor takes them
 * down with the library's code last. Most user operations pass a lambda to `act`, which runs it at
 * once and then settles queue, undo stack, panels and scene. Results come back through variables
 * the lambda captures by reference. Tools take another path: `driverOf` finds a handler through
 * the registry's factory and wraps it in a `ToolDriver`.
 */
#include "host/workbench/workbench.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/tools.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/parts/representations.h"
#include "host/api/session/persistence.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/tools/displaydomains.h"
#include "host/api/tools/entconvert.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/commands/thicknessdisplaycontrols.h"
#include "host/display/displaycategories.h"
#include "host/display/displaypattern.h"
#include "host/display/displaystate.h"
#include "host/display/femservice.h"
#include "host/display/scene.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"
#include "host/live/viewreport.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/properties/propertyobjects.h"
#include "host/readiness/readinesspanel.h"
#include "host/registry/bizlogicservice.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

#ifndef MODELING_BIZLOGIC_FILE_NAME
#define MODELING_BIZLOGIC_FILE_NAME ""
#endif

namespace host {
namespace {

// The labels of the steps the trash bin's two actions make.
const icu::UnicodeString RecycleLabel(u"Move to Trash Bin");
const icu::UnicodeString RestoreLabel(u"Restore from Trash Bin");

}  // namespace

// The default constructor calls this before `start` has run `LiveHost::startFresh`, so nothing in
// here may depend on a started host.
std::string Workbench::defaultLibraryPath() {
    const char* fromEnvironment = std::getenv("MODELING_BIZLOGIC_LIBRARY");
    // A variable that is set but empty counts as unset and leads to the path beside the host's
    // library.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    // The build puts the plug-in beside the host's library, and an install puts them side by side too.
    return LiveHost::libraryFolder() + "/" + MODELING_BIZLOGIC_FILE_NAME;
}

Workbench::Workbench() {
    start(defaultLibraryPath());
}

Workbench::Workbench(const std::string& libraryPath) {
    start(libraryPath);
}

// Both constructors end here, and a throw leaves the object unconstructed, so `~Workbench` does
// not run. That is why each failing branch shuts the host down itself before it throws, and why
// the second one also unloads the library it had loaded.
void Workbench::start(const std::string& libraryPath) {
    LiveHost::startFresh();
    if (!library_.load(libraryPath)) {
        LiveHost::shutDown();
        throw std::runtime_error("cannot load the library \"" + libraryPath + "\": " + library_.error());
    }
    // The publisher has to exist, with the host's own services in it, before `init` hands it to
    // the component: what the component looks up while starting must already be published.
    publisher_ = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    // The host's transform plug-in is loaded before the component, which finds its manipulator.
    TransformManipulator::publish(publisher_);
    femservice::publish(publisher_);
    initResult_ = library_.init(publisher_);
    // Anything but zero counts as a refusal. Since that path throws, `initResult()` on a workbench
    // that was constructed answers 0.
    if (initResult_ != 0) {
        library_.unload();
        LiveHost::shutDown();
        throw std::runtime_error("the component refused to start: " + std::to_string(initResult_));
    }
    // The host's named commands reach the component's registry through the same publisher.
    setComponentPublisher(publisher_);
    // The result is not examined here. A lookup that finds no service leaves `registry_` empty,
    // and that shows up later, when `driverOf` finds nothing to narrow and throws.
    Zyn::ZynResult_22_3 result;
    registry_ = publisher_->getService(drovek::vorla::plugin::modeling::RegistryServiceName, "", result);
    // The library keeps its categories for the life of the process: each host hands it its own.
    DisplayCategories::instance().registerWithLibrary();
    // The orientation panel lends itself to the library's orientation service, and the session
    // change puts the panel settings the library keeps for the life of the process back to their
    // defaults.
    (void)OrientationPanel::instance().attachToService();
    SessionManager::instance().notify(SessionChange::ModelOpened);
    // Creating the registry may have changed the model (groups, defaults): that is no user's step.
    (void)LiveHost::journal().takeStep();
}

// Running tools go first, because their drivers refer to handlers that `gestureHandlers_` owns.
// The registry follows, then the publisher that the named commands use, and the shutdown comes
// last. `publisher_` itself is kept, so the destructor still has to release it after calling this.
void Workbench::releaseComponent() {
    RunningTools::instance().releaseAll();
    gestureHandlers_.clear();
    registry_.release();
    setComponentPublisher({});
    if (!publisher_.isNull()) {
        publisher_->shutdown();
    }
}

// Queued work items are cleared, not drained: work still waiting is dropped instead of running
// against a host that is being taken apart. This comes before the component goes, as an item may
// need it.
Workbench::~Workbench() {
    WorkItemManager::instance().clear();
    releaseComponent();
    publisher_.release();
    // The undo stack and the model may hold the component's objects: they go before its code.
    LiveHost::shutDown();
    // Unloading comes last because destructors and virtual calls of the component's objects run
    // code inside the library. Anything that still holds such an object must be gone by this line.
    library_.unload();
}

void Workbench::drainWorkItems() {
    WorkItemManager::instance().drain();
}

// Works on the model object behind the service handle. A handle with no object behind it, or with
// one of another type, gives a null cast, and a section that is no longer live is turned away too.
// These cases return before `act`, so they leave no undo step and cause no redraw. True means the
// request was carried out, even if the section was in that state already.
bool Workbench::suppressSection(const Zyn::ZynIService& section, bool suppressed) {
    auto* shell = dynamic_cast<ShellSectionObject*>(underlyingObject(modelObjectOf(section.target())));
    if (shell == nullptr || !shell->live()) {
        return false;
    }
    act([&] { shell->setSuppressed(suppressed); }, suppressed ? u"Suppress" : u"Resume");
    return true;
}

// The single path for a user action, and its order matters. The action runs first, then the work
// it queued, and only then are leftovers closed into a step, so that changes made by work items
// land in the same step as the action that caused them. An empty `action` is allowed and just runs
// the settling part. An exception from `action` passes straight through and skips everything after
// it.
void Workbench::act(const std::function<void()>& action, const icu::UnicodeString& label) {
    if (action) {
        action();
    }
    drainWorkItems();
    // Must follow the drain: closed earlier, the step would miss what the work items change, and
    // those changes would wait for the next action and be filed under its label.
    LiveHost::undoStack().closeLeftovers(label);
    // The readiness panel examines again what the action changed.
    ReadinessPanel::instance().afterUserAction();
    // As the real host does after each user action, the view pulls the previews that changed.
    Scene::instance().draw();
    // Sent after the draw, so whoever listens finds the scene already up to date.
    displaydomain::notifyDisplaysUpdated();
}

// `act` returns nothing, so the answer travels through the captured `undone`. Going through `act`
// also means that work items queued by the undo are drained and the scene is redrawn, even when
// the stack answers false.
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

// The lookup throws before anything is started, so an unknown name leaves no half-started tool
// behind. The driver that comes back is already running.
ToolDriver Workbench::startTool(const std::string& commandName) {
    ToolDriver driver = driverOf(commandName);
    driver.start();
    return driver;
}

// The entity is handed over before `start`, since a tool of this kind reads it while starting. The
// answer of `editFromBrowser` is dropped, so the tool starts whether or not it took the entity.
ToolDriver Workbench::startToolOn(const std::string& commandName, const EntityReference& entity) {
    ToolDriver driver = driverOf(commandName);
    (void)driver.editFromBrowser(entity);
    driver.start();
    return driver;
}

// Looks in two places: first the factory's gesture handlers, then its registered objects. The two
// differ in ownership, and `release` carries that difference into the driver. Nothing is started
// here.
ToolDriver Workbench::driverOf(const std::string& commandName) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(registry_.target(), false);
    drovek::vorla::plugin::modeling::IBizlogicFactory* factory =
        registry.isNull() ? nullptr : registry->getBizlogicFactory();
    // Covers both a missing registry service and a registry that answers no factory.
    if (factory == nullptr) {
        throw std::invalid_argument("the library has no registry to start \"" + commandName + "\" from");
    }
    // As the host does, a gesture of that name is asked of its factory first: a handler made for the
    // gesture is the host's, and goes once its run has ended. A feature object stays the registry's.
    std::unique_ptr<GestureEventHandler> made(factory->createGestureHandler(commandName));
    // The raw pointer is taken before `made` is moved from, as `made` is null afterwards. It stays
    // valid when the vector grows, because only the `unique_ptr` moves and not the handler it
    // points to.
    GestureEventHandler* tool = made.get();
    // Left empty for an object the registry owns, so that ending its run destroys nothing.
    RunningTools::Release release;
    if (made != nullptr) {
        // The workbench owns the handler until `release` erases it by address. Two runs of the
        // same gesture therefore hold two entries, and ending one leaves the other alone. Once
        // `releaseComponent` has cleared the vector, the erase simply finds nothing. The lambda
        // captures `this`, so it must not be called after the workbench is gone.
        gestureHandlers_.push_back(std::move(made));
        release = [this, tool] {
            std::erase_if(gestureHandlers_, [tool](const auto& held) { return held.get() == tool; });
        };
    } else {
        // An object filed under the name that is not a `GestureEventHandler` casts to null, and so
        // counts as no tool in the check below.
        tool = dynamic_cast<GestureEventHandler*>(factory->getBizlogic(commandName));
    }
    if (tool == nullptr) {
        throw std::invalid_argument("the library has no tool \"" + commandName + "\"");
    }
    return {*this, *tool, commandName, std::move(release)};
}

UndoStack& Workbench::undoStack() {
    return LiveHost::undoStack();
}

ModelStore& Workbench::model() {
    return LiveHost::store();
}

namespace {

// A piece is named as the pick filters and the geometry lookups know it: a face, an edge, a vertex,
// or the body as a solid or a sheet.
EntityReference pieceOf(const BenchPart& part, TopoId piece) {
    // The body's kind is read on each call, because the reference type depends on it. The instance
    // is named only for a further instance: a part as first built gives `NoObject` here although
    // its `instanceId` is set.
    const bool sheet = part.body->geometry()->kind() == BodyKind::Sheet;
    return topoReference(TopoKey{part.bodyId, piece}, sheet,
                         part.furtherInstance ? part.instanceId : NoObject);
}

// Names arrive as UTF-8, while labels and model names are UTF-16. ICU puts U+FFFD in place of
// malformed bytes, so a bad name is altered and does not fail.
icu::UnicodeString text(const std::string& utf8) {
    return icu::UnicodeString::fromUTF8(utf8);
}

}  // namespace

EntityReference BenchPart::bodyRef() const {
    return pieceOf(*this, TopoId::body());
}
// The index is passed on as given, with no check here against the number of faces. The same goes
// for `edge` and `vertex`.
EntityReference BenchPart::face(std::uint32_t index) const {
    return pieceOf(*this, TopoId::face(index));
}
EntityReference BenchPart::edge(std::uint32_t index) const {
    return pieceOf(*this, TopoId::edge(index));
}
EntityReference BenchPart::vertex(std::uint32_t index) const {
    return pieceOf(*this, TopoId::vertex(index));
}

// Searches the geometry for a face looking along (0, 0, 1). A body without one, such as a single
// point, gives an empty reference and no exception, so callers that cannot be sure of the shape
// have to check.
EntityReference BenchPart::topFace() const {
    const auto found = queries::faceFacing(*body->geometry(), Zyn::ZynDouble3DPoint{0.0, 0.0, 1.0});
    return found ? pieceOf(*this, *found) : EntityReference();
}

EntityReference BenchPart::bottomFace() const {
    const auto found = queries::faceFacing(*body->geometry(), Zyn::ZynDouble3DPoint{0.0, 0.0, -1.0});
    return found ? pieceOf(*this, *found) : EntityReference();
}

// The part builders that make a new part end here; they differ only in the geometry they pass.
// `act` runs the lambda once and before returning, which is what makes it sound to move `geometry`
// out and to fill the local `made` by reference.
BenchPart Workbench::addPart(const std::string& name, BodyGeometryPtr geometry, AssemblyObject* in) {
    BenchPart made;
    act(
        [&] {
            // Ids are kept beside the pointers because references are built from ids.
            // `furtherInstance` stays false, so picks on this part name no instance.
            const auto built = ModelBuilder::addPart(text(name), std::move(geometry), in);
            made.part = built.part;
            made.body = built.body;
            made.partId = built.part->id();
            made.partEntityId = built.partEntity->id();
            made.instanceId = built.instance->id();
            made.instanceEntityId = built.instanceEntity->id();
            made.bodyId = built.body->id();
            // The user sees the new part in the model browser.
            ModelBrowserHelper().addNode(pointerTo<drovek::vorla::appfw::IEntityInterface>(built.partEntity));
        },
        text("Add " + name));
    return made;
}

BenchPart Workbench::addPlate(const std::string& name, const PlateSize& size,
                              const Zyn::ZynDouble3DPoint& corner) {
    return addPart(name, ShapeBuilder::plate(size, corner));
}

BenchPart Workbench::addPlateIn(const std::string& name, const PlateSize& size, const BenchAssembly& in,
                                const Zyn::ZynDouble3DPoint& corner) {
    return addPart(name, ShapeBuilder::plate(size, corner), in.assembly);
}

BenchPart Workbench::addBlockIn(const std::string& name, const BlockSize& size, const BenchAssembly& in,
                                const Zyn::ZynDouble3DPoint& corner) {
    return addPart(name, ShapeBuilder::block(size, corner), in.assembly);
}

// Places the same part again without copying its body. The answer starts as a copy of `part`, and
// only the two instance ids and the flag change, so both values point to one `PartObject` and one
// body.
BenchPart Workbench::addInstanceOf(const BenchPart& part, const Zyn::ZynDouble3DPoint& offset,
                                   const BenchAssembly* in) {
    BenchPart placed = part;
    act(
        [&] {
            const InstanceObject* instance =
                ModelBuilder::addInstance(*part.part, in == nullptr ? nullptr : in->assembly, offset);
            placed.instanceId = instance->id();
            placed.instanceEntityId = entityOf(*instance)->id();
            // Makes `pieceOf` name the instance. If the first instance has id 12 and this one 20,
            // `placed.face(0)` carries 20, while `part.face(0)` carries `NoObject`; both name the
            // same face of the same body.
            placed.furtherInstance = true;
        },
        icu::UnicodeString(u"Place ") + part.part->name());
    return placed;
}

// Uses the assembly object's class and id, whereas `instanceRef` uses the entity type and id of
// the instance that shows it. The two are not interchangeable, even for the same `BenchAssembly`.
EntityReference BenchAssembly::ref() const {
    return EntityReference(EntityTypeID(host::objectclass::Assembly).typeID(), assemblyId);
}

EntityReference BenchAssembly::instanceRef() const {
    return EntityReference(EntityTypeID(host::entitytype::AssemblyInstance).typeID(), instanceEntityId);
}

// The model's own assembly is not placed by an instance, so `instanceId` stays `NoObject` and the
// entity is looked up from the assembly itself.
BenchAssembly Workbench::topAssembly() {
    BenchAssembly top;
    act(
        [&] {
            top.assembly = &ModelBuilder::assembly();
            top.assemblyId = top.assembly->id();
            top.instanceEntityId = entityOf(*top.assembly)->id();
        },
        text("Add assembly"));
    return top;
}

// A null `in` is passed on as a null parent, which stands for the model's own assembly. The
// browser node is made for the instance's entity and not for the assembly object.
BenchAssembly Workbench::addSubAssembly(const std::string& name, const BenchAssembly* in) {
    BenchAssembly made;
    act(
        [&] {
            const auto built =
                ModelBuilder::addSubAssembly(text(name), in == nullptr ? nullptr : in->assembly);
            made.assembly = built.assembly;
            made.assemblyId = built.assembly->id();
            made.instanceId = built.instance->id();
            made.instanceEntityId = built.instanceEntity->id();
            // The user sees the sub-assembly under the assembly that holds it.
            ModelBrowserHelper().addNode(
                pointerTo<drovek::vorla::appfw::IEntityInterface>(built.instanceEntity));
        },
        text("Add " + name));
    return made;
}

BenchPart Workbench::addBlock(const std::string& name, const BlockSize& size,
                              const Zyn::ZynDouble3DPoint& corner) {
    return addPart(name, ShapeBuilder::block(size, corner));
}

BenchPart Workbench::addCylinder(const std::string& name, const CylinderSize& size,
                                 const Zyn::ZynDouble3DPoint& baseCentre) {
    return addPart(name, ShapeBuilder::cylinder(size, baseCentre));
}

BenchPart Workbench::addSheet(const std::string& name, const SheetSize& size,
                              const Zyn::ZynDouble3DPoint& corner) {
    return addPart(name, ShapeBuilder::sheet(size, corner));
}

BenchPart Workbench::addStrip(const std::string& name, const SheetSize& size, std::uint32_t faces,
                              const Zyn::ZynDouble3DPoint& corner) {
    return addPart(name, ShapeBuilder::strip(size, faces, corner));
}

BenchPart Workbench::addLine(const std::string& name, const Zyn::ZynDouble3DPoint& from,
                             const Zyn::ZynDouble3DPoint& to) {
    return addPart(name, ShapeBuilder::line(from, to));
}

BenchPart Workbench::addFacets(const std::string& name, const std::vector<Zyn::ZynDouble3DPoint>& points,
                               const std::vector<std::array<std::uint32_t, 3>>& triangles) {
    return addPart(name, ShapeBuilder::facets(points, triangles));
}

BenchPart Workbench::addPoint(const std::string& name, const Zyn::ZynDouble3DPoint& at) {
    return addPart(name, ShapeBuilder::point(at));
}

BenchPart Workbench::addPointTo(const BenchPart& part, const std::string& name,
                                const Zyn::ZynDouble3DPoint& at) {
    return addBodyTo(part, name, ShapeBuilder::point(at));
}

BenchPart Workbench::addCylinderTo(const BenchPart& part, const std::string& name, const CylinderSize& size,
                                   const Zyn::ZynDouble3DPoint& baseCentre) {
    return addBodyTo(part, name, ShapeBuilder::cylinder(size, baseCentre));
}

BenchPart Workbench::addPlateTo(const BenchPart& part, const std::string& name, const PlateSize& size,
                                const Zyn::ZynDouble3DPoint& corner) {
    return addBodyTo(part, name, ShapeBuilder::plate(size, corner));
}

// Answers a copy of `part` in which only `body` and `bodyId` are replaced. The value passed in
// keeps naming the earlier body, so a caller who needs both bodies keeps both values. Unlike
// `addPart`, this adds no browser node itself.
BenchPart Workbench::addBodyTo(const BenchPart& part, const std::string& name, BodyGeometryPtr geometry) {
    BenchPart made = part;
    act(
        [&] {
            made.body = &GeomBodyObject::add(LiveHost::store(), std::move(geometry), text(name), part.partId);
            made.bodyId = made.body->id();
        },
        text("Add " + name));
    return made;
}

MeshBodyObject* Workbench::meshPoint(const BenchPart& part) {
    MeshBodyObject* made = nullptr;
    // The `host::` is needed: inside the class the plain name finds this member function, which
    // hides the free function of the same name.
    act([&] { made = &host::meshPoint(LiveHost::store(), *part.body); }, icu::UnicodeString(u"Mesh"));
    return made;
}

// Names no element kind and so takes the default of `meshFace`, while `meshTriangles` asks for
// triangles explicitly. `face` is the same index that `BenchPart::face` takes.
MeshBodyObject* Workbench::meshQuads(const BenchPart& part, std::uint32_t face, std::uint32_t nu,
                                     std::uint32_t nv) {
    MeshBodyObject* made = nullptr;
    act([&] { made = &meshFace(LiveHost::store(), *part.body, face, nu, nv); }, icu::UnicodeString(u"Mesh"));
    return made;
}

MeshBodyObject* Workbench::meshTriangles(const BenchPart& part, std::uint32_t face, std::uint32_t nu,
                                         std::uint32_t nv) {
    MeshBodyObject* made = nullptr;
    act([&] { made = &meshFace(LiveHost::store(), *part.body, face, nu, nv, ShellElements::Triangles); },
        icu::UnicodeString(u"Mesh"));
    return made;
}

MeshBodyObject* Workbench::meshHexes(const BenchPart& part, std::uint32_t nx, std::uint32_t ny,
                                     std::uint32_t nz) {
    MeshBodyObject* made = nullptr;
    act([&] { made = &meshBlock(LiveHost::store(), *part.body, nx, ny, nz); }, icu::UnicodeString(u"Mesh"));
    return made;
}

// The `true` asks for the representation to be made when the part has none, so calling this again
// for the same part answers the one it already has.
Workbench::EntityPointer Workbench::addFEPartRep(const BenchPart& part) {
    EntityPointer made;
    act([&] { made = RepUtility::getFEPartRep(Zyn::ZynIService(part.part->service()), true); },
        icu::UnicodeString(u"FE Part Representation"));
    return made;
}

// Builds in two steps, the model object and then the entity that wraps it, and sets the members
// through the interface of the object behind that entity.
Workbench::EntityPointer Workbench::addAssemblyRep(const icu::UnicodeString& name,
                                                   const std::vector<BenchPart>& parts) {
    EntityPointer made;
    act(
        [&] {
            const auto object = ServiceHelper::getEOMObjectFactory()->createObject(
                objectclass::AssemblyRep, name, ServiceHelper::getCurrentModel());
            made = ServiceHelper::getEntityFactory()->createEntityForObject(object, entitytype::AssemblyRep);
            const auto representation =
                pointerTo<drovek::vorla::appfw::IAssemblyRepEntityInterface>(modelObjectOf(made));
            // Leaves only the lambda: `act` still settles the action, and the caller gets `made`
            // as it stands, without members.
            if (!representation) {
                return;
            }
            drovek::vorla::appfw::IEntities members;
            // Members follow the order of `parts`. A part that yields no representation is
            // skipped, and one listed twice is added twice. Missing FE part representations are
            // made along the way, within this same user action.
            for (const auto& part : parts) {
                if (auto member = RepUtility::getFEPartRep(Zyn::ZynIService(part.part->service()), true)) {
                    members.push_back(member);
                }
            }
            (void)representation->setMembers(members);
        },
        icu::UnicodeString(u"Assembly Representation"));
    return made;
}

Zyn::ZynResult_22_3 Workbench::deleteEntities(const EntityReferenceSequence& entities) {
    Zyn::ZynResult_22_3 result;
    act([&] {
        // The bundle carries the list as a plain reference: it lives until the command returns.
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list(
            EntConvert::toEntRefList(entities));
        // Declared after `list`, so it is destroyed before it, and the plain reference it holds
        // never outlives the list.
        drovek::vorla::plugin::modeling::DataBunch bunch;
        bunch.setValue(host::parameterkey::Entities, list);
        result = CmdInvoker(commandname::DeleteEntities, true, true, plugins::BasePlugin).invoke(bunch);
    });
    return result;
}

// Wraps the entity in a sequence of one, so single and multiple deletions go through the same
// command.
Zyn::ZynResult_22_3 Workbench::deleteEntity(const EntityReference& entity) {
    EntityReferenceSequence one;
    one.push_back(entity);
    return deleteEntities(one);
}

void Workbench::pressShowThicknessButton(bool on) {
    act([on] { ThicknessDisplayControls::pressShowThicknessButton(on); });
}

Zyn::ZynResult_22_3 Workbench::runShellCommand(const char* command, const EntityReferenceSequence& entities) {
    Zyn::ZynResult_22_3 result;
    act([&] {
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list(
            EntConvert::toEntRefList(entities));
        drovek::vorla::plugin::modeling::DataBunch bunch;
        // An empty sequence leaves the key unset instead of passing an empty list, which is how a
        // run on the whole model is told from a run on chosen entities.
        if (!entities.empty()) {
            bunch.setValue(host::parameterkey::Entities, list);
        }
        result = CmdInvoker(command, true, true, plugins::ShellPlugin).invoke(bunch);
    });
    return result;
}

// Does not go through `act`, so this method itself drains no work items, closes no undo step and
// draws no scene.
void Workbench::checkAggregateDisplayPattern(bool aggregate) {
    DisplayPatterns::check(aggregate ? DisplayPattern::Aggregate : DisplayPattern::Plain);
}

void Workbench::setShownInBrowser(const EntityReferenceSequence& entities, bool shown) {
    act([&] {
        // The state changes before the notification goes out, so a listener that asks for the
        // visibility sees the new value.
        DisplayState::instance().setEntitiesVisible(entities, shown);
        EventHandler::instance().notifyVisibility(entities, shown);
    });
}

// `thrown` is filled by the bin and is what `restoreEntities` needs to bring the same entities
// back, so the caller has to keep it.
Zyn::ZynResult_22_3 Workbench::recycleEntities(const drovek::vorla::appfw::IEntities& entities,
                                               TrashBin::Throw& thrown) {
    Zyn::ZynResult_22_3 result;
    act([&] { result = TrashBin::recycle(entities, thrown); }, RecycleLabel);
    return result;
}

Zyn::ZynResult_22_3 Workbench::restoreEntities(const TrashBin::Throw& thrown) {
    Zyn::ZynResult_22_3 result;
    act([&] { result = TrashBin::restore(thrown); }, RestoreLabel);
    return result;
}

// The settling part of `act` runs after the close, so the drain, the readiness panel and the draw
// must all cope with there being no open model.
void Workbench::closeModel() {
    act([] { LiveHost::closeModel(); });
}

void Workbench::openModel() {
    act([] { LiveHost::openModel(); });
}

void Workbench::answerDialogs(std::initializer_list<DialogAnswer> answers) {
    for (const DialogAnswer answer : answers) {
        MessageArea::instance().scriptAnswer(answer);
    }
}

void Workbench::withdrawDialogAnswers() {
    MessageArea::instance().withdrawAnswers();
}

// Answers a reference to the message area's own queue and not a snapshot. Copy it to compare the
// messages before and after an action.
const std::deque<ShownMessage>& Workbench::messages() const {
    return MessageArea::instance().messages();
}

std::string Workbench::describeMessages() const {
    return MessageArea::instance().describe();
}

std::string Workbench::describeBrowser() const {
    return host::describeBrowser();
}

std::string Workbench::describeView() const {
    return host::describeView();
}

// Walks the whole store on each call. To check an undo, take the text before the action, undo,
// take it again and compare the two strings. When the count of non-finite numbers is wanted as
// well, `modelPrint` gives both from one walk.
std::string Workbench::fingerprint() const {
    return modelPrint().fingerprint;
}

Workbench::ModelPrint Workbench::modelPrint() const {
    Fingerprint print;
    LiveHost::store().fingerprint(print);
    return {print.text(), print.nonFiniteCount()};
}

}  // namespace host
