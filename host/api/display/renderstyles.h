#pragma once
// How a tool records the changes it makes to the way the view draws the model, so that it can put
// them back later: the kind of value changed (the render mode or colour of entities, the view's
// geometry or mesh rendering style), each entity's value before and after, and the changes of one
// step kept together as a level of a stack. The display attribute record is what the shell's
// "SetDisplayAttributeEx" command takes, one per list of entities.

#include <cstdint>
#include <stack>
#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

// The kind of a recorded display value.
using ATTypeFlag = std::int32_t;
namespace renderstyle {
// Nothing to put back but the entities' display: they are shown again.
inline constexpr ATTypeFlag ShowAgain = 0;
inline constexpr ATTypeFlag RenderMode = 1;
inline constexpr ATTypeFlag Colour = 2;
inline constexpr ATTypeFlag GeometryStyle = 3;
inline constexpr ATTypeFlag MeshStyle = 4;
}  // namespace renderstyle

// One recorded display value of one entity; an empty reference for a style of the whole view.
struct ATEnityRefRenderStyle {
    EntityReference ref;
    ATTypeFlag type = renderstyle::RenderMode;
    Zyn::ZynAny_22_3 oldValue;
    Zyn::ZynAny_22_3 newValue;
};
using RenderStyleEntries = Zyn::ZynSequence<ATEnityRefRenderStyle>;

// One recorded change: the undo command the view handed back for a change of entities (empty for a
// style of the whole view), the values it changed, and whether it bounds a partial restore.
struct renderStyleURCmd {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> urCommand;
    RenderStyleEntries entries;
    bool mark = false;
};
using RenderStyleLevel = Zyn::ZynSequence<renderStyleURCmd>;
using RenderStyleStack = std::stack<RenderStyleLevel>;

// A display attribute to set on a list of entities ("rendermode" an int32, "color" 0xAARRGGBB).
struct DisplayAttributeData {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> entities;
    std::string name;
    Zyn::ZynAny_22_3 value;
    bool flag = false;
};
using DisplayAttributeDataSequence = Zyn::ZynSequence<DisplayAttributeData>;

}  // namespace host

namespace Zyn {

// In field order: the list, the name, the value with its own type code, the flag.
template <>
struct ZynValueMarshalling<host::DisplayAttributeData> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const host::DisplayAttributeData& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     host::DisplayAttributeData& out);
};

template <>
struct ZynValueMarshalling<host::DisplayAttributeDataSequence> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const host::DisplayAttributeDataSequence& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     host::DisplayAttributeDataSequence& out);
};

}  // namespace Zyn
