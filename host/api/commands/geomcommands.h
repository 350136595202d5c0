#pragma once
// The geometry plug-in's gesture commands that other plug-ins drive themselves: the flip of the
// topological direction of edges and faces. A flip command object takes its pieces from the first
// picked list of the gesture record under "zynEvent", turns each of them the other way in its
// body, and is itself the undo command of what it did (`IURCommandInterface`), which its caller
// stacks or adds to a command of its own. The named command "FlipTopologyDirectionCommand" of
// the geometry plug-in runs one with the bundle under "cmdParams", and stacks it when that bundle
// says "bPushToFWStack".

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"

namespace host {

namespace geomcommandkey {
// The named command's one parameter: the request, a `CmdParameters` bundle.
inline constexpr const char* CommandParameters = "cmdParams";
// The gesture record (`GestureEventRecord`, in the payload of a `ZynEvent`) whose first picked
// list names the edges and faces to flip.
inline constexpr const char* ZynEvent = "zynEvent";
// True: the named command stacks the flip as a step of its own.
inline constexpr const char* PushToUndoStack = "bPushToFWStack";
// The event id of a flip request's record.
inline constexpr std::int32_t FlipEventId = 24;
}  // namespace geomcommandkey

class ZynIFlipTopologyDirectionGesCommandInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Geom.ZynIFlipTopologyDirectionGesCommand",
                                                        {0x7c2e9a4d1f6b3085, 0xb41d8e2a6c9f5307}};
    // Forgets what an earlier run gathered.
    virtual Zyn::ZynResult_22_3 prepare() = 0;
    // Turns every edge and face of the request the other way. A request that names none, or a
    // piece that cannot turn (a vertex, an edge that bounds a face, which keeps the direction of
    // its face, what is not in the model), fails and changes nothing.
    virtual Zyn::ZynResult_22_3 run(const Zyn::CmdParameters& request) = 0;
    virtual Zyn::ZynResult_22_3 finish() = 0;
    ~ZynIFlipTopologyDirectionGesCommandInterface() override = default;
};

class ZynIGeomPluginGesCommandsInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Geom.ZynIGeomPluginGesCommands",
                                                        {0x3a8f1c6e2d9b4071, 0xe25c7a1b4d8f3096}};
    // A new flip command object, answering `ZynIFlipTopologyDirectionGesCommandInterface` and
    // `appfw::IURCommandInterface`.
    virtual Zyn::ZynSmartPointer<ZynIFlipTopologyDirectionGesCommandInterface>
    getFlipTopologyDirectionCommand() = 0;
    ~ZynIGeomPluginGesCommandsInterface() override = default;
};

}  // namespace host
