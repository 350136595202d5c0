// How the thickness tool changes the way the view draws the model while it runs, and puts it back:
// the geometry and mesh rendering styles of the view and the render mode of bodies, each change run
// as the display plug-ins' command and recorded in a level of a render-style stack. A partial
// restore stops at the first marked level, so the styles of the thickness colouring outlive the
// styles of the picking stages.

#include <algorithm>
#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/display.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/femeshwrapper.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace command = host::commandname::renderstyle;
namespace key = host::parameterkey::renderstyle;
using URCommand = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// The styles the view is drawn in while the tool runs: the geometry shaded alone, or with the bodies
// see-through where a solid has no mesh; the meshes' faces; the render modes of bodies.
constexpr std::int32_t GeometryShaded = 0;
constexpr std::int32_t GeometrySeeThrough = 6;
constexpr std::int32_t MeshFaces = 5;
constexpr std::int32_t MeshHidden = -1;
constexpr std::int32_t ModeShaded = 0;
constexpr std::int32_t ModeSeeThrough = 5;

// Runs one display command; the undo command it answers with, or none.
URCommand runDisplayCommand(const char* name, const char* plugin, const Zyn::CmdParameters& parameters) {
    host::CmdInvoker invoker(name, plugin);
    return invoker.invoke(parameters).isOk() ? invoker.getViewCommand() : URCommand();
}

// Holds the view's handler of render changes off for as long as it lives.
class OwnStyleChange {
  public:
    OwnStyleChange() { host::AutoThicknessHelper::enableHandlerRenderChange(false); }
    OwnStyleChange(const OwnStyleChange&) = delete;
    OwnStyleChange& operator=(const OwnStyleChange&) = delete;
    ~OwnStyleChange() { host::AutoThicknessHelper::enableHandlerRenderChange(true); }
};

URCommand setHierarchicalAttribute(const EntityList& refs, const char* name, const Zyn::ZynAny_22_3& value,
                                   bool applyToAll) {
    Zyn::ZynAny_22_3 nested;
    nested <<= value;
    Zyn::CmdParameters parameters;
    parameters.push_back({key::InputRefs, Zyn::ZynAny_22_3(refs)});
    parameters.push_back({key::AttributeName, Zyn::ZynAny_22_3(name)});
    parameters.push_back({key::AttributeValue, nested});
    parameters.push_back({key::ApplyToAllDescendants, Zyn::ZynAny_22_3(applyToAll)});
    return runDisplayCommand(command::SetHierarchicalAttribute, host::plugins::BasePlugin, parameters);
}

URCommand setDisplayAttribute(const EntityList& refs, const char* name, const Zyn::ZynAny_22_3& value,
                              bool flag) {
    host::DisplayAttributeDataSequence attributes;
    attributes.push_back({refs, name, value, flag});
    Zyn::CmdParameters parameters;
    parameters.push_back({key::AttributeData, Zyn::ZynAny_22_3(attributes)});
    return runDisplayCommand(command::SetDisplayAttribute, host::plugins::ShellPlugin, parameters);
}

URCommand changeMeshRenderingStyle(std::int32_t style) {
    const OwnStyleChange own;
    Zyn::CmdParameters parameters;
    parameters.push_back({key::RenderingStyle, Zyn::ZynAny_22_3(style)});
    return runDisplayCommand(command::ChangeMeshRenderingStyle, host::plugins::FEMPlugin, parameters);
}

URCommand changeRenderingStyle(std::int32_t style) {
    const OwnStyleChange own;
    Zyn::CmdParameters parameters;
    parameters.push_back({key::EntityTypes, Zyn::ZynAny_22_3(Zyn::ZynSequence<std::int32_t>())});
    parameters.push_back({key::RenderingStyle, Zyn::ZynAny_22_3(style)});
    return runDisplayCommand(command::ChangeRenderingStyle, host::plugins::GeomPlugin, parameters);
}

URCommand showEntities(const EntityList& refs, bool applyHALogic) {
    Zyn::CmdParameters parameters;
    parameters.push_back({key::EntityRefs, Zyn::ZynAny_22_3(refs)});
    parameters.push_back({key::ApplyHALogic, Zyn::ZynAny_22_3(applyHALogic)});
    return runDisplayCommand(command::Show, host::plugins::ShellPlugin, parameters);
}

EntityList listOf(const host::EntityReference& reference) {
    return host::EntConvert::toEntRefList({reference});
}

// Puts back the value of one recorded entity entry, or `value` in its place.
void putBack(const host::ATEnityRefRenderStyle& entry, const Zyn::ZynAny_22_3& value) {
    if (entry.type == host::renderstyle::RenderMode) {
        (void)setDisplayAttribute(listOf(entry.ref), key::RenderMode, value, false);
    } else if (entry.type == host::renderstyle::Colour) {
        (void)setHierarchicalAttribute(listOf(entry.ref), key::Colour, value, false);
    }
}

// Undoes one recorded change of the view's style.
void restoreViewStyle(const host::renderStyleURCmd& record) {
    host::RenderStyleEntries changed;
    host::ATTypeFlag answer = host::renderstyle::ShowAgain;
    (void)host::AutoThicknessHelper::checkUserChange(record.entries, changed, answer);
    for (const host::ATEnityRefRenderStyle& entry : record.entries) {
        std::int32_t style = 0;
        if (!(entry.oldValue >>= style)) {
            continue;
        }
        if (answer == host::renderstyle::GeometryStyle) {
            (void)changeRenderingStyle(style);
        } else if (answer == host::renderstyle::MeshStyle) {
            (void)changeMeshRenderingStyle(style);
        }
    }
}

// Undoes one recorded change of entities, and gives back what the user set of them meanwhile.
void restoreEntityStyle(const host::renderStyleURCmd& record) {
    host::RenderStyleEntries changed;
    host::ATTypeFlag answer = host::renderstyle::ShowAgain;
    (void)host::AutoThicknessHelper::checkUserChange(record.entries, changed, answer);
    if (answer == host::renderstyle::ShowAgain) {
        host::EntityReferenceSequence refs;
        for (const host::ATEnityRefRenderStyle& entry : record.entries) {
            refs.push_back(entry.ref);
        }
        if (!refs.empty()) {
            (void)showEntities(host::EntConvert::toEntRefList(refs), true);
        }
        return;
    }
    for (const host::ATEnityRefRenderStyle& entry : record.entries) {
        putBack(entry, entry.oldValue);
    }
    for (const host::ATEnityRefRenderStyle& entry : changed) {
        putBack(entry, entry.newValue);
    }
}

void appendRecord(host::RenderStyleLevel& level, URCommand command, const host::RenderStyleEntries& entries) {
    level.push_back({std::move(command), entries, false});
}

// Records and sets a view-wide style unless the view is in it already.
void changeViewStyle(host::ATTypeFlag type, std::int32_t style, host::RenderStyleLevel& level) {
    host::RenderStyleEntries changes;
    host::AutoThicknessHelper::addChangeEntityList({}, type, Zyn::ZynAny_22_3(style), changes);
    std::int32_t current = 0;
    const bool known = type == host::renderstyle::GeometryStyle
                           ? host::AutoThicknessHelper::getGeomODMRenderStyle(current)
                           : host::AutoThicknessHelper::getFEMODMRenderStyle(current);
    if (!known || current == style) {
        return;
    }
    type == host::renderstyle::GeometryStyle ? (void)changeRenderingStyle(style)
                                             : (void)changeMeshRenderingStyle(style);
    appendRecord(level, URCommand(), changes);
}

}  // namespace

void AutoThicknessBizlogic::applyRenderMode(const References& refs, std::int32_t mode,
                                            host::RenderStyleLevel& level) {
    host::RenderStyleEntries changes;
    host::AutoThicknessHelper::addChangeEntityList(refs, host::renderstyle::RenderMode,
                                                   Zyn::ZynAny_22_3(mode), changes);
    if (changes.empty()) {
        return;
    }
    References changed;
    for (const host::ATEnityRefRenderStyle& entry : changes) {
        changed.push_back(entry.ref);
    }
    URCommand command = setDisplayAttribute(host::EntConvert::toEntRefList(changed), key::RenderMode,
                                            Zyn::ZynAny_22_3(mode), false);
    if (!command.isNull()) {
        appendRecord(level, std::move(command), changes);
    }
}

void AutoThicknessBizlogic::restoreRenderStyles(host::RenderStyleStack& stack, bool all) {
    while (!stack.empty()) {
        const host::RenderStyleLevel& level = stack.top();
        for (const host::renderStyleURCmd& record : level) {
            if (!all && record.mark) {
                return;
            }
            record.urCommand.isNull() ? restoreViewStyle(record) : restoreEntityStyle(record);
        }
        stack.pop();
    }
}

void AutoThicknessBizlogic::applyThicknessRenderStyles() {
    restoreRenderStyles(host::AutoThicknessHelper::stackRenderStyle(), false);
    if (host::AutoThicknessHelper::sheetRefs().empty() || host::AutoThicknessHelper::solidRefs().empty()) {
        collectBodyRefs();
    }
    const auto wrapper = feMeshWrapper();
    if (!wrapper) {
        return;
    }
    std::vector<host::EntityReference> solids(host::AutoThicknessHelper::solidRefs().begin(),
                                              host::AutoThicknessHelper::solidRefs().end());
    References solidsWithoutMesh;
    for (const std::int32_t id : displayBodyIds_) {
        if (wrapper->getContinuousMeshOfEntity(id, host::meshlookup::Any)) {
            continue;
        }
        const auto found = std::find_if(
            solids.begin(), solids.end(),
            [id](const host::EntityReference& solid) { return host::topologyIdOf(solid) == id; });
        if (found != solids.end()) {
            solidsWithoutMesh.push_back(*found);
            solids.erase(found);
        }
    }
    host::RenderStyleLevel level;
    const auto& meshedSheets = host::AutoThicknessHelper::sheetBodyRefsWithMesh();
    if (meshedSheets.size() == host::AutoThicknessHelper::sheetRefs().size() && solidsWithoutMesh.empty()) {
        changeViewStyle(host::renderstyle::GeometryStyle, GeometryShaded, level);
    } else {
        changeViewStyle(host::renderstyle::GeometryStyle, GeometrySeeThrough, level);
        applyRenderMode(References(solids.begin(), solids.end()), ModeShaded, level);
        applyRenderMode(solidsWithoutMesh, ModeSeeThrough, level);
        applyRenderMode(meshedSheets, ModeShaded, level);
    }
    changeViewStyle(host::renderstyle::MeshStyle, MeshFaces, level);
    if (level.empty()) {
        return;
    }
    for (host::renderStyleURCmd& record : level) {
        record.mark = true;
    }
    host::AutoThicknessHelper::stackRenderStyle().push(level);
}

// The level the tool's start pushes on its own stack: the bodies see-through.
void AutoThicknessBizlogic::applyStartRenderStyles() {
    toolRenderStyleStack_ = {};
    if (host::AutoThicknessHelper::solidRefs().empty()) {
        collectBodyRefs();
    }
    host::RenderStyleLevel level;
    changeViewStyle(host::renderstyle::GeometryStyle, GeometrySeeThrough, level);
    applyRenderMode(host::AutoThicknessHelper::solidRefs(), ModeSeeThrough, level);
    if (!level.empty()) {
        toolRenderStyleStack_.push(level);
    }
}

// While the user picks on the solids, the geometry is see-through, the meshes are not drawn, and
// the solids and sheets are see-through too: a level that a restart of the selection puts back.
void AutoThicknessBizlogic::pushPickingRenderStyles() {
    if (host::AutoThicknessHelper::sheetRefs().empty() || host::AutoThicknessHelper::solidRefs().empty()) {
        collectBodyRefs();
    }
    host::RenderStyleLevel level;
    changeViewStyle(host::renderstyle::GeometryStyle, GeometrySeeThrough, level);
    changeViewStyle(host::renderstyle::MeshStyle, MeshHidden, level);
    applyRenderMode(host::AutoThicknessHelper::solidRefs(), ModeSeeThrough, level);
    applyRenderMode(host::AutoThicknessHelper::sheetRefs(), ModeSeeThrough, level);
    if (!level.empty()) {
        host::AutoThicknessHelper::stackRenderStyle().push(level);
    }
}

// The solid bodies of the model's parts, by topology id, appended.
void AutoThicknessBizlogic::collectDisplayBodyIds(Zyn::ZynSequence<std::int32_t>& ids) {
    if (host::AutoThicknessHelper::solidRefs().empty()) {
        collectBodyRefs();
    }
    for (const host::EntityReference& body : host::AutoThicknessHelper::solidRefs()) {
        if (host::GeomTopo(body).is3DBody()) {
            ids.push_back(host::topologyIdOf(body));
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
