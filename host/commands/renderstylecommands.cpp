// The display commands that change how the view draws the model: the render mode of entities, with
// an undo command that puts the modes back (handed to the caller as the view's own command: it
// changes the view only, so it makes no undo step), the colour of entities, and the view's geometry and
// mesh rendering styles. A command without its parameters fails and changes nothing.

#include <utility>
#include <vector>

#include "host/api/base/urbase.h"
#include "host/api/display/renderstyles.h"
#include "host/api/keys/display.h"
#include "host/commands/commandhandlers.h"
#include "host/display/displaystate.h"

namespace host {
namespace {

namespace key = parameterkey::renderstyle;
using EntityList = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;

RenderStyleView& styles() {
    return DisplayState::instance().renderStyles();
}

// The render modes of entities before and after one "SetDisplayAttributeEx".
class RenderModeChange final : public drovek::vorla::plugin::modeling::URBase {
  public:
    struct Mode {
        EntityReference entity;
        std::int32_t before = RenderStyleView::FollowsStyle;
        std::int32_t after = RenderStyleView::FollowsStyle;
    };
    explicit RenderModeChange(std::vector<Mode> modes)
        : URBase(icu::UnicodeString()), modes_(std::move(modes)) {}

    Zyn::ZynResult_22_3 execute() override {
        for (const Mode& mode : modes_) {
            styles().setRenderMode(mode.entity, mode.after);
        }
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        for (auto mode = modes_.rbegin(); mode != modes_.rend(); ++mode) {
            styles().setRenderMode(mode->entity, mode->before);
        }
        return {};
    }

  private:
    ~RenderModeChange() override = default;
    std::vector<Mode> modes_;
};

bool readStyle(const CommandCall& call, std::int32_t& style) {
    return call.parameters().getValue(key::RenderingStyle, style);
}

}  // namespace

Zyn::ZynResult_22_3 commands::setDisplayAttribute(CommandCall& call) {
    DisplayAttributeDataSequence attributes;
    if (!call.parameters().getValue(key::AttributeData, attributes)) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::vector<RenderModeChange::Mode> modes;
    for (const DisplayAttributeData& attribute : attributes) {
        std::int32_t mode = 0;
        if (attribute.name != key::RenderMode || attribute.entities.isNull() || !(attribute.value >>= mode)) {
            continue;
        }
        for (const EntityReference& entity : attribute.entities->references()) {
            modes.push_back({entity, styles().renderMode(entity), mode});
            styles().setRenderMode(entity, mode);
        }
    }
    call.setViewCommand(CommandCall::Command(new RenderModeChange(std::move(modes))));
    return {};
}

Zyn::ZynResult_22_3 commands::setHierarchicalAttribute(CommandCall& call) {
    EntityList entities;
    std::string name;
    Zyn::ZynAny_22_3 value;
    std::uint32_t argb = 0;
    if (!call.parameters().getValue(key::InputRefs, entities) || entities.isNull() ||
        !call.parameters().getValue(key::AttributeName, name) ||
        !call.parameters().getValue(key::AttributeValue, value)) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (name != key::Colour || !(value >>= argb)) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const EntityReference& entity : entities->references()) {
        DisplayState::instance().setEntityColor(entity, argb);
    }
    return {};
}

Zyn::ZynResult_22_3 commands::changeRenderingStyle(CommandCall& call) {
    std::int32_t style = 0;
    if (!readStyle(call, style)) {
        return Zyn::ZynResult_22_3::failure();
    }
    styles().setGeometryStyle(style);
    return {};
}

Zyn::ZynResult_22_3 commands::changeMeshRenderingStyle(CommandCall& call) {
    std::int32_t style = 0;
    if (!readStyle(call, style)) {
        return Zyn::ZynResult_22_3::failure();
    }
    styles().setMeshStyle(style);
    return {};
}

}  // namespace host
